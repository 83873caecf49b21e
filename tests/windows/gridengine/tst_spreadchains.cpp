// Rules that spread more than one value over the rows chosen in the real grid
// (offscreen, the rows chosen with mouse and keyboard events): every spread of the
// chain reaches every chosen row, and the rows stay chosen. The zone function with
// its partition switch, and the message word with its number on the zones and on
// the outputs.
#include "model/ControlNames.h"
#include "windows/support/EditorWindow.h"
#include "support/InstallationRows.h"
#include "support/TestRegistry.h"
#include "model/TDM.h"
#include "platform/dataset/DataSet.h"
#include "platform/widgets/DataGrid.h"
#include "platform/widgets/DbComboBox.h"
#include "platform/widgets/TableModel.h"
#include "windows/editor/GridEngine.h"
#include "windows/editor/TForm6.h"

#include <QAbstractItemView>
#include <QTest>

namespace {

// How the rows beside the current one are chosen before its cell is clicked.
enum class Gesture { CtrlClicks, ShiftClick, ShiftDown };

// Rows `first` and first + 1 chosen by the gesture, then the cell of `field` on row
// `current` clicked with Ctrl, which adds that row and shows its editor.
void choose(widgets::DataGrid *g, Gesture gesture, int first, int current, QStringView field)
{
    switch (gesture) {
    case Gesture::CtrlClicks:
        clickCell(g, u"_Nome", first, Qt::ControlModifier);
        clickCell(g, u"_Nome", first + 1, Qt::ControlModifier);
        break;
    case Gesture::ShiftClick:
        clickCell(g, u"_Nome", first);
        clickCell(g, u"_Nome", first + 1, Qt::ShiftModifier);
        break;
    case Gesture::ShiftDown:
        clickCell(g, u"_Nome", first);
        QTest::keyClick(g, Qt::Key_Down, Qt::ShiftModifier);
        break;
    }
    clickCell(g, field, current, Qt::ControlModifier);
}

std::vector<int> selectedRecNos(const widgets::DataGrid *g)
{
    std::vector<int> out;
    for (const ds::Bookmark &b : g->selectedBookmarks())
        out.push_back(g->tableModel()->rowOf(b) + 1);
    std::sort(out.begin(), out.end());
    return out;
}

// Opens the list with F4, walks to item i with the arrow keys and takes it with Enter.
void keyItem(QComboBox *box, int i)
{
    QTest::keyClick(box, Qt::Key_F4);
    QAbstractItemView *view = box->view();
    QVERIFY(view->isVisible());
    while (view->currentIndex().row() < i)
        QTest::keyClick(view, Qt::Key_Down);
    while (view->currentIndex().row() > i)
        QTest::keyClick(view, Qt::Key_Up);
    QTest::keyClick(view, Qt::Key_Return);
}

QString at(ds::DataSet &t, int recNo, QStringView field)
{
    t.setRecNo(recNo);
    return t.fieldByName(field).asString();
}

bool flagAt(ds::DataSet &t, int recNo, QStringView field)
{
    t.setRecNo(recNo);
    return t.fieldByName(field).asBoolean();
}

} // namespace

Q_DECLARE_METATYPE(Gesture)

class TstSpreadChains : public QObject {
    Q_OBJECT
private slots:
    // Zone 18 gets the function with zones 19 and 20 chosen beside it: all three get it,
    // with the partition switch that goes with it, in the table and in the saved file.
    void zoneFunctionAndItsPartitionSwitch_data()
    {
        QTest::addColumn<Gesture>("gesture");
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<bool>("partitions");
        QTest::newRow("Solo Armar, zones Ctrl-clicked") << Gesture::CtrlClicks << "Robo" << "Solo Armar" << true;
        QTest::newRow("Robo, a Shift-click range") << Gesture::ShiftClick << "Solo Armar" << "Robo" << false;
        QTest::newRow("Entrada/Salida, Shift+Down") << Gesture::ShiftDown << "Armado/Desarmado" << "Entrada/Salida"
                                                   << false;
        QTest::newRow("Armado/Desarmado, zones Ctrl-clicked")
            << Gesture::CtrlClicks << "Entrada/Salida" << "Armado/Desarmado" << true;
    }
    void zoneFunctionAndItsPartitionSwitch()
    {
        QFETCH(Gesture, gesture);
        QFETCH(QString, before);
        QFETCH(QString, chosen);
        QFETCH(bool, partitions);
        EditorWindow w(3, EditorWindow::Shown, {1280, 800});
        widgets::DataGrid *g = w.grid(ctl::ZoneFunctionsGrid);
        ds::DataSet &zones = *w.shell->DM()->CDSet_Ingressi;
        for (int rec = 17; rec <= 21; ++rec)
            testsupport::setAt(zones, rec, u"_FuncIngresso", before);
        QCOMPARE(flagAt(zones, 19, u"_EnablePzX"), !partitions);

        choose(g, gesture, 18, 17, u"_FuncIngresso");
        QCOMPARE(selectedRecNos(g), (std::vector<int>{18, 19, 20}));
        auto *box = qobject_cast<widgets::DbComboBox *>(w.editor().Engine()->Editor(ctl::ZoneFunctionEditor));
        QVERIFY(box->isVisible());
        QCOMPARE(box->dataField(), QStringLiteral("_FuncIngresso"));
        const int pick = box->items().indexOf(chosen);
        QVERIFY(pick >= 0);
        pickItem(box, pick);
        QVERIFY(box->isHidden());

        for (int rec : {18, 19, 20}) {
            QCOMPARE(at(zones, rec, u"_FuncIngresso"), chosen);
            QCOMPARE(flagAt(zones, rec, u"_EnablePzX"), partitions);
        }
        for (int rec : {17, 21}) {
            QCOMPARE(at(zones, rec, u"_FuncIngresso"), before);
            QCOMPARE(flagAt(zones, rec, u"_EnablePzX"), !partitions);
        }
        QCOMPARE(selectedRecNos(g), (std::vector<int>{18, 19, 20}));
        w.editor().Action20Execute();
        TDM saved;
        QVERIFY(saved.LoadFromFile(DatabasePath));
        for (int rec : {18, 19, 20}) {
            QCOMPARE(at(*saved.CDSet_Ingressi, rec, u"_FuncIngresso"), chosen);
            QCOMPARE(flagAt(*saved.CDSet_Ingressi, rec, u"_EnablePzX"), partitions);
        }
    }

    // A word chosen on one row with two others chosen beside it: the word and its number
    // go to all three, by mouse or by keyboard.
    void messageWordAndItsNumber_data()
    {
        QTest::addColumn<QString>("gridName");
        QTest::addColumn<QString>("editorName");
        QTest::addColumn<QString>("field");
        QTest::addColumn<Gesture>("gesture");
        QTest::addColumn<bool>("byKeyboard");
        QTest::newRow("zones, Ctrl-clicks, mouse") << ctl::ZoneWordsGrid.toString() << ctl::ZoneWordEditor.toString()
                                                   << "_Msg2" << Gesture::CtrlClicks
                                                   << false;
        QTest::newRow("zones, Shift+Down, keys") << ctl::ZoneWordsGrid.toString() << ctl::ZoneWordEditor.toString()
                                                 << "_Msg4" << Gesture::ShiftDown
                                                 << true;
        QTest::newRow("outputs, Shift-click, mouse") << ctl::OutputWordsGrid.toString()
                                                     << ctl::OutputWordEditor.toString() << "_Msg1"
                                                     << Gesture::ShiftClick << false;
        QTest::newRow("outputs, Ctrl-clicks, keys") << ctl::OutputWordsGrid.toString()
                                                    << ctl::OutputWordEditor.toString() << "_Msg3"
                                                    << Gesture::CtrlClicks
                                                    << true;
    }
    void messageWordAndItsNumber()
    {
        QFETCH(QString, gridName);
        QFETCH(QString, editorName);
        QFETCH(QString, field);
        QFETCH(Gesture, gesture);
        QFETCH(bool, byKeyboard);
        EditorWindow w(3, EditorWindow::Shown, {1280, 800});
        widgets::DataGrid *g = w.grid(gridName);
        ds::DataSet &rows = *g->dataSet();
        const QString number = QStringLiteral("_IMsg") + field.back();
        const QString untouched = at(rows, 8, field);

        choose(g, gesture, 5, 4, field);
        QCOMPARE(selectedRecNos(g), (std::vector<int>{5, 6, 7}));
        auto *box = qobject_cast<widgets::DbComboBox *>(w.editor().Engine()->Editor(editorName));
        QVERIFY(box->isVisible());
        QCOMPARE(box->dataField(), field);
        const int pick = box->currentIndex() == 9 ? 8 : 9;
        if (byKeyboard)
            keyItem(box, pick);
        else
            pickItem(box, pick);
        QVERIFY(box->isHidden());

        ds::DataSet &words = *w.shell->DM()->CDSet_Messaggi;
        words.setRecNo(pick + 1);
        const QString word = words.fieldByName(u"_Messaggio").asString();
        const QString id = words.fieldByName(u"_ID").asString();
        for (int rec : {5, 6, 7}) {
            QCOMPARE(at(rows, rec, field), word);
            QCOMPARE(at(rows, rec, number), id);
        }
        QCOMPARE(at(rows, 8, field), untouched);
        QCOMPARE(selectedRecNos(g), (std::vector<int>{5, 6, 7}));
    }
};

TREMAVO_TEST(TstSpreadChains)
#include "tst_spreadchains.moc"
