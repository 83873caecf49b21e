/*
 * Plays the relay's side of a WebSocket over TLS, with a simulated panel behind it. The TLS server
 * runs session() for a connection: it reads and checks the upgrade request, answers it, then takes
 * client frames apart, checks their form and passes the panel frame inside to answerRequest(),
 * which sends the panel's reply back in the manner the current behaviour asks for. Breaches of the
 * protocol are collected as faults instead of ending the session. Requests, frames, faults,
 * behaviour and split point are shared with the test's thread under m_mutex.
 */
#include "TestRelay.h"

#include "link/PanelFrame.h"
#include "link/TWebSocketsFrame.h"

#include <openssl/evp.h>
#include <openssl/ssl.h>

#include <QRegularExpression>

#include <thread>

namespace testsupport {
namespace {

using namespace std::chrono_literals;

// The WebSocket handshake's proof (RFC 6455): SHA-1 over the key's Base64 text as sent, not its
// decoded bytes, joined to the protocol's fixed GUID. The 20-byte digest becomes 28 characters of
// Base64.
QByteArray acceptKey(const QByteArray &key)
{
    const QByteArray text = key + "258EAFA5-E914-47DA-95CA-C5AB0DC85B11";
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int len = 0;
    EVP_Digest(text.constData(), std::size_t(text.size()), digest, &len, EVP_sha1(), nullptr);
    return QByteArray(reinterpret_cast<const char *>(digest), int(len)).toBase64();
}

// Matches the name by exact case, followed by a colon and one space. Lines are split at LF, so
// trimmed() also takes off the CR; a header that is absent gives an empty value.
QByteArray headerValue(const QByteArray &request, const QByteArray &name)
{
    for (const QByteArray &line : request.split('\n')) {
        if (line.startsWith(name + ": "))
            return line.mid(name.size() + 2).trimmed();
    }
    return {};
}

QByteArray b64(const QByteArray &bytes)
{
    return bytes.toBase64();
}

std::span<const std::uint8_t> span(const QByteArray &a)
{
    return std::span(reinterpret_cast<const std::uint8_t *>(a.constData()), std::size_t(a.size()));
}

// One client frame from the front of `buffer`, removed from it; nothing while incomplete.
std::optional<TestRelay::ClientFrame> takeClientFrame(QByteArray &buffer)
{
    if (buffer.size() < 2)
        return std::nullopt;
    const auto b0 = std::uint8_t(buffer[0]);
    const auto b1 = std::uint8_t(buffer[1]);
    TestRelay::ClientFrame f;
    f.opcode = b0 & 0x0F;
    f.fin = (b0 & 0x80) != 0;
    f.masked = (b1 & 0x80) != 0;
    quint64 len = b1 & 0x7F;
    qsizetype at = 2;
    if (len == 126) {
        if (buffer.size() < 4)
            return std::nullopt;
        // Lengths are big-endian: the bytes 01 2C after a 126 give 1 * 256 + 44 = 300.
        len = quint64(std::uint8_t(buffer[2])) << 8 | std::uint8_t(buffer[3]);
        at = 4;
    } else if (len == 127) {
        if (buffer.size() < 10)
            return std::nullopt;
        len = 0;
        for (int k = 0; k < 8; ++k)
            len = len << 8 | std::uint8_t(buffer[2 + k]);
        at = 10;
    }
    if (f.masked) {
        if (buffer.size() < at + 4)
            return std::nullopt;
        f.mask = buffer.mid(at, 4);
        at += 4;
    }
    if (len > 1 << 20)
        len = 1 << 20; // no test sends this much; keeps a broken client from exhausting memory
    // The buffer is untouched up to here, so an incomplete frame is simply parsed again from its
    // start once more bytes have come.
    if (buffer.size() < at + qsizetype(len))
        return std::nullopt;
    f.payload = buffer.mid(at, qsizetype(len));
    if (f.masked) {
        for (qsizetype i = 0; i < f.payload.size(); ++i)
            f.payload[i] = char(f.payload[i] ^ f.mask[i % 4]);
    }
    // The raw copy keeps the payload masked as it was sent; session() needs these bytes to judge
    // the reserved bits, the length form and the close frame.
    f.raw = buffer.left(at + qsizetype(len));
    buffer.remove(0, at + qsizetype(len));
    return f;
}

} // namespace

TestRelay::TestRelay() : TestRelay(Options{}) {}

TestRelay::TestRelay(Options options) : m_options(options), m_behaviour(options.behaviour)
{
    CertAndKey cert;
    switch (options.certificate) {
    case Certificate::Good:
        cert = m_ca.issue({"localhost"}, {"127.0.0.1"});
        break;
    case Certificate::OtherName:
        // The signer is the CA the client is given, so only the name is wrong.
        cert = m_ca.issue({"relay.other.example"}, {});
        break;
    case Certificate::Untrusted:
        // The names are right here, but caFile() still hands out the certificate of m_ca, so the
        // signer is unknown to the client.
        m_otherCa = std::make_unique<TestCa>(QStringLiteral("Unknown Relay CA"));
        cert = m_otherCa->issue({"localhost"}, {"127.0.0.1"});
        break;
    }
    m_server = std::make_unique<TestTlsServer>(TlsServerOptions{cert, options.tls11Only ? TLS1_1_VERSION : 0},
                                               [this](TlsPeer &peer) { session(peer); });
}

TestRelay::~TestRelay()
{
    // The server's callback uses this object, so the server goes first, while the mutex and the
    // lists session() writes to still exist.
    m_server.reset();
}

quint16 TestRelay::port() const
{
    return m_server->port();
}

QString TestRelay::caFile() const
{
    return m_ca.certFile();
}

// The upgrade behaviours count only if set before the client's request is read; the others are
// read afresh for each intact request, so they can be changed in the middle of a session.
void TestRelay::setBehaviour(Behaviour b)
{
    std::lock_guard lock(m_mutex);
    m_behaviour = b;
}

// Counts bytes of the envelope, not characters of its Base64 text.
void TestRelay::setSplitAt(int bytes)
{
    std::lock_guard lock(m_mutex);
    m_splitAt = bytes;
}

QList<QByteArray> TestRelay::requests() const
{
    std::lock_guard lock(m_mutex);
    return m_requests;
}

QList<TestRelay::ClientFrame> TestRelay::frames() const
{
    std::lock_guard lock(m_mutex);
    return m_frames;
}

QStringList TestRelay::faults() const
{
    std::lock_guard lock(m_mutex);
    return m_faults;
}

int TestRelay::sessions() const
{
    return m_server->handshakes();
}

int TestRelay::sessionsEnded() const
{
    return m_server->finished();
}

QStringList TestRelay::handshakeErrors() const
{
    return m_server->handshakeErrors();
}

int TestRelay::replies() const
{
    std::lock_guard lock(m_mutex);
    return m_replies;
}

// Takes m_mutex itself, so callers must have released it; session() closes its locked blocks
// before reporting.
void TestRelay::fault(const QString &text)
{
    {
        std::lock_guard lock(m_mutex);
        m_faults << text;
    }
    m_changed.notify_all();
}

// Polls every 5 ms without holding m_mutex, because a condition such as the one in waitForFrames()
// locks it through frames(). The condition is tested before the clock, so even a zero timeout gets
// one look.
bool TestRelay::waitUntil(const std::function<bool()> &condition, std::chrono::milliseconds timeout) const
{
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (!condition()) {
        if (std::chrono::steady_clock::now() >= deadline)
            return false;
        std::this_thread::sleep_for(5ms);
    }
    return true;
}

bool TestRelay::waitForFrames(int count, std::chrono::milliseconds timeout) const
{
    return waitUntil([&] { return frames().size() >= count; }, timeout);
}

bool TestRelay::waitForSessionsEnded(int count, std::chrono::milliseconds timeout) const
{
    return m_server->waitFor([count](int, int, int done) { return done >= count; }, timeout);
}

bool TestRelay::waitForSessions(int count, std::chrono::milliseconds timeout) const
{
    return m_server->waitFor([count](int up, int, int) { return up >= count; }, timeout);
}

// Builds an unmasked frame with the final bit set, as a server must send it, using the shortest
// length form: 125 bytes take one length byte, while 300 bytes take 126, 01, 2C.
QByteArray TestRelay::serverFrame(int opcode, const QByteArray &payload)
{
    QByteArray f;
    f.append(char(0x80 | opcode));
    const qsizetype n = payload.size();
    if (n <= 125) {
        f.append(char(n));
    } else if (n <= 65535) {
        f.append(char(126));
        f.append(char(n >> 8));
        f.append(char(n & 0xFF));
    } else {
        f.append(char(127));
        for (int k = 7; k >= 0; --k)
            f.append(char((quint64(n) >> (8 * k)) & 0xFF));
    }
    return f + payload;
}

// Compares the request line by line with the expected headers, so their order, spelling and number
// all matter. Returns one text per problem and an empty list for a good request.
QStringList TestRelay::checkRequest(const QByteArray &request)
{
    QStringList problems;
    if (!request.endsWith("\r\n\r\n"))
        problems << "the request does not end with a blank line";
    QList<QByteArray> lines = request.split('\n');
    for (QByteArray &l : lines) {
        // Splitting at LF leaves an empty piece after the last line end; that piece has no CR to
        // ask for.
        if (!l.endsWith('\r') && &l != &lines.back())
            problems << "a line does not end with CR LF";
        l.chop(l.endsWith('\r') ? 1 : 0);
    }
    while (!lines.isEmpty() && lines.back().isEmpty())
        lines.removeLast();
    const QList<QRegularExpression> expected = {
        QRegularExpression("^GET /ws/admin\\?centralID=[A-Za-z0-9]{32} HTTP/1\\.1$"),
        QRegularExpression("^Pragma: no-cache$"),
        QRegularExpression("^Cache-Control: no-cache$"),
        QRegularExpression("^Host: [A-Za-z0-9.-]+$"),
        QRegularExpression("^Upgrade: websocket$"),
        QRegularExpression("^Connection: Upgrade$"),
        QRegularExpression("^Sec-WebSocket-Key: [A-Za-z0-9+/]+=*$"),
        QRegularExpression("^Origin: wss://[!-~]+$"),
        QRegularExpression("^Sec-WebSocket-Version: 13$"),
        QRegularExpression("^Authorization: Basic [A-Za-z0-9+/]*=*$"),
    };
    if (lines.size() != expected.size())
        problems << QStringLiteral("%1 lines instead of %2").arg(lines.size()).arg(expected.size());
    // Stops at the shorter list, so a request with missing or extra lines is still compared as far
    // as it goes.
    for (int i = 0; i < std::min(int(lines.size()), int(expected.size())); ++i) {
        if (!expected[i].match(QString::fromLatin1(lines[i])).hasMatch())
            problems << QStringLiteral("line %1 is wrong: %2").arg(i + 1).arg(QString::fromLatin1(lines[i]));
    }
    const QByteArray key = QByteArray::fromBase64(headerValue(request, "Sec-WebSocket-Key"));
    // Ten digits are enough for 2147483646 and keep the conversion below from overflowing. "MTIz",
    // for example, decodes to 123 and passes.
    bool number = !key.isEmpty() && key.size() <= 10;
    for (char c : key)
        number = number && c >= '0' && c <= '9';
    if (!number || key.toULongLong() > 2147483646ull)
        problems << "the key is not Base64 of a number 0..2147483646";
    return problems;
}

// Returning from here ends the session. A stop of the server while the request is awaited is not
// held against the client.
void TestRelay::session(TlsPeer &peer)
{
    QByteArray in;
    if (!peer.readUntil(in, "\r\n\r\n", 16384, 5s)) {
        if (!peer.stopping())
            fault("no complete upgrade request");
        return;
    }
    const qsizetype end = in.indexOf("\r\n\r\n") + 4;
    const QByteArray request = in.left(end);
    // Bytes that came in along with the request are the start of the frame stream and must not be
    // lost.
    QByteArray buffer = in.mid(end);
    Behaviour b;
    {
        std::lock_guard lock(m_mutex);
        m_requests << request;
        b = m_behaviour;
    }
    for (const QString &p : checkRequest(request))
        fault(p);
    m_changed.notify_all();

    if (b == Behaviour::RefuseUpgrade) {
        peer.write("HTTP/1.1 403 Forbidden\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
        return;
    }
    if (b == Behaviour::DropAtUpgrade) {
        peer.dropAbruptly();
        return;
    }
    if (b == Behaviour::SlowUpgrade) {
        // For 200 ms the answer is held back while reading goes on; whatever turns up, or came
        // with the request, was sent too early.
        const auto until = std::chrono::steady_clock::now() + 200ms;
        while (std::chrono::steady_clock::now() < until && peer.readSome(buffer, 20ms)) {
        }
        if (!buffer.isEmpty())
            fault("a frame before the upgrade was answered");
    }
    QByteArray answer = "HTTP/1.1 101 Switching Protocols\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n"
                        "Sec-WebSocket-Accept: "
                        + acceptKey(headerValue(request, "Sec-WebSocket-Key")) + "\r\n\r\n";
    // The extra frame goes out in the same write as the upgrade answer, so the client may find it
    // behind the headers it is still reading.
    if (b == Behaviour::CentralIsNullAtUpgrade)
        answer += serverFrame(TEXT_OP, "central is null");
    if (b == Behaviour::ReplyBeforeRequest) {
        const auto envelope = BuildRelayEnvelope(sim::SimPanel::statusFrame(0));
        answer += serverFrame(TEXT_OP, b64(QByteArray(reinterpret_cast<const char *>(envelope.data()), int(envelope.size()))));
    }
    if (!peer.write(answer))
        return;

    bool closeSent = false;
    // The far-off time keeps the check at the end of the loop from firing until the client has
    // answered a close sent from here.
    auto closeAnsweredBy = std::chrono::steady_clock::time_point::max();
    for (;;) {
        while (auto f = takeClientFrame(buffer)) {
            {
                std::lock_guard lock(m_mutex);
                m_frames << *f;
            }
            m_changed.notify_all();
            if (!f->fin)
                fault("a client frame without the final bit");
            if (std::uint8_t(f->raw[0]) & 0x70)
                fault("a client frame with a reserved bit");
            if (!f->masked)
                fault("an unmasked client frame");
            const qsizetype n = f->payload.size();
            // What remains of the frame without payload, mask and first byte is the length field.
            // A masked 300-byte payload makes 308 raw bytes: 308 - 300 - 4 - 1 = 3.
            const int lengthBytes = f->raw.size() - n - (f->masked ? 4 : 0) - 1;
            if ((n <= 125 && lengthBytes != 1) || (n > 125 && n <= 65535 && lengthBytes != 3))
                fault("a client frame whose length is not in its shortest form");

            if (f->opcode == CLOSE_OP) {
                // The expected six bytes are the final bit with the close opcode, the mask bit
                // with length 0, and the four mask bytes.
                if (f->raw != QByteArray::fromHex("888000000000"))
                    fault("a close frame of another form");
                if (closeSent) {
                    // Listening goes on for 300 ms so that anything sent after the close is still
                    // recorded and checked. Taking the minimum keeps a second close from extending
                    // that time.
                    closeAnsweredBy = std::min(closeAnsweredBy, std::chrono::steady_clock::now() + 300ms);
                    continue;
                }
                peer.write(serverFrame(CLOSE_OP, QByteArray()));
                return;
            }
            if (f->opcode != TEXT_OP) {
                // Pings and pongs are allowed and recorded but get no answer.
                if (f->opcode != PING_OP && f->opcode != PONG_OP)
                    fault(QStringLiteral("a client frame with opcode %1").arg(f->opcode));
                continue;
            }
            const QByteArray envelope = QByteArray::fromBase64(f->payload, QByteArray::AbortOnBase64DecodingErrors);
            {
                std::lock_guard lock(m_mutex);
                m_frames.last().envelope = envelope;
            }
            // Encoding again catches more than bad characters, which already decode to nothing:
            // text with its padding left off fails as well. An empty payload gets through here and
            // is stopped by the size check below.
            if (envelope.toBase64() != f->payload) {
                fault("a text frame that is not Base64");
                continue;
            }
            if (envelope.size() != panelframe::EnvelopeSize || !RelayEnvelopeIntact(span(envelope))) {
                fault("a request envelope that is not intact");
                continue;
            }
            const auto frame = RelayEnvelopeFrame(span(envelope));
            const QByteArray panelFrame(reinterpret_cast<const char *>(frame.data()), qsizetype(frame.size()));
            {
                std::lock_guard lock(m_mutex);
                m_frames.last().panelFrame = panelFrame;
                b = m_behaviour;
            }
            if (b == Behaviour::CloseOnRequest)
                closeSent = true;
            if (!answerRequest(peer, panelFrame, b))
                return;
        }
        if (std::chrono::steady_clock::now() >= closeAnsweredBy)
            return; // the client answered our close, and a while has passed for any second answer
        // The short wait brings the loop back to the close deadline even when the client sends
        // nothing.
        if (!peer.readSome(buffer, 50ms))
            return;
    }
}

// Returns false when the session must end, because the connection was dropped or a write failed;
// staying silent returns true.
bool TestRelay::answerRequest(TlsPeer &peer, const QByteArray &panelFrame, Behaviour b)
{
    // The panel handles the request before the behaviour is looked at, so it has done so even when
    // its reply is withheld.
    const sim::SimReply plan = m_panel.answer(span(panelFrame));
    switch (b) {
    case Behaviour::Silence:
        return true;
    case Behaviour::DropOnRequest:
        peer.dropAbruptly();
        return false;
    case Behaviour::CloseOnRequest:
        // The payload 03 E8 is 1000, the WebSocket code for a normal closure.
        return peer.write(serverFrame(CLOSE_OP, QByteArray::fromHex("03e8")));
    case Behaviour::CentralIsNull:
        return peer.write(serverFrame(TEXT_OP, "central is null"));
    case Behaviour::CentralIsNullInText:
        return peer.write(serverFrame(TEXT_OP, "the central is null again"));
    default:
        break;
    }
    sim::Bytes reply = sim::flatten(plan);
    if (reply.empty())
        return true; // the panel keeps quiet
    // Builds a new frame around the same data with the first command byte one higher, wrapping
    // within seven bits: 05 becomes 06, 7F becomes 00. A reply too short to hold the command bytes
    // goes out as it is.
    if (b == Behaviour::ReplyForAnotherPart && reply.size() >= std::size_t(panelframe::Overhead)) {
        const auto data = PanelFrameData(reply);
        reply = sim::SimPanel::frame(sim::Bytes(data.begin(), data.end()), reply[panelframe::OffsetCommand2],
                                (reply[panelframe::OffsetCommand1] + 1) & 0x7F);
    }
    // The reply leaves as a whole, so the pauses between its chunks are added up and waited out
    // beforehand. Sleeping in 10 ms steps lets a stopping server cut this short; 25 ms takes three
    // steps.
    int pause = 0;
    for (const sim::SimChunk &c : plan)
        pause += c.delayMs;
    for (; pause > 0 && !peer.stopping(); pause -= 10)
        std::this_thread::sleep_for(10ms);
    const auto built = BuildRelayEnvelope(reply);
    const QByteArray envelope(reinterpret_cast<const char *>(built.data()), qsizetype(built.size()));
    int splitAt = 0;
    {
        std::lock_guard lock(m_mutex);
        splitAt = m_splitAt;
        // Counted before the write, so replies() can already include a reply the client has not
        // received.
        ++m_replies;
    }
    m_changed.notify_all();
    const QByteArray one = serverFrame(TEXT_OP, b64(envelope));
    // The halves are encoded separately, so padding can fall in the middle: a split at 100 gives
    // 136 characters ending in "==". The client has to decode each piece before joining them.
    const QByteArray first = serverFrame(TEXT_OP, b64(envelope.left(splitAt)));
    const QByteArray second = serverFrame(TEXT_OP, b64(envelope.mid(splitAt)));
    const QByteArray ping = serverFrame(PING_OP, QByteArray());
    switch (b) {
    case Behaviour::SplitReply:
        return peer.write(first) && peer.write(second);
    case Behaviour::SplitReplyOneRecord:
        // One write for both frames, where SplitReply uses two, so the client can meet two frames
        // in a single read.
        return peer.write(first + second);
    case Behaviour::ReplyByteByByte:
        for (char c : one) {
            if (!peer.write(QByteArray(1, c)))
                return false;
        }
        return true;
    case Behaviour::ReplyThenPing:
        return peer.write(one) && peer.write(ping);
    case Behaviour::PingThenReply:
        return peer.write(ping) && peer.write(one);
    case Behaviour::FirstPieceOnly:
        // The rest of the envelope never follows, which leaves the client waiting on an open
        // connection.
        return peer.write(serverFrame(TEXT_OP, b64(envelope.left(200))));
    case Behaviour::OversizeReply:
        return peer.write(serverFrame(TEXT_OP, b64(envelope + QByteArray(37, '\x55'))));
    default:
        return peer.write(one);
    }
}

} // namespace testsupport
