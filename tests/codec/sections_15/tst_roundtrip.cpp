// Sections 19 to 36 written from a changed new installation to the simulated
// panel and read back into a fresh one, for every panel model: what the
// sections carry comes back field by field.
#include "SectionsRig.h"
#include "support/TestRegistry.h"

#include "codec/SectionsParameters.h"
#include "model/Captions.h"
#include "model/Lang.h"
#include "model/TIni.h"


using namespace sections;
using model::TableId;

namespace {

// Both ends count: "_Pz" from 1 to 8 gives "_Pz1" to "_Pz8", and nothing when last is below first.
QStringList numbered(const QString &stem, int first, int last)
{
    QStringList out;
    for (int i = first; i <= last; ++i)
        out << stem + QString::number(i);
    return out;
}

// One table and those of its fields that must survive the round trip. change() fills the same list
// that everyModel() compares, so a field added to carried() is both altered and checked.
struct Carried {
    TableId table;
    QStringList fields;
};

// Every field the sections carry. Not compared, as the sections cannot bring
// them back: the _Nome of the partitions' zone rows (rebuilt from the reading
// installation's zone and its words) and of the groups' partition rows (taken
// from the reading installation's partition), and, in four-digit mode, the
// installer and reset codes (a four-digit reply leaves them as they were).
std::vector<Carried> carried(bool fourDigits)
{
    // The order matters only to the values: change() advances its seed with each field, so a name
    // inserted here shifts the values of the fields after it.
    QStringList parameters{
        "_PausaSirena", "_TempoSirena", "_CicliSirena", "_TampeCentrale", "_TamperLinea", "_TipoTamperLinea",
        "_TestInVita", "_TimeNo220", "_SquilliRisposta", "_DelayEventi", "_AccettaChiamate", "_SquilloPassante",
        "_CicliAutoesc", "_VivaVoce", "_InserimentoRapido", "_TamperPeriferiche", "_EN50131", "_SaturazioneRadio",
        "_TipoApprendimento", "_VisualizzaStatoImp", "_BLKNO220", "_BLKbatteria", "_BLKTamper", "_BLKTamperLinea",
        "_BLKTamperPeriferica", "_BLKGSM", "_Manutenzione", "_DisturboRadio", "_BLKPSTN", "_VisualizzaZone",
        "_BLKGuastoInterconnessione", "_SirenaInTastiera", "_RicaricaBatteria", "_Sqk_Time", "_LifeTestHourStart",
        "_LifeTestMinStart", "_LifeTestDay", "_LifeTestHour", "_LifeTesMin", "_Ora_legale", "_BLKNORadioActiv",
        "_InsVisivo", "_InsSonoro", "_MemVisiva", "_MemSonora",
        // call options, Contact ID options, code length
        "_NumTentativiChiamate", "_TempoTentativiChiamate", "_RipetizioneMessaggio", "_AttesaRisposta",
        "_IDC_NumTentativi", "_IDC_Attesa_Risposta", "_IDC_AmpImpulso", "_IDC_RipristinoZone",
        "_IDC_RitardoRipristino", "_Lunghezza_codici"};
    parameters << numbered("_Sqk_Local_Pz", 1, 8) << numbered("_Sqk_Remote_Pz", 1, 8);
    QStringList installation = numbered("_ContactID_IDImp", 1, 8);
    // Left out of the list, the two codes are neither changed nor compared in four-digit mode.
    if (!fourDigits)
        installation << "_PswInstallatore" << "_PswReset";
    // _Msg1 is listed beside _IMsg1 so that the text is compared too, though change() sets it
    // along with the number.
    return {
        {TableId::Parziali, {"_TempoUscita", "_IMsg1", "_Msg1"}},
        {TableId::Group, {"_IMsg1", "_Msg1"}},
        {TableId::Utenti, QStringList{"_Nome", "_TipolUtenti", "_Codice"} + numbered("_Pz", 1, 8) + numbered("_Grp", 1, 4)},
        {TableId::Tremavo, installation},
        {TableId::ParVari, parameters},
        {TableId::Phone, {"_Tel", "_PrefixPSTN", "_PrefixGSM", "_ConfermaRisposta", "_AccessoDiretto", "_ResetAutomatico",
                          "_TelProg"}},
        {TableId::Eventi_Sistema, numbered("_Tel", 1, 8)},
        {TableId::ContactID, {"_Tel", "_PrefixPSTN", "_PrefixGSM"}},
        {TableId::ContactID_Eventi, QStringList{"_CodiceIDC"} + numbered("_Tel", 1, 8)},
    };
}

// A value unlike the new installation's for every carried field, row r, field f.
void change(TDM &dm, int model, bool fourDigits)
{
    // Fields that hold a list's text need one of its items, so the texts come from the editor's
    // own pick lists.
    const PickList &userTypes = *EditorItemList(u"DBComboBox14");
    const PickList &squawk = *EditorItemList(u"DBComboBox39");
    // The seed runs on across rows and tables, so neighbouring fields differ while every run gives
    // the same values. A Boolean field moves it by two, once for v and once in flag().
    int seed = 0;
    const auto flag = [&seed] { return (++seed % 3) == 0; };
    for (const Carried &c : carried(fourDigits)) {
        ds::DataSet &t = *dm.table(c.table);
        for (int r = 1; r <= t.recordCount(); ++r) {
            t.setRecNo(r);
            t.edit();
            // The order of the branches counts: _IMsg1 and _Lunghezza_codici must come before the
            // general Integer case, which would give them an arbitrary number. A field that
            // matches no branch keeps its value. Codes are six characters in both modes: for user
            // 2, "102474" or "1074--".
            for (const QString &name : c.fields) {
                ds::Field &f = t.fieldByName(name);
                // Between 1 and 200, so never zero and within one byte. The first field,
                // _TempoUscita of row 1, has 12 characters: 7 + 156 + 0 = 163, which gives 164.
                const int v = (r * 7 + int(name.size()) * 13 + seed++) % 200 + 1;
                if (f.type() == ds::FieldType::Boolean)
                    f.setAsBoolean(flag());
                else if (name == u"_IMsg1") {
                    // As the word editor sets them: the number and its text.
                    f.setAsInteger(10 + r * 3);
                    // Message numbers count from 0 and records from 1, hence 11 here against 10
                    // above: row 1 gets number 13 and the text of record 14. The lookup moves the
                    // cursor of the message table, not that of t.
                    t.fieldByName(u"_Msg1").setAsString(textAt(*dm.CDSet_Messaggi, 11 + r * 3, u"_Messaggio"));
                }
                else if (name == u"_Lunghezza_codici")
                    f.setAsInteger(fourDigits ? 1 : 0);
                else if (f.type() == ds::FieldType::Integer)
                    f.setAsInteger(v);
                else if (name == u"_Msg1")
                    continue; // follows _IMsg1
                else if (c.table == TableId::Utenti && name == u"_Nome")
                    f.setAsString(QStringLiteral("NOMBRE %1").arg(r));
                else if (name == u"_TipolUtenti")
                    f.setAsString(userTypes[r % userTypes.Count()]);
                else if (name == u"_Codice")
                    f.setAsString(fourDigits ? QString::number(1000 + r * 37) + QStringLiteral("--") : QString::number(100000 + r * 1237));
                else if (name == u"_PswInstallatore")
                    f.setAsString(QStringLiteral("314159"));
                else if (name == u"_PswReset")
                    f.setAsString(QStringLiteral("271828"));
                else if (name.startsWith(u"_ContactID_IDImp"))
                    f.setAsString(QStringList{"1A2B", "99", "", "F+0", "7"}[v % 5]);
                else if (name == u"_TipoTamperLinea")
                    f.setAsString(LineTerminationTexts[1].toString());
                else if (name == u"_Sqk_Time")
                    f.setAsString(squawk[13]);
                else if (name == u"_Tel" && c.table != TableId::Eventi_Sistema)
                    f.setAsString(QStringLiteral("+3491%1").arg(v * 1013));
                else if (name == u"_PrefixPSTN")
                    f.setAsString(QString::number(r % 10));
                else if (name == u"_PrefixGSM")
                    f.setAsString(QString::number(10 + r));
                else if (c.table == TableId::Eventi_Sistema)
                    f.setAsString(CallTypeTexts[std::size_t((r + v) % 4)].toString());
                else if (name == u"_CodiceIDC")
                    f.setAsString(QString::number(r * 11 % 1000));
            }
            t.post();
        }
    }
    // Zone lists of the partitions, partition lists of the groups.
    const int partitions = dm.CDSet_Parziali->recordCount();
    // "%1" occurs twice, as the parent's number and as its first zone: partition 1 gives
    // "1:1,9,64" and partition 2 "2:2,10,63". The ids reach both ends of the 64 zones.
    QStringList zones;
    for (int p = 1; p <= partitions; ++p)
        zones << QStringLiteral("%1:%1,%2,%3").arg(p).arg(p + 8).arg(65 - p);
    // setLists() empties every list before filling, so no zone of the new installation remains in
    // a partition.
    setLists(*dm.CDSet_Parziali, *dm.CDSet_Zone, zones.join(u' '));
    // Caps the partitions a group's list draws its second id from: 4 for these models, 8 for the
    // others. That id counts down from the smaller of the cap and the partition count; with 8,
    // group 1 gets "1,8" and group 2 "2,7".
    const int perGroup = model == 1 || model == 2 || model == 4 || model == 5 ? 4 : 8;
    QStringList groups;
    for (int g = 1; g <= dm.CDSet_Group->recordCount(); ++g)
        groups << QStringLiteral("%1:%2,%3").arg(g).arg(g).arg(std::min(partitions, perGroup) + 1 - g);
    setLists(*dm.CDSet_Group, *dm.CDSet_Partial, groups.join(u' '));
}

} // namespace

// Runs one data-driven test under a single program folder, which m_env sets up before
// initTestCase() and holds for the life of the object.
class TstSectionsRoundTrip : public QObject {
    Q_OBJECT
    Environment m_env;

private slots:
    void initTestCase()
    {
        QVERIFY(m_env.ok());
        // The codec's clock is shared by the whole program; a fixed moment keeps whatever it sends
        // from the clock the same in each run.
        codec::SetPanelClock([] { return QDateTime(QDate(2026, 3, 1), QTime(9, 5, 7)); });
    }
    // An empty function takes the fixed clock away, so that it does not outlive this class.
    void cleanupTestCase() { codec::SetPanelClock({}); }

    void everyModel_data()
    {
        QTest::addColumn<int>("model");
        QTest::addColumn<bool>("fourDigits");
        for (int m = 1; m <= 7; ++m)
            QTest::addRow("model %d", m) << m << false;
        // Four-digit codes take another path through change() and carried(), so two models run a
        // second time with them.
        QTest::newRow("model 3, four-digit codes") << 3 << true;
        QTest::newRow("model 5, four-digit codes") << 5 << true;
    }
    // One connection serves two installations in turn: p.dm is changed and written, then the data
    // module is swapped and the same sections are read into fresh. No block is set by hand, so the
    // replies rest on what the writes left in the simulated panel.
    void everyModel()
    {
        QFETCH(int, model);
        QFETCH(bool, fourDigits);
        Panel p(model);
        QVERIFY(p.ready());
        change(p.dm, model, fourDigits);
        // writeAll() stops at the first part that does not end in LOGINADMIN, so a failure names
        // the section but not the part.
        for (int section = 19; section <= 36; ++section)
            QVERIFY2(p.writeAll(section) == LOGINADMIN, qPrintable(QStringLiteral("write of section %1").arg(section)));

        // Built for the same model, so that its tables have the same number of rows as the ones
        // sent.
        TDM fresh;
        QVERIFY(fresh.AddDataSet(model).ok());
        // From here on LogIn() fills fresh, and p.dm keeps the values sent for the comparison.
        p.com.SetDataModule(&fresh);
        for (int section = 19; section <= 36; ++section)
            QVERIFY2(p.readAll(section) == LOGINADMIN, qPrintable(QStringLiteral("read of section %1").arg(section)));

        for (const Carried &c : carried(fourDigits)) {
            ds::DataSet &sent = *p.dm.table(c.table);
            ds::DataSet &back = *fresh.table(c.table);
            // Checked first, as the loop below takes its row numbers from the sent table and uses
            // them on both.
            QCOMPARE(back.recordCount(), sent.recordCount());
            for (int r = 1; r <= sent.recordCount(); ++r)
                for (const QString &field : c.fields) {
                    // Fields of every type are compared as text; table, row and field go into the
                    // message, since one test row covers hundreds of values.
                    const QString where = QStringLiteral("%1 row %2 %3").arg(sent.name()).arg(r).arg(field);
                    QVERIFY2(textAt(back, r, field) == textAt(sent, r, field),
                             qPrintable(where + ": " + textAt(back, r, field) + " <> " + textAt(sent, r, field)));
                }
        }
        // The lists hang under each parent row, outside the reach of carried(). Only the _ID
        // values are compared, in list order.
        QCOMPARE(listsOf(*fresh.CDSet_Parziali, *fresh.CDSet_Zone), listsOf(*p.dm.CDSet_Parziali, *p.dm.CDSet_Zone));
        QCOMPARE(listsOf(*fresh.CDSet_Group, *fresh.CDSet_Partial), listsOf(*p.dm.CDSet_Group, *p.dm.CDSet_Partial));
        // fresh is destroyed before p, so the connection must be given back the installation that
        // p owns.
        p.com.SetDataModule(&p.dm);
        // The values did change: the fresh installation is not simply still new.
        TDM untouched;
        QVERIFY(untouched.AddDataSet(model).ok());
        // One code stands for the fields set in the loop of change(), and the zone lists below for
        // those set through setLists().
        QVERIFY(textAt(*untouched.CDSet_Utenti, 2, u"_Codice") != textAt(*fresh.CDSet_Utenti, 2, u"_Codice"));
        QVERIFY(listsOf(*untouched.CDSet_Parziali, *untouched.CDSet_Zone) != listsOf(*fresh.CDSet_Parziali, *fresh.CDSet_Zone));
    }
};

TREMAVO_TEST(TstSectionsRoundTrip)
#include "tst_roundtrip.moc"
