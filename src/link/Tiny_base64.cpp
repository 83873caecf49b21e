/*
 * Converts between bytes and Base64 text, three bytes to four characters. The span versions do the
 * work in the caller's memory and check its size before writing; the QByteArray versions allocate
 * the room, call them and return the result. Both directions share one alphabet, with the reverse
 * table derived from it at compile time, so the two cannot drift apart.
 */
#include "link/Tiny_base64.h"

#include <array>

namespace {

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

constexpr std::array<std::int8_t, 256> makeReverse()
{
    std::array<std::int8_t, 256> r{};
    // Zero is the value of 'A', so characters outside the alphabet need a different mark; -1 also
    // lets the decoder test with a plain "< 0".
    for (auto &v : r)
        v = -1;
    for (int i = 0; i < 64; ++i)
        r[static_cast<unsigned char>(kAlphabet[i])] = static_cast<std::int8_t>(i);
    return r;
}

// Indexes must go through unsigned char, because a plain char may be negative.
constexpr auto kReverse = makeReverse();

} // namespace

std::size_t EncodeBase64Block(std::span<const std::uint8_t> in, std::span<char> out)
{
    const std::size_t need = Base64EncodedSize(in.size());
    if (out.size() < need)
        return 0;
    std::size_t o = 0;
    std::size_t i = 0;
    for (; i + 3 <= in.size(); i += 3) {
        // Three bytes form one 24-bit number that is cut into four 6-bit indexes, highest first:
        // "Man" gives 19, 22, 5, 46, which is "TWFu".
        const std::uint32_t v = std::uint32_t(in[i]) << 16 | std::uint32_t(in[i + 1]) << 8 | in[i + 2];
        out[o++] = kAlphabet[v >> 18 & 63];
        out[o++] = kAlphabet[v >> 12 & 63];
        out[o++] = kAlphabet[v >> 6 & 63];
        out[o++] = kAlphabet[v & 63];
    }
    const std::size_t rest = in.size() - i;
    if (rest > 0) {
        // The missing bytes count as zero bits. One byte left, "M", gives "TQ=="; two, "Ma", give
        // "TWE=".
        std::uint32_t v = std::uint32_t(in[i]) << 16;
        if (rest == 2)
            v |= std::uint32_t(in[i + 1]) << 8;
        out[o++] = kAlphabet[v >> 18 & 63];
        out[o++] = kAlphabet[v >> 12 & 63];
        out[o++] = rest == 2 ? kAlphabet[v >> 6 & 63] : '=';
        out[o++] = '=';
    }
    return o;
}

std::optional<std::size_t> DecodeBase64Block(std::span<const char> in, std::span<std::uint8_t> out)
{
    const std::size_t groups = in.size() / 4;
    // Fewer than four characters, or none, is a success with zero bytes, not a failure.
    if (groups == 0)
        return std::size_t(0);
    // Validate everything first, so a bad input writes nothing.
    std::size_t pad = 0;
    for (std::size_t g = 0; g < groups; ++g) {
        const bool last = g + 1 == groups;
        for (std::size_t k = 0; k < 4; ++k) {
            const char c = in[g * 4 + k];
            if (c == '=') {
                // Padding may stand only in the third or fourth place of the last group, as one
                // byte already needs two characters.
                if (!last || k < 2)
                    return std::nullopt;
                // "TQ=A" is rejected here. This test also covers the fourth character, which the
                // break below leaves unvisited.
                if (k == 2 && in[g * 4 + 3] != '=')
                    return std::nullopt;
                // "TQ==" stops at k = 2, so pad is 2 and total is 3 - 2 = 1 byte; "TWE=" stops at
                // k = 3 and gives 2.
                pad = 4 - k;
                break;
            }
            if (kReverse[static_cast<unsigned char>(c)] < 0)
                return std::nullopt;
        }
    }
    const std::size_t total = groups * 3 - pad;
    if (out.size() < total)
        return std::nullopt;
    std::size_t o = 0;
    for (std::size_t g = 0; g < groups; ++g) {
        std::uint32_t v = 0;
        for (std::size_t k = 0; k < 4; ++k) {
            const char c = in[g * 4 + k];
            // "=" adds six zero bits, so the real bits keep their position in v. The lookup cannot
            // yield -1 here because the first pass has checked each character.
            v = v << 6 | (c == '=' ? 0u : std::uint32_t(kReverse[static_cast<unsigned char>(c)]));
        }
        const std::uint8_t bytes[3] = {std::uint8_t(v >> 16), std::uint8_t(v >> 8), std::uint8_t(v)};
        // The limit on o drops the bytes that exist only because of padding.
        for (std::size_t k = 0; k < 3 && o < total; ++k)
            out[o++] = bytes[k];
    }
    return o;
}

QByteArray EncodeBase64Block(const QByteArray &in)
{
    QByteArray out(qsizetype(Base64EncodedSize(std::size_t(in.size()))), Qt::Uninitialized);
    EncodeBase64Block(std::span(reinterpret_cast<const std::uint8_t *>(in.constData()), std::size_t(in.size())),
                      std::span(out.data(), std::size_t(out.size())));
    return out;
}

std::optional<QByteArray> DecodeBase64Block(const QByteArray &in)
{
    // Sized as if there were no padding, the most that the groups can yield; the truncate below
    // removes the surplus.
    QByteArray out(in.size() / 4 * 3, Qt::Uninitialized);
    const auto n = DecodeBase64Block(std::span(in.constData(), std::size_t(in.size())),
                                     std::span(reinterpret_cast<std::uint8_t *>(out.data()), std::size_t(out.size())));
    if (!n)
        return std::nullopt;
    out.truncate(qsizetype(*n));
    return out;
}
