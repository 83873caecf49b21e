/*
 * Drives a DataGrid with real mouse and key events and with direct dataset calls, then checks that
 * grid, dataset cursor and editors still agree. Data runs from a parent dataset to its nested
 * zones, through a DataSource into the grid's table model and view; edits and cursor moves run
 * back the same way. Each test builds its own Window, so no state passes from one to the next. Two
 * conventions matter throughout: recNo counts from 1 while grid rows count from 0, and the helpers
 * take row before column while the grid's cell signals carry column before row.
 */
#include "support/TestRegistry.h"
#include "WidgetFixtures.h"
#include "platform/widgets/DataGrid.h"
#include "platform/widgets/DbEdit.h"
#include "platform/widgets/GridDelegate.h"
#include "platform/widgets/GridHeader.h"
#include "platform/widgets/TableModel.h"

#include <QAbstractItemModelTester>
#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QMouseEvent>
#include <QPainter>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

using widgets::CellState;
using widgets::DataGrid;
using widgets::DataSource;
using widgets::DbEdit;
using widgets::DrawCell;
using widgets::GridColumn;

namespace {

// Member order is the lifetime rule. Destruction runs upwards, so the model tester goes first,
// then the window with the grid it owns, then the source, and the datasets last. Moving root or
// source below window would leave the grid alive after the data it reads.
struct Window {
    ds::DataSet root{wfix::treeDef()};
    // A reference into root, not a copy: moving root changes which rows this same object holds.
    ds::DataSet &zones = root.nested(u"_Ingressi");
    DataSource source{QStringLiteral("DataSource_Ingressi"), &zones};
    QWidget window;
    // Owned by window through Qt parenting, so it is never deleted here.
    DataGrid *grid;
    std::unique_ptr<QAbstractItemModelTester> tester;

    // Builds a shown, active and focused grid over the given number of parent rows. With the
    // default of 3, the parents carry 3, 4 and 5 zones in turn, and the tests rely on those
    // counts.
    explicit Window(int installations = 3)
    {
        wfix::fill(root, installations);
        grid = new DataGrid(QStringLiteral("DBGrid15"), &source, &window);
        // Column positions are fixed points for the tests: 0 is the id that gridIds() and
        // selectedIds() read, 1 the masked name, 3 a column whose field is read-only.
        grid->setColumns({GridColumn(QStringLiteral("_ID"), QStringLiteral("N°"), 40),
                          GridColumn(QStringLiteral("_Nome"), QStringLiteral("NOMBRE"), 160),
                          GridColumn(QStringLiteral("_EnablePzX"), QStringLiteral("P"), 40),
                          GridColumn(QStringLiteral("_Code"), QStringLiteral("CODIGO"), 80)});
        // Watches the model's signals and indexes for the whole life of the window, so a wrong row
        // insert, removal or reset fails whichever test caused it, even when that test's own
        // checks would pass.
        tester = std::make_unique<QAbstractItemModelTester>(grid->tableModel(),
                                                            QAbstractItemModelTester::FailureReportingMode::QtTest);
        auto *layout = new QVBoxLayout(&window);
        layout->addWidget(grid);
        window.resize(480, 320);
        window.show();
        // Cell rectangles and painting mean little before the window is exposed, and
        // QApplication::focusWidget(), which the editor tests use to find the open editor, needs
        // the window to be active.
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        grid->setFocus();
    }

    QModelIndex cell(int row, int column) const { return grid->tableModel()->index(row, column); }
    // The centre is in viewport coordinates, which is why click() sends its event to the viewport
    // and not to the grid.
    QPoint at(int row, int column) const { return grid->visualRect(cell(row, column)).center(); }
    void click(int row, int column, Qt::KeyboardModifiers mods = Qt::NoModifier)
    {
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, mods, at(row, column));
    }
    // Goes to the grid itself even if another widget has the focus; text for an open cell editor
    // has to be sent to that editor instead.
    void key(int k) { QTest::keyClick(grid, Qt::Key(k)); }
    // Reads the edit role, so the ids come without display formatting. A freshly inserted row
    // shows up as an empty string.
    QStringList gridIds() const { return wfix::modelColumn(*grid->tableModel(), 0, Qt::EditRole); }
    // Turns each selected bookmark back into its present row and reads the id there. The order is
    // the one selectedBookmarks() gives, which the sort test expects to follow the rows on screen.
    QStringList selectedIds() const
    {
        QStringList out;
        for (const ds::Bookmark &b : grid->selectedBookmarks())
            out << grid->tableModel()->index(grid->tableModel()->rowOf(b), 0).data(Qt::EditRole).toString();
        return out;
    }
    // The view's own idea of the selection, read apart from the grid's bookmarks so that a test
    // can catch the two drifting apart.
    QList<int> viewSelectedRows() const
    {
        QList<int> rows;
        for (const QModelIndex &i : grid->selectionModel()->selectedRows())
            rows << i.row();
        // The selection model promises no order for its rows, so they are sorted before being
        // compared with a literal list.
        std::sort(rows.begin(), rows.end());
        return rows;
    }
};

} // namespace

class TstDataGrid : public QObject {
    Q_OBJECT
private slots:
    // Checks that moving the parent swaps the child rows in the grid and resets its current row,
    // down to a parent that has no child rows at all.
    void nestedGridFollowsItsParent()
    {
        Window w;
        QCOMPARE(w.gridIds(), (QStringList{"1", "2", "3"}));
        // Puts the child cursor away from the first row, so that the later check for row 0 proves
        // a reset and not a cursor that never moved.
        w.zones.setRecNo(3);
        QCOMPARE(w.grid->currentIndex().row(), 2);
        w.root.next();
        QCOMPARE(w.gridIds(), (QStringList{"1", "2", "3", "4"}));
        QCOMPARE(w.cell(3, 1).data(Qt::EditRole).toString(), QStringLiteral("ZONA2-4"));
        // A moved parent puts its child cursor on the first row, and the grid with it.
        QCOMPARE(w.grid->currentIndex().row(), 0);
        w.root.last();
        QCOMPARE(w.grid->tableModel()->rowCount(), 5);
        // Two levels: a new installation without zones shows an empty grid.
        w.root.append();
        // The new parent is posted with an id but no zones, so the grid has no row to stand on and
        // its current index must be invalid, not row 0.
        w.root.field(u"_ID").setAsInteger(9);
        w.root.post();
        QCOMPARE(w.grid->tableModel()->rowCount(), 0);
        QVERIFY(!w.grid->currentIndex().isValid());
    }

    // Moves the row from the dataset and then from the grid, by mouse and by key, and ends with a
    // move the dataset refuses.
    void currentRowFollowsBothWays()
    {
        Window w;
        QSignalSpy clicks(w.grid, &DataGrid::cellClicked);
        QSignalSpy entered(w.grid, &DataGrid::columnEntered);
        QSignalSpy exited(w.grid, &DataGrid::columnExited);
        w.zones.setRecNo(2);
        QCOMPARE(w.grid->currentIndex().row(), 1);
        // Row 2, column 1 becomes record 3, and the signal reads column 1 first, then row 2. The
        // current column was 0, so the exit reports 0 and the entry 1.
        w.click(2, 1);
        QCOMPARE(w.zones.recNo(), 3);
        QCOMPARE(clicks.size(), 1);
        QCOMPARE(clicks.at(0).at(0).toInt(), 1);
        QCOMPARE(clicks.at(0).at(1).toInt(), 2);
        QCOMPARE(exited.last().at(0).toInt(), 0);
        QCOMPARE(entered.last().at(0).toInt(), 1);
        w.key(Qt::Key_Up);
        QCOMPARE(w.zones.recNo(), 2);
        w.key(Qt::Key_Right);
        QCOMPARE(w.grid->selectedColumn(), 2);
        QCOMPARE(exited.last().at(0).toInt(), 1);
        QCOMPARE(entered.last().at(0).toInt(), 2);
        QCOMPARE(w.grid->tableModel()->headerData(1, Qt::Vertical).toString(), QStringLiteral("\u25B6"));

        // A move the cursor refuses (its post fails) takes the grid back.
        w.zones.edit();
        w.zones.field(u"_Nome").setAsString(QStringLiteral("MALA"));
        // The pending edit must be posted before the cursor can leave the record, so throwing here
        // stops the move itself. The click on row 0 then has to end back on row 1, with the record
        // still in edit and its header mark showing it.
        w.zones.beforePost = [](ds::DataSet &) { throw ds::Error(QStringLiteral("no")); };
        QSignalSpy errors(w.grid, &DataGrid::errorRaised);
        w.click(0, 1);
        QCOMPARE(errors.size(), 1);
        QCOMPARE(w.zones.recNo(), 2);
        QCOMPARE(w.grid->currentIndex().row(), 1);
        QCOMPARE(w.grid->tableModel()->headerData(1, Qt::Vertical).toString(), QStringLiteral("I"));
    }

    // Puts a single-field editor and the grid on one DataSource and checks that a change made
    // through either one shows in the other.
    void gridAndEditStayInStep()
    {
        Window w;
        // The text is padded with the mask's blanks to 16 positions: \"ZONA1-1\" has 7 characters,
        // so 9 underscores follow. The padding belongs to the display; the field's value comes
        // back without it.
        auto *edit = new DbEdit(QStringLiteral("DBEdit1"), &w.source, QStringLiteral("_Nome"), &w.window);
        w.window.layout()->addWidget(edit);
        QCOMPARE(edit->text(), QStringLiteral("ZONA1-1_________"));
        w.click(2, 0);
        QCOMPARE(edit->text(), QStringLiteral("ZONA1-3_________"));
        edit->setFocus();
        edit->selectAll();
        QTest::keyClicks(edit, QStringLiteral("patio"));
        QCOMPARE(edit->text(), QStringLiteral("PATIO___________"));
        QCOMPARE(w.zones.state(), ds::State::Edit);
        // Return hands the text to the field but does not post the record. The grid shows the new
        // value at once, since it reads the record being edited.
        QTest::keyClick(edit, Qt::Key_Return);
        QCOMPARE(w.zones.field(u"_Nome").asString(), QStringLiteral("PATIO"));
        QCOMPARE(w.cell(2, 1).data().toString(), QStringLiteral("PATIO___________"));
        // The grid moving away posts the row; the edit follows the new row.
        w.grid->setFocus();
        w.click(0, 0);
        QCOMPARE(w.zones.state(), ds::State::Browse);
        QCOMPARE(edit->text(), QStringLiteral("ZONA1-1_________"));
        QCOMPARE(wfix::cursorColumn(w.zones, u"_Nome").at(2), QStringLiteral("PATIO"));
        // The parent moving changes both.
        w.root.next();
        QCOMPARE(edit->text(), QStringLiteral("ZONA2-1_________"));
        QCOMPARE(w.gridIds().size(), 4);
    }

    // Follows a row selection through a new order, a walk that edits the selected records, a
    // deletion and a change of parent. Selection is tied to records by bookmark, so rows may move
    // under it.
    void multiSelectionSurvivesASort()
    {
        Window w;
        QSignalSpy changed(w.grid, &DataGrid::rowSelectionChanged);
        // Has to be on before the clicks, so that Ctrl adds the second row to the selection
        // instead of just moving to it.
        w.grid->setOption(DataGrid::MultiSelect);
        w.click(0, 1);
        w.click(2, 1, Qt::ControlModifier);
        QCOMPARE(w.selectedIds(), (QStringList{"1", "3"}));
        // Only asks for at least one signal, leaving open how many the two clicks send.
        QVERIFY(changed.size() >= 1);
        QVERIFY(w.grid->isCurrentRowSelected());

        // The descending order turns ids 1, 2, 3 into 3, 2, 1. Records 1 and 3 stay selected but
        // trade places, so the view's rows are still 0 and 2 while the bookmarks now come as 3,
        // then 1.
        w.zones.addIndex(QStringLiteral("_ID__IdxD"), QStringLiteral("_ID"), true);
        w.zones.setIndexName(QStringLiteral("_ID__IdxD"));
        QCOMPARE(w.gridIds(), (QStringList{"3", "2", "1"}));
        QCOMPARE(w.selectedIds(), (QStringList{"3", "1"}));
        QCOMPARE(w.viewSelectedRows(), (QList<int>{0, 2}));

        // The program walks the bookmarks, as a spread over the selected rows does.
        QStringList walked;
        // Keeps the grid from following each gotoBookmark(). Without it the cursor moves would act
        // on the view during the walk; enableControls() must follow, and the selection must come
        // through that refresh unchanged.
        w.zones.disableControls();
        for (const ds::Bookmark &b : w.grid->selectedBookmarks()) {
            w.zones.gotoBookmark(b);
            w.zones.edit();
            w.zones.field(u"_FuncIngresso").setAsString(QStringLiteral("Fuego"));
            w.zones.post();
            walked << w.zones.field(u"_ID").asString();
        }
        w.zones.enableControls();
        QCOMPARE(walked, (QStringList{"3", "1"}));
        QCOMPARE(w.selectedIds(), (QStringList{"3", "1"}));
        QCOMPARE(w.viewSelectedRows(), (QList<int>{0, 2}));

        // A filter that hides a selected row drops it; a deleted row goes too.
        QCOMPARE(w.zones.field(u"_ID").asInteger(), 1);
        // The walk ended on the last bookmark, id 1, and left the cursor there, so unselecting the
        // current row leaves only id 3.
        w.grid->selectCurrentRow(false);
        QCOMPARE(w.selectedIds(), (QStringList{"3"}));
        w.grid->clearRowSelection();
        // Selects by bookmark without moving the cursor: rows 0 and 1 are ids 3 and 2 in the
        // descending order.
        w.grid->setRowSelected(w.grid->tableModel()->bookmark(0), true);
        w.grid->setRowSelected(w.grid->tableModel()->bookmark(1), true);
        QCOMPARE(w.selectedIds(), (QStringList{"3", "2"}));
        // Record 2 in this order is id 2, one of the two selected. Removing it must take its
        // bookmark out of the selection, and the view must keep only row 0.
        w.zones.setRecNo(2);
        w.zones.remove();
        QCOMPARE(w.selectedIds(), (QStringList{"3"}));
        QCOMPARE(w.viewSelectedRows(), (QList<int>{0}));

        // Another parent's rows: nothing selected.
        w.root.next();
        QCOMPARE(w.grid->selectedRowCount(), 0);
        QVERIFY(w.viewSelectedRows().isEmpty());
    }

    // Rows that come back whole (controls enabled again after a walk, a new order) keep
    // the grid's current cell: the row follows the cursor, the column stays.
    void theCurrentCellSurvivesAReset_data()
    {
        QTest::addColumn<bool>("reorder");
        QTest::newRow("controls enabled again") << false;
        QTest::newRow("a new order") << true;
    }
    // Runs once for each data row. The cursor is on id 3 in column 3 before the reset and must be
    // there afterwards, whatever row that record has moved to.
    void theCurrentCellSurvivesAReset()
    {
        QFETCH(bool, reorder);
        Window w;
        w.grid->setOption(DataGrid::MultiSelect);
        w.click(0, 1);
        w.click(2, 3, Qt::ControlModifier);
        QCOMPARE(w.grid->selectedColumn(), 3);
        // Created after the clicks, so it records only what the reset sends.
        QSignalSpy entered(w.grid, &DataGrid::columnEntered);
        if (reorder) {
            w.zones.addIndex(QStringLiteral("_ID__IdxD"), QStringLiteral("_ID"), true);
            // Id 3 moves from row 2 to row 0, so the current row has to be looked up from the
            // cursor and cannot simply be kept.
            w.zones.setIndexName(QStringLiteral("_ID__IdxD"));
        } else {
            w.zones.disableControls();
            w.zones.first();
            w.zones.edit();
            w.zones.field(u"_Nome").setAsString(QStringLiteral("Puerta"));
            w.zones.post();
            // The walk went to the first record, so the cursor is put back on id 3 before the
            // controls come on again; the grid sees only this final position.
            w.zones.setRecNo(3);
            w.zones.enableControls();
        }
        QCOMPARE(w.grid->selectedColumn(), 3);
        QCOMPARE(w.grid->currentIndex().row(), w.zones.currentRow());
        QCOMPARE(w.zones.field(u"_ID").asInteger(), 3);
        // Any column signal during the reset may only name column 3. A passing visit to column 0
        // would show up here even if the final column were right. No signal at all is accepted
        // too.
        for (const QList<QVariant> &signal : std::as_const(entered))
            QCOMPARE(signal.at(0).toInt(), 3);
        QCOMPARE(w.selectedIds().size(), 2);
    }

    // Checks what the draw hook is told about a cell, then the three ways it can take part:
    // painting the cell alone, changing colours before the default drawing, and painting over it.
    void drawHookGetsTheCell()
    {
        Window w;
        w.zones.setRecNo(3);
        // Copies what is needed out of the DrawCell while the hook runs, to be examined once
        // painting is over. It is filled by position, so the order of the members must match the
        // initialiser in the hook.
        struct Seen {
            int column, row;
            QRect rect, gridRect;
            QString text, field;
            QVariant id;
            widgets::CellStates state;
        };
        QList<Seen> seen;
        w.grid->setDrawCellHandler([&](DrawCell &c) {
            seen << Seen{c.column, c.row, c.rect, c.gridRect(), c.text, c.field ? c.field->name() : QString(),
                         c.value(u"_ID"), c.state};
        });
        // repaint() draws at once, so the list is full when the next line runs; update() would
        // only schedule the painting.
        w.grid->viewport()->repaint();
        // Gives the first record for a cell, or one with column -1 when the cell was never drawn,
        // which the check on the column then catches.
        auto find = [&](int column, int row) {
            for (const Seen &s : std::as_const(seen)) {
                if (s.column == column && s.row == row)
                    return s;
            }
            return Seen{-1, -1, {}, {}, {}, {}, {}, {}};
        };
        const Seen name = find(1, 1);
        QCOMPARE(name.column, 1);
        QCOMPARE(name.rect, w.grid->visualRect(w.cell(1, 1)));
        // rect is measured from the viewport and gridRect from the grid widget, so the two differ
        // by the viewport's position inside the grid, which headers and frame push in.
        QCOMPARE(name.gridRect, w.grid->visualRect(w.cell(1, 1)).translated(w.grid->viewport()->pos()));
        QCOMPARE(name.text, QStringLiteral("ZONA1-2_________"));
        QCOMPARE(name.field, QStringLiteral("_Nome"));
        // Values of the row drawn, not of the cursor's current row.
        QCOMPARE(name.id.toInt(), 2);
        QVERIFY(!(name.state & CellState::CurrentRow));
        // The cursor stands on record 3, so row 2 is the current row, and it is marked as selected
        // although no multiple selection was turned on.
        const Seen current = find(0, 2);
        QVERIFY(current.state & CellState::CurrentRow);
        QVERIFY(current.state & CellState::Selected);
        QVERIFY(find(3, 0).state & CellState::ReadOnly);

        // Instead of the default drawing: one cell painted by the hook, another drawn
        // by the grid in the hook's colours.
        w.grid->setDefaultDrawing(false);
        // With default drawing off, a cell gets only what the hook paints or asks for through
        // drawDefault(). The background must be set before that call to have an effect. This also
        // replaces the first hook, which held a reference to the local list.
        w.grid->setDrawCellHandler([](DrawCell &c) {
            if (c.column == 0 && c.row == 1) {
                c.painter->fillRect(c.rect, QColor(255, 0, 0));
                return;
            }
            if (c.row == 0)
                c.background = QColor(0, 255, 0);
            c.drawDefault();
        });
        const QImage img = w.grid->viewport()->grab().toImage();
        const QRect hooked = w.grid->visualRect(w.cell(1, 0));
        const QRect tinted = w.grid->visualRect(w.cell(0, 1));
        const qreal dpr = img.devicePixelRatio();
        // Cell rectangles are in logical pixels but the grabbed image is in device pixels, so a
        // point is scaled first: at a ratio of 2, (10, 5) is read at (20, 10).
        auto pixel = [&](QPoint p) { return img.pixelColor(QPoint(int(p.x() * dpr), int(p.y() * dpr))); };
        QCOMPARE(pixel(hooked.center()), QColor(255, 0, 0));
        // Samples near the corner of the cell and not its centre, where a letter could cover the
        // background. Row 0 is not the current row, so no highlight competes with the tint.
        QCOMPARE(pixel(tinted.topRight() + QPoint(-4, 3)), QColor(0, 255, 0));
        // Default drawing first, then the hook over it.
        w.grid->setDefaultDrawing(true);
        w.grid->setDrawCellHandler([](DrawCell &c) {
            if (c.column == 1 && c.row == 2)
                c.painter->fillRect(c.rect.adjusted(0, 0, 0, -c.rect.height() / 2), QColor(0, 0, 255));
        });
        const QImage after = w.grid->viewport()->grab().toImage();
        // Only the upper half of this cell is painted blue, so the sample is taken 2 pixels below
        // its top. The cell is in the highlighted current row, so blue there shows that the hook
        // ran after the default drawing.
        const QRect half = w.grid->visualRect(w.cell(2, 1));
        QCOMPARE(after.pixelColor(QPoint(int((half.left() + 3) * dpr), int((half.top() + 2) * dpr))),
                 QColor(0, 0, 255));
    }

    // Covers the two keys that add a row, Insert and Down on the last row, first with the dataset
    // refusing, then with typing off, then with insertion allowed.
    void insertFromTheGridIsRefusable()
    {
        Window w;
        QSignalSpy refused(w.grid, &DataGrid::insertRefused);
        int asked = 0;
        bool allow = false;
        // Returning false refuses the insert. Both variables are captured by reference, so the
        // test can switch allow later, and asked tells a refused request from one that was never
        // made.
        w.zones.beforeInsert = [&](ds::DataSet &) {
            ++asked;
            return allow;
        };
        // A refusal must leave no trace but the signal: the dataset stays in browse and the row
        // count stays 3.
        w.key(Qt::Key_Insert);
        QCOMPARE(asked, 1);
        QCOMPARE(refused.size(), 1);
        QCOMPARE(w.zones.state(), ds::State::Browse);
        QCOMPARE(w.grid->tableModel()->rowCount(), 3);
        w.zones.last();
        w.key(Qt::Key_Down);
        QCOMPARE(asked, 2);
        QCOMPARE(refused.size(), 2);
        QCOMPARE(w.gridIds(), (QStringList{"1", "2", "3"}));
        QCOMPARE(w.grid->currentIndex().row(), 2);
        // Down on any other row only moves.
        w.zones.first();
        w.key(Qt::Key_Down);
        QCOMPARE(asked, 2);
        QCOMPARE(w.zones.recNo(), 2);
        // Without typing allowed the grid adds nothing and asks nothing.
        w.grid->setOption(DataGrid::Editing, false);
        w.key(Qt::Key_Insert);
        QCOMPARE(asked, 2);
        w.grid->setOption(DataGrid::Editing, true);

        // Allowed: Down past the last row appends, the grid stands on the new row.
        allow = true;
        w.zones.last();
        w.key(Qt::Key_Down);
        QCOMPARE(w.zones.state(), ds::State::Insert);
        QCOMPARE(w.grid->tableModel()->rowCount(), 4);
        QCOMPARE(w.grid->currentIndex().row(), 3);
        QCOMPARE(w.grid->tableModel()->headerData(3, Qt::Vertical).toString(), QStringLiteral("*"));
        // Down again on the untouched new row adds nothing more.
        w.key(Qt::Key_Down);
        QCOMPARE(w.grid->tableModel()->rowCount(), 4);
        // Escape cancels the pending insert, so the appended row disappears and the dataset
        // returns to browse.
        w.key(Qt::Key_Escape);
        QCOMPARE(w.zones.state(), ds::State::Browse);
        QCOMPARE(w.gridIds(), (QStringList{"1", "2", "3"}));
        // Insert puts the new row before the current one.
        w.zones.setRecNo(2);
        // With the cursor on id 2, the empty row takes row 1 and ids 2 and 3 move down to rows 2
        // and 3.
        w.key(Qt::Key_Insert);
        QCOMPARE(w.gridIds(), (QStringList{"1", "", "2", "3"}));
        QCOMPARE(w.grid->currentIndex().row(), 1);
        // Leaving the untouched row drops it.
        w.click(3, 0);
        // The click hit id 3 while it was on row 3. Dropping the empty row above moved it to row
        // 2, so the cursor ends on record 3: the target is the record clicked, not the row number
        // it had.
        QCOMPARE(w.gridIds(), (QStringList{"1", "2", "3"}));
        QCOMPARE(w.zones.recNo(), 3);
        QCOMPARE(refused.size(), 2);
    }

    // Asks the delegate directly whether a cell gets an editor, then types into the grid to see
    // the same rule at work, and ends with the drop-down editor.
    void typingOnlyWhereTheColumnAllows()
    {
        Window w;
        auto *delegate = qobject_cast<widgets::GridDelegate *>(w.grid->itemDelegate());
        QVERIFY(delegate);
        QStyleOptionViewItem opt;
        // Read-only by the field, by the column, and everywhere while typing is off.
        QVERIFY(!delegate->createEditor(w.grid->viewport(), opt, w.cell(0, 3)));
        // A column is changed by taking a copy, altering it and handing it back whole; altering
        // the copy alone changes nothing in the grid.
        GridColumn id = w.grid->gridColumn(0);
        id.readOnly = true;
        w.grid->setGridColumn(0, id);
        QVERIFY(!delegate->createEditor(w.grid->viewport(), opt, w.cell(0, 0)));
        w.grid->setOption(DataGrid::Editing, false);
        QVERIFY(!delegate->createEditor(w.grid->viewport(), opt, w.cell(0, 1)));
        w.grid->setOption(DataGrid::Editing, true);

        // The key reaches a read-only cell, so neither an editor nor an edit state may result: the
        // dataset must not enter edit before the cell is known to accept typing.
        w.grid->setCurrentIndex(w.cell(1, 3));
        QTest::keyClicks(w.grid, QStringLiteral("x"));
        QVERIFY(!w.grid->isEditingCell());
        QCOMPARE(w.zones.state(), ds::State::Browse);

        w.grid->setCurrentIndex(w.cell(1, 1));
        QCOMPARE(w.zones.recNo(), 2);
        // The first key goes to the grid and opens the editor; the rest must go to the editor,
        // which holds the focus from then on.
        QTest::keyClicks(w.grid, QStringLiteral("a"));
        QVERIFY(w.grid->isEditingCell());
        QWidget *editor = QApplication::focusWidget();
        QVERIFY(editor);
        QTest::keyClicks(editor, QStringLiteral("la 7"));
        QTest::keyClick(editor, Qt::Key_Return);
        // The editor may close only when the event loop runs, so this waits instead of checking
        // once. The record stays in edit afterwards, because committing a cell does not post.
        QTRY_VERIFY(!w.grid->isEditingCell());
        QCOMPARE(w.zones.state(), ds::State::Edit);
        // The key that opened the editor replaced the text; the mask upper-cased it, and
        // the blank left an empty position, which closes up when stored.
        QCOMPARE(w.zones.field(u"_Nome").asString(), QStringLiteral("ALA7"));

        // A column with items offers them in a drop-down.
        GridColumn func(QStringLiteral("_FuncIngresso"));
        func.pickList = QStringList{QStringLiteral("Robo"), QStringLiteral("Solo Armar"), QStringLiteral("Fuego")};
        // The index returned is used for the new column, so the test does not depend on where the
        // column lands.
        const int c = w.grid->addColumn(func);
        QWidget *ed = delegate->createEditor(w.grid->viewport(), opt, w.cell(0, c));
        auto *box = qobject_cast<QComboBox *>(ed);
        QVERIFY(box);
        QCOMPARE(box->count(), 3);
        delegate->setEditorData(box, w.cell(0, c));
        QCOMPARE(box->currentText(), QStringLiteral("Robo"));
        box->setCurrentIndex(2);
        // The cursor was on record 2, and writing to row 0 brings it to record 1 first. Without
        // that move the value would land in the wrong record.
        delegate->setModelData(box, w.grid->tableModel(), w.cell(0, c));
        QCOMPARE(w.zones.recNo(), 1);
        QCOMPARE(w.zones.field(u"_FuncIngresso").asString(), QStringLiteral("Fuego"));
        // The test called createEditor() itself, so no view is managing this widget and it is
        // freed here.
        delete ed;
    }

    // Leaves a masked cell half filled, then fills it properly. The first try must report invalid
    // input and keep the stored value; the second must store the text.
    void maskedCellRefusesIncompleteText()
    {
        Window w;
        w.zones.field(u"_FuncIngresso").setEditMask(QStringLiteral("!90:00;1;_"));
        // Replaces the fixture's four columns, so the masked field is column 1 here.
        w.grid->setColumns({GridColumn(QStringLiteral("_ID")), GridColumn(QStringLiteral("_FuncIngresso"))});
        QSignalSpy invalid(w.grid, &DataGrid::invalidInput);
        // A stored text the mask does not fit is shown as it stands, in the positions it takes.
        QCOMPARE(w.cell(0, 1).data().toString(), QStringLiteral("Ro:bo"));
        w.grid->setCurrentIndex(w.cell(1, 1));
        // One digit leaves required positions of the mask empty, so Return closes the editor
        // without storing, and row 1 keeps \"Solo Armar\".
        QTest::keyClicks(w.grid, QStringLiteral("5"));
        QVERIFY(w.grid->isEditingCell());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QTRY_VERIFY(!w.grid->isEditingCell());
        QCOMPARE(invalid.size(), 1);
        QCOMPARE(invalid.at(0).at(0).toInt(), 1);
        QCOMPARE(invalid.at(0).at(1).toInt(), 1);
        QCOMPARE(invalid.at(0).at(2).toInt(), 1);
        QCOMPARE(w.zones.field(u"_FuncIngresso").asString(), QStringLiteral("Solo Armar"));
        // The opening key gives the 0 and the editor receives 730. The mask supplies the colon,
        // and it is stored with the digits as \"07:30\".
        QTest::keyClicks(w.grid, QStringLiteral("0"));
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("730"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QTRY_VERIFY(!w.grid->isEditingCell());
        QCOMPARE(w.zones.field(u"_FuncIngresso").asString(), QStringLiteral("07:30"));
        QCOMPARE(invalid.size(), 1);
    }

    // Deletes the DataSource while the grid still points to it. The grid must empty itself and
    // then stand both a change in the dataset and a repaint.
    void dataSourceGoneFirst()
    {
        Window w;
        // A second source on the heap, since the one in Window is a member and cannot be deleted
        // early. The grid must not fall back to that one afterwards.
        auto *source = new DataSource(&w.zones);
        w.grid->setDataSource(source);
        QCOMPARE(w.grid->tableModel()->rowCount(), 3);
        delete source;
        QCOMPARE(w.grid->tableModel()->rowCount(), 0);
        w.zones.append();
        w.grid->viewport()->repaint();
        QVERIFY(!w.grid->dataSet());
    }

    // Checks the column and row reported for title clicks and mouse moves, including places that
    // are not cells.
    void titleClicksAndMouseMoves()
    {
        Window w;
        QSignalSpy titles(w.grid, &DataGrid::titleClicked);
        QSignalSpy moves(w.grid, &DataGrid::mouseMovedOverCell);
        QHeaderView *header = w.grid->horizontalHeader();
        // The x position comes from the section, moved 10 pixels in to stay clear of the edge,
        // where a press would start a column resize.
        const QPoint title(header->sectionViewportPosition(1) + 10, header->height() / 2);
        QTest::mouseClick(header->viewport(), Qt::LeftButton, Qt::NoModifier, title);
        QCOMPARE(titles.size(), 1);
        QCOMPARE(titles.at(0).at(0).toInt(), 1);
        // Title clicks leave the order alone: sorting is the program's choice.
        QCOMPARE(w.gridIds(), (QStringList{"1", "2", "3"}));

        // Sends the move straight to the widget with no button held, so the result does not depend
        // on where the real pointer is, and the signal has arrived when it returns.
        auto move = [](QWidget *target, QPoint p) {
            QMouseEvent e(QEvent::MouseMove, p, target->mapToGlobal(p), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
            QApplication::sendEvent(target, &e);
        };
        move(w.grid->viewport(), w.at(2, 1));
        QCOMPARE(moves.last().at(0).toInt(), 1);
        QCOMPARE(moves.last().at(1).toInt(), 2);
        QHeaderView *indicator = w.grid->verticalHeader();
        // Over the indicator the column is -1 while the row is still real.
        move(indicator, QPoint(5, indicator->sectionViewportPosition(1) + 3));
        QCOMPARE(moves.last().at(0).toInt(), -1);
        QCOMPARE(moves.last().at(1).toInt(), 1);
        // The columns take 320 pixels of a 480 pixel window and there are only three rows, so this
        // corner lies outside every cell and gives column -2.
        move(w.grid->viewport(), QPoint(w.grid->viewport()->width() - 2, w.grid->viewport()->height() - 2));
        QCOMPARE(moves.last().at(0).toInt(), -2);
        QCOMPARE(w.grid->verticalHeader()->width(), DataGrid::kIndicatorWidth);
    }

    // Checks that widths, visibility and lookups agree between the column descriptions and the
    // view.
    void columnsAndWidths()
    {
        Window w;
        QCOMPARE(w.grid->columnCount(), 4);
        QCOMPARE(w.grid->gridColumn(1).width, 160);
        // Set through the view, the width must also be written back to the column's description,
        // or the two would disagree from here on.
        w.grid->setColumnWidth(1, 120);
        QCOMPARE(w.grid->gridColumn(1).width, 120);
        // Hiding keeps the column's number: _Code is still 3 with column 2 hidden. The lookup by
        // field name also ignores case.
        w.grid->setColumnVisible(2, false);
        QVERIFY(w.grid->isColumnHidden(2));
        QCOMPARE(w.grid->columnOfField(u"_code"), 3);
        QCOMPARE(w.grid->columnField(3)->name(), QStringLiteral("_Code"));
        // A column without a width takes the field's: 16 characters of "_Nome" are wider than 4 of "_Code".
        w.grid->setColumns({GridColumn(QStringLiteral("_Nome")), GridColumn(QStringLiteral("_Code"))});
        QVERIFY(w.grid->columnWidth(0) > w.grid->columnWidth(1));
        QCOMPARE(w.grid->tableModel()->headerData(0, Qt::Horizontal).toString(), QStringLiteral("_Nome"));
        w.grid->setOption(DataGrid::Indicator, false);
        QVERIFY(!w.grid->verticalHeader()->isVisible());
        QCOMPARE(w.grid->clientWidth(), w.grid->viewport()->width());
    }

    // The shape travels as an int and is cast back in the test, so the enum needs no metatype
    // registration for the data table.
    void titlesTakeTheirShape_data()
    {
        QTest::addColumn<int>("shape");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QStringList>("lines");
        using Shape = GridColumn::TitleShape;
        QTest::newRow("one line") << int(Shape::OneLine) << QStringLiteral("CODIGO DE ZONA") << QStringList{QStringLiteral("CODIGO DE ZONA")};
        // There are two blanks to break at: \"CODIGO\" / \"DE ZONA\" has 7 characters in its
        // longer line, \"CODIGO DE\" / \"ZONA\" has 9. The first is expected because its widest
        // line is shorter.
        QTest::newRow("two lines, the break that balances them")
            << int(Shape::TwoLines) << QStringLiteral("CODIGO DE ZONA") << QStringList{QStringLiteral("CODIGO"), QStringLiteral("DE ZONA")};
        // A title that cannot be broken stays on one line and is not cut inside the word.
        QTest::newRow("two lines, no blank to break at")
            << int(Shape::TwoLines) << QStringLiteral("RESTAURACIÓN") << QStringList{QStringLiteral("RESTAURACIÓN")};
        QTest::newRow("upright") << int(Shape::Upright) << QStringLiteral("CODIGO DE ZONA") << QStringList{QStringLiteral("CODIGO DE ZONA")};
    }
    // Checks a title's shape at three levels: the lines it is split into, the sizes the header
    // takes from them, and the pixels painted.
    void titlesTakeTheirShape()
    {
        QFETCH(int, shape);
        QFETCH(QString, title);
        QFETCH(QStringList, lines);
        Window w;
        QHeaderView *header = w.grid->horizontalHeader();
        const QFontMetrics fm = header->fontMetrics();
        // Both sizes are taken while the column still has its first, one-line title; they are the
        // yardstick for the new shape.
        const int oneLineWidth = header->sectionSizeHint(3);
        const int oneLineHeight = header->height();
        GridColumn col = w.grid->gridColumn(3);
        col.title = title;
        col.titleShape = GridColumn::TitleShape(shape);
        col.width = 120;
        w.grid->setGridColumn(3, col);
        // Lets pending layout work run, so that the header height read below belongs to the new
        // title.
        QApplication::processEvents();
        QCOMPARE(widgets::GridHeader::LinesOf(title, col.titleShape, fm), lines);

        // The section's width and the header's height follow the shape.
        int widest = 0;
        for (const QString &l : lines)
            widest = std::max(widest, fm.horizontalAdvance(l));
        const bool upright = col.titleShape == GridColumn::TitleShape::Upright;
        // An upright title turns its measures round: the width it needs is one line's height, and
        // its text length becomes the height the header must reach.
        QCOMPARE(w.grid->titleWidth(3), upright ? fm.height() : widest);
        if (upright) {
            QVERIFY(header->sectionSizeHint(3) < oneLineWidth);
            QVERIFY(header->height() >= fm.horizontalAdvance(title));
        } else {
            QVERIFY(header->height() >= int(lines.size()) * fm.height());
        }
        if (col.titleShape == GridColumn::TitleShape::OneLine)
            QCOMPARE(header->height(), oneLineHeight);

        // The title is painted where the shape sets it: its ink spans one line or two
        // across, or runs up the section.
        const QImage img = header->viewport()->grab().toImage();
        const int at = header->sectionViewportPosition(3);
        QRect ink;
        // Gathers the dark pixels of the section into one bounding box. Two pixels at each side
        // are left out so that the section's border lines do not count as ink.
        for (int y = 0; y < img.height(); ++y)
            for (int x = at + 2; x < at + header->sectionSize(3) - 2; ++x)
                if (qGray(img.pixel(x, y)) < 100)
                    ink |= QRect(x, y, 1, 1);
        QVERIFY2(!ink.isEmpty(), "the title is not painted");
        if (upright) {
            // Ink is a little shorter than the text's advance, which includes the space around the
            // letters, so three quarters is enough to prove that the title runs upwards.
            QVERIFY(ink.height() > fm.horizontalAdvance(title) * 3 / 4);
            QVERIFY(ink.width() <= fm.height());
        } else {
            QVERIFY(std::abs(ink.width() - widest) <= 2);
            QVERIFY(ink.height() <= int(lines.size()) * fm.height());
            // Ink taller than one line must occur exactly when two lines are expected, so this
            // fails both for a missing break and for an unwanted one.
            QCOMPARE(ink.height() > fm.height(), lines.size() > 1);
        }
    }
};

// The moc include that follows is needed because the class with Q_OBJECT is defined in a .cpp file
// and not in a header.
TREMAVO_TEST(TstDataGrid)
#include "tst_datagrid.moc"
