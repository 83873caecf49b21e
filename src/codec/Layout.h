#pragma once
// A section's bytes as const data: the table, how its rows map to positions in
// a part's block, and the slots each row fills. LayoutCodec walks any layout,
// both ways, with every byte access checked against the block's length.
//
// Slots are written with designated initializers, in member order:
//   {.field = "_Enable", .coding = Coding::RowBit, .offset = 11}
#include "model/Schema.h"

#include <QStringView>

#include <cstdint>
#include <initializer_list>
#include <span>

class PickList;

namespace codec {

enum class Coding : std::uint8_t {
    Byte,          // integer field, low 8 bits (divided by scale); read 0..255 (times scale)
    Bool,          // trueByte / falseByte; a read of 1/0 coding takes any non-zero byte as true,
                   // of any other pair exactly trueByte
    Bits,          // `size` bits from bit `bit` of the byte; one bit for a Boolean field
    RowBit,        // one bit per row, eight rows per byte: row j is bit j mod 8 of byte offset + j div 8
    SignedTenths,  // signed byte holding a tenth of the field's value (250 <-> 25, 0xF6 -> -100)
    U16BE,         // 16 bits, high byte first
    U16LE,         // 16 bits, low byte first
    Item,          // position of the field's text in an item list
    Code,          // code character of the field's text through a name list and its code list
    Text,          // `size` bytes of Windows-1252, no terminator; a read ends at the first zero byte
    TextZ,         // Windows-1252 and one zero byte within `size`; a read ends at the first zero byte
    TextSkipZeros, // written as Text; a read takes every non-zero byte of the slot
    Phone,         // written as Text; a read keeps only "0".."9" and "+"
    Hex,           // a text of hexadecimal digits as one byte; read as two upper-case digits
    Bcd,           // a number 0..99 as two decimal digits, one per nibble
    Seconds,       // a time text, hours, minutes and seconds at characters 1, 4 and 7, as its
                   // seconds in 16 bits, low byte first; read back as two-digit parts joined by
                   // the locale's time separator
    IPv4,          // a dotted address as four bytes, first octet first; each part trimmed of
                   // blanks before it is parsed; read as the decimal octets joined by "."
};

enum class Dir : std::uint8_t { Read = 1, Write = 2, Both = 3 };

// Models a slot applies to: bit m for panel model m (0..7).
inline constexpr std::uint8_t AllModels = 0xFF;
inline constexpr std::uint8_t PanelModels = 0xFE; // 1..7: an installation with a panel model
constexpr std::uint8_t ModelMask(std::initializer_list<int> models)
{
    std::uint8_t m = 0;
    for (int v : models)
        if (v >= 0 && v <= 7)
            m = std::uint8_t(m | (1u << v));
    return m;
}

// What a read does with a byte that names no item or code of the slot's lists.
enum class Unknown : std::uint8_t {
    Default, // Item: fail the section; Code: keep the field
    Keep,    // the field keeps its value
    First,   // the list's first item
    Last,    // the list's last item
    Fail,    // codec::CodecError, so the section ends with DATACORRUPT
};

// What a write sends for a text absent from the slot's list (Item, Code).
inline constexpr int AbsentDefault = -2; // Item: 255; Code: the block's preset byte
inline constexpr int AbsentPreset = -1;  // the block's preset byte stays
// Any other value 0..255 is that byte. Whenever the absent byte is 255, a read
// of 255 gives the empty text, so what a write sends reads back.

// Item and code lists of a slot; the model lets a slot take the model's own pair.
// A null list counts as empty: a write sends the absent byte, a read keeps the field.
using ListFn = const PickList *(*)(int model);

struct Slot {
    const char *field = nullptr;   // the field's name in the layout's table
    Coding coding = Coding::Byte;
    int offset = 0;                // byte of the block's first row
    int size = 1;                  // bytes of a text, bits of Bits
    int bit = 0;                   // first bit of Bits
    ListFn names = nullptr;        // Item: the items; Code: the display texts
    ListFn codes = nullptr;        // Code: the code list, item for item
    QStringView codeChars{};       // Code without a code list: one code character per item
    Dir dir = Dir::Both;
    std::uint8_t models = AllModels;
    bool exact = false;            // compare texts with case (the default ignores it)
    Unknown unknown = Unknown::Default;
    int absent = AbsentDefault;
    int scale = 1;                 // Byte, Bits, U16: the field holds byte * scale
    std::uint8_t trueByte = 1;     // Bool
    std::uint8_t falseByte = 0;
    bool shortPiecesZero = false;  // Seconds: a piece shorter than two characters counts as 0
                                   // instead of failing the section
};

enum class RowKey : std::uint8_t {
    RecNo,   // the record number
    Id,      // the row's _ID
    Current, // the table's current row alone (the installation record, one-row tables)
};

struct Rows {
    RowKey key = RowKey::RecNo;
    int first = 1;        // key of the block's first row
    int count = 0;        // rows a block holds (per part with perPart); 0: as far as the block reaches
    int stride = 1;       // bytes from one row's slots to the next row's
    bool nibbles = false; // two rows per byte, the first in the high nibble (stride is not used)
    int perPart = 0;      // > 0: part firstPart + w holds the rows w * perPart .. w * perPart + perPart - 1
};

struct Layout {
    model::TableId table = model::TableId::Count;
    Rows rows{};
    std::span<const Slot> slotList{};
    int firstPart = 0;    // the parts whose blocks this layout describes
    int lastPart = 255;
};

} // namespace codec
