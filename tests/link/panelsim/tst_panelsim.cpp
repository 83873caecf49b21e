#include "support/SimPanelLinkHost.h"
#include "support/TestRegistry.h"
#include "support/ToolRunner.h"
#include "link/LinkSession.h"
#include "link/PanelExchange.h"
#include "model/SystemLimits.h"

#include <QProcess>
#include <QTest>

namespace {

QString toolPath()
{
    return testsupport::builtProgram(QStringLiteral("panel-sim"));
}

// Opens, as the serial port, the device path the started panel prints first.
void attach(QProcess &sim, testsupport::SimPanelLinkHost &host, LinkSession &session, PanelExchange &ex, int baud,
            QString &device)
{
    QVERIFY(sim.waitForStarted(5000));
    QVERIFY(sim.waitForReadyRead(5000));
    device = QString::fromLocal8Bit(sim.readLine()).trimmed();
    QVERIFY2(device.startsWith(QStringLiteral("/dev/")), qPrintable(device));
    host.choice = device;
    ex.SetFirstByteDeadline(2000);
    session.SerialPort = std::make_unique<serial::BlockSerial>();
    QVERIFY(session.SerialPort->Configure(baud));
    QVERIFY2(session.SerialPort->Open(device), qPrintable(session.SerialPort->LastErrorText()));
}

} // namespace

class TstPanelSimTool : public QObject {
    Q_OBJECT
private slots:
    void servesAPanelUntilStdinCloses_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<int>("baud");
        QTest::newRow("unpaced") << QStringList{} << 115200;
        QTest::newRow("paced at 19200") << QStringList{QStringLiteral("--baud"), QStringLiteral("19200")} << 19200;
        QTest::newRow("paced at 115200") << QStringList{QStringLiteral("--baud"), QStringLiteral("115200")} << 115200;
    }
    void servesAPanelUntilStdinCloses()
    {
        QFETCH(QStringList, args);
        QFETCH(int, baud);
        QVERIFY2(QFile::exists(toolPath()), qPrintable(toolPath()));
        QProcess sim;
        sim.start(toolPath(), args + QStringList{QStringLiteral("--login-status"), QStringLiteral("82")});
        QString device;
        testsupport::SimPanelLinkHost host;
        LinkSession session;
        PanelExchange ex(host, session);
        attach(sim, host, session, ex, baud, device);
        if (QTest::currentTestFailed())
            return;
        const std::uint8_t read[] = {0};
        QCOMPARE(TErrorName(ex.ErrorSendData(2, 0, read, false, 64)), TErrorName(SENDOK));
        const std::uint8_t code[] = {'1', '2', '3', '4', '5', '6'};
        QCOMPARE(TErrorName(ex.ErrorSendData(0, 0, code, false, 1)), TErrorName(TELENABLE));
        session.SerialPort.reset();

        sim.closeWriteChannel();
        QVERIFY(sim.waitForFinished(5000));
        QCOMPARE(sim.exitStatus(), QProcess::NormalExit);
        QCOMPARE(sim.exitCode(), 0);
        QVERIFY(sim.readAllStandardError().contains("2 requests served"));
    }

    // Started in the background from a script, stdin is /dev/null: the panel serves on
    // until it is stopped, and says which panel it plays.
    void servesWithoutStdin()
    {
        QProcess sim;
        sim.setStandardInputFile(QProcess::nullDevice());
        sim.start(toolPath(), QStringList{});
        QString device;
        testsupport::SimPanelLinkHost host;
        LinkSession session;
        PanelExchange ex(host, session);
        attach(sim, host, session, ex, 115200, device);
        if (QTest::currentTestFailed())
            return;
        const std::uint8_t read[] = {0};
        QCOMPARE(TErrorName(ex.ErrorSendData(2, 0, read, false, 64)), TErrorName(SENDOK));
        session.SerialPort.reset();

        QCOMPARE(sim.state(), QProcess::Running);
        sim.terminate();
        QVERIFY(sim.waitForFinished(5000));
        QCOMPARE(sim.exitCode(), 0);
        const QByteArray err = sim.readAllStandardError();
        QVERIFY2(err.startsWith("panel-sim: serving on " + device.toLocal8Bit()
                                + " as MODEL Tarsel, ID:1, firmware 1.07, hardware H2.1\n"),
                 err.constData());
        QVERIFY(err.contains("1 requests served"));
    }

    // --model N plays that model: its code in the status read, its name on stderr.
    void playsTheModelItIsGiven_data()
    {
        QTest::addColumn<int>("model");
        for (int m = 1; m <= 7; ++m)
            QTest::newRow(qPrintable(PanelModelNames[m])) << m;
    }
    void playsTheModelItIsGiven()
    {
        QFETCH(int, model);
        QProcess sim;
        sim.setStandardInputFile(QProcess::nullDevice());
        sim.start(toolPath(), {QStringLiteral("--model"), QString::number(model)});
        QString device;
        testsupport::SimPanelLinkHost host;
        LinkSession session;
        PanelExchange ex(host, session);
        attach(sim, host, session, ex, 115200, device);
        if (QTest::currentTestFailed())
            return;
        const std::uint8_t read[] = {0};
        QCOMPARE(TErrorName(ex.ErrorSendData(1, 0, read, false, 64)), TErrorName(SENDOK));
        QCOMPARE(int(session.ReplyData[60]), model);
        session.SerialPort.reset();
        sim.terminate();
        QVERIFY(sim.waitForFinished(5000));
        QCOMPARE(sim.exitCode(), 0);
        const QByteArray err = sim.readAllStandardError();
        QVERIFY2(err.startsWith("panel-sim: serving on " + device.toLocal8Bit() + " as " + PanelModelNames[model].toLatin1()
                                + ", ID:" + QByteArray::number(model) + ", firmware 1.07, hardware H2.1\n"),
                 err.constData());
    }

    void refusesBadArguments_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QByteArray>("message");
        QTest::newRow("odd baud") << QStringList{QStringLiteral("--baud"), QStringLiteral("9600")}
                                  << QByteArray("panel-sim: --baud takes 19200 or 115200\n");
        QTest::newRow("bad status") << QStringList{QStringLiteral("--login-status"), QStringLiteral("zz")}
                                    << QByteArray("panel-sim: --login-status takes one hex byte\n");
        QTest::newRow("unknown option") << QStringList{QStringLiteral("--fast")}
                                        << QByteArray("panel-sim: Unknown option 'fast'; see 'panel-sim --help'\n");
        for (const char *model : {"0", "8", "Tarsel"})
            QTest::newRow(qPrintable(QStringLiteral("model %1").arg(QLatin1String(model))))
                << QStringList{QStringLiteral("--model"), QLatin1String(model)}
                << QByteArray("panel-sim: --model takes a panel model, 1..7\n");
        QTest::newRow("an argument") << QStringList{QStringLiteral("19200")}
                                     << QByteArray("panel-sim: takes no arguments, 1 given; see 'panel-sim --help'\n");
        QTest::newRow("a value missing") << QStringList{QStringLiteral("--baud")}
                                         << QByteArray("panel-sim: Missing value after '--baud'; see 'panel-sim --help'\n");
    }
    void refusesBadArguments()
    {
        QFETCH(QStringList, args);
        QFETCH(QByteArray, message);
        QProcess sim;
        sim.start(toolPath(), args);
        QVERIFY(sim.waitForFinished(5000));
        QCOMPARE(sim.exitCode(), 2);
        QVERIFY(sim.readAllStandardOutput().isEmpty());
        QCOMPARE(sim.readAllStandardError(), message);
    }

    void helpListsTheOptions_data()
    {
        QTest::addColumn<QString>("option");
        QTest::newRow("long") << "--help";
        QTest::newRow("short") << "-h";
    }
    void helpListsTheOptions()
    {
        QFETCH(QString, option);
        QProcess sim;
        sim.start(toolPath(), {option});
        QVERIFY(sim.waitForFinished(5000));
        QCOMPARE(sim.exitCode(), 0);
        const QByteArray out = sim.readAllStandardOutput();
        QVERIFY2(out.startsWith("usage: panel-sim [options]\n"), out.constData());
        for (const char *o : {"--baud <BAUD>", "--model <N>", "\n  1  Tarsel\n", "\n  7  DoltamGPRS\n",
                              "--login-status <HEX>", "--keep-running"})
            QVERIFY2(out.contains(o), o);
    }
};

TREMAVO_TEST(TstPanelSimTool)
#include "tst_panelsim.moc"
