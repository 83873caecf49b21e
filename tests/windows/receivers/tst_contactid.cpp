// The Contact ID page in the real window: the event rows a panel type does not allow
// read "INDISPONIBL", hide their code and receivers, ignore clicks and stay out of
// the rows a code or receiver spreads over; the backup receivers have no coding of
// their own; one 4+2 code box at most is up; pictures of the phone book, system event
// and Contact ID pages.
#include "model/ControlNames.h"
#include "windows/support/CellPictures.h"
#include "windows/support/EditorWindow.h"
#include "windows/support/ScreenSnap.h"
#include "support/TestRegistry.h"
#include "platform/dataset/DataSet.h"
#include "platform/widgets/BoundComboBox.h"
#include "platform/widgets/DbComboBox.h"
#include "windows/editor/GridEngine.h"
#include "windows/editor/GridUtils.h"

namespace {

// Looks the box up by control name through the form's engine. The result is null when that editor
// is not a DbComboBox, so a caller that doesn't check it first relies on the name being right.
widgets::DbComboBox *editor(TForm6 &e, QStringView name)
{
    return qobject_cast<widgets::DbComboBox *>(e.Engine()->Editor(name));
}

// The 256 two-digit codes in ascending order, "00" to "FF". Zero padding and upper case both
// matter because codeBoxes compares this list with the box's items exactly: 10 gives "0a", then
// "0A".
QStringList hexCodes()
{
    QStringList out;
    for (int i = 0; i < 256; ++i)
        out << QStringLiteral("%1").arg(i, 2, 16, QLatin1Char('0')).toUpper();
    return out;
}

} // namespace

// Qt Test runs each private slot once per row of the slot with the same name plus _data. The class
// has no fields: every test builds its own EditorWindow, anew for each data row. Rows are counted
// in two ways throughout: record numbers (setRecNo, recNo) start at 1, grid rows (cellPicture,
// clickCell, index) at 0, hence the many "row - 1".
class TstContactId : public QObject {
    Q_OBJECT
private slots:
    void eventRows_data()
    {
        QTest::addColumn<int>("model");
        QTest::addColumn<int>("row");
        QTest::addColumn<bool>("inert");
        // These four rows are not allowed under either type, so the loop adds eight cases. Row 24
        // depends on the type and is listed by hand below.
        for (int row : {1, 5, 22, 23}) {
            QTest::addRow("type 3, row %d not allowed", row) << 3 << row << true;
            QTest::addRow("type 7, row %d not allowed", row) << 7 << row << true;
        }
        QTest::newRow("type 7, row 24 not allowed") << 7 << 24 << true;
        // Same row as the case above with the opposite result, which shows that the panel type
        // decides and not the row number alone.
        QTest::newRow("type 3, row 24 editable") << 3 << 24 << false;
        QTest::newRow("type 1, row 24 editable") << 1 << 24 << false;
        QTest::newRow("type 3, row 2 editable") << 3 << 2 << false;
        QTest::newRow("type 7, row 21 editable") << 7 << 21 << false;
        QTest::newRow("type 3, a zone's row editable") << 3 << 29 << false;
    }
    // What a row shows, and what a click on a receiver and on the code does there.
    void eventRows()
    {
        QFETCH(int, model);
        QFETCH(int, row);
        QFETCH(bool, inert);
        EditorWindow p(model, EditorWindow::OpenedFromRegistry);
        // Checks that the model asked for really reached the data module. Otherwise the expected
        // result of the data row would be held against another panel type.
        QCOMPARE(p.shell->DM()->GetSystemType(), model);
        TForm6 &e = p.showContactIdSheet(1);
        auto *g = e.Control<widgets::DataGrid>(ctl::ContactIdEventsGrid);
        QVERIFY(g && g->isVisible());
        ds::DataSet &events = *p.shell->DM()->CDSet_ContactID_Eventi;
        // The event list must reach the tested row, or the setRecNo below would have no such
        // record to go to.
        QVERIFY(events.recordCount() >= row);
        const int name = g->columnOfField(u"_Nome");
        const int code = g->columnOfField(u"_CodiceIDC");
        const int tel1 = g->columnOfField(u"_Tel1");
        QVERIFY(name >= 0 && code >= 0 && tel1 >= 0);
        events.setRecNo(row);
        const QString eventName = events.fieldByName(u"_Nome").asString();
        const QString eventCode = events.fieldByName(u"_CodiceIDC").asString();
        // A stored code is needed for the picture checks to mean anything: with an empty one, an
        // editable cell would look the same as a hidden code.
        QVERIFY(!eventCode.isEmpty());
        events.setRecNo(row == 1 ? 2 : 1); // painted as a plain cell, not the current one

        // Both pictures are taken before the clicks further down, since a click makes the tested
        // row the current one.
        const QImage nameCell = cellPicture(g, name, row - 1);
        const QImage codeCell = cellPicture(g, code, row - 1);
        // Comparing the equality with inert tests both directions: a row not allowed must match
        // the "INDISPONIBL" face on the read-only colour pixel for pixel, and an editable row must
        // differ from it.
        QCOMPARE(nameCell == faceWithText(g, nameCell, QStringLiteral("INDISPONIBL"), false, gridutils::ReadOnlyCellColor),
                 inert);
        QCOMPARE(codeCell == faceWithText(g, codeCell, QString(), false), inert);
        if (!inert)
            QCOMPARE(codeCell, faceWithText(g, codeCell, eventCode, true));
        // The eight receiver flags are taken as eight neighbouring columns starting at _Tel1.
        // Hidden ones are skipped because they have no cell to picture.
        for (int k = 0; k < 8; ++k) {
            const int column = tel1 + k;
            if (!g->gridColumn(column).visible)
                continue;
            const QImage flag = cellPicture(g, column, row - 1);
            // The mark's colour is expected in each visible flag cell of an editable row, whatever
            // the flag's value, and nowhere in a row not allowed.
            QCOMPARE(hasColour(flag, gridutils::CheckMagenta), !inert);
            QCOMPARE(flag == faceWithText(g, flag, QString(), false), inert);
        }

        const bool before = events.fieldByName(u"_Tel1").asBoolean();
        clickCell(g, tel1, row - 1);
        // Even a row not allowed becomes the current record when clicked; only its values stay as
        // they are.
        QCOMPARE(events.recNo(), row);
        QCOMPARE(events.fieldByName(u"_Tel1").asBoolean(), inert ? before : !before);
        // The click must not leave the record open for editing, whether it flipped the flag or was
        // ignored.
        QCOMPARE(events.state(), ds::State::Browse);
        // "INDISPONIBL" exists only in the painting. The record keeps its real event name.
        QCOMPARE(events.fieldByName(u"_Nome").asString(), eventName);

        widgets::DbComboBox *box = editor(e, ctl::ContactIdCodeEditor);
        QVERIFY(box);
        clickCell(g, code, row - 1);
        QCOMPARE(box->isVisible(), !inert);
        if (!inert) {
            // One entry for each code from 100 to 999, so an entry's index is its code minus 100:
            // index 899 holds "999".
            QCOMPARE(box->count(), 900);
            QCOMPARE(box->itemText(0), QStringLiteral("100"));
            QCOMPARE(box->itemText(899), QStringLiteral("999"));
        }
        // Opening the box, or being refused it, must not change the stored code; only picking an
        // item may do that.
        QCOMPARE(events.fieldByName(u"_CodiceIDC").asString(), eventCode);
    }

    // A receiver flag spreads over the selected rows, but not onto a row not allowed.
    void receiverFlagSpreads()
    {
        EditorWindow p(3, EditorWindow::OpenedFromRegistry);
        TForm6 &e = p.showContactIdSheet(1);
        auto *g = e.Control<widgets::DataGrid>(ctl::ContactIdEventsGrid);
        ds::DataSet &events = *p.shell->DM()->CDSet_ContactID_Eventi;
        // The models show the first receiver's column only.
        const int tel1 = g->columnOfField(u"_Tel1");
        // Reading a value moves the dataset's current record to rec and leaves it there.
        const auto value = [&](int rec) {
            events.setRecNo(rec);
            return events.fieldByName(u"_Tel1").asBoolean();
        };
        const bool before4 = value(4);
        const int name = g->columnOfField(u"_Nome");
        // Grid rows 1 and 2 are records 2 and 3. Clicking in the name column selects them without
        // touching a flag.
        clickCell(g, name, 1);
        clickCell(g, name, 2, Qt::ControlModifier);
        QCOMPARE(g->selectedRowCount(), 2);
        // Ctrl keeps records 2 and 3 selected while record 4 joins them, so the flip reaches all
        // three.
        clickCell(g, tel1, 3, Qt::ControlModifier); // row 4
        QCOMPARE(value(4), !before4);
        // The other rows take the new value of the clicked row and do not flip their own. If
        // record 4 was off, then 2, 3 and 4 all end up on, even if 2 was on already.
        QCOMPARE(value(2), !before4);
        QCOMPARE(value(3), !before4);
        const bool before5 = value(5);
        clickCell(g, tel1, 4); // row 5, not allowed: nothing moves anywhere
        QCOMPARE(value(5), before5);
        QCOMPARE(value(4), !before4);
    }

    // A row not allowed cannot be chosen with the others, so neither a receiver flag
    // nor a code spreads onto it.
    void spreadLeavesRowsNotAllowed_data()
    {
        QTest::addColumn<int>("model");
        QTest::addColumn<int>("chosen");   // an allowed row chosen first
        QTest::addColumn<int>("inert");    // a row not allowed, Ctrl-clicked
        QTest::addColumn<int>("clicked");  // the row whose cell is then Ctrl-clicked
        QTest::addColumn<QString>("field");
        // Read as: under type 3, choose record 2, Ctrl-click record 5, which must be refused, then
        // change _Tel1 on record 4. Records 2 and 4 should change and 5 should not.
        QTest::newRow("type 3, flag, row 5") << 3 << 2 << 5 << 4 << "_Tel1";
        QTest::newRow("type 3, code, row 5") << 3 << 2 << 5 << 4 << "_CodiceIDC";
        QTest::newRow("type 3, flag, row 22") << 3 << 20 << 22 << 21 << "_Tel1";
        // Here the row not allowed lies between the two others, so a spread over the whole range
        // from 21 to 25 would be caught as well.
        QTest::newRow("type 7, flag, row 24") << 7 << 21 << 24 << 25 << "_Tel1";
        QTest::newRow("type 7, code, row 24") << 7 << 21 << 24 << 25 << "_CodiceIDC";
    }
    void spreadLeavesRowsNotAllowed()
    {
        QFETCH(int, model);
        QFETCH(int, chosen);
        QFETCH(int, inert);
        QFETCH(int, clicked);
        QFETCH(QString, field);
        EditorWindow p(model, EditorWindow::OpenedFromRegistry);
        TForm6 &e = p.showContactIdSheet(1);
        auto *g = e.Control<widgets::DataGrid>(ctl::ContactIdEventsGrid);
        ds::DataSet &events = *p.shell->DM()->CDSet_ContactID_Eventi;
        // Reads flags and codes alike as text, so the same comparisons serve both kinds of field.
        // It also moves the current record to rec.
        const auto value = [&](int rec) {
            events.setRecNo(rec);
            return events.fieldByName(field).asString();
        };
        const QString inertBefore = value(inert);
        // The clicked flag starts as the one not allowed holds, so its flip differs.
        if (field != u"_CodiceIDC") {
            events.setRecNo(clicked);
            events.edit();
            events.fieldByName(field).setAsString(inertBefore);
            events.post();
        }
        const int name = g->columnOfField(u"_Nome");
        clickCell(g, name, chosen - 1);
        clickCell(g, name, inert - 1, Qt::ControlModifier);
        // Still one row after the Ctrl-click: the row not allowed is refused at selection, before
        // there is any value to spread.
        QCOMPARE(g->selectedRowCount(), 1);
        QVERIFY(!g->isRowSelected(events.bookmarkAt(inert - 1)));
        const int column = g->columnOfField(field);
        // Ctrl keeps the chosen row in the selection. For a flag this click already makes the
        // change; for a code it only opens the box.
        clickCell(g, column, clicked - 1, Qt::ControlModifier);
        QCOMPARE(g->selectedRowCount(), 2);
        QString now;
        if (field == u"_CodiceIDC") {
            widgets::DbComboBox *box = editor(e, ctl::ContactIdCodeEditor);
            QVERIFY(box && box->isVisible());
            // Starts in the middle of the list and moves on past the codes that the row not
            // allowed and the clicked row hold now, so the pick is a real change and a wrong
            // spread would show.
            int pick = 455;
            while (box->items().at(pick) == inertBefore || box->items().at(pick) == value(clicked))
                ++pick;
            // The value() calls in the loop may have left another record current, so the clicked
            // one is made current again before the pick.
            events.setRecNo(clicked);
            pickItem(box, pick);
            now = box->items().at(pick);
        } else {
            now = value(clicked);
        }
        // Without this difference the check that the row not allowed kept its value would prove
        // nothing.
        QVERIFY(now != inertBefore);
        QCOMPARE(value(clicked), now);
        QCOMPARE(value(chosen), now);
        QCOMPARE(value(inert), inertBefore);
        QCOMPARE(events.state(), ds::State::Browse);
    }

    void receiverCodings_data()
    {
        QTest::addColumn<int>("receiver");
        QTest::addColumn<bool>("coded");
        // Odd receivers 1, 3, 5 and 7 are the main ones with a coding; even ones 2, 4, 6 and 8 are
        // their backups.
        for (int r = 1; r <= 8; ++r)
            QTest::addRow("receiver %d", r) << r << (r % 2 == 1);
    }
    // A backup receiver's coding cell is blank and shows no editor; a main one offers the codings.
    void receiverCodings()
    {
        QFETCH(int, receiver);
        QFETCH(bool, coded);
        EditorWindow p(3, EditorWindow::OpenedFromRegistry);
        TForm6 &e = p.showContactIdSheet(0);
        auto *g = e.Control<widgets::DataGrid>(ctl::ReceiversGrid);
        QVERIFY(g && g->isVisible());
        QVERIFY(!g->testOption(widgets::DataGrid::MultiSelect));
        ds::DataSet &numbers = *p.shell->DM()->CDSet_ContactID;
        QCOMPARE(numbers.recordCount(), 8);
        const int coding = g->columnOfField(u"_FPT_Cod");
        // Every row holds a coding; only the main numbers show theirs.
        for (int rec = 1; rec <= 8; ++rec) {
            numbers.setRecNo(rec);
            numbers.edit();
            numbers.fieldByName(u"_FPT_Cod").setAsString(QStringLiteral("SIA FSK"));
            numbers.post();
        }
        // Moves the current record off the receiver under test, so that its cell is painted as a
        // plain one: to record 2 for receiver 1, to record 1 for the others.
        numbers.setRecNo(receiver == 1 ? 2 : 1);
        const QImage cell = cellPicture(g, coding, receiver - 1);
        QCOMPARE(cell, faceWithText(g, cell, coded ? QStringLiteral("SIA FSK") : QString(), false));

        widgets::DbComboBox *box = editor(e, ctl::ReceiverProtocolEditor);
        QVERIFY(box);
        clickCell(g, coding, receiver - 1);
        QCOMPARE(box->isVisible(), coded);
        if (coded)
            QCOMPARE(box->items(), (QStringList{"CONTACT ID", "ADEMCO(4+2)", "SIA FSK"}));
    }

    void codeBoxes_data()
    {
        // An empty "shown" marks a name column, where a click must leave no box up at all.
        QTest::addColumn<QString>("grid");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("shown");
        QTest::newRow("zone alarm") << ctl::ZoneReportCodesGrid.toString() << "_FPT_AllZona"
                                    << ctl::ZoneReportCodeEditor.toString();
        QTest::newRow("zone restore") << ctl::ZoneReportCodesGrid.toString() << "_FPT_RipAllZona"
                                      << ctl::ZoneReportCodeEditor.toString();
        QTest::newRow("zone exclusion") << ctl::ZoneReportCodesGrid.toString() << "_FPT_CodEscZona"
                                        << ctl::ZoneReportCodeEditor.toString();
        QTest::newRow("zone name") << ctl::ZoneReportCodesGrid.toString() << "_Nome" << "";
        QTest::newRow("user arming") << ctl::UserReportCodesGrid.toString() << "_FPT_Ins"
                                     << ctl::UserReportCodeEditor.toString();
        QTest::newRow("user disarming") << ctl::UserReportCodesGrid.toString() << "_FPT_Dis"
                                        << ctl::UserReportCodeEditor.toString();
        QTest::newRow("user name") << ctl::UserReportCodesGrid.toString() << "_Nome" << "";
        QTest::newRow("report code") << ctl::SystemReportCodesGrid.toString() << "_Code"
                                     << ctl::SystemReportCodeEditor.toString();
        QTest::newRow("report name") << ctl::SystemReportCodesGrid.toString() << "_Nome" << "";
    }
    // Whatever box was up before, a click leaves up only the box of the clicked column,
    // with the 256 codes.
    void codeBoxes()
    {
        // The boxes are forced visible first, so one that the click fails to hide is caught.
        QFETCH(QString, grid);
        QFETCH(QString, field);
        QFETCH(QString, shown);
        EditorWindow p(3, EditorWindow::OpenedFromRegistry);
        TForm6 &e = p.showContactIdSheet(2);
        const QStringList boxes{ctl::UserReportCodeEditor.toString(), ctl::ZoneReportCodeEditor.toString(),
                                ctl::SystemReportCodeEditor.toString()};
        for (const QString &b : boxes)
            editor(e, b)->show();
        auto *g = e.Control<widgets::DataGrid>(grid);
        QVERIFY(g && g->isVisible());
        const int column = g->columnOfField(field);
        QVERIFY(column >= 0);
        clickCell(g, column, 1);
        // With an empty "shown" no name matches, so all three boxes must be hidden.
        for (const QString &b : boxes)
            QCOMPARE(editor(e, b)->isVisible(), b == shown);
        if (!shown.isEmpty()) {
            QCOMPARE(editor(e, shown)->items(), hexCodes());
            // The three zone columns share one box, and so do the two user columns. Its visibility
            // alone therefore doesn't show that it is bound to the clicked column.
            QCOMPARE(editor(e, shown)->dataField(), field);
        }
    }

    // A short user name reads as stored: nothing is drawn past it (the name's mask would
    // fill its empty places with place holders).
    void userNamesAsStored()
    {
        EditorWindow p(3, EditorWindow::OpenedFromRegistry);
        TForm6 &e = p.showContactIdSheet(2);
        auto *g = e.Control<widgets::DataGrid>(ctl::UserReportCodesGrid);
        QVERIFY(g && g->isVisible());
        ds::DataSet &users = *p.shell->DM()->CDSet_Utenti;
        users.setRecNo(2);
        users.edit();
        users.fieldByName(u"_Nome").setAsString(QStringLiteral("AB"));
        users.post();
        // Leaves record 2, so that grid row 1 is not painted as the current row.
        users.setRecNo(1);
        const int name = g->columnOfField(u"_Nome");
        // The model's display text is longer than the two letters stored. This is the padding that
        // must not reach the screen; without it the test would pass for no reason.
        QVERIFY(g->tableModel()->index(1, name).data(Qt::DisplayRole).toString().size() > 2);
        const QImage cell = cellPicture(g, name, 1);
        const qreal dpr = cell.devicePixelRatio();
        // First column to scan: the width of "AB" plus 12 pixels of margin, scaled to device
        // pixels because the picture is in those. A text 18 wide at a ratio of 1.5 gives (18 + 12)
        // * 1.5 = 45.
        const int past = int((QFontMetrics(g->font()).horizontalAdvance(QStringLiteral("AB")) + 12) * dpr);
        // Makes sure that some of the cell is left to scan to the right of the name.
        QVERIFY(past < cell.width() - 4);
        // The cell's own background, sampled near the right edge at mid-height, so the test
        // doesn't depend on a particular colour.
        const QColor ground = cell.pixelColor(cell.width() - 4, cell.height() / 2);
        // Counts the pixels that differ from the background. The outermost rows and the last
        // columns are left out, so the cell's edges don't count as drawn text.
        int drawn = 0;
        for (int y = 2; y < cell.height() - 2; ++y)
            for (int x = past; x < cell.width() - 3; ++x)
                drawn += cell.pixelColor(x, y) != ground;
        QCOMPARE(drawn, 0);
    }

    void pictures_data()
    {
        QTest::addColumn<int>("model");
        QTest::newRow("model 3") << 3;
        QTest::newRow("model 1") << 1;
    }
    // Compares nothing; it only takes the pictures, with the model number in each name, such as
    // "phonebook-model3".
    void pictures()
    {
        QFETCH(int, model);
        EditorWindow p(model, EditorWindow::OpenedFromRegistry);
        const QString m = QString::number(model);
        screensnap::snap(p.showPage(PhoneBookPageIndex), QStringLiteral("phonebook-model") + m);
        TForm6 &e = p.showPage(SystemEventsPageIndex);
        // Brings record 23 into view before the picture. The Contact ID events below are scrolled
        // to record 22, one of the rows that type 3 does not allow.
        if (auto *g = e.Control<widgets::DataGrid>(ctl::SystemEventsGrid))
            g->scrollTo(g->tableModel()->index(22, 0));
        screensnap::snap(e, QStringLiteral("system-events-model") + m);
        p.showContactIdSheet(0);
        screensnap::snap(e, QStringLiteral("receivers-model") + m);
        p.showContactIdSheet(1);
        if (auto *g = e.Control<widgets::DataGrid>(ctl::ContactIdEventsGrid))
            g->scrollTo(g->tableModel()->index(21, 0));
        screensnap::snap(e, QStringLiteral("contactid-events-model") + m);
        p.showContactIdSheet(2);
        screensnap::snap(e, QStringLiteral("fpt-codes-model") + m);
    }
};

// The moc file included below is needed because a class with Q_OBJECT is defined in this source
// file and not in a header.
TREMAVO_TEST(TstContactId)
#include "tst_contactid.moc"
