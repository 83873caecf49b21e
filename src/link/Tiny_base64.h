#pragma once
// Base64 of whole blocks: standard alphabet, "=" padding, no line breaks.
#include <QByteArray>

#include <optional>

inline QByteArray EncodeBase64Block(const QByteArray &in)
{
    return in.toBase64();
}

// Decodes the whole groups of four characters in `in` (a shorter tail is ignored).
// A group ending in "==" gives one byte, in "=" two. Nothing when a character is
// outside the alphabet or "=" stands anywhere but at the end.
inline std::optional<QByteArray> DecodeBase64Block(const QByteArray &in)
{
    auto r = QByteArray::fromBase64Encoding(in.first(in.size() / 4 * 4), QByteArray::AbortOnBase64DecodingErrors);
    if (!r)
        return std::nullopt;
    return std::move(r.decoded);
}
