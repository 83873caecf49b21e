#pragma once
// The cloud relay client: a websocket over a verified TLS connection through
// which relay envelopes travel as Base64 text messages. The user-interface thread
// connects, sends and waits; a reading thread decodes what arrives and hands a
// completed reply over under a mutex and a condition variable.
#include "link/RelayMessageSink.h"
#include "link/RelaySettings.h"
#include "link/RelayTransport.h"
#include "link/TWebSocketsFrame.h"
#include "link/TWebSocketsHandshake.h"

#include <QByteArray>
#include <QObject>
#include <QString>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

namespace tls {
class TlsClient;
}

enum TConnectionStatus {
    hsResolving,
    hsConnecting,
    hsConnected,
    hsDisconnecting,
    hsDisconnected,
};

class TWebSockets;

// Polls the connection and runs the decoding for one client.
class TReadingThread {
public:
    explicit TReadingThread(TWebSockets *AwbSocket);
    ~TReadingThread();
    void Terminate();
    void WaitFor();

private:
    void Execute();
    TWebSockets *FWS;
    std::atomic<bool> m_terminated{false};
    std::thread m_thread;
};

class TWebSockets : public IRelayTransport {
public:
    static const QString kNoMatchHandshake;
    static const QString kSystemOffline;
    static const QString kCloudExpired;

    // The sink, when given, must outlive the client. Messages are delivered on the
    // thread that creates the client (the user-interface thread).
    explicit TWebSockets(RelayMessageSink *sink = nullptr, RelaySettings settings = {});
    ~TWebSockets() override;
    TWebSockets(const TWebSockets &) = delete;
    TWebSockets &operator=(const TWebSockets &) = delete;

    // Relay endpoint and panel; set before Connect.
    QString Host;
    int Port = 443;
    QString ID;

    // Forms the Authorization credential; false when a character does not fit in one byte.
    bool ConvUserPasswor(const QString &user, const QString &psw);

    // Opens the TLS connection and writes the upgrade request. hsConnected as soon
    // as TLS is up and the request is written; the relay's answer is checked by the
    // reading thread. Refuses, before any byte is sent, an identifier that is not
    // 32 letters or digits, a host that is not a host name or address, a bad port,
    // a bad Origin or credential.
    TConnectionStatus Connect();

    // One text frame with the bytes, Base64-encoded first when b64. 1 written, 0 not.
    // Until the relay has answered the upgrade, waits for that (at most the connect time-out).
    // Arms the wait: a message that completes after this call is the one
    // ReceiveData returns; anything older is dropped.
    int SendCmd(std::span<const std::uint8_t> cmd, bool b64) override;
    int SendCmd(const std::uint8_t *cmd, int len, bool b64);

    // Waits up to `seconds` (the connection window's interval) for the reply and
    // copies the panel frame out of its envelope. The message is consumed.
    int ReceiveData(std::span<std::uint8_t> data, int seconds) override;
    int ReceiveData(std::span<std::uint8_t> data, std::chrono::milliseconds wait);

    // Stops and joins the reading thread and closes the connection.
    void Disconnect() override;
    bool IsConnected() const override { return Status() == hsConnected; }
    // Disconnects when connected.
    void Destroy();
    // Writes the close frame (once per session) when connected.
    void SendClose();

    TConnectionStatus Status() const;
    // The text of the last connect failure.
    QString LastError() const;
    // The upgrade request of the last Connect.
    QByteArray HTTP() const;
    // True once the relay has accepted the upgrade.
    bool HandshakeDone() const;
    // A completed reply is waiting to be taken by ReceiveData.
    bool MessageWaiting() const;
    const RelaySettings &Settings() const { return m_settings; }

private:
    friend class TReadingThread;
    enum class ReadOutcome { Continue, Stop };
    ReadOutcome OnReceive(std::span<const std::uint8_t> bytes);
    void OnConnectionLost(bool error, const QString &text);
    void Notify(const QString &text);
    void Fail(const QString &text);
    bool WriteFrame(std::span<const std::uint8_t> frame);

    RelaySettings m_settings;
    RelayMessageSink *m_sink;
    std::unique_ptr<QObject> m_uiContext; // queued messages die with the client
    std::unique_ptr<tls::TlsClient> FConn;
    std::unique_ptr<TReadingThread> m_reader;

    mutable std::mutex m_mutex;
    std::condition_variable m_arrived;
    TConnectionStatus FStatus = hsDisconnected;
    QByteArray UserPsw;
    bool m_credentialOk = true;
    QByteArray m_http;
    QString m_lastError;
    bool Fhandsh = true;
    bool DataOnRecv = false;
    bool m_closeSent = false;
    bool m_userDisconnect = false;
    bool m_reasonGiven = false; // the user was already told why the session ends
    ws::HandshakeReader m_handshake;
    ws::FrameReader m_frames;
    ws::Reassembler m_reassembly;
    std::optional<QByteArray> m_message; // a completed reply not yet taken
};
