/*
 * Checks what TDM::AddDataSet puts into a new installation of models 1 to 7, and how it behaves
 * when repeated, when it fails and when its result is saved. initTestCase makes one installation
 * of each model and counts its rows; the table-driven tests for counts and values read these
 * shared objects and only move their record positions. The remaining tests build a TDM of their
 * own. The program folder and the separator locale are set outside any TDM, so a test that changes
 * the folder has to set it back to m_dir for those that follow.
 */
#include "support/InstallationRows.h"
#include "support/TestRegistry.h"
#include "model/Lang.h"
#include "model/TDM.h"
#include "model/TIni.h"

#include <QTemporaryDir>
#include <QTest>

#include <map>

namespace {

// Rows of every table of the current installation, nested ones summed over their
// parents, by table name; every table of the schema is named.
std::map<QString, int> rowsOfCurrentInstallation(TDM &dm)
{
    // Each schema table starts at 0, so a table without rows still has an entry. rowsPerTable
    // relies on this for tables such as CDSet_Log, whose expected count is 0 and which would
    // otherwise look like an unknown name.
    std::map<QString, int> out;
    for (const model::TableSpec &t : model::schemaTables())
        out[QLatin1String(t.name)] = 0;
    // The root counts as 1 however many installations the database holds, because the map
    // describes the current one only. countNestedRows then fills in the tables below it.
    out[QStringLiteral("CDSet_Tremavo")] = 1;
    testsupport::countNestedRows(dm, out);
    return out;
}

// "CDSet_Time_Day:7/CDSet_Time_Timers:8/CDSet_Time_Uscite:17": each table moved to the
// row number given, outermost first; returns the last table.
ds::DataSet &locate(TDM &dm, const QString &path)
{
    // The order of the steps matters: a nested table shows the rows of its parent's current
    // record, so the parent has to be moved first. With the path above, day 7 is selected, then
    // timer 8 within that day, then output 17 within that timer.
    ds::DataSet *t = nullptr;
    for (const QString &step : path.split(u'/')) {
        const QStringList p = step.split(u':');
        t = dm.tableByName(p[0]);
        // A misspelt table name in the test data ends the whole run here, with the name in the
        // message, before the null pointer can be used.
        if (!t)
            qFatal("no table %s", qPrintable(p[0]));
        t->setRecNo(p[1].toInt());
    }
    return *t;
}

} // namespace

// Qt Test runs the private slots as tests. A slot whose name ends in _data runs before its
// namesake and supplies the rows, and the namesake then runs once for each row. initTestCase runs
// before the first test and cleanupTestCase after the last.
class TstDefaults : public QObject {
    Q_OBJECT
    QTemporaryDir m_dir;
    // One new installation of each model 1..7, read by the table tests.
    std::unique_ptr<TDM> m_made[8];
    // Indexed by the model number itself, so entry 0 stays empty here and in m_made. The counts
    // are taken right after creation and are not affected when values() later moves the record
    // positions.
    std::map<QString, int> m_rows[8];

private slots:
    // If a check fails in here, Qt Test skips the tests of this class, so the others may use
    // m_made[1] to m_made[7] without testing for null.
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        SetProgramFolder(m_dir.path()); // no settings file there: the built-in codes
        // Fixes the separators whatever the machine's own locale is. The expected pause text "4,5
        // Sec." has the decimal comma used in Spain.
        SetSeparatorLocale(QLocale(QLocale::Spanish, QLocale::Spain));
        for (int model = 1; model <= 7; ++model) {
            m_made[model] = std::make_unique<TDM>();
            QVERIFY(m_made[model]->AddDataSet(model).ok());
            // AddDataSet leaves the new installation current, which is what the counting function
            // needs.
            m_rows[model] = rowsOfCurrentInstallation(*m_made[model]);
        }
    }
    // Both settings outlive this object, so they are reset for whatever runs next in the same
    // process.
    void cleanupTestCase()
    {
        SetProgramFolder(QString());
        SetSeparatorLocale(std::nullopt);
    }

    // The totals are the column sums of rowsPerTable_data, so a changed count has to be updated in
    // both places. Models 6 and 7 differ by 174: 3 outputs, 168 timer outputs, and one radio, one
    // GSM and one IP expansion, which takes 6973 down to 6799.
    void rowsInAll_data()
    {
        QTest::addColumn<int>("model");
        QTest::addColumn<int>("rows");
        QTest::newRow("Tarsel") << 1 << 2499;
        QTest::newRow("Vorden") << 2 << 2521;
        QTest::newRow("Vordenplus") << 3 << 6973;
        QTest::newRow("Quennet") << 4 << 2499;
        QTest::newRow("Sarvel") << 5 << 2520;
        QTest::newRow("Doltam") << 6 << 6973;
        QTest::newRow("DoltamGPRS") << 7 << 6799;
    }
    void rowsInAll()
    {
        QFETCH(int, model);
        QFETCH(int, rows);
        int total = 0;
        for (const auto &[name, n] : m_rows[model])
            total += n;
        QCOMPARE(total, rows);
    }

    void rowsPerTable_data()
    {
        QTest::addColumn<QString>("table");
        QTest::addColumn<QList<int>>("perModel"); // models 1..7
        // The table name also serves as the row name, so a failure report says which table is
        // wrong.
        const auto row = [](const char *t, QList<int> v) { QTest::newRow(t) << QString::fromLatin1(t) << v; };
        // For tables whose size does not depend on the model: seven copies of one number.
        const auto same = [](int n) { return QList<int>(7, n); };
        row("CDSet_Tremavo", same(1));
        row("CDSet_Ingressi", same(64));
        row("CDSet_Adattamento", {4, 8, 8, 4, 8, 8, 8});
        row("CDSet_ZoneRadio", same(1));
        row("CDSet_Uscite", {8, 8, 17, 8, 8, 17, 14});
        row("CDSet_InLink", same(0));
        row("CDSet_UserLink", same(0));
        row("CDSet_Utenti", {32, 32, 64, 32, 32, 64, 64});
        row("CDSet_Parziali", {4, 4, 8, 4, 4, 8, 8});
        // Nested under the partitions, so this is a product: 4 partitions with 4 zones each give
        // 16 for model 1, 4 with 8 give 32 for model 2, and 8 with 8 give 64 for model 3.
        row("CDSet_Zone", {16, 32, 64, 16, 32, 64, 64});
        row("CDSet_Programmi", {4, 4, 8, 4, 4, 8, 8});
        row("CDSet_Group", same(4));
        // Every group lists all partitions: 4 groups times 4 partitions is 16, and 4 times 8 is
        // 32.
        row("CDSet_Partial", {16, 16, 32, 16, 16, 32, 32});
        row("CDSet_Time_Day", same(7));
        // Seven days with 4 timers each give 28, with 8 timers each 56.
        row("CDSet_Time_Timers", {28, 28, 56, 28, 28, 56, 56});
        // Every timer has its own row for each output, partition and user, so these three tables
        // multiply the timer count. For model 3 that is 56 x 17 = 952 outputs, 56 x 8 = 448
        // partitions and 56 x 64 = 3584 users. One more output in a model with 56 timers therefore
        // adds 56 rows here.
        row("CDSet_Time_Uscite", {224, 224, 952, 224, 224, 952, 784});
        row("CDSet_Time_Parziali", {112, 112, 448, 112, 112, 448, 448});
        row("CDSet_Time_Utenti", {896, 896, 3584, 896, 896, 3584, 3584});
        row("CDSet_Time_Esclusione_Data", same(8));
        row("CDSet_Timer", same(1));
        row("CDSet_TimerProg", same(1));
        row("CDSet_Phone", same(8));
        row("CDSet_ContactID", same(8));
        // 28 fixed events followed by one for each of the 64 zones.
        row("CDSet_ContactID_Eventi", same(92));
        row("CDSet_Eventi_Sistema", same(23));
        row("CDSet_FPT", same(15));
        row("CDSet_Messaggi", same(187));
        row("CDSet_Log", same(0));
        row("CDSet_ExpIngressi", {1, 2, 7, 1, 2, 7, 7});
        // The one table in which models 2 and 5 differ, which is why their totals are 2521 and
        // 2520.
        row("CDSet_ExpUscite", {1, 2, 4, 1, 1, 4, 4});
        row("CDSet_ExpRadio", {2, 2, 2, 2, 2, 2, 1});
        row("CDSet_ExpGSM", {1, 1, 1, 1, 1, 1, 0});
        row("CDSet_ExpIP", {1, 1, 1, 1, 1, 1, 0});
        row("CDSet_Tastiere", {4, 4, 8, 4, 4, 8, 8});
        row("CDSet_Prese", {4, 4, 8, 4, 4, 8, 8});
        // One row per reader and partition: 4 x 4 = 16 or 8 x 8 = 64.
        row("CDSet_Leds", {16, 16, 64, 16, 16, 64, 64});
        row("CDSet_DeviceRadio", same(64));
        row("CDSet_DeviceRadioZirel", same(128));
        // Each of the 128 devices above has one row per partition: 128 x 4 = 512 or 128 x 8 =
        // 1024.
        row("CDSet_Scenary", {512, 512, 1024, 512, 512, 1024, 1024});
        row("CDSet_ParVari", same(1));
    }
    void rowsPerTable()
    {
        QFETCH(QString, table);
        QFETCH(QList<int>, perModel);
        for (int model = 1; model <= 7; ++model) {
            const auto &rows = m_rows[model];
            // The name is looked up first because at() throws for a missing key, and that would
            // hide which table was meant.
            QVERIFY2(rows.count(table), qPrintable(table));
            QCOMPARE(rows.at(table), perModel[model - 1]);
        }
    }

    void everyTableHasACountRow()
    {
        // The map is seeded from schemaTables(), so its size differs from TableCount when the
        // schema list and the constant disagree, when a name occurs twice in the schema, or when
        // the nested count adds a name the schema does not have. One model is enough, since the
        // seeding is the same for all.
        QCOMPARE(int(m_rows[3].size()), model::TableCount);
    }

    void values_data()
    {
        QTest::addColumn<int>("model");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QVariant>("expected"); // an invalid QVariant: no value

        // The C++ type of the last argument decides how values() reads the field: a bool literal
        // is compared with asBoolean, an int literal with asInteger, and text with asString.
        // Writing 0 or text("0") is therefore a real choice.
        const auto row = [](const char *name, int model, const char *path, const char *field, QVariant v) {
            QTest::newRow(name) << model << QString::fromUtf8(path) << QString::fromLatin1(field) << v;
        };
        // Source text with accents, such as "Módulo GSM 1", is UTF-8, so it is decoded as such;
        // fromLatin1 would turn each accented letter into two characters.
        const auto text = [](const char *s) { return QVariant(QString::fromUtf8(s)); };

        // Root record.
        row("root id", 3, "CDSet_Tremavo:1", "_ID", 1);
        row("root name", 3, "CDSet_Tremavo:1", "_NomeCliente", text("Unamed"));
        // This code and the two below are the built-in ones, used because m_dir holds no settings
        // file. codesComeFromTheSettings covers the case where a file replaces them.
        row("root remote code", 3, "CDSet_Tremavo:1", "_PswTeleGestione", text("405162"));
        row("root installer code", 3, "CDSet_Tremavo:1", "_PswInstallatore", text("940273"));
        row("root reset code", 3, "CDSet_Tremavo:1", "_PswReset", text("472085"));
        row("root model 1", 1, "CDSet_Tremavo:1", "_TipoCentrale", text("MODEL Tarsel"));
        row("root model 6", 6, "CDSet_Tremavo:1", "_TipoCentrale", text("MODEL Doltam"));
        row("root model 7", 7, "CDSet_Tremavo:1", "_TipoCentrale", text("MODEL DoltamGPRS"));
        row("root model number", 5, "CDSet_Tremavo:1", "_IDCentrale", 5);
        row("root ring-back check", 3, "CDSet_Tremavo:1", "_PSTN_CtrlRingB", true);
        row("root voice priority", 3, "CDSet_Tremavo:1", "_PSTN_VoicePriority", text("Solo PSTN"));
        row("root ring-back pause", 3, "CDSet_Tremavo:1", "_PSTN_PauseRingB", text("4,5 Sec."));
        // A zero kept as text, while the next row expects the number 0.
        row("root call delay", 3, "CDSet_Tremavo:1", "_PSTN_CallDelay", text("0"));
        row("root answering skip", 3, "CDSet_Tremavo:1", "_PSTN_SkypSegretery", 0);
        row("root notify arming", 3, "CDSet_Tremavo:1", "_NET_Notify_Ins", false);
        row("root notify alarms", 3, "CDSet_Tremavo:1", "_Net_Notify_Allarmi", true);
        row("root dhcp", 3, "CDSet_Tremavo:1", "_Net_DHCP", true);
        row("root ip", 3, "CDSet_Tremavo:1", "_Net_LocalIPAddress", text("192.168.1.10"));
        row("root subnet", 3, "CDSet_Tremavo:1", "_Net_LocalSubAddress", text("255.255.255.0"));
        row("root gateway", 3, "CDSet_Tremavo:1", "_Net_LocalGwAddress", text("192.168.1.1"));
        row("root dns1", 3, "CDSet_Tremavo:1", "_Net_DNS1", text("192.168.1.1"));
        row("root url1", 3, "CDSet_Tremavo:1", "_Net_URL1", text("ws/central?centralID="));
        row("root url2", 3, "CDSet_Tremavo:1", "_Net_URL2", text("none"));
        // No value at all is expected here, unlike the second URL, which holds the word "none".
        row("root url3", 3, "CDSet_Tremavo:1", "_Net_URL3", QVariant());
        row("root net user", 3, "CDSet_Tremavo:1", "_Net_UserName", text("administrator"));
        row("root net password", 3, "CDSet_Tremavo:1", "_Net_PSW", text("qorvu"));
        row("root apn", 3, "CDSet_Tremavo:1", "_Net_GPRS_APN", text("apn"));
        row("root gprs user", 3, "CDSet_Tremavo:1", "_Net_GPRS_UserName", text("user name"));
        row("root gprs password", 3, "CDSet_Tremavo:1", "_Net_GPRS_PSW", text("quendrel"));
        row("root dtmf", 3, "CDSet_Tremavo:1", "_PSTN_AmpDTMF", 50);
        row("root account 1", 3, "CDSet_Tremavo:1", "_ContactID_IDImp1", text("1234"));
        row("root account 8", 3, "CDSet_Tremavo:1", "_ContactID_IDImp8", text("1234"));
        row("root priority 1", 3, "CDSet_Tremavo:1", "_Net_Priority1", 1);
        row("root priority 4", 3, "CDSet_Tremavo:1", "_Net_Priority4", 0);
        row("root session timeout", 3, "CDSet_Tremavo:1", "_Net_GPRS_Session_Timeout", 60);
        row("root ademco", 3, "CDSet_Tremavo:1", "_Net_ADEMCO_Codifica", 0);
        row("root no system name", 3, "CDSet_Tremavo:1", "_NomeSistema", QVariant());

        // Zones.
        row("zone 1 name", 3, "CDSet_Ingressi:1", "_Nome", text("ZONA 1"));
        row("zone 64 name", 3, "CDSet_Ingressi:64", "_Nome", text("ZONA 64"));
        row("zone 64 id", 1, "CDSet_Ingressi:64", "_ID", 64);
        row("zone word 4", 3, "CDSet_Ingressi:64", "_Msg4", text("-"));
        // The defaults stop at the fourth word: _Msg4 holds "-", whereas _Msg5 has to be null.
        row("zone word 5", 3, "CDSet_Ingressi:1", "_Msg5", QVariant());
        row("zone word index", 3, "CDSet_Ingressi:1", "_IMsg4", 0);
        row("zone contact", 3, "CDSet_Ingressi:1", "_TipoNc", text("N.C."));
        row("zone function", 3, "CDSet_Ingressi:1", "_FuncIngresso", text("Silenciosa Coacción 24h"));
        row("zone type", 3, "CDSet_Ingressi:1", "_TipoIngresso", text("No configurada"));
        row("zone call 8", 3, "CDSet_Ingressi:64", "_TipoChiamataTel8", text("No configurdo"));
        row("zone entry time", 3, "CDSet_Ingressi:1", "_TimeInIngresso", 30);
        row("zone siren", 3, "CDSet_Ingressi:1", "_AttSirIngresso", text("Todo"));
        row("zone pulses", 3, "CDSet_Ingressi:1", "_ImpulsiIngresso", 1);
        row("zone exclusion cycles", 3, "CDSet_Ingressi:1", "_CicliEsclusione", 3);
        row("zone partitions usable", 3, "CDSet_Ingressi:1", "_EnablePzX", false);
        row("zone partition 8", 3, "CDSet_Ingressi:1", "_Pz8", false);
        // The last zone is linked to user 1, not to user 64: the default link does not follow the
        // zone number.
        row("zone user", 3, "CDSet_Ingressi:64", "_LinkUser", text("USUARIO N°1"));
        row("zone user id", 3, "CDSet_Ingressi:64", "_LinkUserID", 1);
        row("zone fpt", 3, "CDSet_Ingressi:1", "_FPT_CodEscZona", text("00"));
        row("zone telephone unset", 3, "CDSet_Ingressi:1", "_AssTel", QVariant());

        // Row 8 is the last one for model 2; model 1 has only 4 of these rows.
        row("adaptation last", 2, "CDSet_Adattamento:8", "_Nome", text("ZONA 8"));
        row("adaptation value", 2, "CDSet_Adattamento:8", "_Adattamento", 0);

        // Outputs.
        row("output 1", 3, "CDSet_Uscite:1", "_Nome", text("SALIDA 1"));
        row("output 17", 3, "CDSet_Uscite:17", "_Nome", text("SALIDA 17"));
        // Model 7 ends at output 14 where models 3 and 6 go on to 17, so its last row is checked
        // separately.
        row("output 14 of 7", 7, "CDSet_Uscite:14", "_Nome", text("SALIDA 14"));
        row("output function", 1, "CDSet_Uscite:8", "_FunzioneUscita", text("Salida deshabilitada"));
        row("output function 7", 7, "CDSet_Uscite:1", "_FunzioneUscita", text("Salida deshabilitada"));
        row("output condition", 3, "CDSet_Uscite:1", "_CondFunzionamento", text("Solo cuando el sistem este desarmado"));
        row("output polarity", 3, "CDSet_Uscite:1", "_Polarita", text("NORMAL"));
        row("output pulse", 3, "CDSet_Uscite:1", "_PulseDuration", text("00:00:00"));
        row("output delay", 3, "CDSet_Uscite:17", "_PulseDelay", text("00:00:00"));
        row("output phones usable", 3, "CDSet_Uscite:1", "_EnableAssociaTelx", false);
        row("output phone 7", 3, "CDSet_Uscite:1", "_AssociaTel7", false);
        row("output word 3", 3, "CDSet_Uscite:1", "_Msg3", text("-"));

        // Users.
        row("user 1 name", 3, "CDSet_Utenti:1", "_Nome", text("USUARIO N°1"));
        row("user 1 code", 3, "CDSet_Utenti:1", "_Codice", text("592730"));
        row("user 1 type", 3, "CDSet_Utenti:1", "_TipolUtenti", text("Master"));
        row("user 1 partition 4", 3, "CDSet_Utenti:1", "_Pz4", true);
        row("user 1 partition 5", 3, "CDSet_Utenti:1", "_Pz5", false);
        row("user 1 group 4", 3, "CDSet_Utenti:1", "_Grp4", true);
        // The fifth partition flag above is stored as false, but the fifth group flag has no
        // value. An installation has four groups.
        row("user 1 group 5", 3, "CDSet_Utenti:1", "_Grp5", QVariant());
        row("user 64 name", 3, "CDSet_Utenti:64", "_Nome", text("USUARIO N°64"));
        // Row 1 receives a real code and the type Master; the last user gets this filler and the
        // type for an unconfigured one.
        row("user 64 code", 3, "CDSet_Utenti:64", "_Codice", text("------"));
        row("user 64 type", 3, "CDSet_Utenti:64", "_TipolUtenti", text("No Configurado"));
        row("user 32 of 1", 1, "CDSet_Utenti:32", "_FPT_Dis", text("00"));

        row("phone 1", 3, "CDSet_Phone:1", "_Nome", text("TELEFONOS 1"));
        row("phone 8 event 8", 3, "CDSet_Phone:8", "_Ev8", text("No configurdo"));
        // Events 1 to 8 are within the defaults, as the row above shows for the last of them; the
        // ninth is left null.
        row("phone event 9 unset", 3, "CDSet_Phone:8", "_Ev9", QVariant());

        // Peripherals.
        row("input expansion 7", 3, "CDSet_ExpIngressi:7", "_Nome", text("Expansion 7"));
        row("output expansion 4", 3, "CDSet_ExpUscite:4", "_Nome", text("Expansion 4"));
        row("radio expansion 2", 3, "CDSet_ExpRadio:2", "_Nome", text("Expansion Inalambrica 2"));
        row("radio expansion of 7", 7, "CDSet_ExpRadio:1", "_Nome", text("Expansion Inalambrica 1"));
        row("gsm", 3, "CDSet_ExpGSM:1", "_Nome", text("Módulo GSM 1"));
        row("gsm network", 3, "CDSet_ExpGSM:1", "_GSM_NetworkType", text("OFF"));
        row("gsm off", 3, "CDSet_ExpGSM:1", "_Enable", false);
        row("ip", 3, "CDSet_ExpIP:1", "_Nome", text("Módulo IP 1"));
        row("keypad 1", 3, "CDSet_Tastiere:1", "_Enable", true);
        row("keypad 1 sound 4", 3, "CDSet_Tastiere:1", "_Sound4", true);
        row("keypad 8", 3, "CDSet_Tastiere:8", "_Nome", text("Teclado 8"));
        row("keypad 8 off", 3, "CDSet_Tastiere:8", "_Enable", false);
        // Keypad 1 is on and has its sounds stored. Keypad 8 is off, and its sound field is
        // expected to be null, not false.
        row("keypad 8 sound", 3, "CDSet_Tastiere:8", "_Sound1", QVariant());
        row("keypad key", 3, "CDSet_Tastiere:8", "_M2", text("No configurada"));
        row("reader 8", 3, "CDSet_Prese:8", "_Nome", text("Tec RFID 8"));
        // The reader is selected first, then the LED row within it. Reader 8 with LED 8 is the
        // last of the 64 rows; for model 1 the last is reader 4 with LED 4.
        row("reader 8 led 8", 3, "CDSet_Prese:8/CDSet_Leds:8", "_Nome", text("PARCIAL 8"));
        row("reader 4 led 4", 1, "CDSet_Prese:4/CDSet_Leds:4", "_Led5", false);

        // Partitions, programs, groups.
        row("partition 8", 3, "CDSet_Parziali:8", "_Nome", text("PARCIAL 8"));
        row("partition word", 3, "CDSet_Parziali:8", "_Msg1", text("-"));
        // Partitions have a default for the first word only up to here: _Msg1 is "-" and _Msg2 is
        // null, where zones are filled up to _Msg4.
        row("partition word 2", 3, "CDSet_Parziali:8", "_Msg2", QVariant());
        row("partition exit", 3, "CDSet_Parziali:1", "_TempoUscita", 30);
        row("partition zone", 3, "CDSet_Parziali:8/CDSet_Zone:8", "_Nome", text("ZONA 8"));
        // Model 1 has 4 partitions with 4 zones each, so this is the last of its 16 rows.
        row("partition zone of 1", 1, "CDSet_Parziali:4/CDSet_Zone:4", "_ID", 4);
        row("program", 3, "CDSet_Programmi:8", "_Nome", text("Part. 8"));
        row("group", 3, "CDSet_Group:4", "_Nome", text("Grupo 4"));
        row("group word", 3, "CDSet_Group:4", "_IMsg1", 0);
        row("group partition", 3, "CDSet_Group:4/CDSet_Partial:8", "_Nome", text("PARCIAL 8"));

        // General parameters.
        row("par tamper", 3, "CDSet_ParVari:1", "_TampeCentrale", true);
        row("par calls", 3, "CDSet_ParVari:1", "_AccettaChiamate", true);
        row("par en50131", 3, "CDSet_ParVari:1", "_EN50131", false);
        row("par remote squawk 8", 3, "CDSet_ParVari:1", "_Sqk_Remote_Pz8", false);
        row("par siren cycles", 3, "CDSet_ParVari:1", "_CicliSirena", 0);
        row("par life test", 3, "CDSet_ParVari:1", "_LifeTestHour", 0);
        row("par learning", 3, "CDSet_ParVari:1", "_TipoApprendimento", 1);
        row("par repeat", 3, "CDSet_ParVari:1", "_RipetizioneMessaggio", 2);
        row("par rings", 3, "CDSet_ParVari:1", "_SquilliRisposta", 3);
        row("par autoexclusion", 3, "CDSet_ParVari:1", "_CicliAutoesc", 5);
        row("par siren pause", 3, "CDSet_ParVari:1", "_PausaSirena", 15);
        row("par entry", 3, "CDSet_ParVari:1", "_TempoIngresso", 30);
        row("par pulse", 3, "CDSet_ParVari:1", "_IDC_AmpImpulso", 40);
        row("par siren", 3, "CDSet_ParVari:1", "_TempoSirena", 45);
        row("par wait", 3, "CDSet_ParVari:1", "_AttesaRisposta", 50);
        row("par line", 3, "CDSet_ParVari:1", "_TipoTamperLinea", text("Normalmente cerrado"));
        row("par squawk", 3, "CDSet_ParVari:1", "_Sqk_Time", text("0"));
        // Date and time stay null in a new installation; they are not filled from the clock.
        row("par date", 3, "CDSet_ParVari:1", "_Data", QVariant());
        row("par time", 3, "CDSet_ParVari:1", "_Ora", QVariant());

        row("timer row", 3, "CDSet_Timer:1", "_ID", 1);
        row("timer program row", 3, "CDSet_TimerProg:1", "_ID", 1);

        // 433 MHz devices.
        row("433 first", 3, "CDSet_DeviceRadio:1", "_Nome", text("----"));
        row("433 type", 3, "CDSet_DeviceRadio:1", "_Tipo", 0);
        row("433 exp 1", 3, "CDSet_DeviceRadio:1", "_ExpNum", text("Exp. N° 1"));
        // The 64 devices are split in halves between two expansions, and both sides of the border
        // are checked: row 32 still belongs to the first, row 33 to the second.
        row("433 exp 32", 3, "CDSet_DeviceRadio:32", "_ExpNum", text("Exp. N° 1"));
        row("433 exp 33", 3, "CDSet_DeviceRadio:33", "_ExpNum", text("Exp. N° 2"));
        row("433 exp 64", 7, "CDSet_DeviceRadio:64", "_ExpNum", text("Exp. N° 2"));

        // The table has a single row, and its number is 0 where the other tables checked here,
        // apart from the message words, start at 1.
        row("wireless zone placeholder", 3, "CDSet_ZoneRadio:1", "_ID", 0);
        row("wireless zone name", 3, "CDSet_ZoneRadio:1", "_Nome", text(""));

        // Alarm receivers and Contact ID events.
        row("receiver 1", 3, "CDSet_ContactID:1", "_Nome", text("TELEFONO1"));
        // Receivers come in pairs, a telephone and then its backup. Rows 1 and 2 belong to
        // telephone 1, rows 7 and 8 to telephone 4.
        row("receiver 2", 3, "CDSet_ContactID:2", "_Nome", text("BACKUP TELEFONO1"));
        row("receiver 7", 3, "CDSet_ContactID:7", "_Nome", text("TELEFONO4"));
        row("receiver 8", 3, "CDSet_ContactID:8", "_Nome", text("BACKUP TELEFONO4"));
        row("cid 1", 3, "CDSet_ContactID_Eventi:1", "_Nome", text("SIRENA"));
        row("cid 1 code", 3, "CDSet_ContactID_Eventi:1", "_CodiceIDC", text("320"));
        // The trailing space is part of the expected value. Texts are compared character by
        // character, so spelling and spaces here have to match what AddDataSet writes.
        row("cid 5", 3, "CDSet_ContactID_Eventi:5", "_Nome", text("NO GSM "));
        row("cid 5 code", 3, "CDSet_ContactID_Eventi:5", "_CodiceIDC", text("351"));
        row("cid 28", 3, "CDSet_ContactID_Eventi:28", "_Nome", text("FALLA AL ARMAR"));
        row("cid 28 code", 3, "CDSet_ContactID_Eventi:28", "_CodiceIDC", text("453"));
        // Zone events follow the 28 fixed ones, so zone n is in row 28 + n: zone 1 in row 29 and
        // zone 64 in row 92. The _ID runs on in the same way and does not restart at 1.
        row("cid zone 1", 3, "CDSet_ContactID_Eventi:29", "_Nome", text("ZONA 1 (-,-,-,-)"));
        row("cid zone 1 code", 3, "CDSet_ContactID_Eventi:29", "_CodiceIDC", text("130"));
        row("cid zone 1 id", 3, "CDSet_ContactID_Eventi:29", "_ID", 29);
        row("cid zone 64", 6, "CDSet_ContactID_Eventi:92", "_Nome", text("ZONA 64 (-,-,-,-)"));
        row("cid zone 64 id", 1, "CDSet_ContactID_Eventi:92", "_ID", 92);

        // Scheduler.
        row("day 1", 3, "CDSet_Time_Day:1", "_Nome", text("Domingo"));
        row("day 7", 3, "CDSet_Time_Day:7", "_Nome", text("Sabado"));
        row("timer name", 3, "CDSet_Time_Day:7/CDSet_Time_Timers:8", "_Nome", text("TEMPORIZADOR N°8"));
        row("timer time", 3, "CDSet_Time_Day:7/CDSet_Time_Timers:8", "_Ora", text("00:00"));
        row("timer exclusion", 3, "CDSet_Time_Day:1/CDSet_Time_Timers:1", "_DataEscusione1", QVariant());
        // The deepest path in the data: day, timer, user. The name equals that of user 64 in
        // CDSet_Utenti, and the partition and output rows below repeat the names of their tables
        // in the same way.
        row("timer user copy", 3, "CDSet_Time_Day:7/CDSet_Time_Timers:8/CDSet_Time_Utenti:64", "_Nome",
            text("USUARIO N°64"));
        row("timer user state", 3, "CDSet_Time_Day:7/CDSet_Time_Timers:8/CDSet_Time_Utenti:64", "_OnOff",
            text("NO ASIGNADO"));
        row("timer partition copy", 3, "CDSet_Time_Day:7/CDSet_Time_Timers:8/CDSet_Time_Parziali:8", "_Nome",
            text("PARCIAL 8"));
        row("timer partition state", 3, "CDSet_Time_Day:1/CDSet_Time_Timers:1/CDSet_Time_Parziali:1", "_OnOff",
            text("NO ASIGNADO"));
        row("timer output copy", 3, "CDSet_Time_Day:7/CDSet_Time_Timers:8/CDSet_Time_Uscite:17", "_Nome",
            text("SALIDA 17"));
        // For model 7 the last timer output is 14, matching its 14 outputs.
        row("timer output id", 7, "CDSet_Time_Day:7/CDSet_Time_Timers:8/CDSet_Time_Uscite:14", "_ID", 14);
        row("timer of 1", 1, "CDSet_Time_Day:7/CDSet_Time_Timers:4/CDSet_Time_Utenti:32", "_ID", 32);
        row("period 1", 3, "CDSet_Time_Esclusione_Data:1", "_Nome", text("PERIODO1"));
        row("period 8", 3, "CDSet_Time_Esclusione_Data:8", "_Nome", text("PERIODO8"));
        row("period from", 3, "CDSet_Time_Esclusione_Data:8", "_Data1", text("00/00"));
        row("period to", 3, "CDSet_Time_Esclusione_Data:8", "_Data2", text("00/00"));

        // System events and FPT.
        row("system event 1", 3, "CDSet_Eventi_Sistema:1", "_Nome", text("FALLA VAC"));
        row("system event 23", 1, "CDSet_Eventi_Sistema:23", "_Nome", text("SMS ECHO"));
        row("system event 1 of 7", 7, "CDSet_Eventi_Sistema:1", "_Nome", text("FALLA VAC"));
        row("system event 23 of 7", 7, "CDSet_Eventi_Sistema:23", "_Nome", text("SMS ECHO"));
        row("system event call", 3, "CDSet_Eventi_Sistema:23", "_Tel8", text("No configurdo"));
        row("fpt 1", 3, "CDSet_FPT:1", "_ID", 1);
        row("fpt 1 name", 3, "CDSet_FPT:1", "_Nome", text("FALLA DE VAC"));
        row("fpt 15", 3, "CDSet_FPT:15", "_Nome", text("RESTAURACION ALARMA DE PANICO"));
        row("fpt code", 3, "CDSet_FPT:15", "_Code", text("00"));

        // Message words: numbered from 0, by family.
        row("word 0 id", 3, "CDSet_Messaggi:1", "_ID", 0);
        row("word 186 id", 3, "CDSet_Messaggi:187", "_ID", 186);
        row("word 0 of 1", 1, "CDSet_Messaggi:1", "_Messaggio", text("-"));
        row("word 1 of 1", 1, "CDSet_Messaggi:2", "_Messaggio", text("MASKING"));
        row("word 30 of 2", 2, "CDSet_Messaggi:31", "_Messaggio", text("BLOQUEAR"));
        row("word 182 of 3", 3, "CDSet_Messaggi:183", "_Messaggio", text("COCINA ABIERTA "));
        row("word 186 of 3", 3, "CDSet_Messaggi:187", "_Messaggio", text("0"));
        row("word 0 of 4", 4, "CDSet_Messaggi:1", "_Messaggio", text("-"));
        // A single space is a stored value here and is not the same as null.
        row("word 1 of 4", 4, "CDSet_Messaggi:2", "_Messaggio", text(" "));
        row("word 30 of 5", 5, "CDSet_Messaggi:31", "_Messaggio", text(" "));
        // The same word has different numbers in different models: "MASKING" is word 1 in model 1
        // and word 31 in model 6. A word number is therefore only meaningful together with the
        // model.
        row("word 31 of 6", 6, "CDSet_Messaggi:32", "_Messaggio", text("MASKING"));
        row("word 181 of 7", 7, "CDSet_Messaggi:182", "_Messaggio", text("SALIDA"));
        row("word 186 of 7", 7, "CDSet_Messaggi:187", "_Messaggio", text("0"));

        // 868 MHz devices.
        row("868 exp 1", 3, "CDSet_DeviceRadioZirel:1", "_ExpNum", text("Exp. N°1"));
        row("868 exp 64", 1, "CDSet_DeviceRadioZirel:64", "_ExpNum", text("Exp. N°1"));
        // Of the 128 devices, rows 1 to 64 belong to the first expansion and rows 65 to 128 to the
        // second.
        row("868 exp 65", 6, "CDSet_DeviceRadioZirel:65", "_ExpNum", text("Exp. N°2"));
        row("868 exp 128", 4, "CDSet_DeviceRadioZirel:128", "_ExpNum", text("Exp. N°2"));
        // Model 7 divides the devices at the same place but names the halves differently: the
        // first is "LOCAL" and the second is expansion 1. That text is written with a space before
        // the number, "N° 1", where the other models have "N°1".
        row("868 local 1", 7, "CDSet_DeviceRadioZirel:1", "_ExpNum", text("LOCAL"));
        row("868 local 64", 7, "CDSet_DeviceRadioZirel:64", "_ExpNum", text("LOCAL"));
        row("868 exp 65 of 7", 7, "CDSet_DeviceRadioZirel:65", "_ExpNum", text("Exp. N° 1"));
        row("868 exp 128 of 7", 7, "CDSet_DeviceRadioZirel:128", "_ExpNum", text("Exp. N° 1"));
        row("868 in1 after options", 3, "CDSet_DeviceRadioZirel:1", "_In1", 0);
        row("868 in4", 3, "CDSet_DeviceRadioZirel:128", "_In4", 1);
        row("868 in5", 3, "CDSet_DeviceRadioZirel:128", "_In5", 0);
        row("868 repeater", 3, "CDSet_DeviceRadioZirel:128", "_Repeater4", false);
        row("868 radio id", 3, "CDSet_DeviceRadioZirel:1", "_ID_Radio", text("0000000000"));
        row("868 input text", 3, "CDSet_DeviceRadioZirel:1", "_Input5", text(""));
        // Type and name are null until they are chosen, whereas the 433 MHz devices start with
        // type 0 and the name "----".
        row("868 type unset", 3, "CDSet_DeviceRadioZirel:1", "_Tipo", QVariant());
        row("868 name unset", 3, "CDSet_DeviceRadioZirel:1", "_Nome", QVariant());
        row("868 scenario", 3, "CDSet_DeviceRadioZirel:128/CDSet_Scenary:8", "_Nome", text("PARCIAL 8"));
        row("868 scenario 4", 1, "CDSet_DeviceRadioZirel:128/CDSet_Scenary:4", "_Scenary4", false);
        // With 4 partitions or 8, a scenario row has its fourth flag stored as false and its fifth
        // left null.
        row("868 scenario 5", 3, "CDSet_DeviceRadioZirel:1/CDSet_Scenary:1", "_Scenary5", QVariant());
    }
    void values()
    {
        QFETCH(int, model);
        QFETCH(QString, path);
        QFETCH(QString, field);
        QFETCH(QVariant, expected);
        // The record positions in m_made are left wherever the previous row put them. Each path
        // therefore has to name every parent of its table, or the result would depend on the order
        // of the rows.
        ds::DataSet &t = locate(*m_made[model], path);
        const ds::Field &f = t.fieldByName(field);
        // An invalid variant demands null; if the field does hold something, the message shows it.
        // The return keeps such rows away from the type switch below, which would compare them as
        // text.
        if (!expected.isValid()) {
            QVERIFY2(f.isNull(), qPrintable(f.asString()));
            return;
        }
        // An empty text is stored as no value.
        QVERIFY2(!f.isNull() || expected == QVariant(QString()), "no value");
        // The variant's type picks the accessor, so a number is compared as a number and not by
        // its text form.
        switch (expected.typeId()) {
        case QMetaType::Bool: QCOMPARE(f.asBoolean(), expected.toBool()); break;
        case QMetaType::Int: QCOMPARE(f.asInteger(), expected.toInt()); break;
        default: QCOMPARE(f.asString(), expected.toString()); break;
        }
    }

    void optionsOf868Devices_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QVariant>("expected");
        // The field name is also the name of the test row, so each field passes or fails on its
        // own.
        const auto row = [](const char *f, QVariant v) { QTest::newRow(f) << QString::fromLatin1(f) << v; };
        row("_RemCrt_User", 1);
        row("_RemCrt_OutT4", 1);
        row("_RemCrt_ONOFF_PRG1", 1);
        // The four PRG fields alternate between 1 and 0, so each is listed.
        row("_RemCrt_ONOFF_PRG2", 0);
        row("_RemCrt_ONOFF_PRG3", 1);
        row("_RemCrt_ONOFF_PRG4", 0);
        row("_RemCrt_Sensibility", 0);
        row("_In2", 0);
        row("_In3", 0);
        row("_In4", 1);
        row("_RemCrt_ONOFF_OUT1", 3);
        row("_RemCrt_ONOFF_OUT4", 3);
        row("_RemCrt_Switch", 5);
        row("_Segnale", 14);
        row("_Batt", 14);
        row("_RemCrt_Led", true);
        row("_RemCrt_TestMode", true);
        row("_RemCrt_T1_Led1", true);
        row("_RemCrt_T2_Led4", true);
        // The T3 LEDs do not share one value, so all four are listed. For T1, T2 and T4 a single
        // LED stands for the group.
        row("_RemCrt_T3_Led1", true);
        row("_RemCrt_T3_Led2", false);
        row("_RemCrt_T3_Led3", false);
        row("_RemCrt_T3_Led4", true);
        row("_RemCrt_T4_Led1", false);
        row("_RemCrt_T1P8", true);
        row("_RemCrt_T2P1", true);
        row("_RemCrt_T3P2", true);
        row("_RemCrt_T3P3", false);
        row("_RemCrt_T4P8", false);
        row("_RemCrt_Tamper", true);
        row("_RemCrt_Sound_Rfid", true);
        row("_RemCrt_WakeUp", false);
        row("_RemCrt_PanicOff", false);
        row("_RemCrt_Buzzer", false);
        row("_RemCrt_DoubleImp", false);
        row("_RemCrt_Supervision", false);
        row("_Input1", QString());
    }
    // The editor gives a device these options when the installer picks its type.
    void optionsOf868Devices()
    {
        QFETCH(QString, field);
        QFETCH(QVariant, expected);
        TDM dm;
        QVERIFY(dm.AddDataSet(6).ok());
        ds::DataSet &t = *dm.CDSet_DeviceRadioZirel;
        // AddDataSet has already given this device its defaults. The loop below clears them first,
        // so that whatever is found afterwards was written by DefaultOpzioniRadioZirel itself. Row
        // 100 is simply one of the 128 devices, so the call has to work on the current row and not
        // on the first.
        t.setRecNo(100);
        t.edit();
        // Nested fields hold the scenario rows and _ID identifies the device; neither is an
        // option, so both are left alone.
        for (int i = 0; i < t.fieldCount(); ++i)
            if (t.field(i).type() != ds::FieldType::Nested && t.field(i).name() != u"_ID")
                t.field(i).clear();
        dm.DefaultOpzioniRadioZirel();
        QCOMPARE(t.state(), ds::State::Edit); // it does not post
        const ds::Field &f = t.fieldByName(field);
        QVERIFY(!f.isNull() || expected == QVariant(QString()));
        switch (expected.typeId()) {
        case QMetaType::Bool: QCOMPARE(f.asBoolean(), expected.toBool()); break;
        case QMetaType::Int: QCOMPARE(f.asInteger(), expected.toInt()); break;
        default: QCOMPARE(f.asString(), expected.toString()); break;
        }
        // Drops the edit that is still open, since nothing here is meant to be posted.
        t.cancel();
    }

    // The installation number counts the installations, so it can repeat one.
    void numberIsCountPlusOne()
    {
        TDM dm;
        QVERIFY(dm.AddDataSet(1).ok());
        QVERIFY(dm.AddDataSet(2).ok());
        QVERIFY(dm.AddDataSet(3).ok());
        // Three additions give the numbers 1, 2 and 3. Deleting the second leaves 1 and 3, so the
        // next one gets 2 + 1 = 3 and two installations now share that number. Code that looks for
        // an installation must not treat _ID as unique.
        dm.CDSet_Tremavo->setRecNo(2);
        QVERIFY(dm.DeleteMasterRecord().ok());
        QVERIFY(dm.AddDataSet(4).ok());
        QCOMPARE(dm.CDSet_Tremavo->recordCount(), 3);
        QCOMPARE(dm.CDSet_Tremavo_ID->asInteger(), 3);
        QCOMPARE(dm.CDSet_Tremavo_TipoCentrale->asString(), QStringLiteral("MODEL Quennet"));
    }

    // The new installation is current, in browse state, every listed table on its first
    // row, limits of its model.
    void leavesTheNewInstallationCurrent()
    {
        TDM dm;
        // Model 7 comes first and model 1 second because their sizes differ, so rows or limits
        // left over from the first would show up in the second.
        QVERIFY(dm.AddDataSet(7).ok());
        QVERIFY(dm.AddDataSet(1).ok());
        QCOMPARE(dm.CDSet_Tremavo->state(), ds::State::Browse);
        QCOMPARE(dm.CDSet_Tremavo->recNo(), 2);
        QCOMPARE(dm.GetSystemType(), 1);
        // The array of limits starts at 0 while models start at 1, so model 1 uses entry 0.
        QCOMPARE(dm.SystemLimits, ModelSystemLimits[0]);
        for (ds::DataSet *t : {dm.CDSet_DeviceRadioZirel, dm.CDSet_Ingressi, dm.CDSet_Uscite, dm.CDSet_Utenti,
                               dm.CDSet_Phone, dm.CDSet_ExpIngressi, dm.CDSet_ExpUscite, dm.CDSet_Tastiere,
                               dm.CDSet_Prese, dm.CDSet_Parziali, dm.CDSet_Zone, dm.CDSet_Group, dm.CDSet_ContactID,
                               dm.CDSet_ContactID_Eventi, dm.CDSet_Time_Day}) {
            QCOMPARE(t->state(), ds::State::Browse);
            // Filling a table leaves it on its last row, so each one has to be moved back
            // explicitly to pass this.
            QVERIFY2(t->recNo() == 1, qPrintable(t->name()));
        }
        // The first installation kept its own rows.
        dm.CDSet_Tremavo->setRecNo(1);
        // 14 outputs and no GSM module are the figures of model 7; model 1 has 8 and 1. They show
        // that the second call added its rows under the new root and not under the old one.
        QCOMPARE(dm.CDSet_Uscite->recordCount(), 14);
        QCOMPARE(dm.CDSet_ExpGSM->recordCount(), 0);
    }

    // Display updates come back on, so grids hear of later changes.
    void controlsAreEnabledAfterwards()
    {
        TDM dm;
        QVERIFY(dm.AddDataSet(2).ok());
        // Nested tables are checked as well as the root, since each has its own switch. Table ids
        // run from 0 to TableCount - 1.
        for (int i = 0; i < model::TableCount; ++i)
            QVERIFY2(!dm.table(model::TableId(i))->controlsDisabled(), qPrintable(dm.table(model::TableId(i))->name()));
    }

    // A page filter on the 868 MHz devices does not hide rows from the new installation.
    void filterOf868DevicesIsOff()
    {
        TDM dm;
        // The filter lets through only devices 1 to 16. The expected count of 128 can be reached
        // only if AddDataSet switches it off before the rows are counted.
        dm.CDSet_DeviceRadioZirel->setFilter(QStringLiteral("_ID >= 1 and _ID <= 16"));
        dm.CDSet_DeviceRadioZirel->setFiltered(true);
        QVERIFY(dm.AddDataSet(3).ok());
        QVERIFY(!dm.CDSet_DeviceRadioZirel->isFiltered());
        QCOMPARE(dm.CDSet_DeviceRadioZirel->recordCount(), 128);
    }

    // A failure half way leaves the database as it was and reaches the caller as a
    // refusal with the rule's words; nothing is thrown past the data module.
    void failureLeavesNothingHalfMade()
    {
        TDM dm;
        QVERIFY(dm.AddDataSet(1).ok());
        // Taken while the first installation is current, to be compared after the failed call.
        const auto first = rowsOfCurrentInstallation(dm);
        // The hook throws at the first post to this table, so the second installation fails while
        // it is being filled. The error has to come back as a TDMResult with the same text; if the
        // exception escaped AddDataSet, the test itself would break off.
        dm.CDSet_Messaggi->beforePost = [](ds::DataSet &) { throw ds::Error(QStringLiteral("disk on fire")); };
        const TDMResult r = dm.AddDataSet(3);
        QVERIFY(!r.ok());
        QCOMPARE(r.code(), TDMError::Refused);
        QCOMPARE(r.message(), QStringLiteral("disk on fire"));
        QCOMPARE(dm.CDSet_Tremavo->store()->rowCount(), 1);
        QCOMPARE(dm.CDSet_Tremavo->state(), ds::State::Browse);
        // Equal counts also show that the first installation is current again, because model 3
        // would give far larger ones.
        QCOMPARE(rowsOfCurrentInstallation(dm), first);
        for (int i = 0; i < model::TableCount; ++i)
            QVERIFY(!dm.table(model::TableId(i))->controlsDisabled());
        // The hook has to go before the next call, which would otherwise fail in the same way.
        // That call then shows the same TDM can still be used after a refusal.
        dm.CDSet_Messaggi->beforePost = nullptr;
        QVERIFY(dm.AddDataSet(2).ok());
        QCOMPARE(dm.CDSet_Tremavo->recordCount(), 2);
    }

    void codesComeFromTheSettings()
    {
        QTemporaryDir dir;
        SetProgramFolder(dir.path());
        {
            // The inner block ends the life of the TIni before AddDataSet looks for the settings,
            // so everything written is in place and no writer is still open.
            TIni ini(SettingsFilePath());
            QVERIFY(ini.ok());
            QVERIFY(ini.WriteString(QStringLiteral("DEFAULTS"), QStringLiteral("InstallerCode"), QStringLiteral("111111")));
            QVERIFY(ini.WriteString(QStringLiteral("DEFAULTS"), QStringLiteral("User1Code"), QStringLiteral("222222")));
            QVERIFY(ini.WriteString(QStringLiteral("DEFAULTS"), QStringLiteral("GprsPassword"), QStringLiteral("abcdefgh")));
        }
        TDM dm;
        QVERIFY(dm.AddDataSet(3).ok());
        // Set back before the comparisons, because a failing QCOMPARE leaves the function at once
        // and later tests would then read this folder's settings.
        SetProgramFolder(m_dir.path());
        QCOMPARE(dm.CDSet_Tremavo_PswInstallatore->asString(), QStringLiteral("111111"));
        // This code was not written to the file, so the built-in one is expected: each missing key
        // falls back by itself, even when the file exists.
        QCOMPARE(dm.CDSet_Tremavo_PswTeleGestione->asString(), QStringLiteral("405162"));
        QCOMPARE(dm.CDSet_Tremavo_Net_GPRS_PSW->asString(), QStringLiteral("abcdefgh"));
        // The User1Code setting goes to the first user, so that row has to be current before its
        // code is read.
        dm.CDSet_Utenti->first();
        QCOMPARE(dm.CDSet_Utenti_Codice->asString(), QStringLiteral("222222"));
    }

    // Without a settings file the built-in codes are used and no file is made.
    void noSettingsFileIsMade()
    {
        QTemporaryDir dir;
        SetProgramFolder(dir.path());
        TDM dm;
        QVERIFY(dm.AddDataSet(2).ok());
        SetProgramFolder(m_dir.path());
        // Looking up a setting must not create the file as a side effect; the folder was empty
        // before the call and has to stay so.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList());
        QCOMPARE(dm.CDSet_Tremavo_PswInstallatore->asString(), QStringLiteral("940273"));
    }

    // What is made survives the file unchanged.
    void savesAndLoads_data()
    {
        QTest::addColumn<QString>("name");
        // The two cases differ only in the file name, so it is the extension that selects the
        // binary or the XML format.
        QTest::newRow("binary") << "two.cds";
        QTest::newRow("xml") << "two.xml";
    }
    void savesAndLoads()
    {
        QFETCH(QString, name);
        TDM dm;
        // Two models of different size are saved together, so rows attached to the wrong
        // installation after loading would change the counts.
        QVERIFY(dm.AddDataSet(3).ok());
        QVERIFY(dm.AddDataSet(7).ok());
        const QString path = QDir(m_dir.path()).filePath(name);
        QVERIFY(dm.SaveToFile(path));
        TDM back;
        QVERIFY(back.LoadFromFile(path));
        QCOMPARE(back.CDSet_Tremavo->recordCount(), 2);
        for (int i = 1; i <= 2; ++i) {
            dm.CDSet_Tremavo->setRecNo(i);
            back.CDSet_Tremavo->setRecNo(i);
            // Covers every table, including those nested two or more levels down, but by number of
            // rows only.
            QCOMPARE(rowsOfCurrentInstallation(back), rowsOfCurrentInstallation(dm));
            for (int t = 0; t < model::TableCount; ++t) {
                ds::DataSet &a = *dm.table(model::TableId(t));
                ds::DataSet &b = *back.table(model::TableId(t));
                // Field values are compared for the root and the tables directly under it. Deeper
                // tables are left out because their rows depend on where their own parents stand,
                // which this loop does not set up.
                if (a.parent() != dm.CDSet_Tremavo && &a != dm.CDSet_Tremavo)
                    continue;
                QCOMPARE(b.recordCount(), a.recordCount());
                for (int r = 1; r <= a.recordCount(); ++r) {
                    a.setRecNo(r);
                    b.setRecNo(r);
                    for (int f = 0; f < a.fieldCount(); ++f) {
                        // A nested field stands for a table and has no text to compare; its rows
                        // were counted above.
                        if (a.field(f).type() == ds::FieldType::Nested)
                            continue;
                        // Null is compared separately from the text, so a value that turns into
                        // null on the way through the file is noticed even if both sides read as
                        // the same string.
                        QVERIFY2(a.field(f).isNull() == b.field(f).isNull(), qPrintable(a.name() + a.field(f).name()));
                        QCOMPARE(b.field(f).asString(), a.field(f).asString());
                    }
                }
            }
        }
    }
};

// The class with Q_OBJECT is declared in this source file, so the code moc generates for it has to
// be included below, after the class is complete.
TREMAVO_TEST(TstDefaults)
#include "tst_defaults.moc"
