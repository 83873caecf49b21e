#include "link/TWebSockets.h"
#include "link/PanelFrame.h"
#include "link/Tiny_base64.h"
#include "platform/crypto/Crypto.h"
#include "platform/tls/TlsClient.h"

#include <QMetaObject>
#include <QThread>

#include <array>
#include <cstring>
#include <vector>

const QString TWebSockets::kNoMatchHandshake = QStringLiteral(
    "no match handshake...El sistema no responde !!!\r\nPor favor intente de nuevo ...\r\n"
    "Si el problema persiste, Verifique que el panel de control esté conectado a la red\r\n"
    "Verifique si está conectado al servicio cloud");
const QString TWebSockets::kSystemOffline = QStringLiteral("System offline");
const QString TWebSockets::kCloudExpired = QStringLiteral(
    "Tiempo de conexión al cloud expiro...!!\n\rPor favor reconectese al servicio cloud antes de actualizar los datos");

namespace {

// Longest single wait in a read, so the thread looks at its stop conditions about ten times a
// second on a silent line.
constexpr auto kPoll = std::chrono::milliseconds(100);

} // namespace

// ---- reading thread ----

TReadingThread::TReadingThread(TWebSockets *AwbSocket) : FWS(AwbSocket)
{
    // The thread runs at once and uses FConn, so Connect creates the reader only after the
    // connection is up.
    m_thread = std::thread([this] { Execute(); });
}

TReadingThread::~TReadingThread()
{
    Terminate();
    WaitFor();
}

void TReadingThread::Terminate()
{
    // Only raises a flag, which the loop sees between reads; Disconnect also wakes a read in
    // progress.
    m_terminated = true;
}

void TReadingThread::WaitFor()
{
    if (m_thread.joinable())
        m_thread.join();
}

void TReadingThread::Execute()
{
    std::vector<std::uint8_t> buffer(32768);
    // The reference is held for the thread's whole life, so FConn must not be replaced or
    // destroyed before the thread is joined.
    tls::TlsClient &conn = *FWS->FConn;
    while (!m_terminated) {
        // Reached, for example, after SendCmd failed to write and marked the session as ended.
        if (FWS->Status() == hsDisconnected)
            return;
        const tls::ReadResult r = conn.read(buffer, kPoll);
        switch (r.code()) {
        case tls::ReadStatus::Data:
            // Stop comes back only for a refused upgrade, after which no frames can follow.
            if (FWS->OnReceive(std::span(buffer.data(), *r)) == TWebSockets::ReadOutcome::Stop) {
                conn.close();
                return;
            }
            break;
        case tls::ReadStatus::Timeout:
        case tls::ReadStatus::Interrupted:
            break;
        case tls::ReadStatus::Closed:
        case tls::ReadStatus::Error:
            // A read ended by our own Disconnect is not a lost connection; Disconnect sets the
            // final status itself.
            if (!m_terminated)
                FWS->OnConnectionLost(r.code() == tls::ReadStatus::Error, r.message());
            conn.close();
            return;
        }
    }
}

// ---- client ----

TWebSockets::TWebSockets(RelayMessageSink *sink, RelaySettings settings)
    : Host(settings.host), Port(settings.port), m_settings(std::move(settings)), m_sink(sink),
      m_uiContext(std::make_unique<QObject>())
{
}

TWebSockets::~TWebSockets()
{
    // Joins the reading thread while the members it uses still exist.
    Disconnect();
}

bool TWebSockets::ConvUserPasswor(const QString &user, const QString &psw)
{
    const auto credential = ws::Credential(user, psw);
    std::lock_guard lock(m_mutex);
    m_credentialOk = credential.has_value();
    // A refused pair leaves an empty credential and a false flag, and Connect later refuses on
    // that flag.
    UserPsw = credential.value_or(QByteArray());
    return m_credentialOk;
}

TConnectionStatus TWebSockets::Status() const
{
    std::lock_guard lock(m_mutex);
    return FStatus;
}

QString TWebSockets::LastError() const
{
    std::lock_guard lock(m_mutex);
    return m_lastError;
}

QByteArray TWebSockets::HTTP() const
{
    std::lock_guard lock(m_mutex);
    return m_http;
}

bool TWebSockets::HandshakeDone() const
{
    std::lock_guard lock(m_mutex);
    return !Fhandsh;
}

bool TWebSockets::MessageWaiting() const
{
    std::lock_guard lock(m_mutex);
    return m_message.has_value();
}

void TWebSockets::Notify(const QString &text)
{
    if (!m_sink)
        return;
    // m_uiContext belongs to the thread that constructed the client, so the client has to be
    // created on the user-interface thread for messages to arrive there.
    if (QThread::currentThread() == m_uiContext->thread()) {
        m_sink->RelayMessage(text);
        return;
    }
    // The queued call captures the sink and the text, not this client. Qt drops it if m_uiContext
    // is destroyed first, so the sink has to outlive the client but not every queued message.
    RelayMessageSink *sink = m_sink;
    QMetaObject::invokeMethod(m_uiContext.get(), [sink, text] { sink->RelayMessage(text); }, Qt::QueuedConnection);
}

void TWebSockets::Fail(const QString &text)
{
    {
        // The lock ends before Notify, so a sink that asks for Status() or LastError() does not
        // block on it.
        std::lock_guard lock(m_mutex);
        m_lastError = text;
        FStatus = hsDisconnected;
    }
    Notify(text);
}

TConnectionStatus TWebSockets::Connect()
{
    std::uint32_t random = 0;
    if (!crypto::randomBytes(std::span(reinterpret_cast<std::uint8_t *>(&random), sizeof random))) {
        Fail(QStringLiteral("No random numbers for the websocket key"));
        return hsDisconnected;
    }
    QByteArray credential;
    bool credentialOk = true;
    {
        std::lock_guard lock(m_mutex);
        if (FStatus != hsDisconnected)
            return hsDisconnected;
        credential = UserPsw;
        credentialOk = m_credentialOk;
        m_http = ws::UpgradeRequest({ID, Host, ws::WebSocketKey(random), m_settings.origin, credential});
    }
    // A session that ended by itself still has its finished thread.
    m_reader.reset();

    // Nothing the user typed or the settings hold may change the request's shape.
    if (!ws::IsValidPanelId(ID)) {
        Fail(QStringLiteral("Invalid panel identifier: it must be 32 letters or digits"));
        return hsDisconnected;
    }
    if (!tls::TlsClient::isValidHost(Host.toStdString())) {
        Fail(QStringLiteral("Invalid relay host: %1").arg(Host));
        return hsDisconnected;
    }
    if (Port < 1 || Port > 65535) {
        Fail(QStringLiteral("Invalid relay port: %1").arg(Port));
        return hsDisconnected;
    }
    if (!ws::IsValidHeaderValue(m_settings.origin)) {
        Fail(QStringLiteral("Invalid relay origin in the settings"));
        return hsDisconnected;
    }
    if (!credentialOk) {
        Fail(QStringLiteral("Invalid installer or remote-management code"));
        return hsDisconnected;
    }

    if (!FConn)
        FConn = std::make_unique<tls::TlsClient>();
    {
        std::lock_guard lock(m_mutex);
        FStatus = hsConnecting;
        Fhandsh = true;
        DataOnRecv = false;
        m_closeSent = false;
        m_userDisconnect = false;
        m_reasonGiven = false;
        m_handshake = ws::HandshakeReader();
        m_frames.Reset();
        m_reassembly.Reset();
        m_message.reset();
        m_lastError.clear();
    }
    tls::ClientOptions options;
    options.caFile = m_settings.caFile;
    options.connectTimeout = m_settings.connectTimeout;
    if (const tls::TlsResult connected = FConn->connectTo(Host.toStdString(), std::uint16_t(Port), options); !connected) {
        Fail(connected.message());
        return hsDisconnected;
    }
    const QByteArray request = HTTP();
    if (const tls::TlsResult sent = FConn->writeAll(std::span(reinterpret_cast<const std::uint8_t *>(request.constData()), std::size_t(request.size())));
        !sent) {
        FConn->close();
        Fail(sent.message());
        return hsDisconnected;
    }
    {
        std::lock_guard lock(m_mutex);
        FStatus = hsConnected;
    }
    m_reader = std::make_unique<TReadingThread>(this);
    return hsConnected;
}

bool TWebSockets::WriteFrame(std::span<const std::uint8_t> frame)
{
    return FConn && FConn->writeAll(frame);
}

int TWebSockets::SendCmd(std::span<const std::uint8_t> cmd, bool b64)
{
    QByteArray payload = QByteArray(reinterpret_cast<const char *>(cmd.data()), qsizetype(cmd.size()));
    if (b64)
        payload = EncodeBase64Block(payload);
    if (std::size_t(payload.size()) > ws::kMaxClientPayload)
        return 0;
    std::array<std::uint8_t, 4> mask{};
    if (!crypto::randomBytes(mask))
        return 0;
    const QByteArray frame = ws::EncodeClientFrame(TEXT_OP, payload, mask);
    {
        std::unique_lock lock(m_mutex);
        // No data frame may go out before the relay has answered the upgrade.
        m_arrived.wait_for(lock, m_settings.connectTimeout, [this] { return !Fhandsh || FStatus != hsConnected; });
        if (!FConn || FStatus != hsConnected || Fhandsh)
            return 0;
        DataOnRecv = true;
        // Arm the wait before the request leaves: the reply cannot be missed, and
        // nothing from before the request can pass for it.
        m_message.reset();
        m_reassembly.Reset();
    }
    if (!WriteFrame(std::span(reinterpret_cast<const std::uint8_t *>(frame.constData()), std::size_t(frame.size())))) {
        std::lock_guard lock(m_mutex);
        FStatus = hsDisconnected;
        return 0;
    }
    return 1;
}

int TWebSockets::SendCmd(const std::uint8_t *cmd, int len, bool b64)
{
    if (len < 0 || (len > 0 && !cmd))
        return 0;
    return SendCmd(std::span(cmd, std::size_t(len)), b64);
}

int TWebSockets::ReceiveData(std::span<std::uint8_t> data, int seconds)
{
    return ReceiveData(data, std::chrono::seconds(seconds < 0 ? 0 : seconds));
}

int TWebSockets::ReceiveData(std::span<std::uint8_t> data, std::chrono::milliseconds wait)
{
    QByteArray message;
    {
        std::unique_lock lock(m_mutex);
        // Wakes early on a message or a finished session. The message is tested afterwards, not
        // the status, so a reply that came just before the connection dropped is still delivered.
        m_arrived.wait_for(lock, wait, [this] { return m_message.has_value() || FStatus == hsDisconnected; });
        if (!m_message)
            return 0;
        message = std::move(*m_message);
        // Each reply is handed out once; a second call waits for another.
        m_message.reset();
    }
    const auto bytes = std::span(reinterpret_cast<const std::uint8_t *>(message.constData()), std::size_t(message.size()));
    const std::span<const std::uint8_t> frame = RelayEnvelopeFrame(bytes);
    // A longer frame is cut to the caller's buffer, and the count returned is what was copied.
    const std::size_t n = std::min(frame.size(), data.size());
    std::copy_n(frame.begin(), n, data.begin());
    return int(n);
}

void TWebSockets::Disconnect()
{
    {
        std::lock_guard lock(m_mutex);
        // Set first so that a connection loss noticed while closing is not reported to the user as
        // an expired session.
        m_userDisconnect = true;
        if (FStatus != hsDisconnected)
            FStatus = hsDisconnecting;
    }
    if (m_reader) {
        // The flag goes up before the wake, so the woken loop finds it and ends. The join runs
        // without m_mutex, which the thread may need to finish, and must not be made from the
        // reading thread itself.
        m_reader->Terminate();
        if (FConn)
            FConn->wakeReader();
        m_reader->WaitFor();
        m_reader.reset();
    }
    if (FConn)
        FConn->close();
    {
        std::lock_guard lock(m_mutex);
        FStatus = hsDisconnected;
    }
    // Releases any SendCmd or ReceiveData still waiting, now that the status is final.
    m_arrived.notify_all();
}

void TWebSockets::Destroy()
{
    if (Status() == hsConnected)
        Disconnect();
}

void TWebSockets::SendClose()
{
    {
        std::lock_guard lock(m_mutex);
        if (!FConn || FStatus != hsConnected || m_closeSent)
            return;
        // Claimed under the lock and shared with OnReceive, so a session sends at most one close
        // frame from either side of the code.
        m_closeSent = true;
    }
    WriteFrame(ws::WBCLOSE);
}

TWebSockets::ReadOutcome TWebSockets::OnReceive(std::span<const std::uint8_t> bytes)
{
    // What has to be written or told is only noted under the lock and carried out at the end, so
    // neither the network nor the sink holds up other threads.
    bool answerClose = false;
    QString note;
    ReadOutcome outcome = ReadOutcome::Continue;
    {
        std::lock_guard lock(m_mutex);
        QByteArray rest;
        if (Fhandsh) {
            const auto state = m_handshake.Feed(bytes);
            // The answer may arrive in pieces; the reader keeps them until it can decide.
            if (state == ws::HandshakeReader::State::Waiting)
                return ReadOutcome::Continue;
            if (state == ws::HandshakeReader::State::Refused) {
                FStatus = hsDisconnected;
                m_reasonGiven = true;
                m_arrived.notify_all();
                note = kNoMatchHandshake;
                outcome = ReadOutcome::Stop;
            } else {
                Fhandsh = false;
                m_arrived.notify_all();
                // Bytes after the upgrade answer may already be frames. The array is declared
                // outside this block because the span points into it.
                rest = m_handshake.TakeRest();
                bytes = std::span(reinterpret_cast<const std::uint8_t *>(rest.constData()), std::size_t(rest.size()));
            }
        }
        if (outcome == ReadOutcome::Continue) {
            m_frames.Feed(bytes);
            // One read may hold several frames or only part of one; the rest stays in m_frames for
            // the next call.
            while (auto f = m_frames.Next()) {
                if (f->reserved)
                    continue;
                switch (f->opcode) {
                case CLOSE_OP:
                    if (!m_closeSent) {
                        m_closeSent = true;
                        answerClose = true;
                    }
                    // From here SendCmd refuses new requests, while the thread reads on until the
                    // connection closes.
                    if (FStatus == hsConnected)
                        FStatus = hsDisconnecting;
                    break;
                case PING_OP:
                case PONG_OP:
                    break; // the relay expects no pong
                case TEXT_OP:
                case BINARY_OP:
                case CONT_OP: {
                    if (f->masked || f->longLength)
                        break; // not a frame a relay may send; nothing usable in it
                    if (ws::IsCentralNull(f->payload)) {
                        m_reassembly.Reset();
                        m_message.reset();
                        if (!m_closeSent) {
                            m_closeSent = true;
                            answerClose = true;
                        }
                        if (FStatus == hsConnected)
                            FStatus = hsDisconnecting;
                        // The user is told the panel is offline, so the connection loss that
                        // follows must not add a second message.
                        m_reasonGiven = true;
                        note = kSystemOffline;
                        m_arrived.notify_all();
                        break;
                    }
                    const auto decoded = DecodeBase64Block(f->payload);
                    if (!decoded)
                        break;
                    // Each frame is decoded on its own before joining. Add gives a result only
                    // when a message is complete, and a newer one replaces a reply not yet
                    // collected.
                    auto whole = m_reassembly.Add(*decoded);
                    if (whole && DataOnRecv) {
                        m_message = std::move(*whole);
                        m_arrived.notify_all();
                    }
                    break;
                }
                default:
                    break;
                }
            }
        }
    }
    if (answerClose)
        WriteFrame(ws::WBCLOSE);
    if (!note.isEmpty())
        Notify(note);
    return outcome;
}

void TWebSockets::OnConnectionLost(bool error, const QString &text)
{
    bool tell = false;
    bool handshakePending = false;
    {
        std::lock_guard lock(m_mutex);
        FStatus = hsDisconnected;
        // Silent when the user disconnected or a more exact reason was already given.
        tell = !m_userDisconnect && !m_reasonGiven;
        // Chooses the text: a loss before the upgrade answer means the relay did not respond, a
        // later one that the session ran out.
        handshakePending = Fhandsh;
        // An orderly close leaves the last error as it was.
        if (error)
            m_lastError = text;
    }
    m_arrived.notify_all();
    if (tell)
        Notify(handshakePending ? kNoMatchHandshake : kCloudExpired);
}
