// The network sections: slot and terminated texts, addresses, flags, the
// network-mode list and plain bytes, both ways.
#include "SectionsRig.h"
#include "support/TestRegistry.h"

using namespace sections;

namespace {

using Values = QList<QPair<QString, QVariant>>;

void setFields(Panel &r, const Values &values)
{
    ds::DataSet &root = *r.dm.CDSet_Tremavo;
    root.edit();
    for (const auto &[f, v] : values)
        root.field(f).setValue(v);
    root.post();
}

QByteArray hexBytes(const char *hex)
{
    return QByteArray::fromHex(hex);
}

} // namespace

Q_DECLARE_METATYPE(Values)

class TstNetwork : public SectionsTestCase {
    Q_OBJECT
private slots:
    void write_data()
    {
        QTest::addColumn<int>("section");
        QTest::addColumn<int>("part");
        QTest::addColumn<Values>("values");
        QTest::addColumn<QByteArray>("head"); // the block's first bytes; zeros after
        const QString cloud80 = QString(80, u'c');
        const QString apn41 = QString(41, u'a');
        QTest::newRow("51: password, no terminator")
            << 51 << 0 << Values{{"_Net_PSW", QStringLiteral("ABCDEFGHIJKLMNOP")}} << QByteArray("ABCDEFGHIJKLMNOP");
        QTest::newRow("51: cloud name cut to 64") << 51 << 2 << Values{{"_Net_CloudName", cloud80}}
                                                  << QByteArray(64, 'c');
        QTest::newRow("51: addresses and flags")
            << 51 << 4
            << Values{{"_Net_LocalIPAddress", QStringLiteral("192.168.1.10")},
                      {"_Net_LocalSubAddress", QStringLiteral("255.255.255.0")},
                      {"_Net_LocalGwAddress", QStringLiteral("10.0.0.1")},
                      {"_Net_DNS1", QStringLiteral("8.8.4.4")},
                      {"_Net_DNS2", QStringLiteral("1.2.3.4")},
                      {"_Net_DHCP", true},
                      {"_Net_Notify_Utenti", false},
                      {"_NET_Notify_Ins", true},
                      {"_Net_Notify_Allarmi", false},
                      {"_Net_Cloud_Enable", true}}
            << hexBytes("C0A8010A FFFFFF00 0A000001 08080404 01020304 01 00 01 00 01");
        QTest::newRow("51: mask blanks left out of each part")
            << 51 << 4
            << Values{{"_Net_LocalIPAddress", QStringLiteral("192.168.  1. 10")},
                      {"_Net_LocalSubAddress", QStringLiteral("255.255.255.  0")},
                      {"_Net_LocalGwAddress", QStringLiteral(" 10.  0.  0.  1")},
                      {"_Net_DNS1", QStringLiteral("   .   .   .   ")},
                      {"_Net_DNS2", QStringLiteral("1 2.1.1.1")},
                      {"_Net_DHCP", false},
                      {"_Net_Notify_Utenti", false},
                      {"_NET_Notify_Ins", false},
                      {"_Net_Notify_Allarmi", false},
                      {"_Net_Cloud_Enable", false}}
            << hexBytes("C0A8010A FFFFFF00 0A000001 00000000 0C010101");
        QTest::newRow("51: an octet above 255 counts as 0")
            << 51 << 4
            << Values{{"_Net_LocalIPAddress", QStringLiteral("192.168.1.300")},
                      {"_Net_LocalSubAddress", QStringLiteral("0.0.0.0")},
                      {"_Net_LocalGwAddress", QStringLiteral("0.0.0.0")},
                      {"_Net_DNS1", QStringLiteral("0.0.0.0")},
                      {"_Net_DNS2", QStringLiteral("0.0.0.0")},
                      {"_Net_DHCP", false},
                      {"_Net_Notify_Utenti", false},
                      {"_NET_Notify_Ins", false},
                      {"_Net_Notify_Allarmi", false},
                      {"_Net_Cloud_Enable", false}}
            << hexBytes("C0A80100");
        QTest::newRow("51: system name") << 51 << 5 << Values{{"_NomeSistema", QStringLiteral("CASA")}}
                                         << QByteArray("CASA");
        QTest::newRow("51: token") << 51 << 6 << Values{{"_Net_Token", QStringLiteral("AB12CD")}} << QByteArray("AB12CD");
        QTest::newRow("53: 3G is item 2") << 53 << 0
                                          << Values{{"_Net_GPRS_Enable", true}, {"_Net_GPRS_SetNetwork", QStringLiteral("3G")}}
                                          << hexBytes("0102");
        QTest::newRow("53: an empty mode is 255") << 53 << 0
                                                  << Values{{"_Net_GPRS_Enable", false}, {"_Net_GPRS_SetNetwork", QString()}}
                                                  << hexBytes("00FF");
        QTest::newRow("53: Windows-1252 and a zero") << 53 << 1 << Values{{"_Net_GPRS_UserName", QStringLiteral(u"Ñandú")}}
                                                     << hexBytes("D1616E64FA00");
        QTest::newRow("53: APN of 41 and its zero") << 53 << 3 << Values{{"_Net_GPRS_APN", apn41}}
                                                    << apn41.toLatin1() + QByteArray(1, '\0');
        QTest::newRow("54: time-out byte") << 54 << 0 << Values{{"_Net_GPRS_Monitor_Timeout", 200}} << hexBytes("C8");
        QTest::newRow("54: port digits and a zero") << 54 << 2 << Values{{"_Net_GPRS_MonitorPort", QStringLiteral("12345")}}
                                                    << QByteArray("12345\0", 6);
        QTest::newRow("55: four bytes") << 55 << 0
                                        << Values{{"_Net_GPRS_Session_Timeout", 60},
                                                  {"_Net_ADEMCO_Codifica", 2},
                                                  {"_Net_GPRS_IP1Proto", 1},
                                                  {"_Net_GPRS_IP2Proto", 0}}
                                        << hexBytes("3C020100");
        QTest::newRow("55: SMS number") << 55 << 5 << Values{{"_Net_GPRS_SMS", QStringLiteral("+34600111222")}}
                                        << QByteArray("+34600111222\0", 13);
        QTest::newRow("56: the low byte of 300") << 56 << 0
                                                 << Values{{"_Net_Priority1", 300},
                                                           {"_Net_Priority2", 2},
                                                           {"_Net_Priority3", 3},
                                                           {"_Net_Priority4", 4}}
                                                 << hexBytes("2C020304");
        QTest::newRow("56: a part beyond the last is zeros") << 56 << 1 << Values{{"_Net_Priority1", 9}} << QByteArray();
        QTest::newRow("51: an empty text leaves zeros") << 51 << 1 << Values{{"_Net_UserName", QString()}} << QByteArray();
    }
    void write()
    {
        QFETCH(int, section);
        QFETCH(int, part);
        QFETCH(Values, values);
        QFETCH(QByteArray, head);
        Panel r(3, Over::Relay);
        setFields(r, values);
        QCOMPARE(TErrorName(r.write(section, part)), TErrorName(LOGINADMIN));
        QCOMPARE(show(r.sent(section, part)), show(block(head)));
    }

    void read_data()
    {
        QTest::addColumn<int>("section");
        QTest::addColumn<int>("part");
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<Values>("expected");
        QTest::newRow("51: addresses without leading zeros")
            << 51 << 4 << hexBytes("C0A8010A 00000000 0A000001 08080404 01020304 02 00 FF 00 01")
            << Values{{"_Net_LocalIPAddress", QStringLiteral("192.168.1.10")},
                      {"_Net_LocalSubAddress", QStringLiteral("0.0.0.0")},
                      {"_Net_LocalGwAddress", QStringLiteral("10.0.0.1")},
                      {"_Net_DNS1", QStringLiteral("8.8.4.4")},
                      {"_Net_DNS2", QStringLiteral("1.2.3.4")},
                      {"_Net_DHCP", QStringLiteral("true")},
                      {"_Net_Notify_Utenti", QStringLiteral("false")},
                      {"_NET_Notify_Ins", QStringLiteral("true")},
                      {"_Net_Notify_Allarmi", QStringLiteral("false")},
                      {"_Net_Cloud_Enable", QStringLiteral("true")}};
        QTest::newRow("51: 64 characters of cloud name") << 51 << 2 << QByteArray(64, 'c')
                                                         << Values{{"_Net_CloudName", QString(64, u'c')}};
        QTest::newRow("51: token kept to its 6 characters") << 51 << 6 << QByteArray("ABCDEFGH")
                                                            << Values{{"_Net_Token", QStringLiteral("ABCDEF")}};
        QTest::newRow("51: password ends at the zero") << 51 << 0 << QByteArray("AB\0CD", 5)
                                                       << Values{{"_Net_PSW", QStringLiteral("AB")}};
        QTest::newRow("53: item 1") << 53 << 0 << hexBytes("0001") << Values{{"_Net_GPRS_Enable", QStringLiteral("false")},
                                                                              {"_Net_GPRS_SetNetwork", QStringLiteral("2G")}};
        QTest::newRow("53: 255 is the empty mode") << 53 << 0 << hexBytes("07FF")
                                                   << Values{{"_Net_GPRS_Enable", QStringLiteral("true")},
                                                             {"_Net_GPRS_SetNetwork", QString()}};
        QTest::newRow("53: APN up to its zero") << 53 << 3 << QByteArray("internet\0junk", 13)
                                                << Values{{"_Net_GPRS_APN", QStringLiteral("internet")}};
        QTest::newRow("53: Windows-1252") << 53 << 1 << hexBytes("D1616E64FA00")
                                          << Values{{"_Net_GPRS_UserName", QStringLiteral(u"Ñandú")}};
        QTest::newRow("54: port kept to 5 digits") << 54 << 2 << QByteArray("1234567")
                                                   << Values{{"_Net_GPRS_MonitorPort", QStringLiteral("12345")}};
        QTest::newRow("55: bytes") << 55 << 0 << hexBytes("FF020100")
                                   << Values{{"_Net_GPRS_Session_Timeout", QStringLiteral("255")},
                                             {"_Net_ADEMCO_Codifica", QStringLiteral("2")},
                                             {"_Net_GPRS_IP1Proto", QStringLiteral("1")},
                                             {"_Net_GPRS_IP2Proto", QStringLiteral("0")}};
        QTest::newRow("55: second address") << 55 << 2 << QByteArray("rx.example.net")
                                            << Values{{"_Net_GPRS_RemoteAddress2", QStringLiteral("rx.example.net")}};
        QTest::newRow("56: priorities") << 56 << 0 << hexBytes("04030201")
                                        << Values{{"_Net_Priority1", QStringLiteral("4")},
                                                  {"_Net_Priority2", QStringLiteral("3")},
                                                  {"_Net_Priority3", QStringLiteral("2")},
                                                  {"_Net_Priority4", QStringLiteral("1")}};
    }
    void read()
    {
        QFETCH(int, section);
        QFETCH(int, part);
        QFETCH(QByteArray, reply);
        QFETCH(Values, expected);
        Panel r(3, Over::Relay);
        r.sim().setBlock(section, part, block(reply));
        QCOMPARE(TErrorName(r.read(section, part)), TErrorName(LOGINADMIN));
        for (const auto &[f, v] : expected) {
            const ds::Field &field = r.dm.CDSet_Tremavo->field(f);
            const QString got = field.type() == ds::FieldType::Boolean
                                    ? QString::fromLatin1(field.asBoolean() ? "true" : "false")
                                    : field.asString();
            QCOMPARE(got, v.toString());
        }
    }

    // A mode beyond the list other than 255 is corrupt data, and the field keeps its text.
    void aModeBeyondTheListFails()
    {
        Panel r(3, Over::Relay);
        setFields(r, {{"_Net_GPRS_SetNetwork", QStringLiteral("2G")}});
        r.sim().setBlock(53, 0, block(hexBytes("0103")));
        QCOMPARE(TErrorName(r.read(53, 0)), TErrorName(DATACORRUPT));
        QCOMPARE(r.root(u"_Net_GPRS_SetNetwork"), QStringLiteral("2G"));
    }

    void anAddressOfThreePartsFails()
    {
        Panel r(3, Over::Relay);
        setFields(r, {{"_Net_LocalIPAddress", QStringLiteral("10.0.0")}});
        QCOMPARE(TErrorName(r.write(51, 4)), TErrorName(DATACORRUPT));
        QCOMPARE(r.sim().requestCount(), 0);
    }

    void aFailedReadChangesNothing()
    {
        Panel r(3, Over::Relay);
        setFields(r, {{"_Net_Priority1", 7}});
        r.sim().setBlock(56, 0, block(hexBytes("01")));
        sim::SimFaultPlan plan;
        plan.kind = sim::SimFault::StatusReply;
        plan.status = 0x80;
        r.sim().injectFault(plan);
        QCOMPARE(TErrorName(r.read(56, 0)), TErrorName(DATACORRUPT));
        QCOMPARE(r.root(u"_Net_Priority1"), QStringLiteral("7"));
    }
};

TREMAVO_TEST(TstNetwork)
#include "tst_network.moc"
