/*
 * Runs PanelExchange against a simulated panel over both links, the serial line on a
 * pseudo-terminal and the in-process relay, and pins where the two differ. A test puts blocks or a
 * fault into the panel, calls ErrorSendData, then checks the returned TError and what the exchange
 * left in the session and the host. Both fault tests share one table with an expected result per
 * link. The session starts with marker values (0xEE in the buffers, -9 in RetryCounter), so an
 * untouched field can be told from a written one. A new rig is built in each test, so nothing
 * carries over between rows.
 */
#include "ExchangeRig.h"
#include "support/TestRegistry.h"
#include "link/PanelFrame.h"

#include <QElapsedTimer>
#include <QTest>

using namespace rig;
using sim::SimFault;
using sim::SimFaultPlan;

// Lets TError be a column type: QTest::addColumn and QFETCH pass values through the meta-type
// system.
Q_DECLARE_METATYPE(TError)

namespace {

// Must differ from the number of any SimFault kind, because runFaultRow casts every other value of
// the fault column to SimFault.
constexpr int NoFault = -1;

// Makes n bytes that count up from seed, so a shifted, cut or stale copy shows in a comparison.
// block(10, 0x30) gives 30 to 39; past FF the cast wraps to 00.
Bytes block(int n, std::uint8_t seed)
{
    Bytes b(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i)
        b[std::size_t(i)] = static_cast<std::uint8_t>(seed + i);
    return b;
}

// The data of a read request is one zero byte. It makes the request frame 8 bytes long, as
// relaySendsTheEnvelope shows.
const std::uint8_t readRequest[] = {0x00};

// Plays the current row of faultTable on either rig and returns the exchange's result. QFETCH
// looks columns up by name in the running test's row, so this works only inside a slot whose _data
// function called faultTable.
template <class Rig>
TError runFaultRow(Rig &r)
{
    QFETCH(int, fault);
    QFETCH(int, status);
    QFETCH(int, pause);
    QFETCH(int, extra);
    QFETCH(int, foreignPart);
    QFETCH(int, command);
    QFETCH(int, bar);
    // The block is set before the fault, so that a reply the exchange accepts has 64 known bytes
    // (40 to 7F) behind it.
    r.sim().setBlock(command, 0, block(64, 0x40));
    if (fault != NoFault) {
        SimFaultPlan plan;
        plan.kind = SimFault(fault);
        plan.status = std::uint8_t(status);
        plan.pauseMs = pause;
        plan.extra = extra;
        // Only a row that names a part overrides the plan's command and part. The reply then
        // carries the right section and a wrong part, so the part check is tested alone; otherwise
        // the plan keeps its defaults.
        if (foreignPart >= 0) {
            plan.command = command;
            plan.part = foreignPart;
        }
        r.sim().injectFault(plan);
    }
    // The bar is the serial time-out in milliseconds between bytes; rows set it relative to their
    // pause column.
    r.host.bar = bar;
    return r.ex.ErrorSendData(command, 0, readRequest, false, 64);
}

} // namespace

// Qt Test runs the private slots and calls the _data function of the same name first. As the class
// has Q_OBJECT inside a .cpp file, the .moc include at the end has to stay. Helpers such as
// faultTable stand outside the slots section so that they are not run as tests.
class TstExchange : public QObject {
    Q_OBJECT

    void faultTable()
    {
        QTest::addColumn<int>("fault");
        QTest::addColumn<int>("status");
        QTest::addColumn<int>("pause");
        QTest::addColumn<int>("extra");
        QTest::addColumn<int>("foreignPart");
        QTest::addColumn<int>("command");
        QTest::addColumn<int>("bar");
        QTest::addColumn<TError>("serial");
        QTest::addColumn<TError>("relay");
        // Foreign part comes last with a default of -1, so that only the row that needs it has to
        // name it.
        auto row = [](const char *name, int fault, int status, int pause, int extra, int command, int bar,
                      TError serial, TError relay, int foreignPart = -1) {
            // Values go in by position, so this order must follow the addColumn calls above and
            // not the lambda's parameters: foreignPart sits between extra and command.
            QTest::newRow(name) << fault << status << pause << extra << foreignPart << command << bar << serial
                                << relay;
        };
        const int S = int(SimFault::StatusReply);
        row("good read", NoFault, 0, 0, 0, 2, 50, SENDOK, SENDOK);
        row("silence", int(SimFault::Silence), 0, 0, 0, 2, 50, REPLY, REPLY);
        // A damaged frame ends differently on the two links: serial reports REPLY, as it does for
        // silence, while the relay reports SENDFAULT. The start byte, end byte, damaged status and
        // noise rows follow the same split.
        row("bad checksum", int(SimFault::BadChecksum), 0, 0, 0, 2, 50, REPLY, SENDFAULT);
        row("bad start byte", int(SimFault::BadStart), 0, 0, 0, 2, 50, REPLY, SENDFAULT);
        row("bad end byte", int(SimFault::BadEnd), 0, 0, 0, 2, 50, REPLY, SENDFAULT);
        // Serial accepts a well-formed reply whatever section or part it names; the relay refuses
        // one that does not match the request.
        row("reply for another command", int(SimFault::ForeignReply), 0, 0, 0, 2, 50, SENDOK, SENDFAULT);
        row("reply for another part", int(SimFault::ForeignReply), 0, 0, 0, 2, 50, SENDOK, SENDFAULT, 3);
        // The 20 ms gap is within the 200 ms bar, so serial goes on reading. In the next row a 250
        // ms gap outlasts a 50 ms bar and serial gives up with half a frame, while the relay is
        // not affected.
        row("split, pause shorter than the time-out", int(SimFault::SplitReply), 0, 20, 0, 2, 200, SENDOK, SENDOK);
        row("split, pause longer than the time-out", int(SimFault::SplitReply), 0, 250, 0, 2, 50, REPLY, SENDOK);
        // The wait for the first byte has its own limit: 150 ms is three times the 50 ms bar but
        // still under the rig's 300 ms deadline. The next row waits 550 ms and passes that
        // deadline on serial only.
        row("first byte after several time-outs", int(SimFault::Delayed), 0, 150, 0, 2, 50, SENDOK, SENDOK);
        row("first byte after the deadline", int(SimFault::Delayed), 0, TestDeadlineMs + 250, 0, 2, 50, REPLY,
            SENDOK);
        row("status 00", S, 0x00, 0, 0, 2, 50, SENDOK, SENDOK);
        row("status 01", S, 0x01, 0, 0, 2, 50, LOGOUT, LOGOUT);
        row("status 80", S, 0x80, 0, 0, 2, 50, LOGOUT, LOGOUT);
        // Status 81 depends on the section asked for: USER_KEYBOARD for section 1, plain success
        // for sections 2 and 28.
        row("status 81, section 1", S, 0x81, 0, 0, 1, 50, USER_KEYBOARD, USER_KEYBOARD);
        row("status 81, section 2", S, 0x81, 0, 0, 2, 50, SENDOK, SENDOK);
        row("status 81, section 28", S, 0x81, 0, 0, 28, 50, SENDOK, SENDOK);
        row("status 82", S, 0x82, 0, 0, 2, 50, TELENABLE, TELENABLE);
        row("status 83", S, 0x83, 0, 0, 2, 50, DATACORRUPT, DATACORRUPT);
        row("status 7F", S, 0x7F, 0, 0, 2, 50, DATACORRUPT, DATACORRUPT);
        row("status FF", S, 0xFF, 0, 0, 2, 50, DATACORRUPT, DATACORRUPT);
        row("damaged status reply", int(SimFault::DamagedStatusReply), 0x00, 0, 0, 2, 50, REPLY, SENDFAULT);
        // The length field claims 5 bytes more than were sent. Serial still accepts the frame and
        // the relay refuses it; overstatedLengthCopiesOnlyWhatArrived checks what serial then
        // copies.
        row("DATALENGTH beyond the bytes sent", int(SimFault::LengthOverstated), 0, 0, 5, 2, 50, SENDOK, SENDFAULT);
        row("noise before the frame", int(SimFault::Garbage), 0, 0, 3, 2, 50, REPLY, SENDFAULT);
    }

private slots:
    // Builds its own PanelExchange, because the Serial rig shortens the deadline to 300 ms and
    // would hide the default. The read limit of 72 is one more than a full reply: 64 data bytes
    // and 7 frame bytes make 71.
    void firstByteDeadlineIsFiveSeconds()
    {
        testsupport::SimPanelLinkHost host;
        LinkSession session;
        PanelExchange ex(host, session);
        QCOMPARE(ex.FirstByteDeadline(), 5000);
        QCOMPARE(FirstByteDeadlineMs, 5000);
        QCOMPARE(SerialReplyReadMax, 72);
    }

    void statusTable_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<int>("command");
        QTest::addColumn<TError>("result");
        QTest::newRow("00") << 0x00 << 5 << SENDOK;
        QTest::newRow("01") << 0x01 << 5 << LOGOUT;
        QTest::newRow("80") << 0x80 << 5 << LOGOUT;
        QTest::newRow("81 section 1") << 0x81 << 1 << USER_KEYBOARD;
        QTest::newRow("81 section 0") << 0x81 << 0 << SENDOK;
        QTest::newRow("81 section 62") << 0x81 << 62 << SENDOK;
        QTest::newRow("82") << 0x82 << 5 << TELENABLE;
        QTest::newRow("83") << 0x83 << 5 << DATACORRUPT;
        QTest::newRow("02") << 0x02 << 1 << DATACORRUPT;
        QTest::newRow("FE") << 0xFE << 1 << DATACORRUPT;
    }
    // Checks the status mapping by itself, without a link. Values outside 00, 01 and 80 to 82 come
    // out as DATACORRUPT, here 02, 83 and FE. Names are compared so that a failure prints a
    // readable result.
    void statusTable()
    {
        QFETCH(int, status);
        QFETCH(int, command);
        QFETCH(TError, result);
        QCOMPARE(TErrorName(StatusReplyResult(std::uint8_t(status), command)), TErrorName(result));
    }

    void serialFaults_data() { faultTable(); }
    void serialFaults()
    {
        QFETCH(TError, serial);
        Serial r;
        QVERIFY(r.ready());
        const TError got = runFaultRow(r);
        QCOMPARE(TErrorName(got), TErrorName(serial));
        QCOMPARE(r.session.RetryReload, 4);
        // On serial any outcome but REPLY means a reply was accepted, even one that carries a
        // refusal such as LOGOUT. The retry counter is then reloaded to 4; after REPLY it keeps
        // the mark -9 and the host is told of a retry.
        const bool valid = got != REPLY;
        QCOMPARE(r.session.RetryCounter, valid ? 4 : -9);
        QCOMPARE(r.host.progress, valid ? QStringList() : QStringList{QStringLiteral("retry to send...")});
        // The exchange can give up while a delayed or split reply is still being sent, so the
        // panel is left to finish before the rig goes away.
        QVERIFY(r.panel.waitIdle(3000));
    }

    void relayFaults_data() { faultTable(); }
    void relayFaults()
    {
        QFETCH(TError, relay);
        QFETCH(int, status);
        QFETCH(int, fault);
        Relay r;
        const TError got = runFaultRow(r);
        QCOMPARE(TErrorName(got), TErrorName(relay));
        QCOMPARE(r.session.RetryReload, 6);
        // The relay reloads its counter in fewer cases than serial. A refusal leaves it at -9, and
        // so does status 81 for sections 2 and 28, though both return SENDOK; those are the rows
        // the status == 0 test shuts out.
        const bool reloaded = got == SENDOK && (fault == NoFault || fault == int(SimFault::SplitReply)
                                                || fault == int(SimFault::Delayed) || status == 0);
        QCOMPARE(r.session.RetryCounter, reloaded ? 6 : -9);
        QCOMPARE(r.host.progress, got == REPLY ? QStringList{QStringLiteral("retry to send...")} : QStringList());
    }

    void goodReplyLoadsReplyData_data()
    {
        QTest::addColumn<bool>("relay");
        QTest::newRow("serial") << false;
        QTest::newRow("relay") << true;
    }
    void goodReplyLoadsReplyData()
    {
        QFETCH(bool, relay);
        const Bytes data = block(64, 0x20);
        // Takes either rig. A failed QCOMPARE in here returns from the lambda and not from the
        // slot, so the slot's next lines still run.
        auto check = [&](auto &r) {
            r.sim().setBlock(12, 3, data);
            QCOMPARE(TErrorName(r.ex.ErrorSendData(12, 3, readRequest, false, 64)), TErrorName(SENDOK));
            QCOMPARE(show(std::span(r.session.ReplyData).first(64)), show(data));
            // 71 bytes are the 64 of data and the 7 of the frame around them; ReplyFrame holds the
            // reply as it came, ReplyData only its contents.
            QCOMPARE(show(std::span(r.session.ReplyFrame).first(71)), show(sim::SimPanel::frame(data, 12, 3)));
            const auto req = r.sim().requests().back();
            QCOMPARE(show(req.frame), show(BuildPanelFrame(readRequest, 12, 3, false)));
        };
        if (relay) {
            Relay r;
            check(r);
            // The relay writes just the 64 data bytes, so the other half of the 128-byte buffer
            // still holds the rig's EE marks. Serial, below, leaves zeros there.
            QCOMPARE(show(std::span(r.session.ReplyData).subspan(64)), show(Bytes(64, 0xEE)));
        } else {
            Serial r;
            QVERIFY(r.ready());
            check(r);
            QCOMPARE(show(std::span(r.session.ReplyData).subspan(64)), show(Bytes(64, 0)));
        }
    }

    // The panel sends 10 data bytes under a length of 30. ReplyData must get those 10 and 118
    // zeros, which fill its 128 bytes.
    void overstatedLengthCopiesOnlyWhatArrived()
    {
        Serial r;
        QVERIFY(r.ready());
        r.sim().setBlock(7, 0, block(10, 0x30));
        SimFaultPlan plan;
        plan.kind = SimFault::LengthOverstated;
        plan.extra = 20;
        r.sim().injectFault(plan);
        QCOMPARE(TErrorName(r.ex.ErrorSendData(7, 0, readRequest, false, 64)), TErrorName(SENDOK));
        QCOMPARE(show(std::span(r.session.ReplyData).first(10)), show(block(10, 0x30)));
        // Bytes after the frame's own data are zero, not the CHKSUM/ENDTX or stale bytes.
        QCOMPARE(show(std::span(r.session.ReplyData).subspan(10)), show(Bytes(118, 0)));
    }

    void writeThenReadBack_data()
    {
        QTest::addColumn<bool>("relay");
        QTest::newRow("serial") << false;
        QTest::newRow("relay") << true;
    }
    void writeThenReadBack()
    {
        QFETCH(bool, relay);
        auto check = [&](auto &r) {
            const Bytes data = hex("11 22");
            QCOMPARE(TErrorName(r.ex.ErrorSendData(29, 0, data, true, 1)), TErrorName(SENDOK));
            // After the start byte come the length 00 02, then 80 where a read of part 0 has 00,
            // then 1D for section 29 and the two data bytes.
            QCOMPARE(show(r.sim().requests().back().frame), show(hex("02 00 02 80 1D 11 22 30 03")));
            QCOMPARE(show(r.sim().block(29, 0)), show(data));
            // Another part is still empty.
            QCOMPARE(TErrorName(r.ex.ErrorSendData(29, 1, readRequest, false, 64)), TErrorName(SENDOK));
            // The simulated panel answers a read of a part never written with 64 zero bytes.
            QCOMPARE(show(std::span(r.session.ReplyData).first(64)), show(Bytes(64, 0)));
            QCOMPARE(TErrorName(r.ex.ErrorSendData(29, 0, readRequest, false, 64)), TErrorName(SENDOK));
            QCOMPARE(show(std::span(r.session.ReplyData).first(2)), show(data));
        };
        if (relay) {
            Relay r;
            check(r);
        } else {
            Serial r;
            QVERIFY(r.ready());
            check(r);
        }
    }

    // Section 1 is the status image, read as parts 0 to 6 of 64 bytes. Part n must equal the image
    // from byte n * 64, so the last part covers bytes 384 to 447.
    void statusImageInSevenParts()
    {
        Serial r;
        QVERIFY(r.ready());
        const Bytes image = r.sim().statusImage();
        for (int part = 0; part < 7; ++part) {
            QCOMPARE(TErrorName(r.ex.ErrorSendData(1, std::uint8_t(part), readRequest, false, 64)),
                     TErrorName(SENDOK));
            QCOMPARE(show(std::span(r.session.ReplyData).first(64)), show(std::span(image).subspan(std::size_t(part) * 64, 64)));
        }
    }

    void timeoutBarAdapts_data()
    {
        QTest::addColumn<int>("bar");
        QTest::addColumn<bool>("autoOn");
        QTest::addColumn<bool>("good");
        QTest::addColumn<int>("after");
        QTest::newRow("600, failure stays at the top") << 600 << true << false << 600;
        QTest::newRow("596, failure stops at the top") << 596 << true << false << 600;
        QTest::newRow("50, good reply stays at the bottom") << 50 << true << true << 50;
        QTest::newRow("300, good reply lowers by 1") << 300 << true << true << 299;
        QTest::newRow("300, failure raises by 8") << 300 << true << false << 308;
        QTest::newRow("51, good reply reaches the bottom") << 51 << true << true << 50;
        QTest::newRow("switch off, good") << 300 << false << true << 300;
        QTest::newRow("switch off, failure") << 300 << false << false << 300;
    }
    // With the automatic switch on, a failed serial exchange raises the bar by 8 and a good one
    // lowers it by 1, held within 50 to 600. So 596 goes to 600 and not 604, and 51 goes to 50 and
    // then stays.
    void timeoutBarAdapts()
    {
        QFETCH(int, bar);
        QFETCH(bool, autoOn);
        QFETCH(bool, good);
        QFETCH(int, after);
        Serial r;
        QVERIFY(r.ready());
        r.host.bar = bar;
        r.host.autoTimeout = autoOn;
        if (!good)
            r.sim().injectFault({SimFault::BadChecksum});
        QCOMPARE(TErrorName(r.ex.ErrorSendData(4, 0, readRequest, false, 64)), TErrorName(good ? SENDOK : REPLY));
        QCOMPARE(r.host.bar, after);
    }

    // Tries success, silence and a refused frame, since each takes a different result path and
    // none may move the bar even with the automatic switch on.
    void relayLeavesTheBarAlone()
    {
        Relay r;
        r.host.bar = 300;
        r.host.autoTimeout = true;
        QCOMPARE(TErrorName(r.ex.ErrorSendData(4, 0, readRequest, false, 64)), TErrorName(SENDOK));
        r.sim().injectFault({SimFault::Silence});
        QCOMPARE(TErrorName(r.ex.ErrorSendData(4, 0, readRequest, false, 64)), TErrorName(REPLY));
        r.sim().injectFault({SimFault::BadChecksum});
        QCOMPARE(TErrorName(r.ex.ErrorSendData(4, 0, readRequest, false, 64)), TErrorName(SENDFAULT));
        QCOMPARE(r.host.bar, 300);
    }

    void replyDataAfterLongThenShortReply_data()
    {
        QTest::addColumn<bool>("relay");
        QTest::newRow("serial clears") << false;
        QTest::newRow("relay keeps") << true;
    }
    void replyDataAfterLongThenShortReply()
    {
        QFETCH(bool, relay);
        const Bytes first = block(40, 0x60);
        const Bytes second = block(10, 0x01);
        auto run = [&](auto &r) {
            r.sim().setBlock(8, 0, first);
            r.sim().setBlock(9, 0, second);
            QCOMPARE(TErrorName(r.ex.ErrorSendData(8, 0, readRequest, false, 64)), TErrorName(SENDOK));
            QCOMPARE(TErrorName(r.ex.ErrorSendData(9, 0, readRequest, false, 64)), TErrorName(SENDOK));
            QCOMPARE(show(std::span(r.session.ReplyData).first(10)), show(second));
            // The relay overwrites only what the new reply covers, so bytes 10 to 39 of the longer
            // reply (from 6A on) remain after a 10-byte one. Code that reads ReplyData after a
            // relay exchange must not take bytes past the reply's length for new data.
            const Bytes rest = relay ? Bytes(first.begin() + 10, first.end()) : Bytes(30, 0);
            QCOMPARE(show(std::span(r.session.ReplyData).subspan(10, 30)), show(rest));
        };
        if (relay) {
            Relay r;
            run(r);
        } else {
            Serial r;
            QVERIFY(r.ready());
            run(r);
        }
    }

    // RetryReload is set by the exchange and not by the choice of link: 0 before the first one,
    // then 4 after serial and 6 after the relay, whether or not the exchange succeeds.
    void retryReloadFollowsTheLinkUsed()
    {
        Serial s;
        QVERIFY(s.ready());
        sim::SimPanel relayPanel;
        testsupport::SimPanelRelayLink link(relayPanel);
        s.host.relay = &link;
        QCOMPARE(s.session.RetryReload, 0);

        QCOMPARE(TErrorName(s.ex.ErrorSendData(2, 0, readRequest, false, 64)), TErrorName(SENDOK));
        QCOMPARE(s.session.RetryReload, 4);
        // Choosing the relay changes nothing until an exchange runs on it.
        s.host.choice = RelayChoiceText();
        QCOMPARE(s.session.RetryReload, 4);
        relayPanel.injectFault({SimFault::Silence});
        QCOMPARE(TErrorName(s.ex.ErrorSendData(2, 0, readRequest, false, 64)), TErrorName(REPLY));
        QCOMPARE(s.session.RetryReload, 6);
        s.host.choice = s.panel.devicePath();
        QCOMPARE(s.session.RetryReload, 6);
        QCOMPARE(TErrorName(s.ex.ErrorSendData(2, 0, readRequest, false, 64)), TErrorName(SENDOK));
        QCOMPARE(s.session.RetryReload, 4);
        // Even an exchange that cannot send sets it.
        s.host.choice = RelayChoiceText();
        s.host.relay = nullptr;
        QCOMPARE(TErrorName(s.ex.ErrorSendData(2, 0, readRequest, false, 64)), TErrorName(SENDFAULT));
        QCOMPARE(s.session.RetryReload, 6);
    }

    void noSerialPortRunsTheConnectAction()
    {
        Serial r;
        QVERIFY(r.ready());
        r.session.SerialPort.reset();
        // Stands in for the user's connect action by giving the session a new open port.
        r.host.onConnect = [&] {
            r.session.SerialPort = std::make_unique<serial::BlockSerial>();
            r.session.SerialPort->Open(r.host.choice);
        };
        // The exchange that finds no port runs the connect action but does not send afterwards. It
        // returns SENDFAULT and the panel sees no request; the caller has to try again.
        QCOMPARE(TErrorName(r.ex.ErrorSendData(2, 0, readRequest, false, 64)), TErrorName(SENDFAULT));
        QCOMPARE(r.host.connects, 1);
        QCOMPARE(r.session.RetryReload, 4);
        QCOMPARE(r.sim().requestCount(), 0);
        // The request was still listed as sent.
        QVERIFY(r.host.trace.contains(QStringLiteral("------------------------------- TX ----------------------------------")));
        // The port the connect action opened serves the next exchange.
        QCOMPARE(TErrorName(r.ex.ErrorSendData(2, 0, readRequest, false, 64)), TErrorName(SENDOK));
        QCOMPARE(r.host.connects, 1);
    }

    void closedPortIsReopenedByTheChosenName()
    {
        Serial r;
        QVERIFY(r.ready());
        // 19200 differs from the 115200 the rig configured, so the check below shows that
        // reopening keeps the port's own settings and takes only the name from the host.
        r.session.SerialPort->Configure(19200);
        r.session.SerialPort->Close();
        QCOMPARE(TErrorName(r.ex.ErrorSendData(2, 0, readRequest, false, 64)), TErrorName(SENDOK));
        QVERIFY(r.session.SerialPort->IsOpen());
        QCOMPARE(r.session.SerialPort->PortName(), r.panel.devicePath());
        QCOMPARE(r.session.SerialPort->Baud(), 19200);
        // A name that cannot be opened: nothing is sent.
        r.session.SerialPort->Close();
        r.host.choice = QStringLiteral("/dev/tremavo-no-such-port");
        QCOMPARE(TErrorName(r.ex.ErrorSendData(2, 0, readRequest, false, 64)), TErrorName(SENDFAULT));
    }

    void leftoverBytesDoNotSpoilTheNextReply()
    {
        Serial r;
        QVERIFY(r.ready());
        r.sim().setBlock(3, 0, block(64, 0x11));
        SimFaultPlan split;
        split.kind = SimFault::SplitReply;
        // The pause outlasts the host's time-out, so the exchange leaves with part of the frame
        // read.
        split.pauseMs = 200;
        r.sim().injectFault(split);
        QCOMPARE(TErrorName(r.ex.ErrorSendData(3, 0, readRequest, false, 64)), TErrorName(REPLY));
        // The tail of the split reply arrives after the exchange gave up.
        QVERIFY(r.panel.waitIdle(3000));
        // By now the old tail is waiting in the port. The new exchange has to drop it before it
        // reads, or the reply would begin with those bytes and fail its checks.
        QCOMPARE(TErrorName(r.ex.ErrorSendData(3, 0, readRequest, false, 64)), TErrorName(SENDOK));
        QCOMPARE(show(std::span(r.session.ReplyData).first(64)), show(block(64, 0x11)));
    }

    // The 71-byte reply is one byte short of the 72-byte read limit, so a read that did not notice
    // the end of the frame would wait for another byte until the time-out.
    void completeFrameEndsTheReadAtOnce()
    {
        Serial r;
        QVERIFY(r.ready());
        r.host.bar = TimeoutBarMax;
        QElapsedTimer t;
        t.start();
        QCOMPARE(TErrorName(r.ex.ErrorSendData(2, 0, readRequest, false, 64)), TErrorName(SENDOK));
        // Waiting one more time-out after the last byte would take 600 ms.
        QVERIFY2(t.elapsed() < 450, qPrintable(QString::number(t.elapsed())));
    }

    void repliesLongerThanTheBuffersAreBounded_data()
    {
        QTest::addColumn<bool>("relay");
        QTest::addColumn<int>("dataBytes");
        QTest::addColumn<TError>("result");
        // Serial reads at most 72 bytes: the frame is cut and fails its checks.
        QTest::newRow("serial, 100 data bytes") << false << 100 << REPLY;
        QTest::newRow("relay, 100 data bytes") << true << 100 << SENDOK;
        // 207 bytes do not fit ReplyFrame: cut to 128 and refused.
        QTest::newRow("relay, 200 data bytes") << true << 200 << SENDFAULT;
    }
    void repliesLongerThanTheBuffersAreBounded()
    {
        QFETCH(bool, relay);
        QFETCH(int, dataBytes);
        QFETCH(TError, result);
        auto run = [&](auto &r) {
            r.sim().setBlock(6, 0, block(dataBytes, 0x05));
            QCOMPARE(TErrorName(r.ex.ErrorSendData(6, 0, readRequest, false, 64)), TErrorName(result));
        };
        if (relay) {
            Relay r;
            run(r);
            // Only an accepted reply has data to compare; the 200-byte one is refused.
            if (result == SENDOK)
                QCOMPARE(show(std::span(r.session.ReplyData).first(std::size_t(dataBytes))), show(block(dataBytes, 0x05)));
        } else {
            Serial r;
            QVERIFY(r.ready());
            run(r);
            // The panel may still be sending the part of its 107-byte frame that the exchange
            // never read.
            QVERIFY(r.panel.waitIdle(3000));
        }
    }

    void relaySendsTheEnvelope()
    {
        Relay r;
        QCOMPARE(TErrorName(r.ex.ErrorSendData(2, 0, readRequest, false, 64)), TErrorName(SENDOK));
        QCOMPARE(r.link.sent.size(), std::size_t(1));
        QVERIFY(r.link.sentBase64.front());
        const Bytes &env = r.link.sent.front();
        // The 8-byte request frame travels inside a 263-byte envelope, sent as Base64.
        // RelayEnvelopeFrame must give back exactly the frame that serial would send.
        QCOMPARE(int(env.size()), 263);
        QVERIFY(RelayEnvelopeIntact(env));
        QCOMPARE(show(RelayEnvelopeFrame(env)), show(hex("02 00 01 00 02 00 18 03")));
        QCOMPARE(int(env[260]), 0x01);
        QCOMPARE(int(env[261]), 0x84);
    }

    void relayWithoutLinkOrConnection_data()
    {
        QTest::addColumn<bool>("hasLink");
        QTest::newRow("no relay object") << false;
        QTest::newRow("send refused") << true;
    }
    // Both ways of having no relay end in SENDFAULT before anything reaches the panel. Unlike
    // silence, they show no retry message, and the counter keeps its mark.
    void relayWithoutLinkOrConnection()
    {
        QFETCH(bool, hasLink);
        Relay r;
        if (hasLink)
            r.link.connected = false;
        else
            r.host.relay = nullptr;
        QCOMPARE(TErrorName(r.ex.ErrorSendData(2, 0, readRequest, false, 64)), TErrorName(SENDFAULT));
        QCOMPARE(r.sim().requestCount(), 0);
        QVERIFY(r.host.progress.isEmpty());
        QCOMPARE(r.session.RetryCounter, -9);
    }

    void loginStatusOnBothLinks_data()
    {
        QTest::addColumn<bool>("relay");
        QTest::addColumn<int>("status");
        QTest::addColumn<TError>("result");
        QTest::addColumn<int>("replyByte");
        // Serial classifies the one-byte status; the relay hands it to the codec.
        QTest::newRow("serial, accepted") << false << 0x00 << SENDOK << 0x00;
        QTest::newRow("serial, user rights") << false << 0x01 << LOGOUT << 0x01;
        QTest::newRow("serial, refused 80") << false << 0x80 << LOGOUT << 0x80;
        QTest::newRow("serial, 81 is not section 1") << false << 0x81 << SENDOK << 0x81;
        QTest::newRow("serial, 83") << false << 0x83 << DATACORRUPT << 0x83;
        QTest::newRow("relay, accepted") << true << 0x00 << SENDOK << 0x00;
        QTest::newRow("relay, user rights") << true << 0x01 << SENDOK << 0x01;
        QTest::newRow("relay, 83") << true << 0x83 << SENDOK << 0x83;
    }
    // Section 0 is the login. On the relay SENDOK says only that a reply came, even for 01 and 83,
    // so the caller must judge ReplyData[0]. That differs from the fault table, where status 83 to
    // a read of section 2 gives DATACORRUPT on both links.
    void loginStatusOnBothLinks()
    {
        QFETCH(bool, relay);
        QFETCH(int, status);
        QFETCH(TError, result);
        QFETCH(int, replyByte);
        const Bytes code = hex("34 30 35 31 36 32");
        auto run = [&](auto &r) {
            r.sim().setLoginStatus(std::uint8_t(status));
            QCOMPARE(TErrorName(r.ex.ErrorSendData(0, 0, code, false, 1)), TErrorName(result));
            QCOMPARE(int(r.session.ReplyData[0]), replyByte);
            QCOMPARE(show(r.sim().requests().back().data), show(code));
        };
        if (relay) {
            Relay r;
            run(r);
        } else {
            Serial r;
            QVERIFY(r.ready());
            run(r);
        }
    }
};

TREMAVO_TEST(TstExchange)
#include "tst_exchange.moc"
