// The relay client against the test relay on 127.0.0.1: the upgrade request as
// the relay receives it, each scripted behaviour of the relay, the refusals, and
// the messages that reach the user.
#include "sim/SimPanel.h"
#include "support/SimPanelLinkHost.h"
#include "support/TestRegistry.h"
#include "support/TestRelay.h"
#include "link/LinkSession.h"
#include "link/PanelExchange.h"
#include "link/PanelFrame.h"
#include "link/TWebSockets.h"

#include <QCoreApplication>
#include <QTest>
#include <QThread>

#include <thread>

using namespace std::chrono_literals;
using sim::Bytes;
using sim::SimPanel;
using testsupport::TestRelay;
using Behaviour = TestRelay::Behaviour;

Q_DECLARE_METATYPE(TestRelay::Behaviour)

namespace {

const QString kId = QStringLiteral("0123456789ABCDEF0123456789abcdef");

// Stands in for the user interface by keeping each message with the thread it came on. There is no
// lock, so the tests may read the lists while waiting only because delivery is expected on the
// thread that runs them.
struct Recorder : RelayMessageSink {
    QStringList messages;
    QList<QThread *> threads;
    void RelayMessage(const QString &text) override
    {
        messages << text;
        threads << QThread::currentThread();
    }
    // An empty list gives true, so the check says something only next to one that a message has
    // arrived.
    bool allOnUiThread() const
    {
        for (QThread *t : threads) {
            if (t != QCoreApplication::instance()->thread())
                return false;
        }
        return true;
    }
};

// Gives a client that trusts the relay's own CA file and has 3 seconds to connect. It is handed a
// pointer to rec, so rec has to outlive it; the tests declare the recorder first, and locals are
// destroyed in reverse order.
std::unique_ptr<TWebSockets> makeClient(const TestRelay &relay, Recorder &rec, const QString &host = "127.0.0.1")
{
    RelaySettings settings;
    settings.caFile = relay.caFile();
    settings.origin = QStringLiteral("wss://relay.test.example");
    settings.connectTimeout = 3000ms;
    auto c = std::make_unique<TWebSockets>(&rec, settings);
    c->Host = host;
    c->Port = relay.port();
    c->ID = kId;
    c->ConvUserPasswor("1234", "5678");
    return c;
}

// The envelope of a read request of (section, part).
std::array<std::uint8_t, panelframe::EnvelopeSize> readRequest(int section, int part)
{
    // A single zero byte as data is the read form, and no write flag is passed. The small frame
    // then goes into the 263-byte envelope that SendCmd takes.
    const std::uint8_t zero[] = {0};
    return BuildRelayEnvelope(SimPanel::frame(zero, section, part));
}

QByteArray qb(std::span<const std::uint8_t> s)
{
    return QByteArray(reinterpret_cast<const char *>(s.data()), qsizetype(s.size()));
}

QByteArray expectedStatusReply(SimPanel &panel, int part)
{
    // The status image goes out in parts of 64 bytes, so part 2 is bytes 128 to 191, and the
    // framed reply is 64 + 7 = 71 bytes long. The image is read when this is called, so it matches
    // only if the panel has not changed since it answered.
    const Bytes image = panel.statusImage();
    const Bytes frame = SimPanel::frame(std::span(image).subspan(std::size_t(part) * 64, 64), 1, part);
    return qb(frame);
}

// Waits in steps of 2 ms and runs the event loop in between, which is how a message posted from
// another thread can reach the recorder. A plain sleep would hold it back until the timeout. The
// condition is tested before the deadline, so it is tried at least once.
bool waitUntil(const std::function<bool()> &condition, std::chrono::milliseconds timeout = 3s)
{
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (!condition()) {
        if (std::chrono::steady_clock::now() >= deadline)
            return false;
        QCoreApplication::processEvents();
        std::this_thread::sleep_for(2ms);
    }
    return true;
}

int countOpcode(const QList<TestRelay::ClientFrame> &frames, int opcode)
{
    int n = 0;
    for (const auto &f : frames)
        n += f.opcode == opcode ? 1 : 0;
    return n;
}

} // namespace

class TstRelayClient : public QObject {
    Q_OBJECT
private slots:
    void upgradeRequestAsReceived_data()
    {
        QTest::addColumn<QString>("user");
        QTest::addColumn<QString>("psw");
        QTest::addColumn<QByteArray>("credential");
        QTest::newRow("installer and remote codes") << "1234" << "5678" << QByteArray("ADEAMgAzADQAOgA1ADYANwA4AAA=");
        // 32 + 31 characters and the colon between them make 64. ConvUserPasswor still returns
        // true, and the Authorization line goes out with nothing after Basic.
        QTest::newRow("64 characters send no credential") << QString(32, '7') << QString(31, '8') << QByteArray();
    }
    void upgradeRequestAsReceived()
    {
        QFETCH(QString, user);
        QFETCH(QString, psw);
        QFETCH(QByteArray, credential);
        TestRelay relay;
        Recorder rec;
        auto c = makeClient(relay, rec);
        QVERIFY(c->ConvUserPasswor(user, psw));
        QCOMPARE(c->Connect(), hsConnected);
        QVERIFY(waitUntil([&] { return c->HandshakeDone(); }));
        const QByteArray request = relay.requests().value(0);
        QCOMPARE(request, c->HTTP());
        // The key differs from session to session, so it is cut out of the received text, 19 being
        // the length of the header name with colon and blank, and put back into the expected one.
        // The rest must match byte for byte, including header order and a Host line without the
        // port.
        const QByteArray key = request.mid(request.indexOf("Sec-WebSocket-Key: ") + 19).split('\r').first();
        QCOMPARE(request, QByteArray("GET /ws/admin?centralID=" + kId.toLatin1() + " HTTP/1.1\r\n"
                                     "Pragma: no-cache\r\n"
                                     "Cache-Control: no-cache\r\n"
                                     "Host: 127.0.0.1\r\n"
                                     "Upgrade: websocket\r\n"
                                     "Connection: Upgrade\r\n"
                                     "Sec-WebSocket-Key: " + key + "\r\n"
                                     "Origin: wss://relay.test.example\r\n"
                                     "Sec-WebSocket-Version: 13\r\n"
                                     "Authorization: Basic " + credential + "\r\n"
                                     "\r\n"));
        QCOMPARE(relay.faults(), QStringList());
        QVERIFY(rec.messages.isEmpty());
    }

    void keysDifferBetweenSessions()
    {
        TestRelay relay;
        Recorder rec;
        auto c = makeClient(relay, rec);
        QCOMPARE(c->Connect(), hsConnected);
        c->Disconnect();
        QCOMPARE(c->Connect(), hsConnected);
        // Connect does not wait for the relay to read the request, so the second one may still be
        // under way here. Indexing before both are in would run past the list.
        QVERIFY(waitUntil([&] { return relay.requests().size() == 2; }));
        const auto keyOf = [](const QByteArray &r) { return r.mid(r.indexOf("Sec-WebSocket-Key: ")).split('\r').first(); };
        QVERIFY(keyOf(relay.requests()[0]) != keyOf(relay.requests()[1]));
        QCOMPARE(relay.faults(), QStringList());
    }

    void exchange_data()
    {
        QTest::addColumn<Behaviour>("behaviour");
        QTest::addColumn<bool>("answered");
        QTest::newRow("one frame") << Behaviour::Reply << true;
        QTest::newRow("split in two records") << Behaviour::SplitReply << true;
        QTest::newRow("split, both frames in one record") << Behaviour::SplitReplyOneRecord << true;
        QTest::newRow("one record per byte") << Behaviour::ReplyByteByByte << true;
        QTest::newRow("ping before the reply") << Behaviour::PingThenReply << true;
        QTest::newRow("ping after the reply") << Behaviour::ReplyThenPing << true;
        QTest::newRow("a piece that waits") << Behaviour::FirstPieceOnly << false;
        QTest::newRow("decodes to more than an envelope") << Behaviour::OversizeReply << false;
        // Inside a longer text the relay's notice must neither close the session nor reach the
        // user.
        QTest::newRow("the words inside a longer text") << Behaviour::CentralIsNullInText << false;
        QTest::newRow("silence") << Behaviour::Silence << false;
    }
    void exchange()
    {
        QFETCH(Behaviour, behaviour);
        QFETCH(bool, answered);
        TestRelay relay({behaviour});
        Recorder rec;
        auto c = makeClient(relay, rec);
        QCOMPARE(c->Connect(), hsConnected);
        const auto envelope = readRequest(1, 2);
        QCOMPARE(c->SendCmd(envelope, true), 1);
        std::array<std::uint8_t, 128> reply{};
        // Rows that expect no answer wait just 300 ms, since they have to sit out the whole
        // timeout.
        const int n = c->ReceiveData(reply, answered ? 3000ms : 300ms);
        if (answered) {
            QCOMPARE(qb(std::span(reply).first(std::size_t(n))), expectedStatusReply(relay.panel(), 2));
        } else {
            QCOMPARE(n, 0);
        }
        // The relay got one request frame of the expected form and nothing else: no pong, no close.
        QVERIFY(relay.waitForFrames(1));
        // waitForFrames is satisfied by the first frame, so this pause gives a stray pong or close
        // the time to show up.
        QTest::qWait(50);
        const auto frames = relay.frames();
        QCOMPARE(frames.size(), 1);
        // 263 envelope bytes make 88 Base64 groups, 88 * 4 = 352 characters, after 2 + 2 + 4 bytes
        // of header, extended length and mask. In the first four bytes 81 is a final text frame,
        // fe the mask bit with 126 for a 16-bit length, and 0160 is 352.
        QCOMPARE(frames[0].raw.size(), 360);
        QCOMPARE(frames[0].raw.left(4), QByteArray::fromHex("81fe0160"));
        QCOMPARE(frames[0].envelope, qb(envelope));
        QCOMPARE(relay.faults(), QStringList());
        QCOMPARE(c->Status(), hsConnected);
        QCOMPARE(rec.messages, QStringList());
    }

    void splitReplyPieceSizes_data()
    {
        QTest::addColumn<int>("splitAt");
        // Each pair adds up to 263, the envelope size. The cuts at 1 and 262 leave a piece of a
        // single byte at the front and at the back.
        QTest::newRow("100 and 163") << 100;
        QTest::newRow("1 and 262") << 1;
        QTest::newRow("262 and 1") << 262;
    }
    void splitReplyPieceSizes()
    {
        QFETCH(int, splitAt);
        TestRelay relay({Behaviour::SplitReply});
        relay.setSplitAt(splitAt);
        Recorder rec;
        auto c = makeClient(relay, rec);
        QCOMPARE(c->Connect(), hsConnected);
        QCOMPARE(c->SendCmd(readRequest(1, 0), true), 1);
        std::array<std::uint8_t, 128> reply{};
        const int n = c->ReceiveData(reply, 3000ms);
        QCOMPARE(qb(std::span(reply).first(std::size_t(n))), expectedStatusReply(relay.panel(), 0));
    }

    // A reply that arrives before ReceiveData is called is still the reply.
    void fastReplyIsNotLost()
    {
        TestRelay relay;
        Recorder rec;
        auto c = makeClient(relay, rec);
        QCOMPARE(c->Connect(), hsConnected);
        QCOMPARE(c->SendCmd(readRequest(1, 1), true), 1);
        // With the message known to be there, a timeout of 0 must still hand it over. If
        // ReceiveData looked only for new arrivals it would miss it.
        QVERIFY(waitUntil([&] { return c->MessageWaiting(); }));
        std::array<std::uint8_t, 128> reply{};
        const int n = c->ReceiveData(reply, 0ms);
        QCOMPARE(qb(std::span(reply).first(std::size_t(n))), expectedStatusReply(relay.panel(), 1));
    }

    // A message is taken once: a later frame does not bring it back, and an old
    // reply never passes for the answer to a new request.
    void replyIsTakenOnce()
    {
        TestRelay relay({Behaviour::ReplyThenPing});
        Recorder rec;
        auto c = makeClient(relay, rec);
        QCOMPARE(c->Connect(), hsConnected);
        std::array<std::uint8_t, 128> reply{};
        QCOMPARE(c->SendCmd(readRequest(1, 0), true), 1);
        QVERIFY(c->ReceiveData(reply, 3000ms) > 0);
        QCOMPARE(c->ReceiveData(reply, 300ms), 0);

        relay.setBehaviour(Behaviour::Reply);
        QCOMPARE(c->SendCmd(readRequest(1, 1), true), 1);
        // The reply to part 1 has to be in and left unread before the relay falls silent. Then the
        // only thing the last ReceiveData could return is that old reply, and SendCmd must have
        // thrown it away.
        QVERIFY(waitUntil([&] { return c->MessageWaiting(); }));
        relay.setBehaviour(Behaviour::Silence);
        QCOMPARE(c->SendCmd(readRequest(1, 2), true), 1);
        QCOMPARE(c->ReceiveData(reply, 300ms), 0);
    }

    // Nothing goes out between the upgrade request and the relay's answer.
    void requestWaitsForTheUpgradeAnswer()
    {
        TestRelay relay({Behaviour::SlowUpgrade});
        Recorder rec;
        auto c = makeClient(relay, rec);
        QCOMPARE(c->Connect(), hsConnected);
        // The relay is slow to answer the upgrade, so Connect has returned with the handshake
        // still open. SendCmd must hold the request back until the answer is in, which is why
        // HandshakeDone is true as soon as it returns.
        QVERIFY(!c->HandshakeDone());
        QCOMPARE(c->SendCmd(readRequest(1, 0), true), 1);
        QVERIFY(c->HandshakeDone());
        std::array<std::uint8_t, 128> reply{};
        const int n = c->ReceiveData(reply, 3000ms);
        QCOMPARE(qb(std::span(reply).first(std::size_t(n))), expectedStatusReply(relay.panel(), 0));
        QCOMPARE(relay.faults(), QStringList());
    }

    void unaskedReplyBeforeAnyRequestIsNotTaken()
    {
        TestRelay relay({Behaviour::ReplyBeforeRequest});
        Recorder rec;
        auto c = makeClient(relay, rec);
        QCOMPARE(c->Connect(), hsConnected);
        QVERIFY(waitUntil([&] { return c->HandshakeDone(); }));
        QVERIFY(!c->MessageWaiting());
        // With the relay silent, the early reply is the only one that could turn up, so 0 shows
        // that it was not taken as the answer to this request.
        relay.setBehaviour(Behaviour::Silence);
        QCOMPARE(c->SendCmd(readRequest(1, 0), true), 1);
        std::array<std::uint8_t, 128> reply{};
        QCOMPARE(c->ReceiveData(reply, 300ms), 0);
    }

    void copyIsBounded_data()
    {
        QTest::addColumn<int>("buffer");
        QTest::addColumn<int>("extra");
        QTest::addColumn<int>("expected");
        QTest::newRow("a small buffer") << 16 << 0 << 16;
        QTest::newRow("exactly the frame") << 71 << 0 << 71;
        QTest::newRow("length claims more than arrived") << 300 << 191 << 258;
        QTest::newRow("the same into the reply buffer") << 128 << 191 << 128;
    }
    void copyIsBounded()
    {
        QFETCH(int, buffer);
        QFETCH(int, extra);
        QFETCH(int, expected);
        TestRelay relay;
        if (extra > 0)
            relay.panel().injectFault({sim::SimFault::LengthOverstated, 0, 0, extra});
        Recorder rec;
        auto c = makeClient(relay, rec);
        QCOMPARE(c->Connect(), hsConnected);
        QCOMPARE(c->SendCmd(readRequest(1, 0), true), 1);
        std::vector<std::uint8_t> out(std::size_t(buffer) + 8, 0xEE);
        const int n = c->ReceiveData(std::span(out).first(std::size_t(buffer)), 3000ms);
        QCOMPARE(n, expected);
        for (std::size_t i = std::size_t(buffer); i < out.size(); ++i)
            QCOMPARE(out[i], std::uint8_t(0xEE));
    }

    void closeFromTheRelayIsAnsweredOnce()
    {
        TestRelay relay({Behaviour::CloseOnRequest});
        Recorder rec;
        auto c = makeClient(relay, rec);
        QCOMPARE(c->Connect(), hsConnected);
        QCOMPARE(c->SendCmd(readRequest(1, 0), true), 1);
        std::array<std::uint8_t, 128> reply{};
        QCOMPARE(c->ReceiveData(reply, 3000ms), 0);
        QVERIFY(relay.waitForSessionsEnded(1));
        // The state and the message can change at different moments, and the message may need the
        // event loop, so both are waited for.
        QVERIFY(waitUntil([&] { return c->Status() == hsDisconnected && !rec.messages.isEmpty(); }));
        const auto frames = relay.frames();
        QCOMPARE(countOpcode(frames, CLOSE_OP), 1);
        QCOMPARE(frames.last().raw, QByteArray::fromHex("888000000000"));
        QCOMPARE(relay.faults(), QStringList());
        QCOMPARE(rec.messages, QStringList{TWebSockets::kCloudExpired});
        QVERIFY(rec.allOnUiThread());
        QCOMPARE(c->SendCmd(readRequest(1, 0), true), 0);
    }

    void centralIsNull_data()
    {
        QTest::addColumn<Behaviour>("behaviour");
        QTest::newRow("answer to a request") << Behaviour::CentralIsNull;
        QTest::newRow("with the 101 answer in one record") << Behaviour::CentralIsNullAtUpgrade;
    }
    void centralIsNull()
    {
        QFETCH(Behaviour, behaviour);
        TestRelay relay({behaviour});
        Recorder rec;
        auto c = makeClient(relay, rec);
        QCOMPARE(c->Connect(), hsConnected);
        // In the other row the notice comes along with the 101 answer, so it must be found in what
        // is left of that record, with no request sent.
        if (behaviour == Behaviour::CentralIsNull) {
            QCOMPARE(c->SendCmd(readRequest(1, 0), true), 1);
            std::array<std::uint8_t, 128> reply{};
            QCOMPARE(c->ReceiveData(reply, 1000ms), 0);
        }
        QVERIFY(waitUntil([&] { return !rec.messages.isEmpty(); }));
        QVERIFY(relay.waitForSessionsEnded(1));
        QVERIFY(waitUntil([&] { return c->Status() == hsDisconnected; }));
        // Leaves time for a second message: the close that follows the notice must not add
        // kCloudExpired to kSystemOffline.
        QTest::qWait(50);
        QCOMPARE(rec.messages, QStringList{TWebSockets::kSystemOffline});
        QVERIFY(rec.allOnUiThread());
        QCOMPARE(countOpcode(relay.frames(), CLOSE_OP), 1);
        QCOMPARE(c->SendCmd(readRequest(1, 0), true), 0);
    }

    void upgradeFailures_data()
    {
        QTest::addColumn<Behaviour>("behaviour");
        QTest::newRow("a non-101 answer") << Behaviour::RefuseUpgrade;
        QTest::newRow("dropped instead of an answer") << Behaviour::DropAtUpgrade;
    }
    void upgradeFailures()
    {
        QFETCH(Behaviour, behaviour);
        TestRelay relay({behaviour});
        Recorder rec;
        auto c = makeClient(relay, rec);
        // TLS is up and the request written: the refusal comes afterwards.
        QCOMPARE(c->Connect(), hsConnected);
        QVERIFY(waitUntil([&] { return !rec.messages.isEmpty(); }));
        // Checked without waiting: by the time the user sees the message the client must already
        // be disconnected.
        QCOMPARE(c->Status(), hsDisconnected);
        QTest::qWait(50);
        // Both failures give the same text: before the upgrade is accepted, a lost connection
        // counts as a failed handshake and not as kCloudExpired.
        QCOMPARE(rec.messages, QStringList{TWebSockets::kNoMatchHandshake});
        QVERIFY(rec.allOnUiThread());
        QCOMPARE(c->SendCmd(readRequest(1, 0), true), 0);
        QVERIFY(!c->HandshakeDone());
    }

    void droppedConnection()
    {
        TestRelay relay({Behaviour::DropOnRequest});
        Recorder rec;
        auto c = makeClient(relay, rec);
        QCOMPARE(c->Connect(), hsConnected);
        QCOMPARE(c->SendCmd(readRequest(1, 0), true), 1);
        std::array<std::uint8_t, 128> reply{};
        const auto t0 = std::chrono::steady_clock::now();
        QCOMPARE(c->ReceiveData(reply, 10000ms), 0);
        QVERIFY(std::chrono::steady_clock::now() - t0 < 5s); // the wait ends with the connection
        // The state is settled when ReceiveData returns, but the message may still need the event
        // loop and is waited for. A connection lost without a close frame gives the same text as
        // one the relay closed.
        QCOMPARE(c->Status(), hsDisconnected);
        QVERIFY(waitUntil([&] { return !rec.messages.isEmpty(); }));
        QCOMPARE(rec.messages, QStringList{TWebSockets::kCloudExpired});
        QVERIFY(rec.allOnUiThread());
        QCOMPARE(c->SendCmd(readRequest(1, 0), true), 0);
    }

    void refusedBeforeAnyByte_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("host");
        // Port 0 in a row stands for the relay's real port, which is known only at run time, and
        // -1 for an actual port of 0.
        QTest::addColumn<int>("port");
        QTest::addColumn<QString>("origin");
        QTest::addColumn<QString>("user");
        QTest::addColumn<QString>("message");
        const QString ok = kId;
        QTest::newRow("identifier of 31") << ok.left(31) << "127.0.0.1" << 0 << "wss://r" << "1234" << "Invalid panel identifier";
        QTest::newRow("identifier of 33") << (ok + "A") << "127.0.0.1" << 0 << "wss://r" << "1234" << "Invalid panel identifier";
        // 30 characters plus CR and LF make 32, so the length is right and only a check of the
        // characters can refuse it. The row with the blank, 31 + 1, works the same way. Let
        // through, the line break would end the request line early.
        QTest::newRow("identifier with a line break") << (ok.left(30) + "\r\n") << "127.0.0.1" << 0 << "wss://r" << "1234"
                                                      << "Invalid panel identifier";
        QTest::newRow("identifier with a blank") << (ok.left(31) + " ") << "127.0.0.1" << 0 << "wss://r" << "1234"
                                                 << "Invalid panel identifier";
        QTest::newRow("host with a header") << ok << "127.0.0.1\r\nX-Evil: 1" << 0 << "wss://r" << "1234" << "Invalid relay host";
        QTest::newRow("host with a path") << ok << "127.0.0.1/ws" << 0 << "wss://r" << "1234" << "Invalid relay host";
        QTest::newRow("empty host") << ok << "" << 0 << "wss://r" << "1234" << "Invalid relay host";
        QTest::newRow("port 0") << ok << "127.0.0.1" << -1 << "wss://r" << "1234" << "Invalid relay port";
        QTest::newRow("port 65536") << ok << "127.0.0.1" << 65536 << "wss://r" << "1234" << "Invalid relay port";
        QTest::newRow("origin with a line break") << ok << "127.0.0.1" << 0 << "wss://r\r\nX: y" << "1234" << "Invalid relay origin";
        // The euro sign is U+20AC and does not fit in one byte. The result of ConvUserPasswor is
        // not looked at here; Connect has to refuse by itself.
        QTest::newRow("code beyond one byte") << ok << "127.0.0.1" << 0 << "wss://r" << QStringLiteral("12\u20ac4")
                                              << "Invalid installer or remote-management code";
    }
    void refusedBeforeAnyByte()
    {
        QFETCH(QString, id);
        QFETCH(QString, host);
        QFETCH(int, port);
        QFETCH(QString, origin);
        QFETCH(QString, user);
        QFETCH(QString, message);
        TestRelay relay;
        Recorder rec;
        RelaySettings settings;
        settings.caFile = relay.caFile();
        settings.origin = origin;
        TWebSockets c(&rec, settings);
        c.Host = host;
        c.Port = port == 0 ? relay.port() : port < 0 ? 0 : port;
        c.ID = id;
        c.ConvUserPasswor(user, "5678");
        QCOMPARE(c.Connect(), hsDisconnected);
        QCOMPARE(c.Status(), hsDisconnected);
        // The test has not run the event loop since Connect, so the message must have come during
        // the call.
        QCOMPARE(rec.messages.size(), 1);
        QVERIFY2(rec.messages[0].startsWith(message), qPrintable(rec.messages[0]));
        QCOMPARE(c.SendCmd(readRequest(1, 0), true), 0);
        QTest::qWait(50);
        QCOMPARE(relay.sessions(), 0);
        QCOMPARE(relay.handshakeErrors(), QStringList());
    }

    void tlsRefusals_data()
    {
        QTest::addColumn<int>("certificate");
        QTest::addColumn<bool>("tls11");
        QTest::addColumn<QString>("host");
        QTest::addColumn<QString>("reason");
        // The two certificate rows fail for different reasons: here the name does not match the
        // host, while the next one has no known issuer. The texts are those of OpenSSL, so they
        // depend on its wording.
        QTest::newRow("certificate for another name") << int(TestRelay::Certificate::OtherName) << false << "localhost"
                                                      << "certificate verify failed: hostname mismatch";
        QTest::newRow("untrusted certificate") << int(TestRelay::Certificate::Untrusted) << false << "localhost"
                                               << "certificate verify failed: unable to get local issuer certificate";
        QTest::newRow("TLS 1.1 only") << int(TestRelay::Certificate::Good) << true << "127.0.0.1" << "protocol version";
    }
    void tlsRefusals()
    {
        QFETCH(int, certificate);
        QFETCH(bool, tls11);
        QFETCH(QString, host);
        QFETCH(QString, reason);
        TestRelay relay({Behaviour::Reply, TestRelay::Certificate(certificate), tls11});
        Recorder rec;
        auto c = makeClient(relay, rec, host);
        QCOMPARE(c->Connect(), hsDisconnected);
        QCOMPARE(rec.messages.size(), 1);
        QVERIFY2(rec.messages[0].contains(reason), qPrintable(rec.messages[0]));
        QVERIFY(c->LastError().contains(reason));
        QVERIFY(rec.allOnUiThread());
        QVERIFY(relay.waitForSessionsEnded(0));
        QCOMPARE(relay.sessions(), 0);
        // The upgrade request carries the codes, so none may be written before the relay's
        // certificate has been accepted.
        QCOMPARE(relay.requests().size(), 0);
    }

    void connectionRefused()
    {
        quint16 port = 0;
        {
            // The relay is destroyed at the end of this block, which leaves a port number that was
            // valid a moment ago and has no listener.
            TestRelay gone;
            port = gone.port();
        }
        TestRelay relay; // for its CA file
        Recorder rec;
        auto c = makeClient(relay, rec);
        c->Port = port;
        QCOMPARE(c->Connect(), hsDisconnected);
        QCOMPARE(rec.messages.size(), 1);
        QVERIFY2(rec.messages[0].contains("refused"), qPrintable(rec.messages[0]));
    }

    void userDisconnectIsQuietAndJoins()
    {
        TestRelay relay;
        Recorder rec;
        auto c = makeClient(relay, rec);
        QCOMPARE(c->Connect(), hsConnected);
        QVERIFY(waitUntil([&] { return c->HandshakeDone(); }));
        c->Disconnect();
        QCOMPARE(c->Status(), hsDisconnected);
        QVERIFY(relay.waitForSessionsEnded(1));
        QCOMPARE(c->SendCmd(readRequest(1, 0), true), 0);
        std::array<std::uint8_t, 128> reply{};
        QCOMPARE(c->ReceiveData(reply, 2000ms), 0);
        QTest::qWait(50);
        QCOMPARE(rec.messages, QStringList());
        // Connect again with the same object.
        QCOMPARE(c->Connect(), hsConnected);
        QCOMPARE(c->SendCmd(readRequest(1, 0), true), 1);
        QVERIFY(c->ReceiveData(reply, 3000ms) > 0);
    }

    void connectWhileConnectedDoesNothing()
    {
        TestRelay relay;
        Recorder rec;
        auto c = makeClient(relay, rec);
        QCOMPARE(c->Connect(), hsConnected);
        // The return value tells whether this call connected, not the state: the second call gives
        // hsDisconnected while Status stays hsConnected and the relay sees no second session.
        QCOMPARE(c->Connect(), hsDisconnected);
        QCOMPARE(c->Status(), hsConnected);
        QVERIFY(relay.waitForSessions(1));
        QTest::qWait(50);
        QCOMPARE(relay.sessions(), 1);
    }

    // The connection window replaces the client at every relay connect.
    void replacedClientIsFreed()
    {
        TestRelay relay;
        Recorder rec;
        std::unique_ptr<TWebSockets> cloud = makeClient(relay, rec);
        QCOMPARE(cloud->Connect(), hsConnected);
        QCOMPARE(cloud->SendCmd(readRequest(1, 0), true), 1);
        std::array<std::uint8_t, 128> reply{};
        QVERIFY(cloud->ReceiveData(reply, 3000ms) > 0);
        cloud->Destroy();
        // makeClient runs before the assignment frees the old object, so for a moment both exist.
        // The old session has to end although the new client has not connected yet.
        cloud = makeClient(relay, rec);
        QVERIFY(relay.waitForSessionsEnded(1));
        QCOMPARE(cloud->Connect(), hsConnected);
        // Dropping a connected client stops its thread and closes its session.
        cloud.reset();
        QVERIFY(relay.waitForSessionsEnded(2));
        QTest::qWait(50);
        QCOMPARE(rec.messages, QStringList());
    }

    void sendCloseOnce()
    {
        TestRelay relay({Behaviour::Silence});
        Recorder rec;
        auto c = makeClient(relay, rec);
        QCOMPARE(c->Connect(), hsConnected);
        QVERIFY(waitUntil([&] { return c->HandshakeDone(); }));
        c->SendClose();
        c->SendClose();
        QVERIFY(relay.waitForSessionsEnded(1));
        QCOMPARE(countOpcode(relay.frames(), CLOSE_OP), 1);
        QCOMPARE(relay.faults(), QStringList());
    }

    void freshMaskPerFrame()
    {
        TestRelay relay;
        Recorder rec;
        auto c = makeClient(relay, rec);
        QCOMPARE(c->Connect(), hsConnected);
        std::array<std::uint8_t, 128> reply{};
        for (int part = 0; part < 3; ++part) {
            QCOMPARE(c->SendCmd(readRequest(1, part), true), 1);
            // Taking each reply before the next request keeps it at one frame per part, in order.
            // RFC 6455 asks for a new mask for every frame, so no two of the three may match.
            QVERIFY(c->ReceiveData(reply, 3000ms) > 0);
        }
        const auto frames = relay.frames();
        QCOMPARE(frames.size(), 3);
        QVERIFY(frames[0].mask != frames[1].mask && frames[1].mask != frames[2].mask && frames[0].mask != frames[2].mask);
        QCOMPARE(relay.faults(), QStringList());
    }

    void oversizePayloadIsNotSent()
    {
        TestRelay relay;
        Recorder rec;
        auto c = makeClient(relay, rec);
        QCOMPARE(c->Connect(), hsConnected);
        // Base64 turns each started group of 3 bytes into 4 characters, so 769 bytes need 257
        // groups and pass the limit of 1024, while 768 need 256. The refused send leaves the
        // session usable and puts nothing on the wire.
        const std::vector<std::uint8_t> big(769, 0x41); // 1028 Base64 characters
        QCOMPARE(c->SendCmd(big, true), 0);
        const std::vector<std::uint8_t> fits(768, 0x41); // 1024
        QCOMPARE(c->SendCmd(fits, true), 1);
        QVERIFY(relay.waitForFrames(1));
        QCOMPARE(relay.frames()[0].payload.size(), 1024);
    }

    // The exchange over the real client, against the simulated panel behind the relay.
    void exchangeThroughTheRelay_data()
    {
        QTest::addColumn<Behaviour>("behaviour");
        QTest::addColumn<int>("fault"); // -1 none
        QTest::addColumn<int>("status");
        QTest::addColumn<int>("result");
        QTest::newRow("a good reply") << Behaviour::Reply << -1 << 0 << int(SENDOK);
        QTest::newRow("a split reply") << Behaviour::SplitReply << -1 << 0 << int(SENDOK);
        QTest::newRow("a reply for another part") << Behaviour::ReplyForAnotherPart << -1 << 0 << int(SENDFAULT);
        QTest::newRow("a reply for another section") << Behaviour::Reply << int(sim::SimFault::ForeignReply) << 0
                                                     << int(SENDFAULT);
        QTest::newRow("a status reply") << Behaviour::Reply << int(sim::SimFault::StatusReply) << 0x82 << int(TELENABLE);
        QTest::newRow("silence") << Behaviour::Silence << -1 << 0 << int(REPLY);
    }
    void exchangeThroughTheRelay()
    {
        QFETCH(Behaviour, behaviour);
        QFETCH(int, fault);
        QFETCH(int, status);
        QFETCH(int, result);
        TestRelay relay({behaviour});
        if (fault >= 0) {
            sim::SimFaultPlan plan;
            plan.kind = sim::SimFault(fault);
            plan.status = std::uint8_t(status);
            relay.panel().injectFault(plan);
        }
        Recorder rec;
        auto c = makeClient(relay, rec);
        QCOMPARE(c->Connect(), hsConnected);
        testsupport::SimPanelLinkHost host;
        host.choice = RelayChoiceText();
        host.relay = c.get();
        host.interval = 1;
        LinkSession session;
        PanelExchange exchange(host, session);
        const std::uint8_t read[] = {0};
        QCOMPARE(int(exchange.ErrorSendData(1, 1, read, false, 0)), result);
        if (result == SENDOK) {
            const Bytes image = relay.panel().statusImage();
            QCOMPARE(qb(std::span(session.ReplyData).first(64)), qb(std::span(image).subspan(64, 64)));
        }
        QCOMPARE(session.RetryReload, RelayRetryReload);
        QCOMPARE(relay.faults(), QStringList());
    }
};

TREMAVO_TEST(TstRelayClient)
#include "tst_relayclient.moc"
