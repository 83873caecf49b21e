// The zone, message-word and output pages in the real editor window (offscreen):
// the wiring editor's items per zone, partition cells that do not react, the
// wiring panel's labels, the locked words, the condition list per model, the link
// panel by function, link rows chosen by click with the add and remove commands;
// and pictures of each page for a model-3 and a model-1 installation.
#include "model/ControlNames.h"
#include "windows/support/EditorWindow.h"
#include "windows/support/ScreenSnap.h"
#include "windows/support/TypingCases.h"
#include "support/InstallationRows.h"
#include "support/TestRegistry.h"
#include "model/Lang.h"
#include "model/TDM.h"
#include "model/Vocabulary.h"
#include "platform/dataset/DataSet.h"
#include "platform/widgets/DataGrid.h"
#include "platform/widgets/DbComboBox.h"
#include "platform/widgets/TableModel.h"
#include "platform/widgets/DbLookupComboBox.h"
#include "windows/editor/GridEngine.h"
#include "windows/editor/GridUtils.h"
#include "windows/editor/TForm6.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>
#include <QSplitter>
#include <QStyle>
#include <QStyleOptionGroupBox>
#include <QTabWidget>
#include <QTest>

#include <numeric>

namespace {

// Shorthand for the shared vocabulary. Two tests below name a local data set words, which hides
// this function inside them.
const model::Vocabulary &words() { return model::Vocabulary::Get(); }

// One fixed size for the windows, since the pane widths, the scrolling checks and the pictures all
// depend on the room available.
const QSize WindowSize(1280, 800);

// Paints at once and then lets queued events run, so that what follows from a click or an edit has
// happened before a test looks at it. rowNumberRule, for one, expects the new number only after
// this call.
void repaint(widgets::DataGrid *g)
{
    g->viewport()->repaint();
    QApplication::processEvents();
}

// Output 1 gets the function and is chosen on the link sub-page.
void chooseOutput(EditorWindow &w, const QString &function)
{
    // Records count from 1 and grid rows from 0, so record 1 here and row 0 in the click below are
    // the same output.
    testsupport::setAt(*w.shell->DM()->CDSet_Uscite, 1, u"_FunzioneUscita", function);
    widgets::DataGrid *outputs = w.grid(ctl::OutputLinkListGrid);
    clickCell(outputs, u"_Nome", 0);
    repaint(outputs);
}

// A wiring that puts two zones on one input. On model 1 the second zone lies four places on: zone
// 2 goes with 6 and zone 3 with 7, which is why the tests set those pairs.
const QString TwoZone = QStringLiteral("2Zonas-4.7K-8.2K");

// The pixels of a cell as the grid shows it, inside its outline.
QImage cellImage(widgets::DataGrid *g, QStringView field, int row)
{
    g->viewport()->repaint();
    // One pixel comes off each side, so the image is two pixels narrower and lower than the cell.
    // bareFace adds the same two back before it draws.
    const QRect r = g->visualRect(g->tableModel()->index(row, g->columnOfField(field))).adjusted(1, 1, -1, -1);
    // Both this and bareFace end in RGB32 because QImage equality also compares the format;
    // without the conversion, equal-looking images could differ.
    return g->viewport()->grab(r).toImage().convertToFormat(QImage::Format_RGB32);
}

// A raised face alone, as big as the cell.
QImage bareFace(QSize cell)
{
    // The size passed in is already trimmed, so the face is drawn two pixels larger and its inside
    // is cut out. A 40 by 18 cell is drawn as 42 by 20 and copied from (1, 1), which leaves the
    // face's outline behind.
    QImage face(cell.width() + 2, cell.height() + 2, QImage::Format_RGB32);
    face.fill(Qt::white);
    QPainter p(&face);
    gridutils::DrawButtonFace(p, face.rect());
    // Painting has to be finished before the image is read by the copy.
    p.end();
    return face.copy(1, 1, cell.width(), cell.height());
}

// Counts the pixels that match the colour exactly, so blended edges of text are left out. A null
// area stands for the whole image.
int pixelsOf(const QImage &image, QColor colour, QRect area = {})
{
    if (area.isNull())
        area = image.rect();
    int n = 0;
    // QRect's bottom and right are the last row and column inside it, hence the inclusive limits;
    // a strict comparison would miss one of each.
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            n += image.pixelColor(x, y) == colour ? 1 : 0;
    return n;
}

} // namespace

// Tests here build their own EditorWindow for a model, so record changes made through the data
// module end with the test. A typical run prepares records first, then clicks cells as a user
// would, and last compares widgets, records or pixels. Record numbers start at 1 and grid rows at
// 0, so zone 3 is clicked at row 2. The tests rely on the grids showing current data after a
// direct write to a record.
class TstZonePages : public QObject {
    Q_OBJECT
private slots:
    void wiringEditorOffersTheZonesList_data()
    {
        QTest::addColumn<int>("model");
        QTest::addColumn<int>("zone");
        QTest::addColumn<int>("items");
        // Zone 2 is offered all 23 wirings while zone 10 gets 16, so seven are withheld from a
        // zone that can only be wired singly. Type 3 offers the same 16 even to zone 2.
        QTest::newRow("type 1 board zone: every wiring") << 1 << 2 << 23;
        // Zone 6 is the second half of zone 2's input, so it can hold nothing but the wiring the
        // pair already has.
        QTest::newRow("type 1 twin of a two-zone wiring: its own only") << 1 << 6 << 1;
        QTest::newRow("type 1 third zone: single wirings") << 1 << 10 << 16;
        QTest::newRow("type 3: single wirings") << 3 << 2 << 16;
    }
    void wiringEditorOffersTheZonesList()
    {
        QFETCH(int, model);
        QFETCH(int, zone);
        QFETCH(int, items);
        EditorWindow w(model, EditorWindow::Shown, WindowSize);
        ds::DataSet &zones = *w.shell->DM()->CDSet_Ingressi;
        testsupport::setAt(zones, 2, u"_TipoIngresso", TwoZone);
        // Both halves are set, which is the state a finished pair would be in; the row for zone 6
        // depends on it.
        testsupport::setAt(zones, 6, u"_TipoIngresso", TwoZone);
        widgets::DataGrid *g = w.grid(ctl::ZoneFunctionsGrid);
        clickCell(g, u"_TipoIngresso", zone - 1);
        auto *box = qobject_cast<widgets::DbComboBox *>(w.editor().Engine()->Editor(ctl::ZoneFunctionEditor));
        QVERIFY(box && box->isVisible());
        QCOMPARE(box->items().size(), items);
        // The other columns keep their own lists; model 1 has no entry siren column.
        const bool sirenShown = g->gridColumn(g->columnOfField(u"_AttSirIngresso")).visible;
        // Checked before the click below, because a hidden column offers no cell to click.
        QCOMPARE(sirenShown, model != 1);
        if (sirenShown) {
            clickCell(g, u"_AttSirIngresso", zone - 1);
            // The same combo box serves several columns and is refilled for the one clicked, so
            // the pointer taken earlier now has to show the siren list and no longer the wirings.
            QCOMPARE(box->items(), words().SirenModeList.Items());
        }
    }

    void partitionCellsReactOnlyWhereTheyApply()
    {
        EditorWindow w(4, EditorWindow::Shown, WindowSize);
        ds::DataSet &zones = *w.shell->DM()->CDSet_Ingressi;
        // Zone 1 takes no partitions and zone 2 does. The partition fields are cleared in both, so
        // a click that works must show up as true.
        testsupport::setAt(zones, 1, u"_EnablePzX", false);
        testsupport::setAt(zones, 2, u"_EnablePzX", true);
        testsupport::setAt(zones, 1, u"_Pz1", false);
        testsupport::setAt(zones, 2, u"_Pz1", false);
        testsupport::setAt(zones, 2, u"_Pz5", false);
        widgets::DataGrid *g = w.grid(ctl::ZonePartitionsGrid);
        clickCell(g, u"_Pz1", 0);
        // Makes sure the field holds a written value, so that the false read next is a real answer
        // and not a blank field.
        QVERIFY(!testsupport::textAt(zones, 1, u"_Pz1").isEmpty());
        // Sets the cursor explicitly before reading, since fieldByName reads the current record
        // and earlier helpers may have moved it.
        zones.setRecNo(1);
        QVERIFY(!zones.fieldByName(u"_Pz1").asBoolean());
        clickCell(g, u"_Pz1", 1);
        zones.setRecNo(2);
        QVERIFY(zones.fieldByName(u"_Pz1").asBoolean());
        // Type 4 has four partitions: the others do not react.
        clickCell(g, u"_Pz5", 1);
        zones.setRecNo(2);
        QVERIFY(!zones.fieldByName(u"_Pz5").asBoolean());
    }

    void wiringPanelLabelsTheSelectedZone()
    {
        EditorWindow w(1, EditorWindow::Shown, WindowSize);
        ds::DataSet &zones = *w.shell->DM()->CDSet_Ingressi;
        // Only zone 3 is given the wiring; its partner is expected to be worked out from the
        // number, giving Z7 from 3 + 4.
        testsupport::setAt(zones, 3, u"_TipoIngresso", TwoZone);
        widgets::DataGrid *g = w.grid(ctl::ZoneFunctionsGrid);
        clickCell(g, u"_Nome", 2);
        repaint(g);
        // Looks a label up by object name anywhere in the editor and gives null when there is
        // none.
        auto label = [&](QStringView n) { return w.editor().findChild<QLabel *>(n.toString()); };
        QVERIFY(label(ctl::WiringLabel0) && label(ctl::WiringLabel3));
        QCOMPARE(label(ctl::WiringLabel0)->text(), QStringLiteral("Z3"));
        QCOMPARE(label(ctl::WiringLabel1)->text(), QStringLiteral("Z3"));
        QCOMPARE(label(ctl::WiringLabel2)->text(), QStringLiteral("Z7"));
        // isVisibleTo the parent asks only whether the label itself is hidden, so the answer does
        // not depend on whether the page or panel around it is showing.
        QVERIFY(label(ctl::WiringLabel0)->isVisibleTo(label(ctl::WiringLabel0)->parentWidget()));
        QVERIFY(!label(ctl::WiringLabel3)->isVisibleTo(label(ctl::WiringLabel3)->parentWidget()));
    }

    void wordsLockedByModel_data()
    {
        QTest::addColumn<int>("model");
        QTest::addColumn<int>("word");
        QTest::addColumn<bool>("typing");
        // Words 30 and 31 sit on either side of the limit on type 5, and type 2 shows that the
        // limit belongs to the model. Word 0 is refused even there.
        QTest::newRow("type 5 word 31 locked") << 5 << 31 << false;
        QTest::newRow("type 5 word 30 editable") << 5 << 30 << true;
        QTest::newRow("type 2 word 31 editable") << 2 << 31 << true;
        QTest::newRow("word 0 never") << 2 << 0 << false;
    }
    void wordsLockedByModel()
    {
        QFETCH(int, model);
        QFETCH(int, word);
        QFETCH(bool, typing);
        EditorWindow w(model, EditorWindow::Shown, WindowSize);
        w.editor().PageControl->setCurrentWidget(w.editor().Control(ctl::MessageWordsSheet));
        widgets::DataGrid *g = w.grid(ctl::MessageWordsGrid);
        ds::DataSet &words = *w.shell->DM()->CDSet_Messaggi;
        int row = -1;
        // Finds the row by its _ID, because the words start at number 0 and a row cannot simply be
        // taken as the number less one. If two rows shared a number, the last would be used.
        for (int r = 0; r < words.rowCount(); ++r)
            if (words.valueAt(r, words.fieldIndex(u"_ID")).toInt() == word)
                row = r;
        // Without this a missing word would send row -1 into the click.
        QVERIFY(row >= 0);
        clickCell(g, u"_Messaggio", row);
        typingcases::verify(g, u"_Messaggio", row, typing);
    }

    // Every word, up to a full-length one, shows whole in the word column.
    void wordsShowWhole()
    {
        EditorWindow w(3, EditorWindow::Shown, WindowSize);
        // Sixteen letters, written before the page is opened so that this long word is among those
        // measured.
        testsupport::setAt(*w.shell->DM()->CDSet_Messaggi, 2, u"_Messaggio", QStringLiteral("TELECOMUNICACION"));
        w.editor().PageControl->setCurrentWidget(w.editor().Control(ctl::MessageWordsSheet));
        widgets::DataGrid *g = w.grid(ctl::MessageWordsGrid);
        const int column = g->columnOfField(u"_Messaggio");
        // Bold text is usually the wider form, so a word that fits in bold is taken to fit in the
        // normal weight too.
        QFont bold = g->font();
        bold.setBold(true);
        const QFontMetrics metrics(bold);
        ds::DataSet &words = *w.shell->DM()->CDSet_Messaggi;
        for (int r = 0; r < words.rowCount(); ++r) {
            const QString word = words.valueAt(r, words.fieldIndex(u"_Messaggio")).toString();
            // Five pixels are kept for margins and the comparison is strict: a word 120 pixels
            // wide needs a column of at least 126. A failure prints the word.
            QVERIFY2(metrics.horizontalAdvance(word) + 5 < g->columnWidth(column), qPrintable(word));
        }
    }

    void conditionListByModel_data()
    {
        QTest::addColumn<int>("model");
        QTest::addColumn<int>("conditions");
        QTest::newRow("type 3: twelve") << 3 << 12;
        QTest::newRow("type 4: eight") << 4 << 8;
    }
    void conditionListByModel()
    {
        QFETCH(int, model);
        QFETCH(int, conditions);
        EditorWindow w(model, EditorWindow::Shown, WindowSize);
        widgets::DataGrid *g = w.grid(ctl::OutputFunctionsGrid);
        clickCell(g, u"_CondFunzionamento", 0);
        // The combo box comes from the grid engine by editor name. It is checked for null and for
        // being visible, as the item count would mean little for a box that is not open on the
        // cell.
        auto *box = qobject_cast<widgets::DbComboBox *>(w.editor().Engine()->Editor(ctl::OutputFunctionEditor));
        QVERIFY(box && box->isVisible());
        QCOMPARE(box->items().size(), conditions);
        clickCell(g, u"_FunzioneUscita", 0);
        // The box is not fetched again: clicking another column refills it, this time with the
        // functions of the model under test.
        QCOMPARE(box->items(), words().OutputFunctionListOf(model)->Items());
        // Only the pulse times are typed.
        clickCell(g, u"_PulseDuration", 0);
        // Typing is switched per column as cells are clicked. The pulse cell comes first, so the
        // name cell after it shows that the option is also turned off again.
        QVERIFY(g->testOption(widgets::DataGrid::Editing));
        clickCell(g, u"_Nome", 0);
        QVERIFY(!g->testOption(widgets::DataGrid::Editing));
    }

    void linkPanelFollowsTheFunction_data()
    {
        QTest::addColumn<QString>("function");
        QTest::addColumn<bool>("zones");
        QTest::addColumn<bool>("users");
        QTest::newRow("Zona") << "Zona" << true << false;
        QTest::newRow("Multifunction") << "Multifunction" << false << true;
        QTest::newRow("Pilot") << "Pilot" << false << false;
    }
    void linkPanelFollowsTheFunction()
    {
        QFETCH(QString, function);
        QFETCH(bool, zones);
        QFETCH(bool, users);
        EditorWindow w(3, EditorWindow::Shown, WindowSize);
        chooseOutput(w, function);
        // isVisibleTo the page control checks the group and everything between the two, so a
        // hidden page or panel counts as hidden. chooseOutput has already opened the sub-page.
        QCOMPARE(w.editor().Control(ctl::OutputZoneLinksGroup)->isVisibleTo(w.editor().PageControl), zones);
        QCOMPARE(w.editor().Control(ctl::OutputUserLinksGroup)->isVisibleTo(w.editor().PageControl), users);
    }

    // The link groups stand in their panels as laid out, the candidates' group titled
    // with the name of the output chosen on any output grid.
    void linkGroupsCarryTheOutputsName_data()
    {
        QTest::addColumn<QString>("function");
        QTest::addColumn<QString>("panel");
        QTest::addColumn<QString>("candidates");
        QTest::addColumn<QString>("candidatesGrid");
        QTest::addColumn<QString>("links");
        QTest::addColumn<QString>("linksGrid");
        // After the function, a row names the whole panel, then the candidates' group with its
        // grid, then the links' group with its grid.
        QTest::newRow("Zona") << "Zona" << ctl::OutputZoneLinksGroup.toString()
                              << ctl::OutputZoneCandidatesGroup.toString() << ctl::OutputZoneCandidatesGrid.toString()
                              << ctl::OutputZoneLinksListGroup.toString() << ctl::OutputZoneLinksGrid.toString();
        QTest::newRow("Codigo de usuario") << "Codigo de usuario" << ctl::OutputUserLinksGroup.toString()
                                           << ctl::OutputUserCandidatesGroup.toString()
                                           << ctl::OutputUserCandidatesGrid.toString()
                                           << ctl::OutputUserLinksListGroup.toString()
                                           << ctl::OutputUserLinksGrid.toString();
    }
    void linkGroupsCarryTheOutputsName()
    {
        QFETCH(QString, function);
        QFETCH(QString, panel);
        QFETCH(QString, candidates);
        QFETCH(QString, candidatesGrid);
        QFETCH(QString, links);
        QFETCH(QString, linksGrid);
        EditorWindow w(3, EditorWindow::Shown, WindowSize);
        ds::DataSet &outputs = *w.shell->DM()->CDSet_Uscite;
        // Two outputs get different names but the same function, so moving between them changes
        // the title while the panel in use stays the same.
        for (int rec : {3, 5}) {
            testsupport::setAt(outputs, rec, u"_FunzioneUscita", function);
            testsupport::setAt(outputs, rec, u"_Nome", QStringLiteral("PUERTA %1").arg(rec));
        }
        auto *group = w.editor().Control<QGroupBox>(candidates);
        auto *beside = w.editor().Control<QGroupBox>(links);
        QVERIFY(group && beside);
        // The grids must sit directly in their groups, whereas the groups may lie at any depth
        // inside the panel, which is why isAncestorOf is used for those.
        QCOMPARE(w.editor().Control(candidatesGrid)->parentWidget(), group);
        QCOMPARE(w.editor().Control(linksGrid)->parentWidget(), beside);
        QVERIFY(w.editor().Control(panel)->isAncestorOf(group));
        QVERIFY(w.editor().Control(panel)->isAncestorOf(beside));

        clickCell(w.grid(ctl::OutputLinkListGrid), u"_Nome", 2);
        repaint(w.grid(ctl::OutputLinkListGrid));
        QVERIFY(group->isVisible());
        QCOMPARE(group->title(), QStringLiteral("PUERTA 3"));
        // Both candidate groups take the title, including the one whose panel the function keeps
        // hidden.
        for (QStringView other : {ctl::OutputZoneCandidatesGroup, ctl::OutputUserCandidatesGroup})
            QCOMPARE(w.editor().Control<QGroupBox>(other)->title(), QStringLiteral("PUERTA 3"));
        QVERIFY(beside->isVisible());
        QVERIFY(beside->title().isEmpty());

        widgets::DataGrid *functions = w.grid(ctl::OutputFunctionsGrid);
        // Chosen on another page's grid this time: row 4 is output 5, and the title has to follow
        // even though the link sub-page is no longer the place of the click.
        clickCell(functions, u"_Nome", 4);
        repaint(functions);
        QCOMPARE(group->title(), QStringLiteral("PUERTA 5"));
    }

    // Zones chosen by click are linked once; a chosen link is removed; the commands follow.
    void zoneLinksByClick()
    {
        EditorWindow w(3, EditorWindow::Shown, WindowSize);
        chooseOutput(w, QStringLiteral("Zona"));
        widgets::DataGrid *zones = w.grid(ctl::OutputZoneCandidatesGrid);
        widgets::DataGrid *links = w.grid(ctl::OutputZoneLinksGrid);
        ds::DataSet &inLink = *w.shell->DM()->CDSet_InLink;
        // Output 1 may already have links, so later counts are compared with this number and not
        // with zero.
        const int before = inLink.recordCount();
        clickCell(zones, u"_Nome", 1);
        QCOMPARE(zones->selectedRowCount(), 1);
        QVERIFY(w.editor().Action2->isEnabled());
        // A second click on the same row takes it out of the selection again, and add goes off
        // with the last chosen row.
        clickCell(zones, u"_Nome", 1);
        QCOMPARE(zones->selectedRowCount(), 0);
        QVERIFY(!w.editor().Action2->isEnabled());
        clickCell(zones, u"_Nome", 1);
        // A right press keeps adding on while rows are chosen; a left one on no row turns it off.
        const QPoint inside = zones->visualRect(zones->tableModel()->index(1, zones->columnOfField(u"_Nome"))).center();
        // Press and release are sent separately with the right button. They leave the row chosen,
        // so add has to stay on.
        QTest::mousePress(zones->viewport(), Qt::RightButton, {}, inside);
        QTest::mouseRelease(zones->viewport(), Qt::RightButton, {}, inside);
        QVERIFY(w.editor().Action2->isEnabled());
        // Clears the rows without a click, so the command has no click to follow. The next press
        // must work out the state anew and turn add off.
        zones->clearRowSelection();
        QTest::mousePress(zones->viewport(), Qt::RightButton, {}, inside);
        QTest::mouseRelease(zones->viewport(), Qt::RightButton, {}, inside);
        QVERIFY(!w.editor().Action2->isEnabled());
        clickCell(zones, u"_Nome", 1);
        clickCell(zones, u"_Nome", 4);
        // The handler is called directly, with two rows chosen, so exactly two links are expected.
        w.editor().Action2Execute();
        QCOMPARE(inLink.recordCount(), before + 2);
        // Adding an already linked zone adds nothing.
        clickCell(zones, u"_Nome", 4);
        w.editor().Action2Execute();
        QCOMPARE(inLink.recordCount(), before + 2);
        clickCell(links, u"_Nome", 0);
        QVERIFY(w.editor().Action3->isEnabled());
        clickCell(links, u"_Nome", 0);
        QVERIFY(!w.editor().Action3->isEnabled());
        // The click before this one took the link out of the selection, so it is chosen again
        // here; otherwise there would be nothing to remove. One of the two new links goes, leaving
        // before + 1.
        clickCell(links, u"_Nome", 0);
        w.editor().Action3Execute();
        QCOMPARE(inLink.recordCount(), before + 1);
    }

    // The row being typed into takes its position as _ID when its number cell is
    // focused, on the grids that number their rows; the others leave it alone.
    void rowNumberRule_data()
    {
        QTest::addColumn<QString>("grid");
        QTest::addColumn<QString>("focused");
        QTest::addColumn<bool>("renumbered");
        QTest::newRow("zone words: number cell renumbers") << ctl::ZoneWordsGrid.toString() << "_ID" << true;
        QTest::newRow("zone functions: number cell renumbers") << ctl::ZoneFunctionsGrid.toString() << "_ID" << true;
        QTest::newRow("output words: number cell renumbers") << ctl::OutputWordsGrid.toString() << "_ID" << true;
        QTest::newRow("zone words: name cell waits") << ctl::ZoneWordsGrid.toString() << "_Nome" << false;
        QTest::newRow("call types: no numbering") << ctl::ZonePhonesGrid.toString() << "_ID" << false;
        QTest::newRow("output functions: no numbering") << ctl::OutputFunctionsGrid.toString() << "_ID" << false;
    }
    void rowNumberRule()
    {
        QFETCH(QString, grid);
        QFETCH(QString, focused);
        QFETCH(bool, renumbered);
        EditorWindow w(3, EditorWindow::Shown, WindowSize);
        widgets::DataGrid *g = w.grid(grid);
        ds::DataSet &t = *g->dataSet();
        g->setFocus();
        // Moves the current cell without a mouse click, so only the focus can set off the
        // renumbering.
        g->setCurrentIndex(g->tableModel()->index(2, g->columnOfField(focused)));
        QApplication::processEvents();
        // Row 2 is record 3: the data set has followed the grid, and the edit below lands on the
        // right record.
        QCOMPARE(t.recNo(), 3);
        t.edit();
        // 99 is a number the row cannot have by position, so it is easy to tell whether it was
        // replaced.
        t.fieldByName(u"_ID").setAsInteger(99);
        repaint(g);
        QApplication::processEvents();
        // On a numbering grid the record is also stored, which puts the data set back in Browse;
        // elsewhere it is still being edited and keeps 99.
        QCOMPARE(t.state() == ds::State::Browse, renumbered);
        QCOMPARE(t.fieldByName(u"_ID").asInteger(), renumbered ? 3 : 99);
        // Drops the pending 99, so that the last check finds 3 in both cases: once by renumbering,
        // once because the edit was undone.
        if (!renumbered)
            t.cancel();
        QCOMPARE(testsupport::textAt(t, 3, u"_ID"), QStringLiteral("3"));
    }

    // The user lookup serves only a zone whose function takes partitions, and its list
    // opens 30 pixels wider than the box.
    void linkedUserLookup_data()
    {
        QTest::addColumn<bool>("takesPartitions");
        QTest::newRow("zone taking partitions: list 30 px wider") << true;
        QTest::newRow("zone without partitions: no lookup") << false;
    }
    void linkedUserLookup()
    {
        QFETCH(bool, takesPartitions);
        EditorWindow w(3, EditorWindow::Shown, WindowSize);
        ds::DataSet &zones = *w.shell->DM()->CDSet_Ingressi;
        testsupport::setAt(zones, 1, u"_EnablePzX", takesPartitions);
        widgets::DataGrid *g = w.grid(ctl::ZonePartitionsGrid);
        clickCell(g, u"_LinkUser", 0);
        auto *lookup = qobject_cast<widgets::DbLookupComboBox *>(w.editor().Engine()->Editor(ctl::ZoneUserEditor));
        // The lookup exists in both cases; only its visibility depends on the zone.
        QVERIFY(lookup);
        QCOMPARE(lookup->isVisible(), takesPartitions);
        if (!takesPartitions)
            return;
        lookup->showPopup();
        QApplication::processEvents();
        QVERIFY(lookup->view()->isVisible());
        // The minimum is exact, so a box 120 pixels wide asks for 150. The width actually shown
        // may be larger, which is why the next check is only a lower bound.
        QCOMPARE(lookup->view()->minimumWidth(), lookup->width() + 30);
        QVERIFY(lookup->view()->width() >= lookup->width() + 30);
        // Closes the list before the editor window is destroyed at the end of the test.
        lookup->hidePopup();
    }

    // The wiring panel comes from the page data and folds to its title on a click.
    void wiringPanelFolds()
    {
        EditorWindow w(1, EditorWindow::Shown, WindowSize);
        // Called for its effect, and the result is dropped: the zone functions page has to be open
        // for the visibility checks below.
        w.grid(ctl::ZoneFunctionsGrid);
        auto *group = w.editor().Control(ctl::WiringPanelGroup);
        auto *panel = w.editor().Control<QGroupBox>(ctl::WiringPanel);
        QWidget *picture = w.editor().Control(ctl::WiringPicture);
        QVERIFY(group && panel && picture);
        // The picture lies in the panel and the label in the picture, so hiding the picture on
        // folding takes the label with it.
        QCOMPARE(picture->parentWidget(), panel);
        QCOMPARE(w.editor().Control(ctl::WiringLabel0)->parentWidget(), picture);
        QCOMPARE(group->height(), 286);
        QVERIFY(picture->isVisible());
        // QGroupBox keeps its own option setup protected, so the option is filled here by hand.
        // The check box must be among the sub-controls and the title must be set, or the style
        // could place the box elsewhere and the click would miss.
        QStyleOptionGroupBox o;
        o.initFrom(panel);
        o.subControls = QStyle::SC_GroupBoxCheckBox | QStyle::SC_GroupBoxLabel;
        o.text = panel->title();
        o.features = QStyleOptionFrame::None;
        const QRect box = panel->style()->subControlRect(QStyle::CC_GroupBox, &o, QStyle::SC_GroupBoxCheckBox, panel);
        QTest::mouseClick(panel, Qt::LeftButton, {}, box.center());
        QApplication::processEvents();
        // Only the title strip is left of the 286 pixels, and the second click below has to bring
        // back exactly that height.
        QCOMPARE(group->height(), 30);
        QVERIFY(!picture->isVisible());
        screensnap::snap(w.editor(), QStringLiteral("zones-model1-wiring-folded"));
        // The same point is used again, which works because the check box stays where it was when
        // the panel folds.
        QTest::mouseClick(panel, Qt::LeftButton, {}, box.center());
        QApplication::processEvents();
        QCOMPARE(group->height(), 286);
        QVERIFY(picture->isVisible());
    }

    // A partition the board lacks has its column hidden, and shows a bare face (no
    // box, no value) should the column be shown.
    void absentPartitionsShowABareFace_data()
    {
        QTest::addColumn<int>("model");
        QTest::addColumn<QString>("field");
        QTest::addColumn<bool>("bare");
        // The rows marked true name a partition the type lacks. Type 4 is tried on both sides of
        // its limit: partition 4 has a box and partition 5 does not.
        QTest::newRow("type 1 partition 6") << 1 << "_Pz6" << true;
        QTest::newRow("type 2 partition 8") << 2 << "_Pz8" << true;
        QTest::newRow("type 4 partition 5") << 4 << "_Pz5" << true;
        QTest::newRow("type 5 partition 7") << 5 << "_Pz7" << true;
        QTest::newRow("type 4 partition 4 has its box") << 4 << "_Pz4" << false;
        QTest::newRow("type 3 partition 5 has its box") << 3 << "_Pz5" << false;
    }
    void absentPartitionsShowABareFace()
    {
        QFETCH(int, model);
        QFETCH(QString, field);
        QFETCH(bool, bare);
        EditorWindow w(model, EditorWindow::Shown, WindowSize);
        widgets::DataGrid *g = w.grid(ctl::ZonePartitionsGrid);
        const int column = g->columnOfField(field);
        QVERIFY(column >= 0);
        QCOMPARE(g->gridColumn(column).visible, !bare);
        // A hidden column has no cell rectangle to grab, so it is forced open before the picture
        // is taken.
        g->setColumnVisible(column, true);
        // The outcome must be the same whether or not the zone takes partitions: an absent
        // partition stays bare, and a present one never looks like a bare face.
        for (bool takes : {false, true}) {
            testsupport::setAt(*w.shell->DM()->CDSet_Ingressi, 2, u"_EnablePzX", takes);
            const QImage cell = cellImage(g, field, 1);
            QVERIFY(!cell.isNull());
            QCOMPARE(cell == bareFace(cell.size()), bare);
        }
    }

    // A chosen link row shows its colour as a band behind the text, on the face.
    void chosenLinkRowsShowABand()
    {
        EditorWindow w(3, EditorWindow::Shown, WindowSize);
        testsupport::setAt(*w.shell->DM()->CDSet_Uscite, 1, u"_FunzioneUscita", QStringLiteral("Zona"));
        widgets::DataGrid *outputs = w.grid(ctl::OutputLinkListGrid);
        clickCell(outputs, u"_Nome", 0);
        widgets::DataGrid *zones = w.grid(ctl::OutputZoneCandidatesGrid);
        clickCell(zones, u"_Nome", 1);
        clickCell(zones, u"_Nome", 3);
        // Row 3 is clicked twice and ends up unchosen, so it must have lost its band, while row 1
        // keeps the one from its single click.
        clickCell(zones, u"_Nome", 3);
        const QColor green(0, 128, 0);
        const QImage chosen = cellImage(zones, u"_Nome", 1);
        const QImage unchosen = cellImage(zones, u"_Nome", 3);
        // The text covers part of the band and its size depends on the font, so a modest minimum
        // is used and not an exact count.
        QVERIFY(pixelsOf(chosen, green) > 20);
        QCOMPARE(pixelsOf(unchosen, green), 0);
        // Only behind the text: the cell's far end is the face.
        QCOMPARE(pixelsOf(chosen, green, QRect(chosen.width() - 4, 0, 3, chosen.height())), 0);
        // Row 1 is still chosen, so this gives the links grid at least one row for the click
        // below.
        w.editor().Action2Execute();
        widgets::DataGrid *links = w.grid(ctl::OutputZoneLinksGrid);
        clickCell(links, u"_Nome", 0);
        // Plain red in QColor's order, the same colour the rule gives as 0x0000FF.
        QVERIFY(pixelsOf(cellImage(links, u"_Nome", 0), QColor(255, 0, 0)) > 20);
    }

    // The output list of the link sub-page titles its name column as the other output grids do.
    void outputListNameTitle()
    {
        EditorWindow w(3, EditorWindow::Shown, WindowSize);
        widgets::DataGrid *list = w.grid(ctl::OutputLinkListGrid);
        // Read from the grid's own model, so this is the title the header shows and not a name
        // from the data set.
        const QString title = list->model()->headerData(list->columnOfField(u"_Nome"), Qt::Horizontal).toString();
        QCOMPARE(title, QStringLiteral("SALIDAS"));
    }

    // The number column of the link grids shows each row's number beside its name.
    void linkGridsShowTheirNumbers_data()
    {
        QTest::addColumn<QString>("function");
        QTest::addColumn<QString>("grid");
        QTest::newRow("zones to link") << "Zona" << ctl::OutputZoneCandidatesGrid.toString();
        QTest::newRow("users to link") << "Multifunction" << ctl::OutputUserCandidatesGrid.toString();
    }
    void linkGridsShowTheirNumbers()
    {
        QFETCH(QString, function);
        QFETCH(QString, grid);
        EditorWindow w(3, EditorWindow::Shown, WindowSize);
        chooseOutput(w, function);
        widgets::DataGrid *g = w.grid(grid);
        repaint(g);
        const QImage number = cellImage(g, u"_ID", 1);
        // Counts dark pixels, below 100 on a grey scale of 0 to 255. The row is not chosen, so
        // digits are dark on a light face, and more than five such pixels mean that something was
        // drawn.
        int ink = 0;
        for (int y = 0; y < number.height(); ++y)
            for (int x = 0; x < number.width(); ++x)
                ink += qGray(number.pixel(x, y)) < 100 ? 1 : 0;
        QVERIFY2(ink > 5, qPrintable(QStringLiteral("no digits drawn in %1").arg(grid)));
    }

    // A narrow link pane scrolls; the link grids keep a usable width.
    void narrowLinkPaneScrolls_data()
    {
        QTest::addColumn<QString>("function");
        QTest::addColumn<QString>("grid");
        QTest::addColumn<int>("pane");
        QTest::addColumn<bool>("scrolls");
        QTest::newRow("zones, narrow pane scrolls") << "Zona" << ctl::OutputZoneCandidatesGrid.toString() << 150
                                                    << true;
        QTest::newRow("users, narrow pane scrolls") << "Multifunction" << ctl::OutputUserCandidatesGrid.toString()
                                                    << 150 << true;
        QTest::newRow("zones, wide pane fits") << "Zona" << ctl::OutputZoneLinksGrid.toString() << 800 << false;
    }
    void narrowLinkPaneScrolls()
    {
        QFETCH(QString, function);
        QFETCH(QString, grid);
        QFETCH(int, pane);
        QFETCH(bool, scrolls);
        EditorWindow w(3, EditorWindow::Shown, WindowSize);
        testsupport::setAt(*w.shell->DM()->CDSet_Uscite, 1, u"_FunzioneUscita", function);
        clickCell(w.grid(ctl::OutputLinkListGrid), u"_Nome", 0);
        auto *scroll = w.editor().findChild<QScrollArea *>(QStringLiteral("ScrollBox_Links"));
        QVERIFY(scroll);
        // The scroll area has to be a direct child of the splitter, since its width is set through
        // the splitter's sizes.
        auto *splitter = qobject_cast<QSplitter *>(scroll->parentWidget());
        QVERIFY(splitter);
        const QList<int> sizes = splitter->sizes();
        const int total = std::accumulate(sizes.begin(), sizes.end(), 0);
        // The total is kept and only shared out anew: with 1200 pixels and a pane of 150, the list
        // gets 1050. The pane is the second entry, so the order matters.
        splitter->setSizes({total - pane, pane});
        QApplication::processEvents();
        // Shows that the pane really became narrow; a minimum width on its contents could have
        // held it open and made the scrolling check meaningless. One pixel is allowed for
        // rounding.
        QVERIFY(scroll->width() <= pane + 1);
        // A scroll bar's maximum is above zero only when there is something to scroll to, so this
        // works whether or not the bar is drawn.
        QCOMPARE(scroll->horizontalScrollBar()->maximum() > 0, scrolls);
        screensnap::snap(w.editor(), QStringLiteral("outputs-links-%1-%2").arg(grid).arg(pane));
        // Fitted to the width it keeps, the link grid needs no scrolling of its own.
        auto *g = w.editor().Control<widgets::DataGrid>(grid);
        gridutils::FixDBGridColumnsWidth(g);
        QApplication::processEvents();
        // Zero means that the columns fit the grid exactly or with room to spare, so only the pane
        // around it scrolls.
        QCOMPARE(g->horizontalScrollBar()->maximum(), 0);
    }

    // A chosen zone row keeps the selection look with its number readable.
    void chosenRowKeepsItsNumber_data()
    {
        QTest::addColumn<QString>("grid");
        QTest::newRow("zone words") << ctl::ZoneWordsGrid.toString();
        QTest::newRow("zone functions") << ctl::ZoneFunctionsGrid.toString();
        QTest::newRow("output words") << ctl::OutputWordsGrid.toString();
    }
    void chosenRowKeepsItsNumber()
    {
        QFETCH(QString, grid);
        EditorWindow w(3, EditorWindow::Shown, WindowSize);
        widgets::DataGrid *g = w.grid(grid);
        clickCell(g, u"_Nome", 2);
        QVERIFY(g->isCurrentRowSelected());
        const QImage number = cellImage(g, u"_ID", 2);
        // The cell must still show the palette's highlight around the digits; the count is loose
        // because digits and font differ.
        QVERIFY(pixelsOf(number, g->palette().color(QPalette::Highlight)) > 20);
        // The number's strokes, light on the highlight.
        int light = 0;
        // The reverse of the test in linkGridsShowTheirNumbers: on the dark highlight the digits
        // are looked for as pixels above 200.
        for (int y = 0; y < number.height(); ++y)
            for (int x = 0; x < number.width(); ++x)
                light += qGray(number.pixel(x, y)) > 200 ? 1 : 0;
        QVERIFY(light > 5);
    }

    // A click flips a yes/no cell where the row allows it, and spreads over the chosen rows.
    void yesNoCellsFlip_data()
    {
        QTest::addColumn<QString>("grid");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("function");
        QTest::addColumn<bool>("flips");
        // The function matters only for the phone cells, which react for Pilot and Multifunction
        // but not for Chime. It is left empty for the zone grids, where no output function is
        // written.
        QTest::newRow("auto reset") << ctl::OutputFunctionsGrid.toString() << "_AutoReset" << "Zona" << true;
        QTest::newRow("phone of a Pilot output") << ctl::OutputPhonesGrid.toString() << "_AssociaTel2" << "Pilot"
                                                 << true;
        QTest::newRow("phone of a Multifunction output") << ctl::OutputPhonesGrid.toString() << "_AssociaTel1"
                                                         << "Multifunction" << true;
        QTest::newRow("phone of a Chime output") << ctl::OutputPhonesGrid.toString() << "_AssociaTel1" << "Chime"
                                                 << false;
        QTest::newRow("zone test") << ctl::ZoneFunctionsGrid.toString() << "_Test" << "" << true;
        QTest::newRow("zone keypad buzzer") << ctl::ZoneFunctionsGrid.toString() << "_BuzzTast" << "" << true;
    }
    void yesNoCellsFlip()
    {
        QFETCH(QString, grid);
        QFETCH(QString, field);
        QFETCH(QString, function);
        QFETCH(bool, flips);
        EditorWindow w(3, EditorWindow::Shown, WindowSize);
        widgets::DataGrid *g = w.grid(grid);
        ds::DataSet &t = *g->dataSet();
        // Starts the three rows at false, so afterwards true means flipped and false means
        // untouched.
        for (int rec : {1, 2, 3}) {
            if (!function.isEmpty())
                testsupport::setAt(t, rec, u"_FunzioneUscita", function);
            testsupport::setAt(t, rec, field, false);
        }
        // A plain click starts the selection, and the click with Ctrl adds the second row to it.
        clickCell(g, u"_Nome", 0);
        clickCell(g, u"_Nome", 1, Qt::ControlModifier);
        // This click does two things: it adds the third row to the selection and it lands on the
        // yes/no cell, so the flip applies to all three rows.
        clickCell(g, field, 2, Qt::ControlModifier);
        // Moves the cursor to the record and reads the field there; the grid's current row may
        // move with it, so it is used only after the clicks.
        const auto on = [&](int rec) {
            t.setRecNo(rec);
            return t.fieldByName(field).asBoolean();
        };
        for (int rec : {1, 2, 3})
            QCOMPARE(on(rec), flips);
        // Row 4 was never chosen and must not have been changed along with the others.
        QVERIFY(!on(4));
    }

    void pictures_data()
    {
        QTest::addColumn<int>("model");
        QTest::newRow("model 3") << 3;
        QTest::newRow("model 1") << 1;
    }
    // Takes pictures and checks no results of its own. Records are prepared first so that the
    // pages have something to show.
    void pictures()
    {
        QFETCH(int, model);
        EditorWindow w(model, EditorWindow::Shown, WindowSize);
        ds::DataSet &zones = *w.shell->DM()->CDSet_Ingressi;
        // Zones 3 and 7 form a pair on model 1, and the clicks at row 2 below choose zone 3, so
        // its wiring is the one shown.
        testsupport::setAt(zones, 3, u"_TipoIngresso", TwoZone);
        testsupport::setAt(zones, 7, u"_TipoIngresso", TwoZone);
        testsupport::setAt(*w.shell->DM()->CDSet_Uscite, 1, u"_FunzioneUscita", QStringLiteral("Zona"));
        const QString base = QStringLiteral("zones-model%1-").arg(model);
        for (QStringView name : {ctl::ZoneWordsGrid, ctl::ZoneFunctionsGrid, ctl::ZonePhonesGrid,
                                 ctl::ZonePartitionsGrid, ctl::ZoneAdaptationGrid}) {
            widgets::DataGrid *g = w.grid(name);
            clickCell(g, u"_Nome", 2);
            screensnap::snap(w.editor(), base + name.toString());
        }
        w.editor().PageControl->setCurrentWidget(w.editor().Control(ctl::MessageWordsSheet));
        screensnap::snap(w.editor(), base + ctl::MessageWordsGrid.toString());
        // Row 0 is output 1, which was given the function Zona above, so the zone links panel is
        // the one that appears for the last grid.
        for (QStringView name : {ctl::OutputWordsGrid, ctl::OutputFunctionsGrid, ctl::OutputPhonesGrid,
                                 ctl::OutputLinkListGrid}) {
            widgets::DataGrid *g = w.grid(name);
            clickCell(g, u"_Nome", 0);
            // The link sub-page needs links before it is worth a picture, so the zones at rows 2
            // and 3 are linked first.
            if (name == ctl::OutputLinkListGrid) {
                clickCell(w.grid(ctl::OutputZoneCandidatesGrid), u"_Nome", 2);
                clickCell(w.grid(ctl::OutputZoneCandidatesGrid), u"_Nome", 3);
                w.editor().Action2Execute();
                // One candidate and one existing link are then chosen, so that both band colours
                // appear in the same picture.
                clickCell(w.grid(ctl::OutputZoneCandidatesGrid), u"_Nome", 5);
                clickCell(w.grid(ctl::OutputZoneLinksGrid), u"_Nome", 0);
            }
            screensnap::snap(w.editor(), base + name.toString());
        }
    }
};

TREMAVO_TEST(TstZonePages)
#include "tst_zonepages.moc"

