// The system events page in the real window: a call type the row does not allow is
// painted in red and struck out, an allowed one is not; and a picture of the page.
#include "windows/ScreenSnap.h"
#include "windows/users/PageWindow.h"
#include "support/TestRegistry.h"
#include "platform/dataset/DataSet.h"

namespace {

bool hasRed(const QImage &image, const QRect &r)
{
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (c.red() > 200 && c.green() < 60 && c.blue() < 60)
                return true;
        }
    return false;
}

} // namespace

class TstSystemEvents : public QObject {
    Q_OBJECT
private slots:
    void refusedCallsInRed_data()
    {
        QTest::addColumn<int>("model");
        QTest::addColumn<int>("event");
        QTest::addColumn<QString>("value");
        QTest::addColumn<bool>("red");
        QTest::newRow("type 3, event 19 SMS") << 3 << 19 << "SMS" << false;
        QTest::newRow("type 3, event 19 Call") << 3 << 19 << "Call" << true;
        QTest::newRow("type 3, event 23 Call + SMS") << 3 << 23 << "Call + SMS" << true;
        QTest::newRow("type 3, event 18 Call") << 3 << 18 << "Call" << false;
        QTest::newRow("type 3, event 15 SMS") << 3 << 15 << "SMS" << false;
        QTest::newRow("type 7, event 15 SMS") << 7 << 15 << "SMS" << true;
        QTest::newRow("type 7, event 16 SMS") << 7 << 16 << "SMS" << true;
    }
    void refusedCallsInRed()
    {
        QFETCH(int, model);
        QFETCH(int, event);
        QFETCH(QString, value);
        QFETCH(bool, red);
        EditorProgram p(model, EditorProgram::OpenedFromRegistry);
        QCOMPARE(DM->GetSystemType(), model);
        TForm6 &e = showPage(p, 9);
        auto *g = e.Control<widgets::DataGrid>(u"DBGrid32");
        QVERIFY(g);
        ds::DataSet &events = *g->dataSet();
        events.setRecNo(event);
        events.edit();
        events.fieldByName(u"_Tel2").setAsString(value);
        events.post();
        const int column = g->columnOfField(u"_Tel2");
        QVERIFY(column > 0);
        g->scrollTo(g->tableModel()->index(event - 1, column));
        QApplication::processEvents();
        const QImage image = g->viewport()->grab().toImage();
        const qreal dpr = image.devicePixelRatio();
        const QRect cell = g->visualRect(g->tableModel()->index(event - 1, column));
        const QRect px(QPoint(int(cell.left() * dpr), int(cell.top() * dpr)), QSize(int(cell.width() * dpr), int(cell.height() * dpr)));
        QCOMPARE(hasRed(image, px), red);
        if (model == 7 && event == 15)
            screensnap::snap(e, QStringLiteral("system-events-type7"));
    }
};

TREMAVO_TEST(TstSystemEvents)
#include "tst_systemevents.moc"
