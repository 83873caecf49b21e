#pragma once
// Base64 of whole blocks: standard alphabet, "=" padding, no line breaks.
#include <QByteArray>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

// Characters that EncodeBase64Block writes for n bytes.
constexpr std::size_t Base64EncodedSize(std::size_t n)
{
    return (n + 2) / 3 * 4;
}

// Writes Base64EncodedSize(in.size()) characters to out and returns that count;
// returns 0 and writes nothing when out is too small.
std::size_t EncodeBase64Block(std::span<const std::uint8_t> in, std::span<char> out);

// Decodes the whole groups of four characters in `in` (a shorter tail is ignored)
// and returns the bytes written. A group ending in "==" gives one byte, in "=" two.
// Returns nothing, and leaves the rest of `out` untouched, when a character is
// outside the alphabet, "=" stands anywhere but at the end, or out is too small.
std::optional<std::size_t> DecodeBase64Block(std::span<const char> in, std::span<std::uint8_t> out);

QByteArray EncodeBase64Block(const QByteArray &in);
std::optional<QByteArray> DecodeBase64Block(const QByteArray &in);
