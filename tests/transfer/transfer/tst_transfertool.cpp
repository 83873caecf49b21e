// tremavo-tool transfer against the panel-sim tool: both built binaries, a
// real pseudo-terminal between them, a database file on disk.
#include "codec/ComSetRig.h"
#include "support/TestRegistry.h"
#include "support/ToolRunner.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {

// A database with installation 7 of the given model.
QString writeDatabase(const QTemporaryDir &dir, const QString &model)
{
    TDM dm;
    rig::addInstallation(dm, 3, QStringLiteral("MODEL Vorden"), QStringLiteral("111111"));
    rig::addInstallation(dm, 7, model, QStringLiteral("123456"));
    const QString path = dir.filePath(QStringLiteral("db.cds"));
    const TDMResult r = dm.SaveToFile(path);
    return r ? path : QString();
}

// Owns one simulator process for the length of a test. A failing QVERIFY returns from the test
// function, and the destructor still ends the process then.
struct PanelSim {
    QProcess process;
    QString device;

    // Returns true only once the simulator has printed its terminal's path as its first line of
    // output; device is usable from then on. Starting and first output may each take up to 5
    // seconds.
    bool start(const QStringList &args = {})
    {
        process.start(testsupport::builtProgram(QStringLiteral("panel-sim")), args);
        if (!process.waitForStarted(5000) || !process.waitForReadyRead(5000))
            return false;
        // trimmed() drops the line ending, which would otherwise become part of the --port
        // argument.
        device = QString::fromLocal8Bit(process.readLine()).trimmed();
        return device.startsWith(QStringLiteral("/dev/"));
    }
    ~PanelSim()
    {
        // Closing the channel gives the simulator end of file on its standard input. It then has 5
        // seconds to finish by itself before it is killed.
        process.closeWriteChannel();
        if (!process.waitForFinished(5000))
            process.kill();
    }
};

struct ToolRun {
    int exitCode = -1;
    QStringList lines;
    QString errors;
};

// Puts the transfer subcommand ahead of args. Empty lines are dropped from the output, so the
// final newline adds no entry and lines.last() is the last text printed.
ToolRun runTool(const QStringList &args)
{
    const testsupport::ProgramRun p =
        testsupport::runBuiltProgram(QStringLiteral("tremavo-tool"), QStringList{QStringLiteral("transfer")} + args);
    ToolRun r;
    r.exitCode = p.exitCode;
    r.lines = QString::fromUtf8(p.out).split(u'\n', Qt::SkipEmptyParts);
    r.errors = QString::fromUtf8(p.err);
    return r;
}

} // namespace

class TstTransferTool : public QObject {
    Q_OBJECT
private slots:
    void oneMonitoringCycle()
    {
        QTemporaryDir dir;
        const QString db = writeDatabase(dir, QStringLiteral("MODEL Tarsel"));
        QVERIFY(!db.isEmpty());
        PanelSim sim;
        QVERIFY(sim.start());
        const ToolRun r = runTool({QStringLiteral("--db"), db, QStringLiteral("--installation"), QStringLiteral("7"),
                                   QStringLiteral("--port"), sim.device, QStringLiteral("--fast"),
                                   QStringLiteral("--timeout"), QStringLiteral("60"), QStringLiteral("100")});
        // The exit code is checked before the lines so that a failed run reports the tool's own
        // errors and output.
        QVERIFY2(r.exitCode == 0, qPrintable(r.errors + r.lines.join(u'\n')));
        QStringList expected;
        // The loop stops at 6 because the version line is expected before "status part 7/7". With
        // the five lines added below, the list holds 11 entries, compared in exact order.
        for (int p = 1; p <= 6; ++p)
            expected << QStringLiteral("status part %1/7: LOGINADMIN").arg(p);
        // The last part's decode shows the versions; the end of the section the identity.
        expected << QStringLiteral("Ver. FW: 1.07 HW: H2.1") << QStringLiteral("status part 7/7: LOGINADMIN")
                 << QStringLiteral("ID:1") << QStringLiteral("MODEL Tarsel") << QStringLiteral("Operación exitosa");
        QCOMPARE(r.lines, expected);
    }

    void failuresExitNonZero_data()
    {
        QTest::addColumn<QStringList>("simArgs");
        QTest::addColumn<QString>("model");
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("last");
        QTest::newRow("remote management disabled")
            << QStringList{QStringLiteral("--login-status"), QStringLiteral("82")} << QStringLiteral("MODEL Tarsel")
            << QStringLiteral("3")
            << QStringLiteral("o el código de instalado está deshabilitado");
        QTest::newRow("other model refused") << QStringList{} << QStringLiteral("MODEL Vorden")
                                             << QStringLiteral("102")
                                             << QStringLiteral("La central es de otro modelo que la instalación.\n"
                                                               "La transferencia se ha detenido.");
        // The network page: section 51 reads, then 53 brings a network mode beyond its list.
        QTest::newRow("a reply that cannot be decoded")
            << QStringList{QStringLiteral("--block"), QStringLiteral("53:0:0105")} << QStringLiteral("MODEL Tarsel")
            << QStringLiteral("16") << QStringLiteral("Paquete de datos invalido ....");
    }
    void failuresExitNonZero()
    {
        QFETCH(QStringList, simArgs);
        QFETCH(QString, model);
        QFETCH(QString, command);
        QFETCH(QString, last);
        QTemporaryDir dir;
        const QString db = writeDatabase(dir, model);
        QVERIFY(!db.isEmpty());
        PanelSim sim;
        QVERIFY(sim.start(simArgs));
        const ToolRun r = runTool({QStringLiteral("--db"), db, QStringLiteral("--installation"), QStringLiteral("7"),
                                   QStringLiteral("--port"), sim.device, QStringLiteral("--fast"), command});
        QCOMPARE(r.exitCode, 1);
        // The last lines, as many as `last` has.
        const QStringList want = last.split(u'\n');
        QVERIFY(r.lines.size() >= want.size());
        QCOMPARE(r.lines.mid(r.lines.size() - want.size()), want);
        QVERIFY(!r.lines.contains(QStringLiteral("Operación exitosa")));
    }

    // Exit code 2 stands for arguments refused, 1 for a run that fails after they were accepted.
    // The rows expecting 2 name a database that is never created, so the arguments have to be
    // judged before the file is opened.
    void badArguments_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<int>("exitCode");
        QTest::newRow("nothing") << QStringList{} << 2;
        QTest::newRow("no port") << QStringList{QStringLiteral("--db"), QStringLiteral("x.cds"),
                                                QStringLiteral("--installation"), QStringLiteral("1"),
                                                QStringLiteral("100")}
                                 << 2;
        QTest::newRow("command without a list")
            << QStringList{QStringLiteral("--db"), QStringLiteral("x.cds"), QStringLiteral("--installation"),
                           QStringLiteral("1"), QStringLiteral("--port"), QStringLiteral("/dev/null"),
                           QStringLiteral("13")}
            << 2;
        // 20 is refused, while the monitoring cycle above passes 60 and succeeds.
        QTest::newRow("time-out out of range")
            << QStringList{QStringLiteral("--db"), QStringLiteral("x.cds"), QStringLiteral("--installation"),
                           QStringLiteral("1"), QStringLiteral("--port"), QStringLiteral("/dev/null"),
                           QStringLiteral("--timeout"), QStringLiteral("20"), QStringLiteral("100")}
            << 2;
        QTest::newRow("missing database") << QStringList{QStringLiteral("--db"), QStringLiteral("/nonexistent/x.cds"),
                                                         QStringLiteral("--installation"), QStringLiteral("1"),
                                                         QStringLiteral("--port"), QStringLiteral("/dev/null"),
                                                         QStringLiteral("100")}
                                          << 1;
    }
    void badArguments()
    {
        QFETCH(QStringList, args);
        QFETCH(int, exitCode);
        const ToolRun r = runTool(args);
        QCOMPARE(r.exitCode, exitCode);
        QVERIFY(!r.errors.isEmpty());
    }

    // The database holds only installations 3 and 7, so 9 is a valid argument with no record
    // behind it: exit code 1, not 2. No simulator is needed, and /dev/null fills the port.
    void unknownInstallation()
    {
        QTemporaryDir dir;
        const QString db = writeDatabase(dir, QStringLiteral("MODEL Tarsel"));
        const ToolRun r = runTool({QStringLiteral("--db"), db, QStringLiteral("--installation"), QStringLiteral("9"),
                                   QStringLiteral("--port"), QStringLiteral("/dev/null"), QStringLiteral("100")});
        QCOMPARE(r.exitCode, 1);
        QVERIFY(r.errors.contains(QStringLiteral("no installation 9")));
    }
};

// The moc include that follows is needed because the Q_OBJECT class is defined in this source file
// and not in a header.
TREMAVO_TEST(TstTransferTool)
#include "tst_transfertool.moc"
