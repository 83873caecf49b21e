#pragma once
// A TLS client connection over a TCP socket, with OpenSSL doing the work.
// The peer is always verified: its chain against the system's trusted roots
// (or one CA file given by the caller) and its name against the host asked for.
// One thread may read while another writes; the SSL object is used under a lock.
#include "platform/Result.h"

#include <QString>

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <span>
#include <string>

namespace tls {

struct ClientOptions {
    // Empty: the system's trust store. Otherwise only the CAs in this PEM file are trusted.
    QString caFile;
    std::chrono::milliseconds connectTimeout{10000};
    // How long one write may wait for the socket to take its bytes.
    std::chrono::milliseconds writeTimeout{10000};
};

// Why a read returned no bytes (Data: it did).
enum class ReadStatus {
    Data,        // bytes were read
    Timeout,     // nothing arrived in time
    Interrupted, // another thread called wakeReader()
    Closed,      // the peer ended the connection (close_notify or EOF)
    Error,       // the connection failed
};

// The number of bytes read.
using ReadResult = platform::Result<std::size_t, ReadStatus>;

enum class TlsError {
    None,
    BadAddress, // not a host name, address or port, or a host that is not found
    Connect,    // no TCP connection within the time-out
    Setup,      // OpenSSL, the CA file or the system's trust store could not be set up
    Handshake,  // the handshake failed or timed out, the protocol version included
    Verify,     // the peer's chain or name did not verify
    Write,      // not connected, or a write failed or timed out
};

using TlsResult = platform::Result<void, TlsError>;

class TlsClient {
public:
    TlsClient();
    ~TlsClient();
    TlsClient(const TlsClient &) = delete;
    TlsClient &operator=(const TlsClient &) = delete;

    // Resolves host (IPv4), connects within the time-out and completes a verified
    // TLS 1.2+ handshake. A failure's message (also lastError()) says which check failed.
    TlsResult connectTo(const std::string &host, std::uint16_t port, const ClientOptions &options);

    ReadResult read(std::span<std::uint8_t> buffer, std::chrono::milliseconds timeout);
    TlsResult writeAll(std::span<const std::uint8_t> data);

    // Makes a read() that is waiting (or the next one) return Interrupted.
    void wakeReader();

    // Sends close_notify (best effort) and closes the socket.
    void close();

    bool isOpen() const;
    QString lastError() const;
    // The negotiated protocol, e.g. "TLSv1.3"; empty when not connected.
    QString protocol() const;

    // True when text is a syntactically valid host name or IPv4 address.
    static bool isValidHost(const std::string &text);

private:
    void setError(const QString &text);
    // Records text as lastError() and returns it as a failure.
    TlsResult failed(TlsError code, const QString &text);
    void closeLocked();
    struct Impl;
    std::unique_ptr<Impl> m_d;
    mutable std::mutex m_errorMutex;
    QString m_lastError;
};

} // namespace tls
