#include "support/TestRegistry.h"
#include "model/TCryptingIni.h"
#include "model/RelayConfig.h"
#include "model/TIni.h"
#include "platform/IniFile.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Gives the text as stored, still enciphered. Each call loads the file again, so it shows the
// state on disk and not what a TIni holds in memory.
platform::IniFile rawFile(const QString &path)
{
    platform::IniFile ini;
    (void)ini.load(path); // a missing file reads as empty
    return ini;
}

// Turns the two failures into visible marker texts, so a failed comparison prints which one
// occurred. A value stored empty is neither: it comes back as an empty string.
QString decipheredValue(const QString &path, const QString &section, const QString &key)
{
    const auto stored = rawFile(path).value(section, key);
    if (!stored)
        return QStringLiteral("<missing>");
    const auto plain = InternalDecrypt(*stored, SettingsCipher::Key);
    return plain ? *plain : QStringLiteral("<malformed>");
}

// Replaces one stored value by hand, as an editor would.
void setRaw(const QString &path, const QString &section, const QString &key, const std::optional<QString> &raw)
{
    // Loads everything and changes one key, so the other values keep their stored text. No value
    // removes the key, while an empty string keeps it with nothing behind it; the login tests need
    // both cases.
    platform::IniFile ini = rawFile(path);
    if (raw)
        ini.setValue(section, key, *raw);
    else
        ini.removeKey(section, key);
    QVERIFY(ini.save(path));
}

// Enciphers text properly, so that a test can present content that deciphers well but is wrong in
// meaning, such as a number with a letter in it. The result is dereferenced unchecked, so it is
// for text that can be enciphered.
QString cipher(const QString &plain)
{
    return *InternalEncrypt(plain, SettingsCipher::Key);
}

} // namespace

class TstSettings : public QObject {
    Q_OBJECT
    QTemporaryDir m_dir;
    // Set by init to one file for each test function, inside a folder that lives as long as the
    // test object.
    QString m_path;

private slots:
    void init()
    {
        // All data rows of a test function share this name, so the file left by the previous row
        // has to be removed, or the next TIni would read it instead of creating a new one.
        m_path = m_dir.filePath(QStringLiteral("settings-%1.ini").arg(QTest::currentTestFunction()));
        QFile::remove(m_path);
    }

    void fileNameFromVersion()
    {
        // The file name is built from the version: V1.7.7 build 6 gives the leading 1_7_7_6. A new
        // version therefore uses another settings file.
        QCOMPARE(MakeSettingsFileName(), QString("1_7_7_6_ES_Ovr.ini"));
        QCOMPARE(SettingsFileName, QString("1_7_7_6_ES_Ovr.ini"));
        QCOMPARE(TIni::FileVersion(), QString("V1.7.7 build 6"));
        SetProgramFolder(m_dir.path());
        QCOMPARE(SettingsFilePath(), m_dir.filePath("1_7_7_6_ES_Ovr.ini"));
        // The program folder is state outside this object, so it is emptied again for the tests
        // that follow.
        SetProgramFolder(QString());
    }

    void newFileHoldsTheEightKeysInOrder()
    {
        TIni ini(m_path);
        QVERIFY2(ini.ok(), qPrintable(ini.errorString()));
        const platform::IniFile raw = rawFile(m_path);
        QStringList sections = raw.sections();
        QCOMPARE(sections.mid(0, 8), QStringList({"SECT1", "SECT2", "SECT3", "SECT4", "SECT5", "SECT6", "SECT7", "SECT8"}));
        QCOMPARE(sections.mid(8), QStringList({"DEFAULTS", "RELAY"}));
        // Runs parallel to the sections, since VALUE occurs in both SECT3 and SECT8 and is told
        // apart only by its section. The spelling Widh belongs to the file format: under another
        // name the width in existing files would count as missing and read as 0.
        const QStringList keys = {"VER", "PATH", "VALUE", "Top", "Left", "Widh", "Height", "VALUE"};
        for (int i = 0; i < 8; ++i)
            QCOMPARE(raw.keys(sections[i]), QStringList({keys[i]}));
        QCOMPARE(decipheredValue(m_path, "SECT1", "VER"), QString("V1.7.7 build 6"));
        QCOMPARE(*raw.value(u"SECT2", u"PATH"), QString()); // empty is stored empty
        QCOMPARE(decipheredValue(m_path, "SECT4", "Top"), QString("0"));
        QCOMPARE(decipheredValue(m_path, "SECT5", "Left"), QString("0"));
        QCOMPARE(decipheredValue(m_path, "SECT6", "Widh"), QString("1078"));
        QCOMPARE(decipheredValue(m_path, "SECT7", "Height"), QString("710"));
        QCOMPARE(raw.value(u"SECT8", u"VALUE"), std::optional<QString>("$5C$00$C9$00$67$00")); // "180"
        // the password is not stored in any recoverable form
        const QString stored = decipheredValue(m_path, "SECT3", "VALUE");
        // Looks beneath the cipher: even the deciphered value is a record that begins with the
        // name of its scheme, not the password.
        QVERIFY(stored.startsWith("pbkdf2-sha256$"));
        QVERIFY(!stored.contains("qorvu"));

        QCOMPARE(ini.DBIni.Placement.Widh, 1078);
        QCOMPARE(ini.DBIni.Placement.Height, 710);
        QCOMPARE(ini.Timeout(), 180);
        QCOMPARE(ini.IniFilePath, m_path);
        QCOMPARE(ini.checkLogin("qorvu"), TIni::LoginCheck::Accepted);

        TIni again(m_path);
        QCOMPARE(again.checkLogin("qorvu"), TIni::LoginCheck::Accepted);
        // This width must have come from the file, because a missing Widh key reads as 0 and not
        // as 1078.
        QCOMPARE(again.Placem().Widh, 1078);
        QCOMPARE(again.PathDatabase(), QString());
    }

    // Pins the stored form, which existing files depend on. Each UTF-8 byte becomes six
    // characters, two groups of a dollar sign and two hex digits. In the path row the first two
    // characters differ but share the same token, so a token has meaning only at its own place in
    // the text.
    void tokenForm_data()
    {
        QTest::addColumn<QString>("plain");
        QTest::addColumn<QString>("tokens");
        QTest::newRow("timeout") << "180" << "$5C$00$C9$00$67$00";
        QTest::newRow("width") << "1078" << "$5C$00$C1$00$33$00$B5$00";
        QTest::newRow("word") << "qorvu" << "$1C$00$35$00$36$00$B5$00$B8$00";
        // ñ is two UTF-8 bytes, each its own cipher character
        QTest::newRow("non-ascii path") << QString::fromUtf8("C:\\Datos\\Año.cds")
                                        << "$2E$00$2E$00$E6$00$B4$00$BC$00$08$00$3A$00$4F$00$5E$00$0F$00$71$00$A8$00$8F$00"
                                           "$4B$00$50$00$08$00$AA$00";
        QTest::newRow("empty") << "" << "";
    }
    void tokenForm()
    {
        QFETCH(QString, plain);
        QFETCH(QString, tokens);
        QCOMPARE(*InternalEncrypt(plain, SettingsCipher::Key), tokens);
        // Counts bytes and not characters: the path with ñ has 16 characters but 17 bytes, so it
        // takes 102 characters in the file.
        QCOMPARE(tokens.size(), 6 * plain.toUtf8().size());
        QCOMPARE(InternalDecrypt(tokens, SettingsCipher::Key), std::optional<QString>(plain));
    }

    void decipherOfDamagedText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected"); // "<malformed>" for a refusal
        // A value cut short is refused, never read as the characters that are left.
        QTest::newRow("incomplete trailing token") << "$5C$00$C9$00$67$00$4" << "<malformed>";
        QTest::newRow("lone trailing byte") << "$5C$00$C9$00$67$00$12" << "<malformed>";
        QTest::newRow("cut right after a dollar") << "$5C$00$C9$00$" << "<malformed>";
        QTest::newRow("cut inside a high byte") << "$5C$00$C9$0" << "<malformed>";
        QTest::newRow("one token") << "$5C" << "<malformed>";
        QTest::newRow("cut between characters") << "$5C$00$C9$00" << "18";
        QTest::newRow("not hex") << "$5C$00$C9$0G$67$00" << "<malformed>";
        QTest::newRow("no dollar") << "#5C$00" << "<malformed>";
        QTest::newRow("plain text") << "180" << "<malformed>";
        QTest::newRow("lower-case hex") << "$5c$00$c9$00$67$00" << "180";
    }
    void decipherOfDamagedText()
    {
        QFETCH(QString, text);
        QFETCH(QString, expected);
        const auto plain = InternalDecrypt(text, SettingsCipher::Key);
        QCOMPARE(plain ? *plain : QString("<malformed>"), expected);
    }

    void missingOrDamagedKeyReadsItsDefault_data()
    {
        QTest::addColumn<QString>("section");
        QTest::addColumn<QString>("key");
        QTest::addColumn<bool>("damage"); // false: remove the key
        for (bool damage : {false, true}) {
            const char *how = damage ? "damaged " : "missing ";
            QTest::addRow("%sTop", how) << "SECT4" << "Top" << damage;
            QTest::addRow("%sLeft", how) << "SECT5" << "Left" << damage;
            QTest::addRow("%sWidh", how) << "SECT6" << "Widh" << damage;
            QTest::addRow("%sHeight", how) << "SECT7" << "Height" << damage;
            QTest::addRow("%stimeout", how) << "SECT8" << "VALUE" << damage;
            QTest::addRow("%spath", how) << "SECT2" << "PATH" << damage;
            QTest::addRow("%sversion", how) << "SECT1" << "VER" << damage;
        }
    }
    // Alters one key in a file of known values and checks that this key alone falls back to its
    // default.
    void missingOrDamagedKeyReadsItsDefault()
    {
        QFETCH(QString, section);
        QFETCH(QString, key);
        QFETCH(bool, damage);
        {
            TIni ini(m_path);
            // The order is left, top, Widh, Height, so 11 comes back as left and 22 as top. None
            // of the values set here equals a default, which makes a fallback visible.
            ini.setPlacem({11, 22, 33, 44});
            ini.setTimeout(500);
            ini.setPathDatabase("/x/y.cds");
        }
        // The damaged text has the length of one whole token but holds a letter that is no hex
        // digit. It is therefore refused, and not dropped as an incomplete end.
        setRaw(m_path, section, key, damage ? std::optional<QString>("$4Z$00") : std::nullopt);
        TIni ini(m_path);
        const t_Placement p = ini.Placem();
        QCOMPARE(p.top, section == "SECT4" ? 0 : 22);
        QCOMPARE(p.left, section == "SECT5" ? 0 : 11);
        QCOMPARE(p.Widh, section == "SECT6" ? 0 : 33);
        QCOMPARE(p.Height, section == "SECT7" ? 0 : 44);
        QCOMPARE(ini.Timeout(), section == "SECT8" ? 180 : 500);
        QCOMPARE(ini.PathDatabase(), section == "SECT2" ? QString() : QString("/x/y.cds"));
        QCOMPARE(ini.DBIni.Version, section == "SECT1" ? QString() : QString("V1.7.7 build 6"));
        // The reader says which of the two it met.
        TCryptingIni raw(m_path);
        // The cipher key has to be given before the first read; with TIni no such call is made by
        // the user of the class.
        raw.UseInternalVersion(SettingsCipher::Key);
        const TCryptingIni::ReadResult r = raw.ReadValue(section, key);
        QVERIFY(!r);
        // TIni has opened the file in between, yet the key is still missing or malformed. Opening
        // an existing file thus falls back in memory and does not repair the stored value.
        QCOMPARE(r.code(), damage ? TCryptingIni::ReadError::Malformed : TCryptingIni::ReadError::Missing);
        QVERIFY(r.message().contains(key));
        const TCryptingIni::ReadResult timeout = raw.ReadValue("SECT8", "VALUE");
        // Reads a second key as a control: it must still give 500 except in the rows that altered
        // the timeout itself.
        QCOMPARE(timeout.ok(), section != "SECT8");
        if (timeout)
            QCOMPARE(*timeout, QString("500"));
    }

    // A file cut short ends inside its last value: that value is damage, named among
    // the unreadable ones (which start-up tells) and read as its default.
    void valueCutShortReadsItsDefault_data()
    {
        QTest::addColumn<QString>("section");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("stored");   // the value in the file before the cut
        QTest::addColumn<int>("keep");         // characters of its cipher text left
        QTest::addColumn<QString>("expected"); // what reads after the cut
        QTest::newRow("installer code, inside a token") << "DEFAULTS" << "InstallerCode" << "123456" << 11 << "940273";
        QTest::newRow("installer code, an odd byte") << "DEFAULTS" << "InstallerCode" << "123456" << 9 << "940273";
        QTest::newRow("installer code, after a dollar") << "DEFAULTS" << "InstallerCode" << "123456" << 7 << "940273";
        QTest::newRow("timeout, inside a token") << "SECT8" << "VALUE" << "2500" << 14 << "180";
        QTest::newRow("timeout, an odd byte") << "SECT8" << "VALUE" << "2500" << 15 << "180";
        QTest::newRow("database path, inside a token") << "SECT2" << "PATH" << "/datos/Año.cds" << 40 << "";
        QTest::newRow("relay host, an odd byte") << "RELAY" << "HOST" << "relay.example.org" << 63
                                                 << BuiltInRelayConfig().Host;
    }
    void valueCutShortReadsItsDefault()
    {
        QFETCH(QString, section);
        QFETCH(QString, key);
        QFETCH(QString, stored);
        QFETCH(int, keep);
        QFETCH(QString, expected);
        auto read = [&](const TIni &ini) {
            if (section == "DEFAULTS")
                return ini.Defaults().InstallerCode;
            if (section == "SECT8")
                return QString::number(ini.Timeout());
            if (section == "SECT2")
                return ini.PathDatabase();
            return ini.Relay().Host;
        };
        { TIni ini(m_path); }
        const QString whole = cipher(stored);
        QVERIFY(keep < whole.size());
        setRaw(m_path, section, key, whole);
        {
            TIni ini(m_path);
            QCOMPARE(read(ini), stored);
            QCOMPARE(ini.UnreadableSettings(), QStringList());
        }
        setRaw(m_path, section, key, whole.left(keep));
        TIni ini(m_path);
        QCOMPARE(read(ini), expected);
        QCOMPARE(ini.UnreadableSettings(), QStringList{section + "/" + key});
    }

    // Here deciphering succeeds and the conversion fails. The whole text must be a number, so 12a
    // is not taken as 12, and empty text is no zero for the timeout, which falls back to 180.
    void integerThatIsNotANumberReadsItsDefault()
    {
        { TIni ini(m_path); }
        setRaw(m_path, "SECT8", "VALUE", cipher("12a"));
        setRaw(m_path, "SECT6", "Widh", cipher(""));
        TIni ini(m_path);
        QCOMPARE(ini.Timeout(), 180);
        QCOMPARE(ini.Placem().Widh, 0);
    }

    // Each setter stores its value at once and returns whether that worked; there is no separate
    // call to save. The negative left edge must survive, as a window can stand partly off the
    // screen.
    void propertiesWriteThrough()
    {
        {
            TIni ini(m_path);
            QVERIFY(ini.setPlacem({-5, 7, 1200, 800}));
            QVERIFY(ini.setTimeout(2500));
        }
        TIni ini(m_path);
        QCOMPARE(ini.Placem().left, -5);
        QCOMPARE(ini.Placem().top, 7);
        QCOMPARE(ini.Placem().Widh, 1200);
        QCOMPARE(ini.Placem().Height, 800);
        QCOMPARE(ini.Timeout(), 2500);
        // "Left" written, "left" read: still one key
        QCOMPARE(rawFile(m_path).keys(u"SECT5"), QStringList({"Left"}));
    }

    void pathRoundTrips_data()
    {
        QTest::addColumn<QString>("path");
        QTest::newRow("ascii") << "C:\\Lunvaro\\LunvaroTemp37.cds";
        QTest::newRow("eñe") << QString::fromUtf8("/home/instalador/Compañía/año 2024.cds");
        QTest::newRow("beyond latin-1") << QString::fromUtf8("/datos/Ελλάδα/ključ.cds");
        // 407 bytes become 2442 characters on one line of the file, so neither writing nor reading
        // may cut long values.
        QTest::newRow("longer than 341") << QString("/d/") + QString(400, QChar('x')) + ".cds";
    }
    void pathRoundTrips()
    {
        QFETCH(QString, path);
        {
            TIni ini(m_path);
            QVERIFY(ini.setPathDatabase(path));
        }
        TIni ini(m_path);
        QCOMPARE(ini.PathDatabase(), path);
        // The factor applies to UTF-8 bytes, so a letter such as ñ takes twelve characters.
        QCOMPARE(rawFile(m_path).value(u"SECT2", u"PATH")->size(), 6 * path.toUtf8().size());
    }

    // A UTF-8 decoder may take a leading U+FEFF for a byte order mark and drop it. Here it is part
    // of the text: if it were lost, the value made of the mark alone would turn empty, and the key
    // that starts with it would no longer be found.
    void leadingByteOrderMarkCharacterIsKept_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("value");
        const QString bom(QChar(0xFEFF));
        QTest::newRow("value") << "K" << bom + "abc";
        QTest::newRow("value of the mark alone") << "K" << bom;
        QTest::newRow("two marks") << "K" << bom + bom + "x";
        QTest::newRow("key") << bom + "K" << "abc";
    }
    void leadingByteOrderMarkCharacterIsKept()
    {
        QFETCH(QString, key);
        QFETCH(QString, value);
        QCOMPARE(InternalDecrypt(cipher(value), SettingsCipher::Key), std::optional<QString>(value));
        {
            TIni ini(m_path);
            QVERIFY(ini.WriteString(QStringLiteral("EXTRA"), key, value));
        }
        // Each round reads with a new object and writes back what it read. The second round
        // therefore works on the output of the first and would show a mark lost or added on the
        // way.
        for (int round = 0; round < 2; ++round) {
            TCryptingIni ini(m_path);
            ini.UseInternalVersion(SettingsCipher::Key);
            const TCryptingIni::ReadResult read = ini.ReadValue(QStringLiteral("EXTRA"), key);
            QVERIFY2(read.ok(), qPrintable(read.message()));
            QCOMPARE(*read, value);
            QVERIFY(ini.WriteString(QStringLiteral("EXTRA"), key, *read));
        }
    }

    void login_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("expected");
        QTest::newRow("right") << "qorvu" << int(TIni::LoginCheck::Accepted);
        QTest::newRow("case differs") << "Qorvu" << int(TIni::LoginCheck::Refused);
        QTest::newRow("empty") << "" << int(TIni::LoginCheck::Refused);
        QTest::newRow("prefix") << "qorv" << int(TIni::LoginCheck::Refused);
        QTest::newRow("longer") << "qorvu " << int(TIni::LoginCheck::Refused);
    }
    void login()
    {
        QFETCH(QString, typed);
        QFETCH(int, expected);
        {
            // The object that made the file checks the same as any other.
            TIni made(m_path);
            QCOMPARE(int(made.checkLogin(typed)), expected);
        }
        TIni ini(m_path);
        QCOMPARE(int(ini.checkLogin(typed)), expected);
    }

    // A new file takes the record derived ahead: a full-strength salted record of the
    // built-in password, taken by one file only (the next derives a salt of its own).
    void newFileTakesTheRecordDerivedAhead()
    {
        PrepareNewSettingsRecord();
        const QString second = m_path + QStringLiteral(".second");
        QFile::remove(second);
        {
            TIni first(m_path);
            TIni other(second);
            QVERIFY(first.ok() && other.ok());
        }
        const QString a = decipheredValue(m_path, "SECT3", "VALUE");
        const QString b = decipheredValue(second, "SECT3", "VALUE");
        QVERIFY(a.startsWith(QStringLiteral("pbkdf2-sha256$310000$")));
        QVERIFY(b.startsWith(QStringLiteral("pbkdf2-sha256$310000$")));
        QCOMPARE(a.section(u'$', 2, 2).size(), 32);
        QVERIFY(a.section(u'$', 2, 2) != b.section(u'$', 2, 2));
        for (const QString &path : {m_path, second}) {
            TIni ini(path);
            QCOMPARE(ini.checkLogin("qorvu"), TIni::LoginCheck::Accepted);
            QCOMPARE(ini.checkLogin("Qorvu"), TIni::LoginCheck::Refused);
        }
        QFile::remove(second);
    }

    void changedPasswordIsSaltedAndReplacesTheOld()
    {
        {
            TIni ini(m_path);
            QVERIFY(ini.setLogin(QString::fromUtf8("contraseña")));
            // The object that made the file no longer takes the built-in password.
            QCOMPARE(ini.checkLogin("qorvu"), TIni::LoginCheck::Refused);
            QCOMPARE(ini.checkLogin(QString::fromUtf8("contraseña")), TIni::LoginCheck::Accepted);
        }
        const QString first = decipheredValue(m_path, "SECT3", "VALUE");
        TIni ini(m_path);
        QCOMPARE(ini.checkLogin(QString::fromUtf8("contraseña")), TIni::LoginCheck::Accepted);
        QCOMPARE(ini.checkLogin("qorvu"), TIni::LoginCheck::Refused);
        QVERIFY(ini.setLogin(QString::fromUtf8("contraseña")));
        QVERIFY(decipheredValue(m_path, "SECT3", "VALUE") != first);
    }

    // A record that can't be used is a case of its own, apart from a wrong password, so the user
    // can be told what is the matter. A password enciphered as plain text is not accepted either:
    // there is no fallback to comparing texts.
    void unusablePasswordRecordFailsClosed_data()
    {
        QTest::addColumn<std::optional<QString>>("raw");
        QTest::newRow("key missing") << std::optional<QString>();
        QTest::newRow("empty value") << std::optional<QString>("");
        // Deciphers without an error, since the incomplete end is dropped, but the single
        // character that remains is no record.
        QTest::newRow("damaged tokens") << std::optional<QString>("$1C$00$3");
        QTest::newRow("not hex") << std::optional<QString>("$1C$00$XY$00");
        QTest::newRow("password stored as such") << std::optional<QString>(cipher("qorvu"));
        QTest::newRow("record cut short") << std::optional<QString>(cipher("pbkdf2-sha256$310000$00112233"));
        // Salt and digest have the proper shape, 16 and 32 bytes, so only the count is wrong. It
        // has to be turned down by its size, because running two billion rounds would stall the
        // login.
        QTest::newRow("absurd iteration count")
            << std::optional<QString>(cipher("pbkdf2-sha256$2000000000$00112233445566778899aabbccddeeff$"
                                             + QString(64, QChar('0'))));
    }
    void unusablePasswordRecordFailsClosed()
    {
        QFETCH(std::optional<QString>, raw);
        { TIni ini(m_path); }
        setRaw(m_path, "SECT3", "VALUE", raw);
        TIni ini(m_path);
        QCOMPARE(ini.checkLogin("qorvu"), TIni::LoginCheck::Unreadable);
        // Empty input must not match an empty or missing record.
        QCOMPARE(ini.checkLogin(""), TIni::LoginCheck::Unreadable);
        QVERIFY(QString::fromUtf8(TIni::UnreadableLoginMessage).size() > 10);
    }

    // When the file has vanished, a write fails instead of creating a new file that would hold
    // just one value. The object still takes the new value in memory, so the getters and the disk
    // then differ, and the returned false is the only sign of it.
    void writeAfterTheFileIsGoneCreatesNothing()
    {
        TIni ini(m_path);
        QVERIFY(QFile::remove(m_path));
        QVERIFY(!ini.setPathDatabase("/a/b.cds"));
        QVERIFY(!ini.setTimeout(999));
        QVERIFY(!ini.WriteString("SECT1", "VER", "x"));
        QVERIFY(!QFile::exists(m_path));
        QCOMPARE(ini.PathDatabase(), QString("/a/b.cds"));
        QCOMPARE(ini.Timeout(), 999);
    }

    // A new file gets the built-in installation values in a section of its own. Later the file
    // takes precedence key by key: the changed code is used, while the missing and the damaged one
    // return to their built-in values without affecting the rest.
    void installationDefaults()
    {
        {
            TIni ini(m_path);
            const InstallationDefaults &d = ini.Defaults();
            QCOMPARE(d.RemoteManagementCode, QString("405162"));
            QCOMPARE(d.InstallerCode, QString("940273"));
            QCOMPARE(d.ResetCode, QString("472085"));
            QCOMPARE(d.User1Code, QString("592730"));
            QCOMPARE(d.NetworkPassword, QString("qorvu"));
            QCOMPARE(d.GprsPassword, QString("quendrel"));
            QCOMPARE(d.FourDigitInstallerCode, QString("5829"));
        }
        QCOMPARE(rawFile(m_path).keys(u"DEFAULTS"),
                 QStringList({"RemoteManagementCode", "InstallerCode", "ResetCode", "User1Code", "NetworkPassword",
                              "GprsPassword", "FourDigitInstallerCode"}));
        QCOMPARE(decipheredValue(m_path, "DEFAULTS", "InstallerCode"), QString("940273"));
        // the file decides; a missing or damaged key falls back to the built-in value
        setRaw(m_path, "DEFAULTS", "InstallerCode", cipher("111111"));
        setRaw(m_path, "DEFAULTS", "ResetCode", std::nullopt);
        setRaw(m_path, "DEFAULTS", "User1Code", "$zz");
        TIni ini(m_path);
        QCOMPARE(ini.Defaults().InstallerCode, QString("111111"));
        QCOMPARE(ini.Defaults().ResetCode, QString("472085"));
        QCOMPARE(ini.Defaults().User1Code, QString("592730"));
        QCOMPARE(ini.Defaults().RemoteManagementCode, QString("405162"));
    }

    void unwritableFolderIsReported()
    {
        // Missing folders are not created, and the constructor does not throw. The caller has to
        // ask ok() after construction and can then show errorString().
        TIni ini(m_dir.filePath("no/such/folder/s.ini"));
        QVERIFY(!ini.ok());
        QVERIFY(!ini.errorString().isEmpty());
    }
};

// The moc include has to follow the class, because it holds the generated code for the Q_OBJECT
// class declared in this source file.
TREMAVO_TEST(TstSettings)
#include "tst_settings.moc"
