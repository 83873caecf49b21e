// Sections 37 to 49 written from a changed installation to the simulated panel
// over a pseudo-terminal and read back into a new one, for every panel model:
// what comes back is what went out, but for what the panel does not carry.
#include "Sections16Rig.h"
#include "support/TestRegistry.h"

#include "codec/CodecCommon.h"
#include "codec/SectionTable.h"
#include "transfer/TransferLists.h"
#include "support/NewInstallation.h"

#include <QRegularExpression>

using namespace s16;

namespace {

// What the panel does not give back as it went out, as paths of the
// installation tree ("Table[row]/Child[row].field"). Fields that only a panel
// fills (types, levels, supervision) are seeded there and compared too.
struct Loss {
    QRegularExpression path;
    // Null: any value may come back; else what may come back for a value.
    QString (*backAs)(const QString &);
};

QString upper(const QString &t)
{
    return t.toUpper();
}

const QList<Loss> &losses()
{
    static const QList<Loss> l = {
        // Sections 44 and 45 carry timers 1..4 only.
        {QRegularExpression(QStringLiteral(R"(CDSet_Time_Timers\[[5-8]\]/CDSet_Time_(Utenti|Uscite)\[\d+\]\._OnOff$)")),
         nullptr},
        // Hexadecimal codes come back in upper case.
        {QRegularExpression(QStringLiteral(R"(\._FPT_(Ins|Dis|AllZona|RipAllZona|CodEscZona)$|CDSet_FPT\[\d+\]\._Code$)")),
         upper},
    };
    // Also implied, and outside what these installations hold: a character
    // outside Windows-1252, an integer above 255 (its low byte comes back), a
    // 433 MHz type above 9 (reads as 0), a timer-output row keyed above 17
    // (neither sent nor read), a list text that is none of its items (comes
    // back as the list's default).
    return l;
}

bool isLoss(const QString &path, const QString &sent, const QString &back)
{
    for (const Loss &loss : losses())
        if (loss.path.match(path).hasMatch())
            return !loss.backAs || loss.backAs(sent) == back;
    return false;
}

void compareRow(ds::DataSet &a, ds::DataSet &b, const QString &path, QStringList &diffs, int &compared);

void compareTable(ds::DataSet &a, ds::DataSet &b, const QString &path, QStringList &diffs, int &compared)
{
    if (a.recordCount() != b.recordCount()) {
        diffs << QStringLiteral("%1: %2 rows, read back %3").arg(path).arg(a.recordCount()).arg(b.recordCount());
        return;
    }
    for (int rec = 1; rec <= a.recordCount(); ++rec) {
        a.setRecNo(rec);
        b.setRecNo(rec);
        compareRow(a, b, QStringLiteral("%1%2[%3]").arg(path, a.name()).arg(rec), diffs, compared);
    }
}

void compareRow(ds::DataSet &a, ds::DataSet &b, const QString &path, QStringList &diffs, int &compared)
{
    for (int f = 0; f < a.fieldCount(); ++f) {
        ds::Field &fa = a.field(f);
        if (fa.type() == ds::FieldType::Nested) {
            compareTable(a.nested(fa.name()), b.nested(fa.name()), path + u'/', diffs, compared);
            continue;
        }
        ++compared;
        const QString where = path + u'.' + fa.name();
        const ds::Field &fb = b.field(f);
        if (fa.isNull() == fb.isNull() && fa.asString() == fb.asString())
            continue;
        if (!isLoss(where, fa.asString(), fb.asString()))
            diffs << QStringLiteral("%1: '%2', read back '%3'").arg(where, fa.asString(), fb.asString());
    }
}

QString hex2(int v)
{
    return QStringLiteral("%1").arg(v & 0xFF, 2, 16, QChar(u'0')).toUpper();
}

QString wireless() { return QStringLiteral(u"Inal\u00e1mbrica"); }

constexpr int WirelessZones[] = {3, 12, 20};

void makeZonesWireless(TDM &dm)
{
    for (int z : WirelessZones)
        setAt(*dm.CDSet_Ingressi, z, u"_TipoIngresso", wireless());
}

// What the panel alone fills in: a learned type, levels and supervision per device.
int typeByte(int d) { return d % 13 == 0 ? 0 : d % 10; }
int levelByte(int d) { return (d * 37) & 0xFF; }
int supervisionByte(int d) { return (d * 5 + 1) & 0xFF; }

// Every field the sections carry gets a value other than its default, one
// area at a time.
void changeRadio433(TDM &dm, int model)
{
    makeZonesWireless(dm);

    ds::DataSet &dev = *dm.CDSet_DeviceRadio;
    for (int d = 1; d <= dev.recordCount(); ++d) {
        at(dev, d);
        dev.edit();
        dev.field(u"_Nome").setAsString(d == 1   ? QStringLiteral("ABCDEFGHIJKLMNOP")
                                        : d == 2 ? QString()
                                                 : QStringLiteral(u"Dispositivo \u00d1%1").arg(d));
        const int type = typeByte(d);
        dev.field(u"_Tipo").setAsInteger(type);
        dev.field(u"_NomeDevice").setAsString(RadioDeviceTypeNames[std::size_t(type)].toString());
        dev.field(u"_Segnale").setAsInteger(levelByte(d) >> 4);
        dev.field(u"_Batt").setAsInteger(levelByte(d) & 15);
        dev.field(u"_Supervisione").setAsInteger(supervisionByte(d));
        for (int k = 1; k <= 5; ++k) {
            const int zone = (d * 7 + k * 3 + model) % 70; // some beyond the 64 zones
            dev.field(QStringLiteral("_In%1").arg(k)).setAsInteger(zone);
            // The caption a read builds: only links to a wireless zone get one.
            QString caption;
            if (std::find(std::begin(WirelessZones), std::end(WirelessZones), zone) != std::end(WirelessZones))
                caption = QStringLiteral("ZONA %1 (%2)").arg(zone).arg(GetNameAssociateInput(type, k - 1));
            dev.field(QStringLiteral("_Input%1").arg(k)).setAsString(caption);
        }
        dev.post();
    }
}

void changeTimePrograms(TDM &dm)
{
    const QStringList times = {QStringLiteral("00"), QStringLiteral("07"), QStringLiteral("13"), QStringLiteral("23")};
    ds::DataSet &day = *dm.CDSet_Time_Day;
    for (int d = 1; d <= day.recordCount(); ++d) {
        at(day, d);
        ds::DataSet &tim = *dm.CDSet_Time_Timers;
        for (int t = 1; t <= tim.recordCount(); ++t) {
            at(tim, t);
            tim.edit();
            dm.CDSet_Time_Timers_Ora->setAsString(QStringLiteral("%1%2%3")
                                                      .arg(times[(d + t) % 4], GetTimeSeparator())
                                                      .arg((d * 7 + t * 11) % 60, 2, 10, QChar(u'0')));
            for (int k = 1; k <= 8; ++k)
                tim.field(QStringLiteral("_DataEscusione%1").arg(k)).setAsBoolean((d + t + k) % 3 == 0);
            tim.post();
            const std::pair<ds::DataSet *, const std::array<QStringView, 3> *> copies[] = {
                {dm.CDSet_Time_Parziali, &EnableStateTextsAlt},
                {dm.CDSet_Time_Utenti, &EnableStateTexts},
                {dm.CDSet_Time_Uscite, &EnableStateTextsAlt},
            };
            for (const auto &[c, items] : copies)
                for (int q = 1; q <= c->recordCount(); ++q)
                    setAt(*c, q, u"_OnOff", (*items)[std::size_t((d + t + q) % 3)].toString());
        }
    }

    ds::DataSet &per = *dm.CDSet_Time_Esclusione_Data;
    const QString ds_ = GetDateSeparator();
    for (int p = 1; p <= per.recordCount(); ++p) {
        setAt(per, p, u"_Data1", QStringLiteral("%1%2%3").arg(p + 2, 2, 10, QChar(u'0')).arg(ds_).arg(p, 2, 10, QChar(u'0')));
        setAt(per, p, u"_Data2", QStringLiteral("%1%2%3").arg(p * 3, 2, 10, QChar(u'0')).arg(ds_).arg(13 - p, 2, 10, QChar(u'0')));
    }

    ds::DataSet &root = *dm.CDSet_Tremavo;
    root.edit();
    dm.CDSet_Tremavo_Timer_TempoPreavviso->setAsInteger(45);
    root.post();
}

void changePstn(TDM &dm, int model)
{
    ds::DataSet &root = *dm.CDSet_Tremavo;
    root.edit();
    dm.CDSet_Tremavo_PSTN_Notify->setAsBoolean(false);
    dm.CDSet_Tremavo_PSTN_VoicePriority->setAsString(CommModeTexts[2].toString());
    dm.CDSet_Tremavo_PSTN_ContactIdPriority->setAsString(CommModeTexts[3].toString());
    dm.CDSet_Tremavo_PSTN_DialtoneControl->setAsBoolean(false);
    dm.CDSet_Tremavo_PSTN_CtrlRingB->setAsBoolean(false);
    dm.CDSet_Tremavo_PSTN_PauseRingB->setAsString(QStringLiteral("9,9 Sec."));
    dm.CDSet_Tremavo_PSTN_LineControl->setAsBoolean(false);
    dm.CDSet_Tremavo_PSTN_SkypSegretery->setAsInteger(3);
    dm.CDSet_Tremavo_PSTN_AmpDTMF->setAsInteger(80 + model);
    dm.CDSet_Tremavo_PSTN_CallDelay->setAsString(QStringLiteral("6 Sec."));
    root.post();
}

void changeFpt(TDM &dm, int model)
{

    for (ds::DataSet *u : {dm.CDSet_Utenti})
        for (int q = 1; q <= u->recordCount(); ++q) {
            setAt(*u, q, u"_FPT_Ins", hex2(q * 3 + model));
            setAt(*u, q, u"_FPT_Dis", hex2(250 - q).toLower());
        }
    ds::DataSet &zones = *dm.CDSet_Ingressi;
    for (int z = 1; z <= zones.recordCount(); ++z) {
        setAt(zones, z, u"_FPT_AllZona", hex2(z));
        setAt(zones, z, u"_FPT_RipAllZona", hex2(z + 100));
        setAt(zones, z, u"_FPT_CodEscZona", hex2(z * 4));
    }
    for (int i = 1; i <= dm.CDSet_FPT->recordCount(); ++i)
        setAt(*dm.CDSet_FPT, i, u"_Code", hex2(0xF0 - i));
    const QStringList formats = {QStringLiteral("CONTACT ID"), QStringLiteral("ADEMCO(4+2)"), QStringLiteral("SIA FSK")};
    for (int i = 1; i <= dm.CDSet_ContactID->recordCount(); ++i) {
        setAt(*dm.CDSet_ContactID, i, u"_FPT_Enable", i % 3 != 1);
        setAt(*dm.CDSet_ContactID, i, u"_FPT_Cod", formats[i % 3]);
    }
    setAt(*dm.CDSet_ParVari, 1, u"_IDC_RitardoRipristino", true);
}

void changeValues(TDM &dm, int model)
{
    changeRadio433(dm, model);
    changeTimePrograms(dm);
    changePstn(dm, model);
    changeFpt(dm, model);
}

// Everything in the installation tree that differs and is not a loss.
QStringList differences(TDM &sent, TDM &back, int &compared)
{
    QStringList diffs;
    compared = 0;
    compareRow(*sent.CDSet_Tremavo, *back.CDSet_Tremavo, QStringLiteral("CDSet_Tremavo"), diffs, compared);
    if (!diffs.isEmpty())
        qWarning().noquote() << diffs.mid(0, 40).join(u'\n');
    return diffs;
}

// A new installation of the model, made as the rig makes the first.
void newInstallation(TDM &dm, int model)
{
    rig::addInstallation(dm, 1, PanelModelNames[model], QStringLiteral("123456"));
    testsupport::newInstallation(dm, model);
}

const QString Success = QStringLiteral("Operación exitosa");

constexpr int FirstSection = 37;
constexpr int LastSection = 49;

} // namespace

class TstSections16RoundTrip : public SectionsTestCase {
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
        Serial r(model);
        QVERIFY(r.ready());
        changeValues(r.dm, model);

        for (int c = FirstSection; c <= LastSection; ++c)
            for (int p = 0; p < codec::FindSection(c)->parts; ++p)
                QVERIFY2(r.com.LogIn(c, std::uint8_t(p), true) == LOGINADMIN, qPrintable(QStringLiteral("write %1/%2").arg(c).arg(p)));
        QVERIFY(r.panel.waitIdle(2000));
        // What only the panel fills in.
        Bytes types(64), levels(64), supervision(64);
        for (int d = 1; d <= 64; ++d) {
            types[std::size_t(d - 1)] = std::uint8_t(typeByte(d));
            levels[std::size_t(d - 1)] = std::uint8_t(levelByte(d));
            supervision[std::size_t(d - 1)] = std::uint8_t(supervisionByte(d));
        }
        r.sim().setBlock(38, 0, types);
        r.sim().setBlock(39, 0, levels);
        r.sim().setBlock(41, 0, supervision);

        TDM fresh;
        newInstallation(fresh, model);
        makeZonesWireless(fresh); // as the zone sections, read first, leave it
        r.com.SetDataModule(&fresh);
        for (int c = FirstSection; c <= LastSection; ++c)
            for (int p = 0; p < codec::FindSection(c)->parts; ++p)
                QVERIFY2(r.com.LogIn(c, std::uint8_t(p), false) == LOGINADMIN, qPrintable(QStringLiteral("read %1/%2").arg(c).arg(p)));

        int compared = 0;
        QCOMPARE(differences(r.dm, fresh, compared).size(), 0);
        QVERIFY(compared > 1000);

        // The losses happen where the list says, and only there: timers 5..8
        // of the models that have them.
        at(*fresh.CDSet_Time_Day, 1);
        if (ModelSystemLimits[model - 1].TimersPerDay > 4) {
            at(*fresh.CDSet_Time_Timers, 5);
            at(*r.dm.CDSet_Time_Day, 1);
            at(*r.dm.CDSet_Time_Timers, 5);
            QCOMPARE(textAt(*fresh.CDSet_Time_Utenti, 1, u"_OnOff"), EnableStateTexts[2].toString());
            QVERIFY(textAt(*r.dm.CDSet_Time_Utenti, 1, u"_OnOff") != EnableStateTexts[2].toString());
        }
        r.com.SetDataModule(&r.dm);
    }

    // Without a panel model the transfer passes over 48 and 49 without an exchange.
    void pstnAndFptOnlyWithAPanelModel_data()
    {
        QTest::addColumn<int>("section");
        QTest::addColumn<int>("model");
        QTest::addColumn<bool>("rw");
        QTest::addColumn<int>("requests"); // login included
        for (bool rw : {false, true}) {
            const char *way = rw ? "write" : "read";
            QTest::addRow("48 %s, no model", way) << 48 << 0 << rw << 1;
            QTest::addRow("49 %s, no model", way) << 49 << 0 << rw << 1;
            QTest::addRow("48 %s, Tarsel", way) << 48 << 1 << rw << 2;
            QTest::addRow("49 %s, DoltamGPRS", way) << 49 << 7 << rw << 8;
        }
    }
    void pstnAndFptOnlyWithAPanelModel()
    {
        QFETCH(int, section);
        QFETCH(int, model);
        QFETCH(bool, rw);
        QFETCH(int, requests);
        Serial r(model);
        QVERIFY(r.ready());
        std::array<std::uint8_t, 3> &list = rw ? ServiceWriteSequence : ServiceReadSequence;
        const std::array<std::uint8_t, 3> before = list;
        list[1] = std::uint8_t(section);
        const bool started = r.com.RecicleCommand(rw ? TabServiceWrite : TabServiceRead, rw);
        const bool ended = started && r.runTransfer();
        list = before;
        QVERIFY(ended);
        QCOMPARE(r.windows.messages, QStringList{Success});
        QCOMPARE(r.sim().requestCount(), requests);
        for (const sim::SimRequest &q : r.sim().requests())
            QVERIFY(q.command == 0 || q.command == section);
    }

    // The editor's page commands run these sections through the transfer
    // state machine, both ways.
    void pageTransfers_data()
    {
        QTest::addColumn<int>("tab");
        QTest::addColumn<int>("model");
        QTest::addColumn<int>("requests"); // of each transfer, login and status included
        // 0, 1 (7 parts), 42 (2), 43 (7), 44 (56), 45 (56), 46, 47.
        QTest::newRow("time programs, Vordenplus") << 11 << 3 << 1 + 7 + 2 + 7 + 56 + 56 + 1 + 1;
        QTest::newRow("time programs, Sarvel") << 11 << 5 << 1 + 7 + 2 + 7 + 56 + 56 + 1 + 1;
        QTest::newRow("telephone line, Quennet") << 14 << 4 << 1 + 7 + 1;
    }
    void pageTransfers()
    {
        QFETCH(int, tab);
        QFETCH(int, model);
        QFETCH(int, requests);
        Serial r(model);
        QVERIFY(r.ready());
        r.windows.answer = true; // the simulated panel may show another model
        if (tab == 11)
            changeTimePrograms(r.dm);
        else
            changePstn(r.dm, model);
        QVERIFY(r.com.RecicleCommand(tab, true));
        QVERIFY(r.runTransfer());
        QCOMPARE(r.windows.messages, QStringList{Success});
        QCOMPARE(r.sim().requestCount(), requests);

        TDM fresh;
        newInstallation(fresh, model);
        r.com.SetDataModule(&fresh);
        QVERIFY(r.com.RecicleCommand(tab, false));
        QVERIFY(r.runTransfer());
        QCOMPARE(r.windows.messages, (QStringList{Success, Success}));
        QCOMPARE(r.sim().requestCount(), 2 * requests);
        int compared = 0;
        QCOMPARE(differences(r.dm, fresh, compared).size(), 0);
        r.com.SetDataModule(&r.dm);
    }
};

TREMAVO_TEST(TstSections16RoundTrip)
#include "tst_roundtrip.moc"
