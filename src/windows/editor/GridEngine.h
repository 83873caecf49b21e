#pragma once
// The one engine behind every grid of the editor: it lays each in-place editor of
// the page data over the focused cell it serves, shows it on a click, routes its
// choices to the editing rules by the editor's kind, flips yes/no cells, shapes the
// cursor over the grids, and does what the page data's flags and enablings say (title
// clicks that fit or sort, Enter that posts, check boxes that enable controls). It
// names no page: pages add painters, item lists, placing conditions and their own
// editors' rules through it.
#include "platform/widgets/BoundComboBox.h"
#include "platform/widgets/DataGrid.h"
#include "windows/editor/EditorPages.h"
#include "windows/editor/GridEditRules.h"

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QStringList>

#include <functional>
#include <memory>

class PageBuilder;
class TDM;
class QCheckBox;

namespace widgets {
class DbCheckBox;
} // namespace widgets

class GridEngine : public QObject {
    Q_OBJECT
public:
    using CellPainter = std::function<void(widgets::DrawCell &)>;
    using ItemSource = std::function<QStringList(QStringView field)>;
    using PlaceFilter = std::function<bool(int column, int row)>;

    GridEngine(TDM *dm, const PageBuilder &pages, QObject *parent = nullptr);
    ~GridEngine() override;

    gridrules::GridEditRules &Rules() { return *m_rules; }

    // A page's painting of a grid's cells; the engine lays its editors afterwards.
    void SetCellPainter(QStringView grid, CellPainter painter);
    // The items an editor receives for a column (by default the caption data's list,
    // the word table's words for the message-word editors).
    void SetItemSource(QStringView editor, ItemSource source);
    // Whether an editor is placed over a focused cell (by default always).
    void SetPlaceFilter(QStringView editor, PlaceFilter filter);
    // What a page's editor does in place of the engine's way, each where it is set: on
    // a changed value (by default the editing rules' change for the editor's kind), on
    // losing the focus (a message-word editor stores its text and hides), on a key in
    // the box (Enter commits a message-word editor's text; true when the key is taken),
    // when its list opens (widened to its widest item) and when the mouse leaves it
    // (with its list closed, the text is stored and the box hidden).
    struct EditorRules {
        std::function<void(gridrules::EditorBox &)> changed;
        std::function<void(gridrules::EditorBox &)> exited;
        std::function<bool(gridrules::EditorBox &, int key)> keyPressed;
        std::function<void()> droppedDown;
        std::function<void(gridrules::EditorBox &)> mouseLeft;
    };
    void SetEditorRules(QStringView editor, EditorRules rules);
    // The field that must be true in a row for a yes/no cell of the grid to spread there.
    void SetCheckControl(QStringView grid, QStringView field, QStringView control);
    // Whether a click on a yes/no cell of the grid flips it (by default always).
    void SetCheckFilter(QStringView grid, QStringView field, PlaceFilter filter);
    // The columns of a grid that are typed into: the grid's typing follows the current
    // column (and, with multiSelect, its multi-row selection is on everywhere else),
    // and a row left in edit or insert state is posted after each switch. Yes/no cells
    // of such a grid flip whatever the typing.
    void SetTypingColumns(QStringView grid, const QStringList &fields, bool multiSelect);
    // The grid keeps _ID equal to the row's position: a row in edit or insert state
    // with the first column current takes its record number and is posted.
    void SetRowNumberRule(QStringView grid);

    widgets::BoundComboBox *Editor(QStringView name) const;
    // The editor placed over a cell now, null when none.
    widgets::BoundComboBox *PlacedEditor(QStringView grid) const;

    // The grid row under the mouse, and the grid it is in.
    int MouseOverRow() const { return fMouseOverRow; }
    void SetMouseOverRow(int row);
    widgets::DataGrid *SenderMouseMove() const { return fSenderMouseMove; }

    // One of a group: checking the box unchecks the other data-aware boxes of its group box.
    static void BindExcluder(widgets::DbCheckBox *box);
    static void DBCheckBoxExcluderClick(widgets::DbCheckBox *box);

    // Every column an in-place editor serves, with the items it offers there now.
    void ForEachEditorColumn(
        const std::function<void(widgets::DataGrid *grid, const QString &field, const QStringList &items)> &each) const;
    // Places an editor over a cell of its grid (bound to the cell's field, with its items).
    void Place(widgets::BoundComboBox *editor, int column, int row);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct EditorInfo {
        QPointer<widgets::BoundComboBox> box;
        QPointer<widgets::DataGrid> grid;
        QStringList fields;
        QString name;
        editorpages::EditorKind kind = editorpages::EditorKind::Plain;
        EditorRules rules;
    };
    class Box;
    class Selection;

    void layEditors(widgets::DrawCell &cell);
    void cellClicked(widgets::DataGrid *grid, int column, int row);
    void changed(EditorInfo &e);
    void mouseMoved(widgets::DataGrid *grid, int column, int row);
    void titleClicked(widgets::DataGrid *grid, int column);
    void switchTyping(widgets::DataGrid *grid);
    void numberRow(widgets::DataGrid *grid);
    void connectEditor(EditorInfo &e);
    void connectPanels();
    QStringList itemsFor(const EditorInfo &e, const QString &field) const;
    EditorInfo *info(const QObject *box);
    bool hasFlag(const QString &node, unsigned short flag) const;
    // Runs a rule; a table's refusal is shown, never lost.
    void run(const std::function<void()> &rule);

    TDM *m_dm;
    const PageBuilder &m_pages;
    std::unique_ptr<gridrules::GridEditRules> m_rules;
    QList<EditorInfo> m_editors;
    QHash<QString, unsigned short> m_nodeFlags; // the page data's flags by control name
    QHash<QString, CellPainter> m_painters;
    QHash<QString, ItemSource> m_itemSources;
    QHash<QString, PlaceFilter> m_placeFilters;
    QHash<QString, QString> m_checkControls; // "grid/field" -> control field
    QHash<QString, PlaceFilter> m_checkFilters; // "grid/field"
    QHash<QString, std::shared_ptr<Selection>> m_selections;
    struct Typing {
        QStringList fields;
        bool multiSelect = false;
    };
    QHash<QString, Typing> m_typing;
    QSet<QString> m_numbered;
    bool m_numbering = false;
    int fMouseOverRow = -1;
    QPointer<widgets::DataGrid> fSenderMouseMove;
};
