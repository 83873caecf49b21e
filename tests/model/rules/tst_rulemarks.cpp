/*
 * Checks model::fieldRuleMismatches, which compares the rules marked on table fields with a list
 * of handled rules and returns a text for each disagreement, or an empty list when they agree. One
 * test runs it on the program's own schema and handlers. The other pairs the two small tables
 * below with handler lists that fit, lack a rule, or hold one too many.
 */
#include "support/TestRegistry.h"
#include "model/FieldRules.h"

#include <QTest>

using model::FieldKind;
using model::FieldRule;
using model::FieldSpec;
using model::TableId;
using model::TableSpec;

namespace {

// A small structure of two tables whose marks the cases below pair with handler lists.
constexpr FieldSpec kZones[] = {
    {.name = "_ID", .kind = FieldKind::Integer},
    {.name = "_Nome", .kind = FieldKind::WideText, .size = 30, .rule = FieldRule::ZoneText},
    {.name = "_Msg1", .kind = FieldKind::WideText, .size = 30, .rule = FieldRule::ZoneText},
};
constexpr FieldSpec kTimers[] = {
    {.name = "_ID", .kind = FieldKind::Integer},
    {.name = "_Ora", .kind = FieldKind::WideText, .size = 5, .rule = FieldRule::TimerTime},
};
// ZoneText is marked on two fields and TimerTime on one, so a missing ZoneText handler has to give
// two messages.
const TableSpec kTables[] = {
    {TableId::Ingressi, "CDSet_Ingressi", "_ID", nullptr, kZones, TableId::Count, -1},
    {TableId::Time_Timers, "CDSet_Time_Timers", "_ID", nullptr, kTimers, TableId::Count, -1},
};

} // namespace

class TstRuleMarks : public QObject {
    Q_OBJECT
private slots:
    // The program's own schema and handler table agree (the data module would not start
    // otherwise).
    void schemaAndHandlersAgree()
    {
        QCOMPARE(model::fieldRuleMismatches(model::schemaTables(), model::handledFieldRules()), QStringList());
    }

    void mismatchesAreNamed_data()
    {
        QTest::addColumn<QList<int>>("handled");
        QTest::addColumn<QStringList>("expected");
        const auto rules = [](std::initializer_list<FieldRule> r) {
            QList<int> out;
            for (FieldRule x : r)
                out << int(x);
            return out;
        };
        // The messages contain the rule's number. Taking it from the enum keeps the expected texts
        // right when rules are renumbered.
        const QString zoneText = QString::number(int(FieldRule::ZoneText));
        const QString timerTime = QString::number(int(FieldRule::TimerTime));
        const QString userCode = QString::number(int(FieldRule::UserCode));
        // TimerTime comes first here but last in the tables, so the order of the handlers does not
        // matter.
        QTest::newRow("matching") << rules({FieldRule::TimerTime, FieldRule::ZoneText}) << QStringList();
        QTest::newRow("a mark without a handler, on every field carrying it")
            << rules({FieldRule::TimerTime})
            << QStringList{"CDSet_Ingressi._Nome: rule " + zoneText + " has no handler",
                           "CDSet_Ingressi._Msg1: rule " + zoneText + " has no handler"};
        QTest::newRow("a handler without a mark")
            << rules({FieldRule::ZoneText, FieldRule::TimerTime, FieldRule::UserCode})
            << QStringList{"rule " + userCode + " has a handler but no field carries it"};
        // The message names the rule and no field, and appears once although two fields carry the
        // mark.
        QTest::newRow("a rule handled twice")
            << rules({FieldRule::ZoneText, FieldRule::TimerTime, FieldRule::ZoneText})
            << QStringList{"rule " + zoneText + " has two handlers"};
        QTest::newRow("a handler for none")
            << rules({FieldRule::ZoneText, FieldRule::TimerTime, FieldRule::None})
            << QStringList{"a handler for no rule"};
        // Messages follow the order of tables and fields, which matters because the lists are
        // compared item by item.
        QTest::newRow("nothing handled")
            << rules({})
            << QStringList{"CDSet_Ingressi._Nome: rule " + zoneText + " has no handler",
                           "CDSet_Ingressi._Msg1: rule " + zoneText + " has no handler",
                           "CDSet_Time_Timers._Ora: rule " + timerTime + " has no handler"};
    }
    void mismatchesAreNamed()
    {
        QFETCH(QList<int>, handled);
        QFETCH(QStringList, expected);
        // The data column holds plain ints, so they are turned back into FieldRule values before
        // the call.
        std::vector<FieldRule> h;
        for (int r : handled)
            h.push_back(FieldRule(r));
        QCOMPARE(model::fieldRuleMismatches(kTables, h), expected);
    }
};

TREMAVO_TEST(TstRuleMarks)
#include "tst_rulemarks.moc"
