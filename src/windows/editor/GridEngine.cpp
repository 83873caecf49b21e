#include "windows/editor/GridEngine.h"

#include "windows/editor/EventLogRules.h"

#include "model/Captions.h"
#include "model/Lang.h"
#include "model/TDM.h"
#include "platform/dataset/DataSet.h"
#include "platform/widgets/DataGrid.h"
#include "platform/widgets/DbCheckBox.h"
#include "platform/widgets/DbComboBox.h"
#include "platform/widgets/DbEdit.h"
#include "platform/widgets/DbRadioGroup.h"
#include "platform/widgets/TableModel.h"
#include "windows/editor/EditorPages.h"
#include "windows/editor/GridUtils.h"
#include "windows/editor/PageBuilder.h"

#include <QApplication>
#include <QGroupBox>
#include <QKeyEvent>
#include <QScrollBar>

namespace {

bool isEnter(int key)
{
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

// Enter in a root-table edit posts the row with what the edit holds.
class EnterPosts : public QObject {
public:
    explicit EnterPosts(widgets::DbEdit *edit) : QObject(edit), m_edit(edit) {}

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::KeyPress && isEnter(static_cast<QKeyEvent *>(event)->key())) {
            widgets::DataSource *source = m_edit->dataSource();
            if (ds::DataSet *t = source ? source->dataSet() : nullptr; t && t->isActive()) {
                // The edit's text is moved into the row first, so that the post below stores what
                // is on screen. The key is passed on afterwards, not swallowed.
                source->updateRecord();
                ds::DataSet &root = t->root();
                gridutils::RunShown(m_edit->window(), [&root] {
                    if (root.editing())
                        root.post();
                });
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    widgets::DbEdit *m_edit;
};

// A box with the focus hands it back to its grid before it goes; otherwise the focus
// travels on as a Tab would and moves the grid's current cell.
void hideBox(QWidget *box, QWidget *grid)
{
    // The focus may sit in a child of the box, such as its text line, so ancestors are checked as
    // well. Handing over happens before hiding, while the focus is still there.
    const QWidget *focus = QApplication::focusWidget();
    if (grid && focus && (focus == box || box->isAncestorOf(focus)))
        grid->setFocus(Qt::OtherFocusReason);
    box->hide();
}

QString checkKey(QStringView grid, QStringView field)
{
    // The field is lowered and the grid name is not: DBGrid15 with _Enable gives
    // "DBGrid15/_enable". Setters and lookups share this key, so the case of a field name does not
    // matter but that of a grid does.
    return grid.toString() + QLatin1Char('/') + field.toString().toLower();
}

} // namespace

// An in-place editor as the rules see it.
class GridEngine::Box : public gridrules::EditorBox {
public:
    // Keeps a reference to the entry, so a Box lives only for the call it is made for.
    explicit Box(const EditorInfo &e) : m_e(e) {}
    QString Name() const override { return m_e.name; }
    ds::DataSet *Table() const override
    {
        return m_e.box && m_e.box->dataSource() ? m_e.box->dataSource()->dataSet() : nullptr;
    }
    QString FieldName() const override { return m_e.box ? m_e.box->dataField() : QString(); }
    QStringList Items() const override
    {
        QStringList out;
        if (m_e.box)
            for (int i = 0; i < m_e.box->count(); ++i)
                out << m_e.box->itemText(i);
        return out;
    }
    int ItemIndex() const override
    {
        if (!m_e.box)
            return -1;
        // The user's own item, where another item shows the same text.
        const int chosen = m_e.box->chosenIndex();
        // The remembered choice counts only while the box still shows its text. If items 2 and 5
        // read the same and 5 was chosen, the answer is 5; once another text is shown, the current
        // index is used instead.
        if (chosen >= 0 && chosen < m_e.box->count() && m_e.box->itemText(chosen) == m_e.box->currentText())
            return chosen;
        return m_e.box->currentIndex();
    }
    bool ListOpen() const override { return m_e.box && m_e.box->isListOpen(); }
    void CloseList() override
    {
        if (m_e.box && m_e.box->isListOpen())
            m_e.box->hidePopup();
    }
    void Hide() override
    {
        if (m_e.box)
            hideBox(m_e.box, m_e.grid);
    }

private:
    const EditorInfo &m_e;
};

// A grid's selected rows as the rules see them.
class GridEngine::Selection : public gridrules::RowSelection {
public:
    explicit Selection(widgets::DataGrid *grid) : m_grid(grid) {}
    std::vector<ds::Bookmark> SelectedRows() const override
    {
        // A grid that has been destroyed reads as one with no selection, and spreading then stops.
        return m_grid ? m_grid->selectedBookmarks() : std::vector<ds::Bookmark>();
    }
    void SelectRow(const ds::Bookmark &row) override
    {
        if (m_grid)
            m_grid->setRowSelected(row, true);
    }

private:
    QPointer<widgets::DataGrid> m_grid;
};

GridEngine::GridEngine(TDM *dm, const PageBuilder &pages, QObject *parent)
    : QObject(parent), m_dm(dm), m_pages(pages)
{
    for (widgets::DataGrid *g : pages.Grids())
        m_selections.insert(g->objectName(), std::make_shared<Selection>(g));
    if (m_dm)
        m_rules = std::make_unique<gridrules::GridEditRules>(*m_dm, [this](QStringView grid) -> gridrules::RowSelection * {
            return m_selections.value(grid.toString()).get();
        });

    for (const editorpages::PageNode &node : editorpages::PageNodes())
        if (node.flags)
            m_nodeFlags.insert(node.name.toString(), node.flags);
    for (const editorpages::InPlaceEditor &def : editorpages::InPlaceEditors()) {
        EditorInfo e;
        e.name = def.name.toString();
        e.kind = def.editorKind;
        e.box = qobject_cast<widgets::BoundComboBox *>(pages.Widget(e.name));
        e.grid = qobject_cast<widgets::DataGrid *>(pages.Widget(def.grid));
        for (const char16_t *f : def.fields)
            e.fields << QString::fromUtf16(f);
        if (e.box && e.grid)
            m_editors.append(e);
    }
    for (EditorInfo &e : m_editors)
        connectEditor(e);

    QSet<widgets::DataGrid *> withEditors;
    for (const EditorInfo &e : std::as_const(m_editors))
        withEditors.insert(e.grid);
    for (widgets::DataGrid *g : pages.Grids()) {
        const QString name = g->objectName();
        if (withEditors.contains(g)) {
            // The rows an editor's value spreads over are chosen with the grid's own gestures.
            g->setOption(widgets::DataGrid::MultiSelect);
            // Without a page painter the grid keeps the painting it had.
            g->setDrawCellHandler([this, name, base = g->drawCellHandler()](widgets::DrawCell &cell) {
                if (const CellPainter painter = m_painters.value(name))
                    painter(cell);
                else if (base)
                    base(cell);
                layEditors(cell);
            });
            connect(g, &widgets::DataGrid::columnEntered, this, [this, g](int column) {
                const ds::Field *f = g->columnField(column);
                for (const EditorInfo &e : std::as_const(m_editors))
                    if (e.grid == g && e.box->isVisible() && !e.box->isListOpen()
                        && (!f || !e.fields.contains(f->name(), Qt::CaseInsensitive)))
                        hideBox(e.box, g);
            });
            connect(g->verticalScrollBar(), &QScrollBar::valueChanged, this, [this, g] {
                for (const EditorInfo &e : std::as_const(m_editors))
                    if (e.grid == g && !e.box->isListOpen())
                        hideBox(e.box, g);
            });
        }
        connect(g, &widgets::DataGrid::cellClicked, this, [this, g](int column, int row) { cellClicked(g, column, row); });
        connect(g, &widgets::DataGrid::titleClicked, this, [this, g](int column) { titleClicked(g, column); });
        if (!hasFlag(name, editorpages::NodeFlag::NoHoverCursor))
            connect(g, &widgets::DataGrid::mouseMovedOverCell, this,
                    [this, g](int column, int row) { mouseMoved(g, column, row); });
    }
    connectPanels();
}

GridEngine::~GridEngine()
{
    // The grids may outlive the engine by a moment; their painting must not reach it.
    for (const EditorInfo &e : std::as_const(m_editors))
        if (e.grid)
            e.grid->setDrawCellHandler({});
}

void GridEngine::SetCellPainter(QStringView grid, CellPainter painter)
{
    m_painters.insert(grid.toString(), std::move(painter));
    if (auto *g = qobject_cast<widgets::DataGrid *>(m_pages.Widget(grid)))
        g->viewport()->update();
}

void GridEngine::SetItemSource(QStringView editor, ItemSource source)
{
    m_itemSources.insert(editor.toString(), std::move(source));
}

void GridEngine::SetPlaceFilter(QStringView editor, PlaceFilter filter)
{
    m_placeFilters.insert(editor.toString(), std::move(filter));
}

void GridEngine::SetEditorRules(QStringView editor, EditorRules rules)
{
    for (EditorInfo &e : m_editors)
        if (e.name == editor) {
            e.rules = std::move(rules);
            if (e.rules.keyPressed)
                e.box->installEventFilter(this);
        }
}

bool GridEngine::hasFlag(const QString &node, unsigned short flag) const
{
    return (m_nodeFlags.value(node) & flag) != 0;
}

void GridEngine::SetCheckControl(QStringView grid, QStringView field, QStringView control)
{
    m_checkControls.insert(checkKey(grid, field), control.toString());
}

void GridEngine::SetCheckFilter(QStringView grid, QStringView field, PlaceFilter filter)
{
    m_checkFilters.insert(checkKey(grid, field), std::move(filter));
}

void GridEngine::SetTypingColumns(QStringView grid, const QStringList &fields, bool multiSelect)
{
    auto *g = qobject_cast<widgets::DataGrid *>(m_pages.Widget(grid));
    if (!g)
        return;
    // A second call replaces the columns but must not connect again, or a move would run the
    // switch twice. The last line applies the new setting to the current column at once.
    const bool known = m_typing.contains(g->objectName());
    m_typing.insert(g->objectName(), Typing{fields, multiSelect});
    if (!known)
        connect(g->selectionModel(), &QItemSelectionModel::currentChanged, this, [this, g] { switchTyping(g); });
    switchTyping(g);
}

void GridEngine::switchTyping(widgets::DataGrid *g)
{
    const auto it = m_typing.constFind(g->objectName());
    if (it == m_typing.constEnd())
        return;
    const int column = g->selectedColumn();
    // Without a selected column the grid counts as not typing. Editing is on only in the listed
    // columns, and where multiSelect was asked for, row selection is on in the others.
    const bool typing = column >= 0 && it->fields.contains(g->gridColumn(column).fieldName, Qt::CaseInsensitive);
    g->setOption(widgets::DataGrid::Editing, typing);
    if (it->multiSelect) {
        g->setOption(widgets::DataGrid::MultiSelect, !typing);
        // The press that moved here may still select its row; a typed column selects none.
        if (typing)
            QMetaObject::invokeMethod(this, [g = QPointer<widgets::DataGrid>(g)] {
                // Tested again because the column may have changed back before the queued call
                // runs.
                if (g && !g->testOption(widgets::DataGrid::MultiSelect))
                    g->clearRowSelection();
            }, Qt::QueuedConnection);
    }
    ds::DataSet *t = g->dataSet();
    if (!t || !t->isActive() || (t->state() != ds::State::Edit && t->state() != ds::State::Insert))
        return;
    // Posted once the event at hand is done: a current row that moves under code (a
    // transfer, a spread) must finish its own edit first. A numbered grid numbers the
    // row before.
    QMetaObject::invokeMethod(this, [this, g = QPointer<widgets::DataGrid>(g)] {
        // Grid, table and edit state are read afresh, since any of them may have changed or gone
        // while the call waited.
        if (!g)
            return;
        if (m_numbered.contains(g->objectName()))
            numberRow(g);
        ds::DataSet *t = g->dataSet();
        if (t && t->editing())
            run([t] { t->post(); });
    }, Qt::QueuedConnection);
}

void GridEngine::SetRowNumberRule(QStringView grid)
{
    auto *g = qobject_cast<widgets::DataGrid *>(m_pages.Widget(grid));
    // A grid is connected once; a repeated call, or a grid without a data source, does nothing.
    if (!g || !g->dataSource() || m_numbered.contains(g->objectName()))
        return;
    m_numbered.insert(g->objectName());
    // Numbered once the event at hand is done, as a repaint of the cell would: code that
    // put the row into edit state finishes its own edit first.
    const auto later = [this, g = QPointer<widgets::DataGrid>(g)] {
        QMetaObject::invokeMethod(this, [this, g] {
            if (g)
                numberRow(g);
        }, Qt::QueuedConnection);
    };
    // Both triggers are needed: one for moving to the first column during an edit, the other for
    // an edit that starts while already there.
    connect(g->selectionModel(), &QItemSelectionModel::currentChanged, this, later);
    connect(g->dataSource(), &widgets::DataSource::stateChanged, this, later);
}

void GridEngine::numberRow(widgets::DataGrid *g)
{
    ds::DataSet *t = g->dataSet();
    if (m_numbering || g->selectedColumn() != 0 || !t || !t->isActive()
        || (t->state() != ds::State::Edit && t->state() != ds::State::Insert))
        return;
    // Only the grid the user is in: grids over one table each keep a current column,
    // and an edit made in another must not be posted here.
    const QWidget *focus = QApplication::focusWidget();
    if (!focus || (focus != g && !g->isAncestorOf(focus)))
        return;
    if (!t->findField(u"_ID"))
        return;
    // Posting changes the state again; that second call has nothing to do.
    m_numbering = true;
    run([t] { gridutils::RowNumberRule(t); });
    m_numbering = false;
}

widgets::BoundComboBox *GridEngine::Editor(QStringView name) const
{
    for (const EditorInfo &e : m_editors)
        if (e.name == name)
            return e.box;
    return nullptr;
}

widgets::BoundComboBox *GridEngine::PlacedEditor(QStringView grid) const
{
    for (const EditorInfo &e : m_editors)
        if (e.grid && e.grid->objectName() == grid && e.box->isVisible())
            return e.box;
    return nullptr;
}

GridEngine::EditorInfo *GridEngine::info(const QObject *box)
{
    for (EditorInfo &e : m_editors)
        if (e.box == box)
            return &e;
    return nullptr;
}

void GridEngine::SetMouseOverRow(int row)
{
    if (row == fMouseOverRow)
        return;
    fMouseOverRow = row;
    if (fSenderMouseMove)
        fSenderMouseMove->viewport()->update();
}

void GridEngine::ForEachEditorColumn(
    const std::function<void(widgets::DataGrid *grid, const QString &field, const QStringList &items)> &each) const
{
    for (const EditorInfo &e : m_editors)
        if (e.grid)
            for (const QString &field : e.fields)
                each(e.grid, field, itemsFor(e, field));
}

QStringList GridEngine::itemsFor(const EditorInfo &e, const QString &field) const
{
    if (const ItemSource source = m_itemSources.value(e.name))
        return source(field);
    if (e.kind == editorpages::EditorKind::MessageWord && m_dm && m_dm->CDSet_Messaggi
        && m_dm->CDSet_Messaggi->isActive()) {
        // The words in the word table's order: an item's position is its word's record.
        const ds::DataSet &words = *m_dm->CDSet_Messaggi;
        const int text = words.fieldIndex(u"_Messaggio");
        QStringList out;
        for (int r = 0; r < words.rowCount(); ++r)
            out << words.textAt(r, text);
        return out;
    }
    const PickList *list = EditorItemList(e.name);
    return list ? list->Items() : QStringList();
}

void GridEngine::Place(widgets::BoundComboBox *editor, int column, int row)
{
    EditorInfo *e = info(editor);
    if (!e || !e->grid)
        return;
    widgets::DataGrid *g = e->grid;
    const QRect cell = g->visualRect(g->tableModel()->index(row, column));
    if (!cell.isValid())
        return;
    // The editor lives on the grid's viewport, where the cell rectangle is.
    editor->setGeometry(cell.left() + 2, cell.top() + 2, cell.width(), cell.height());
    const QString field = g->gridColumn(column).fieldName;
    if (e->fields.size() > 1)
        editor->setDataField(field);
    if (auto *combo = qobject_cast<widgets::DbComboBox *>(editor);
        combo && (e->fields.size() > 1 || e->kind == editorpages::EditorKind::MessageWord
                  || m_itemSources.contains(e->name))) {
        const QStringList items = itemsFor(*e, editor->dataField());
        if (items != combo->items())
            combo->setItems(items);
    }
}

void GridEngine::layEditors(widgets::DrawCell &cell)
{
    // One focused cell decides for all editors of its grid; other cells and cells without a column
    // are ignored.
    if (!cell.has(widgets::CellState::Focused) || !cell.gridColumn)
        return;
    widgets::DataGrid *g = cell.grid();
    // While one of the grid's editors has the focus the grid itself has not: the
    // repaint under a box just shown must not hide it (and move the focus on).
    const QWidget *focus = QApplication::focusWidget();
    for (const EditorInfo &e : std::as_const(m_editors))
        if (e.grid == g && focus && (focus == e.box || e.box->isAncestorOf(focus)))
            return;
    for (EditorInfo &e : m_editors) {
        if (e.grid != g)
            continue;
        const PlaceFilter filter = m_placeFilters.value(e.name);
        const bool serves = e.fields.contains(cell.gridColumn->fieldName, Qt::CaseInsensitive)
                            && (!filter || filter(cell.column, cell.row));
        // A hidden editor is only moved into position here; cellClicked shows it.
        if (serves && e.box->isHidden())
            Place(e.box, cell.column, cell.row);
        else if (e.box->isVisible() && !e.box->isListOpen() && !(serves && e.box->hasFocus()))
            e.box->hide(); // the grid has the focus back, or another column has it
    }
}

void GridEngine::cellClicked(widgets::DataGrid *g, int column, int row)
{
    ds::DataSet *t = g->dataSet();
    if (!t || !t->isActive() || t->state() == ds::State::Opening)
        return;
    ds::Field *f = g->columnField(column);
    if (!f)
        return;
    bool shown = false;
    for (EditorInfo &e : m_editors) {
        if (e.grid != g || !e.fields.contains(f->name(), Qt::CaseInsensitive))
            continue;
        if (const PlaceFilter filter = m_placeFilters.value(e.name); filter && !filter(column, row))
            continue;
        // Placed before it is shown, so it appears over the right cell with the right items.
        Place(e.box, column, row);
        e.box->show();
        e.box->raise();
        e.box->setFocus(Qt::MouseFocusReason);
        shown = true;
    }
    // A click that opened an editor does not flip a value as well. A grid with typing columns
    // passes even when its Editing option is off, because switchTyping turns that off outside the
    // typed columns, where yes/no cells may be.
    if (shown || f->type() != ds::FieldType::Boolean || f->isReadOnly() || g->gridColumn(column).readOnly
        || (!g->testOption(widgets::DataGrid::Editing) && !m_typing.contains(g->objectName())))
        return;
    if (const PlaceFilter filter = m_checkFilters.value(checkKey(g->objectName(), f->name()));
        filter && !filter(column, row))
        return;
    const QString control = m_checkControls.value(checkKey(g->objectName(), f->name()));
    // No control name, or one the table lacks, gives null, and the flip then spreads without a
    // condition.
    ds::Field *controlField = control.isEmpty() ? nullptr : t->findField(control);
    run([&] { m_rules->FlipCheck(*f, g->objectName(), controlField); });
}

void GridEngine::changed(EditorInfo &e)
{
    Box box(e);
    if (!m_rules)
        return;
    if (e.rules.changed)
        run([&] { e.rules.changed(box); });
    else if (e.kind == editorpages::EditorKind::Code)
        run([&] { m_rules->DBComboBoxIDCChange(box); });
    else
        run([&] { m_rules->DBComboBoxChange(box); });
}

void GridEngine::connectEditor(EditorInfo &e)
{
    widgets::BoundComboBox *b = e.box;
    connect(b, &widgets::BoundComboBox::changed, this, [this, b] {
        if (EditorInfo *x = info(b))
            changed(*x);
    });
    connect(b, &widgets::BoundComboBox::droppedDown, this, [this, b] {
        if (EditorInfo *x = info(b); x && x->rules.droppedDown)
            x->rules.droppedDown();
        else
            gridutils::ComboBox_AutoWidth(b);
    });
    connect(b, &widgets::BoundComboBox::mouseLeft, this, [this, b] {
        EditorInfo *x = info(b);
        if (!x || !b->isVisible())
            return;
        Box box(*x);
        if (x->rules.mouseLeft)
            run([&] { x->rules.mouseLeft(box); });
        else if (m_rules)
            run([&] { m_rules->LeaveBox(box); });
    });
    auto *combo = qobject_cast<widgets::DbComboBox *>(b);
    if (!combo)
        return;
    connect(combo, &widgets::DbComboBox::exited, this, [this, b] {
        EditorInfo *x = info(b);
        if (!x || !b->isVisible())
            return;
        Box box(*x);
        if (x->rules.exited)
            run([&] { x->rules.exited(box); });
        else if (m_rules && x->kind == editorpages::EditorKind::MessageWord)
            run([&] { m_rules->LeaveBox(box); });
    });
    if (e.kind == editorpages::EditorKind::MessageWord)
        combo->installEventFilter(this);
}

bool GridEngine::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress || !m_rules)
        return QObject::eventFilter(watched, event);
    EditorInfo *e = info(watched);
    if (!e)
        return QObject::eventFilter(watched, event);
    const int key = static_cast<QKeyEvent *>(event)->key();
    Box box(*e);
    if (e->rules.keyPressed) {
        bool taken = false;
        run([&] { taken = e->rules.keyPressed(box, key); });
        if (taken)
            return true;
    } else if (e->kind == editorpages::EditorKind::MessageWord && isEnter(key)) {
        run([&] { m_rules->CommitShownItem(box); });
        return true;
    }
    return QObject::eventFilter(watched, event);
}

void GridEngine::mouseMoved(widgets::DataGrid *g, int column, int row)
{
    // Set before the row, because SetMouseOverRow repaints the grid remembered here.
    fSenderMouseMove = g;
    SetMouseOverRow(row >= 0 ? row : -1);
    if (column == -1) {
        g->setCursor(Qt::ForbiddenCursor); // the row indicator
    } else if (column >= 0) {
        const ds::Field *f = g->columnField(column);
        // A column counts as read-only when either it or its field says so; a column without a
        // field goes by its own setting.
        const bool readOnly = g->gridColumn(column).readOnly || (f && f->isReadOnly());
        g->setCursor(readOnly ? Qt::ForbiddenCursor : Qt::PointingHandCursor);
    }
}

void GridEngine::titleClicked(widgets::DataGrid *g, int column)
{
    const QString name = g->objectName();
    if (hasFlag(name, editorpages::NodeFlag::SortsOnTitleClick)) {
        ds::DataSet *rows = g->dataSet();
        const ds::Field *f = g->columnField(column);
        if (rows && rows->isActive() && f)
            run([&] { eventlog::SortClientDataSet(*rows, f->name()); });
    } else if (hasFlag(name, editorpages::NodeFlag::FitsOnTitleClick)) {
        gridutils::FixDBGridColumnsWidth(g);
    }
}

void GridEngine::run(const std::function<void()> &rule)
{
    gridutils::RunShown(qobject_cast<QWidget *>(parent()), rule);
}

void GridEngine::connectPanels()
{
    const auto widget = [this](QStringView name) { return m_pages.Widget(name); };
    for (const editorpages::Enabling &en : editorpages::Enablings()) {
        auto *box = qobject_cast<QCheckBox *>(widget(en.box));
        if (!box)
            continue;
        QList<QPointer<QWidget>> targets;
        for (QStringView c : en.controls) {
            if (QWidget *w = widget(c))
                targets << w;
            if (QWidget *reveal = widget(PageBuilder::RevealName(c)))
                targets << reveal;
        }
        const auto apply = [box, targets, inverted = en.inverted] {
            for (const QPointer<QWidget> &w : targets)
                if (w)
                    w->setEnabled(box->isChecked() != inverted);
        };
        connect(box, &QCheckBox::toggled, this, apply);
        apply();
    }

    for (const editorpages::PageNode &node : editorpages::PageNodes()) {
        if (node.has(editorpages::NodeFlag::PostsOnEnter))
            if (auto *edit = qobject_cast<widgets::DbEdit *>(widget(node.name)))
                edit->installEventFilter(new EnterPosts(edit));
        if (node.has(editorpages::NodeFlag::DropsFocus))
            if (auto *group = qobject_cast<widgets::DbRadioGroup *>(widget(node.name)))
                connect(group, &widgets::DbRadioGroup::changed, this, [group] {
                    if (QWidget *f = QApplication::focusWidget(); f && (f == group || group->isAncestorOf(f)))
                        f->clearFocus();
                });
    }
}

void GridEngine::BindExcluder(widgets::DbCheckBox *box)
{
    // The box is its own context, so the connection ends with the box and does not depend on the
    // engine.
    connect(box, &widgets::DbCheckBox::valueChanged, box, [box] { DBCheckBoxExcluderClick(box); });
}

void GridEngine::DBCheckBoxExcluderClick(widgets::DbCheckBox *box)
{
    auto *group = qobject_cast<QGroupBox *>(box->parentWidget());
    // Clearing a box asks nothing of the others, so none may be set. The group is the direct
    // parent; a box outside a group box excludes nothing.
    if (!box->isChecked() || !group)
        return;
    // Setting the second box while the first is set clicks the first off. That click changes a
    // value too, but the call it causes finds an unchecked box and returns, so the exclusion does
    // not go round in circles.
    for (widgets::DbCheckBox *other : group->findChildren<widgets::DbCheckBox *>(Qt::FindDirectChildrenOnly))
        if (other != box && other->isChecked())
            other->click(); // stored as the user's own click would
}
