// The grid engine on the real editor window (offscreen): a click on a cell shows
// its editor over the cell, a choice in the open list is stored and posted once
// and the editor hides; a word chosen with the mouse gets its number; moving to
// another column hides the editor; the cursor over the grids; title clicks; the
// parameter panels' enablings and the one-of-four repeater boxes.
#include "model/ControlNames.h"
#include "windows/support/EditorWindow.h"
#include "support/TestRegistry.h"
#include "model/TDM.h"
#include "platform/dataset/DataSet.h"
#include "platform/widgets/DataGrid.h"
#include "platform/widgets/DataSource.h"
#include "platform/widgets/DbCheckBox.h"
#include "platform/widgets/DbComboBox.h"
#include "platform/widgets/TableModel.h"
#include "support/InstallationRows.h"
#include "windows/editor/GridEngine.h"
#include "windows/editor/PageBuilder.h"
#include "windows/editor/TForm6.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QGroupBox>
#include <QHeaderView>
#include <QTabWidget>
#include <QTest>
#include <QVBoxLayout>

#include <memory>

namespace {

// Counts the posts of a table, keeping what the table did after a post before.
struct PostCounter {
    // Held by reference, so the table must outlive the counter, whose destructor writes to it once
    // more.
    ds::DataSet &table;
    // Copied from the table in the initialiser list, before the constructor body replaces the
    // table's hook; taken later, it would hold the counting hook and call itself without end.
    std::function<void(ds::DataSet &)> before;
    int posts = 0;
    explicit PostCounter(ds::DataSet &t) : table(t), before(t.afterPost)
    {
        // The hook captures this, so the counter must stay at the address where it was built for
        // as long as the hook is in place.
        table.afterPost = [this](ds::DataSet &d) {
            ++posts;
            // A table with no hook of its own leaves this empty, and calling an empty
            // std::function throws.
            if (before)
                before(d);
        };
    }
    // Puts the earlier hook back, so that a post made after the counter is gone doesn't run a
    // lambda that points to it.
    ~PostCounter() { table.afterPost = before; }
};

// The centre of a cell, scrolled into view first.
QPoint cellCentre(widgets::DataGrid *g, int column, int row)
{
    // Scrolling comes first because visualRect answers in viewport coordinates for the current
    // scroll position; a rectangle taken before it could point at another cell.
    g->scrollTo(g->tableModel()->index(row, column));
    return g->visualRect(g->tableModel()->index(row, column)).center();
}

} // namespace

// Qt Test runs the private slots one after the other. Each one builds its own EditorWindow, whose
// first argument picks the model, so a selection or a placed editor doesn't carry over through the
// window. Grid rows count from 0 and record numbers from 1 throughout: row 2 is record 3.
class TstGridEngine : public QObject {
    Q_OBJECT
private slots:
    void clickShowsTheEditorAndAChoiceIsPostedOnce()
    {
        EditorWindow w(3, EditorWindow::Shown);
        widgets::DataGrid *g = w.grid(ctl::UsersGrid);
        ds::DataSet &users = *w.shell->DM()->CDSet_Utenti;
        const int column = g->columnOfField(u"_TipolUtenti");
        // Column 0 is refused as well as a negative answer, so the field has to sit to the right
        // of the grid's first column.
        QVERIFY(column > 0);
        auto *box = qobject_cast<widgets::DbComboBox *>(w.editor().Engine()->Editor(ctl::UserTypeEditor));
        QVERIFY(box && box->isHidden());
        clickCell(g, column, 2);
        QCOMPARE(users.recNo(), 3);
        QVERIFY(box->isVisible());
        const QRect cell = g->visualRect(g->tableModel()->index(2, column));
        // The box keeps the cell's size and is only shifted: a cell at (100, 60) of 80 by 20 gives
        // a box at (102, 62), still 80 by 20, reaching two pixels past the cell's right and bottom
        // edges.
        QCOMPARE(box->geometry(), QRect(cell.topLeft() + QPoint(2, 2), cell.size()));
        QCOMPARE(box->dataField(), QStringLiteral("_TipolUtenti"));
        const QString before = users.fieldByName(u"_TipolUtenti").asString();
        // The pick must differ from the stored value, or the comparison below would hold with
        // nothing stored. A row holding item 3 gets item 4; one holding another item, or a text
        // not in the list (index -1), gets item 3.
        const int pick = box->items().indexOf(before) == 3 ? 4 : 3;

        // Installed after the click, so that only posts made from the choice onwards are counted.
        PostCounter counter(users);
        pickItem(box, pick);
        QCOMPARE(counter.posts, 1);
        QCOMPARE(users.state(), ds::State::Browse);
        QCOMPARE(users.fieldByName(u"_TipolUtenti").asString(), box->items().at(pick));
        QVERIFY(box->isHidden());
        // Record 2 is compared with the text read from record 3, so this relies on both starting
        // with the same user type. It shows that the choice stayed in the row clicked.
        users.setRecNo(2);
        QCOMPARE(users.fieldByName(u"_TipolUtenti").asString(), before);
    }

    // A word chosen with the mouse in the open list: its text and its row's number, once the list has closed.
    void aWordChosenWithTheMouseGetsItsNumber()
    {
        EditorWindow w(3, EditorWindow::Shown);
        widgets::DataGrid *g = w.grid(ctl::ZoneWordsGrid);
        ds::DataSet &zones = *w.shell->DM()->CDSet_Ingressi;
        const int column = g->columnOfField(u"_Msg3");
        clickCell(g, column, 4);
        // PlacedEditor is asked with the grid's name and gives the box now standing in that grid,
        // while Editor is asked with the editor's own name. The object name checked next ties the
        // two together.
        auto *box = qobject_cast<widgets::DbComboBox *>(w.editor().Engine()->PlacedEditor(ctl::ZoneWordsGrid));
        QVERIFY(box);
        QCOMPARE(box->objectName(), ctl::ZoneWordEditor.toString());
        QCOMPARE(box->dataField(), QStringLiteral("_Msg3"));
        ds::DataSet &words = *w.shell->DM()->CDSet_Messaggi;
        // The list has one item per word record, in record order, which is what lets item 6 be
        // compared with record 7 further down.
        QCOMPARE(box->count(), words.recordCount());
        pickItem(box, 6);
        QVERIFY(box->isHidden());
        words.setRecNo(7);
        // Row 4 of the grid is record 5 of the zones. The choice has to fill two fields there, the
        // text in _Msg3 and the word's _ID in _IMsg3; a text stored without its number would fail
        // the second comparison.
        zones.setRecNo(5);
        QCOMPARE(zones.fieldByName(u"_Msg3").asString(), words.fieldByName(u"_Messaggio").asString());
        QCOMPARE(zones.fieldByName(u"_IMsg3").asInteger(), words.fieldByName(u"_ID").asInteger());
    }

    void anotherColumnHidesTheEditor()
    {
        EditorWindow w(3, EditorWindow::Shown);
        widgets::DataGrid *g = w.grid(ctl::ZoneFunctionsGrid);
        const int function = g->columnOfField(u"_FuncIngresso");
        clickCell(g, function, 1);
        // The pointer is fetched once and used to the end: the same box is hidden, shown again and
        // bound to another field, not made anew for each column.
        QWidget *box = w.editor().Engine()->Editor(ctl::ZoneFunctionEditor);
        QVERIFY(box->isVisible());
        QCOMPARE(static_cast<widgets::DbComboBox *>(box)->dataField(), QStringLiteral("_FuncIngresso"));
        // The click stays in row 1, so the change of column alone has to hide the box.
        clickCell(g, g->columnOfField(u"_Nome"), 1);
        QVERIFY(box->isHidden());
        // Its next column is the wiring type, with the same editor bound to it.
        clickCell(g, g->columnOfField(u"_TipoIngresso"), 3);
        QVERIFY(box->isVisible());
        QCOMPARE(static_cast<widgets::DbComboBox *>(box)->dataField(), QStringLiteral("_TipoIngresso"));
    }

    // A click flips a yes/no cell; with other rows selected, the new value goes to them too.
    void aYesNoCellFlipsAndSpreads()
    {
        EditorWindow w(3, EditorWindow::Shown);
        widgets::DataGrid *g = w.grid(ctl::ZonePartitionsGrid);
        ds::DataSet &zones = *w.shell->DM()->CDSet_Ingressi;
        // Partition cells react only on zones whose function takes partitions.
        for (int rec : {1, 2, 3, 4})
            testsupport::setAt(zones, rec, u"_EnablePzX", true);
        // The first two clicks go to the name column because a click on a _Pz1 cell would flip it
        // while the selection is still being built.
        const int name = g->columnOfField(u"_Nome");
        const int pz1 = g->columnOfField(u"_Pz1");
        clickCell(g, name, 0);
        clickCell(g, name, 1, Qt::ControlModifier);
        QCOMPARE(g->selectedRowCount(), 2);
        // With Control held, rows 0 and 1 stay selected while row 3 joins them. The new value of
        // the clicked cell must then reach records 1, 2 and 4, whatever the first two held before.
        clickCell(g, pz1, 3, Qt::ControlModifier);
        QCOMPARE(zones.recNo(), 4);
        for (int rec : {1, 2, 4}) {
            zones.setRecNo(rec);
            QVERIFY2(zones.fieldByName(u"_Pz1").asBoolean(), qPrintable(QString::number(rec)));
        }
        // Record 3 lies between the selected rows but was not selected, so the value must go by
        // selection and not by a range from first to last.
        zones.setRecNo(3);
        QVERIFY(!zones.fieldByName(u"_Pz1").asBoolean());
        // A plain click flips the one row it selects.
        clickCell(g, pz1, 1);
        zones.setRecNo(2);
        QVERIFY(!zones.fieldByName(u"_Pz1").asBoolean());
        zones.setRecNo(1);
        QVERIFY(zones.fieldByName(u"_Pz1").asBoolean());
    }

    // Enter in the installer's code box posts the installation's row.
    void enterPostsTheInstallerCode()
    {
        EditorWindow w(3, EditorWindow::Shown);
        // The edit's page must be the current one, since a widget on a hidden page doesn't get the
        // keyboard focus.
        w.editor().PageControl->setCurrentIndex(0);
        QWidget *edit = w.editor().Control(ctl::InstallerCodeEdit);
        // The control named by RevealName is checked before typing. Going through the property
        // spares the test from knowing its widget class.
        w.editor().Control(PageBuilder::RevealName(ctl::InstallerCodeEdit))->setProperty("checked", true);
        edit->setFocus();
        QApplication::processEvents();
        // End and Backspace drop the last character before the 7 goes in, so the code keeps its
        // length and a length limit can't refuse the digit.
        QTest::keyClick(edit, Qt::Key_End);
        QTest::keyClick(edit, Qt::Key_Backspace);
        QTest::keyClicks(edit, QStringLiteral("7"));
        // Typing has to take the row out of Browse first; otherwise the Browse state found after
        // Enter would prove nothing.
        QVERIFY(w.shell->DM()->CDSet_Tremavo->state() != ds::State::Browse);
        QTest::keyClick(edit, Qt::Key_Return);
        QCOMPARE(w.shell->DM()->CDSet_Tremavo->state(), ds::State::Browse);
        QVERIFY(w.shell->DM()->CDSet_Tremavo_PswInstallatore->asString().endsWith(u'7'));
    }

    // The adaptation editor: a key opens its list; the choice made there goes to every selected row.
    void adaptationKeysOpenTheListAndTheChoiceSpreads()
    {
        EditorWindow w(3, EditorWindow::Shown);
        widgets::DataGrid *g = w.grid(ctl::ZoneAdaptationGrid);
        ds::DataSet &rows = *w.shell->DM()->CDSet_Adattamento;
        // Three records take the choice and a fourth is needed to show that an unselected one
        // doesn't.
        QVERIFY(rows.recordCount() >= 4);
        const int name = g->columnOfField(u"_Nome");
        const int value = g->columnOfField(u"_Adattamento");
        clickCell(g, name, 0);
        clickCell(g, name, 1, Qt::ControlModifier);
        // Control keeps rows 0 and 1 selected while this click adds row 2 and places the editor
        // over its value cell.
        clickCell(g, value, 2, Qt::ControlModifier);
        auto *box = qobject_cast<widgets::DbComboBox *>(w.editor().Engine()->Editor(ctl::ZoneAdaptationEditor));
        QVERIFY(box->isVisible());
        QVERIFY(!box->isListOpen());
        QTest::keyClick(box, Qt::Key_A);
        QVERIFY(box->isListOpen());
        // Takes the item after the current one, so the choice is a change. With 5 items, index 2
        // gives 3; the last index, 4, gives 5 and fails the range check, as does -1, which gives
        // 0.
        const int pick = box->currentIndex() + 1;
        QVERIFY(pick > 0 && pick < box->count());
        QAbstractItemView *view = box->view();
        // Moving the view's current index only marks the item; the Return key sent to the view is
        // what makes the choice and closes the list.
        view->setCurrentIndex(view->model()->index(pick, 0));
        QTest::keyClick(view, Qt::Key_Return);
        QVERIFY(!box->isListOpen());
        QVERIFY(box->isHidden());
        for (int rec : {1, 2, 3}) {
            rows.setRecNo(rec);
            QCOMPARE(rows.fieldByName(u"_Adattamento").asString(), box->itemText(pick));
        }
        rows.setRecNo(4);
        QVERIFY(rows.fieldByName(u"_Adattamento").asString() != box->itemText(pick));
    }

    void cursorOverTheGrid()
    {
        EditorWindow w(3, EditorWindow::Shown);
        widgets::DataGrid *g = w.grid(ctl::UsersGrid);
        // This is a copy of the column's settings, so the read-only mark takes effect only once
        // setGridColumn writes it back.
        widgets::GridColumn first = g->gridColumn(0);
        first.readOnly = true;
        g->setGridColumn(0, first);
        QTest::mouseMove(g->viewport(), cellCentre(g, 1, 1));
        QCOMPARE(g->cursor().shape(), Qt::PointingHandCursor);
        // The engine reports the hovered row counted from 0, like the grid and unlike recNo.
        QCOMPARE(w.editor().Engine()->MouseOverRow(), 1);
        QCOMPARE(w.editor().Engine()->SenderMouseMove(), g);
        QTest::mouseMove(g->viewport(), cellCentre(g, 0, 2));
        QCOMPARE(g->cursor().shape(), Qt::ForbiddenCursor);
        QCOMPARE(w.editor().Engine()->MouseOverRow(), 2);
        // Going back over a writable cell brings the hand back, so the forbidden shape checked
        // next must come from the row indicator and not be left from column 0.
        QTest::mouseMove(g->viewport(), cellCentre(g, 1, 2));
        QCOMPARE(g->cursor().shape(), Qt::PointingHandCursor);
        QHeaderView *indicator = g->verticalHeader();
        // The indicator is the vertical header, a widget with its own viewport, so the move is
        // sent there, 3 pixels below the top of row 1. The shape is still read from the grid.
        QTest::mouseMove(indicator->viewport(), QPoint(5, indicator->sectionViewportPosition(1) + 3));
        QCOMPARE(g->cursor().shape(), Qt::ForbiddenCursor);
    }

    void titleClicks()
    {
        EditorWindow w(3, EditorWindow::Shown);
        widgets::DataGrid *zones = w.grid(ctl::ZoneFunctionsGrid);
        ds::DataSet &z = *w.shell->DM()->CDSet_Ingressi;
        // Kept to show that a title click in this grid leaves the order as it was: neither the
        // index fields nor an index name may change.
        const QString order = z.indexFieldNames();
        QHeaderView *h = zones->horizontalHeader();
        QTest::mouseClick(h->viewport(), Qt::LeftButton, {}, QPoint(h->sectionViewportPosition(1) + 5, 5));
        QCOMPARE(z.indexFieldNames(), order);
        QCOMPARE(z.indexName(), QString());

        widgets::DataGrid *wordsGrid = w.grid(ctl::MessageWordsGrid);
        ds::DataSet &words = *w.shell->DM()->CDSet_Messaggi;
        const int text = wordsGrid->columnOfField(u"_Messaggio");
        h = wordsGrid->horizontalHeader();
        QTest::mouseClick(h->viewport(), Qt::LeftButton, {}, QPoint(h->sectionViewportPosition(text) + 5, 5));
        // A null string is not greater than another string, so the first row passes without a
        // special case.
        QString last;
        for (int r = 0; r < words.rowCount(); ++r) {
            const QString t = words.textAt(r, words.fieldIndex(u"_Messaggio"));
            // Equal neighbours are allowed, and QString compares by character code: "Alfa",
            // "Alfa", "Beta" passes, while "Beta" followed by "Alfa" fails.
            QVERIFY2(last <= t, qPrintable(last + " > " + t));
            last = t;
        }
    }

    void parameterPanelEnablings()
    {
        EditorWindow w(3, EditorWindow::Shown);
        auto *gprs = w.editor().Control<widgets::DbCheckBox>(ctl::GprsEnableCheck);
        auto *dhcp = w.editor().Control<widgets::DbCheckBox>(ctl::DhcpCheck);
        auto *cloud = w.editor().Control<widgets::DbCheckBox>(ctl::CloudEnableCheck);
        // click() toggles, so the checks below mean what they say only from this start: GPRS and
        // cloud off, DHCP on.
        QVERIFY(!gprs->isChecked() && dhcp->isChecked() && !cloud->isChecked());
        gprs->click();
        for (QStringView n : {ctl::GprsApnEdit, ctl::GprsUserNameEdit, ctl::GprsPasswordEdit, ctl::GprsNetworkBox})
            QVERIFY2(w.editor().Control(n)->isEnabled(), qPrintable(n.toString()));
        // This box works the other way round: unchecking DHCP is what enables the address edits.
        dhcp->click();
        for (QStringView n : {ctl::LocalIpEdit, ctl::SubnetMaskEdit, ctl::GatewayEdit, ctl::Dns1Edit, ctl::Dns2Edit})
            QVERIFY2(w.editor().Control(n)->isEnabled(), qPrintable(n.toString()));
        cloud->click();
        for (QStringView n : {ctl::NetUserNameEdit, ctl::NetPasswordEdit, ctl::SystemNameEdit, ctl::CloudNameEdit,
                              ctl::CloudUrl1Edit, ctl::CloudTokenEdit, ctl::NotifyArmingCheck, ctl::NotifyUsersCheck,
                              ctl::NotifyAlarmsCheck})
            QVERIFY2(w.editor().Control(n)->isEnabled(), qPrintable(n.toString()));
        // The second click on each box restores the start, after which one edit from each group
        // stands for its group in the disabled checks.
        gprs->click();
        cloud->click();
        dhcp->click();
        QVERIFY(!w.editor().Control(ctl::GprsPasswordEdit)->isEnabled());
        QVERIFY(!w.editor().Control(ctl::NetPasswordEdit)->isEnabled());
        QVERIFY(!w.editor().Control(ctl::LocalIpEdit)->isEnabled());
        // Two clicks must bring the field, and not just the box, back to true.
        QVERIFY(w.shell->DM()->CDSet_Tremavo_Net_DHCP->asBoolean());
    }

    void oneRepeaterOfFour()
    {
        EditorWindow w(7, EditorWindow::Shown);
        ds::DataSet &devices = *w.shell->DM()->CDSet_DeviceRadioZirel;
        QVERIFY(devices.recordCount() > 0);
        devices.first();
        devices.edit();
        // Two repeaters are set through the fields, past the boxes and their exclusion, so the
        // first click has more than one to clear.
        devices.fieldByName(u"_Repeater2").setAsBoolean(true);
        devices.fieldByName(u"_Repeater4").setAsBoolean(true);
        devices.post();
        widgets::DataSource source(&devices);
        // Declared after the source and thus destroyed before it: the group deletes its child
        // boxes while the source they are bound to still exists.
        QGroupBox group;
        auto *layout = new QVBoxLayout(&group);
        std::vector<widgets::DbCheckBox *> boxes;
        for (int i = 1; i <= 4; ++i) {
            auto *b = new widgets::DbCheckBox(QStringLiteral("Rep%1").arg(i), &source, QStringLiteral("_Repeater%1").arg(i),
                                              QString(), &group);
            layout->addWidget(b);
            // Box 1 is bound before boxes 2 to 4 exist, yet its click is expected to clear their
            // fields, so the siblings can't be fixed at the time of binding.
            GridEngine::BindExcluder(b);
            boxes.push_back(b);
        }
        boxes[0]->click();
        QVERIFY(devices.fieldByName(u"_Repeater1").asBoolean());
        for (const char16_t *f : {u"_Repeater2", u"_Repeater3", u"_Repeater4"})
            QVERIFY2(!devices.fieldByName(f).asBoolean(), qPrintable(QString::fromUtf16(f)));
        // The vector counts from 0, so this is Rep3; it must clear _Repeater1, set by the click
        // before.
        boxes[2]->click();
        QVERIFY(devices.fieldByName(u"_Repeater3").asBoolean());
        QVERIFY(!devices.fieldByName(u"_Repeater1").asBoolean());
        boxes[2]->click(); // unchecking leaves the others as they are
        for (const char16_t *f : {u"_Repeater1", u"_Repeater2", u"_Repeater3", u"_Repeater4"})
            QVERIFY2(!devices.fieldByName(f).asBoolean(), qPrintable(QString::fromUtf16(f)));
    }
};

TREMAVO_TEST(TstGridEngine)
#include "tst_gridengine.moc"
