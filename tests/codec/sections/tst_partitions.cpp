// Partitions and groups on the wire: zone lists, exit times, first words,
// partitions of groups.
#include "SectionsRig.h"
#include "support/TestRegistry.h"

#include "model/Lang.h"
#include "model/TIni.h"


using namespace sections;

class TstPartitionSections : public QObject {
    Q_OBJECT
    Environment m_env;

private slots:
    void initTestCase() { QVERIFY(m_env.ok()); }

    void zonesOfPartitionsRead_data()
    {
        QTest::addColumn<int>("model");
        QTest::addColumn<QString>("image");
        QTest::addColumn<QString>("lists");
        QTest::newRow("0x03 at 0 and 0x80 at 15") << 6 << "0=03 15=80" << "1:1,2 2:64 3: 4: 5: 6: 7: 8:";
        QTest::newRow("every zone of partition 3") << 3 << "16=FF 17=FF 18=FF 19=FF 20=FF 21=FF 22=FF 23=FF"
                                                  << "1: 2: 3:" + [] {
                                                         QStringList z;
                                                         for (int i = 1; i <= 64; ++i)
                                                             z << QString::number(i);
                                                         return z.join(u',');
                                                     }() + " 4: 5: 6: 7: 8:";
        QTest::newRow("four partitions: bytes of the fifth unread") << 1 << "0=80 32=01" << "1:8 2: 3: 4:";
        QTest::newRow("no bits: every list empty") << 4 << "" << "1: 2: 3: 4:";
    }
    void zonesOfPartitionsRead()
    {
        QFETCH(int, model);
        QFETCH(QString, image);
        QFETCH(QString, lists);
        Panel p(model);
        QVERIFY(p.ready());
        p.serve(19, blockOf(64, 0, image));
        QCOMPARE(TErrorName(p.read(19)), TErrorName(LOGINADMIN));
        QCOMPARE(listsOf(*p.dm.CDSet_Parziali, *p.dm.CDSet_Zone), lists);
    }

    // A partition's zone row shows the zone's name and its four words, single blanks between.
    void zoneRowNames()
    {
        Panel p(3);
        QVERIFY(p.ready());
        ds::DataSet &zones = *p.dm.CDSet_Ingressi;
        zones.setRecNo(2);
        zones.edit();
        for (const char16_t *w : {u"_Msg1", u"_Msg2", u"_Msg3", u"_Msg4"})
            zones.fieldByName(w).setAsString(QString());
        zones.post();
        setAt(zones, 3, u"_Msg2", QStringLiteral("PUERTA"));
        p.serve(19, blockOf(64, 0, "0=07"));
        QCOMPARE(TErrorName(p.read(19)), TErrorName(LOGINADMIN));
        p.dm.CDSet_Parziali->setRecNo(1);
        QCOMPARE(textAt(*p.dm.CDSet_Zone, 1, u"_Nome"), QStringLiteral("ZONA 1 - - - -"));
        QCOMPARE(textAt(*p.dm.CDSet_Zone, 2, u"_Nome"), QStringLiteral("ZONA 2    "));
        QCOMPARE(textAt(*p.dm.CDSet_Zone, 3, u"_Nome"), QStringLiteral("ZONA 3 - PUERTA - -"));
    }

    void zonesOfPartitionsWrite_data()
    {
        QTest::addColumn<int>("model");
        QTest::addColumn<QString>("lists");
        QTest::addColumn<QString>("block");
        QTest::newRow("zones 1 and 2, zone 64") << 6 << "1:1,2 2:64" << "0=03 15=80";
        QTest::newRow("partition 8's last byte") << 3 << "8:57,64" << "63=81";
        QTest::newRow("a zone without a bit is skipped") << 1 << "1:3,65" << "0=04";
    }
    void zonesOfPartitionsWrite()
    {
        QFETCH(int, model);
        QFETCH(QString, lists);
        QFETCH(QString, block);
        Panel p(model);
        QVERIFY(p.ready());
        setLists(*p.dm.CDSet_Parziali, *p.dm.CDSet_Zone, lists);
        QCOMPARE(TErrorName(p.write(19)), TErrorName(LOGINADMIN));
        QCOMPARE(show(p.sent()), show(blockOf(64, 0, block)));
    }

    void exitTimes()
    {
        Panel p(6);
        QVERIFY(p.ready());
        setAt(*p.dm.CDSet_Parziali, 1, u"_TempoUscita", 300);
        setAt(*p.dm.CDSet_Parziali, 8, u"_TempoUscita", 255);
        QCOMPARE(TErrorName(p.write(20)), TErrorName(LOGINADMIN));
        QCOMPARE(show(p.sent()), show(Bytes{44, 30, 30, 30, 30, 30, 30, 255}));

        p.sim().setBlock(20, 0, Bytes{1, 2, 3, 4, 5, 6, 7, 200});
        QCOMPARE(TErrorName(p.read(20)), TErrorName(LOGINADMIN));
        for (int n = 1; n <= 7; ++n)
            QCOMPARE(intAt(*p.dm.CDSet_Parziali, n, u"_TempoUscita"), n);
        QCOMPARE(intAt(*p.dm.CDSet_Parziali, 8, u"_TempoUscita"), 200);
    }

    void firstWords_data()
    {
        QTest::addColumn<int>("section");
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("reply");
        QTest::addColumn<int>("index");
        QTest::addColumn<bool>("textFollows");
        QTest::newRow("partition 2 takes word 12") << 21 << 2 << "8=00 9=0C" << 12 << true;
        QTest::newRow("partition 8 takes word 186") << 21 << 8 << "56=00 57=BA" << 186 << true;
        QTest::newRow("partition 1: 00 BB keeps _Msg1") << 21 << 1 << "0=00 1=BB" << 187 << false;
        QTest::newRow("group 1: 00 BB keeps _Msg1") << 23 << 1 << "0=00 1=BB" << 187 << false;
        QTest::newRow("group 4 takes word 258 high byte first") << 23 << 4 << "24=01 25=02" << 258 << false;
        QTest::newRow("group 3 takes word 3") << 23 << 3 << "16=00 17=03" << 3 << true;
    }
    void firstWords()
    {
        QFETCH(int, section);
        QFETCH(int, row);
        QFETCH(QString, reply);
        QFETCH(int, index);
        QFETCH(bool, textFollows);
        Panel p(6);
        QVERIFY(p.ready());
        ds::DataSet &t = section == 21 ? *p.dm.CDSet_Parziali : *p.dm.CDSet_Group;
        setAt(t, row, u"_Msg1", QStringLiteral("ANTES"));
        const int length = codec::FindSection(section)->blockLength;
        p.sim().setBlock(section, 0, blockOf(length, 0, reply));
        p.dm.CDSet_Messaggi->setRecNo(5);
        QCOMPARE(TErrorName(p.read(section)), TErrorName(LOGINADMIN));
        QCOMPARE(intAt(t, row, u"_IMsg1"), index);
        const QString word = textFollows ? textAt(*p.dm.CDSet_Messaggi, index + 1, u"_Messaggio") : QStringLiteral("ANTES");
        QCOMPARE(textAt(t, row, u"_Msg1"), word);
    }

    void firstWordsWrite_data()
    {
        QTest::addColumn<int>("section");
        QTest::addColumn<QString>("block");
        QTest::newRow("partitions, six zeros after each word") << 21 << "0=01 1=02 17=05";
        QTest::newRow("groups") << 23 << "8=02 9=03";
    }
    void firstWordsWrite()
    {
        QFETCH(int, section);
        QFETCH(QString, block);
        Panel p(6);
        QVERIFY(p.ready());
        if (section == 21) {
            setAt(*p.dm.CDSet_Parziali, 1, u"_IMsg1", 0x0102);
            setAt(*p.dm.CDSet_Parziali, 3, u"_IMsg1", 5);
        } else {
            setAt(*p.dm.CDSet_Group, 2, u"_IMsg1", 0x0203);
        }
        QCOMPARE(TErrorName(p.write(section)), TErrorName(LOGINADMIN));
        QCOMPARE(show(p.sent()), show(blockOf(codec::FindSection(section)->blockLength, 0, block)));
    }

    void partitionsOfGroupsRead_data()
    {
        QTest::addColumn<int>("model");
        QTest::addColumn<int>("partitionRows");
        QTest::addColumn<QString>("reply");
        QTest::addColumn<QString>("lists");
        QTest::newRow("model 6: 0x81 gives partitions 1 and 8") << 6 << 8 << "0=81" << "1:1,8 2: 3: 4:";
        QTest::newRow("model 2 ignores bits 4..7") << 2 << 4 << "0=FF 3=F0" << "1:1,2,3,4 2: 3: 4:";
        QTest::newRow("a bit for a missing partition is skipped, later groups still read")
            << 6 << 6 << "0=81 1=02 3=20" << "1:1 2:2 3: 4:6";
    }
    void partitionsOfGroupsRead()
    {
        QFETCH(int, model);
        QFETCH(int, partitionRows);
        QFETCH(QString, reply);
        QFETCH(QString, lists);
        Panel p(model);
        QVERIFY(p.ready());
        ds::DataSet &partitions = *p.dm.CDSet_Parziali;
        while (partitions.recordCount() > partitionRows) {
            partitions.last();
            partitions.remove();
        }
        p.sim().setBlock(22, 0, blockOf(4, 0, reply));
        QCOMPARE(TErrorName(p.read(22)), TErrorName(LOGINADMIN));
        QCOMPARE(listsOf(*p.dm.CDSet_Group, *p.dm.CDSet_Partial), lists);
        // The rows carry the partition's name.
        p.dm.CDSet_Group->setRecNo(1);
        QCOMPARE(textAt(*p.dm.CDSet_Partial, 1, u"_Nome"), textAt(partitions, 1, u"_Nome"));
    }

    void partitionsOfGroupsWrite()
    {
        Panel p(6);
        QVERIFY(p.ready());
        setLists(*p.dm.CDSet_Group, *p.dm.CDSet_Partial, "1:2,3 3:1,8 4:9");
        QCOMPARE(TErrorName(p.write(22)), TErrorName(LOGINADMIN));
        QCOMPARE(show(p.sent()), show(Bytes{0x06, 0x00, 0x81, 0x00}));
    }
};

TREMAVO_TEST(TstPartitionSections)
#include "tst_partitions.moc"
