// The general parameters and the panel clock on the wire.
#include "SectionsRig.h"
#include "support/TestRegistry.h"

#include "codec/SectionsParameters.h"
#include "model/Lang.h"
#include "model/TIni.h"


using namespace sections;

namespace {

const QDateTime kSundayMorning(QDate(2026, 3, 1), QTime(9, 5, 7, 450));

// Every flag and number of the block at zero, so one field shows alone.
void clearParameters(Panel &p)
{
    ds::DataSet &t = *p.dm.CDSet_ParVari;
    t.first();
    t.edit();
    for (int i = 0; i < t.fieldCount(); ++i) {
        ds::Field &f = t.field(i);
        if (f.type() == ds::FieldType::Boolean)
            f.setAsBoolean(false);
        else if (f.type() == ds::FieldType::Integer && f.name() != u"_ID")
            f.setAsInteger(0);
    }
    t.fieldByName(u"_TipoTamperLinea").setAsString(QStringLiteral("Normalmente cerrado"));
    t.fieldByName(u"_Sqk_Time").setAsString(QStringLiteral("0"));
    t.post();
}

} // namespace

class TstParameterSection : public QObject {
    Q_OBJECT
    Environment m_env;

private slots:
    void initTestCase() { QVERIFY(m_env.ok()); }
    void init()
    {
        codec::SetPanelClock([] { return kSundayMorning; });
    }
    void cleanup() { codec::SetPanelClock({}); }

    void clock_data()
    {
        QTest::addColumn<QDateTime>("now");
        QTest::addColumn<QString>("bytes");
        QTest::newRow("Sunday 1 March 2026 09:05:07") << kSundayMorning << "29=00 30=01 31=03 32=1A 33=09 34=05 35=07";
        QTest::newRow("Monday 31 December 2255 23:59:59")
            << QDateTime(QDate(2255, 12, 31), QTime(23, 59, 59)) << "29=01 30=1F 31=0C 32=FF 33=17 34=3B 35=3B";
        QTest::newRow("Saturday 1 January 2000")
            << QDateTime(QDate(2000, 1, 1), QTime(12, 0, 0)) << "29=06 30=01 31=01 32=00 33=0C 34=00 35=00";
        QTest::newRow("Monday 3 January 2000 00:00:00")
            << QDateTime(QDate(2000, 1, 3), QTime(0, 0, 0)) << "29=01 30=03 31=01 32=00 33=00 34=00 35=00";
    }
    void clock()
    {
        QFETCH(QDateTime, now);
        QFETCH(QString, bytes);
        codec::SetPanelClock([now] { return now; });
        Panel p(2);
        QVERIFY(p.ready());
        clearParameters(p);
        QCOMPARE(TErrorName(p.write(29)), TErrorName(LOGINADMIN));
        QCOMPARE(show(p.sent()), show(blockOf(64, 0, bytes)));
    }

    void yearOutsideThePanelsRange_data()
    {
        QTest::addColumn<QDateTime>("now");
        QTest::newRow("1999") << QDateTime(QDate(1999, 12, 31), QTime(23, 59, 59));
        QTest::newRow("2256") << QDateTime(QDate(2256, 1, 1), QTime(0, 0, 0));
        QTest::newRow("no time at all") << QDateTime();
    }
    void yearOutsideThePanelsRange()
    {
        QFETCH(QDateTime, now);
        codec::SetPanelClock([now] { return now; });
        Panel p(4);
        QVERIFY(p.ready());
        QCOMPARE(TErrorName(p.write(29)), TErrorName(DATACORRUPT));
        QCOMPARE(p.sim().requestCount(), 0);
    }

    void noPanelModel()
    {
        Panel p(1);
        QVERIFY(p.ready());
        p.dropModel();
        p.sim().setBlock(29, 0, Bytes(64, 1));
        const bool before = p.dm.CDSet_ParVari_EN50131->asBoolean();
        QCOMPARE(TErrorName(p.write(29)), TErrorName(DATACORRUPT));
        QCOMPARE(TErrorName(p.read(29)), TErrorName(DATACORRUPT));
        QCOMPARE(p.sim().requestCount(), 0);
        QCOMPARE(p.dm.CDSet_ParVari_EN50131->asBoolean(), before);
    }

    void fieldsWrite_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<QString>("bytes");
        QTest::newRow("_Sqk_Local_Pz1") << "_Sqk_Local_Pz1" << QVariant(true) << "42=01";
        QTest::newRow("_Sqk_Local_Pz8") << "_Sqk_Local_Pz8" << QVariant(true) << "42=80";
        QTest::newRow("_Sqk_Remote_Pz3") << "_Sqk_Remote_Pz3" << QVariant(true) << "43=04";
        QTest::newRow("_EN50131") << "_EN50131" << QVariant(true) << "17=01";
        QTest::newRow("_MemSonora, the last") << "_MemSonora" << QVariant(true) << "54=01";
        QTest::newRow("_PausaSirena, the first") << "_PausaSirena" << QVariant(200) << "1=C8";
        QTest::newRow("_RicaricaBatteria, low byte") << "_RicaricaBatteria" << QVariant(300) << "40=2C";
        QTest::newRow("_TipoTamperLinea: its text cut to the field still names the item")
            << "_TipoTamperLinea" << QVariant(QStringLiteral("Con resistencia de fin de linea")) << "6=01";
        QTest::newRow("_TipoTamperLinea not in its list: 255") << "_TipoTamperLinea" << QVariant(QString()) << "6=FF";
        QTest::newRow("_Sqk_Time by its text") << "_Sqk_Time" << QVariant(QStringLiteral("1,5 Sec.")) << "41=0F";
        QTest::newRow("_Sqk_Time, the last item") << "_Sqk_Time" << QVariant(QStringLiteral("2 Sec.")) << "41=14";
        QTest::newRow("_Sqk_Time not in its list: 255") << "_Sqk_Time" << QVariant(QStringLiteral("3 Sec.")) << "41=FF";
    }
    void fieldsWrite()
    {
        QFETCH(QString, field);
        QFETCH(QVariant, value);
        QFETCH(QString, bytes);
        Panel p(7);
        QVERIFY(p.ready());
        clearParameters(p);
        setAt(*p.dm.CDSet_ParVari, 1, field, value);
        QCOMPARE(TErrorName(p.write(29)), TErrorName(LOGINADMIN));
        QCOMPARE(show(p.sent()), show(blockOf(64, 0, bytes + " 29=00 30=01 31=03 32=1A 33=09 34=05 35=07")));
    }

    void fieldsRead_data()
    {
        QTest::addColumn<QString>("bytes");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("text");
        QTest::newRow("byte 17 = 2 sets _EN50131") << "17=02" << "_EN50131" << "True";
        QTest::newRow("bit 7 of byte 42") << "42=80" << "_Sqk_Local_Pz8" << "True";
        QTest::newRow("bit 0 of byte 42 alone") << "42=80" << "_Sqk_Local_Pz1" << "False";
        // The field keeps 30 of the item's 31 characters.
        QTest::newRow("byte 6 names the item") << "6=01" << "_TipoTamperLinea" << "Con resistencia de fin de line";
        QTest::newRow("byte 41 = 255 reads as empty") << "41=FF" << "_Sqk_Time" << "";
        QTest::newRow("byte 41 names the item") << "41=0B" << "_Sqk_Time" << "1,1 Sec.";
        QTest::newRow("byte 55 carries nothing") << "55=05 40=07" << "_RicaricaBatteria" << "7";
    }
    void fieldsRead()
    {
        QFETCH(QString, bytes);
        QFETCH(QString, field);
        QFETCH(QString, text);
        Panel p(3);
        QVERIFY(p.ready());
        setAt(*p.dm.CDSet_ParVari, 1, u"_Sqk_Local_Pz1", true);
        p.sim().setBlock(29, 0, blockOf(64, 0, bytes));
        QCOMPARE(TErrorName(p.read(29)), TErrorName(LOGINADMIN));
        QCOMPARE(textAt(*p.dm.CDSet_ParVari, 1, field), text);
    }

    // A clock in the reply changes nothing of the stored date and time.
    void readLeavesTheDateAndTime()
    {
        Panel p(5);
        QVERIFY(p.ready());
        ds::DataSet &t = *p.dm.CDSet_ParVari;
        setAt(t, 1, u"_Data", QDate(2024, 5, 6));
        setAt(t, 1, u"_Ora", QTime(10, 11, 12));
        p.sim().setBlock(29, 0, blockOf(64, 0, "29=03 30=1F 31=0C 32=20 33=17 34=3B 35=3B"));
        QCOMPARE(TErrorName(p.read(29)), TErrorName(LOGINADMIN));
        QCOMPARE(t.fieldByName(u"_Data").asDate(), QDate(2024, 5, 6));
        QCOMPARE(t.fieldByName(u"_Ora").asTime(), QTime(10, 11, 12));
    }

    void itemBeyondItsList_data()
    {
        QTest::addColumn<QString>("bytes");
        QTest::newRow("byte 6 = 2") << "6=02";
        QTest::newRow("byte 41 = 21") << "41=15";
    }
    void itemBeyondItsList()
    {
        QFETCH(QString, bytes);
        Panel p(6);
        QVERIFY(p.ready());
        p.sim().setBlock(29, 0, blockOf(64, 0, bytes));
        QCOMPARE(TErrorName(p.read(29)), TErrorName(DATACORRUPT));
        QCOMPARE(p.dm.CDSet_ParVari->state(), ds::State::Browse);
    }
};

TREMAVO_TEST(TstParameterSection)
#include "tst_parameters.moc"
