#pragma once
// A test relay: a TLS websocket server on 127.0.0.1 that checks the client's
// upgrade request and frames byte by byte and plays a simulated panel behind the
// relay envelope, with scripted misbehaviour.
#include "sim/SimPanel.h"
#include "TestCerts.h"
#include "TestRelayTls.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <mutex>

namespace testsupport {

class TestRelay {
public:
    enum class Behaviour {
        Reply,              // the reply envelope in one text frame
        SplitReply,         // in two frames (100 and 163 bytes), two TLS records
        SplitReplyOneRecord,// the two frames in one TLS record
        ReplyByteByByte,    // one frame, one TLS record per byte
        ReplyThenPing,      // the reply, then a ping
        PingThenReply,      // a ping, then the reply
        FirstPieceOnly,     // a 200-byte first piece and nothing more
        OversizeReply,      // one frame that decodes to 300 bytes
        CloseOnRequest,     // a close frame instead of a reply; the session ends after the client's answer
        CentralIsNull,      // "central is null" instead of a reply
        CentralIsNullInText,// the same words inside a longer text
        DropOnRequest,      // the connection drops when a request arrives
        Silence,            // requests are taken in and never answered
        ReplyForAnotherPart,// a right frame, but for the next part
        // At the upgrade:
        RefuseUpgrade,      // "HTTP/1.1 403 Forbidden"
        DropAtUpgrade,      // the connection drops instead of an answer
        CentralIsNullAtUpgrade, // the 101 answer and "central is null" in one TLS record
        ReplyBeforeRequest, // right after the 101 answer, an unasked reply envelope
        SlowUpgrade,        // the 101 answer after 200 ms; any frame before it is a fault
    };

    enum class Certificate {
        Good,       // for 127.0.0.1 and localhost, from the CA of caFile()
        OtherName,  // for relay.other.example only
        Untrusted,  // for 127.0.0.1 and localhost, from another CA
    };

    struct Options {
        Behaviour behaviour = Behaviour::Reply;
        Certificate certificate = Certificate::Good;
        bool tls11Only = false;
    };

    // One frame the client sent.
    struct ClientFrame {
        QByteArray raw;        // header and masked payload as received
        int opcode = -1;
        bool fin = false;
        bool masked = false;
        QByteArray mask;
        QByteArray payload;    // unmasked
        QByteArray envelope;   // the Base64-decoded payload of a text frame
        QByteArray panelFrame; // the request inside the envelope
    };

    TestRelay();
    explicit TestRelay(Options options);
    ~TestRelay();

    quint16 port() const;
    // The CA file a client must trust for the Good and OtherName certificates.
    QString caFile() const;
    sim::SimPanel &panel() { return m_panel; }

    void setBehaviour(Behaviour b);
    // Where a split reply is cut (bytes of the first piece).
    void setSplitAt(int bytes);

    // Upgrade requests as received, one per session.
    QList<QByteArray> requests() const;
    QList<ClientFrame> frames() const;
    // Things in the client's bytes that a relay would object to.
    QStringList faults() const;
    int sessions() const;
    int sessionsEnded() const;
    QStringList handshakeErrors() const;
    // Replies sent (one per answered request).
    int replies() const;

    bool waitForFrames(int count, std::chrono::milliseconds timeout = std::chrono::seconds(5)) const;
    bool waitForSessionsEnded(int count, std::chrono::milliseconds timeout = std::chrono::seconds(5)) const;
    bool waitForSessions(int count, std::chrono::milliseconds timeout = std::chrono::seconds(5)) const;

    // A server-side text frame (unmasked) with the payload.
    static QByteArray serverFrame(int opcode, const QByteArray &payload);
    // Checks of an upgrade request against the form the relay accepts; empty when right.
    static QStringList checkRequest(const QByteArray &request);

private:
    void session(TlsPeer &peer);
    bool answerRequest(TlsPeer &peer, const QByteArray &panelFrame, Behaviour b);
    void fault(const QString &text);
    bool waitUntil(const std::function<bool()> &condition, std::chrono::milliseconds timeout) const;

    Options m_options;
    sim::SimPanel m_panel;
    TestCa m_ca;
    std::unique_ptr<TestCa> m_otherCa;
    mutable std::mutex m_mutex;
    mutable std::condition_variable m_changed;
    Behaviour m_behaviour;
    int m_splitAt = 100;
    QList<QByteArray> m_requests;
    QList<ClientFrame> m_frames;
    QStringList m_faults;
    int m_replies = 0;
    std::unique_ptr<TestTlsServer> m_server; // last: stops before the rest goes
};

} // namespace testsupport
