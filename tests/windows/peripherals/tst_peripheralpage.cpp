// The peripherals page in the real window over the real data module: clicks on the
// yes/no cells with the keypads' and readers' sound and enabling coupling, the key list
// reaching the keypad-key drop-down as it drops, the typing switch, the LED grid's
// title and row names, the radio identifier typed as hex, and pictures of the page.
#include "model/ControlNames.h"
#include "windows/support/CellPictures.h"
#include "windows/support/EditorWindow.h"
#include "windows/support/ScreenSnap.h"
#include "windows/support/TypingCases.h"
#include "support/TestRegistry.h"
#include "model/SystemLimits.h"
#include "platform/dataset/DataSet.h"
#include "platform/widgets/DbComboBox.h"
#include "platform/widgets/TableModel.h"
#include "windows/editor/GridEngine.h"
#include "windows/editor/PeripheralRules.h"
#include "windows/editor/WirelessPage.h"
#include "windows/editor/ZoneRules.h"

#include <QAbstractItemView>
#include <QHeaderView>
#include <QScrollBar>
#include <QTabWidget>

namespace {

// The row's yes/no cells in the grid's column order, as "1" and "0".
QStringList checkFields(widgets::DataGrid *g)
{
    // The names come out in the grid's column order, so character i of a string such as "10110"
    // belongs to the i-th yes/no column. Moving a column in the grid changes what the strings in
    // the test rows mean.
    QStringList out;
    for (int c = 0; c < g->columnCount(); ++c)
        if (peripherals::IsCheckField(g->gridColumn(c).fieldName))
            out << g->gridColumn(c).fieldName;
    return out;
}

// Reads the current record and never moves the cursor, so the caller must already stand on the row
// it asks about. For a keypad, "10001" means enabled, with only the fourth sound on.
QString bits(ds::DataSet &t, const QStringList &fields)
{
    QString s;
    for (const QString &f : fields)
        s += t.fieldByName(f).asBoolean() ? u'1' : u'0';
    return s;
}

// Record numbers start at 1 while grid rows start at 0, so callers holding a grid row pass row +
// 1. `values` needs at least one character for each field, since it is indexed by the field's
// position. The cursor stays on the row written, which is posted.
void setRow(ds::DataSet &t, int recNo, const QStringList &fields, const QString &values)
{
    t.setRecNo(recNo);
    t.edit();
    for (qsizetype i = 0; i < fields.size(); ++i)
        t.fieldByName(fields[i]).setAsBoolean(values[i] == u'1');
    t.post();
}

// Leaves the cursor on the record written. A test that needs another row current afterwards has to
// move back itself, as the drop-down test does before it opens the list.
void setText(ds::DataSet &t, int recNo, QStringView field, const QString &value)
{
    t.setRecNo(recNo);
    t.edit();
    t.fieldByName(field).setAsString(value);
    t.post();
}

// textAt counts rows from 0, hence the minus one: record 12 is read from row 11.
QString nameOf(ds::DataSet &t, int recNo)
{
    return t.textAt(recNo - 1, t.fieldIndex(u"_Nome"));
}

// The 868 MHz devices' sub-page, with a device of a type that allows typing its identifier.
widgets::DataGrid *deviceGrid(EditorWindow &p, int device)
{
    // The type is changed through the page's own multi-select routine, not just in the field. The
    // device is then looked up again, so the cursor is on it when the caller gets the grid, and
    // pending events run before any key is sent.
    TForm6 &e = p.showZirel(2);
    ds::DataSet &t = *p.shell->DM()->CDSet_DeviceRadioZirel;
    gotoDevice(t, device);
    t.edit();
    t.fieldByName(u"_NomeDevice").setAsString(QStringLiteral("Marlo-B"));
    e.Wireless()->MultiSelectWirelessZirel();
    gotoDevice(t, device);
    QApplication::processEvents();
    return e.Control<widgets::DataGrid>(ctl::RadioDevicesGrid);
}

// Keys typed one by one where the focus is, as the keyboard delivers them.
void typeKeys(const QString &keys)
{
    // The focus is asked for again on every character. The first accepted key opens the cell
    // editor, which then receives the rest; a target fetched once would keep sending keys to the
    // grid.
    for (QChar c : keys) {
        QWidget *target = QApplication::focusWidget();
        // A failed QVERIFY returns from this helper only, so the calling test goes on to its own
        // checks. The failure is still recorded.
        QVERIFY(target);
        QTest::keyClick(target, c.toLatin1());
    }
}

} // namespace

// Each test opens its own editor window for every data row, acts on it through cell clicks, keys
// or the drop-down lists, and then checks the data set's fields, state and record number as well
// as the widgets. A state of Browse after an action means that it posted its own change. An empty
// message list means that no box was raised on the way.
class TstPeripheralPage : public QObject {
    Q_OBJECT
private slots:
    void checkClicks_data()
    {
        // QFETCH finds the columns by these names and needs the same types. The plain string
        // literals in the rows below are stored as QString, which is why "before" and "after" are
        // declared so.
        QTest::addColumn<int>("model");
        QTest::addColumn<QString>("grid");
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("after");
        // Keypads: _Enable, _Sound1.._Sound4; readers: _Enable, _Sound1.._Sound3.
        QTest::newRow("keypad 1 _Enable stays enabled, its sounds kept") << 3 << ctl::KeypadsGrid.toString() << 0
                                                                         << "_Enable" << "11111" << "11111";
        // Equal strings on both sides mean that the click must change nothing: the first keypad
        // cannot be switched off, whether its sounds are on or not. The second keypad can, and so
        // can the first reader.
        QTest::newRow("keypad 1 _Enable silent stays enabled") << 3 << ctl::KeypadsGrid.toString() << 0 << "_Enable"
                                                               << "10000" << "10000";
        QTest::newRow("model 1: keypad 1 _Enable stays enabled") << 1 << ctl::KeypadsGrid.toString() << 0 << "_Enable"
                                                                 << "10110" << "10110";
        QTest::newRow("keypad 2 _Enable disables and clears four sounds") << 3 << ctl::KeypadsGrid.toString() << 1
                                                                          << "_Enable" << "11111" << "00000";
        QTest::newRow("keypad 2 disabled _Enable enables it silent") << 3 << ctl::KeypadsGrid.toString() << 1
                                                                     << "_Enable" << "00000" << "10000";
        // Two characters change with one click: _Sound4 goes from 0 to 1 and _Enable follows it,
        // giving "10001".
        QTest::newRow("keypad 2 _Sound4 while _Sound1 off enables it") << 3 << ctl::KeypadsGrid.toString() << 1
                                                                       << "_Sound4" << "00000" << "10001";
        // The row starts disabled with _Sound1 already on. Turning on a second sound gives
        // "01100": only _Sound2 changes and _Enable stays 0, so a click on a sound does not enable
        // the device in every case.
        QTest::newRow("keypad 3 _Sound2 with _Sound1 on leaves _Enable") << 3 << ctl::KeypadsGrid.toString() << 2
                                                                         << "_Sound2" << "01000" << "01100";
        QTest::newRow("keypad 3 _Sound1 on turned off") << 3 << ctl::KeypadsGrid.toString() << 2 << "_Sound1" << "11000"
                                                        << "10000";
        QTest::newRow("reader 1 _Sound3 disabled and silent enables it") << 3 << ctl::ReadersGrid.toString() << 0
                                                                         << "_Sound3" << "0000" << "1001";
        QTest::newRow("reader 1 _Sound1 disabled enables it") << 3 << ctl::ReadersGrid.toString() << 0 << "_Sound1"
                                                              << "0000" << "1100";
        QTest::newRow("reader 2 _Enable disables and clears three sounds") << 3 << ctl::ReadersGrid.toString() << 1
                                                                           << "_Enable" << "1111" << "0000";
        QTest::newRow("reader 1 can be disabled") << 2 << ctl::ReadersGrid.toString() << 0 << "_Enable" << "1000"
                                                  << "0000";
        QTest::newRow("output expansion 1 _Enable flips") << 3 << ctl::OutputExpandersGrid.toString() << 0 << "_Enable"
                                                          << "0" << "1";
        QTest::newRow("wireless expansion 1 _Enable flips") << 3 << ctl::RadioExpandersGrid.toString() << 0 << "_Enable"
                                                            << "1" << "0";
        QTest::newRow("IP module _Enable flips") << 3 << ctl::IpModulesGrid.toString() << 0 << "_Enable" << "0" << "1";
        QTest::newRow("input expansion 1 _Enable flips") << 3 << ctl::InputExpandersGrid.toString() << 0 << "_Enable"
                                                         << "0" << "1";
        // The four characters are the LED columns of the second row. Only the third one changes,
        // as no coupling ties the LEDs together.
        QTest::newRow("LED row 2 _Led3 flips alone") << 3 << ctl::ReaderLedsGrid.toString() << 1 << "_Led3" << "1100"
                                                     << "1110";
    }
    void checkClicks()
    {
        QFETCH(int, model);
        QFETCH(QString, grid);
        QFETCH(int, row);
        QFETCH(QString, field);
        QFETCH(QString, before);
        QFETCH(QString, after);
        EditorWindow p(model, EditorWindow::Shown, {1300, 900});
        widgets::DataGrid *g = p.grid(grid);
        QVERIFY(g && g->isVisible());
        ds::DataSet &t = *g->dataSet();
        QVERIFY(t.rowCount() > row);
        const QStringList fields = checkFields(g);
        // Must come before setRow, which indexes the string by field. A grid with one yes/no
        // column more or less stops here instead of shifting every later character onto the wrong
        // column.
        QCOMPARE(fields.size(), before.size());
        setRow(t, row + 1, fields, before);
        clickCell(g, g->columnOfField(field), row);
        // setRow already left the cursor on this record, so this shows that the click kept it
        // there. It also has to hold before bits() is called, because that reads whichever record
        // is current.
        QCOMPARE(t.recNo(), row + 1);
        QCOMPARE(bits(t, fields), after);
        // The click posts by itself; a row left in edit would mean that the change was still
        // pending.
        QCOMPARE(t.state(), ds::State::Browse);
        QCOMPARE(t.fieldByName(u"_ID").asInteger(), row + 1);
        if (grid == ctl::InputExpandersGrid) // the zone pages follow the input expansions at once
            QCOMPARE(p.editor().Engine()->Rules().ExpInActive(), after == u"1");
        QVERIFY(p.boxes.messages.isEmpty());
    }

    void keyListReachesTheDropDown_data()
    {
        QTest::addColumn<int>("keypadRow");
        QTest::addColumn<QString>("field");
        QTest::addColumn<bool>("zone12Offered");
        // Zone 12 is given to keypad 1's M2 in both rows. Seen from keypad 2 it is taken and
        // missing from the list; seen from the very cell that holds it, it must stay, or the
        // cell's own value could not be chosen again.
        QTest::newRow("keypad 2's M1: zone 12 held by keypad 1, left out") << 1 << "_M1" << false;
        QTest::newRow("keypad 1's M2 holding zone 12 keeps it offered") << 0 << "_M2" << true;
    }
    void keyListReachesTheDropDown()
    {
        QFETCH(int, keypadRow);
        QFETCH(QString, field);
        QFETCH(bool, zone12Offered);
        // Model 2: eight board zones of 32, two board outputs.
        EditorWindow p(2, EditorWindow::Shown, {1300, 900});
        // The literal zone numbers further down rest on these two limits: zones 1 to 8 are on the
        // board and 32 is the last. If the model's limits change, the expected list has to change
        // with them.
        QCOMPARE(p.shell->DM()->SystemLimits.ZonesPerPartition, 8);
        QCOMPARE(p.shell->DM()->SystemLimits.SystemZones, 32);
        ds::DataSet &zones = *p.shell->DM()->CDSet_Ingressi;
        ds::DataSet &outputs = *p.shell->DM()->CDSet_Uscite;
        ds::DataSet &keypads = *p.shell->DM()->CDSet_Tastiere;
        setText(keypads, 1, u"_M2", nameOf(zones, 12));
        widgets::DataGrid *g = p.grid(ctl::KeypadsGrid);
        clickCell(g, g->columnOfField(field), keypadRow);
        // The same drop-down serves both the _M1 and the _M2 column. Its data field is checked
        // below because it must have been switched to the column clicked.
        auto *box = qobject_cast<widgets::DbComboBox *>(p.editor().Engine()->Editor(ctl::KeypadKeyEditor));
        QVERIFY(box);
        QVERIFY(box->isVisible());
        QCOMPARE(box->dataField(), field);
        // Taken by another key between placing and dropping: the list counts it.
        setText(keypads, 3, u"_M1", nameOf(zones, 9));
        // setText has just moved the cursor to keypad 3. It is brought back before the list drops,
        // since the drop-down has to open with the clicked keypad as the current record.
        keypads.setRecNo(keypadRow + 1);
        box->showPopup();
        QVERIFY(box->isListOpen());
        QStringList expected{QStringLiteral("No configurada")};
        // Zones 1 to 8 are never offered and zone 9 has just gone to keypad 3, so the list starts
        // at 10. That leaves 23 zones, 10 to 32, or 22 when keypad 1's zone 12 is left out.
        for (int z = 10; z <= 32; ++z)
            if (z != 12 || zone12Offered)
                expected << nameOf(zones, z);
        // Outputs follow the zones, starting at 3 because the first two are on the board.
        for (int o = 3; o <= outputs.rowCount(); ++o)
            expected << nameOf(outputs, o);
        QCOMPARE(box->items(), expected);

        // A choice made in the list is posted on the keypad clicked only.
        const QString chosen = nameOf(zones, 20);
        QAbstractItemView *list = box->view();
        // The position is taken from `expected`, which is valid only because the comparison above
        // proved it equal to the list's own items. Return on the list view then confirms the
        // choice as a user would.
        list->setCurrentIndex(list->model()->index(int(expected.indexOf(chosen)), 0));
        QTest::keyClick(list, Qt::Key_Return);
        QVERIFY(!box->isListOpen());
        QVERIFY(!box->isVisible());
        QCOMPARE(keypads.state(), ds::State::Browse);
        // The grid keeps its cell once the drop-down goes away.
        QCOMPARE(keypads.recNo(), keypadRow + 1);
        QCOMPARE(g->selectedColumn(), g->columnOfField(field));
        QCOMPARE(keypads.fieldByName(field).asString(), chosen);
        // Zone 20 was in nobody's hands before, so the lookup has to give back the number of the
        // keypad clicked.
        QCOMPARE(zonerules::GetM1M2Key(keypads, chosen), keypadRow + 1);
        QVERIFY(peripherals::TestKeyM2M2(keypads, chosen));
        // This loop moves the cursor over the other keypads, so it comes after every check that
        // reads the clicked keypad as the current record.
        for (int k = 1; k <= keypads.rowCount(); ++k)
            if (k != keypadRow + 1) {
                keypads.setRecNo(k);
                QVERIFY(keypads.fieldByName(u"_M1").asString() != chosen || k == 3);
            }
        QVERIFY(p.boxes.messages.isEmpty());
    }

    // The GSM module's type is chosen from its drop-down, over the cell clicked, and posted at once.
    void gsmTypeChosenFromItsDropDown_data()
    {
        QTest::addColumn<int>("model");
        QTest::addColumn<QString>("chosen");
        QTest::newRow("model 3, Nolva3G") << 3 << "Nolva3G";
        QTest::newRow("model 1, NolvaGPRS") << 1 << "NolvaGPRS";
        QTest::newRow("model 3, back to OFF") << 3 << "OFF";
    }
    void gsmTypeChosenFromItsDropDown()
    {
        QFETCH(int, model);
        QFETCH(QString, chosen);
        EditorWindow p(model, EditorWindow::Shown, {1300, 900});
        widgets::DataGrid *g = p.grid(ctl::GsmModulesGrid);
        QVERIFY(g && g->isVisible());
        ds::DataSet &t = *g->dataSet();
        QVERIFY(t.rowCount() > 0);
        // The row starts from a type other than the one to be chosen, so that choosing it is a
        // real change: "OFF" starts from Nolva3G, the other two from "OFF". Without this, the
        // final comparison could pass with nothing having been written.
        setText(t, 1, u"_GSM_NetworkType", chosen == u"OFF" ? QStringLiteral("Nolva3G") : QStringLiteral("OFF"));
        const int column = g->columnOfField(u"_GSM_NetworkType");
        clickCell(g, column, 0);
        auto *box = qobject_cast<widgets::DbComboBox *>(p.editor().Engine()->Editor(ctl::GsmNetworkEditor));
        QVERIFY(box && box->isVisible());
        QCOMPARE(box->items(), (QStringList{QStringLiteral("OFF"), QStringLiteral("NolvaGPRS"), QStringLiteral("Nolva3G")}));
        // The drop-down sits two pixels inside the cell, both across and down: a cell whose corner
        // is at (100, 40) has its box at (102, 42).
        QCOMPARE(box->geometry().topLeft(), g->visualRect(g->tableModel()->index(0, column)).topLeft() + QPoint(2, 2));
        box->showPopup();
        QAbstractItemView *list = box->view();
        list->setCurrentIndex(list->model()->index(int(box->items().indexOf(chosen)), 0));
        QTest::keyClick(list, Qt::Key_Return);
        // Pending events run before the checks, so anything the choice has queued is done by the
        // time the data set is read.
        QApplication::processEvents();
        QCOMPARE(t.state(), ds::State::Browse);
        QCOMPARE(t.recNo(), 1);
        QCOMPARE(t.fieldByName(u"_GSM_NetworkType").asString(), chosen);
        QVERIFY(p.boxes.messages.isEmpty());
    }

    void keyHolder_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("keypad");
        // The name is put in keypad 2's _M2 and in keypad 3's _M1. The answer is 2, so the lower
        // keypad number decides and not the column. A name held by no keypad gives 0, and the
        // yes/no test must agree with that in both rows.
        QTest::newRow("held by keypads 2 and 3") << "ZONA DOBLE" << 2;
        QTest::newRow("held by none") << "NADIE" << 0;
    }
    void keyHolder()
    {
        QFETCH(QString, name);
        QFETCH(int, keypad);
        // This test looks only at data and rule functions, so it does not ask for a shown window.
        EditorWindow p(3);
        ds::DataSet &keypads = *p.shell->DM()->CDSet_Tastiere;
        setText(keypads, 2, u"_M2", QStringLiteral("ZONA DOBLE"));
        setText(keypads, 3, u"_M1", QStringLiteral("ZONA DOBLE"));
        QCOMPARE(zonerules::GetM1M2Key(keypads, name), keypad);
        QCOMPARE(peripherals::TestKeyM2M2(keypads, name), keypad != 0);
    }

    void typingSwitch_data()
    {
        // The columns are declared by the shared helper, and each row fills them with a grid, a
        // field and whether that column accepts typing. They must keep the order and types that
        // fetch() reads back.
        typingcases::addColumns();
        QTest::newRow("input expansion name") << ctl::InputExpandersGrid.toString() << "_Nome" << true;
        QTest::newRow("input expansion number") << ctl::InputExpandersGrid.toString() << "_ID" << false;
        QTest::newRow("GSM module name") << ctl::GsmModulesGrid.toString() << "_Nome" << true;
        QTest::newRow("GSM network type") << ctl::GsmModulesGrid.toString() << "_GSM_NetworkType" << false;
        QTest::newRow("keypad name") << ctl::KeypadsGrid.toString() << "_Nome" << true;
        QTest::newRow("keypad sound") << ctl::KeypadsGrid.toString() << "_Sound1" << false;
        QTest::newRow("keypad key") << ctl::KeypadsGrid.toString() << "_M1" << false;
        QTest::newRow("reader name") << ctl::ReadersGrid.toString() << "_Nome" << true;
        QTest::newRow("LED row name") << ctl::ReaderLedsGrid.toString() << "_Nome" << false;
    }
    void typingSwitch()
    {
        const typingcases::Case c = typingcases::fetch();
        EditorWindow p(3, EditorWindow::Shown, {1300, 900});
        widgets::DataGrid *g = p.grid(c.grid);
        ds::DataSet &t = *g->dataSet();
        // Typing is off to begin with, so a grid found accepting keys after the click was switched
        // by that click.
        QVERIFY(!g->testOption(widgets::DataGrid::Editing));
        const int column = g->columnOfField(c.field);
        // Another column is selected first, so that the click really changes column: column 1 when
        // the one under test is 0, and column 0 otherwise.
        g->setSelectedColumn(column == 0 ? 1 : 0);
        // A row left in edit is posted by the switch.
        t.setRecNo(1);
        // The record put in edit is the same one the click lands on, so the post seen afterwards
        // cannot be explained by the cursor moving to another row.
        t.edit();
        QCOMPARE(t.state(), ds::State::Edit);
        clickCell(g, column, 0);
        QCOMPARE(t.state(), ds::State::Browse);
        typingcases::verify(g, c, 0);
    }

    void ledGridTitleAndRowNames_data()
    {
        QTest::addColumn<int>("model");
        QTest::addColumn<int>("ledRow");
        QTest::addColumn<bool>("withWord");
        QTest::newRow("four partitions, row 2") << 2 << 2 << true;
        QTest::newRow("eight partitions, row 8") << 3 << 8 << true;
        // Model 2 has four partitions, so row 5 has no word to add and the plain name is expected,
        // without empty brackets.
        QTest::newRow("no partition for the row") << 2 << 5 << false;
    }
    void ledGridTitleAndRowNames()
    {
        QFETCH(int, model);
        QFETCH(int, ledRow);
        QFETCH(bool, withWord);
        EditorWindow p(model, EditorWindow::Shown, {1300, 900});
        ds::DataSet &partitions = *p.shell->DM()->CDSet_Parziali;
        QCOMPARE(partitions.rowCount(), p.shell->DM()->SystemLimits.Partitions);
        // A row beyond the last partition has no record to write to: with four partitions, nothing
        // is set for row 5.
        if (ledRow <= partitions.rowCount())
            setText(partitions, ledRow, u"_Msg1", QStringLiteral("COCINA"));
        const QString expected = withWord ? QStringLiteral("PUERTA (COCINA)") : QStringLiteral("PUERTA");
        // The cursor is parked on partition 1 while the word asked for belongs to row 2, 8 or 5. A
        // lookup that went through the cursor would leave it elsewhere and fail the record check
        // below.
        partitions.setRecNo(1);
        QCOMPARE(peripherals::LedRowName(QStringLiteral("PUERTA"), &partitions, ledRow, p.shell->DM()->SystemLimits), expected);
        QCOMPARE(partitions.recNo(), 1); // read without moving the partitions

        // The LED grid's name column is titled with the reader clicked.
        ds::DataSet &readers = *p.shell->DM()->CDSet_Prese;
        setText(readers, 2, u"_Nome", QStringLiteral("ENTRADA"));
        widgets::DataGrid *readerGrid = p.grid(ctl::ReadersGrid);
        // Grid row 1 is the second reader, the one just named ENTRADA. The click also makes it the
        // current record, which the edit further down relies on, as it sets no record number.
        clickCell(readerGrid, readerGrid->columnOfField(u"_Nome"), 1);
        auto *leds = p.editor().Control<widgets::DataGrid>(ctl::ReaderLedsGrid);
        const int column = leds->columnOfField(u"_Nome");
        QCoreApplication::processEvents();
        QCOMPARE(leds->tableModel()->headerData(column, Qt::Horizontal).toString(), QStringLiteral("ENTRADA"));
        readers.edit();
        readers.fieldByName(u"_Nome").setAsString(QStringLiteral("GARAJE"));
        readers.post();
        // Two passes of the event loop leave room for a queued update that queues another in turn
        // before the title is read.
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        QCOMPARE(leds->tableModel()->headerData(column, Qt::Horizontal).toString(), QStringLiteral("GARAJE"));
    }

    // The LED rows show their names with the words of their partitions, read from the
    // partition of the same number, and the name column is wide enough for all of them.
    void ledRowsNamedWithTheirPartitions_data()
    {
        QTest::addColumn<int>("model");
        QTest::addColumn<int>("ledRow");
        QTest::newRow("four partitions, row 2") << 2 << 2;
        QTest::newRow("eight partitions, row 8") << 3 << 8;
        QTest::newRow("eight partitions, row 1") << 3 << 1;
    }
    void ledRowsNamedWithTheirPartitions()
    {
        QFETCH(int, model);
        QFETCH(int, ledRow);
        EditorWindow p(model, EditorWindow::Shown, {1300, 900});
        widgets::DataGrid *readers = p.grid(ctl::ReadersGrid);
        clickCell(readers, readers->columnOfField(u"_Nome"), 0);
        auto *leds = p.editor().Control<widgets::DataGrid>(ctl::ReaderLedsGrid);
        QVERIFY(leds && leds->isVisible());
        ds::DataSet &partitions = *p.shell->DM()->CDSet_Parziali;
        ds::DataSet &rows = *leds->dataSet();
        const int column = leds->columnOfField(u"_Nome");
        // The text sits at the cell's left: a column widened meanwhile shows the same pixels there.
        const QImage before = cellPicture(leds, column, ledRow - 1);
        // Repaints the grid and returns the cell cut to the size of the first picture, less two
        // pixels at the right edge. Without the cut, a widened column would give an image of
        // another size, and the comparison would fail even with the same text.
        const auto cell = [&] {
            leds->viewport()->update();
            QApplication::processEvents();
            const QImage now = cellPicture(leds, column, ledRow - 1);
            return now.copy(0, 0, before.width() - 2, before.height());
        };
        const QImage left = before.copy(0, 0, before.width() - 2, before.height());
        // Another partition's word leaves the row alone; its own partition's shows in it.
        const int other = ledRow == 1 ? 2 : ledRow - 1;
        // The foreign word is set first, while the row still shows its first text: for row 8 it
        // goes to partition 7, for row 1 to partition 2. Setting the row's own word earlier would
        // leave no unchanged picture to compare with.
        setText(partitions, other, u"_Msg1", QStringLiteral("PASILLO"));
        QCOMPARE(cell(), left);
        // Sixteen of a very wide letter make a label that really puts the column's width to the
        // test.
        const QString word = QStringLiteral("WWWWWWWWWWWWWWWW");
        setText(partitions, ledRow, u"_Msg1", word);
        // With partition 1 current, rows 2 and 8 can show the new word only if painting looks the
        // partition up by number. The record check after the repaint shows that painting did not
        // move the cursor.
        partitions.setRecNo(1);
        QVERIFY(cell() != left);
        QCOMPARE(partitions.recNo(), 1);
        QApplication::processEvents();

        // The text is measured in bold, which normally runs wider than the regular face, so the
        // column has to leave room for a row drawn either way.
        QFont bold = leds->font();
        bold.setBold(true);
        const QFontMetrics fm(bold);
        const int width = leds->horizontalHeader()->sectionSize(column);
        const QString shown = nameOf(rows, ledRow) + QStringLiteral(" (") + word + u')';
        QVERIFY2(fm.horizontalAdvance(shown) < width, qPrintable(QString::number(width)));
        // Every row is measured, not just the one given the long word, because a single column
        // width has to serve them all.
        for (int r = 1; r <= rows.rowCount(); ++r)
            QVERIFY(fm.horizontalAdvance(peripherals::LedRowName(nameOf(rows, r), &partitions, r, p.shell->DM()->SystemLimits)) < width);
        // The LED columns still fit beside it.
        int total = 0;
        // The name column may grow only as far as the grid allows: all the sections together must
        // fit in the viewport, and no column may fall below its tag, which is read here as its
        // least width.
        for (int c = 0; c < leds->columnCount(); ++c)
            total += leds->horizontalHeader()->sectionSize(c);
        QVERIFY(total <= leds->viewport()->width());
        for (int c = 0; c < leds->columnCount(); ++c)
            QVERIFY(leds->gridColumn(c).width >= leds->gridColumn(c).tag);
    }

    // The readers' and the LEDs' grids share their row of the page so that both show every
    // column whole, without scrolling sideways.
    void readersAndLedsShowEveryColumn_data()
    {
        QTest::addColumn<int>("model");
        QTest::newRow("model 3") << 3;
        QTest::newRow("model 1") << 1;
    }
    void readersAndLedsShowEveryColumn()
    {
        QFETCH(int, model);
        EditorWindow p(model, EditorWindow::Shown, {1300, 900});
        widgets::DataGrid *readers = p.grid(ctl::ReadersGrid);
        auto *leds = p.editor().Control<widgets::DataGrid>(ctl::ReaderLedsGrid);
        QApplication::processEvents();
        // Both grids go through the same checks, since widening one takes room from the other. The
        // header's section sizes give the width on screen, while the column's own width is
        // compared with its tag, so a column squeezed to fit fails as well.
        for (widgets::DataGrid *g : {readers, leds}) {
            QVERIFY(g->isVisible());
            int total = 0;
            for (int c = 0; c < g->columnCount(); ++c) {
                total += g->horizontalHeader()->sectionSize(c);
                QVERIFY(g->gridColumn(c).width >= g->gridColumn(c).tag);
            }
            QVERIFY2(total <= g->viewport()->width(), qPrintable(g->objectName()));
            QVERIFY(!g->horizontalScrollBar()->isVisible());
        }
    }

    void radioIdTypedAsHex_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("stored"); // empty: the identifier stays as it was
        // Typing "12G-34567890" loses the G and the minus and leaves the ten characters
        // 1234567890. In the next row, small letters are stored as capitals.
        QTest::newRow("G and minus dropped") << "12G-34567890" << "1234567890";
        QTest::newRow("letters A to F in either case") << "aBcDeF0123" << "ABCDEF0123";
        QTest::newRow("digits") << "0918273645" << "0918273645";
        QTest::newRow("nothing but refused characters") << "G-z+" << "";
    }
    void radioIdTypedAsHex()
    {
        QFETCH(QString, typed);
        QFETCH(QString, stored);
        EditorWindow p(4, EditorWindow::Shown, {1300, 900});
        ds::DataSet &t = *p.shell->DM()->CDSet_DeviceRadioZirel;
        widgets::DataGrid *g = deviceGrid(p, 25);
        QVERIFY(g);
        // Kept for the row in which every key is refused: the identifier must then be exactly
        // this, not empty.
        const QString before = t.fieldByName(u"_ID_Radio").asString();
        g->setFocus();
        g->setSelectedColumn(g->columnOfField(u"_ID_Radio"));
        QVERIFY(g->testOption(widgets::DataGrid::Editing));
        typeKeys(typed);
        // The editor opens on the first accepted character. "G-z+" has none, so the grid must
        // still be out of editing and the Return that follows has nothing to store.
        QCOMPARE(g->isEditingCell(), !stored.isEmpty());
        // Enter stores what was typed and posts the row.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QVERIFY(!g->isEditingCell());
        QCOMPARE(t.state(), ds::State::Browse);
        // The device is looked up again before its identifier is read, so the result does not
        // depend on where posting left the cursor.
        gotoDevice(t, 25);
        QCOMPARE(t.fieldByName(u"_ID_Radio").asString(), stored.isEmpty() ? before : stored);
        QVERIFY(p.boxes.messages.isEmpty());
    }

    void otherColumnsKeepTheirKeys()
    {
        EditorWindow p(4, EditorWindow::Shown, {1300, 900});
        ds::DataSet &t = *p.shell->DM()->CDSet_DeviceRadioZirel;
        widgets::DataGrid *g = deviceGrid(p, 25);
        g->setFocus();
        g->setSelectedColumn(g->columnOfField(u"_Nome"));
        QVERIFY(g->testOption(widgets::DataGrid::Editing));
        // None of these sixteen letters is a hex digit, so if the identifier column's filter also
        // worked here, the name would lose all of them.
        typeKeys(QStringLiteral("GHIJKLMNOPQRSTUV"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        // Waits for the editor to close instead of checking at once, as closing may need a turn of
        // the event loop.
        QTRY_VERIFY(!g->isEditingCell());
        gotoDevice(t, 25);
        QCOMPARE(t.fieldByName(u"_Nome").asString(), QStringLiteral("GHIJKLMNOPQRSTUV"));
    }

    void scenarioClicksFlipAndPost_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<int>("row");
        QTest::newRow("scenario 1 of partition 1") << "_Scenary1" << 0;
        QTest::newRow("scenario 4 of partition 3") << "_Scenary4" << 2;
    }
    void scenarioClicksFlipAndPost()
    {
        QFETCH(QString, field);
        QFETCH(int, row);
        EditorWindow p(4, EditorWindow::Shown, {1300, 900});
        p.showZirel(3);
        ds::DataSet &devices = *p.shell->DM()->CDSet_DeviceRadioZirel;
        gotoDevice(devices, 57);
        QApplication::processEvents();
        auto *g = p.editor().Control<widgets::DataGrid>(ctl::ScenariosGrid);
        QVERIFY(g && g->isVisible());
        ds::DataSet &scenarios = *g->dataSet();
        QVERIFY(scenarios.rowCount() > row);
        const int column = g->columnOfField(field);
        // Read by row index, so it does not matter which scenario record is current before the
        // click.
        const bool before = scenarios.valueAt(row, scenarios.fieldIndex(field)).toBool();
        clickCell(g, column, row);
        QCOMPARE(scenarios.recNo(), row + 1);
        QCOMPARE(scenarios.fieldByName(field).asBoolean(), !before);
        QCOMPARE(scenarios.state(), ds::State::Browse);
        // The name column is no yes/no cell.
        clickCell(g, g->columnOfField(u"_Nome"), row);
        QCOMPARE(scenarios.fieldByName(field).asBoolean(), !before);
        // Another keypad's scenarios are its own.
        gotoDevice(devices, 58);
        // The cell clicked for device 57 now holds the opposite of `before`, while device 58 must
        // still show `before` in the same place. This relies on both keypads starting with the
        // same value.
        QCOMPARE(scenarios.valueAt(row, scenarios.fieldIndex(field)).toBool(), before);
    }

    void pictures_data()
    {
        QTest::addColumn<int>("model");
        QTest::newRow("model 3") << 3;
        QTest::newRow("model 1") << 1;
    }
    void pictures()
    {
        QFETCH(int, model);
        EditorWindow p(model, EditorWindow::Shown, {1300, 800});
        ds::DataSet &keypads = *p.shell->DM()->CDSet_Tastiere;
        // One past the board's own zones is the first zone a keypad key can take: with eight board
        // zones, that is zone 9.
        setText(keypads, 1, u"_M1", nameOf(*p.shell->DM()->CDSet_Ingressi, p.shell->DM()->SystemLimits.ZonesPerPartition + 1));
        setText(*p.shell->DM()->CDSet_Parziali, 2, u"_Msg1", QStringLiteral("COCINA"));
        // Called for its effect on the window, not for its result: the expansions have to be in
        // view when the picture is taken.
        p.grid(ctl::InputExpandersGrid);
        screensnap::snap(p.editor(), QStringLiteral("peripherals-expansions-model%1").arg(model));
        widgets::DataGrid *g = p.grid(ctl::KeypadsGrid);
        clickCell(g, g->columnOfField(u"_M2"), 1);
        // The key drop-down stays over the cell clicked while the window paints.
        QWidget *box = p.editor().Engine()->Editor(ctl::KeypadKeyEditor);
        screensnap::snap(p.editor(), QStringLiteral("peripherals-keypads-model%1").arg(model));
        // Checked after the picture, because painting the window must neither hide the drop-down
        // nor move it off the cell.
        QVERIFY(box->isVisible());
        QCOMPARE(keypads.recNo(), 2);
        QCOMPARE(g->selectedColumn(), g->columnOfField(u"_M2"));
        QCOMPARE(box->geometry().topLeft(), g->visualRect(g->tableModel()->index(1, g->columnOfField(u"_M2"))).topLeft() + QPoint(2, 2));
        // A click in another grid of the page sends it away.
        auto *readers = p.editor().Control<widgets::DataGrid>(ctl::ReadersGrid);
        clickCell(readers, readers->columnOfField(u"_Nome"), 0);
        QVERIFY(!box->isVisible());
    }

    // The key drop-down goes as soon as another grid of the page has the focus, by click or by keyboard.
    void keyDropDownLeavesWithTheFocus_data()
    {
        QTest::addColumn<QString>("grid");
        QTest::addColumn<bool>("click");
        QTest::newRow("readers, keyboard") << ctl::ReadersGrid.toString() << false;
        QTest::newRow("LEDs, keyboard") << ctl::ReaderLedsGrid.toString() << false;
        QTest::newRow("readers, click") << ctl::ReadersGrid.toString() << true;
    }
    void keyDropDownLeavesWithTheFocus()
    {
        QFETCH(QString, grid);
        QFETCH(bool, click);
        EditorWindow p(3, EditorWindow::Shown, {1300, 900});
        widgets::DataGrid *keypads = p.grid(ctl::KeypadsGrid);
        // Grid row 2 is the third keypad. Its key is still unset, which the last check relies on.
        clickCell(keypads, keypads->columnOfField(u"_M1"), 2);
        QWidget *box = p.editor().Engine()->Editor(ctl::KeypadKeyEditor);
        QApplication::processEvents();
        QVERIFY(box->isVisible());
        auto *other = p.editor().Control<widgets::DataGrid>(grid);
        if (click) {
            clickCell(other, other->columnOfField(u"_Nome"), 1);
        } else {
            // Moves the focus as the Tab key would, with no mouse event at all. The repaint asked
            // for next and the event pass after it are all that the drop-down gets to notice the
            // change.
            other->setFocus(Qt::TabFocusReason);
            other->viewport()->update();
        }
        QApplication::processEvents();
        QVERIFY(!box->isVisible());
        // Leaving without a choice must write nothing. The keypad grid's cursor is still on the
        // row clicked, so this reads that same keypad's key.
        QCOMPARE(p.shell->DM()->CDSet_Tastiere->fieldByName(u"_M1").asString(), QStringLiteral("No configurada"));
    }
};

// The moc output is included after the class because a Q_OBJECT class defined in a .cpp has no
// header for moc to work from; without it, the test's slots would have no meta-object and the
// program would not link.
TREMAVO_TEST(TstPeripheralPage)
#include "tst_peripheralpage.moc"
