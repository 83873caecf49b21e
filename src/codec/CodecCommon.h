#pragma once
// Encoding helpers every section shares: texts in fixed slots, IPv4 addresses,
// codes through pick lists, bit sets and 16-bit values. Plain functions on byte
// spans; every write is bounded by the span it is given.
#include <QString>
#include <QStringList>
#include <QStringView>

#include <cstdint>
#include <span>
#include <stdexcept>

class PickList;
class TDM;

namespace codec {

// A section body that meets data it cannot encode or decode throws this (or any
// other exception); the section frame turns it into DATACORRUPT.
class CodecError : public std::runtime_error {
public:
    explicit CodecError(const QString &what)
        : std::runtime_error(what.toStdString())
    {
    }
};

} // namespace codec

// At most `Count` bytes from Source, one character per byte (code = byte
// value), ending before the first zero byte.
QString PanelBytesToText(std::span<const std::uint8_t> Source, int Count);
// The low 8 bits of each character, from the start of Dest; no terminator.
// Characters beyond Dest's end are dropped. Returns the bytes written.
int TextToPanelBytes(std::span<std::uint8_t> Dest, QStringView Text);
// The text in Windows-1252 followed by one zero byte; nothing for an empty
// text. Bounded by data; returns the bytes written.
int StrtoArray(std::span<std::uint8_t> data, QStringView str);

// The characters of a slot, one per byte, skipping zero bytes rather than
// stopping at them.
QString SlotTextSkippingZeros(std::span<const std::uint8_t> slot);
// Only "0".."9" and "+" of a slot, in order.
QString PhoneDigits(std::span<const std::uint8_t> slot);

// A * 2^24 + B * 2^16 + C * 2^8 + D, as a 32-bit signed value.
std::int32_t ToIP4(std::uint8_t A, std::uint8_t B, std::uint8_t C, std::uint8_t D);
// Dotted text to an address: parts 1..4 split by delimited-text rules, an empty
// part or one above 255 counts as 0, each taken as its low 8 bits. Throws
// codec::CodecError for fewer than four parts or a part that is not a whole number.
std::int32_t StringToIP4Addr(const QString &AIP4Str);
// The four bytes of an address, first octet first.
void IP4ToBytes(std::int32_t address, std::span<std::uint8_t, 4> out);

// Splitting by delimited-text rules: the delimiter and blanks (characters up
// to the space) separate items, double quotes group (a doubled quote inside
// stands for one), blanks around items are dropped, and a delimiter at the
// very end adds an empty item.
QStringList SplitDelimitedText(QStringView text, QChar delimiter);

// Code byte of a display text through a name list and its code list of equal
// length; dflt when the text is not named or its code is empty.
std::uint8_t CodeOfText(const PickList &names, const PickList &codes, QStringView text, std::uint8_t dflt);
// Display text of a code byte; false (and text untouched) when the code is not listed.
bool TextOfCode(const PickList &names, const PickList &codes, std::uint8_t code, QString &text);

// Item n of a set of bits: bit (n - 1) mod 8 of byte (n - 1) div 8, n from 1.
bool BitOf(std::span<const std::uint8_t> bytes, int n);
void SetBit(std::span<std::uint8_t> bytes, int n, bool on);

std::uint16_t BigEndian16(std::span<const std::uint8_t, 2> b);
std::uint16_t LittleEndian16(std::span<const std::uint8_t, 2> b);
void PutBigEndian16(std::span<std::uint8_t, 2> b, std::uint16_t v);
void PutLittleEndian16(std::span<std::uint8_t, 2> b, std::uint16_t v);

// "HH:MM" or "HH:MM:SS" style texts: each value with at least two digits,
// joined by the separator.
QString JoinTwoDigits(std::span<const int> values, QStringView separator);

// Record number of the first zone whose _Nome is exactly st; an output of that
// name wins, as its record number with bit 7 set; 0 when neither has it. The
// tables' own positions do not move.
std::uint8_t GetValM1M2(const TDM &dm, const QString &st);

// Name of input InAssociate (0-based) of a 433 MHz device of type 1..8; empty
// for any other type or an index beyond the type's list.
QString GetNameAssociateInput(int DeviceType, int InAssociate);
// The same for an 868 MHz device type.
QString GetNameAssociateInputZirel(int DeviceTypeZirel, int InAssociate);

// `count` bytes of a block (or of a reply) from `at`, or as many as there
// are; empty when `at` lies outside.
std::span<std::uint8_t> BlockSlice(std::span<std::uint8_t> bytes, int at, int count);
std::span<const std::uint8_t> ReplySlice(std::span<const std::uint8_t> bytes, int at, int count);
