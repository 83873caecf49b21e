// A relay connect for the current installation: its panel identifier and codes
// reach the test relay; an identifier that is not 32 letters or digits, or a
// relay whose certificate is not trusted, ends the connect with one message.
#include "RelayFixtures.h"
#include "support/TestRegistry.h"
#include "support/TestRelay.h"
#include "link/RelayConnect.h"
#include "link/RelayMessageSink.h"
#include "link/TWebSockets.h"
#include "model/TDM.h"
#include "model/TIni.h"

#include <QTemporaryDir>
#include <QTest>

using namespace std::chrono_literals;
using testsupport::TestRelay;

// Lets the certificate kind be a column type in the data table, which addColumn and QFETCH handle
// through the meta-type system.
Q_DECLARE_METATYPE(TestRelay::Certificate)

namespace {

using rfix::kId;
using rfix::waitForRequest;
using rfix::credentialOf;

// Keeps the relay messages in the order they arrive, so a test can check both the wording and that
// exactly one, or none, was reported.
struct Recorder : RelayMessageSink {
    QStringList messages;
    void RelayMessage(const QString &text) override { messages << text; }
};

// Settings under which a connect to the given relay is expected to succeed. The port comes from
// the running relay and the CA file lets its certificate be verified; a test that needs a refusal
// changes one of these fields afterwards.
RelaySettings settingsFor(const TestRelay &relay)
{
    RelaySettings s;
    s.host = QStringLiteral("127.0.0.1");
    s.port = relay.port();
    s.caFile = relay.caFile();
    s.connectTimeout = 3000ms;
    return s;
}

} // namespace

class TstRelayConnect : public QObject {
    Q_OBJECT
    QTemporaryDir m_dir;

private slots:
    void initTestCase() { SetProgramFolder(m_dir.path()); } // no settings file: the built-in codes
    void cleanupTestCase() { SetProgramFolder(QString()); }

    void installationsPanelAndCodes()
    {
        TestRelay relay;
        TDM dm;
        QVERIFY(dm.AddDataSet(4).ok());
        dm.CDSet_Tremavo->edit();
        dm.CDSet_Tremavo_Net_IDCode->setAsString(kId);
        dm.CDSet_Tremavo_PswInstallatore->setAsString(QStringLiteral("123456"));
        dm.CDSet_Tremavo->post();
        const RelayLogin login = RelayLoginOf(dm);
        QCOMPARE(login.panelId, kId);
        QCOMPARE(login.installerCode, QString("123456"));
        QCOMPARE(login.remoteCode, QString("405162"));

        Recorder rec;
        auto client = ConnectRelay(settingsFor(relay), login, &rec);
        QVERIFY2(client, qPrintable(rec.messages.join('|')));
        QCOMPARE(client->Status(), hsConnected);
        QVERIFY(waitForRequest(relay));
        const QByteArray request = relay.requests().value(0);
        QVERIFY(request.startsWith("GET /ws/admin?centralID=" + kId.toLatin1() + " HTTP/1.1\r\n"));
        QCOMPARE(credentialOf(request), QString("123456:405162"));
        QCOMPARE(relay.faults(), QStringList());
        QCOMPARE(rec.messages, QStringList());
    }

    void panelIdRefusedBeforeAnyByte_data()
    {
        QTest::addColumn<QString>("id");
        QTest::newRow("empty") << QString();
        QTest::newRow("31 characters") << kId.left(31);
        QTest::newRow("33 characters") << kId + "0";
        QTest::newRow("a dash") << QString(kId).replace(8, 1, "-");
        // The blank replaces the last character, so the length stays 32. Code that trimmed the
        // text first would see 31 characters, and code that checked the length alone would accept
        // it.
        QTest::newRow("a blank") << QString(kId).replace(31, 1, " ");
        // U+00D1 counts as a letter in Unicode, so a general letter test would let it through; the
        // identifier must be ASCII.
        QTest::newRow("a letter beyond ASCII") << QString(kId).replace(0, 1, QChar(0x00D1));
        // Two characters are replaced by two, which keeps the length at 32. The identifier goes
        // into the request line, where a CR LF would end the line early.
        QTest::newRow("a line break") << QString(kId).replace(16, 2, "\r\n");
    }
    void panelIdRefusedBeforeAnyByte()
    {
        QFETCH(QString, id);
        TestRelay relay;
        Recorder rec;
        auto client = ConnectRelay(settingsFor(relay), {id, "940273", "405162"}, &rec);
        QVERIFY(!client);
        QCOMPARE(rec.messages, QStringList({"Ingrese el dato del panel"}));
        // Gives a connection that was started anyway 50 ms to show up at the relay. The check
        // after it then asks with a zero timeout and adds no wait of its own.
        QTest::qWait(50);
        QVERIFY(!relay.waitForSessions(1, 0ms));
    }

    void untrustedRelayRefused_data()
    {
        QTest::addColumn<TestRelay::Certificate>("certificate");
        QTest::addColumn<QString>("host");
        QTest::newRow("another CA") << TestRelay::Certificate::Untrusted << "127.0.0.1";
        QTest::newRow("another name") << TestRelay::Certificate::OtherName << "localhost";
    }
    void untrustedRelayRefused()
    {
        QFETCH(TestRelay::Certificate, certificate);
        QFETCH(QString, host);
        TestRelay relay({TestRelay::Behaviour::Reply, certificate});
        RelaySettings settings = settingsFor(relay);
        settings.host = host;
        Recorder rec;
        auto client = ConnectRelay(settings, {kId, "940273", "405162"}, &rec);
        QVERIFY(!client);
        QCOMPARE(rec.messages.size(), 1);
        QVERIFY2(rec.messages[0].contains("certificate", Qt::CaseInsensitive), qPrintable(rec.messages[0]));
        // The request would carry the Authorization header, so an empty list also shows that the
        // codes were not sent to a relay that failed the certificate check.
        QCOMPARE(relay.requests(), QList<QByteArray>());
    }
};

TREMAVO_TEST(TstRelayConnect)
#include "tst_relayconnect.moc"
