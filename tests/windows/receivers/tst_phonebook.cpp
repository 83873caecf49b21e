// The phone book and the system events in the real window: a flag flips and posts on
// a click, the number is typed and posted when the focus moves on, the event grid's
// phone columns carry the phone book's names, faces show the stored values, and the
// first column keeps the row's place as _ID where the grid says so.
#include "model/ControlNames.h"
#include "windows/support/CellPictures.h"
#include "windows/support/EditorWindow.h"
#include "windows/support/TypingCases.h"
#include "support/TestRegistry.h"
#include "platform/dataset/DataSet.h"

#include <QLineEdit>

#include <utility>

class TstPhoneBook : public QObject {
    Q_OBJECT
private slots:
    void flagClick_data()
    {
        QTest::addColumn<int>("model");
        QTest::addColumn<QString>("field");
        // The first family shows only the cache flag.
        QTest::newRow("model 3, _ResetAutomatico") << 3 << "_ResetAutomatico";
        QTest::newRow("model 1, _ResetAutomatico") << 1 << "_ResetAutomatico";
        for (const char *f : {"_ConfermaRisposta", "_AccessoDiretto", "_ResetAutomatico", "_TelProg"})
            QTest::addRow("model 5, %s", f) << 5 << f;
    }
    // Each click flips the flag and posts it at once; the selected rows play no part.
    void flagClick()
    {
        QFETCH(int, model);
        QFETCH(QString, field);
        EditorWindow p(model, EditorWindow::OpenedFromRegistry);
        TForm6 &e = p.showPage(PhoneBookPageIndex);
        auto *g = e.Control<widgets::DataGrid>(ctl::PhoneBookGrid);
        QVERIFY(g && g->isVisible());
        ds::DataSet &phone = *p.shell->DM()->CDSet_Phone;
        const int column = g->columnOfField(field);
        QVERIFY(column >= 0 && g->gridColumn(column).visible);
        phone.setRecNo(4);
        const bool before = phone.fieldByName(field).asBoolean();
        phone.setRecNo(3);
        const bool neighbour = phone.fieldByName(field).asBoolean();
        clickCell(g, column, 3);
        QCOMPARE(phone.recNo(), 4);
        QCOMPARE(phone.state(), ds::State::Browse);
        QCOMPARE(phone.fieldByName(field).asBoolean(), !before);
        QCOMPARE(phone.fieldByName(u"_ID").asInteger(), 4);
        clickCell(g, column, 3);
        QCOMPARE(phone.fieldByName(field).asBoolean(), before);
        phone.setRecNo(3);
        QCOMPARE(phone.fieldByName(field).asBoolean(), neighbour);
    }

    void typing_data()
    {
        QTest::addColumn<int>("sheet"); // of the Contact ID page; -1: the phone book
        typingcases::addColumns();
        for (const auto &[sheet, grid] : {std::pair{-1, ctl::PhoneBookGrid.toString()},
                                          std::pair{0, ctl::ReceiversGrid.toString()}}) {
            for (const char *f : {"_Nome", "_PrefixPSTN", "_PrefixGSM", "_Tel"})
                QTest::addRow("%s %s typed", qPrintable(grid), f) << sheet << grid << f << true;
            QTest::addRow("%s row number", qPrintable(grid)) << sheet << grid << "_ID" << false;
        }
        QTest::newRow("DBGrid3 flag") << -1 << ctl::PhoneBookGrid.toString() << "_ResetAutomatico" << false;
        QTest::newRow("DBGrid30 coding") << 0 << ctl::ReceiversGrid.toString() << "_FPT_Cod" << false;
        QTest::newRow("DBGrid31 code") << 1 << ctl::ContactIdEventsGrid.toString() << "_CodiceIDC" << false;
        QTest::newRow("DBGrid31 receiver") << 1 << ctl::ContactIdEventsGrid.toString() << "_Tel1" << false;
    }
    // The phone book and the receiver numbers take typed text in the name, prefixes and
    // number only; the other grids of these pages in none.
    void typing()
    {
        QFETCH(int, sheet);
        const typingcases::Case c = typingcases::fetch();
        EditorWindow p(3, EditorWindow::OpenedFromRegistry);
        widgets::DataGrid *g = p.showGrid(PhoneBookPageIndex, sheet, c.grid);
        clickCell(g, c.field, 1);
        typingcases::verify(g, c, 1);
    }

    // The typed number is stored and posted as soon as another cell has the focus.
    void typedNumberPostsOnTheMove()
    {
        EditorWindow p(3, EditorWindow::OpenedFromRegistry);
        TForm6 &e = p.showPage(PhoneBookPageIndex);
        auto *g = e.Control<widgets::DataGrid>(ctl::PhoneBookGrid);
        ds::DataSet &phone = *p.shell->DM()->CDSet_Phone;
        const int number = g->columnOfField(u"_Tel");
        const int name = g->columnOfField(u"_Nome");
        clickCell(g, number, 2);
        g->setFocus();
        QTest::keyClick(g, Qt::Key_F2);
        auto *edit = g->viewport()->findChild<QLineEdit *>();
        QVERIFY(edit && edit->isVisible());
        edit->selectAll();
        QTest::keyClicks(edit, QStringLiteral("+34911222333"));
        clickCell(g, name, 2);
        QApplication::processEvents(); // the switch posts once the click is done
        QCOMPARE(phone.recNo(), 3);
        QCOMPARE(phone.state(), ds::State::Browse);
        // The number's mask keeps the unused places as leading blanks.
        QCOMPARE(phone.fieldByName(u"_Tel").asString().trimmed(), QStringLiteral("+34911222333"));
        QCOMPARE(phone.fieldByName(u"_ID").asInteger(), 3);
    }

    // A phone renamed in the book titles its column of the event grid at the next repaint.
    void eventColumnsTakeThePhoneNames()
    {
        EditorWindow p(3, EditorWindow::OpenedFromRegistry);
        ds::DataSet &phone = *p.shell->DM()->CDSet_Phone;
        phone.setRecNo(2);
        phone.edit();
        phone.fieldByName(u"_Nome").setAsString(QStringLiteral("GUARDIA"));
        phone.post();
        phone.setRecNo(1);
        TForm6 &e = p.showPage(SystemEventsPageIndex);
        auto *g = e.Control<widgets::DataGrid>(ctl::SystemEventsGrid);
        QVERIFY(g && g->isVisible());
        const int tel2 = g->columnOfField(u"_Tel2");
        const int tel1 = g->columnOfField(u"_Tel1");
        g->viewport()->repaint();
        QCOMPARE(g->gridColumn(tel2).title, QStringLiteral("GUARDIA"));
        QCOMPARE(g->gridColumn(tel1).title, phone.fieldByName(u"_Nome").asString());
        QCOMPARE(phone.recNo(), 1);
        QVERIFY(!g->testOption(widgets::DataGrid::Editing));
    }

    void unreachableEvents_data()
    {
        QTest::addColumn<int>("model");
        QTest::addColumn<int>("event");
        QTest::addColumn<bool>("unreachable");
        QTest::newRow("type 7, line fault") << 7 << 15 << true;
        QTest::newRow("type 7, line restore") << 7 << 16 << true;
        QTest::newRow("type 7, row 14 reachable") << 7 << 14 << false;
        QTest::newRow("type 7, row 17 reachable") << 7 << 17 << false;
        QTest::newRow("type 3, line fault reachable") << 3 << 15 << false;
    }
    // An event the type cannot report shows its name struck out and every shown phone
    // in red, whatever the stored call types; a reachable one keeps them plain.
    void unreachableEvents()
    {
        QFETCH(int, model);
        QFETCH(int, event);
        QFETCH(bool, unreachable);
        EditorWindow p(model, EditorWindow::OpenedFromRegistry);
        TForm6 &e = p.showPage(SystemEventsPageIndex);
        auto *g = e.Control<widgets::DataGrid>(ctl::SystemEventsGrid);
        ds::DataSet &events = *g->dataSet();
        events.setRecNo(event);
        const QString name = events.fieldByName(u"_Nome").asString();
        events.edit();
        events.fieldByName(u"_Tel1").setAsString(QStringLiteral("SMS"));
        events.fieldByName(u"_Tel2").setAsString(QStringLiteral("No configurdo"));
        events.post();
        events.setRecNo(1);
        const QImage nameCell = cellPicture(g, g->columnOfField(u"_Nome"), event - 1);
        QCOMPARE(nameCell == faceWithText(g, nameCell, name, false, Qt::white, true), unreachable);
        int shown = 0;
        for (int k = 1; k <= 8; ++k) {
            const int column = g->columnOfField(QStringLiteral("_Tel%1").arg(k));
            if (column < 0 || !g->gridColumn(column).visible)
                continue;
            ++shown;
            QCOMPARE(hasRed(cellPicture(g, column, event - 1)), unreachable);
        }
        QVERIFY(shown >= 2);
    }

    // A face shows the value as stored: the blanks of a masked name or number stay blank
    // instead of showing the mask's place holders.
    void facesShowStoredText_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<int>("sheet");
        QTest::addColumn<QString>("grid");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("value");
        QTest::newRow("user name with a blank") << 0 << -1 << ctl::UsersGrid.toString() << "_Nome" << "USUARIO N°2";
        QTest::newRow("empty phone number") << PhoneBookPageIndex << -1 << ctl::PhoneBookGrid.toString() << "_Tel"
                                            << "";
        QTest::newRow("phone number") << PhoneBookPageIndex << -1 << ctl::PhoneBookGrid.toString() << "_Tel"
                                      << "0034911";
        QTest::newRow("empty PSTN prefix") << PhoneBookPageIndex << -1 << ctl::PhoneBookGrid.toString() << "_PrefixPSTN"
                                           << "";
        QTest::newRow("empty receiver number") << ContactIdPageIndex << 0 << ctl::ReceiversGrid.toString() << "_Tel"
                                               << "";
        QTest::newRow("empty receiver GSM prefix") << ContactIdPageIndex << 0 << ctl::ReceiversGrid.toString()
                                                   << "_PrefixGSM" << "";
    }
    void facesShowStoredText()
    {
        QFETCH(int, page);
        QFETCH(int, sheet);
        QFETCH(QString, grid);
        QFETCH(QString, field);
        QFETCH(QString, value);
        EditorWindow p(3, EditorWindow::OpenedFromRegistry);
        auto *g = p.showGrid(page, sheet, grid);
        QVERIFY(g && g->isVisible());
        ds::DataSet &t = *g->dataSet();
        t.setRecNo(2);
        t.edit();
        t.fieldByName(field).setAsString(value);
        t.post();
        const QString stored = t.fieldByName(field).asString();
        t.setRecNo(1);
        const int column = g->columnOfField(field);
        const QString shown = g->tableModel()->index(1, column).data(Qt::DisplayRole).toString();
        QVERIFY2(shown != stored, qPrintable(shown)); // the mask shows its place holders
        const QImage cell = cellPicture(g, column, 1);
        QCOMPARE(cell, faceWithText(g, cell, stored, false));
    }

    void rowNumberRule_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<int>("sheet");
        QTest::addColumn<QString>("grid");
        QTest::addColumn<bool>("renumbers");
        QTest::newRow("phone book") << PhoneBookPageIndex << -1 << ctl::PhoneBookGrid.toString() << true;
        QTest::newRow("system events") << SystemEventsPageIndex << -1 << ctl::SystemEventsGrid.toString() << true;
        QTest::newRow("Contact ID events") << ContactIdPageIndex << 1 << ctl::ContactIdEventsGrid.toString() << true;
        QTest::newRow("receiver numbers keep theirs") << ContactIdPageIndex << 0 << ctl::ReceiversGrid.toString()
                                                      << false;
    }
    // A row left in edit takes its place as _ID (and is posted) when the focus comes
    // to the first column of the grids that keep the rule.
    void rowNumberRule()
    {
        QFETCH(int, page);
        QFETCH(int, sheet);
        QFETCH(QString, grid);
        QFETCH(bool, renumbers);
        EditorWindow p(3, EditorWindow::OpenedFromRegistry);
        auto *g = p.showGrid(page, sheet, grid);
        QVERIFY(g && g->isVisible());
        ds::DataSet &t = *g->dataSet();
        const int last = t.recordCount();
        clickCell(g, 1, 2);
        QCOMPARE(t.recNo(), 3);
        t.edit();
        t.fieldByName(u"_ID").setAsInteger(last);
        clickCell(g, 0, 2);
        QApplication::processEvents(); // the rule runs once the click is done
        // A row posted with another _ID takes its sorted place.
        QCOMPARE(t.fieldByName(u"_ID").asInteger(), renumbers ? 3 : last);
        if (renumbers) {
            QCOMPARE(t.recNo(), 3);
            QCOMPARE(t.state(), ds::State::Browse);
        }
    }
};

TREMAVO_TEST(TstPhoneBook)
#include "tst_phonebook.moc"
