#pragma once
// The metadata of a data packet as the file holds it: per level the field descriptors
// (name, type word, attributes, parameters, the child level of a nested field) and the
// level's own parameters. Parameters are kept as their stored bytes, so a packet read
// and written again keeps the ones this program does not interpret.
//
// Also the bridge to the engine: a TableDef from the metadata (a file opened as it is)
// and metadata from a TableDef (a table saved), and the check that a file's structure
// is the one a table expects.
#include "PacketError.h"
#include "TableDef.h"

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <memory>
#include <vector>

namespace ds {

namespace packet {

// Type word layout.
constexpr std::uint32_t kSizeMask = 0x0000FFFFu;
constexpr std::uint32_t kVarying = 0x00400000u;
constexpr std::uint32_t kArray = 0x00800000u;
constexpr std::uint32_t kComposite = 0x01000000u;
constexpr std::uint32_t kNestedFlag = 0x04000000u;
constexpr int typeCode(std::uint32_t word) { return int((word >> 16) & 0x3F); }
constexpr int typeSize(std::uint32_t word) { return int(word & kSizeMask); }

enum Code {
    SignedInt = 1,
    UnsignedInt = 2,
    Bool = 3,
    Float = 4,
    Bcd = 5,
    Date = 6,
    Time = 7,
    DateTime = 8,
    Text8 = 9,
    TextWide = 10,
    Bytes = 11,
    Adt = 12,
    Array = 13,
    Nested = 14,
    Reference = 15,
    SqlTimestamp = 17,
    FmtBcd = 18,
    Single = 27,
};

// Field attribute bits.
constexpr std::uint16_t kHidden = 1;
constexpr std::uint16_t kReadOnly = 2;
constexpr std::uint16_t kRequired = 4;
constexpr std::uint16_t kLink = 8;

// Days from the engine's Julian day to the file's day count (0001-01-01 is day 1).
constexpr qint64 kJulianOffset = 1721425;
constexpr qint64 kMsPerDay = 86400000;

// Nested levels a file may hold; deeper ones are refused as damaged.
constexpr int kMaxDepth = 32;

// A field name is 1 to 31 code-page bytes, a parameter name 1 to 255 bytes.
constexpr int kMaxFieldName = 31;
constexpr int kMaxParamName = 255;

} // namespace packet

struct PacketParam {
    QByteArray name;       // 8-bit, as stored
    std::uint32_t type = 0;
    QByteArray value;      // the bytes after the type word (length prefix or element count included)

    static PacketParam uint16(const QByteArray &name, quint16 v);
    static PacketParam int32(const QByteArray &name, qint32 v);
    // An 8-bit text whose stored length counts a terminating zero, as SUBTYPE is kept.
    static PacketParam zeroText(const QByteArray &name, const QByteArray &text);
    static PacketParam uint16Array(const QByteArray &name, const std::vector<quint16> &v);
    static PacketParam int32Array(const QByteArray &name, const std::vector<qint32> &v);

    // Fixed-size integers (signed or unsigned, 1 to 8 bytes); false for other types.
    bool toInteger(qint64 &out) const;
    // 8-bit or wide texts, without trailing zeros; empty for other types.
    QString toText() const;
    // Arrays of fixed-size integers.
    bool toIntegerList(std::vector<qint64> &out) const;
    // Element count of an array parameter; 0 otherwise.
    quint32 arrayCount() const;
};

struct PacketLevel;

struct PacketField {
    QString name;
    QString xmlName; // the XML form's attrname when the file gave the real name apart; else empty
    std::uint32_t type = 0;
    std::uint16_t attributes = 0;
    std::vector<PacketParam> params;
    std::shared_ptr<PacketLevel> child; // nested fields only

    const PacketParam *param(const char *name) const; // without regard to case
    int width() const;                  // the WIDTH parameter, 0 when there is none
    QByteArray subtype() const;         // the SUBTYPE parameter without its zero
    bool isNested() const { return packet::typeCode(type) == packet::Nested; }
};

struct PacketLevel {
    std::vector<PacketField> fields;
    std::vector<PacketParam> params;

    const PacketParam *param(const char *name) const;
    int descriptorCount() const; // every field at this level and below
    bool anyCodeAbove(int code) const;
};

// What one field's values are in a row, derived from its type word and parameters.
enum class ValueKind : std::uint8_t {
    Int,       // signed, size 1, 2, 4 or 8
    UInt,      // unsigned, size 1, 2, 4 or 8
    Bool,      // size bytes, non-zero is true
    Float,     // size 4 or 8
    Date,
    Time,
    DateTime,
    Text8,     // length prefix of size bytes, Windows-1252
    TextWide,  // length prefix of size bytes, UTF-16LE
    Memo8,     // blob holding Windows-1252 text
    MemoWide,  // blob holding UTF-16LE text
    Blob,      // length prefix of size bytes, raw
    Raw,       // size bytes kept as they are (BCD, SQL timestamp, fixed bytes)
    Nested,
};

struct FieldShape {
    ValueKind kind = ValueKind::Int;
    int size = 0;          // value bytes, or length-prefix bytes for varying kinds
    int width = 0;         // WIDTH parameter, 0 when absent
    FieldType type = FieldType::Integer;
    int defSize = 0;       // FieldDef::size the engine gets
};

// The shape of one field; Unsupported, with a message naming it, when this program
// cannot carry its type.
using ShapeResult = platform::Result<FieldShape, PacketError>;
ShapeResult fieldShape(const PacketField &f);

// Metadata for a table as this program writes it.
PacketLevel packetLevelFromDef(const TableDef &def);

// A table structure taken from the file (the table is named tableName, nested tables
// after their fields); Unsupported when a field's type cannot be carried.
using DefResult = platform::Result<std::shared_ptr<TableDef>, PacketError>;
DefResult tableDefFromLevel(const PacketLevel &level, const QString &tableName);

} // namespace ds
