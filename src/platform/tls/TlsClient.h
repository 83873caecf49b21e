#pragma once
// A TLS client connection over a TCP socket, with OpenSSL doing the work.
// The peer is always verified: its chain against the system's trusted roots
// (or one CA file given by the caller) and its name against the host asked for.
// One thread may read while another writes; the SSL object is used under a lock.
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

enum class ReadStatus {
    Data,        // bytes were read
    Timeout,     // nothing arrived in time
    Interrupted, // another thread called wakeReader()
    Closed,      // the peer ended the connection (close_notify or EOF)
    Error,       // the connection failed; see lastError()
};

struct ReadResult {
    ReadStatus status;
    std::size_t bytes = 0;
};

class TlsClient {
public:
    TlsClient();
    ~TlsClient();
    TlsClient(const TlsClient &) = delete;
    TlsClient &operator=(const TlsClient &) = delete;

    // Resolves host (IPv4), connects within the time-out and completes a verified
    // TLS 1.2+ handshake. On failure returns false and lastError() says which check failed.
    bool connectTo(const std::string &host, std::uint16_t port, const ClientOptions &options);

    ReadResult read(std::span<std::uint8_t> buffer, std::chrono::milliseconds timeout);
    bool writeAll(std::span<const std::uint8_t> data);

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
    void closeLocked();
    struct Impl;
    std::unique_ptr<Impl> d;
    mutable std::mutex m_errorMutex;
    QString m_lastError;
};

} // namespace tls
