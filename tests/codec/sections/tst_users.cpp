// Users on the wire: names, partitions, groups, types, and the codes with the
// installer and reset codes.
#include "SectionsRig.h"
#include "support/TestRegistry.h"

#include "model/Lang.h"
#include "link/TraceView.h"
#include "model/TIni.h"


using namespace sections;

namespace {

// Sets the code length and the installation's codes.
void setCodes(Panel &p, int fourDigits, const QString &installer, const QString &reset)
{
    setAt(*p.dm.CDSet_ParVari, 1, u"_Lunghezza_codici", fourDigits);
    p.dm.CDSet_Tremavo->edit();
    p.dm.CDSet_Tremavo_PswInstallatore->setAsString(installer);
    p.dm.CDSet_Tremavo_PswReset->setAsString(reset);
    p.dm.CDSet_Tremavo->post();
}

// User r's code, one of its own: r in two digits, then four 0s ("610000").
QString codeOfUser(int r)
{
    return QStringLiteral("%1").arg(r, 2, 10, QLatin1Char('0')) + QStringLiteral("0000");
}

// The frame trace as a list of lines.
struct RecordingTrace : TraceView {
    QStringList lines;
    bool TraceShown() const override { return true; }
    void AddLine(const QString &line) override { lines << line; }
    // The DATA lines, masked or not.
    QStringList data(bool masked) const
    {
        QStringList out;
        for (const QString &l : lines)
            if (l.startsWith(u"DATA:") && l.contains(u"Hex:  **") == masked)
                out << l;
        return out;
    }
};

} // namespace

class TstUserSections : public QObject {
    Q_OBJECT
    Environment m_env;

private slots:
    void initTestCase() { QVERIFY(m_env.ok()); }

    void namesRead()
    {
        Panel p(1);
        QVERIFY(p.ready());
        Bytes image(16 * 64, 0);
        image[0] = 0x41;
        image[2] = 0x42;
        for (int i = 0; i < 16; ++i)
            image[16 + std::size_t(i)] = std::uint8_t('A' + i);
        image[16 * 31] = 0xD1; // Ñ
        p.serve(24, image);
        // Parts before the last only store.
        for (int part = 0; part < 15; ++part)
            QCOMPARE(TErrorName(p.read(24, part)), TErrorName(LOGINADMIN));
        QCOMPARE(textAt(*p.dm.CDSet_Utenti, 1, u"_Nome"), QStringLiteral("USUARIO N°1"));
        QCOMPARE(TErrorName(p.read(24, 15)), TErrorName(LOGINADMIN));
        QCOMPARE(textAt(*p.dm.CDSet_Utenti, 1, u"_Nome"), QStringLiteral("AB"));
        QCOMPARE(textAt(*p.dm.CDSet_Utenti, 2, u"_Nome"), QStringLiteral("ABCDEFGHIJKLMNOP"));
        QCOMPARE(textAt(*p.dm.CDSet_Utenti, 3, u"_Nome"), QString());
        QCOMPARE(textAt(*p.dm.CDSet_Utenti, 32, u"_Nome"), QStringLiteral(u"\u00D1"));
    }

    void namesWrite_data()
    {
        QTest::addColumn<int>("model");
        QTest::addColumn<int>("part");
        QTest::addColumn<QString>("block");
        QTest::newRow("model 1, part 9: zeros") << 1 << 9 << "";
        QTest::newRow("model 1, part 7: users 29..32") << 1 << 7 << "0=4A 1=55 2=41 3=4E";
        QTest::newRow("model 3, part 9: users 37..40") << 3 << 9 << "48=4A 49=55 50=41 51=4E";
        QTest::newRow("model 0, part 0: zeros") << 0 << 0 << "";
    }
    void namesWrite()
    {
        QFETCH(int, model);
        QFETCH(int, part);
        QFETCH(QString, block);
        Panel p(model == 0 ? 1 : model);
        QVERIFY(p.ready());
        for (int r = 1; r <= p.dm.CDSet_Utenti->recordCount(); ++r)
            setAt(*p.dm.CDSet_Utenti, r, u"_Nome", QString());
        setAt(*p.dm.CDSet_Utenti, model == 3 ? 40 : 29, u"_Nome", QStringLiteral("JUAN"));
        setAt(*p.dm.CDSet_Utenti, 1, u"_Nome", QStringLiteral("JUAN"));
        if (model == 0)
            p.dropModel();
        QCOMPARE(TErrorName(p.write(24, part)), TErrorName(LOGINADMIN));
        QCOMPARE(show(p.sent()), show(blockOf(64, 0, block)));
    }

    void partitionsAndGroups()
    {
        Panel p(3);
        QVERIFY(p.ready());
        ds::DataSet &u = *p.dm.CDSet_Utenti;
        u.setRecNo(3);
        u.edit();
        for (int k = 1; k <= 8; ++k)
            u.fieldByName(QStringLiteral("_Pz%1").arg(k)).setAsBoolean(k == 2 || k == 3);
        for (int k = 1; k <= 4; ++k)
            u.fieldByName(QStringLiteral("_Grp%1").arg(k)).setAsBoolean(k != 2);
        u.post();
        QCOMPARE(TErrorName(p.write(25)), TErrorName(LOGINADMIN));
        QCOMPARE(int(p.sent()[2]), 0x06);
        QCOMPARE(int(p.sent()[0]), 0x0F); // user 1 in partitions 1..4
        QCOMPARE(TErrorName(p.write(26)), TErrorName(LOGINADMIN));
        QCOMPARE(int(p.sent()[2]), 0x0D);

        p.sim().setBlock(25, 0, blockOf(64, 0, "4=81"));
        QCOMPARE(TErrorName(p.read(25)), TErrorName(LOGINADMIN));
        QVERIFY(boolAt(u, 5, u"_Pz1"));
        QVERIFY(boolAt(u, 5, u"_Pz8"));
        QVERIFY(!boolAt(u, 5, u"_Pz2"));
        QVERIFY(!boolAt(u, 1, u"_Pz1"));
        p.sim().setBlock(26, 0, blockOf(64, 0, "1=F5"));
        QCOMPARE(TErrorName(p.read(26)), TErrorName(LOGINADMIN));
        QVERIFY(boolAt(u, 2, u"_Grp1"));
        QVERIFY(!boolAt(u, 2, u"_Grp2"));
        QVERIFY(boolAt(u, 2, u"_Grp3"));
        QVERIFY(!boolAt(u, 2, u"_Grp4"));
        QVERIFY(!boolAt(u, 2, u"_Grp5")); // bits 4..7 carry nothing
    }

    void typesWrite_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<int>("code");
        QTest::newRow("Master") << "Master" << int('M');
        QTest::newRow("letters compared without case") << "master" << int('M');
        QTest::newRow("Panico/Coacción") << QStringLiteral("Panico/Coacción") << int('P');
        QTest::newRow("No Configurado: blank") << "No Configurado" << int(' ');
        QTest::newRow("none of the items: blank") << "Otro" << int(' ');
    }
    void typesWrite()
    {
        QFETCH(QString, type);
        QFETCH(int, code);
        Panel p(1);
        QVERIFY(p.ready());
        setAt(*p.dm.CDSet_Utenti, 4, u"_TipolUtenti", type);
        QCOMPARE(TErrorName(p.write(27)), TErrorName(LOGINADMIN));
        QCOMPARE(int(p.sent()[3]), code);
        QCOMPARE(int(p.sent()[0]), int('M'));  // user 1 is the master
        QCOMPARE(int(p.sent()[40]), int(' ')); // beyond the 32 users: the preset
    }

    void typesRead_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("type");
        QTest::newRow("M") << int('M') << "Master";
        QTest::newRow("H") << int('H') << QStringLiteral("Código Festivo");
        QTest::newRow("Z: No Configurado") << int('Z') << "No Configurado";
        QTest::newRow("0: No Configurado") << 0 << "No Configurado";
    }
    void typesRead()
    {
        QFETCH(int, code);
        QFETCH(QString, type);
        Panel p(1);
        QVERIFY(p.ready());
        setAt(*p.dm.CDSet_Utenti, 2, u"_TipolUtenti", QStringLiteral("Master"));
        Bytes reply(64, ' ');
        reply[1] = std::uint8_t(code);
        p.sim().setBlock(27, 0, reply);
        QCOMPARE(TErrorName(p.read(27)), TErrorName(LOGINADMIN));
        QCOMPARE(textAt(*p.dm.CDSet_Utenti, 2, u"_TipolUtenti"), type);
    }

    void codesWrite_data()
    {
        QTest::addColumn<int>("model");
        QTest::addColumn<int>("fourDigits");
        QTest::addColumn<int>("part");
        QTest::addColumn<QString>("installer");
        QTest::addColumn<QString>("reset");
        QTest::addColumn<QString>("block");
        QTest::addColumn<QString>("storedInstaller");
        QTest::addColumn<QString>("storedReset");
        const QString none(24, u'-');
        QTest::newRow("64 users, part 10: users 61..64 and the codes")
            << 3 << 0 << 10 << "123456" << "654321" << "610000620000630000640000123456654321" << "123456" << "654321";
        QTest::newRow("64 users, part 9: users only")
            << 6 << 0 << 9 << "123456" << "654321" << "550000560000570000580000590000600000" << "123456" << "654321";
        QTest::newRow("32 users, part 5: users 31 and 32, then the codes")
            << 1 << 0 << 5 << "123456" << "654321" << "310000320000------------123456654321" << "123456" << "654321";
        QTest::newRow("32 users, part 7: no users, the codes")
            << 2 << 0 << 7 << "123456" << "654321" << none + "123456654321" << "123456" << "654321";
        QTest::newRow("four digits: zeros after every code")
            << 4 << 1 << 5 << "1234" << "4321" << "3100..3200..------------1234..4321.." << "1234" << "4321";
        QTest::newRow("four digits, installer of five: the default 5829 stored and sent")
            << 1 << 1 << 6 << "12345" << "4321" << none + "5829..4321.." << "5829" << "4321";
        QTest::newRow("six digits, installer of four: both defaults stored and sent")
            << 3 << 0 << 10 << "1234" << "4321" << "610000620000630000640000940273472085" << "940273" << "472085";
        QTest::newRow("mask blanks stripped before the length check")
            << 5 << 1 << 10 << "4321__" << "8765__" << none + "4321..8765.." << "4321__" << "8765__";
        QTest::newRow("no panel model: only the codes")
            << 0 << 0 << 0 << "123456" << "654321" << none + "123456654321" << "123456" << "654321";
    }
    void codesWrite()
    {
        QFETCH(int, model);
        QFETCH(int, fourDigits);
        QFETCH(int, part);
        QFETCH(QString, installer);
        QFETCH(QString, reset);
        QFETCH(QString, block);
        QFETCH(QString, storedInstaller);
        QFETCH(QString, storedReset);
        Panel p(model == 0 ? 3 : model);
        QVERIFY(p.ready());
        for (int r = 1; r <= p.dm.CDSet_Utenti->recordCount(); ++r)
            setAt(*p.dm.CDSet_Utenti, r, u"_Codice", fourDigits ? codeOfUser(r).left(4) : codeOfUser(r));
        setCodes(p, fourDigits, installer, reset);
        if (model == 0)
            p.dropModel();
        QCOMPARE(TErrorName(p.write(28, part)), TErrorName(LOGINADMIN));
        QCOMPARE(show(p.sent()), show(textBytes(block)));
        p.dm.CDSet_Tremavo->checkBrowseMode();
        QCOMPARE(p.dm.CDSet_Tremavo_PswInstallatore->asString(), storedInstaller);
        QCOMPARE(p.dm.CDSet_Tremavo_PswReset->asString(), storedReset);
    }

    // A user without a code in four-digit mode, and a code with mask blanks.
    void userCodeSlots()
    {
        Panel p(1);
        QVERIFY(p.ready());
        setAt(*p.dm.CDSet_Utenti, 1, u"_Codice", QStringLiteral("9876__"));
        setAt(*p.dm.CDSet_Utenti, 3, u"_Codice", QStringLiteral("12"));
        setCodes(p, 1, QStringLiteral("1234"), QStringLiteral("4321"));
        QCOMPARE(TErrorName(p.write(28, 0)), TErrorName(LOGINADMIN));
        QCOMPARE(show(p.sent()), show(textBytes("9876..----..12--..----..----..----..")));
    }

    // The defaults come from the program's settings where the file has them.
    void codeDefaultsFromSettings()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        SetProgramFolder(dir.path());
        {
            TIni ini(SettingsFilePath());
            QVERIFY(ini.ok());
            QVERIFY(ini.WriteString(QStringLiteral("DEFAULTS"), QStringLiteral("FourDigitInstallerCode"), QStringLiteral("1357")));
            QVERIFY(ini.WriteString(QStringLiteral("DEFAULTS"), QStringLiteral("InstallerCode"), QStringLiteral("112233")));
            QVERIFY(ini.WriteString(QStringLiteral("DEFAULTS"), QStringLiteral("ResetCode"), QStringLiteral("445566")));
        }
        {
            Panel p(1);
            QVERIFY(p.ready());
            setCodes(p, 1, QStringLiteral("1"), QStringLiteral("4321"));
            QCOMPARE(TErrorName(p.write(28, 10)), TErrorName(LOGINADMIN));
            QCOMPARE(show(p.sent()), show(textBytes(QString(24, u'-') + "1357..4321..")));
            setCodes(p, 0, QStringLiteral("1"), QStringLiteral("4321"));
            QCOMPARE(TErrorName(p.write(28, 10)), TErrorName(LOGINADMIN));
            QCOMPARE(show(p.sent()), show(textBytes(QString(24, u'-') + "112233445566")));
        }
        SetProgramFolder(m_env.path());
    }

    // The codes travel both ways; the trace shows none of their bytes.
    void codesAreMaskedInTheTrace()
    {
        Panel p(1);
        QVERIFY(p.ready());
        RecordingTrace trace;
        p.com.SetTraceWindow(&trace);
        setCodes(p, 0, QStringLiteral("314159"), QStringLiteral("271828"));
        QCOMPARE(TErrorName(p.write(28, 10)), TErrorName(LOGINADMIN));
        QCOMPARE(TErrorName(p.readAll(28)), TErrorName(LOGINADMIN));
        QVERIFY(trace.data(true).size() >= 12 * 36); // the block sent and the eleven replies
        // Only the write's acknowledgement, status 0, shows.
        QCOMPARE(trace.data(false).size(), 1);
        QVERIFY(trace.data(false).constFirst().contains(u"Hex:  00"));
        // Other sections stay readable.
        QCOMPARE(TErrorName(p.write(27)), TErrorName(LOGINADMIN));
        QCOMPARE(trace.data(false).size(), 1 + 64 + 1);
        p.com.SetTraceWindow(nullptr);
    }

    void codesRead_data()
    {
        QTest::addColumn<QString>("slot");
        QTest::addColumn<QString>("installerBytes");
        QTest::addColumn<QString>("code");
        QTest::addColumn<int>("fourDigits");
        QTest::addColumn<QString>("installer");
        QTest::addColumn<QString>("reset");
        QTest::newRow("four digits and two zeros") << "1234.." << "1234..4321.." << "1234--" << 1 << "777777" << "888888";
        QTest::newRow("a letter among the digits") << "12A456" << "123456654321" << "------" << 0 << "123456" << "654321";
        QTest::newRow("six digits") << "908172" << "123456654321" << "908172" << 0 << "123456" << "654321";
        QTest::newRow("dashes are no digits") << "------" << "123456------" << "------" << 0 << "123456" << "888888";
        QTest::newRow("zeros only") << "......" << "12345A654321" << "------" << 0 << "777777" << "654321";
    }
    void codesRead()
    {
        QFETCH(QString, slot);
        QFETCH(QString, installerBytes);
        QFETCH(QString, code);
        QFETCH(int, fourDigits);
        QFETCH(QString, installer);
        QFETCH(QString, reset);
        Panel p(3);
        QVERIFY(p.ready());
        setCodes(p, 1 - fourDigits, QStringLiteral("777777"), QStringLiteral("888888"));
        QString image;
        for (int r = 1; r <= 64; ++r)
            image += r == 5 ? slot : codeOfUser(r);
        image += installerBytes;
        p.serve(28, textBytes(image));
        for (int part = 0; part < 10; ++part)
            QCOMPARE(TErrorName(p.read(28, part)), TErrorName(LOGINADMIN));
        QCOMPARE(textAt(*p.dm.CDSet_Utenti, 5, u"_Codice"), QStringLiteral("------"));
        QCOMPARE(TErrorName(p.read(28, 10)), TErrorName(LOGINADMIN));
        QCOMPARE(textAt(*p.dm.CDSet_Utenti, 5, u"_Codice"), code);
        QCOMPARE(textAt(*p.dm.CDSet_Utenti, 64, u"_Codice"), codeOfUser(64));
        QCOMPARE(intAt(*p.dm.CDSet_ParVari, 1, u"_Lunghezza_codici"), fourDigits);
        QCOMPARE(p.dm.CDSet_Tremavo_PswInstallatore->asString(), installer);
        QCOMPARE(p.dm.CDSet_Tremavo_PswReset->asString(), reset);
    }
};

TREMAVO_TEST(TstUserSections)
#include "tst_users.moc"
