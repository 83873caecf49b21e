// A new installation: the root record and every default row of its nested tables.
//
// What a row gets is a preset: field names with their values, applied in the order
// listed (the change rules run as they are set, so the order is part of the result).
// A row's own number and name are set before its preset.
#include "model/TDM.h"

#include "model/Lang.h"
#include "model/LangSources.h"
#include "model/TIni.h"
#include "platform/dataset/ControlsDisabled.h"

#include <QFileInfo>

#include <functional>
#include <initializer_list>
#include <vector>

namespace {

// Goes into _Net_DNS2 of a new installation, while _Net_DNS1 gets the same local address as the
// gateway.
const QString kPublicNameServer = QStringLiteral("8.8.8.8");

// Index of the field spelt exactly `name`, as the schema spells it. Rows are made here by
// the thousand: an exact match costs far less than fieldByName's case-blind one.
int exactFieldIndex(const ds::DataSet &t, const QString &name)
{
    // A linear, case-sensitive search over the table's definition. The position found doubles as
    // the index for DataSet::field(), so the definition and the field objects have to stay in the
    // same order.
    const std::vector<ds::FieldDef> &fields = t.def().fields;
    for (size_t i = 0; i < fields.size(); ++i)
        if (fields[i].name == name)
            return int(i);
    // A misspelt preset name ends here as an exception the first time its list is applied, instead
    // of leaving a field without its default.
    throw ds::Error(t.name(), name, QStringLiteral("no such field"));
}

// Returns the field object itself, not the value of one row. The helpers below fetch it once
// before their loop and then write through it for row after row.
ds::Field &exactField(ds::DataSet &t, const QString &name) { return t.field(exactFieldIndex(t, name)); }

// One value of a preset. Plain C strings are refused so that a text cannot turn
// into a Boolean by pointer conversion: write u"text" or a QString.
struct PresetValue {
    // Decides which setter PresetList::apply calls, so the type of the literal in a preset
    // matters: 0 is stored with setAsInteger, u"0" with setAsString and false with setAsBoolean.
    enum class Kind { Int, Bool, Text };
    Kind kind;
    // Holds the number of an Int and also the 0 or 1 of a Bool; for a Text it stays 0 and s
    // carries the value.
    qint32 i = 0;
    QString s;

    PresetValue(bool v) : kind(Kind::Bool), i(v) {}
    PresetValue(qint32 v) : kind(Kind::Int), i(v) {}
    PresetValue(const QString &v) : kind(Kind::Text), s(v) {}
    // The view is copied into an owned QString, so a preset does not depend on how long the viewed
    // text lives.
    PresetValue(QStringView v) : kind(Kind::Text), s(v.toString()) {}
    PresetValue(const char16_t *v) : kind(Kind::Text), s(QString::fromUtf16(v)) {}
    PresetValue(const char *) = delete;
};

// Field names and the values a row gets, resolved to field indexes on first use (every
// data module has the same structure).
class PresetList {
public:
    // Adds to the end and never replaces. When one field is named twice in a list, both values are
    // applied in turn and the later one stands, unless a change rule steps in.
    PresetList &set(const char *name, const PresetValue &v)
    {
        m_items.push_back({QLatin1String(name), v});
        // The new item has no index yet, so the whole list is resolved again at the next apply().
        m_resolved = false;
        return *this;
    }
    // One entry per name, in the order of the braces, all with the same value.
    PresetList &set(std::initializer_list<const char *> names, const PresetValue &v)
    {
        for (const char *n : names)
            set(n, v);
        return *this;
    }
    // prefix + from .. prefix + to.
    PresetList &numbered(const char *prefix, int from, int to, const PresetValue &v)
    {
        // Both ends are included: numbered("_Net_Priority", 2, 4, 0) adds _Net_Priority2,
        // _Net_Priority3 and _Net_Priority4. When from is greater than to, nothing is added.
        for (int k = from; k <= to; ++k)
            m_items.push_back({QLatin1String(prefix) + QString::number(k), v});
        m_resolved = false;
        return *this;
    }

    // Writes into the current row and neither opens nor posts it: the caller has called append()
    // or insert() before and calls post() after. Being const, it can run on the shared presets,
    // and the index cache is mutable for that reason.
    void apply(ds::DataSet &t) const
    {
        // The indexes come from the first table the list is applied to and are reused from then
        // on. A list therefore belongs to one table structure; applied to another, it would write
        // to whichever fields sit at those positions.
        if (!m_resolved) {
            for (const Item &p : m_items)
                p.index = exactFieldIndex(t, p.name);
            // Set after the last name was found. If a name is unknown, the exception leaves before
            // any field of the row is written, and the next apply() resolves the list from the
            // start.
            m_resolved = true;
        }
        for (const Item &p : m_items) {
            ds::Field &f = t.field(p.index);
            switch (p.value.kind) {
            case PresetValue::Kind::Int: f.setAsInteger(p.value.i); break;
            case PresetValue::Kind::Bool: f.setAsBoolean(p.value.i != 0); break;
            case PresetValue::Kind::Text: f.setAsString(p.value.s); break;
            }
        }
    }

private:
    struct Item {
        QString name;
        PresetValue value;
        // -1 until apply() has looked the name up; mutable so that a const list can keep the
        // result.
        mutable int index = -1;
    };
    std::vector<Item> m_items;
    mutable bool m_resolved = false;
};

// Every preset of a new installation, built once. What comes from the settings or the
// locale (codes, relay host, time and date separators) is set beside them.
struct Presets {
    // Some tables take more than one of these. User rows get masterUser or otherUser, keypad rows
    // firstKeypad or otherKeypad, and an 868 MHz device row gets device, repeaters and
    // zirelOptions one after the other.
    PresetList root, zone, adaptation, output, masterUser, otherUser, phone, gsm, ip, firstKeypad, otherKeypad,
        led, partition, group, generalParameters, systemEvent, device, repeaters, zirelOptions, scenario;
};

// The lists do not depend on the panel model: the same presets serve all of them, and only the
// number of rows and some names differ, which addInstallation settles.
Presets buildPresets()
{
    Presets p;
    // Entry 0 of the first family's word list is used for every model, also for those whose
    // CDSet_Messaggi is filled from the other list.
    const QStringView noWord = MessageWordsTypes1to3[0];
    const QStringView noCall = CallTypeTexts[0];

    p.root.set("_NomeCliente", u"Unamed");
    p.root.set({"_PSTN_Notify", "_PSTN_DialtoneControl", "_PSTN_LineControl", "_PSTN_CtrlRingB"}, true);
    p.root.set({"_PSTN_VoicePriority", "_PSTN_ContactIdPriority"}, CommModeTexts[0]);
    // The two zeros differ in kind: _PSTN_SkypSegretery is written as an integer, _PSTN_CallDelay
    // as a text.
    p.root.set("_PSTN_PauseRingB", u"4,5 Sec.").set("_PSTN_SkypSegretery", 0).set("_PSTN_CallDelay", u"0");
    p.root.set({"_NET_Notify_Ins", "_Net_Notify_Utenti"}, false).set({"_Net_Notify_Allarmi", "_Net_DHCP"}, true);
    p.root.set("_Net_LocalIPAddress", u"192.168.1.10")
        .set("_Net_LocalSubAddress", u"255.255.255.0")
        .set({"_Net_LocalGwAddress", "_Net_DNS1"}, u"192.168.1.1")
        .set("_Net_DNS2", kPublicNameServer);
    p.root.set("_Net_Cloud_Enable", false);
    p.root.set("_Net_URL1", u"ws/central?centralID=").set("_Net_URL2", u"none");
    p.root.set("_Net_UserName", u"administrator");
    p.root.set("_Net_GPRS_Enable", false).set("_Net_GPRS_APN", u"apn").set("_Net_GPRS_UserName", u"user name");
    p.root.set("_Timer_TempoPreavviso", 0).set("_PSTN_AmpDTMF", 50);
    p.root.numbered("_ContactID_IDImp", 1, 8, u"1234");
    // The first priority is on and 2 to 4 are off. The single field and the numbered run
    // complement each other, so a change to one range has to keep the other in step.
    p.root.set("_Net_Priority1", 1).numbered("_Net_Priority", 2, 4, 0);
    p.root.set("_Net_GPRS_Session_Timeout", 60);
    p.root.set({"_Net_GPRS_Monitor_Timeout", "_Net_ADEMCO_Codifica", "_Net_GPRS_IP1Proto", "_Net_GPRS_IP2Proto"}, 0);

    // Zones: the first entry of each list, no partition, user 1 linked.
    p.zone.numbered("_Msg", 1, 4, noWord).numbered("_IMsg", 1, 4, 0);
    p.zone.set("_TipoNc", langsrc::ContactTypeNames[0]);
    p.zone.set("_FuncIngresso", langsrc::InputFunctionNames[0]);
    p.zone.set("_TipoIngresso", langsrc::InputTypeNames[0]);
    p.zone.numbered("_TipoChiamataTel", 1, 8, noCall);
    p.zone.set("_TimeInIngresso", 30);
    // The exception among the list-based values of a zone: it takes the third entry of its list,
    // not the first.
    p.zone.set("_AttSirIngresso", langsrc::SirenModeNames[2]);
    p.zone.set("_ImpulsiIngresso", 1).set("_CicliEsclusione", 3).set("_InadZona", 0);
    // After the function, whose rule sets _EnablePzX.
    p.zone.set({"_Test", "_BuzzTast", "_AutoEx", "_EnablePzX"}, false).numbered("_Pz", 1, 8, false);
    // Has to match what addInstallation gives user 1, the prefix "USUARIO N°" followed by 1, with
    // _ID 1. Zones are made before the users, so the name cannot be looked up and is spelt out
    // here; if the user prefix changes, this text must change with it.
    p.zone.set("_LinkUser", u"USUARIO N°1").set("_LinkUserID", 1);
    p.zone.set({"_FPT_AllZona", "_FPT_RipAllZona", "_FPT_CodEscZona"}, u"00");

    p.adaptation.set("_Adattamento", 0);

    // Outputs: disabled; the function's rule clears _EnableAssociaTelx.
    p.output.numbered("_Msg", 1, 4, noWord).numbered("_IMsg", 1, 4, 0);
    // The function name comes from the Type2 list whatever the panel model is. It stands before
    // _AssociaTel1 to _AssociaTel8 because its change rule runs as it is set.
    p.output.set("_FunzioneUscita", OutputFunctionNamesType2[0])
        .set("_CondFunzionamento", OutputConditionNames[0])
        .set("_AutoReset", false)
        .set("_Polarita", langsrc::PolarityNames[0]);
    p.output.numbered("_AssociaTel", 1, 8, false);

    // Users: the first is the master (its code comes from the settings); the others have none.
    p.masterUser.set({"_FPT_Ins", "_FPT_Dis"}, u"00")
        .numbered("_Pz", 1, 4, true)
        .numbered("_Pz", 5, 8, false)
        .set("_TipolUtenti", u"Master")
        .numbered("_Grp", 1, 4, true);
    // Six dashes stand for "no code" here. The master preset above names no _Codice at all,
    // because addInstallation writes that one from the settings.
    p.otherUser.set({"_FPT_Ins", "_FPT_Dis"}, u"00").set("_Codice", u"------").set("_TipolUtenti", u"No Configurado");

    p.phone.numbered("_Ev", 1, 8, noCall);
    p.gsm.set("_Enable", false).set("_GSM_NetworkType", u"OFF");
    p.ip.set("_Enable", false);

    // Keypads: only the first is on, with its sounds.
    p.firstKeypad.set({"_M1", "_M2"}, u"No configurada").set("_Enable", true).numbered("_Sound", 1, 4, true);
    // _Sound1 to _Sound4 are not named, so in these rows they keep whatever a freshly appended row
    // holds.
    p.otherKeypad.set({"_M1", "_M2"}, u"No configurada").set("_Enable", false);

    p.led.numbered("_Led", 1, 5, false);
    p.partition.set("_Msg1", noWord).set("_IMsg1", 0).set("_TempoUscita", 30);
    p.group.set("_Msg1", noWord).set("_IMsg1", 0);

    // Grouped by value, not by subject. Before adding a field, look through the whole chain: a
    // second mention further down would override the first.
    p.generalParameters
        .set({"_TampeCentrale", "_TamperPeriferiche", "_TamperLinea", "_VivaVoce", "_SirenaInTastiera",
              "_VisualizzaStatoImp", "_VisualizzaZone", "_AccettaChiamate"},
             true)
        .set({"_EN50131", "_InserimentoRapido", "_IDC_RipristinoZone", "_BLKPSTN", "_BLKNO220", "_BLKbatteria",
              "_BLKGSM", "_BLKTamper", "_BLKTamperLinea", "_BLKTamperPeriferica", "_BLKGuastoInterconnessione",
              "_BLKNORadioActiv", "_Manutenzione", "_SquilloPassante", "_SaturazioneRadio", "_DisturboRadio",
              "_IDC_RitardoRipristino"},
             false)
        .numbered("_Sqk_Local_Pz", 1, 8, false)
        .numbered("_Sqk_Remote_Pz", 1, 8, false)
        .set({"_Ora_legale", "_InsVisivo", "_InsSonoro", "_MemVisiva", "_MemSonora"}, false)
        .set({"_CicliSirena", "_TestInVita", "_TimeNo220", "_Lunghezza_codici", "_RicaricaBatteria",
              "_LifeTestMinStart", "_LifeTestHourStart", "_LifeTesMin", "_LifeTestDay", "_LifeTestHour"},
             0)
        .set("_TipoApprendimento", 1)
        .set("_RipetizioneMessaggio", 2)
        .set({"_NumTentativiChiamate", "_SquilliRisposta", "_IDC_NumTentativi"}, 3)
        .set({"_CicliAutoesc", "_DelayEventi"}, 5)
        .set({"_TempoTentativiChiamate", "_PausaSirena", "_IDC_Attesa_Risposta"}, 15)
        .set("_TempoIngresso", 30)
        .set("_IDC_AmpImpulso", 40)
        .set("_TempoSirena", 45)
        .set("_AttesaRisposta", 50)
        .set("_TipoTamperLinea", LineTerminationTexts[0])
        .set("_Sqk_Time", u"0");

    p.systemEvent.numbered("_Tel", 1, 8, noCall);

    // 868 MHz devices: the row's own defaults, then the options DefaultOpzioniRadioZirel gives.
    p.device.set("_In1", 1).set("_In5", 0);
    p.repeaters.numbered("_Repeater", 1, 4, false);
    // Applied last to a device row, so it overrides the device preset where both name a field:
    // _In1 goes from 1 to 0, since _In1 to _In3 are 0 here. Several numbered runs are split by
    // value, such as _RemCrt_T3P with 1 and 2 true and 3 to 8 false; moving the boundary means
    // changing both parts.
    p.zirelOptions.set("_ID_Radio", u"0000000000")
        .set("_RemCrt_User", 1)
        .numbered("_RemCrt_OutT", 1, 4, 1)
        .set({"_RemCrt_ONOFF_PRG1", "_RemCrt_ONOFF_PRG3", "_In4"}, 1)
        .set({"_RemCrt_Sensibility", "_RemCrt_ONOFF_PRG2", "_RemCrt_ONOFF_PRG4"}, 0)
        .numbered("_In", 1, 3, 0)
        .set("_In5", 0)
        .numbered("_RemCrt_ONOFF_OUT", 1, 4, 3)
        .set("_RemCrt_Switch", 5)
        .set({"_Segnale", "_Batt"}, 14)
        .set({"_RemCrt_Led", "_RemCrt_TestMode"}, true)
        .numbered("_RemCrt_T1_Led", 1, 4, true)
        .numbered("_RemCrt_T2_Led", 1, 4, true)
        .set({"_RemCrt_T3_Led1", "_RemCrt_T3_Led4"}, true)
        .numbered("_RemCrt_T1P", 1, 8, true)
        .numbered("_RemCrt_T2P", 1, 8, true)
        .numbered("_RemCrt_T3P", 1, 2, true)
        .set({"_RemCrt_Tamper", "_RemCrt_Sound_Exit", "_RemCrt_Sound_Input", "_RemCrt_Sound_Key", "_RemCrt_Sound_Rfid"},
             true)
        .set({"_RemCrt_WakeUp", "_RemCrt_PanicOn", "_RemCrt_PanicOff", "_RemCrt_T3_Led2", "_RemCrt_T3_Led3"}, false)
        .numbered("_RemCrt_T4_Led", 1, 4, false)
        .numbered("_RemCrt_T3P", 3, 8, false)
        .numbered("_RemCrt_T4P", 1, 8, false)
        .set({"_RemCrt_Buzzer", "_RemCrt_DoubleImp", "_RemCrt_Supervision"}, false)
        .numbered("_Input", 1, 5, QString());
    p.scenario.numbered("_Scenary", 1, 4, false);
    return p;
}

const Presets &presets()
{
    // A function-local static: built at the first call, after the namespace-scope texts it reads
    // have been initialised for any call made once main has begun, and only once even if threads
    // arrive together. The field indexes resolved later are cached inside this shared object.
    static const Presets p = buildPresets();
    return p;
}

// What a new installation takes from the settings file: its codes and passwords, and
// the relay its panel is to reach. The built-in values when there is no settings file
// yet (a tool working on a database alone).
struct NewInstallationSettings {
    InstallationDefaults codes;
    RelayConfig relay;
};

// Read afresh for each new installation, so a change in the settings file counts from the next
// installation on; existing ones keep what they were given.
NewInstallationSettings newInstallationSettings()
{
    const QString path = SettingsFilePath();
    // The check comes before a TIni is constructed on the path, so the built-in branch never opens
    // a settings object.
    if (!QFileInfo::exists(path))
        return {TIni::BuiltInDefaults(), BuiltInRelayConfig()};
    TIni ini(path);
    return {ini.Defaults(), ini.Relay()};
}

// Plain copies of two values, so a list of them stays usable while the cursor of the table it came
// from moves on.
struct IdName {
    qint32 id;
    QString name;
};

// The first `count` rows of a table as (_ID, _Nome), in row order.
std::vector<IdName> idsAndNames(ds::DataSet &t, ds::Field &id, ds::Field &name, int count = -1)
{
    // Moves the cursor of t and reads through id and name, which therefore have to be fields of t.
    // A negative count means every row, and 0 gives an empty list.
    std::vector<IdName> out;
    if (t.isEmpty())
        return out;
    // Remembers the caller's row. With a count of 8 and 32 rows, the walk ends on the ninth row,
    // and the bookmark brings the cursor back from there.
    const ds::Bookmark back = t.bookmark();
    for (t.first(); !t.eof() && (count < 0 || int(out.size()) < count); t.next())
        out.push_back({id.asInteger(), name.asString()});
    // If the bookmark is null or no longer valid, the cursor stays where the walk ended.
    if (!back.isNull() && t.bookmarkValid(back))
        t.gotoBookmark(back);
    return out;
}

// Adds no separator, so a space has to be part of the prefix: "ZONA " and 3 give "ZONA 3", while
// "PERIODO" and 2 give "PERIODO2".
QString numberedName(const QString &prefix, int i) { return prefix + QString::number(i); }

// Rows 1..count of a table: _ID i, _Nome prefix + i, the preset (row 1 takes `first`
// instead when given), then `more` with i for what no preset holds; each row posted.
void appendNamedRows(ds::DataSet &t, int count, const QString &prefix, const PresetList &preset = {},
                     const PresetList *first = nullptr, const std::function<void(int)> &more = {})
{
    // Looked up once per call, ahead of the loop, so a table without _ID or _Nome throws even when
    // count is 0.
    ds::Field &id = exactField(t, QStringLiteral("_ID"));
    ds::Field &name = exactField(t, QStringLiteral("_Nome"));
    for (int i = 1; i <= count; ++i) {
        // Rows of a nested table go under the current row of the table that holds it. Callers
        // therefore post the parent row first and leave its cursor there during this call.
        t.append();
        id.setAsInteger(i);
        name.setAsString(numberedName(prefix, i));
        (i == 1 && first ? *first : preset).apply(t);
        // Runs after the preset and before the post, so it can override a preset value and is
        // stored with the same row.
        if (more)
            more(i);
        t.post();
    }
}

// Rows that copy (_ID, _Nome) of another table's rows and carry one state text.
void appendCopies(ds::DataSet &t, const std::vector<IdName> &rows, const QString &state)
{
    // The target needs an _OnOff field besides _ID and _Nome. The names are copied as text, so
    // renaming the source row later does not by itself reach these rows.
    ds::Field &id = exactField(t, QStringLiteral("_ID"));
    ds::Field &name = exactField(t, QStringLiteral("_Nome"));
    ds::Field &onOff = exactField(t, QStringLiteral("_OnOff"));
    for (const IdName &r : rows) {
        t.append();
        id.setAsInteger(r.id);
        name.setAsString(r.name);
        onOff.setAsString(state);
        t.post();
    }
}

// Entry i - 1 of a list, or no text past its end.
template <typename List>
QString entryOrEmpty(const List &list, int i)
{
    // i counts from 1: 1 gives entry 0. Anything below 1 or past the end gives an empty text, so a
    // row limit larger than its name list yields unnamed rows instead of an out-of-range read.
    return i >= 1 && i <= int(list.size()) ? list[size_t(i - 1)].toString() : QString();
}

} // namespace

// Works on the row CDSet_DeviceRadioZirel currently stands on, without opening or posting it.
// addInstallation calls it between append() and post().
void TDM::DefaultOpzioniRadioZirel()
{
    presets().zirelOptions.apply(*CDSet_DeviceRadioZirel);
}

// Posts the root record first and then fills the nested tables from top to bottom. The order
// matters because later steps copy from earlier ones: partitions and Contact ID events read the
// zones, groups read the partitions, and the scheduler reads users, partitions and outputs.
// Failures leave as exceptions.
void TDM::addInstallation(qint32 TipoCentrale)
{
    // Read before any row is touched, so an exception from the settings leaves the tables as they
    // were.
    const NewInstallationSettings settings = newInstallationSettings();
    const Presets &P = presets();
    // Fetched once, so the time texts of this installation share one separator. With ":" the pulse
    // texts become "00:00:00" and the timers "00:00".
    const QString ts = GetTimeSeparator();
    const QString n00 = QStringLiteral("00");

    // Declared outside the try block, so it is still in force while the catch handler undoes the
    // rows, and it ends with the function, by return or by exception.
    ds::ControlsDisabled quiet;
    for (int i = 0; i < model::TableCount; ++i)
        quiet.add(*table(model::TableId(i)));

    // The installation record.
    ds::DataSet &root = *CDSet_Tremavo;
    // Settles a pending change of the installation shown until now. If that change is refused, the
    // exception leaves before anything new exists.
    root.checkBrowseMode();
    // Counted before append(), so the new row is not included: with two installations present,
    // before is 2 and the new _ID is 3.
    const int before = root.store() ? root.store()->rowCount() : 0;
    root.append();
    CDSet_Tremavo_ID->setAsInteger(before + 1);
    P.root.apply(root);
    CDSet_Tremavo_PswTeleGestione->setAsString(settings.codes.RemoteManagementCode);
    CDSet_Tremavo_PswInstallatore->setAsString(settings.codes.InstallerCode);
    CDSet_Tremavo_PswReset->setAsString(settings.codes.ResetCode);
    CDSet_Tremavo_Net_PSW->setAsString(settings.codes.NetworkPassword);
    CDSet_Tremavo_Net_GPRS_PSW->setAsString(settings.codes.GprsPassword);
    // The panel reaches the relay on its public port, whatever port this program uses.
    CDSet_Tremavo_Net_CloudName->setAsString(settings.relay.Host + QStringLiteral(":443"));
    // The model number is an index into PanelModelNames, so it is tested first; an unknown model
    // gets an empty text, while _IDCentrale below still stores the number as given.
    CDSet_Tremavo_TipoCentrale->setAsString(model::IsPanelModel(TipoCentrale) ? PanelModelNames[TipoCentrale] : QString());
    CDSet_Tremavo_IDCentrale->setAsInteger(TipoCentrale);
    // Nested rows need a stored root record to hang from. From here on cancel() can no longer
    // remove the installation, which is why the catch handler deletes it.
    root.post();

    // The nested tables, in order.
    auto buildNested = [&] {
        // Fills the SystemLimits member that sets the row counts below. For a number outside 1 to
        // 7 it changes nothing, and the limits selected before stay in use.
        SelectSystem(TipoCentrale);
        const TSystemLimits &L = SystemLimits;

        // Zones, inserted rather than appended.
        for (int i = 1; i <= L.ZoneRecords; ++i) {
            // Has its own loop because appendNamedRows calls append(); otherwise the steps are the
            // same: number, name, preset, post.
            CDSet_Ingressi->insert();
            CDSet_Ingressi_ID->setAsInteger(i);
            CDSet_Ingressi_Nome->setAsString(numberedName(QStringLiteral("ZONA "), i));
            P.zone.apply(*CDSet_Ingressi);
            CDSet_Ingressi->post();
        }

        appendNamedRows(*CDSet_Adattamento, L.AdaptationRecords, QStringLiteral("ZONA "), P.adaptation);

        // Outputs, with no pulse.
        const QString zeroPulse = n00 + ts + n00 + ts + n00;
        // The pulse texts depend on the locale's time separator, so they are set in the callback
        // instead of in the shared preset.
        appendNamedRows(*CDSet_Uscite, L.OutputRecords, QStringLiteral("SALIDA "), P.output, nullptr, [&](int) {
            CDSet_Uscite_PulseDuration->setAsString(zeroPulse);
            CDSet_Uscite_PulseDelay->setAsString(zeroPulse);
        });

        // Row 1 takes masterUser and then its code from the settings; the other rows take
        // otherUser and keep its placeholder code.
        appendNamedRows(*CDSet_Utenti, L.MaxUsers, QStringLiteral("USUARIO N°"), P.otherUser, &P.masterUser, [&](int i) {
            if (i == 1)
                CDSet_Utenti_Codice->setAsString(settings.codes.User1Code);
        });

        appendNamedRows(*CDSet_Phone, L.PhoneRecords, QStringLiteral("TELEFONOS "), P.phone);

        // Expansions and modules.
        appendNamedRows(*CDSet_ExpIngressi, L.InputExpansions, QStringLiteral("Expansion "));
        // With no preset given, the default is an empty list, so a row gets just its number and
        // name. The GSM and IP modules below are also switched off.
        appendNamedRows(*CDSet_ExpUscite, L.OutputExpansions, QStringLiteral("Expansion "));
        appendNamedRows(*CDSet_ExpRadio, L.RadioExpansions, QStringLiteral("Expansion Inalambrica "));
        appendNamedRows(*CDSet_ExpGSM, L.GsmModules, QStringLiteral("Módulo GSM "), P.gsm);
        appendNamedRows(*CDSet_ExpIP, L.IpModules, QStringLiteral("Módulo IP "), P.ip);

        appendNamedRows(*CDSet_Tastiere, L.Keypads, QStringLiteral("Teclado "), P.otherKeypad, &P.firstKeypad);

        // RFID readers with their LED rows.
        for (int i = 1; i <= L.RfidReaders; ++i) {
            CDSet_Prese->append();
            CDSet_Prese_ID->setAsInteger(i);
            CDSet_Prese_Nome->setAsString(numberedName(QStringLiteral("Tec RFID "), i));
            // Posted before its LED rows are appended, so they land under this reader. Their
            // numbering starts at 1 again for each reader.
            CDSet_Prese->post();
            appendNamedRows(*CDSet_Leds, L.LedsPerReader, QStringLiteral("PARCIAL "), P.led);
        }

        // Partitions, each offering the on-board zones.
        {
            // Read once, ahead of the partition loop, and limited to the first L.ZonesPerPartition
            // zones in row order.
            const std::vector<IdName> zones =
                idsAndNames(*CDSet_Ingressi, *CDSet_Ingressi_ID, *CDSet_Ingressi_Nome, L.ZonesPerPartition);
            for (int i = 1; i <= L.Partitions; ++i) {
                CDSet_Parziali->append();
                CDSet_Parziali_ID->setAsInteger(i);
                CDSet_Parziali_Nome->setAsString(numberedName(QStringLiteral("PARCIAL "), i));
                P.partition.apply(*CDSet_Parziali);
                CDSet_Parziali->post();
                for (int j = 1; j <= L.ZonesPerPartition; ++j) {
                    CDSet_Zone->append();
                    CDSet_Zone_ID->setAsInteger(j);
                    // Just the name is taken from the zone; _ID is the position j. If there are
                    // fewer zones than L.ZonesPerPartition, the remaining rows are still made,
                    // with an empty name.
                    CDSet_Zone_Nome->setAsString(j <= int(zones.size()) ? zones[size_t(j - 1)].name : QString());
                    CDSet_Zone->post();
                }
            }
        }

        appendNamedRows(*CDSet_Programmi, L.Programs, QStringLiteral("Part. "));

        // Groups, each offering the partitions.
        {
            const std::vector<IdName> parts = idsAndNames(*CDSet_Parziali, *CDSet_Parziali_ID, *CDSet_Parziali_Nome);
            for (int i = 1; i <= L.Groups; ++i) {
                CDSet_Group->append();
                CDSet_Group_ID->setAsInteger(i);
                CDSet_Group_Nome->setAsString(numberedName(QStringLiteral("Grupo "), i));
                P.group.apply(*CDSet_Group);
                CDSet_Group->post();
                // The row count comes from L.Programs, the names from the partitions. With 8
                // programs and 4 partitions, rows 5 to 8 would have empty names.
                for (int j = 1; j <= L.Programs; ++j) {
                    CDSet_Partial->append();
                    CDSet_Partial_ID->setAsInteger(j);
                    CDSet_Partial_Nome->setAsString(j <= int(parts.size()) ? parts[size_t(j - 1)].name : QString());
                    CDSet_Partial->post();
                }
            }
        }

        // General parameters.
        CDSet_ParVari->append();
        CDSet_ParVari_ID->setAsInteger(1);
        P.generalParameters.apply(*CDSet_ParVari);
        CDSet_ParVari->post();

        // The two timer tables get one row each.
        for (ds::DataSet *t : {CDSet_Timer, CDSet_TimerProg}) {
            t->append();
            t->fieldByName(u"_ID").setAsInteger(1);
            t->post();
        }

        // 433 MHz devices, half on each wireless expansion.
        for (int i = 1; i <= L.RadioDevices; ++i) {
            CDSet_DeviceRadio->append();
            CDSet_DeviceRadio_ID->setAsInteger(i);
            // Type 0 and the name from RadioDeviceTypeNames[0] belong together: the number is the
            // index of the text.
            CDSet_DeviceRadio_Tipo->setAsInteger(0);
            CDSet_DeviceRadio_Nome->setAsString(RadioDeviceTypeNames[0].toString());
            // The 1 added to the half keeps the last device of the first half on expansion 1. With
            // 64 devices the divisor is 33: devices 1 to 32 give 0 + 1 = 1, and 33 to 64 give 1 +
            // 1 = 2.
            CDSet_DeviceRadio_ExpNum->setAsString(QStringLiteral("Exp. N° ")
                                                  + QString::number(i / (L.RadioDevices / 2 + 1) + 1));
            CDSet_DeviceRadio->post();
        }
        CDSet_DeviceRadio->first();

        // The wireless zone list starts with its placeholder row.
        CDSet_ZoneRadio->append();
        CDSet_ZoneRadio_ID->setAsInteger(0);
        CDSet_ZoneRadio_Nome->setAsString(QString());
        CDSet_ZoneRadio->post();

        // Alarm-receiver numbers: main and backup in turn.
        for (int i = 1; i <= L.ContactIdNumbers; ++i) {
            CDSet_ContactID->append();
            CDSet_ContactID_ID->setAsInteger(i);
            // Odd rows are main numbers, even rows their backups: 1 is TELEFONO1, 2 is BACKUP
            // TELEFONO1, 3 is TELEFONO2 and 8 is BACKUP TELEFONO4. Rows past 8 get no name.
            if (i <= 8)
                CDSet_ContactID_Nome->setAsString(i % 2 ? QStringLiteral("TELEFONO") + QString::number(i / 2 + 1)
                                                        : QStringLiteral("BACKUP TELEFONO") + QString::number(i / 2));
            CDSet_ContactID->post();
        }

        // Contact ID events: the fixed ones, then one per zone.
        {
            for (int i = 1; i <= L.ContactIdEvents; ++i) {
                CDSet_ContactID_Eventi->append();
                CDSet_ContactID_Eventi_ID->setAsInteger(i);
                // Tests the names' size alone but reads both lists, so ContactIdEventCodes has to
                // be at least as long and in the same order. Rows past the list keep just their
                // number.
                if (i <= int(ContactIdEventNames.size())) {
                    CDSet_ContactID_Eventi_Nome->setAsString(ContactIdEventNames[size_t(i - 1)].toString());
                    CDSet_ContactID_Eventi_CodiceIDC->setAsString(QString::number(ContactIdEventCodes[size_t(i - 1)]));
                }
                CDSet_ContactID_Eventi->post();
            }
            ds::DataSet &z = *CDSet_Ingressi;
            // Continues the numbering of the fixed events: with 40 of them, the first zone gets 41
            // through the pre-increment below.
            int i = L.ContactIdEvents;
            for (z.first(); !z.eof(); z.next()) {
                // Builds "ZONA 3 (a,b,c,d)" from the zone's name and its four message words. It is
                // a copy of what the zone holds now.
                const QString name = CDSet_Ingressi_Nome->asString() + QStringLiteral(" (") + CDSet_Ingressi_Msg1->asString()
                    + u',' + CDSet_Ingressi_Msg2->asString() + u',' + CDSet_Ingressi_Msg3->asString() + u','
                    + CDSet_Ingressi_Msg4->asString() + u')';
                CDSet_ContactID_Eventi->append();
                CDSet_ContactID_Eventi_ID->setAsInteger(++i);
                CDSet_ContactID_Eventi_Nome->setAsString(name);
                CDSet_ContactID_Eventi_CodiceIDC->setAsString(QStringLiteral("130"));
                CDSet_ContactID_Eventi->post();
            }
        }

        // Scheduler: days, their timers, and under each timer a copy of every user,
        // partition and output.
        {
            // The three lists are read once because they are copied again under every timer: with
            // 7 days, 2 timers a day and 20 users, the users alone make 7 x 2 x 20 = 280 rows.
            const std::vector<IdName> users = idsAndNames(*CDSet_Utenti, *CDSet_Utenti_ID, *CDSet_Utenti_Nome);
            const std::vector<IdName> parts = idsAndNames(*CDSet_Parziali, *CDSet_Parziali_ID, *CDSet_Parziali_Nome);
            const std::vector<IdName> outs = idsAndNames(*CDSet_Uscite, *CDSet_Uscite_ID, *CDSet_Uscite_Nome);
            // Users take their state text from one list, partitions and outputs from the other, in
            // both cases the third entry.
            const QString unassigned = EnableStateTexts[2].toString();
            const QString unassignedAlt = EnableStateTextsAlt[2].toString();
            const QString zeroTime = n00 + ts + n00;
            for (int d = 1; d <= L.Days; ++d) {
                CDSet_Time_Day->append();
                CDSet_Time_Day_ID->setAsInteger(d);
                CDSet_Time_Day_Nome->setAsString(entryOrEmpty(WeekDayNames, d));
                CDSet_Time_Day->post();
                for (int t = 1; t <= L.TimersPerDay; ++t) {
                    CDSet_Time_Timers->append();
                    CDSet_Time_Timers_ID->setAsInteger(t);
                    CDSet_Time_Timers_Nome->setAsString(numberedName(QStringLiteral("TEMPORIZADOR N°"), t));
                    CDSet_Time_Timers_Ora->setAsString(zeroTime);
                    // The timer has to be the stored current row before the copies are appended,
                    // since they are nested under it.
                    CDSet_Time_Timers->post();
                    appendCopies(*CDSet_Time_Utenti, users, unassigned);
                    appendCopies(*CDSet_Time_Parziali, parts, unassignedAlt);
                    appendCopies(*CDSet_Time_Uscite, outs, unassignedAlt);
                }
            }
        }

        const QString zeroDate = n00 + GetDateSeparator() + n00;
        appendNamedRows(*CDSet_Time_Esclusione_Data, L.ExclusionPeriods, QStringLiteral("PERIODO"), {}, nullptr,
                        [&](int) {
                            CDSet_Time_Esclusione_Data_Data1->setAsString(zeroDate);
                            CDSet_Time_Esclusione_Data_Data2->setAsString(zeroDate);
                        });

        // System events.
        {
            // Model 7 has its own list of event names. Where the list is shorter than
            // L.SystemEvents, entryOrEmpty leaves the name empty.
            const auto &names = TipoCentrale == 7 ? SystemEventNamesType7 : SystemEventNames;
            for (int i = 1; i <= L.SystemEvents; ++i) {
                CDSet_Eventi_Sistema->append();
                CDSet_Eventi_Sistema_ID->setAsInteger(i);
                CDSet_Eventi_Sistema_Nome->setAsString(entryOrEmpty(names, i));
                P.systemEvent.apply(*CDSet_Eventi_Sistema);
                CDSet_Eventi_Sistema->post();
            }
        }

        // FPT report codes.
        for (int i = 1; i <= L.FptCodes; ++i) {
            CDSet_FPT->append();
            CDSet_FPT_ID->setAsInteger(i);
            CDSet_FPT_Nome->setAsString(entryOrEmpty(FptEventNames, i));
            CDSet_FPT_Code->setAsString(n00);
            CDSet_FPT->post();
        }

        // Message words, numbered from 0.
        {
            const bool firstFamily = model::IsFirstFamily(TipoCentrale);
            for (int id = 0; id < L.MessageWords; ++id) {
                QString word;
                // The size of the first family's list guards both lists, so MessageWordsTypes4to7
                // must be at least as long. Outside the first family, words 1 to 30 are a single
                // space: id 0 takes entry 0, id 30 the space and id 31 entry 31. Ids past the list
                // get an empty text.
                if (id < int(MessageWordsTypes1to3.size())) {
                    if (firstFamily)
                        word = MessageWordsTypes1to3[size_t(id)].toString();
                    else if (id >= 1 && id <= 30)
                        word = QStringLiteral(" ");
                    else
                        word = MessageWordsTypes4to7[size_t(id)].toString();
                }
                CDSet_Messaggi->append();
                CDSet_Messaggi_ID->setAsInteger(id);
                CDSet_Messaggi_Messaggio->setAsString(word);
                CDSet_Messaggi->post();
            }
        }

        // 868 MHz devices with their scenario rows; the page filter is off while they are made.
        {
            ds::DataSet &t = *CDSet_DeviceRadioZirel;
            // A filter that hid a device just posted would take the cursor off it, and the
            // scenario rows appended next need that device as the current row. This function does
            // not switch the filter on again.
            t.setFiltered(false);
            const int half = L.RadioDevicesZirel / 2;
            for (int i = 1; i <= L.RadioDevicesZirel; ++i) {
                t.append();
                CDSet_DeviceRadioZirel_ID->setAsInteger(i);
                P.device.apply(t);
                // Model 7 splits at a fixed 64: 1 to 64 are LOCAL, higher numbers on expansion 1.
                // Other models split in halves: with 128 devices the divisor is 65, so device 64
                // gives "Exp. N°1" and device 65 "Exp. N°2".
                if (TipoCentrale == 7)
                    CDSet_DeviceRadioZirel_ExpNum->setAsString(i <= 64 ? QStringLiteral("LOCAL")
                                                                       : QStringLiteral("Exp. N° 1"));
                else
                    CDSet_DeviceRadioZirel_ExpNum->setAsString(QStringLiteral("Exp. N°")
                                                               + QString::number(i / (half + 1) + 1));
                P.repeaters.apply(t);
                DefaultOpzioniRadioZirel();
                t.post();
                // One scenario row per partition under the device just posted.
                appendNamedRows(*CDSet_Scenary, L.Partitions, QStringLiteral("PARCIAL "), P.scenario);
            }
        }

        // Every table on its first row.
        for (ds::DataSet *t : {CDSet_DeviceRadioZirel, CDSet_Ingressi, CDSet_Uscite, CDSet_Utenti, CDSet_Phone,
                               CDSet_ExpIngressi, CDSet_ExpUscite, CDSet_Tastiere, CDSet_Prese, CDSet_Parziali, CDSet_Zone,
                               CDSet_Group, CDSet_ContactID, CDSet_ContactID_Eventi, CDSet_Time_Day})
            t->first();
        // Settles the root record in case work on its nested tables has put it into edit.
        root.checkBrowseMode();
    };

    // Nothing half made stays behind: on a failure the new installation goes again.
    try {
        buildNested();
    } catch (...) {
        // Rows still open are cancelled before the deletion, since storing one could run into the
        // same refusal again. Tables in browse state are left alone.
        for (int i = model::TableCount - 1; i >= 0; --i)
            if (ds::DataSet *t = table(model::TableId(i)))
                if (t->state() == ds::State::Edit || t->state() == ds::State::Insert)
                    t->cancel();
        // Removes the root record posted above together with the nested rows already stored under
        // it.
        deleteInstallation();
        // Passes the original exception on, so the caller learns why the installation was not
        // made.
        throw;
    }
}
