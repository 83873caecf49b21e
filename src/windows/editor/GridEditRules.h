#pragma once
// The editing rules of the editor's grids, free of widgets: what a value chosen in
// an in-place editor sets off (storing, spreading over the selected rows, the zone
// function's partition switch, the message word's number, the wiring twins), and
// the yes/no cells. The grid engine hands in the editor and the grids' selections;
// tests hand in plain values.
#include <QString>
#include <QStringList>
#include <QStringView>

#include <functional>
#include <memory>
#include <vector>

class TDM;

namespace ds {
class DataSet;
class Field;
struct Bookmark;
} // namespace ds

namespace gridrules {

// The rows a grid has selected, as bookmarks of its table.
class RowSelection {
public:
    virtual ~RowSelection() = default;
    virtual std::vector<ds::Bookmark> SelectedRows() const = 0;
    virtual void SelectRow(const ds::Bookmark &row) = 0;
};

// What the rules read of an in-place editor and may do to it.
class EditorBox {
public:
    virtual ~EditorBox() = default;
    virtual QString Name() const = 0;
    virtual ds::DataSet *Table() const = 0;
    virtual QString FieldName() const = 0;
    virtual QStringList Items() const = 0;
    virtual int ItemIndex() const = 0; // the chosen (or else the shown) item; -1 when none
    virtual bool ListOpen() const = 0;
    virtual void CloseList() = 0;
    virtual void Hide() = 0;
};

// The first item equal to str (exactly), else the first item; str itself when there are no items.
QString CheckStringToList(const QStringList &items, const QString &str);


class GridEditRules {
public:
    using SelectionLookup = std::function<RowSelection *(QStringView grid)>;

    GridEditRules(TDM &dm, SelectionLookup grids);
    ~GridEditRules();

    // The wireless pages' own spreading of a device type (null: the type stays on its row).
    std::function<void(ds::Field &)> MultiSelectWirelessZirel;

    void MultiSelectComboBox(EditorBox &box, QStringView grid);
    void MultiLookUpComboBox(EditorBox &box, QStringView grid);
    void MultiSelectMessages(ds::Field &field, QStringView grid);
    void MultiSelectChekBox(ds::Field &field, QStringView grid, ds::Field *fieldControl = nullptr);
    bool ExpInActive() const;

    // A value chosen in an editor (the 4+2 code boxes take DBComboBoxIDCChange).
    void DBComboBoxChange(EditorBox &box);
    void DBComboBoxIDCChange(EditorBox &box);

    // Enter in a message-word editor: the shown word is applied as a choice.
    void CommitShownItem(EditorBox &box);
    // Enter in the adaptation editor: the shown value is stored and spread.
    void CommitAdaptation(EditorBox &box);
    // The mouse or the focus leaves an editor: a pending choice is posted and the
    // editor hidden; nothing is stored that the user did not choose.
    void LeaveBox(EditorBox &box);

    // A click on a yes/no cell: the value flips and spreads (only to rows where
    // fieldControl is true, when given).
    void FlipCheck(ds::Field &field, QStringView grid, ds::Field *fieldControl = nullptr);

private:
    class HeldSelection;
    // One rule, however many spreads it chains: each grid's selection is read once, at
    // the first spread, and every later spread of the rule goes over the same rows.
    class Chain {
    public:
        explicit Chain(GridEditRules &rules);
        ~Chain();
        Chain(const Chain &) = delete;
        Chain &operator=(const Chain &) = delete;

    private:
        GridEditRules &m_rules;
    };
    RowSelection *selectionOf(QStringView grid);

    void messageWord(EditorBox &box, QStringView grid, bool postFirstAlways);
    void zoneChange(EditorBox &box);
    void outputChange(EditorBox &box);
    void wiringType(EditorBox &box);
    // Stores the number of the word at itemIndex of the box in numberField; false when
    // no word row stands there.
    bool storeWordNumber(int itemIndex, ds::Field &numberField);
    void plainSpread(EditorBox &box, QStringView grid);
    // Stores the item the box shows in its field; false when it shows none.
    bool storeShownItem(EditorBox &box);

    TDM &m_dm;
    SelectionLookup m_grids;
    int m_chainDepth = 0;
    std::vector<std::unique_ptr<HeldSelection>> m_held;
};

} // namespace gridrules
