#pragma once
// An installation with every value of sections 51..62 changed, and snapshots
// of its tables, to compare what was written with what was read back.
#include "model/Captions.h"
#include "model/ControlNames.h"
#include "model/Lang.h"
#include "model/LangSources.h"
#include "model/TDM.h"

#include <QMap>
#include <QSet>
#include <QStringList>

#include <cstdint>
#include <vector>

namespace sections {

// "CDSet_Tremavo/_Net_PSW", "CDSet_Messaggi 5/_Messaggio",
// "CDSet_DeviceRadioZirel 4 > CDSet_Scenary 2/_Scenary1": the value as text.
using Snapshot = QMap<QString, QString>;

// The installation-record fields sections 51 and 53..56 carry.
inline const QStringList &networkFields()
{
    static const QStringList f = {
        "_Net_PSW", "_Net_UserName", "_Net_CloudName", "_Net_URL1", "_Net_LocalIPAddress", "_Net_LocalSubAddress",
        "_Net_LocalGwAddress", "_Net_DNS1", "_Net_DNS2", "_Net_DHCP", "_Net_Notify_Utenti", "_NET_Notify_Ins",
        "_Net_Notify_Allarmi", "_Net_Cloud_Enable", "_NomeSistema", "_Net_Token", "_Net_GPRS_Enable",
        "_Net_GPRS_SetNetwork", "_Net_GPRS_UserName", "_Net_GPRS_PSW", "_Net_GPRS_APN", "_Net_GPRS_Monitor_Timeout",
        "_Net_GPRS_MonitorAddress", "_Net_GPRS_MonitorPort", "_Net_GPRS_Monitor_ID", "_Net_GPRS_Session_Timeout",
        "_Net_ADEMCO_Codifica", "_Net_GPRS_IP1Proto", "_Net_GPRS_IP2Proto", "_Net_GPRS_RemoteAddress1",
        "_Net_GPRS_RemoteAddress2", "_Net_GPRS_RemotePort1", "_Net_GPRS_RemotePort2", "_Net_GPRS_SMS",
        "_Net_Priority1", "_Net_Priority2", "_Net_Priority3", "_Net_Priority4"};
    return f;
}

// A flag or a number that a new installation leaves null goes to the panel as
// its false or zero value and comes back as that: the comparison takes them as one.
inline QString comparedValue(const ds::Field &field)
{
    if (field.isNull() && field.type() == ds::FieldType::Boolean)
        return QStringLiteral("False");
    if (field.isNull() && field.type() == ds::FieldType::Integer)
        return QStringLiteral("0");
    return field.asString();
}

// Every row of t and of the tables nested in it.
inline void snapshotRows(ds::DataSet &t, const QString &prefix, Snapshot &out)
{
    for (t.first(); !t.eof(); t.next()) {
        const QString row = prefix + t.name() + u' ' + QString::number(t.recNo());
        for (int f = 0; f < t.fieldCount(); ++f) {
            ds::Field &field = t.field(f);
            if (field.type() == ds::FieldType::Nested)
                snapshotRows(t.nested(field.name()), row + QStringLiteral(" > "), out);
            else
                out.insert(row + u'/' + field.name(), comparedValue(field));
        }
    }
}

// What sections 51..62 carry of the current installation.
inline Snapshot carriedSnapshot(TDM &dm)
{
    Snapshot s;
    for (const QString &f : networkFields())
        s.insert(QStringLiteral("CDSet_Tremavo/") + f, dm.CDSet_Tremavo->field(f).asString());
    snapshotRows(*dm.CDSet_Messaggi, QString(), s);
    snapshotRows(*dm.CDSet_DeviceRadioZirel, QString(), s);
    return s;
}

// The whole current installation but its own number.
inline Snapshot installationSnapshot(TDM &dm)
{
    Snapshot s;
    ds::DataSet &root = *dm.CDSet_Tremavo;
    for (int f = 0; f < root.fieldCount(); ++f) {
        ds::Field &field = root.field(f);
        if (field.type() == ds::FieldType::Nested)
            snapshotRows(root.nested(field.name()), QString(), s);
        else if (field.name() != u"_ID")
            s.insert(QStringLiteral("CDSet_Tremavo/") + field.name(), comparedValue(field));
    }
    return s;
}

// Flags that no section carries: the editor's own, and rows or bits the panel
// has no room for (groups 5..8 of a user, a reader's fifth LED). They come back
// as the new installation read into holds them, false.
inline bool isUncarriedFlag(const QString &table, const QString &field)
{
    static const QSet<QString> flags = {
        "CDSet_Ingressi/_LinkOut", "CDSet_Ingressi/_M1Key", "CDSet_Ingressi/_M2Key",
        "CDSet_Ingressi/_OnOff", "CDSet_Uscite/_EnableAssociaTelx", "CDSet_Uscite/_M1Key", "CDSet_Uscite/_M2Key",
        "CDSet_Utenti/_Enable", "CDSet_Utenti/_Grp5", "CDSet_Utenti/_Grp6", "CDSet_Utenti/_Grp7",
        "CDSet_Utenti/_Grp8", "CDSet_Leds/_Enable", "CDSet_Leds/_Led5", "CDSet_ExpGSM/_Enable",
        "CDSet_ZoneRadio/_Enable", "CDSet_Parziali/_Enable", "CDSet_Zone/_Enabled", "CDSet_Group/_Enable",
        "CDSet_Partial/_Enable", "CDSet_Messaggi/_Enable", "CDSet_Eventi_Sistema/_SpareBol", "CDSet_Time_Day/_Spare",
        "CDSet_Time_Parziali/_Enable", "CDSet_Time_Utenti/_Enable", "CDSet_Time_Uscite/_Enable"};
    return flags.contains(table + u'/' + field);
}

// What a write and a read cannot bring back as it was sent, and what comes back
// instead; the full transfer test compares through it, so each family's sections
// add theirs here. Sections 19..49:
// - a partition's zone rows: the read names each after its zone and the zone's four
//   words, "-" in the installations compared here;
// - 433 MHz _Segnale, _Batt, _Supervisione: read only, their writes send zeros;
// - 433 MHz _NomeDevice: the name of the type the panel learned, read only; the panel
//   here learned none, type 0 "----";
// - _FPT_Cod: a text that is none of the protocols goes as 0, "CONTACT ID".
// Sections 51..62:
// - 868 MHz _Segnale, _Batt: the levels are read only; their write sends zeros;
// - 868 MHz _Input1.._Input3: derived from the linked zone, named only when it is wireless;
// - _Net_CloudName: 64 of its 128 characters travel;
// - _Net_LocalGwAddress: the mask's blanks are not sent; the octets come back plain.
inline QString expectedBack(const QString &key, const QString &sent)
{
    const QString where = key.section(u'/', 0, 0);
    const QString field = key.section(u'/', 1);
    const QString table = where.section(QStringLiteral(" > "), -1).section(u' ', 0, 0);
    if (isUncarriedFlag(table, field))
        return QStringLiteral("False");
    if (table == u"CDSet_Zone" && field == u"_Nome")
        return sent + QStringLiteral(" - - - -");
    if (table == u"CDSet_DeviceRadio") {
        if (field == u"_Segnale" || field == u"_Batt" || field == u"_Supervisione")
            return QStringLiteral("0");
        if (field == u"_NomeDevice")
            return RadioDeviceTypeNames[0].toString();
    }
    if (table == u"CDSet_ContactID" && field == u"_FPT_Cod") {
        const PickList *protocols = EditorItemList(ctl::ReceiverProtocolEditor);
        if (protocols && protocols->IndexOf(sent) < 0 && protocols->Count() > 0)
            return (*protocols)[0];
    }
    if (table == u"CDSet_DeviceRadioZirel") {
        if (field == u"_Segnale" || field == u"_Batt")
            return QStringLiteral("0");
        if (field == u"_Input1" || field == u"_Input2" || field == u"_Input3")
            return QString();
    }
    if (table == u"CDSet_Tremavo") {
        if (field == u"_Net_CloudName")
            return sent.left(64);
        if (field == u"_Net_LocalGwAddress")
            return QString(sent).remove(u' ');
    }
    return sent;
}

// The keys whose value read back is not what expectedBack says, one line each.
inline QStringList differences(const Snapshot &sent, const Snapshot &back)
{
    QStringList wrong;
    for (auto it = sent.cbegin(); it != sent.cend(); ++it) {
        const QString expected = expectedBack(it.key(), it.value());
        if (!back.contains(it.key()))
            wrong << it.key() + QStringLiteral(": not read back");
        else if (back.value(it.key()) != expected)
            wrong << QStringLiteral("%1: sent \"%2\", expected \"%3\", read \"%4\"")
                         .arg(it.key(), it.value(), expected, back.value(it.key()));
    }
    for (auto it = back.cbegin(); it != back.cend(); ++it)
        if (!sent.contains(it.key()))
            wrong << it.key() + QStringLiteral(": not in the installation written");
    return wrong;
}

inline void setRootValues(TDM &dm, std::initializer_list<std::pair<const char16_t *, QVariant>> values)
{
    ds::DataSet &root = *dm.CDSet_Tremavo;
    root.edit();
    for (const auto &[f, v] : values)
        root.field(f).setValue(v);
    root.post();
}

// Every value sections 51..62 carry, changed from a new installation's.
inline void changeCarriedValues(TDM &dm, int model)
{
    setRootValues(dm, {{u"_Net_PSW", QStringLiteral("CLAVE%1").arg(model)},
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
        words.field(u"_Messaggio")
            .setAsString(words.recNo() == 187 ? QString(16, u'Z') : QStringLiteral("PAL%1 M%2").arg(words.recNo()).arg(model));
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

// Every flag of the installation's tables but the 868 MHz devices' and the event
// log's set true or false in a pattern that differs by row, field and model; a
// row's flags are set before the rows nested in it.
inline void changeFlags(ds::DataSet &parent, int model)
{
    for (int f = 0; f < parent.fieldCount(); ++f) {
        if (parent.field(f).type() != ds::FieldType::Nested)
            continue;
        ds::DataSet &t = parent.nested(parent.field(f).name());
        if (t.name() == u"CDSet_DeviceRadioZirel" || t.name() == u"CDSet_Log")
            continue;
        for (t.first(); !t.eof(); t.next()) {
            t.edit();
            for (int g = 0; g < t.fieldCount(); ++g)
                if (t.field(g).type() == ds::FieldType::Boolean)
                    t.field(g).setAsBoolean((t.recNo() + g + model) % 3 == 0);
            t.post();
            changeFlags(t, model);
        }
    }
}

// Zone and output texts coded through the pick lists, away from a new
// installation's, so that a transfer that maps none of them shows.
inline void changeListTexts(TDM &dm)
{
    ds::DataSet &zones = *dm.CDSet_Ingressi;
    for (zones.first(); !zones.eof(); zones.next()) {
        const std::size_t n = std::size_t(zones.recNo());
        zones.edit();
        zones.field(u"_TipoNc").setAsString(langsrc::ContactTypeNames[(n + 1) % 2].toString());
        zones.field(u"_AttSirIngresso").setAsString(langsrc::SirenModeNames[n % 3].toString());
        zones.field(u"_FuncIngresso").setAsString(langsrc::InputFunctionNames[n % 12].toString());
        zones.post();
    }
    ds::DataSet &outputs = *dm.CDSet_Uscite;
    for (outputs.first(); !outputs.eof(); outputs.next()) {
        const std::size_t n = std::size_t(outputs.recNo());
        outputs.edit();
        outputs.field(u"_Polarita").setAsString(langsrc::PolarityNames[(n + 1) % 2].toString());
        outputs.field(u"_CondFunzionamento").setAsString(OutputConditionNames[n % OutputConditionNames.size()].toString());
        outputs.post();
    }
}

// The type byte of each device, as a panel that has these devices reports them.
inline std::vector<std::uint8_t> deviceTypes(TDM &dm)
{
    std::vector<std::uint8_t> types(128, 0);
    ds::DataSet &devices = *dm.CDSet_DeviceRadioZirel;
    for (devices.first(); !devices.eof() && devices.recNo() <= 128; devices.next())
        types[std::size_t(devices.recNo() - 1)] = std::uint8_t(devices.field(u"_Tipo").asInteger());
    return types;
}

} // namespace sections
