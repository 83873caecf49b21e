// Every model: sections 51..62 written from a new installation with changed
// values into the simulated panel, read back into a fresh installation, and
// the two compared field by field.
#include "SectionsRig.h"
#include "support/TestRegistry.h"

#include "model/Lang.h"
#include "model/SystemLimits.h"

#include <QMap>

using namespace sections17;

namespace {

using Snapshot = QMap<QString, QString>;

// The installation-record fields these sections carry.
const QStringList kRootFields = {
    "_Net_PSW", "_Net_UserName", "_Net_CloudName", "_Net_URL1", "_Net_LocalIPAddress", "_Net_LocalSubAddress",
    "_Net_LocalGwAddress", "_Net_DNS1", "_Net_DNS2", "_Net_DHCP", "_Net_Notify_Utenti", "_NET_Notify_Ins",
    "_Net_Notify_Allarmi", "_Net_Cloud_Enable", "_NomeSistema", "_Net_Token", "_Net_GPRS_Enable",
    "_Net_GPRS_SetNetwork", "_Net_GPRS_UserName", "_Net_GPRS_PSW", "_Net_GPRS_APN", "_Net_GPRS_Monitor_Timeout",
    "_Net_GPRS_MonitorAddress", "_Net_GPRS_MonitorPort", "_Net_GPRS_Monitor_ID", "_Net_GPRS_Session_Timeout",
    "_Net_ADEMCO_Codifica", "_Net_GPRS_IP1Proto", "_Net_GPRS_IP2Proto", "_Net_GPRS_RemoteAddress1",
    "_Net_GPRS_RemoteAddress2", "_Net_GPRS_RemotePort1", "_Net_GPRS_RemotePort2", "_Net_GPRS_SMS",
    "_Net_Priority1", "_Net_Priority2", "_Net_Priority3", "_Net_Priority4"};

// What the sections cannot bring back as it was sent, and what comes back instead.
// _Segnale, _Batt: the levels are read only; their write sends zeros.
// _In4: the pulse count goes as it is and comes back one more.
// _Input1.._Input3: derived from the linked zone, named only when it is wireless.
// _Net_CloudName: 64 of its 128 characters travel.
// _Net_LocalGwAddress: the mask's blanks are not sent; the octets come back plain.
QString expectedBack(const QString &key, const QString &sent)
{
    const QString field = key.section(u'/', -1);
    if (field == u"_Segnale" || field == u"_Batt")
        return QStringLiteral("0");
    if (field == u"_In4")
        return QString::number(sent.toInt() + 1);
    if (field == u"_Input1" || field == u"_Input2" || field == u"_Input3")
        return QString();
    if (field == u"_Net_CloudName")
        return sent.left(64);
    if (field == u"_Net_LocalGwAddress")
        return QString(sent).remove(u' ');
    return sent;
}

void rowFields(const ds::DataSet &t, const QString &prefix, Snapshot &out)
{
    for (int f = 0; f < t.fieldCount(); ++f) {
        const ds::Field &field = t.field(f);
        if (field.type() != ds::FieldType::Nested)
            out.insert(prefix + u'/' + field.name(), field.asString());
    }
}

Snapshot snapshot(TDM &dm)
{
    Snapshot s;
    for (const QString &f : kRootFields)
        s.insert(QStringLiteral("root/") + f, dm.CDSet_Tremavo->field(f).asString());
    ds::DataSet &words = *dm.CDSet_Messaggi;
    for (words.first(); !words.eof(); words.next())
        rowFields(words, QStringLiteral("word %1").arg(words.recNo()), s);
    ds::DataSet &devices = *dm.CDSet_DeviceRadioZirel;
    for (devices.first(); !devices.eof(); devices.next()) {
        const QString d = QStringLiteral("device %1").arg(devices.recNo());
        rowFields(devices, d, s);
        ds::DataSet &sc = *dm.CDSet_Scenary;
        for (sc.first(); !sc.eof(); sc.next())
            rowFields(sc, d + QStringLiteral(" scenario %1").arg(sc.recNo()), s);
    }
    return s;
}

void change(Rig &r, int model)
{
    TDM &dm = r.dm;
    r.setRoot({{u"_Net_PSW", QStringLiteral("CLAVE%1").arg(model)},
               {u"_Net_UserName", QStringLiteral("INSTALADOR")},
               {u"_Net_CloudName", QString(80, u'n')},
               {u"_Net_URL1", QStringLiteral("ws/panel?id=%1").arg(model)},
               {u"_Net_LocalIPAddress", QStringLiteral("192.168.%1.20").arg(model)},
               {u"_Net_LocalSubAddress", QStringLiteral("255.255.0.0")},
               {u"_Net_LocalGwAddress", QStringLiteral(" 10.  0.  0.  1")},
               {u"_Net_DNS1", QStringLiteral("9.9.9.9")},
               {u"_Net_DNS2", QStringLiteral("1.0.0.1")},
               {u"_Net_DHCP", model % 2 == 0},
               {u"_Net_Notify_Utenti", true},
               {u"_NET_Notify_Ins", true},
               {u"_Net_Notify_Allarmi", false},
               {u"_Net_Cloud_Enable", true},
               {u"_NomeSistema", QStringLiteral(u"ALMACÉN %1").arg(model)},
               {u"_Net_Token", QStringLiteral("TK%1234").arg(model)},
               {u"_Net_GPRS_Enable", true},
               // An odd model keeps the new installation's empty mode.
               {u"_Net_GPRS_SetNetwork", model % 2 == 0 ? QStringLiteral("3G") : QString()},
               {u"_Net_GPRS_UserName", QStringLiteral(u"usuario ñ")},
               {u"_Net_GPRS_PSW", QStringLiteral("secreto")},
               {u"_Net_GPRS_APN", QString(41, u'a')},
               {u"_Net_GPRS_Monitor_Timeout", 120 + model},
               {u"_Net_GPRS_MonitorAddress", QStringLiteral("cms.example.net")},
               {u"_Net_GPRS_MonitorPort", QStringLiteral("5001%1").arg(model).left(5)},
               {u"_Net_GPRS_Monitor_ID", QStringLiteral("ID%1").arg(model)},
               {u"_Net_GPRS_Session_Timeout", 45},
               {u"_Net_ADEMCO_Codifica", 2},
               {u"_Net_GPRS_IP1Proto", 1},
               {u"_Net_GPRS_IP2Proto", 0},
               {u"_Net_GPRS_RemoteAddress1", QStringLiteral("rx1.example.net")},
               {u"_Net_GPRS_RemoteAddress2", QStringLiteral("10.1.2.3")},
               {u"_Net_GPRS_RemotePort1", QStringLiteral("9000")},
               {u"_Net_GPRS_RemotePort2", QStringLiteral("9001")},
               {u"_Net_GPRS_SMS", QStringLiteral("+34600000%1").arg(model)},
               {u"_Net_Priority1", 4},
               {u"_Net_Priority2", 3},
               {u"_Net_Priority3", 2},
               {u"_Net_Priority4", 1}});

    ds::DataSet &words = *dm.CDSet_Messaggi;
    for (words.first(); !words.eof(); words.next()) {
        words.edit();
        words.field(u"_Messaggio").setAsString(words.recNo() == 187 ? QString(16, u'Z')
                                                                    : QStringLiteral("PAL%1 M%2").arg(words.recNo()).arg(model));
        words.post();
    }

    ds::DataSet &devices = *dm.CDSet_DeviceRadioZirel;
    for (devices.first(); !devices.eof(); devices.next()) {
        const int n = devices.recNo();
        const int type = n % 12;
        devices.edit();
        devices.field(u"_Nome").setAsString(QStringLiteral(u"DISP Ñ%1").arg(n));
        devices.field(u"_Tipo").setAsInteger(type);
        devices.field(u"_NomeDevice").setAsString(RadioDeviceTypeNamesZirel[std::size_t(type)].toString());
        devices.field(u"_ID_Radio").setAsString(QStringLiteral("%1").arg(n * 7919 + model, 10, 10, QLatin1Char('0')));
        devices.field(u"_In1").setAsInteger(n % 65);
        devices.field(u"_In2").setAsInteger((3 * n) % 65);
        devices.field(u"_In3").setAsInteger(0);
        devices.field(u"_In4").setAsInteger(1 + n % 4);
        devices.field(u"_In5").setAsInteger(n % 4);
        for (int f = 0; f < devices.fieldCount(); ++f) {
            ds::Field &field = devices.field(f);
            if (!field.name().startsWith(u"_RemCrt_"))
                continue;
            if (field.type() == ds::FieldType::Boolean)
                field.setAsBoolean((n + f) % 3 == 0);
            else
                field.setAsInteger((n + f + model) % 200);
        }
        devices.post();
        ds::DataSet &sc = *dm.CDSet_Scenary;
        for (sc.first(); !sc.eof(); sc.next()) {
            sc.edit();
            for (int q = 1; q <= 4; ++q)
                sc.field(QStringLiteral("_Scenary%1").arg(q)).setAsBoolean((n + sc.recNo() + q) % 2 == 0);
            sc.post();
        }
    }
}

// The panel reports the device types it has: those of the installation written.
void seedTypes(Rig &r)
{
    Bytes types(128, 0);
    ds::DataSet &devices = *r.dm.CDSet_DeviceRadioZirel;
    for (devices.first(); !devices.eof(); devices.next())
        types[std::size_t(devices.recNo() - 1)] = std::uint8_t(devices.field(u"_Tipo").asInteger());
    r.sim().setBlock(58, 0, Bytes(types.begin(), types.begin() + 64));
    r.sim().setBlock(58, 1, Bytes(types.begin() + 64, types.end()));
}

} // namespace

class TstRoundTrip : public QObject {
    Q_OBJECT
private slots:
    void everyModel_data()
    {
        QTest::addColumn<int>("model");
        for (int m = 1; m <= 7; ++m)
            QTest::newRow(qPrintable(PanelModelNames[m])) << m;
    }
    void everyModel()
    {
        QFETCH(int, model);
        Rig r(model);
        change(r, model);
        const int written = r.dm.CDSet_Tremavo->recNo();
        for (int s = 51; s <= 62; ++s)
            QVERIFY2(r.run(s, true) == LOGINADMIN, qPrintable(QStringLiteral("write of section %1").arg(s)));
        seedTypes(r);
        const Snapshot sent = snapshot(r.dm);

        r.addInstallation(model);
        QVERIFY(r.dm.CDSet_Tremavo->recNo() != written);
        // The fresh installation differs from the one written in nearly every value carried.
        const Snapshot fresh = snapshot(r.dm);
        int differing = 0;
        for (auto it = sent.cbegin(); it != sent.cend(); ++it)
            differing += fresh.value(it.key()) != it.value() ? 1 : 0;
        QVERIFY2(differing > 4000, qPrintable(QString::number(differing)));
        for (int s = 51; s <= 62; ++s)
            QVERIFY2(r.run(s, false) == LOGINADMIN, qPrintable(QStringLiteral("read of section %1").arg(s)));
        const Snapshot back = snapshot(r.dm);

        QCOMPARE(back.keys(), sent.keys());
        QStringList wrong;
        for (auto it = sent.cbegin(); it != sent.cend(); ++it) {
            const QString expected = expectedBack(it.key(), it.value());
            if (back.value(it.key()) != expected)
                wrong << QStringLiteral("%1: sent \"%2\", expected \"%3\", read \"%4\"")
                             .arg(it.key(), it.value(), expected, back.value(it.key()));
        }
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.mid(0, 20).join(u'\n')));
    }
};

TREMAVO_TEST(TstRoundTrip)
#include "tst_roundtrip.moc"
