// The relay client takes its endpoint, Origin and CA file from the settings file:
// what the test relay receives follows the file, and without a CA file the
// relay's private certificate is refused.
#include "RelayFixtures.h"
#include "support/TestRegistry.h"
#include "support/TestRelay.h"
#include "link/RelaySettings.h"
#include "link/TWebSockets.h"
#include "model/TIni.h"

#include <QTemporaryDir>
#include <QTest>

using namespace std::chrono_literals;
using testsupport::TestRelay;

namespace {

using rfix::kId;
using rfix::waitForRequest;

// Points the program folder at a test's directory for one scope. QVERIFY and QCOMPARE return from
// the test on failure, so the reset sits in the destructor, where an early return cannot skip it
// and leave the folder set for the next test.
class ProgramFolderAt {
public:
    explicit ProgramFolderAt(const QString &folder) { SetProgramFolder(folder); }
    ~ProgramFolderAt() { SetProgramFolder(QString()); }
};

} // namespace

class TstRelaySettings : public QObject {
    Q_OBJECT
private slots:
    void upgradeFollowsTheSettingsFile()
    {
        TestRelay relay;
        QTemporaryDir dir;
        // Declared after the temporary directory and therefore destroyed before it: the program
        // folder is reset while the directory still exists.
        ProgramFolderAt at(dir.path());
        {
            // The inner block ends the life of the TIni before ReadRelaySettings is called.
            TIni ini(SettingsFilePath());
            QVERIFY(ini.ok());
            QVERIFY(ini.WriteString("RELAY", "HOST", "localhost"));
            QVERIFY(ini.WriteInteger("RELAY", "PORT", relay.port()));
            QVERIFY(ini.WriteString("RELAY", "ORIGIN", "wss://relay.site.example"));
            QVERIFY(ini.WriteString("RELAY", "CAFILE", relay.caFile()));
        }
        TWebSockets c(nullptr, ReadRelaySettings());
        QCOMPARE(c.Host, QString("localhost"));
        QCOMPARE(c.Port, int(relay.port()));
        // The identifier and the codes are set before Connect(), since the upgrade request carries
        // them.
        c.ID = kId;
        QVERIFY(c.ConvUserPasswor("1234", "5678"));
        QVERIFY2(c.Connect() == hsConnected, qPrintable(c.LastError()));
        QVERIFY(waitForRequest(relay));
        const QByteArray request = relay.requests().value(0);
        // The match runs up to the line end, so it also fixes that the Host header holds the bare
        // name without the port, although the relay listens on a port of its own.
        QVERIFY2(request.contains("\r\nHost: localhost\r\n"), request.constData());
        QVERIFY2(request.contains("\r\nOrigin: wss://relay.site.example\r\n"), request.constData());
        QCOMPARE(relay.faults(), QStringList());
    }

    void noCaFileTrustsOnlyTheSystemRoots()
    {
        TestRelay relay;
        QTemporaryDir dir;
        ProgramFolderAt at(dir.path());
        {
            // ORIGIN and CAFILE are left out on purpose: the checks below expect the default
            // origin for the one and an empty path for the other.
            TIni ini(SettingsFilePath());
            QVERIFY(ini.WriteString("RELAY", "HOST", "127.0.0.1"));
            QVERIFY(ini.WriteInteger("RELAY", "PORT", relay.port()));
        }
        const RelaySettings settings = ReadRelaySettings();
        QCOMPARE(settings.origin, QString("wss://cloud.tremavo.example"));
        QCOMPARE(settings.caFile, QString());
        TWebSockets c(nullptr, settings);
        c.ID = kId;
        QVERIFY(c.ConvUserPasswor("1234", "5678"));
        QCOMPARE(c.Connect(), hsDisconnected);
        QVERIFY2(c.LastError().contains("certificate", Qt::CaseInsensitive), qPrintable(c.LastError()));
        // The codes were set before Connect(), so the missing request shows that the certificate
        // was refused before they could be sent.
        QCOMPARE(relay.requests(), QList<QByteArray>());
    }
};

TREMAVO_TEST(TstRelaySettings)
#include "tst_relaysettings.moc"
