/*
 * Runs the panel-sim program as a child process and talks to it over the device it offers. The
 * good case follows the program's life: the first line on standard output names the device,
 * SerialPort opens it, two requests go through PanelExchange, the port is released, and closing
 * standard input ends the program with exit code 0. The other case checks that bad arguments end
 * it with code 2.
 */
#include "support/SimPanelLinkHost.h"
#include "support/TestRegistry.h"
#include "support/ToolRunner.h"
#include "link/LinkGlobals.h"
#include "link/PanelExchange.h"

#include <QProcess>
#include <QTest>

namespace {

QString toolPath()
{
    return testsupport::builtProgram(QStringLiteral("panel-sim"));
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
        // This status is what the code request to section 0 below gets back, and the exchange
        // reports it as TELENABLE.
        sim.start(toolPath(), args + QStringList{QStringLiteral("--login-status"), QStringLiteral("82")});
        QVERIFY(sim.waitForStarted(5000));
        QVERIFY(sim.waitForReadyRead(5000));
        const QString device = QString::fromLocal8Bit(sim.readLine()).trimmed();
        QVERIFY2(device.startsWith(QStringLiteral("/dev/")), qPrintable(device));

        testsupport::SimPanelLinkHost host;
        host.choice = device;
        PanelExchange ex(host);
        ex.SetFirstByteDeadline(2000);
        SerialPort = std::make_unique<serial::BlockSerial>();
        QVERIFY(SerialPort->Configure(baud));
        QVERIFY2(SerialPort->Open(device), qPrintable(SerialPort->LastErrorText()));
        const std::uint8_t read[] = {0};
        QCOMPARE(TErrorName(ex.ErrorSendData(2, 0, read, false, 64)), TErrorName(SENDOK));
        const std::uint8_t code[] = {'1', '2', '3', '4', '5', '6'};
        QCOMPARE(TErrorName(ex.ErrorSendData(0, 0, code, false, 1)), TErrorName(TELENABLE));
        SerialPort.reset();

        // End of file on standard input is the program's signal to stop. The count on standard
        // error is read after the exit, when the output is complete; a resent request would make
        // it 3 and fail the test.
        sim.closeWriteChannel();
        QVERIFY(sim.waitForFinished(5000));
        QCOMPARE(sim.exitStatus(), QProcess::NormalExit);
        QCOMPARE(sim.exitCode(), 0);
        QVERIFY(sim.readAllStandardError().contains("2 requests served"));
    }

    void refusesBadArguments_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::newRow("odd baud") << QStringList{QStringLiteral("--baud"), QStringLiteral("9600")};
        QTest::newRow("bad status") << QStringList{QStringLiteral("--login-status"), QStringLiteral("zz")};
        QTest::newRow("unknown option") << QStringList{QStringLiteral("--fast")};
    }
    void refusesBadArguments()
    {
        QFETCH(QStringList, args);
        QProcess sim;
        sim.start(toolPath(), args);
        QVERIFY(sim.waitForFinished(5000));
        QCOMPARE(sim.exitCode(), 2);
        // A caller that reads the device name from the first line must get none here.
        QVERIFY(sim.readAllStandardOutput().isEmpty());
    }
};

TREMAVO_TEST(TstPanelSimTool)
#include "tst_panelsim.moc"
