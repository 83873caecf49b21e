/*
 * Serves TLS connections on a loopback port the kernel picks. The constructor loads the
 * certificate, listens and starts the accept thread; acceptLoop() gives each accepted socket to
 * serve() on a new thread, which does the handshake and lends a TlsPeer to the handler. Accepted
 * sockets are non-blocking, so the SSL calls are retried around short polls that let m_stop be
 * noticed. Counters and errors sit under m_mutex, and changes to them are signalled through
 * m_changed for waitFor(). The destructor must end the accept thread before it joins the
 * connection threads.
 */
#include "TestRelayTls.h"

#include "platform/tls/SocketBio.h"

#include <openssl/err.h>
#include <openssl/pem.h>
#include <openssl/ssl.h>

#include <arpa/inet.h>
#include <cerrno>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <stdexcept>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

namespace testsupport {
namespace {

using Clock = std::chrono::steady_clock;
// The longest single poll in a connection's thread. A quiet client would otherwise hold up the
// destructor's joins until the whole time-out had passed.
constexpr auto kSlice = std::chrono::milliseconds(20);

QString sslReason()
{
    // Takes the oldest entry of this thread's error queue and drops the rest. The queue is empty
    // when the peer just went away, hence the separate text.
    const unsigned long code = ERR_get_error();
    ERR_clear_error();
    if (code == 0)
        return QStringLiteral("connection closed");
    const char *r = ERR_reason_error_string(code);
    return r ? QString::fromLatin1(r) : QString::number(code, 16);
}

// Waits for fd; true when ready, false after the slice.
bool ready(int fd, short events, std::chrono::milliseconds slice)
{
    pollfd p{fd, events, 0};
    return ::poll(&p, 1, int(slice.count())) > 0;
}

} // namespace

TlsPeer::TlsPeer(SSL *ssl, int fd, const std::atomic<bool> &stop) : m_ssl(ssl), m_fd(fd), m_stop(stop) {}

// True has two meanings: bytes were appended, or the time ran out with nothing read. A caller
// tells them apart by the size of `out`. The read comes before the deadline check, so a zero
// time-out still picks up waiting data.
bool TlsPeer::readSome(QByteArray &out, std::chrono::milliseconds timeout)
{
    if (m_peerClosed || m_dropped)
        return false;
    const auto deadline = Clock::now() + timeout;
    char buffer[16384];
    while (!m_stop) {
        // SSL_get_error() also looks at the thread's error queue, so a stale entry could turn a
        // plain "want read" into a failure.
        ERR_clear_error();
        std::size_t got = 0;
        const int rc = SSL_read_ex(m_ssl, buffer, sizeof buffer, &got);
        if (rc == 1) {
            out.append(buffer, qsizetype(got));
            return true;
        }
        const int err = SSL_get_error(m_ssl, rc);
        if (err != SSL_ERROR_WANT_READ && err != SSL_ERROR_WANT_WRITE) {
            ERR_clear_error();
            m_peerClosed = true;
            return false;
        }
        if (Clock::now() >= deadline)
            return true; // nothing arrived in time; the connection is still there
        // A TLS read may have to write first, and a write may have to read, so the poll waits for
        // the direction the library named.
        ready(m_fd, err == SSL_ERROR_WANT_READ ? POLLIN : POLLOUT, kSlice);
    }
    return false;
}

// Bytes that arrive behind the marker stay in `out` for the caller. The limit is tested before a
// read, so `out` can pass it by one read of up to 16384 bytes. The deadline covers the reads
// together.
bool TlsPeer::readUntil(QByteArray &out, const QByteArray &marker, qsizetype limit, std::chrono::milliseconds timeout)
{
    const auto deadline = Clock::now() + timeout;
    while (!out.contains(marker)) {
        if (out.size() > limit || Clock::now() >= deadline)
            return false;
        if (!readSome(out, std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now())))
            return false;
    }
    return true;
}

bool TlsPeer::write(const QByteArray &data)
{
    if (m_dropped)
        return false;
    std::size_t done = 0;
    const auto deadline = Clock::now() + std::chrono::seconds(5);
    while (done < std::size_t(data.size())) {
        ERR_clear_error();
        std::size_t wrote = 0;
        // A retry must repeat the same pointer and length. That holds because `done` moves only
        // after a success.
        const int rc = SSL_write_ex(m_ssl, data.constData() + done, std::size_t(data.size()) - done, &wrote);
        if (rc == 1) {
            done += wrote;
            continue;
        }
        const int err = SSL_get_error(m_ssl, rc);
        if ((err != SSL_ERROR_WANT_WRITE && err != SSL_ERROR_WANT_READ) || Clock::now() >= deadline || m_stop) {
            ERR_clear_error();
            return false;
        }
        ready(m_fd, err == SSL_ERROR_WANT_WRITE ? POLLOUT : POLLIN, kSlice);
    }
    return true;
}

// Shuts the socket down but leaves the descriptor open, since serve() closes it. The flag makes
// later reads and writes fail and keeps serve() from sending a TLS close.
void TlsPeer::dropAbruptly()
{
    if (m_dropped)
        return;
    m_dropped = true;
    ::shutdown(m_fd, SHUT_RDWR);
}

QString TlsPeer::protocol() const
{
    return QString::fromLatin1(SSL_get_version(m_ssl));
}

TestTlsServer::TestTlsServer(TlsServerOptions options, Handler handler) : m_handler(std::move(handler))
{
    m_ctx = SSL_CTX_new(TLS_server_method());
    if (!m_ctx)
        throw std::runtime_error("test TLS server: no context");
    if (options.onlyVersion != 0) {
        // Let the old protocol through on this side, so any refusal is the client's.
        SSL_CTX_set_security_level(m_ctx, 0);
        SSL_CTX_set_cipher_list(m_ctx, "DEFAULT:@SECLEVEL=0");
        SSL_CTX_set_min_proto_version(m_ctx, options.onlyVersion);
        SSL_CTX_set_max_proto_version(m_ctx, options.onlyVersion);
    }
    BIO *certBio = BIO_new_mem_buf(options.cert.certPem.constData(), int(options.cert.certPem.size()));
    X509 *cert = PEM_read_bio_X509(certBio, nullptr, nullptr, nullptr);
    BIO_free(certBio);
    BIO *keyBio = BIO_new_mem_buf(options.cert.keyPem.constData(), int(options.cert.keyPem.size()));
    EVP_PKEY *key = PEM_read_bio_PrivateKey(keyBio, nullptr, nullptr, nullptr);
    BIO_free(keyBio);
    // The certificate goes in first, so that loading the key also checks that the two match. The
    // context holds its own references, so the local ones are freed either way.
    const bool loaded = cert && key && SSL_CTX_use_certificate(m_ctx, cert) == 1 && SSL_CTX_use_PrivateKey(m_ctx, key) == 1;
    X509_free(cert);
    EVP_PKEY_free(key);
    if (!loaded)
        throw std::runtime_error("test TLS server: certificate not loaded");

    m_listenFd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const int one = 1;
    ::setsockopt(m_listenFd, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the kernel choose a free port; getsockname() below reads back which one it was.
    addr.sin_port = 0;
    if (::bind(m_listenFd, reinterpret_cast<sockaddr *>(&addr), sizeof addr) != 0 || ::listen(m_listenFd, 16) != 0)
        throw std::runtime_error("test TLS server: cannot listen on 127.0.0.1");
    socklen_t len = sizeof addr;
    ::getsockname(m_listenFd, reinterpret_cast<sockaddr *>(&addr), &len);
    m_port = ntohs(addr.sin_port);
    m_wakeFd = ::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    m_acceptThread = std::thread([this] { acceptLoop(); });
}

TestTlsServer::~TestTlsServer()
{
    // The flag is set before the wake-up. With the accept thread joined, nothing adds to
    // m_connections any more, so the list is walked without the lock.
    m_stop = true;
    const std::uint64_t one = 1;
    [[maybe_unused]] const auto n = ::write(m_wakeFd, &one, sizeof one);
    m_acceptThread.join();
    for (std::thread &t : m_connections)
        t.join();
    ::close(m_listenFd);
    ::close(m_wakeFd);
    SSL_CTX_free(m_ctx);
}

void TestTlsServer::acceptLoop()
{
    while (!m_stop) {
        pollfd fds[2] = {{m_listenFd, POLLIN, 0}, {m_wakeFd, POLLIN, 0}};
        if (::poll(fds, 2, -1) <= 0)
            continue;
        if (fds[1].revents & POLLIN)
            return;
        const int fd = ::accept4(m_listenFd, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
        if (fd < 0)
            continue;
        std::lock_guard lock(m_mutex);
        m_connections.emplace_back([this, fd] { serve(fd); });
    }
}

void TestTlsServer::serve(int fd)
{
    const int one = 1;
    ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
    SSL *ssl = SSL_new(m_ctx);
    BIO *bio = tls::newSocketBio(fd);
    // The SSL object now owns the BIO, one reference serving both directions, and SSL_free()
    // releases it.
    SSL_set_bio(ssl, bio, bio);
    const auto deadline = Clock::now() + std::chrono::seconds(5);
    bool up = false;
    QString error;
    while (!m_stop) {
        ERR_clear_error();
        const int rc = SSL_accept(ssl);
        if (rc == 1) {
            up = true;
            break;
        }
        const int err = SSL_get_error(ssl, rc);
        if ((err != SSL_ERROR_WANT_READ && err != SSL_ERROR_WANT_WRITE) || Clock::now() >= deadline) {
            error = Clock::now() >= deadline ? QStringLiteral("handshake timed out") : sslReason();
            break;
        }
        ready(fd, err == SSL_ERROR_WANT_READ ? POLLIN : POLLOUT, kSlice);
    }
    {
        std::lock_guard lock(m_mutex);
        if (up)
            ++m_handshakes;
        else
            m_errors << (error.isEmpty() ? QStringLiteral("stopped") : error);
    }
    m_changed.notify_all();
    if (up) {
        TlsPeer peer(ssl, fd, m_stop);
        m_handler(peer);
        // Sends the close notice once without waiting for the client's.
        if (!peer.dropped())
            SSL_shutdown(ssl);
    }
    SSL_free(ssl);
    ::close(fd);
    {
        // Counted after the socket is closed, and for failed handshakes too.
        std::lock_guard lock(m_mutex);
        ++m_finished;
    }
    m_changed.notify_all();
}

int TestTlsServer::handshakes() const
{
    std::lock_guard lock(m_mutex);
    return m_handshakes;
}

QStringList TestTlsServer::handshakeErrors() const
{
    std::lock_guard lock(m_mutex);
    return m_errors;
}

int TestTlsServer::finished() const
{
    std::lock_guard lock(m_mutex);
    return m_finished;
}

// The condition runs with m_mutex held, so it must use its arguments and not call handshakes() or
// finished(), which would lock the mutex again.
bool TestTlsServer::waitFor(const std::function<bool(int, int, int)> &condition, std::chrono::milliseconds timeout) const
{
    std::unique_lock lock(m_mutex);
    return m_changed.wait_for(lock, timeout, [&] { return condition(m_handshakes, int(m_errors.size()), m_finished); });
}

} // namespace testsupport
