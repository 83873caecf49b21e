#pragma once
// Hashing and random bytes for what the program stores or sends as a secret, over
// OpenSSL, which only the platform links: the layers above reach it through here
// (and the TLS client).
#include "platform/Result.h"

#include <QByteArray>
#include <QByteArrayView>

#include <cstdint>
#include <span>

namespace crypto {

enum class CryptoError {
    None,
    BadArgument,  // no iterations or length, or a size out of range
    NoRandomness, // the system's generator gave nothing
    Failed,       // the library refused the computation
};

// PBKDF2 with HMAC-SHA256: `length` bytes derived from the password and the salt.
platform::Result<QByteArray, CryptoError> pbkdf2Sha256(QByteArrayView password, QByteArrayView salt, int iterations,
                                                       int length);

// Fills `out` from the system's cryptographic generator; on a failure `out` is not to be used.
platform::Result<void, CryptoError> randomBytes(std::span<std::uint8_t> out);
// `count` such bytes.
platform::Result<QByteArray, CryptoError> randomBytes(qsizetype count);

// True when both hold the same bytes; the time taken does not depend on where they differ.
bool equalConstantTime(QByteArrayView a, QByteArrayView b);

} // namespace crypto
