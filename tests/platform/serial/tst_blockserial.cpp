/*
 * Runs a serial port object against a pseudo-terminal: the port opens the slave path while the
 * test plays the device at the other end through the master descriptor. Bytes cross in both
 * directions, and the line settings are read back with termios from the slave side. The time-out
 * arithmetic needs no terminal, because the port can take its clock from a callable. Many checks
 * rest on short real waits, so the lengths of the pauses and time-outs relative to each other
 * matter.
 */
#include "sim/Pty.h"
#include "support/TestRegistry.h"
#include "platform/serial/BlockSerial.h"

#include <QTest>
#include <poll.h>
#include <termios.h>
#include <unistd.h>
#include <vector>

using Bytes = std::vector<std::uint8_t>;

namespace {

// A write may take only part of the data, so done marks where the next one starts. When nothing is
// taken, the loop sleeps 1 ms and tries again, so it returns only once every byte of b is written.
void writeMaster(int fd, const Bytes &b)
{
    std::size_t done = 0;
    while (done < b.size()) {
        const ssize_t w = ::write(fd, b.data() + done, b.size() - done);
        if (w > 0)
            done += std::size_t(w);
        else
            ::usleep(1000);
    }
}

// The ms limit applies to each poll and not to the whole call, so a steady trickle can take longer
// than ms. Silence ends the loop with whatever has arrived, and callers notice a short result by
// comparing contents. The result can also be longer than want, since one read takes up to 256
// bytes.
Bytes readMaster(int fd, std::size_t want, int ms)
{
    Bytes out;
    while (out.size() < want) {
        pollfd p{fd, POLLIN, 0};
        if (::poll(&p, 1, ms) <= 0)
            break;
        std::uint8_t buf[256];
        const ssize_t n = ::read(fd, buf, sizeof buf);
        if (n > 0)
            out.insert(out.end(), buf, buf + n);
    }
    return out;
}

} // namespace

// Qt Test runs the private slots as test functions, and a slot ending in _data supplies the rows
// for the one it is named after.
class TstBlockSerial : public QObject {
    Q_OBJECT
private slots:
    void deadlineIsStrictAndWrapSafe_data()
    {
        QTest::addColumn<quint32>("start");
        QTest::addColumn<quint32>("now");
        QTest::addColumn<int>("ms");
        QTest::addColumn<bool>("passed");
        QTest::newRow("exactly the time-out") << 1000u << 6000u << 5000 << false;
        QTest::newRow("one past") << 1000u << 6001u << 5000 << true;
        QTest::newRow("well before") << 1000u << 1200u << 5000 << false;
        // From 0xFFFFFFF0 to 0x10 is 16 ticks up to the wrap and 16 after it, 32 in all. A limit
        // of 32 has therefore not passed, while 31 has. Comparing now with start directly would
        // fail here, because now is the smaller number.
        QTest::newRow("across the wrap, within") << 0xFFFFFFF0u << 0x10u << 32 << false;
        QTest::newRow("across the wrap, past") << 0xFFFFFFF0u << 0x10u << 31 << true;
        QTest::newRow("across the wrap, 4352 ms of 5000") << 0xFFFFF000u << 0x0100u << 5000 << false;
        QTest::newRow("across the wrap, 8192 ms of 5000") << 0xFFFFF000u << 0x1000u << 5000 << true;
        QTest::newRow("zero, same tick") << 77u << 77u << 0 << false;
        QTest::newRow("zero, next tick") << 77u << 78u << 0 << true;
    }
    void deadlineIsStrictAndWrapSafe()
    {
        QFETCH(quint32, start);
        QFETCH(quint32, now);
        QFETCH(int, ms);
        QFETCH(bool, passed);
        quint32 clock = start;
        // The lambda holds clock by reference, so the later assignment moves the port's time
        // without any waiting. The variable is declared before the port and so outlives it.
        serial::BlockSerial port([&clock] { return clock; });
        port.SetTimeout_RC();
        clock = now;
        QCOMPARE(port.GetTimeOut_RC(ms), passed);
    }

    void defaultClockIsMonotonicMilliseconds()
    {
        serial::BlockSerial port;
        port.SetTimeout_RC();
        // The margins are wide on purpose of the check: 10 s cannot plausibly pass between two
        // calls, and a 30 ms sleep is well beyond the 10 ms limit.
        QVERIFY(!port.GetTimeOut_RC(10000));
        QTest::qSleep(30);
        QVERIFY(port.GetTimeOut_RC(10));
    }

    void openFailureGivesAnErrorText()
    {
        serial::BlockSerial port;
        QVERIFY(!port.Open(QStringLiteral("/dev/tremavo-no-such-port")));
        QVERIFY(!port.LastErrorText().isEmpty());
        QVERIFY(!port.IsOpen());
        QVERIFY(port.Broken());
        const std::uint8_t b[] = {1};
        // Sending on a port that failed to open reports 0 bytes.
        QCOMPARE(port.Send(b), 0);
    }

    void sendAndReceiveOverAPty_data()
    {
        QTest::addColumn<int>("baud");
        QTest::newRow("19200") << 19200;
        QTest::newRow("115200") << 115200;
    }
    void sendAndReceiveOverAPty()
    {
        QFETCH(int, baud);
        sim::Pty pty;
        QVERIFY2(pty.ok(), qPrintable(pty.error()));
        serial::BlockSerial port;
        QVERIFY(port.Configure(baud));
        QVERIFY2(port.Open(pty.slavePath()), qPrintable(port.LastErrorText()));
        QCOMPARE(port.Baud(), baud);

        // The zero bytes inside the frame show that the length comes from the container and not
        // from a terminator.
        const Bytes out = {0x02, 0x00, 0x01, 0x00, 0x02, 0x00, 0x18, 0x03};
        QCOMPARE(port.Send(out), 8);
        QCOMPARE(readMaster(pty.master(), 8, 1000), out);

        // With a terminal's default control characters, 3 means interrupt and 4 means end of file.
        // The five bytes arrive as data only if the line does not interpret them.
        writeMaster(pty.master(), {1, 2, 3, 4, 5});
        std::uint8_t buf[16] = {};
        QCOMPARE(port.Receive(buf, 50), 5);
        QCOMPARE(Bytes(buf, buf + 5), (Bytes{1, 2, 3, 4, 5}));
    }

    void receiveStopsAtTheExpectedLength()
    {
        sim::Pty pty;
        serial::BlockSerial port;
        QVERIFY(port.Open(pty.slavePath()));
        // Length 4 told by the first byte; two more bytes follow in the same write.
        writeMaster(pty.master(), {4, 9, 9, 9, 7, 7});
        // The callback sees the bytes received so far and returns the total length, or -1 while it
        // cannot tell. Here the first byte, 4, counts itself, so the read ends after 4, 9, 9, 9
        // and leaves 7, 7.
        const auto byFirst = [](std::span<const std::uint8_t> got) { return got.empty() ? -1 : int(got[0]); };
        std::uint8_t buf[16] = {};
        QCOMPARE(port.Receive(buf, 200, byFirst), 4);
        // What came after stays for the next read.
        QCOMPARE(port.Receive(buf, 50), 2);
        QCOMPARE(int(buf[0]), 7);
    }

    void receiveWaitsPerByteAndEndsOnSilence()
    {
        sim::Pty pty;
        serial::BlockSerial port;
        QVERIFY(port.Open(pty.slavePath()));
        // A second piece after a pause shorter than the per-byte wait is read too.
        std::thread feeder([&] {
            writeMaster(pty.master(), {1, 2});
            std::this_thread::sleep_for(std::chrono::milliseconds(40));
            writeMaster(pty.master(), {3});
        });
        std::uint8_t buf[16] = {};
        const int n = port.Receive(buf, 400);
        // Join before the first comparison: a failing QCOMPARE returns from the function, and
        // destroying a thread that is still joinable ends the process.
        feeder.join();
        QCOMPARE(n, 3);
        // Nothing at all: the wait ends.
        QCOMPARE(port.Receive(buf, 50), 0);
        // The buffer's size bounds the read.
        writeMaster(pty.master(), Bytes(10, 0xAA));
        QTest::qWait(20);
        // Ten bytes are waiting, but the span holds four, so the call returns 4 and must not write
        // past it.
        QCOMPARE(port.Receive(std::span(buf, 4), 50), 4);
    }

    void flushDropsUnreadInput()
    {
        sim::Pty pty;
        serial::BlockSerial port;
        QVERIFY(port.Open(pty.slavePath()));
        writeMaster(pty.master(), {1, 2, 3});
        // The bytes must have reached the input queue before the flush. If they came after it, the
        // next Receive would read them and the check would fail.
        QTest::qWait(30);
        port.Flush();
        std::uint8_t buf[8];
        QCOMPARE(port.Receive(buf, 50), 0);
        writeMaster(pty.master(), {4});
        QTest::qWait(30);
        port.PurgeInput();
        QCOMPARE(port.Receive(buf, 50), 0);
    }

    void lineSettingsReachTheDevice_data()
    {
        QTest::addColumn<int>("baud");
        QTest::addColumn<int>("speed");
        // The speed column holds the termios constant, since cfgetospeed returns such a code and
        // not necessarily the baud number.
        QTest::newRow("slow") << 19200 << int(B19200);
        QTest::newRow("fast") << 115200 << int(B115200);
    }
    void lineSettingsReachTheDevice()
    {
        QFETCH(int, baud);
        QFETCH(int, speed);
        sim::Pty pty;
        serial::BlockSerial port;
        QVERIFY(port.Configure(baud));
        for (int round = 0; round < 2; ++round) {
            // The second round checks a reopen without configuring again.
            QVERIFY(port.Open(pty.slavePath()));
            termios t{};
            // The settings belong to the terminal device and not to one descriptor, so the slave
            // descriptor held by pty shows what the port set through its own. They are read while
            // the port is still open.
            QCOMPARE(tcgetattr(pty.slave(), &t), 0);
            QCOMPARE(int(cfgetospeed(&t)), speed);
            QCOMPARE(int(cfgetispeed(&t)), speed);
            QCOMPARE(int(t.c_cflag & CSIZE), int(CS8));
            QVERIFY(!(t.c_cflag & PARENB));
            QVERIFY(!(t.c_cflag & CSTOPB));
            QVERIFY(!(t.c_cflag & CRTSCTS));
            QVERIFY(!(t.c_iflag & (IXON | IXOFF)));
            // With ICANON set, input would be held back until a line ends, and ECHO would send
            // received bytes back to the master.
            QVERIFY(!(t.c_lflag & (ECHO | ICANON)));
            port.Close();
        }
    }

    void reopenKeepsTheLineSettings()
    {
        sim::Pty pty;
        serial::BlockSerial port;
        QVERIFY(port.Configure(115200));
        QVERIFY(port.Open(pty.slavePath()));
        port.Close();
        QVERIFY(!port.IsOpen());
        QVERIFY(port.Broken());
        QVERIFY(port.Open(pty.slavePath()));
        QCOMPARE(port.Baud(), 115200);
        // Close leaves the port broken and a successful Open clears that state, while the baud
        // rate survives both.
        QVERIFY(!port.Broken());
        const Bytes out = {9, 8};
        QCOMPARE(port.Send(out), 2);
        QCOMPARE(readMaster(pty.master(), 2, 1000), out);
    }
};

TREMAVO_TEST(TstBlockSerial)
#include "tst_blockserial.moc"
