// A new installation: the root record and every default row of its nested tables.
#include "model/TDM.h"

#include "model/Lang.h"
#include "model/LangSources.h"
#include "model/TIni.h"

#include <QFileInfo>

#include <vector>

namespace {

const QString kPublicNameServer = QStringLiteral("8.8.8.8");

// A field name and the value a row gets; resolved to a field index once, since every
// data module has the same structure.
struct Preset {
    enum class Kind { Int, Bool, Text };
    QString name;
    Kind kind;
    qint32 i = 0;
    bool b = false;
    QString s;
};

class PresetList {
public:
    PresetList &integer(const QString &name, qint32 v) { m_items.push_back({name, Preset::Kind::Int, v, false, {}}); return *this; }
    PresetList &boolean(const QString &name, bool v) { m_items.push_back({name, Preset::Kind::Bool, 0, v, {}}); return *this; }
    PresetList &text(const QString &name, const QString &v) { m_items.push_back({name, Preset::Kind::Text, 0, false, v}); return *this; }

    // name + "1" .. name + "n" (or from `from`).
    PresetList &booleans(const QString &name, int from, int to, bool v)
    {
        for (int k = from; k <= to; ++k)
            boolean(name + QString::number(k), v);
        return *this;
    }
    PresetList &integers(const QString &name, int from, int to, qint32 v)
    {
        for (int k = from; k <= to; ++k)
            integer(name + QString::number(k), v);
        return *this;
    }
    PresetList &texts(const QString &name, int from, int to, const QString &v)
    {
        for (int k = from; k <= to; ++k)
            text(name + QString::number(k), v);
        return *this;
    }

    void apply(ds::DataSet &t) const
    {
        if (m_index.empty()) {
            for (const Preset &p : m_items) {
                const int i = t.fieldIndex(p.name);
                if (i < 0)
                    throw ds::Error(t.name(), p.name, QStringLiteral("no such field"));
                m_index.push_back(i);
            }
        }
        for (size_t k = 0; k < m_items.size(); ++k) {
            const Preset &p = m_items[k];
            ds::Field &f = t.field(m_index[k]);
            switch (p.kind) {
            case Preset::Kind::Int: f.setAsInteger(p.i); break;
            case Preset::Kind::Bool: f.setAsBoolean(p.b); break;
            case Preset::Kind::Text: f.setAsString(p.s); break;
            }
        }
    }

private:
    std::vector<Preset> m_items;
    mutable std::vector<int> m_index;
};

QString S(QStringView v) { return v.toString(); }

const PresetList &zirelOptions()
{
    static const PresetList list = [] {
        PresetList l;
        l.text(QStringLiteral("_ID_Radio"), QStringLiteral("0000000000"));
        l.integer(QStringLiteral("_RemCrt_User"), 1)
            .integers(QStringLiteral("_RemCrt_OutT"), 1, 4, 1)
            .integer(QStringLiteral("_RemCrt_ONOFF_PRG1"), 1)
            .integer(QStringLiteral("_RemCrt_ONOFF_PRG3"), 1)
            .integer(QStringLiteral("_In4"), 1);
        l.integer(QStringLiteral("_RemCrt_Sensibility"), 0)
            .integer(QStringLiteral("_RemCrt_ONOFF_PRG2"), 0)
            .integer(QStringLiteral("_RemCrt_ONOFF_PRG4"), 0)
            .integers(QStringLiteral("_In"), 1, 3, 0)
            .integer(QStringLiteral("_In5"), 0);
        l.integers(QStringLiteral("_RemCrt_ONOFF_OUT"), 1, 4, 3);
        l.integer(QStringLiteral("_RemCrt_Switch"), 5);
        l.integer(QStringLiteral("_Segnale"), 14).integer(QStringLiteral("_Batt"), 14);
        l.boolean(QStringLiteral("_RemCrt_Led"), true)
            .boolean(QStringLiteral("_RemCrt_TestMode"), true)
            .booleans(QStringLiteral("_RemCrt_T1_Led"), 1, 4, true)
            .booleans(QStringLiteral("_RemCrt_T2_Led"), 1, 4, true)
            .boolean(QStringLiteral("_RemCrt_T3_Led1"), true)
            .boolean(QStringLiteral("_RemCrt_T3_Led4"), true)
            .booleans(QStringLiteral("_RemCrt_T1P"), 1, 8, true)
            .booleans(QStringLiteral("_RemCrt_T2P"), 1, 8, true)
            .booleans(QStringLiteral("_RemCrt_T3P"), 1, 2, true)
            .boolean(QStringLiteral("_RemCrt_Tamper"), true)
            .boolean(QStringLiteral("_RemCrt_Sound_Exit"), true)
            .boolean(QStringLiteral("_RemCrt_Sound_Input"), true)
            .boolean(QStringLiteral("_RemCrt_Sound_Key"), true)
            .boolean(QStringLiteral("_RemCrt_Sound_Rfid"), true);
        l.boolean(QStringLiteral("_RemCrt_WakeUp"), false)
            .boolean(QStringLiteral("_RemCrt_PanicOn"), false)
            .boolean(QStringLiteral("_RemCrt_PanicOff"), false)
            .boolean(QStringLiteral("_RemCrt_T3_Led2"), false)
            .boolean(QStringLiteral("_RemCrt_T3_Led3"), false)
            .booleans(QStringLiteral("_RemCrt_T4_Led"), 1, 4, false)
            .booleans(QStringLiteral("_RemCrt_T3P"), 3, 8, false)
            .booleans(QStringLiteral("_RemCrt_T4P"), 1, 8, false)
            .boolean(QStringLiteral("_RemCrt_Buzzer"), false)
            .boolean(QStringLiteral("_RemCrt_DoubleImp"), false)
            .boolean(QStringLiteral("_RemCrt_Supervision"), false);
        l.texts(QStringLiteral("_Input"), 1, 5, QString());
        return l;
    }();
    return list;
}

const PresetList &generalParameters()
{
    static const PresetList list = [] {
        PresetList l;
        for (const char *n : {"_TampeCentrale", "_TamperPeriferiche", "_TamperLinea", "_VivaVoce", "_SirenaInTastiera",
                              "_VisualizzaStatoImp", "_VisualizzaZone", "_AccettaChiamate"})
            l.boolean(QLatin1String(n), true);
        for (const char *n : {"_EN50131", "_InserimentoRapido", "_IDC_RipristinoZone", "_BLKPSTN", "_BLKNO220",
                              "_BLKbatteria", "_BLKGSM", "_BLKTamper", "_BLKTamperLinea", "_BLKTamperPeriferica",
                              "_BLKGuastoInterconnessione", "_BLKNORadioActiv", "_Manutenzione", "_SquilloPassante",
                              "_SaturazioneRadio", "_DisturboRadio", "_IDC_RitardoRipristino"})
            l.boolean(QLatin1String(n), false);
        l.booleans(QStringLiteral("_Sqk_Local_Pz"), 1, 8, false).booleans(QStringLiteral("_Sqk_Remote_Pz"), 1, 8, false);
        for (const char *n : {"_Ora_legale", "_InsVisivo", "_InsSonoro", "_MemVisiva", "_MemSonora"})
            l.boolean(QLatin1String(n), false);
        for (const char *n : {"_CicliSirena", "_TestInVita", "_TimeNo220", "_Lunghezza_codici", "_RicaricaBatteria",
                              "_LifeTestMinStart", "_LifeTestHourStart", "_LifeTesMin", "_LifeTestDay", "_LifeTestHour"})
            l.integer(QLatin1String(n), 0);
        l.integer(QStringLiteral("_TipoApprendimento"), 1);
        l.integer(QStringLiteral("_RipetizioneMessaggio"), 2);
        for (const char *n : {"_NumTentativiChiamate", "_SquilliRisposta", "_IDC_NumTentativi"})
            l.integer(QLatin1String(n), 3);
        l.integer(QStringLiteral("_CicliAutoesc"), 5).integer(QStringLiteral("_DelayEventi"), 5);
        for (const char *n : {"_TempoTentativiChiamate", "_PausaSirena", "_IDC_Attesa_Risposta"})
            l.integer(QLatin1String(n), 15);
        l.integer(QStringLiteral("_TempoIngresso"), 30);
        l.integer(QStringLiteral("_IDC_AmpImpulso"), 40);
        l.integer(QStringLiteral("_TempoSirena"), 45);
        l.integer(QStringLiteral("_AttesaRisposta"), 50);
        l.text(QStringLiteral("_TipoTamperLinea"), S(LineTerminationTexts[0]));
        l.text(QStringLiteral("_Sqk_Time"), QStringLiteral("0"));
        return l;
    }();
    return list;
}

// What a new installation takes from the settings file: its codes and passwords, and
// the relay its panel is to reach. The built-in values when there is no settings file
// yet (a tool working on a database alone).
struct NewInstallationSettings {
    InstallationDefaults codes;
    RelayConfig relay;
};

NewInstallationSettings newInstallationSettings()
{
    const QString path = SettingsFilePath();
    if (!QFileInfo::exists(path))
        return {TIni::BuiltInDefaults(), BuiltInRelayConfig()};
    TIni ini(path);
    return {ini.Defaults(), ini.Relay()};
}

// Display updates of every table stay off while the installation is built.
class AllControlsOff {
public:
    explicit AllControlsOff(const TDM &dm)
    {
        for (int i = 0; i < model::TableCount; ++i)
            if (ds::DataSet *t = dm.table(model::TableId(i))) {
                t->disableControls();
                m_tables.push_back(t);
            }
    }
    ~AllControlsOff()
    {
        for (auto it = m_tables.rbegin(); it != m_tables.rend(); ++it)
            (*it)->enableControls();
    }

private:
    std::vector<ds::DataSet *> m_tables;
};

struct IdName {
    qint32 id;
    QString name;
};

// The first `count` rows of a table as (_ID, _Nome), in row order.
std::vector<IdName> idsAndNames(ds::DataSet &t, ds::Field &id, ds::Field &name, int count = -1)
{
    std::vector<IdName> out;
    if (t.isEmpty())
        return out;
    const ds::Bookmark back = t.bookmark();
    for (t.first(); !t.eof() && (count < 0 || int(out.size()) < count); t.next())
        out.push_back({id.asInteger(), name.asString()});
    if (!back.isNull() && t.bookmarkValid(back))
        t.gotoBookmark(back);
    return out;
}

} // namespace

void TDM::DefaultOpzioniRadioZirel()
{
    zirelOptions().apply(*CDSet_DeviceRadioZirel);
}

void TDM::AddDataSet(qint32 TipoCentrale)
{
    const NewInstallationSettings settings = newInstallationSettings();
    const InstallationDefaults &codes = settings.codes;
    const QString ts = GetTimeSeparator();
    const QString ds_ = GetDateSeparator();
    const QString n00 = QStringLiteral("00");
    const QString noCall = S(CallTypeTexts[0]);
    const QString noWord = S(MessageWordsTypes1to3[0]);

    AllControlsOff quiet(*this);

    // The installation record.
    ds::DataSet &root = *CDSet_Tremavo;
    root.checkBrowseMode();
    const int before = root.store() ? root.store()->rowCount() : 0;
    root.append();
    CDSet_Tremavo_ID->setAsInteger(before + 1);
    CDSet_Tremavo_NomeCliente->setAsString(QStringLiteral("Unamed"));
    CDSet_Tremavo_PswTeleGestione->setAsString(codes.RemoteManagementCode);
    CDSet_Tremavo_PswInstallatore->setAsString(codes.InstallerCode);
    CDSet_Tremavo_PswReset->setAsString(codes.ResetCode);
    CDSet_Tremavo_TipoCentrale->setAsString(TipoCentrale >= 0 && TipoCentrale < 8 ? PanelModelNames[TipoCentrale] : QString());
    CDSet_Tremavo_IDCentrale->setAsInteger(TipoCentrale);
    for (ds::Field *f : {CDSet_Tremavo_PSTN_Notify, CDSet_Tremavo_PSTN_DialtoneControl, CDSet_Tremavo_PSTN_LineControl,
                         CDSet_Tremavo_PSTN_CtrlRingB})
        f->setAsBoolean(true);
    CDSet_Tremavo_PSTN_VoicePriority->setAsString(S(CommModeTexts[0]));
    CDSet_Tremavo_PSTN_ContactIdPriority->setAsString(S(CommModeTexts[0]));
    CDSet_Tremavo_PSTN_PauseRingB->setAsString(QStringLiteral("4,5 Sec."));
    CDSet_Tremavo_PSTN_SkypSegretery->setAsInteger(0);
    CDSet_Tremavo_PSTN_CallDelay->setAsString(QStringLiteral("0"));
    CDSet_Tremavo_NET_Notify_Ins->setAsBoolean(false);
    CDSet_Tremavo_Net_Notify_Utenti->setAsBoolean(false);
    CDSet_Tremavo_Net_Notify_Allarmi->setAsBoolean(true);
    CDSet_Tremavo_Net_DHCP->setAsBoolean(true);
    CDSet_Tremavo_Net_LocalIPAddress->setAsString(QStringLiteral("192.168.1.10"));
    CDSet_Tremavo_Net_LocalSubAddress->setAsString(QStringLiteral("255.255.255.0"));
    CDSet_Tremavo_Net_LocalGwAddress->setAsString(QStringLiteral("192.168.1.1"));
    CDSet_Tremavo_Net_DNS1->setAsString(QStringLiteral("192.168.1.1"));
    CDSet_Tremavo_Net_DNS2->setAsString(kPublicNameServer);
    CDSet_Tremavo_Net_Cloud_Enable->setAsBoolean(false);
    // The panel reaches the relay on its public port, whatever port this program uses.
    CDSet_Tremavo_Net_CloudName->setAsString(settings.relay.Host + QStringLiteral(":443"));
    CDSet_Tremavo_Net_URL1->setAsString(QStringLiteral("ws/central?centralID="));
    CDSet_Tremavo_Net_URL2->setAsString(QStringLiteral("none"));
    CDSet_Tremavo_Net_UserName->setAsString(QStringLiteral("administrator"));
    CDSet_Tremavo_Net_PSW->setAsString(codes.NetworkPassword);
    CDSet_Tremavo_Net_GPRS_Enable->setAsBoolean(false);
    CDSet_Tremavo_Net_GPRS_APN->setAsString(QStringLiteral("apn"));
    CDSet_Tremavo_Net_GPRS_UserName->setAsString(QStringLiteral("user name"));
    CDSet_Tremavo_Net_GPRS_PSW->setAsString(codes.GprsPassword);
    CDSet_Tremavo_Timer_TempoPreavviso->setAsInteger(0);
    CDSet_Tremavo_PSTN_AmpDTMF->setAsInteger(50);
    for (ds::Field *f : {CDSet_Tremavo_ContactID_IDImp1, CDSet_Tremavo_ContactID_IDImp2, CDSet_Tremavo_ContactID_IDImp3,
                         CDSet_Tremavo_ContactID_IDImp4, CDSet_Tremavo_ContactID_IDImp5, CDSet_Tremavo_ContactID_IDImp6,
                         CDSet_Tremavo_ContactID_IDImp7, CDSet_Tremavo_ContactID_IDImp8})
        f->setAsString(QStringLiteral("1234"));
    CDSet_Tremavo_Net_Priority1->setAsInteger(1);
    CDSet_Tremavo_Net_Priority2->setAsInteger(0);
    CDSet_Tremavo_Net_Priority3->setAsInteger(0);
    CDSet_Tremavo_Net_Priority4->setAsInteger(0);
    CDSet_Tremavo_Net_GPRS_Session_Timeout->setAsInteger(60);
    for (ds::Field *f : {CDSet_Tremavo_Net_GPRS_Monitor_Timeout, CDSet_Tremavo_Net_ADEMCO_Codifica,
                         CDSet_Tremavo_Net_GPRS_IP1Proto, CDSet_Tremavo_Net_GPRS_IP2Proto})
        f->setAsInteger(0);
    root.post();

    // The nested tables, in order.
    auto buildNested = [&] {
        SelectSystem(TipoCentrale);
        const TSystemLimits &L = SystemLimits;

        // Zones.
        {
            ds::DataSet &t = *CDSet_Ingressi;
            ds::Field *msgs[] = {CDSet_Ingressi_Msg1, CDSet_Ingressi_Msg2, CDSet_Ingressi_Msg3, CDSet_Ingressi_Msg4};
            ds::Field *imsgs[] = {CDSet_Ingressi_IMsg1, CDSet_Ingressi_IMsg2, CDSet_Ingressi_IMsg3, CDSet_Ingressi_IMsg4};
            ds::Field *calls[] = {CDSet_Ingressi_TipoChiamataTel1, CDSet_Ingressi_TipoChiamataTel2,
                                  CDSet_Ingressi_TipoChiamataTel3, CDSet_Ingressi_TipoChiamataTel4,
                                  CDSet_Ingressi_TipoChiamataTel5, CDSet_Ingressi_TipoChiamataTel6,
                                  CDSet_Ingressi_TipoChiamataTel7, CDSet_Ingressi_TipoChiamataTel8};
            ds::Field *offs[] = {CDSet_Ingressi_Test, CDSet_Ingressi_BuzzTast, CDSet_Ingressi_AutoEx,
                                 CDSet_Ingressi_EnablePzX, CDSet_Ingressi_Pz1, CDSet_Ingressi_Pz2, CDSet_Ingressi_Pz3,
                                 CDSet_Ingressi_Pz4, CDSet_Ingressi_Pz5, CDSet_Ingressi_Pz6, CDSet_Ingressi_Pz7,
                                 CDSet_Ingressi_Pz8};
            const QString contact = S(langsrc::ContactTypeNames[0]);
            const QString function = S(langsrc::InputFunctionNames[0]);
            const QString type = S(langsrc::InputTypeNames[0]);
            const QString siren = S(langsrc::SirenModeNames[2]);
            const QString user1 = QStringLiteral("USUARIO N°1");
            for (int i = 1; i <= L.ZoneRecords; ++i) {
                t.insert();
                CDSet_Ingressi_ID->setAsInteger(i);
                CDSet_Ingressi_Nome->setAsString(QStringLiteral("ZONA ") + QString::number(i));
                for (ds::Field *f : msgs)
                    f->setAsString(noWord);
                for (ds::Field *f : imsgs)
                    f->setAsInteger(0);
                CDSet_Ingressi_TipoNc->setAsString(contact);
                CDSet_Ingressi_FuncIngresso->setAsString(function);
                CDSet_Ingressi_TipoIngresso->setAsString(type);
                for (ds::Field *f : calls)
                    f->setAsString(noCall);
                CDSet_Ingressi_TimeInIngresso->setAsInteger(30);
                CDSet_Ingressi_AttSirIngresso->setAsString(siren);
                CDSet_Ingressi_ImpulsiIngresso->setAsInteger(1);
                CDSet_Ingressi_CicliEsclusione->setAsInteger(3);
                CDSet_Ingressi_InadZona->setAsInteger(0);
                for (ds::Field *f : offs)
                    f->setAsBoolean(false);
                CDSet_Ingressi_LinkUser->setAsString(user1);
                CDSet_Ingressi_LinkUserID->setAsInteger(1);
                CDSet_Ingressi_FPT_AllZona->setAsString(n00);
                CDSet_Ingressi_FPT_RipAllZona->setAsString(n00);
                CDSet_Ingressi_FPT_CodEscZona->setAsString(n00);
                t.post();
            }
        }

        // Zone adaptation.
        for (int i = 1; i <= L.AdaptationRecords; ++i) {
            CDSet_Adattamento->append();
            CDSet_Adattamento_ID->setAsInteger(i);
            CDSet_Adattamento_Nome->setAsString(QStringLiteral("ZONA ") + QString::number(i));
            CDSet_Adattamento_Adattamento->setAsInteger(0);
            CDSet_Adattamento->post();
        }

        // Outputs.
        {
            ds::Field *msgs[] = {CDSet_Uscite_Msg1, CDSet_Uscite_Msg2, CDSet_Uscite_Msg3, CDSet_Uscite_Msg4};
            ds::Field *imsgs[] = {CDSet_Uscite_IMsg1, CDSet_Uscite_IMsg2, CDSet_Uscite_IMsg3, CDSet_Uscite_IMsg4};
            ds::Field *tels[] = {CDSet_Uscite_AssociaTel1, CDSet_Uscite_AssociaTel2, CDSet_Uscite_AssociaTel3,
                                 CDSet_Uscite_AssociaTel4, CDSet_Uscite_AssociaTel5, CDSet_Uscite_AssociaTel6,
                                 CDSet_Uscite_AssociaTel7, CDSet_Uscite_AssociaTel8};
            const QString function = S(OutputFunctionNamesType2[0]);
            const QString condition = S(OutputConditionNames[0]);
            const QString polarity = S(langsrc::PolarityNames[0]);
            const QString zeroTime = n00 + ts + n00 + ts + n00;
            for (int i = 1; i <= L.OutputRecords; ++i) {
                CDSet_Uscite->append();
                CDSet_Uscite_ID->setAsInteger(i);
                CDSet_Uscite_Nome->setAsString(QStringLiteral("SALIDA ") + QString::number(i));
                for (ds::Field *f : msgs)
                    f->setAsString(noWord);
                for (ds::Field *f : imsgs)
                    f->setAsInteger(0);
                CDSet_Uscite_FunzioneUscita->setAsString(function);
                CDSet_Uscite_CondFunzionamento->setAsString(condition);
                CDSet_Uscite_AutoReset->setAsBoolean(false);
                CDSet_Uscite_Polarita->setAsString(polarity);
                CDSet_Uscite_PulseDuration->setAsString(zeroTime);
                CDSet_Uscite_PulseDelay->setAsString(zeroTime);
                for (ds::Field *f : tels)
                    f->setAsBoolean(false);
                CDSet_Uscite->post();
            }
        }

        // Users.
        {
            ds::Field *parts[] = {CDSet_Utenti_Pz1, CDSet_Utenti_Pz2, CDSet_Utenti_Pz3, CDSet_Utenti_Pz4,
                                  CDSet_Utenti_Pz5, CDSet_Utenti_Pz6, CDSet_Utenti_Pz7, CDSet_Utenti_Pz8};
            ds::Field *groups[] = {CDSet_Utenti_Grp1, CDSet_Utenti_Grp2, CDSet_Utenti_Grp3, CDSet_Utenti_Grp4};
            for (int i = 1; i <= L.MaxUsers; ++i) {
                CDSet_Utenti->append();
                CDSet_Utenti_ID->setAsInteger(i);
                CDSet_Utenti_Nome->setAsString(QStringLiteral("USUARIO N°") + QString::number(i));
                CDSet_Utenti_FPT_Ins->setAsString(n00);
                CDSet_Utenti_FPT_Dis->setAsString(n00);
                if (i == 1) {
                    CDSet_Utenti_Codice->setAsString(codes.User1Code);
                    for (int k = 0; k < 8; ++k)
                        parts[k]->setAsBoolean(k < 4);
                    CDSet_Utenti_TipolUtenti->setAsString(QStringLiteral("Master"));
                    for (ds::Field *f : groups)
                        f->setAsBoolean(true);
                } else {
                    CDSet_Utenti_Codice->setAsString(QStringLiteral("------"));
                    CDSet_Utenti_TipolUtenti->setAsString(QStringLiteral("No Configurado"));
                }
                CDSet_Utenti->post();
            }
        }

        // Telephone numbers.
        {
            ds::Field *evs[] = {CDSet_Phone_Ev1, CDSet_Phone_Ev2, CDSet_Phone_Ev3, CDSet_Phone_Ev4,
                                CDSet_Phone_Ev5, CDSet_Phone_Ev6, CDSet_Phone_Ev7, CDSet_Phone_Ev8};
            for (int i = 1; i <= L.PhoneRecords; ++i) {
                CDSet_Phone->append();
                CDSet_Phone_ID->setAsInteger(i);
                CDSet_Phone_Nome->setAsString(QStringLiteral("TELEFONOS ") + QString::number(i));
                for (ds::Field *f : evs)
                    f->setAsString(noCall);
                CDSet_Phone->post();
            }
        }

        // Expansions and modules.
        auto named = [](ds::DataSet &t, ds::Field &id, ds::Field &name, int count, const QString &prefix,
                        const std::function<void()> &more = {}) {
            for (int i = 1; i <= count; ++i) {
                t.append();
                id.setAsInteger(i);
                name.setAsString(prefix + QString::number(i));
                if (more)
                    more();
                t.post();
            }
        };
        named(*CDSet_ExpIngressi, *CDSet_ExpIngressi_ID, *CDSet_ExpIngressi_Nome, L.InputExpansions,
              QStringLiteral("Expansion "));
        named(*CDSet_ExpUscite, *CDSet_ExpUscite_ID, *CDSet_ExpUscite_Nome, L.OutputExpansions,
              QStringLiteral("Expansion "));
        named(*CDSet_ExpRadio, *CDSet_ExpRadio_ID, *CDSet_ExpRadio_Nome, L.RadioExpansions,
              QStringLiteral("Expansion Inalambrica "));
        named(*CDSet_ExpGSM, *CDSet_ExpGSM_ID, *CDSet_ExpGSM_Nome, L.GsmModules, QStringLiteral("Módulo GSM "), [this] {
            CDSet_ExpGSM_Enable->setAsBoolean(false);
            CDSet_ExpGSM_GSM_NetworkType->setAsString(QStringLiteral("OFF"));
        });
        named(*CDSet_ExpIP, *CDSet_ExpIP_ID, *CDSet_ExpIP_Nome, L.IpModules, QStringLiteral("Módulo IP "),
              [this] { CDSet_ExpIP_Enable->setAsBoolean(false); });

        // Keypads.
        {
            int i = 0;
            named(*CDSet_Tastiere, *CDSet_Tastiere_ID, *CDSet_Tastiere_Nome, L.Keypads, QStringLiteral("Teclado "), [&] {
                ++i;
                CDSet_Tastiere_M1->setAsString(QStringLiteral("No configurada"));
                CDSet_Tastiere_M2->setAsString(QStringLiteral("No configurada"));
                CDSet_Tastiere_Enable->setAsBoolean(i == 1);
                if (i == 1)
                    for (ds::Field *f : {CDSet_Tastiere_Sound1, CDSet_Tastiere_Sound2, CDSet_Tastiere_Sound3,
                                         CDSet_Tastiere_Sound4})
                        f->setAsBoolean(true);
            });
        }

        // RFID readers with their LED rows.
        for (int i = 1; i <= L.RfidReaders; ++i) {
            CDSet_Prese->append();
            CDSet_Prese_ID->setAsInteger(i);
            CDSet_Prese_Nome->setAsString(QStringLiteral("Tec RFID ") + QString::number(i));
            CDSet_Prese->post();
            for (int j = 1; j <= L.LedsPerReader; ++j) {
                CDSet_Leds->append();
                CDSet_Leds_ID->setAsInteger(j);
                CDSet_Leds_Nome->setAsString(QStringLiteral("PARCIAL ") + QString::number(j));
                for (ds::Field *f : {CDSet_Leds_Led1, CDSet_Leds_Led2, CDSet_Leds_Led3, CDSet_Leds_Led4, CDSet_Leds_Led5})
                    f->setAsBoolean(false);
                CDSet_Leds->post();
            }
        }

        // Partitions, each offering the on-board zones.
        {
            const std::vector<IdName> zones =
                idsAndNames(*CDSet_Ingressi, *CDSet_Ingressi_ID, *CDSet_Ingressi_Nome, L.ZonesPerPartition);
            for (int i = 1; i <= L.Partitions; ++i) {
                CDSet_Parziali->append();
                CDSet_Parziali_ID->setAsInteger(i);
                CDSet_Parziali_Nome->setAsString(QStringLiteral("PARCIAL ") + QString::number(i));
                CDSet_Parziali_Msg1->setAsString(noWord);
                CDSet_Parziali_IMsg1->setAsInteger(0);
                CDSet_Parziali_TempoUscita->setAsInteger(30);
                CDSet_Parziali->post();
                for (int j = 1; j <= L.ZonesPerPartition; ++j) {
                    CDSet_Zone->append();
                    CDSet_Zone_ID->setAsInteger(j);
                    CDSet_Zone_Nome->setAsString(j <= int(zones.size()) ? zones[size_t(j - 1)].name : QString());
                    CDSet_Zone->post();
                }
            }
        }

        // Programs.
        named(*CDSet_Programmi, *CDSet_Programmi_ID, *CDSet_Programmi_Nome, L.Programs, QStringLiteral("Part. "));

        // Groups, each offering the partitions.
        {
            const std::vector<IdName> parts = idsAndNames(*CDSet_Parziali, *CDSet_Parziali_ID, *CDSet_Parziali_Nome);
            for (int i = 1; i <= L.Groups; ++i) {
                CDSet_Group->append();
                CDSet_Group_ID->setAsInteger(i);
                CDSet_Group_Nome->setAsString(QStringLiteral("Grupo ") + QString::number(i));
                CDSet_Group_Msg1->setAsString(noWord);
                CDSet_Group_IMsg1->setAsInteger(0);
                CDSet_Group->post();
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
        generalParameters().apply(*CDSet_ParVari);
        CDSet_ParVari->post();

        // The two timer tables get one row each.
        CDSet_Timer->append();
        CDSet_Timer_ID->setAsInteger(1);
        CDSet_Timer->post();
        CDSet_TimerProg->append();
        CDSet_TimerProg_ID->setAsInteger(1);
        CDSet_TimerProg->post();

        // 433 MHz devices, half on each wireless expansion.
        for (int i = 1; i <= L.RadioDevices; ++i) {
            CDSet_DeviceRadio->append();
            CDSet_DeviceRadio_ID->setAsInteger(i);
            CDSet_DeviceRadio_Tipo->setAsInteger(0);
            CDSet_DeviceRadio_Nome->setAsString(S(RadioDeviceTypeNames[0]));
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
                if (i <= int(ContactIdEventNames.size())) {
                    CDSet_ContactID_Eventi_Nome->setAsString(S(ContactIdEventNames[size_t(i - 1)]));
                    CDSet_ContactID_Eventi_CodiceIDC->setAsString(QString::number(ContactIdEventCodes[size_t(i - 1)]));
                }
                CDSet_ContactID_Eventi->post();
            }
            ds::DataSet &z = *CDSet_Ingressi;
            int i = L.ContactIdEvents;
            for (z.first(); !z.eof(); z.next()) {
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
            const std::vector<IdName> users = idsAndNames(*CDSet_Utenti, *CDSet_Utenti_ID, *CDSet_Utenti_Nome);
            const std::vector<IdName> parts = idsAndNames(*CDSet_Parziali, *CDSet_Parziali_ID, *CDSet_Parziali_Nome);
            const std::vector<IdName> outs = idsAndNames(*CDSet_Uscite, *CDSet_Uscite_ID, *CDSet_Uscite_Nome);
            const QString unassigned = S(EnableStateTexts[2]);
            const QString unassignedAlt = S(EnableStateTextsAlt[2]);
            const QString zeroTime = n00 + ts + n00;
            auto copies = [](ds::DataSet &t, ds::Field &id, ds::Field &name, ds::Field &onOff,
                             const std::vector<IdName> &rows, const QString &state) {
                for (const IdName &r : rows) {
                    t.append();
                    id.setAsInteger(r.id);
                    name.setAsString(r.name);
                    onOff.setAsString(state);
                    t.post();
                }
            };
            for (int d = 1; d <= L.Days; ++d) {
                CDSet_Time_Day->append();
                CDSet_Time_Day_ID->setAsInteger(d);
                CDSet_Time_Day_Nome->setAsString(d <= int(WeekDayNames.size()) ? S(WeekDayNames[size_t(d - 1)]) : QString());
                CDSet_Time_Day->post();
                for (int t = 1; t <= L.TimersPerDay; ++t) {
                    CDSet_Time_Timers->append();
                    CDSet_Time_Timers_ID->setAsInteger(t);
                    CDSet_Time_Timers_Ora->setAsString(zeroTime);
                    CDSet_Time_Timers_Nome->setAsString(QStringLiteral("TEMPORIZADOR N°") + QString::number(t));
                    CDSet_Time_Timers->post();
                    copies(*CDSet_Time_Utenti, *CDSet_Time_Utenti_ID, *CDSet_Time_Utenti_Nome, *CDSet_Time_Utenti_OnOff,
                           users, unassigned);
                    copies(*CDSet_Time_Parziali, *CDSet_Time_Parziali_ID, *CDSet_Time_Parziali_Nome,
                           *CDSet_Time_Parziali_OnOff, parts, unassignedAlt);
                    copies(*CDSet_Time_Uscite, *CDSet_Time_Uscite_ID, *CDSet_Time_Uscite_Nome, *CDSet_Time_Uscite_OnOff,
                           outs, unassignedAlt);
                }
            }
        }

        // Exclusion periods.
        for (int i = 1; i <= L.ExclusionPeriods; ++i) {
            CDSet_Time_Esclusione_Data->append();
            CDSet_Time_Esclusione_Data_ID->setAsInteger(i);
            CDSet_Time_Esclusione_Data_Nome->setAsString(QStringLiteral("PERIODO") + QString::number(i));
            CDSet_Time_Esclusione_Data_Data1->setAsString(n00 + ds_ + n00);
            CDSet_Time_Esclusione_Data_Data2->setAsString(n00 + ds_ + n00);
            CDSet_Time_Esclusione_Data->post();
        }

        // System events.
        {
            const auto &names = TipoCentrale == 7 ? SystemEventNamesType7 : SystemEventNames;
            ds::Field *tels[] = {CDSet_Eventi_Sistema_Tel1, CDSet_Eventi_Sistema_Tel2, CDSet_Eventi_Sistema_Tel3,
                                 CDSet_Eventi_Sistema_Tel4, CDSet_Eventi_Sistema_Tel5, CDSet_Eventi_Sistema_Tel6,
                                 CDSet_Eventi_Sistema_Tel7, CDSet_Eventi_Sistema_Tel8};
            for (int i = 1; i <= L.SystemEvents; ++i) {
                CDSet_Eventi_Sistema->append();
                CDSet_Eventi_Sistema_ID->setAsInteger(i);
                CDSet_Eventi_Sistema_Nome->setAsString(i <= int(names.size()) ? S(names[size_t(i - 1)]) : QString());
                for (ds::Field *f : tels)
                    f->setAsString(noCall);
                CDSet_Eventi_Sistema->post();
            }
        }

        // FPT report codes.
        for (int i = 1; i <= L.FptCodes; ++i) {
            CDSet_FPT->append();
            CDSet_FPT_ID->setAsInteger(i);
            CDSet_FPT_Nome->setAsString(i <= int(FptEventNames.size()) ? S(FptEventNames[size_t(i - 1)]) : QString());
            CDSet_FPT_Code->setAsString(n00);
            CDSet_FPT->post();
        }

        // Message words, numbered from 0.
        {
            const bool firstFamily = TipoCentrale >= 1 && TipoCentrale <= 3;
            for (int id = 0; id < L.MessageWords; ++id) {
                QString word;
                if (id < int(MessageWordsTypes1to3.size())) {
                    if (firstFamily)
                        word = S(MessageWordsTypes1to3[size_t(id)]);
                    else if (id >= 1 && id <= 30)
                        word = QStringLiteral(" ");
                    else
                        word = S(MessageWordsTypes4to7[size_t(id)]);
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
            t.setFiltered(false);
            ds::Field *repeaters[] = {CDSet_DeviceRadioZirel_Repeater1, CDSet_DeviceRadioZirel_Repeater2,
                                      CDSet_DeviceRadioZirel_Repeater3, CDSet_DeviceRadioZirel_Repeater4};
            const int half = L.RadioDevicesZirel / 2;
            for (int i = 1; i <= L.RadioDevicesZirel; ++i) {
                t.append();
                CDSet_DeviceRadioZirel_ID->setAsInteger(i);
                CDSet_DeviceRadioZirel_In1->setAsInteger(1);
                CDSet_DeviceRadioZirel_In5->setAsInteger(0);
                if (TipoCentrale == 7)
                    CDSet_DeviceRadioZirel_ExpNum->setAsString(i <= 64 ? QStringLiteral("LOCAL")
                                                                       : QStringLiteral("Exp. N° 1"));
                else
                    CDSet_DeviceRadioZirel_ExpNum->setAsString(QStringLiteral("Exp. N°")
                                                               + QString::number(i / (half + 1) + 1));
                for (ds::Field *f : repeaters)
                    f->setAsBoolean(false);
                DefaultOpzioniRadioZirel();
                t.post();
                for (int j = 1; j <= L.Partitions; ++j) {
                    CDSet_Scenary->append();
                    CDSet_Scenary_ID->setAsInteger(j);
                    CDSet_Scenary_Nome->setAsString(QStringLiteral("PARCIAL ") + QString::number(j));
                    for (ds::Field *f : {CDSet_Scenary_Scenary1, CDSet_Scenary_Scenary2, CDSet_Scenary_Scenary3,
                                         CDSet_Scenary_Scenary4})
                        f->setAsBoolean(false);
                    CDSet_Scenary->post();
                }
            }
        }

        // Every table on its first row.
        for (ds::DataSet *t : {CDSet_DeviceRadioZirel, CDSet_Ingressi, CDSet_Uscite, CDSet_Utenti, CDSet_Phone,
                               CDSet_ExpIngressi, CDSet_ExpUscite, CDSet_Tastiere, CDSet_Prese, CDSet_Parziali, CDSet_Zone,
                               CDSet_Group, CDSet_ContactID, CDSet_ContactID_Eventi, CDSet_Time_Day})
            t->first();
        root.checkBrowseMode();
    };

    // Nothing half made stays behind: on a failure the new installation goes again.
    try {
        buildNested();
    } catch (...) {
        for (int i = model::TableCount - 1; i >= 0; --i)
            if (ds::DataSet *t = table(model::TableId(i)))
                if (t->state() == ds::State::Edit || t->state() == ds::State::Insert)
                    t->cancel();
        DeleteMasterRecord();
        throw;
    }
}
