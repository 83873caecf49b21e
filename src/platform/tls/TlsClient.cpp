/*
 * Opens a verified TLS connection over a non-blocking TCP socket and moves bytes through it, with
 * poll() doing all waiting on the socket. Connecting runs from host check through lookup, TCP
 * connect and context setup to the handshake, and a failure after the socket is open tears
 * everything down through closeLocked(). Reading, writing and closing share one SSL object under
 * sslMutex; a reader gives that lock up while it waits, a writer keeps it. An eventfd lets another
 * thread end a waiting read. Error texts have their own mutex, so they can be read during a long
 * operation.
 */
#include "platform/tls/TlsClient.h"
#include "platform/tls/SocketBio.h"

#include <openssl/err.h>
#include <openssl/ssl.h>
#include <openssl/x509_vfy.h>
#include <openssl/x509v3.h>

#include <arpa/inet.h>
#include <cerrno>
#include <cstring>
#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

namespace tls {

using Clock = std::chrono::steady_clock;

struct TlsClient::Impl {
    std::mutex sslMutex; // guards ssl, ctx and fd against concurrent use
    SSL_CTX *ctx = nullptr;
    SSL *ssl = nullptr;
    int fd = -1;
    // Made once in the constructor and kept until the destructor, across reconnects, so
    // wakeReader() can use it without taking sslMutex. When it is -1, waitFor() watches the socket
    // alone.
    int wakeFd = -1;
    // Copied from the options by connectTo(), because writeAll() takes no time-out of its own.
    std::chrono::milliseconds writeTimeout{10000};
};

namespace {

// Clamped at 0 because poll() takes a negative time-out as "wait for ever". A deadline passed 5 ms
// ago gives 0, so poll() still checks once and returns at once.
int remainingMs(Clock::time_point deadline)
{
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    return left < 0 ? 0 : int(left);
}

QString sysText(int err)
{
    return QString::fromLocal8Bit(std::strerror(err));
}

// The reason of the first queued OpenSSL error, or empty.
QString queuedReason(unsigned long *codeOut = nullptr)
{
    // Peeking gives the oldest error, usually the root cause; the rest of the queue is then
    // dropped so that it can't be taken for the reason of a later failure. The reason string is
    // static in OpenSSL and outlives the clearing.
    const unsigned long code = ERR_peek_error();
    if (codeOut)
        *codeOut = code;
    if (code == 0)
        return {};
    const char *reason = ERR_reason_error_string(code);
    ERR_clear_error();
    if (reason)
        return QString::fromLatin1(reason);
    // The code is printed in hexadecimal: 0x1f gives "error 1f".
    return QStringLiteral("error %1").arg(code, 0, 16);
}

bool isIPv4(const std::string &text)
{
    // inet_pton stops at a zero byte: "10.0.0.7\0junk" is no address.
    if (text.find('\0') != std::string::npos)
        return false;
    in_addr addr{};
    return inet_pton(AF_INET, text.c_str(), &addr) == 1;
}

bool isHostName(const std::string &text)
{
    if (text.empty() || text.size() > 253)
        return false;
    std::size_t labelStart = 0;
    // Runs one step past the end so that the last label is checked like the others. In "a.-b" the
    // dot at 1 closes "a" and sets labelStart to 2; at i = 4 the label "-b" is refused for its
    // leading hyphen.
    for (std::size_t i = 0; i <= text.size(); ++i) {
        if (i == text.size() || text[i] == '.') {
            const std::size_t len = i - labelStart;
            // Must come before the hyphen tests: with an empty label, text[i - 1] would lie
            // outside it, or before the string when i is 0. It also refuses "a..b" and a trailing
            // dot.
            if (len == 0 || len > 63)
                return false;
            if (text[labelStart] == '-' || text[i - 1] == '-')
                return false;
            labelStart = i + 1;
            continue;
        }
        const unsigned char c = static_cast<unsigned char>(text[i]);
        const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-';
        if (!ok)
            return false;
    }
    // All-digit labels with dots look like a mistyped address; let only real addresses through.
    bool allDigitsOrDots = true;
    for (char c : text)
        allDigitsOrDots = allDigitsOrDots && ((c >= '0' && c <= '9') || c == '.');
    return !allDigitsOrDots;
}

// Waits for fd to become ready for events, or wakeFd to be signalled.
// Returns 1 ready, 0 time-out, 2 woken, -1 error.
int waitFor(int fd, short events, int wakeFd, int timeoutMs)
{
    pollfd fds[2] = {{fd, events, 0}, {wakeFd, POLLIN, 0}};
    const nfds_t count = wakeFd >= 0 ? 2 : 1;
    for (;;) {
        const int r = ::poll(fds, count, timeoutMs);
        if (r < 0 && errno == EINTR)
            continue;
        if (r < 0)
            return -1;
        if (r == 0)
            return 0;
        // The wake is tested first, so it wins when the socket is ready as well. An error or
        // hang-up on the socket counts as ready (1): the caller's next SSL call then finds out
        // what happened.
        if (count == 2 && (fds[1].revents & POLLIN))
            return 2;
        return 1;
    }
}

} // namespace

TlsClient::TlsClient() : m_d(std::make_unique<Impl>())
{
    m_d->wakeFd = ::eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
}

TlsClient::~TlsClient()
{
    close();
    if (m_d->wakeFd >= 0)
        ::close(m_d->wakeFd);
}

bool TlsClient::isValidHost(const std::string &text)
{
    return isIPv4(text) || isHostName(text);
}

void TlsClient::setError(const QString &text)
{
    // May run with sslMutex held, so the lock order is sslMutex, then m_errorMutex. Code holding
    // m_errorMutex must not go on to take sslMutex.
    std::lock_guard lock(m_errorMutex);
    m_lastError = text;
}

TlsResult TlsClient::failed(TlsError code, const QString &text)
{
    setError(text);
    return TlsResult::failure(code, text);
}

QString TlsClient::lastError() const
{
    std::lock_guard lock(m_errorMutex);
    return m_lastError;
}

bool TlsClient::isOpen() const
{
    std::lock_guard lock(m_d->sslMutex);
    return m_d->ssl != nullptr;
}

QString TlsClient::protocol() const
{
    std::lock_guard lock(m_d->sslMutex);
    return m_d->ssl ? QString::fromLatin1(SSL_get_version(m_d->ssl)) : QString();
}

TlsResult TlsClient::connectTo(const std::string &host, std::uint16_t port, const ClientOptions &options)
{
    // Drops any earlier connection. It has to come before the lock, since close() takes the same
    // non-recursive mutex; further down closeLocked() is used for that reason.
    close();
    std::lock_guard lock(m_d->sslMutex);
    m_d->writeTimeout = options.writeTimeout;
    // One deadline covers the addresses tried and the handshake, and time spent on the lookup
    // counts too. With 10000 ms allowed and 3000 ms used before the handshake, the handshake has
    // 7000 ms left.
    const auto deadline = Clock::now() + options.connectTimeout;

    if (!isValidHost(host)) {
        return failed(TlsError::BadAddress, QStringLiteral("invalid host name"));
    }
    if (port == 0) {
        return failed(TlsError::BadAddress, QStringLiteral("invalid port"));
    }

    addrinfo hints{};
    hints.ai_family = AF_INET;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo *found = nullptr;
    const std::string service = std::to_string(port);
    if (const int rc = ::getaddrinfo(host.c_str(), service.c_str(), &hints, &found); rc != 0) {
        return failed(TlsError::BadAddress,
                      QStringLiteral("host not found: %1 (%2)").arg(QString::fromStdString(host), QString::fromLocal8Bit(gai_strerror(rc))));
    }

    QString connectError = QStringLiteral("connection failed");
    // Tries the addresses in the order given until one connects; connectError keeps the reason of
    // the last one that failed.
    for (addrinfo *a = found; a && m_d->fd < 0; a = a->ai_next) {
        const int fd = ::socket(a->ai_family, a->ai_socktype | SOCK_NONBLOCK | SOCK_CLOEXEC, a->ai_protocol);
        if (fd < 0) {
            connectError = QStringLiteral("socket: %1").arg(sysText(errno));
            continue;
        }
        int rc = ::connect(fd, a->ai_addr, a->ai_addrlen);
        if (rc < 0 && errno == EINPROGRESS) {
            const int w = waitFor(fd, POLLOUT, -1, remainingMs(deadline));
            if (w == 0) {
                ::close(fd);
                connectError = QStringLiteral("connection timed out");
                continue;
            }
            // Writability only says that the attempt has ended. SO_ERROR tells how, and copying it
            // to errno lets the check below serve immediate and delayed failures alike.
            int soError = 0;
            socklen_t len = sizeof soError;
            ::getsockopt(fd, SOL_SOCKET, SO_ERROR, &soError, &len);
            rc = soError == 0 ? 0 : -1;
            errno = soError;
        }
        if (rc < 0) {
            connectError = QStringLiteral("connect to %1:%2 failed: %3").arg(QString::fromStdString(host)).arg(port).arg(sysText(errno));
            ::close(fd);
            continue;
        }
        m_d->fd = fd;
    }
    ::freeaddrinfo(found);
    if (m_d->fd < 0)
        return failed(TlsError::Connect, connectError);
    // Small writes go out at once instead of waiting for earlier data to be acknowledged.
    const int one = 1;
    ::setsockopt(m_d->fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);

    ERR_clear_error();
    m_d->ctx = SSL_CTX_new(TLS_client_method());
    if (!m_d->ctx) {
        closeLocked();
        return failed(TlsError::Setup, QStringLiteral("TLS setup failed: %1").arg(queuedReason()));
    }
    SSL_CTX_set_min_proto_version(m_d->ctx, TLS1_2_VERSION);
    SSL_CTX_set_options(m_d->ctx, SSL_OP_NO_RENEGOTIATION);
    // With a null callback, OpenSSL's own verdict stands, and a chain or name that does not verify
    // makes SSL_connect() fail.
    SSL_CTX_set_verify(m_d->ctx, SSL_VERIFY_PEER, nullptr);
    if (!options.caFile.isEmpty()) {
        const QByteArray path = options.caFile.toLocal8Bit();
        if (SSL_CTX_load_verify_locations(m_d->ctx, path.constData(), nullptr) != 1) {
            // Taken before closeLocked(), which empties the error queue.
            const QString why = queuedReason();
            closeLocked();
            return failed(TlsError::Setup, QStringLiteral("cannot read the CA file %1: %2").arg(options.caFile, why));
        }
    } else if (SSL_CTX_set_default_verify_paths(m_d->ctx) != 1) {
        const QString why = queuedReason();
        closeLocked();
        return failed(TlsError::Setup, QStringLiteral("cannot load the system's trusted certificates: %1").arg(why));
    }

    m_d->ssl = SSL_new(m_d->ctx);
    // A null bio stands for either failure, SSL_new() or the BIO, so one check covers both.
    BIO *bio = m_d->ssl ? newSocketBio(m_d->fd) : nullptr;
    if (!bio) {
        const QString why = queuedReason();
        closeLocked();
        return failed(TlsError::Setup, QStringLiteral("TLS setup failed: %1").arg(why));
    }
    // The SSL object now owns the BIO, and SSL_free() releases it. The descriptor stays with
    // m_d->fd and is closed separately.
    SSL_set_bio(m_d->ssl, bio, bio);
    // A certificate for "*.example.com" still matches, one for "w*.example.com" does not.
    SSL_set_hostflags(m_d->ssl, X509_CHECK_FLAG_NO_PARTIAL_WILDCARDS);
    bool named = false;
    // An address is matched against the certificate's IP entries and sent without SNI, which
    // carries host names only. A name is both sent as SNI and set as the name to verify.
    if (isIPv4(host)) {
        named = X509_VERIFY_PARAM_set1_ip_asc(SSL_get0_param(m_d->ssl), host.c_str()) == 1;
    } else {
        named = SSL_set_tlsext_host_name(m_d->ssl, host.c_str()) == 1 && SSL_set1_host(m_d->ssl, host.c_str()) == 1;
    }
    if (!named) {
        closeLocked();
        return failed(TlsError::Setup, QStringLiteral("TLS setup failed: cannot set the expected name"));
    }

    // The socket is non-blocking, so the handshake advances in steps: each time OpenSSL asks for
    // input or output, wait for just that and call again.
    for (;;) {
        ERR_clear_error();
        const int rc = SSL_connect(m_d->ssl);
        if (rc == 1)
            break;
        const int err = SSL_get_error(m_d->ssl, rc);
        if (err == SSL_ERROR_WANT_READ || err == SSL_ERROR_WANT_WRITE) {
            const int w = waitFor(m_d->fd, err == SSL_ERROR_WANT_READ ? POLLIN : POLLOUT, -1, remainingMs(deadline));
            if (w == 1)
                continue;
            const QString why = w == 0 ? QStringLiteral("TLS handshake timed out") : QStringLiteral("TLS handshake failed: %1").arg(sysText(errno));
            closeLocked();
            return failed(TlsError::Handshake, why);
        }
        const long verify = SSL_get_verify_result(m_d->ssl);
        unsigned long code = 0;
        const QString reason = queuedReason(&code);
        QString text;
        TlsError why = TlsError::Handshake;
        // Tested first because a failed verification also queues a general SSL error, which would
        // hide the exact cause.
        if (verify != X509_V_OK) {
            why = TlsError::Verify;
            // Reason numbers are only unique within one OpenSSL library, so the branch below
            // checks the library before comparing them.
            text = QStringLiteral("certificate verify failed: %1").arg(QString::fromLatin1(X509_verify_cert_error_string(verify)));
        } else if (ERR_GET_LIB(code) == ERR_LIB_SSL
                   && (ERR_GET_REASON(code) == SSL_R_UNSUPPORTED_PROTOCOL
                       || ERR_GET_REASON(code) == SSL_R_TLSV1_ALERT_PROTOCOL_VERSION)) {
            text = QStringLiteral("TLS handshake failed: protocol version (the server offers no TLS 1.2 or later): %1").arg(reason);
        } else if (!reason.isEmpty()) {
            text = QStringLiteral("TLS handshake failed: %1").arg(reason);
        } else {
            text = QStringLiteral("TLS handshake failed: the server closed the connection");
        }
        closeLocked();
        return failed(why, text);
    }
    setError({});
    return TlsResult::success();
}

// Tries SSL_read_ex() before any waiting: decrypted bytes may already sit in the SSL object while
// the socket has nothing for poll() to report. A timeout of 0 therefore returns what is at hand,
// or Timeout. The lock is held for the SSL call only, so a writer can get in while this thread
// waits.
ReadResult TlsClient::read(std::span<std::uint8_t> buffer, std::chrono::milliseconds timeout)
{
    const auto deadline = Clock::now() + timeout;
    for (;;) {
        int err = 0;
        int fd = -1;
        {
            std::lock_guard lock(m_d->sslMutex);
            if (!m_d->ssl)
                return ReadResult::failure(ReadStatus::Closed, QStringLiteral("the peer closed the connection"));
            fd = m_d->fd;
            ERR_clear_error();
            std::size_t got = 0;
            const int rc = SSL_read_ex(m_d->ssl, buffer.data(), buffer.size(), &got);
            if (rc == 1)
                return got;
            err = SSL_get_error(m_d->ssl, rc);
            if (err == SSL_ERROR_ZERO_RETURN)
                return ReadResult::failure(ReadStatus::Closed, QStringLiteral("the peer closed the connection"));
            if (err == SSL_ERROR_SYSCALL || err == SSL_ERROR_SSL) {
                // Saved at once, since later calls may change errno.
                const int sysErr = errno;
                unsigned long code = 0;
                const QString reason = queuedReason(&code);
                // An empty queue with one of these errno values means that the peer went away,
                // which is reported as Closed and leaves lastError() alone.
                if (code == 0 && (sysErr == 0 || sysErr == ECONNRESET || sysErr == EPIPE))
                    return ReadResult::failure(ReadStatus::Closed, QStringLiteral("the peer closed the connection"));
                if (ERR_GET_REASON(code) == SSL_R_UNEXPECTED_EOF_WHILE_READING)
                    return ReadResult::failure(ReadStatus::Closed, QStringLiteral("the peer closed the connection"));
                const QString why = reason.isEmpty() ? sysText(sysErr) : reason;
                setError(why);
                return ReadResult::failure(ReadStatus::Error, why);
            }
        }
        // A read can need to write first, for protocol messages of TLS itself, so the event
        // follows what OpenSSL asked for.
        const short events = err == SSL_ERROR_WANT_WRITE ? POLLOUT : POLLIN;
        const int w = waitFor(fd, events, m_d->wakeFd, remainingMs(deadline));
        if (w == 2) {
            std::uint64_t drained = 0;
            // Reading resets the counter to 0, so several wakeReader() calls made before this
            // point end one read only.
            [[maybe_unused]] const auto n = ::read(m_d->wakeFd, &drained, sizeof drained);
            return ReadResult::failure(ReadStatus::Interrupted, QStringLiteral("woken"));
        }
        if (w == 0)
            return ReadResult::failure(ReadStatus::Timeout, QStringLiteral("nothing arrived in time"));
        if (w < 0) {
            const QString why = sysText(errno);
            setError(why);
            return ReadResult::failure(ReadStatus::Error, why);
        }
    }
}

// The time-out covers the whole of data, not each step. Empty data succeeds when connected. After
// a failure the connection stays open and part of data may already have been sent.
TlsResult TlsClient::writeAll(std::span<const std::uint8_t> data)
{
    std::lock_guard lock(m_d->sslMutex);
    if (!m_d->ssl) {
        return failed(TlsError::Write, QStringLiteral("not connected"));
    }
    const auto deadline = Clock::now() + m_d->writeTimeout;
    std::size_t done = 0;
    while (done < data.size()) {
        ERR_clear_error();
        std::size_t wrote = 0;
        // After a WANT result OpenSSL expects the same write again. done moves only on success,
        // and the lock is kept during the wait, so the retry has the same arguments and no other
        // thread's SSL call comes in between.
        const int rc = SSL_write_ex(m_d->ssl, data.data() + done, data.size() - done, &wrote);
        if (rc == 1) {
            done += wrote;
            continue;
        }
        const int err = SSL_get_error(m_d->ssl, rc);
        if (err == SSL_ERROR_WANT_WRITE || err == SSL_ERROR_WANT_READ) {
            const int w = waitFor(m_d->fd, err == SSL_ERROR_WANT_WRITE ? POLLOUT : POLLIN, -1, remainingMs(deadline));
            if (w == 1)
                continue;
            return failed(TlsError::Write, w == 0 ? QStringLiteral("write timed out") : sysText(errno));
        }
        const int sysErr = errno;
        const QString reason = queuedReason();
        return failed(TlsError::Write, QStringLiteral("write failed: %1").arg(reason.isEmpty() ? sysText(sysErr) : reason));
    }
    return TlsResult::success();
}

void TlsClient::wakeReader()
{
    // The eventfd adds this to its counter, which stays set until a read drains it. A wake sent
    // while no read is waiting is thus kept for the next read that has to wait; a read that finds
    // data first returns the data.
    const std::uint64_t one = 1;
    [[maybe_unused]] const auto n = ::write(m_d->wakeFd, &one, sizeof one);
}

void TlsClient::close()
{
    std::lock_guard lock(m_d->sslMutex);
    closeLocked();
}

// The caller must hold sslMutex. Each handle is reset once released, so it may be called on a
// half-built or already closed connection.
void TlsClient::closeLocked()
{
    if (m_d->ssl) {
        ERR_clear_error();
        // close_notify belongs to a finished handshake; calling SSL_shutdown() earlier is an error
        // in OpenSSL. It also needs the socket, which is why the descriptor is closed last.
        if (SSL_is_init_finished(m_d->ssl))
            SSL_shutdown(m_d->ssl); // one call: sends close_notify without waiting for the peer's
        SSL_free(m_d->ssl);
        m_d->ssl = nullptr;
    }
    if (m_d->ctx) {
        SSL_CTX_free(m_d->ctx);
        m_d->ctx = nullptr;
    }
    if (m_d->fd >= 0) {
        ::close(m_d->fd);
        m_d->fd = -1;
    }
    // A failed shutdown may leave errors in this thread's queue, where a later OpenSSL call could
    // mistake them for its own.
    ERR_clear_error();
}

} // namespace tls
