/*
 * Wraps OpenSSL's key derivation, random generator and constant-time comparison behind Qt and span
 * types. Arguments are checked before a library call, and failures come back as a CryptoError with
 * a message.
 */
#include "platform/crypto/Crypto.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <limits>

namespace crypto {

platform::Result<QByteArray, CryptoError> pbkdf2Sha256(QByteArrayView password, QByteArrayView salt, int iterations,
                                                       int length)
{
    if (iterations < 1 || length < 1)
        return platform::Error{CryptoError::BadArgument, QStringLiteral("PBKDF2 needs iterations and a length")};
    // OpenSSL takes these lengths as int, so a larger qsizetype would be cut by the casts below.
    constexpr qsizetype kMax = std::numeric_limits<int>::max();
    if (password.size() > kMax || salt.size() > kMax)
        return platform::Error{CryptoError::BadArgument, QStringLiteral("PBKDF2 input too long")};
    // Left unfilled because the derivation writes all `length` bytes; on failure the buffer is
    // dropped.
    QByteArray out(length, Qt::Uninitialized);
    if (PKCS5_PBKDF2_HMAC(password.data(), int(password.size()), reinterpret_cast<const unsigned char *>(salt.data()),
                          int(salt.size()), iterations, EVP_sha256(), length,
                          reinterpret_cast<unsigned char *>(out.data()))
        != 1)
        return platform::Error{CryptoError::Failed, QStringLiteral("PBKDF2 failed")};
    return out;
}

platform::Result<void, CryptoError> randomBytes(std::span<std::uint8_t> out)
{
    if (out.size() > std::size_t(std::numeric_limits<int>::max()))
        return platform::Error{CryptoError::BadArgument, QStringLiteral("too many random bytes asked for")};
    // An empty span succeeds without asking the generator.
    if (!out.empty() && RAND_bytes(out.data(), int(out.size())) != 1)
        return platform::Error{CryptoError::NoRandomness, QStringLiteral("no random numbers")};
    return {};
}

platform::Result<QByteArray, CryptoError> randomBytes(qsizetype count)
{
    if (count < 0)
        return platform::Error{CryptoError::BadArgument, QStringLiteral("a negative count of random bytes")};
    QByteArray out(count, Qt::Uninitialized);
    // The span points into `out`, so the bytes land there directly, and a failure passes on the
    // code and message of the other overload.
    if (const auto filled = randomBytes(std::span(reinterpret_cast<std::uint8_t *>(out.data()), std::size_t(count)));
        !filled)
        return filled.error();
    return out;
}

bool equalConstantTime(QByteArrayView a, QByteArrayView b)
{
    // CRYPTO_memcmp takes one length for both buffers, so unequal sizes must be settled first.
    return a.size() == b.size() && CRYPTO_memcmp(a.data(), b.data(), std::size_t(a.size())) == 0;
}

} // namespace crypto
