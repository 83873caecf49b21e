#pragma once
// Basic vocabulary of the in-memory dataset engine: field types, cursor states,
// the engine's error type and the text formats used to show and parse dates.
#include <QString>
#include <stdexcept>

namespace ds {

enum class FieldType {
    // The types the program's tables declare.
    Integer,    // 32-bit signed
    Boolean,
    WideString, // at most `size` characters, 16-bit characters in the file
    String,     // at most `size` characters, one byte per character in the file
    Date,
    Time,
    DateTime,
    Memo,       // text of any length (8-bit in the file)
    Nested,     // the rows of a child table that belong to this row
    // Further scalar types a data packet may carry.
    Int8,
    Int16,
    Int64,
    UInt8,
    UInt16,
    UInt32,
    UInt64,
    Single,
    Double,
    Currency,
    Bcd,        // raw bytes as stored in the packet
    Bytes,      // fixed-size raw bytes
    VarBytes,   // variable-size raw bytes
    Blob,       // raw bytes of any length; FieldDef::blobSubtype tells what they are
    WideMemo,   // text of any length (16-bit in the file)
};

// How a type's values are held in storage (one column vector per kind).
enum class StorageKind { Int32, Int64, Float, Bool, Text, Bytes, Nested };

StorageKind storageKind(FieldType t);
bool isIntegerType(FieldType t);
bool isTextType(FieldType t);
bool isBytesType(FieldType t);
QString fieldTypeName(FieldType t);

enum class State { Inactive, Browse, Edit, Insert, Opening };

// Every failure of the engine: a bad value, a call in the wrong state, a bad filter text,
// an unknown field. The message names the table, the field and the value where they apply.
class Error : public std::runtime_error {
public:
    explicit Error(const QString &message);
    Error(const QString &table, const QString &field, const QString &message);
    QString message() const { return m_message; }
    QString table() const { return m_table; }
    QString field() const { return m_field; }

private:
    QString m_message;
    QString m_table;
    QString m_field;
};

// How date and time values are shown as text and read back from text
// (display texts, setAsString, quoted dates in filter texts). Fixed for the
// whole run, whatever the locale: the locale's separators go only into the
// time texts that text fields hold.
struct TextFormats {
    QString dateFormat = QStringLiteral("dd/MM/yyyy");
    QString timeFormat = QStringLiteral("hh:mm:ss");
};

const TextFormats &textFormats();

} // namespace ds
