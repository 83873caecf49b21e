// Which system events and Contact ID events a panel type lets report, and how.
#include "support/TestRegistry.h"
#include "windows/editor/EventReportRules.h"

#include <QTest>

// Checks two yes-or-no rules that take a panel type and an event row, one for system events and
// one for Contact ID events. The system event rule also takes the chosen report value. The tables
// put rows on both sides of each limit, so a range that is one row too wide or too narrow fails.
class TstEventReportRules : public QObject {
    Q_OBJECT
private slots:
    void callRefused_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("value");
        QTest::addColumn<bool>("refused");
        // In rows 19 to 23 the value decides: "Call" is refused alone and also as part of "Call +
        // SMS", while "SMS" alone passes. Rows 18 and 24 below fix both ends of the range.
        for (int row = 19; row <= 23; ++row) {
            QTest::addRow("row %d Call", row) << 3 << row << "Call" << true;
            QTest::addRow("row %d Call + SMS", row) << 3 << row << "Call + SMS" << true;
            QTest::addRow("row %d SMS", row) << 3 << row << "SMS" << false;
        }
        QTest::newRow("row 18 Call allowed") << 3 << 18 << "Call" << false;
        QTest::newRow("row 24 Call allowed") << 3 << 24 << "Call" << false;
        QTest::newRow("row 19 not configured") << 7 << 19 << "No configurdo" << false;
        // For type 7, rows 15 and 16 are refused whatever the value, even when not configured;
        // rows 14 and 17, and row 15 on type 6, show how narrow this is.
        QTest::newRow("type 7 row 15 any value") << 7 << 15 << "SMS" << true;
        QTest::newRow("type 7 row 16 not configured") << 7 << 16 << "No configurdo" << true;
        QTest::newRow("type 7 row 14 allowed") << 7 << 14 << "Call" << false;
        QTest::newRow("type 7 row 17 allowed") << 7 << 17 << "Call" << false;
        QTest::newRow("type 6 row 15 allowed") << 6 << 15 << "Call" << false;
        // Type 7 has its own two rows in addition to the 19 to 23 rule, not in place of it.
        QTest::newRow("type 7 row 21 Call") << 7 << 21 << "Call" << true;
    }
    void callRefused()
    {
        QFETCH(int, type);
        QFETCH(int, row);
        QFETCH(QString, value);
        QFETCH(bool, refused);
        QCOMPARE(eventreports::SystemEventCallRefused(type, row, value), refused);
    }

    void contactIdInert_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("row");
        QTest::addColumn<bool>("inert");
        // These rows are inert on both types tested; row 24 is the one where the type makes the
        // difference, live on 3 and inert on 7.
        for (int row : {1, 5, 22, 23}) {
            QTest::addRow("type 3 row %d", row) << 3 << row << true;
            QTest::addRow("type 7 row %d", row) << 7 << row << true;
        }
        for (int row : {2, 4, 6, 21, 25})
            QTest::addRow("type 3 row %d live", row) << 3 << row << false;
        QTest::newRow("type 3 row 24 live") << 3 << 24 << false;
        QTest::newRow("type 7 row 24 inert") << 7 << 24 << true;
    }
    void contactIdInert()
    {
        QFETCH(int, type);
        QFETCH(int, row);
        QFETCH(bool, inert);
        QCOMPARE(eventreports::ContactIdRowInert(type, row), inert);
    }
};

TREMAVO_TEST(TstEventReportRules)
#include "tst_eventreportrules.moc"
