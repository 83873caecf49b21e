// The relay's host, port, origin and CA file in the settings file: written on
// creation, read back value by value with the built-in value for anything missing
// or unusable, and the cloud name a new installation starts with.
#include "support/TestRegistry.h"
#include "model/RelayConfig.h"
#include "model/TCryptingIni.h"
#include "model/TDM.h"
#include "model/TIni.h"
#include "platform/IniFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <optional>

// Lets an optional string travel through the test data table as a QVariant, so that one column can
// hold either a raw value or nullopt for a key to remove.
Q_DECLARE_METATYPE(std::optional<QString>)

namespace {

// Reads the file past TIni, so a test sees the text as stored, still enciphered and without any
// built-in value put in.
platform::IniFile rawFile(const QString &path)
{
    platform::IniFile ini;
    (void)ini.load(path); // a missing file reads as empty
    return ini;
}

// Keeps three results apart: a key that is not there, a value that cannot be deciphered, and the
// plain text. The two markers are returned as text so that a failed QCOMPARE prints which of them
// it met.
QString deciphered(const QString &path, const QString &key)
{
    const auto stored = rawFile(path).value(u"RELAY", key);
    if (!stored)
        return QStringLiteral("<missing>");
    const auto plain = InternalDecrypt(*stored, SettingsCipher::Key);
    return plain ? *plain : QStringLiteral("<malformed>");
}

// The result is dereferenced without a check, so a data row may pass only text the cipher accepts.
QString cipher(const QString &plain)
{
    return *InternalEncrypt(plain, SettingsCipher::Key);
}

// Changes one key and saves the rest of the file as it was loaded. nullopt removes the key, while
// an empty string stores an empty value; the data rows test these as two separate cases.
bool setRaw(const QString &path, const QString &key, const std::optional<QString> &raw)
{
    platform::IniFile ini = rawFile(path);
    if (raw)
        ini.setValue(QStringLiteral("RELAY"), key, *raw);
    else
        ini.removeKey(u"RELAY", key);
    return ini.save(path).ok();
}

// Compares field by field. A field added to RelayConfig has to be added here and in describe()
// too, or the tests pass without looking at it.
bool same(const RelayConfig &a, const RelayConfig &b)
{
    return a.Host == b.Host && a.Port == b.Port && a.Origin == b.Origin && a.CaFile == b.CaFile;
}

QString describe(const RelayConfig &c)
{
    // Origin and CaFile go in with a single arg() call, so a percent sign and digit inside the
    // origin is not taken as the place for the path. The brackets make an empty path visible.
    return QStringLiteral("%1 %2 %3 [%4]").arg(c.Host).arg(c.Port).arg(c.Origin, c.CaFile);
}

// The program folder points at a folder of the test's own while it lives.
class ProgramFolderAt {
public:
    explicit ProgramFolderAt(const QString &folder) { SetProgramFolder(folder); }
    // Runs also when a failing QVERIFY leaves the test early, so the folder does not stay set for
    // the next test.
    ~ProgramFolderAt() { SetProgramFolder(QString()); }
};

} // namespace

class TstRelayConfig : public QObject {
    Q_OBJECT
    QTemporaryDir m_dir;
    QString m_path;

private slots:
    // QTest calls this before every test function and every data row. Rows of one function share
    // its name and so the same path; without the removal a row would open the file the row before
    // it had changed.
    void init()
    {
        m_path = m_dir.filePath(QStringLiteral("relay-%1.ini").arg(QTest::currentTestFunction()));
        QFile::remove(m_path);
    }

    void builtInNamesAReservedHost()
    {
        const RelayConfig &c = BuiltInRelayConfig();
        QCOMPARE(c.Host, QString("cloud.tremavo.example"));
        QCOMPARE(c.Port, 443);
        QCOMPARE(c.Origin, QString("wss://cloud.tremavo.example"));
        QCOMPARE(c.CaFile, QString());
    }

    // Creating a TIni on a path without a file must write the whole section. The TIni lives in an
    // inner scope, so it is gone before the file is read raw.
    void newFileHoldsTheSectionEnciphered()
    {
        {
            TIni ini(m_path);
            QVERIFY2(ini.ok(), qPrintable(ini.errorString()));
            QVERIFY(same(ini.Relay(), BuiltInRelayConfig()));
        }
        const platform::IniFile raw = rawFile(m_path);
        // The section's place at the end and the order of its keys are part of the check, not just
        // their presence.
        QCOMPARE(raw.sections().last(), QString("RELAY"));
        QCOMPARE(raw.keys(u"RELAY"), QStringList({"HOST", "PORT", "ORIGIN", "CAFILE"}));
        QCOMPARE(deciphered(m_path, "HOST"), QString("cloud.tremavo.example"));
        QCOMPARE(deciphered(m_path, "PORT"), QString("443"));
        QCOMPARE(deciphered(m_path, "ORIGIN"), QString("wss://cloud.tremavo.example"));
        QCOMPARE(*raw.value(u"RELAY", u"CAFILE"), QString()); // empty is stored empty
        QFile f(m_path);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray bytes = f.readAll();
        // Searches the bytes of the whole file, so neither the name nor the port may stand
        // readable in any other section either.
        QVERIFY(!bytes.contains("tremavo"));
        QVERIFY(!bytes.contains("443"));
        // 6 characters per character of the value
        QCOMPARE(raw.value(u"RELAY", u"HOST")->size(), 6 * 21);
    }

    // A row names the key to change, its raw stored text, the field that key feeds and the value
    // expected there. Enciphered texts go through cipher(); the others are written as they stand.
    void valueReadOrItsDefault_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<std::optional<QString>>("stored"); // as written in the file; nullopt: key removed
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("expected"); // the field as read

        const auto row = [](const char *name, const char *key, std::optional<QString> stored, const char *field,
                            const QString &expected) {
            QTest::newRow(name) << QString(key) << stored << QString(field) << expected;
        };
        row("host set", "HOST", cipher("relay.site.example"), "host", "relay.site.example");
        row("host as an address", "HOST", cipher("10.1.2.3"), "host", "10.1.2.3");
        row("host missing", "HOST", std::nullopt, "host", "cloud.tremavo.example");
        // An empty QString is a present value, unlike nullopt in the row before: the key stays in
        // the file with nothing after it.
        row("host empty", "HOST", QString(), "host", "cloud.tremavo.example");
        row("host with a blank", "HOST", cipher("relay site.example"), "host", "cloud.tremavo.example");
        row("host with a line break", "HOST", cipher("a.example\r\nX-Evil: 1"), "host", "cloud.tremavo.example");
        row("host with a path", "HOST", cipher("a.example/ws"), "host", "cloud.tremavo.example");
        // The part before the zero byte is a usable address by itself, so a check that stopped at
        // that byte would accept the value.
        row("host an address with a zero byte and more after it", "HOST",
            cipher(QStringLiteral("10.0.0.7") + QChar(0) + QStringLiteral("\x02/x")), "host", "cloud.tremavo.example");
        row("host not enciphered", "HOST", "relay.site.example", "host", "cloud.tremavo.example");
        row("host damaged token", "HOST", "$4G$00", "host", "cloud.tremavo.example");
        row("port set", "PORT", cipher("8443"), "port", "8443");
        // The accepted ports end at 65535. One more, 65536, gives 443 again, as do 0 and -1.
        row("port highest", "PORT", cipher("65535"), "port", "65535");
        row("port missing", "PORT", std::nullopt, "port", "443");
        row("port zero", "PORT", cipher("0"), "port", "443");
        row("port too big", "PORT", cipher("65536"), "port", "443");
        row("port negative", "PORT", cipher("-1"), "port", "443");
        row("port not a number", "PORT", cipher("https"), "port", "443");
        row("port damaged token", "PORT", "$zz", "port", "443");
        row("origin set", "ORIGIN", cipher("wss://relay.site.example"), "origin", "wss://relay.site.example");
        row("origin missing", "ORIGIN", std::nullopt, "origin", "wss://cloud.tremavo.example");
        row("origin empty", "ORIGIN", QString(), "origin", "wss://cloud.tremavo.example");
        row("origin with a line break", "ORIGIN", cipher("wss://a\r\nAuthorization: x"), "origin",
            "wss://cloud.tremavo.example");
        row("origin with a blank", "ORIGIN", cipher("wss://a b"), "origin", "wss://cloud.tremavo.example");
        // A blank is allowed in this path, though the same character makes a host or an origin
        // unusable.
        row("ca file set", "CAFILE", cipher("/etc/tremavo/relay ca.pem"), "ca", "/etc/tremavo/relay ca.pem");
        row("ca file missing", "CAFILE", std::nullopt, "ca", "");
        row("ca file with a line break", "CAFILE", cipher("/tmp/a\n.pem"), "ca", "");
    }
    void valueReadOrItsDefault()
    {
        QFETCH(QString, key);
        QFETCH(std::optional<QString>, stored);
        QFETCH(QString, field);
        QFETCH(QString, expected);
        { TIni made(m_path); }
        // The file just made is complete, so the changed key is the one difference from a new
        // file.
        QVERIFY(setRaw(m_path, key, stored));
        TIni ini(m_path);
        QVERIFY(ini.ok());
        // Starts from the built-in values and replaces the one field of the row, so the comparison
        // also fails if a bad value disturbs one of the other three fields.
        RelayConfig want = BuiltInRelayConfig();
        if (field == "host")
            want.Host = expected;
        else if (field == "port")
            want.Port = expected.toInt();
        else if (field == "origin")
            want.Origin = expected;
        else
            want.CaFile = expected;
        QVERIFY2(same(ini.Relay(), want), qPrintable(describe(ini.Relay())));
    }

    void fileWithoutTheSectionReadsTheBuiltInValues()
    {
        { TIni made(m_path); }
        // Here the file exists but its section has lost every key, so the values cannot come from
        // the writing of a new file.
        platform::IniFile raw = rawFile(m_path);
        for (const QString &k : raw.keys(u"RELAY"))
            raw.removeKey(u"RELAY", k);
        QVERIFY(raw.save(m_path));
        TIni ini(m_path);
        QVERIFY(same(ini.Relay(), BuiltInRelayConfig()));
    }

    void programFolderSettings()
    {
        QTemporaryDir dir;
        // Declared after the directory and so destroyed before it: the program folder is reset
        // while the directory still exists.
        ProgramFolderAt at(dir.path());
        // none there: the built-in values, and no file is made for them
        QVERIFY(same(ReadRelayConfig(), BuiltInRelayConfig()));
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList());
        {
            TIni ini(SettingsFilePath());
            QVERIFY(ini.WriteString("RELAY", "HOST", "relay.site.example"));
            QVERIFY(ini.WriteInteger("RELAY", "PORT", 9443));
            QVERIFY(ini.WriteString("RELAY", "CAFILE", "/srv/ca.pem"));
        }
        const RelayConfig c = ReadRelayConfig();
        QCOMPARE(c.Host, QString("relay.site.example"));
        QCOMPARE(c.Port, 9443);
        // The origin was not written, and it stays the built-in one although the host is now
        // another: it is not derived from the host.
        QCOMPARE(c.Origin, QString("wss://cloud.tremavo.example"));
        QCOMPARE(c.CaFile, QString("/srv/ca.pem"));
    }

    // The expected name is the host as read plus ":443". Port 9443 in the settings must not show
    // in it: relay.site.example gives relay.site.example:443.
    void newInstallationCloudNameFollowsTheHost_data()
    {
        QTest::addColumn<QString>("host"); // empty: no settings file
        QTest::addColumn<QString>("cloudName");
        QTest::newRow("no settings file") << QString() << "cloud.tremavo.example:443";
        QTest::newRow("host changed") << "relay.site.example" << "relay.site.example:443";
        // The blank makes the host unusable on reading, so the cloud name falls back to the
        // built-in host just as it does without a file.
        QTest::newRow("unusable host") << "bad host" << "cloud.tremavo.example:443";
    }
    void newInstallationCloudNameFollowsTheHost()
    {
        QFETCH(QString, host);
        QFETCH(QString, cloudName);
        QTemporaryDir dir;
        ProgramFolderAt at(dir.path());
        if (!host.isEmpty()) {
            TIni ini(SettingsFilePath());
            QVERIFY(ini.WriteString("RELAY", "HOST", host));
            // the panel's port stays the relay's public one whatever this program uses
            QVERIFY(ini.WriteInteger("RELAY", "PORT", 9443));
        }
        TDM dm;
        QVERIFY(dm.AddDataSet(7).ok());
        QCOMPARE(dm.CDSet_Tremavo_Net_CloudName->asString(), cloudName);
    }
};

TREMAVO_TEST(TstRelayConfig)
#include "tst_relayconfig.moc"
