#pragma once
// A TLS server on 127.0.0.1 for tests: it accepts on its own thread, runs each
// connection's handler on a thread of its own and stops by itself when destroyed.
#include "TestCerts.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <list>
#include <mutex>
#include <thread>

typedef struct ssl_ctx_st SSL_CTX;
typedef struct ssl_st SSL;

namespace testsupport {

struct TlsServerOptions {
    CertAndKey cert;
    // 0: the library's range (TLS 1.2 and up here). TLS1_1_VERSION for a server that offers only TLS 1.1.
    int onlyVersion = 0;
};

// One accepted connection, used by the handler.
class TlsPeer {
public:
    TlsPeer(SSL *ssl, int fd, const std::atomic<bool> &stop);
    // Appends what arrives within the time to `out`. False once the peer has closed,
    // the connection failed or the server is stopping.
    bool readSome(QByteArray &out, std::chrono::milliseconds timeout);
    // Reads until `out` holds `marker`, at most `limit` bytes; false on close or time-out.
    bool readUntil(QByteArray &out, const QByteArray &marker, qsizetype limit, std::chrono::milliseconds timeout);
    // One TLS record per call (data up to 16 KiB).
    bool write(const QByteArray &data);
    // Ends the connection without a TLS close: the client sees the socket drop.
    void dropAbruptly();
    bool peerClosed() const { return m_peerClosed; }
    bool dropped() const { return m_dropped; }
    QString protocol() const;
    bool stopping() const { return m_stop; }

private:
    SSL *m_ssl;
    int m_fd;
    const std::atomic<bool> &m_stop;
    bool m_peerClosed = false;
    bool m_dropped = false;
};

class TestTlsServer {
public:
    using Handler = std::function<void(TlsPeer &)>;
    TestTlsServer(TlsServerOptions options, Handler handler);
    ~TestTlsServer();
    TestTlsServer(const TestTlsServer &) = delete;
    TestTlsServer &operator=(const TestTlsServer &) = delete;

    quint16 port() const { return m_port; }
    // Connections whose TLS handshake completed, and the reasons of those that failed.
    int handshakes() const;
    QStringList handshakeErrors() const;
    // Connections whose handler has returned.
    int finished() const;
    // Waits until the condition on (handshakes, failures, finished) holds.
    bool waitFor(const std::function<bool(int handshakes, int failures, int finished)> &condition,
                 std::chrono::milliseconds timeout = std::chrono::seconds(5)) const;

private:
    void acceptLoop();
    void serve(int fd);

    Handler m_handler;
    SSL_CTX *m_ctx = nullptr;
    int m_listenFd = -1;
    int m_wakeFd = -1;
    quint16 m_port = 0;
    std::atomic<bool> m_stop{false};
    std::thread m_acceptThread;
    mutable std::mutex m_mutex;
    mutable std::condition_variable m_changed;
    std::list<std::thread> m_connections;
    int m_handshakes = 0;
    int m_finished = 0;
    QStringList m_errors;
};

} // namespace testsupport
