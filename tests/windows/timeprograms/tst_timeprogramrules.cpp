// The time-program rules on the real data module: which fields are exclusion
// flags, the remembered timer's carry, a timer click, the row number rule, the
// names of the installation's rows and the caption over the timers.
#include "support/TestRegistry.h"
#include "windows/timeprograms/TimePage.h"
#include "windows/editor/GridUtils.h"
#include "windows/editor/TimeProgramRules.h"
#include "platform/dataset/DataSet.h"

#include <QTest>

using namespace timeprograms;
using namespace Qt::StringLiterals;

class TstTimeProgramRules : public QObject {
    Q_OBJECT
private slots:
    void exclusionPeriods_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<int>("period");
        QTest::newRow("first") << "_DataEscusione1" << 1;
        QTest::newRow("last") << "_DataEscusione8" << 8;
        QTest::newRow("any case") << "_dataescusione4" << 4;
        QTest::newRow("past the last") << "_DataEscusione9" << 0;
        QTest::newRow("zero") << "_DataEscusione0" << 0;
        // The whole number after the stem counts: 10 must not pass as period 1 on its first digit.
        QTest::newRow("two digits") << "_DataEscusione10" << 0;
        QTest::newRow("no number") << "_DataEscusione" << 0;
        QTest::newRow("time") << "_Ora" << 0;
    }
    void exclusionPeriods()
    {
        QFETCH(QString, field);
        QFETCH(int, period);
        QCOMPARE(ExclusionPeriod(field), period);
        // Zero means the field is no exclusion flag, so only real periods are turned back into a
        // name. Both sides are lowered because "_dataescusione4" gives 4, and the name built from
        // 4 need not have the same capitals.
        if (period > 0)
            QCOMPARE(ExclusionField(period).toLower(), field.toLower());
    }

    void carry_data()
    {
        QTest::addColumn<int>("remembered"); // 0: none yet
        QTest::addColumn<int>("timersOfDay");
        QTest::addColumn<bool>("focused");
        QTest::addColumn<int>("to");
        QTest::newRow("timer 3, day of 3") << 3 << 3 << true << 3;
        QTest::newRow("timer 3, day of 8") << 3 << 8 << true << 3;
        // A remembered timer carries over only if the day has that many timers: 4 does not fit in
        // a day of 3, so the result is 0, while 3 still fits.
        QTest::newRow("timer 4, day of 3") << 4 << 3 << true << 0;
        QTest::newRow("nothing remembered") << 0 << 8 << true << 0;
        // Timer 3 would fit in a day of 8, so the missing focus alone makes this 0.
        QTest::newRow("days grid not focused") << 3 << 8 << false << 0;
        QTest::newRow("empty day") << 1 << 0 << true << 0;
    }
    void carry()
    {
        QFETCH(int, remembered);
        QFETCH(int, timersOfDay);
        QFETCH(bool, focused);
        QFETCH(int, to);
        RememberedTimer r;
        r.Shown(remembered);
        // Without this rule a grid that is briefly empty would wipe the remembered number before
        // CarryTo could use it.
        r.Shown(0); // no row shown: the memory stays
        QCOMPARE(r.Value(), remembered);
        QCOMPARE(r.CarryTo(timersOfDay, focused), to);
    }

    void timerClick_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<bool>("flips");
        QTest::newRow("exclusion 4") << "_DataEscusione4" << true;
        QTest::newRow("exclusion 8") << "_DataEscusione8" << true;
        QTest::newRow("name") << "_Nome" << false;
        QTest::newRow("time") << "_Ora" << false;
    }
    // The click posts in every column; a pending typed name goes with it.
    void timerClick()
    {
        QFETCH(QString, field);
        QFETCH(bool, flips);
        EditorWindow p(3);
        ds::DataSet &timers = *p.shell->DM()->CDSet_Time_Timers;
        timers.setRecNo(2);
        timers.edit();
        timers.fieldByName(u"_Nome").setAsString(u"RIEGO"_s);
        const bool before = timers.fieldByName(u"_DataEscusione4").asBoolean();
        TimerClick(timers, field);
        QCOMPARE(timers.state(), ds::State::Browse);
        QCOMPARE(timers.fieldByName(u"_Nome").asString(), u"RIEGO"_s);
        if (flips) {
            QCOMPARE(timers.fieldByName(field).asBoolean(), true);
            TimerClick(timers, field);
            QCOMPARE(timers.fieldByName(field).asBoolean(), false);
            QCOMPARE(timers.state(), ds::State::Browse);
        } else {
            QCOMPARE(timers.fieldByName(u"_DataEscusione4").asBoolean(), before);
        }
    }

    void rowNumberRule()
    {
        EditorWindow p(3);
        ds::DataSet &periods = *p.shell->DM()->CDSet_Time_Esclusione_Data;
        periods.setRecNo(3);
        QVERIFY(!gridutils::RowNumberRule(&periods));
        QCOMPARE(periods.fieldByName(u"_ID").asInteger(), 3);
        periods.edit();
        periods.fieldByName(u"_ID").setAsInteger(7);
        QVERIFY(gridutils::RowNumberRule(&periods));
        QCOMPARE(periods.state(), ds::State::Browse);
        QCOMPARE(periods.fieldByName(u"_ID").asInteger(), 3);
    }

    void targetNames_data()
    {
        QTest::addColumn<int>("target");
        QTest::addColumn<int>("recNo");
        QTest::addColumn<QString>("expected"); // "-": none
        QTest::newRow("user 5") << int(ActionTarget::Users) << 5 << "ANA";
        QTest::newRow("partition 2") << int(ActionTarget::Partitions) << 2 << "ENTRADA";
        QTest::newRow("output 3, words joined") << int(ActionTarget::Outputs) << 3 << "LUZ  PATIO NORTE";
        QTest::newRow("row 0") << int(ActionTarget::Users) << 0 << "-";
        QTest::newRow("past the rows") << int(ActionTarget::Partitions) << 999 << "-";
    }
    void targetNames()
    {
        QFETCH(int, target);
        QFETCH(int, recNo);
        QFETCH(QString, expected);
        EditorWindow p(3);
        setField(*p.shell->DM()->CDSet_Utenti, 5, u"_Nome", u"ANA"_s);
        setField(*p.shell->DM()->CDSet_Parziali, 2, u"_Msg1", u"ENTRADA"_s);
        for (const auto &[field, word] : {std::pair{u"_Msg1", u"LUZ"}, {u"_Msg2", u""}, {u"_Msg3", u"PATIO"}, {u"_Msg4", u"NORTE"}})
            setField(*p.shell->DM()->CDSet_Uscite, 3, field, QString::fromUtf16(word));
        p.shell->DM()->CDSet_Uscite->setRecNo(1);
        const ActionTarget t = ActionTarget(target);
        const ds::DataSet &table = t == ActionTarget::Users ? *p.shell->DM()->CDSet_Utenti
                                   : t == ActionTarget::Partitions ? *p.shell->DM()->CDSet_Parziali
                                                                   : *p.shell->DM()->CDSet_Uscite;
        const std::optional<QString> name = TargetName(table, t, recNo);
        QCOMPARE(name.value_or(u"-"_s), expected);
        QCOMPARE(p.shell->DM()->CDSet_Uscite->recNo(), 1);
    }

    void daysCaption()
    {
        // With no days in the list the second argument is the caption. Otherwise each listed day
        // is written after a hyphen, and the second argument is not added again.
        QCOMPARE(DaysCaption({}, u"Lunes"_s), u"Lunes"_s);
        QCOMPARE(DaysCaption({u"Lunes"_s, u"Martes"_s}, u"Martes"_s), u"-Lunes-Martes"_s);
    }
};

TREMAVO_TEST(TstTimeProgramRules)
#include "tst_timeprogramrules.moc"
