// The system events page in the real window: a call type the row does not allow is
// painted in red and struck out, an allowed one is not; a chosen call type goes to
// every selected event; the names, types and titles of the users and events read
// whole; and a picture of the page.
#include "model/ControlNames.h"
#include "windows/support/CellPictures.h"
#include "windows/support/EditorWindow.h"
#include "windows/support/ScreenSnap.h"
#include "support/TestRegistry.h"
#include "platform/dataset/DataSet.h"
#include "platform/widgets/DbComboBox.h"
#include "windows/editor/GridEngine.h"

#include <QFontMetrics>
#include <QHeaderView>
#include <QTabWidget>

// Each test opens its own EditorWindow for the model of its data row, shows a page, acts on a grid
// and then checks painted pixels, stored fields or column widths. Qt Test runs the slot whose name
// ends in _data first, and the test slot then runs once for each row it added. Events are
// addressed by 1-based record numbers in the dataset and by 0-based rows in the grid, hence the
// recurring "- 1". The first two tests work on page 9; wholeTexts also visits pages 0 and 10.
class TstSystemEvents : public QObject {
    Q_OBJECT
private slots:
    void refusedCallsInRed_data()
    {
        // QFETCH looks these columns up by name and type at run time, so a rename or type change
        // here has to be made in refusedCallsInRed too.
        QTest::addColumn<int>("model");
        QTest::addColumn<int>("event");
        QTest::addColumn<QString>("value");
        QTest::addColumn<bool>("red");
        QTest::newRow("type 3, event 19 SMS") << 3 << 19 << "SMS" << false;
        QTest::newRow("type 3, event 19 Call") << 3 << 19 << "Call" << true;
        QTest::newRow("type 3, event 23 Call + SMS") << 3 << 23 << "Call + SMS" << true;
        QTest::newRow("type 3, event 18 Call") << 3 << 18 << "Call" << false;
        QTest::newRow("type 3, event 15 SMS") << 3 << 15 << "SMS" << false;
        // Event 15 with SMS is expected plain on type 3 and red on type 7, so the pair shows that
        // the verdict depends on the model as well as the event.
        QTest::newRow("type 7, event 15 SMS") << 7 << 15 << "SMS" << true;
        QTest::newRow("type 7, event 16 SMS") << 7 << 16 << "SMS" << true;
    }
    void refusedCallsInRed()
    {
        QFETCH(int, model);
        QFETCH(int, event);
        QFETCH(QString, value);
        QFETCH(bool, red);
        EditorWindow p(model, EditorWindow::OpenedFromRegistry);
        // If the window came up with another model, the colours below would be judged by the wrong
        // rules.
        QCOMPARE(p.shell->DM()->GetSystemType(), model);
        TForm6 &e = p.showPage(9);
        auto *g = e.Control<widgets::DataGrid>(ctl::SystemEventsGrid);
        QVERIFY(g);
        ds::DataSet &events = *g->dataSet();
        // The value is written through the dataset, not the call-type box, so this test depends
        // only on how a stored value is painted.
        events.setRecNo(event);
        events.edit();
        events.fieldByName(u"_Tel2").setAsString(value);
        events.post();
        const int column = g->columnOfField(u"_Tel2");
        QVERIFY(column > 0);
        // The grab covers only the viewport, so the row must be scrolled into it and pending
        // events handled first. The cell rectangle is read after the scroll, so it matches the
        // picture.
        g->scrollTo(g->tableModel()->index(event - 1, column));
        QApplication::processEvents();
        const QImage image = g->viewport()->grab().toImage();
        const qreal dpr = image.devicePixelRatio();
        const QRect cell = g->visualRect(g->tableModel()->index(event - 1, column));
        // visualRect gives logical pixels while the grabbed image is in device pixels. At a ratio
        // of 1.5, a cell with left 100 and width 80 becomes left 150 and width 120.
        const QRect px(QPoint(int(cell.left() * dpr), int(cell.top() * dpr)), QSize(int(cell.width() * dpr), int(cell.height() * dpr)));
        QCOMPARE(hasRed(image, px), red);
        if (model == 7 && event == 15)
            screensnap::snap(e, QStringLiteral("system-events-type7"));
    }

    // The call-type box comes up on every row, those that do not allow the type too; the
    // chosen type is posted and goes to every selected event, and stays stored there.
    void callTypeSpreads_data()
    {
        QTest::addColumn<int>("model");
        QTest::addColumn<QList<int>>("chosen");
        QTest::addColumn<int>("clicked");
        QTest::addColumn<QString>("type");
        // The list holds the records selected beforehand, and the next number is the record whose
        // call-type cell is clicked. Here 18 and 19 are selected, then 20 is clicked.
        QTest::newRow("type 3, SMS-only rows take a call") << 3 << QList<int>{18, 19} << 20 << "Call";
        QTest::newRow("type 3, one row") << 3 << QList<int>{} << 2 << "Call + SMS";
        QTest::newRow("type 7, an event with no line") << 7 << QList<int>{14} << 15 << "SMS";
    }
    void callTypeSpreads()
    {
        QFETCH(int, model);
        QFETCH(QList<int>, chosen);
        QFETCH(int, clicked);
        QFETCH(QString, type);
        EditorWindow p(model, EditorWindow::OpenedFromRegistry);
        TForm6 &e = p.showPage(9);
        auto *g = e.Control<widgets::DataGrid>(ctl::SystemEventsGrid);
        ds::DataSet &events = *g->dataSet();
        // Every event starts with another type for phone 2.
        const QString other = type == u"SMS" ? QStringLiteral("No configurdo") : QStringLiteral("SMS");
        for (int rec = 1; rec <= events.recordCount(); ++rec) {
            events.setRecNo(rec);
            events.edit();
            events.fieldByName(u"_Tel2").setAsString(other);
            events.post();
        }
        const int name = g->columnOfField(u"_Nome");
        for (int rec : chosen)
            clickCell(g, name, rec - 1, Qt::ControlModifier);
        // With an empty list this expects no selection, although the loop above has left the
        // dataset on its last record.
        QCOMPARE(g->selectedRowCount(), int(chosen.size()));
        const int column = g->columnOfField(u"_Tel2");
        // Ctrl keeps the rows selected so far while this one is entered.
        clickCell(g, column, clicked - 1, Qt::ControlModifier);
        auto *box = qobject_cast<widgets::DbComboBox *>(e.Engine()->Editor(ctl::EventCallTypeEditor));
        QVERIFY(box && box->isVisible());
        QCOMPARE(box->dataField(), QStringLiteral("_Tel2"));
        // The exact list also guarantees that indexOf below finds the type and does not return -1.
        QCOMPARE(box->items(), (QStringList{"No configurdo", "SMS", "Call", "Call + SMS"}));
        pickItem(box, int(box->items().indexOf(type)));
        // Browse state shows that the pick was posted by itself, without leaving the cell.
        QCOMPARE(events.state(), ds::State::Browse);
        QVERIFY(box->isHidden());
        // The clicked record counts as changed too: in the first case 18, 19 and 20 must hold
        // "Call" and all the others "SMS".
        QList<int> changed = chosen;
        changed << clicked;
        for (int rec = 1; rec <= events.recordCount(); ++rec) {
            events.setRecNo(rec);
            QCOMPARE(events.fieldByName(u"_Tel2").asString(), changed.contains(rec) ? type : other);
        }
    }

    // The columns a user reads are wide enough for their titles and for every text the
    // column can hold.
    void wholeTexts_data()
    {
        QTest::addColumn<int>("model");
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("grid");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("bold");
        QTest::newRow("longest event name") << 3 << 9 << ctl::SystemEventsGrid.toString() << "_Nome"
                                            << "BATERIA BAJA DISPOSITIVO INALÁMBRICO" << false;
        QTest::newRow("event name on type 7") << 7 << 9 << ctl::SystemEventsGrid.toString() << "_Nome"
                                              << "NO SUPERVISIÓN DISPOSITIVO INALAMBRICO" << false;
        QTest::newRow("call type") << 3 << 9 << ctl::SystemEventsGrid.toString() << "_Tel8" << "No configurdo" << true;
        QTest::newRow("users' title") << 3 << 0 << ctl::UsersGrid.toString() << "_Nome" << "" << false;
        QTest::newRow("longest user type") << 3 << 0 << ctl::UsersGrid.toString() << "_TipolUtenti"
                                           << "Modificar códigos de usuario y teclas de programa" << false;
        QTest::newRow("longest 4+2 report") << 3 << 10 << ctl::SystemReportCodesGrid.toString() << "_Nome"
                                            << "RESTAURACION ALARMA DE PANICO" << false;
        QTest::newRow("4+2 zone restore code") << 3 << 10 << ctl::ZoneReportCodesGrid.toString() << "_FPT_RipAllZona"
                                               << "FF" << true;
    }
    void wholeTexts()
    {
        QFETCH(int, model);
        QFETCH(int, page);
        QFETCH(QString, grid);
        QFETCH(QString, field);
        QFETCH(QString, text);
        QFETCH(bool, bold);
        EditorWindow p(model, EditorWindow::OpenedFromRegistry);
        TForm6 &e = p.showPage(page);
        // Only the page 10 rows need another sheet. It is chosen before events are processed, so
        // that the grid is on show when isVisible is checked.
        if (auto *sheets = e.Control<QTabWidget>(ctl::ContactIdPages); sheets && page == 10)
            sheets->setCurrentIndex(2); // the 4+2 codes
        QApplication::processEvents();
        auto *g = e.Control<widgets::DataGrid>(grid);
        QVERIFY(g && g->isVisible());
        const int column = g->columnOfField(field);
        // Column 0 is accepted here, unlike in refusedCallsInRed.
        QVERIFY(column >= 0);
        const int width = g->columnWidth(column);
        // The title as it is set: on one line, on two, or upright over a narrow column.
        QVERIFY(g->titleWidth(column) + 8 <= width);
        // Bold text usually runs wider, so the measurement uses the weight given in the data row.
        QFont font = g->font();
        font.setBold(bold);
        // Five pixels are kept beyond the text: one that measures 200 needs a column of at least
        // 205.
        QVERIFY(QFontMetrics(font).horizontalAdvance(text) + 5 <= width);
    }
};

// The class has Q_OBJECT inside a .cpp file, so its moc file is included at the end, after the
// full class definition.
TREMAVO_TEST(TstSystemEvents)
#include "tst_systemevents.moc"
