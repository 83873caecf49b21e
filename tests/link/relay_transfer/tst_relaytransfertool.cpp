// tremavo-tool transfer --relay: the built tool against the test relay on
// 127.0.0.1 (its CA in a file), a database file on disk, and the refusals that
// must end the run before anything reaches the relay.
#include "RelayFixtures.h"
#include "support/TestRegistry.h"
#include "support/TestRelay.h"
#include "support/ToolRunner.h"
#include "model/TDM.h"
#include "model/TIni.h"
#include "support/NewInstallation.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using testsupport::TestRelay;

// Needed because the certificate kind is a column of refusedConnect_data.
Q_DECLARE_METATYPE(TestRelay::Certificate)

namespace {

using rfix::kId;
using rfix::credentialOf;

QString toolPath()
{
    return testsupport::builtProgram(QStringLiteral("tremavo-tool"));
}

// A database with one new Tarsel installation (id 1, the built-in codes) whose
// panel identifier is `panelId`.
QString writeDatabase(const QTemporaryDir &dir, const QString &panelId)
{
    SetProgramFolder(dir.path()); // no settings file there: the built-in codes
    TDM dm;
    testsupport::newInstallation(dm, 1);
    SetProgramFolder(QString());
    dm.CDSet_Tremavo->edit();
    dm.CDSet_Tremavo_Net_IDCode->setAsString(panelId);
    dm.CDSet_Tremavo->post();
    const QString path = dir.filePath(QStringLiteral("db.cds"));
    return dm.SaveToFile(path) ? path : QString();
}

// What one run of the tool left behind, with the two output streams kept apart because the tests
// expect progress on one and refusals on the other.
struct ToolRun {
    int exitCode = -1;
    QStringList lines;  // stdout
    QStringList errors; // stderr
};

// Runs the tool with "transfer" put before the given arguments. Empty lines are dropped from both
// streams, so the comparisons do not see blank lines, and output without text gives an empty list.
ToolRun runTool(const QStringList &args)
{
    const testsupport::ProgramRun p =
        testsupport::runBuiltProgram(QStringLiteral("tremavo-tool"), QStringList{QStringLiteral("transfer")} + args);
    ToolRun r;
    r.exitCode = p.exitCode;
    r.lines = QString::fromUtf8(p.out).split(u'\n', Qt::SkipEmptyParts);
    r.errors = QString::fromUtf8(p.err).split(u'\n', Qt::SkipEmptyParts);
    return r;
}

QString describe(const ToolRun &r)
{
    // The two texts go into one arg() call, which replaces %2 and %3 in a single pass. With
    // chained calls, a percent sign followed by a digit in the tool's stdout could be taken for a
    // placeholder.
    return QStringLiteral("exit %1\nstdout:\n%2\nstderr:\n%3").arg(r.exitCode).arg(r.lines.join(u'\n'), r.errors.join(u'\n'));
}

// The first lines of a status read, numbered from 1 up to `parts` out of a fixed total of 7:
// statusLines(2) gives "status part 1/7: LOGINADMIN" and "status part 2/7: LOGINADMIN".
QStringList statusLines(int parts)
{
    QStringList l;
    for (int p = 1; p <= parts; ++p)
        l << QStringLiteral("status part %1/7: LOGINADMIN").arg(p);
    return l;
}

// As on the serial line: the last part's decode shows the versions, the end of the
// section the identity.
QStringList monitoringLines()
{
    // The helper is asked for six parts only, because the version line comes before the status
    // line of part 7; statusLines(7) would leave no place for it.
    return statusLines(6) << QStringLiteral("Ver. FW: 1.07 HW: H2.1") << QStringLiteral("status part 7/7: LOGINADMIN")
                          << QStringLiteral("ID:1") << QStringLiteral("MODEL Tarsel")
                          << QStringLiteral("Operación exitosa");
}

} // namespace

class TstRelayTransferTool : public QObject {
    Q_OBJECT
    QTemporaryDir m_dir;

private slots:
    // Fails the whole test class at once, with the path that was looked for, when the tool has not
    // been built.
    void initTestCase() { QVERIFY2(QFile::exists(toolPath()), qPrintable(toolPath())); }

    void monitoringCycle_data()
    {
        QTest::addColumn<QString>("stored");  // the installation's _Net_IDCode
        QTest::addColumn<QString>("panelId"); // --panel-id; empty: none given
        QTest::newRow("identifier given for the run") << QString() << kId;
        // The stored identifier is well formed as well, 32 characters long, so the run can only
        // show kId at the relay if the argument wins over the database.
        QTest::newRow("identifier given over a stored one") << "FFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFF" << kId;
        QTest::newRow("the installation's identifier") << kId << QString();
    }
    void monitoringCycle()
    {
        QFETCH(QString, stored);
        QFETCH(QString, panelId);
        QTemporaryDir dir;
        const QString db = writeDatabase(dir, stored);
        QVERIFY(!db.isEmpty());
        TestRelay relay;
        // The port is read from the running relay, so the argument list can only be put together
        // once the relay exists.
        QStringList args{"--db", db, "--installation", "1", "--relay", QStringLiteral("127.0.0.1:%1").arg(relay.port()),
                         "--ca", relay.caFile()};
        if (!panelId.isEmpty())
            args << "--panel-id" << panelId;
        const ToolRun r = runTool(args << "100");
        QVERIFY2(r.exitCode == 0, qPrintable(describe(r)));
        // Compares the complete stdout in order: a missing, additional or misplaced line fails the
        // test, and describe() then prints both streams.
        QVERIFY2(r.lines == monitoringLines(), qPrintable(describe(r)));
        QCOMPARE(r.errors, QStringList());

        QCOMPARE(relay.requests().size(), 1);
        const QByteArray request = relay.requests()[0];
        QVERIFY2(request.startsWith("GET /ws/admin?centralID=" + kId.toLatin1() + " HTTP/1.1\r\n"), request.constData());
        QVERIFY(request.contains("\r\nHost: 127.0.0.1\r\n"));
        QCOMPARE(credentialOf(request), QString("940273:405162")); // installer code, remote-management code
        // One reply for each of the seven status parts. A login frame, as in loginThenStatus,
        // would make it eight.
        QCOMPARE(relay.replies(), 7);
        QCOMPARE(relay.faults(), QStringList());
        // The tool has already exited here; what is waited for is the relay noticing that its
        // single session is over.
        QVERIFY(relay.waitForSessionsEnded(1));
    }

    // The login goes first and is answered over the relay; what follows depends on
    // the sections the codec knows, so only the start of the run is checked.
    void loginThenStatus()
    {
        QTemporaryDir dir;
        const QString db = writeDatabase(dir, kId);
        QVERIFY(!db.isEmpty());
        TestRelay relay;
        const ToolRun r = runTool({"--db", db, "--installation", "1", "--relay",
                                   QStringLiteral("127.0.0.1:%1").arg(relay.port()), "--ca", relay.caFile(), "3"});
        // Checked before the comparison so that a run that stopped early is reported with its
        // whole output. Seven lines are one login line and six status lines; the seventh status
        // line is left out because the version line may come before it, as in monitoringLines().
        QVERIFY2(r.lines.size() >= 7, qPrintable(describe(r)));
        QCOMPARE(r.lines.mid(0, 7), QStringList{QStringLiteral("login: LOGINADMIN")} + statusLines(6));
        // One login frame and seven status parts make at least eight frames. What comes after them
        // is not fixed, and neither is the exit code.
        QVERIFY(relay.frames().size() >= 8);
        QCOMPARE(relay.faults(), QStringList());
    }

    // TLS is up, then the relay refuses the session: the client's message is printed
    // as the program would show it and the transfer fails.
    void upgradeRefused()
    {
        QTemporaryDir dir;
        const QString db = writeDatabase(dir, kId);
        QVERIFY(!db.isEmpty());
        // The relay still reads the request before it refuses, which is why one request but no
        // frame is expected below.
        TestRelay relay({TestRelay::Behaviour::RefuseUpgrade});
        const ToolRun r = runTool({"--db", db, "--installation", "1", "--relay",
                                   QStringLiteral("127.0.0.1:%1").arg(relay.port()), "--ca", relay.caFile(), "100"});
        // Exit code 1 stands for a transfer that failed after the arguments were accepted;
        // badArguments expects 2.
        QVERIFY2(r.exitCode == 1, qPrintable(describe(r)));
        QVERIFY2(r.lines.contains(QStringLiteral("no match handshake...El sistema no responde !!!")), qPrintable(describe(r)));
        QVERIFY(!r.lines.contains(QStringLiteral("Operación exitosa")));
        QCOMPARE(relay.requests().size(), 1);
        QCOMPARE(relay.frames().size(), 0);
    }

    // The first three rows vary the certificate, the host or the CA and keep a good identifier;
    // the last two keep a good relay and vary the identifier. Each row thus has one reason to be
    // refused, and `message` tells which one was reported.
    void refusedConnect_data()
    {
        QTest::addColumn<TestRelay::Certificate>("certificate");
        QTest::addColumn<QString>("host");
        QTest::addColumn<bool>("withCa");
        QTest::addColumn<QString>("stored");  // _Net_IDCode
        QTest::addColumn<QString>("message"); // in the one line on stderr
        QTest::newRow("certificate of another CA")
            << TestRelay::Certificate::Untrusted << "127.0.0.1" << true << kId << "certificate";
        QTest::newRow("certificate for another name")
            << TestRelay::Certificate::OtherName << "localhost" << true << kId << "certificate";
        // The certificate and the name are those of a successful run; leaving out --ca is the one
        // difference.
        QTest::newRow("no CA file: the system's roots only")
            << TestRelay::Certificate::Good << "127.0.0.1" << false << kId << "certificate";
        QTest::newRow("the installation has no identifier")
            << TestRelay::Certificate::Good << "127.0.0.1" << true << QString() << "Ingrese el dato del panel";
        QTest::newRow("the installation's identifier is too short")
            << TestRelay::Certificate::Good << "127.0.0.1" << true << kId.left(31) << "Ingrese el dato del panel";
    }
    void refusedConnect()
    {
        QFETCH(TestRelay::Certificate, certificate);
        QFETCH(QString, host);
        QFETCH(bool, withCa);
        QFETCH(QString, stored);
        QFETCH(QString, message);
        QTemporaryDir dir;
        const QString db = writeDatabase(dir, stored);
        QVERIFY(!db.isEmpty());
        TestRelay relay({TestRelay::Behaviour::Reply, certificate});
        QStringList args{"--db", db, "--installation", "1", "--relay", QStringLiteral("%1:%2").arg(host).arg(relay.port())};
        if (withCa)
            args << "--ca" << relay.caFile();
        const ToolRun r = runTool(args << "100");
        QVERIFY2(r.exitCode == 1, qPrintable(describe(r)));
        // A single line on stderr, made of the program name, the endpoint as it was given and then
        // the reason, for example "tremavo-tool: localhost:" followed by the port and the message.
        QCOMPARE(r.errors.size(), 1);
        QVERIFY2(r.errors[0].startsWith(QStringLiteral("tremavo-tool: %1:%2: ").arg(host).arg(relay.port())),
                 qPrintable(r.errors[0]));
        QVERIFY2(r.errors[0].contains(message, Qt::CaseInsensitive), qPrintable(r.errors[0]));
        QVERIFY(!r.lines.contains(QStringLiteral("Operación exitosa")));
        // No status part may be reported, not even a failed one: the run has to end at the
        // connect.
        for (const QString &l : r.lines)
            QVERIFY2(!l.startsWith(QStringLiteral("status part")), qPrintable(l));
        // Requests are checked here rather than sessions, since a certificate can only be judged
        // after a connection to the relay has been opened.
        QCOMPARE(relay.requests(), QList<QByteArray>());
    }

    // An "@" stands for the endpoint of the relay. The rows are built before the test body starts
    // its relay, so the port is not known yet and is filled in by badArguments().
    void badArguments_data()
    {
        QTest::addColumn<QStringList>("args"); // after --db FILE --installation 1
        QTest::addColumn<QString>("message");
        QTest::newRow("panel id of 31") << QStringList{"--relay", "@", "--panel-id", kId.left(31), "100"} << "--panel-id";
        QTest::newRow("panel id of 33") << QStringList{"--relay", "@", "--panel-id", kId + "A", "100"} << "--panel-id";
        // One character is exchanged for another, which keeps the length at 32, so the dash itself
        // must be the reason for the refusal.
        QTest::newRow("panel id with a dash")
            << QStringList{"--relay", "@", "--panel-id", QString(kId).replace(3, 1, "-"), "100"} << "--panel-id";
        QTest::newRow("relay without a port") << QStringList{"--relay", "127.0.0.1", "100"} << "--relay";
        QTest::newRow("relay port 0") << QStringList{"--relay", "127.0.0.1:0", "100"} << "--relay";
        QTest::newRow("relay port not a number") << QStringList{"--relay", "127.0.0.1:https", "100"} << "--relay";
        QTest::newRow("relay host with a blank") << QStringList{"--relay", "a b:443", "100"} << "--relay";
        QTest::newRow("relay and port") << QStringList{"--relay", "@", "--port", "/dev/null", "100"} << "--port or --relay";
        QTest::newRow("CA without relay") << QStringList{"--port", "/dev/null", "--ca", "x.pem", "100"} << "--ca";
        // The identifier is well formed, which leaves the missing --relay as the reason.
        QTest::newRow("panel id without relay") << QStringList{"--port", "/dev/null", "--panel-id", kId, "100"} << "--panel-id";
    }
    void badArguments()
    {
        QFETCH(QStringList, args);
        QFETCH(QString, message);
        TestRelay relay;
        QTemporaryDir dir;
        // The stored identifier is valid, so a refusal cannot come from the database.
        const QString db = writeDatabase(dir, kId);
        QVERIFY(!db.isEmpty());
        // Replaces the "@" wherever it occurs in an argument; rows without one pass through
        // unchanged.
        args.replaceInStrings(QStringLiteral("@"), QStringLiteral("127.0.0.1:%1").arg(relay.port()));
        const ToolRun r = runTool(QStringList{"--db", db, "--installation", "1"} + args);
        QVERIFY2(r.exitCode == 2, qPrintable(describe(r)));
        // Only the first stderr line must name the option; further lines may follow it.
        QVERIFY2(!r.errors.isEmpty() && r.errors[0].contains(message), qPrintable(describe(r)));
        QCOMPARE(r.lines, QStringList());
        // Stricter than in refusedConnect: bad arguments must be found before a connection is
        // opened, so not even a session may exist.
        QVERIFY(!relay.waitForSessions(1, std::chrono::milliseconds(0)));
    }
};

TREMAVO_TEST(TstRelayTransferTool)
#include "tst_relaytransfertool.moc"
