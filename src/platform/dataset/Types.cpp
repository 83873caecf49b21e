/*
 * Sorts field types into storage kinds, names them for messages, and builds the engine's error
 * texts and its shared date and time formats. The storage mapping is the base: the text and bytes
 * tests ask it instead of keeping lists of their own, so moving a type to another kind changes
 * their answers too. The integer test and the type names have separate switches, which a new field
 * type must also be added to.
 */
#include "Types.h"

namespace ds {

StorageKind storageKind(FieldType t)
{
    switch (t) {
    case FieldType::Integer:
    case FieldType::Int8:
    case FieldType::Int16:
    case FieldType::UInt8:
    case FieldType::UInt16:
    case FieldType::Date:
    case FieldType::Time:
        // Date and Time fit here because they are plain counts: a Julian day, or milliseconds of
        // the day, at most 86,399,999.
        return StorageKind::Int32;
    case FieldType::Int64:
    case FieldType::UInt32:
    case FieldType::UInt64:
    case FieldType::DateTime:
        // UInt32 needs the wider column since its top value, 4,294,967,295, exceeds a signed
        // 32-bit integer; DateTime counts milliseconds from Julian day 0, far beyond 32 bits.
        return StorageKind::Int64;
    case FieldType::Single:
    case FieldType::Double:
    case FieldType::Currency:
        return StorageKind::Float;
    case FieldType::Boolean:
        return StorageKind::Bool;
    case FieldType::WideString:
    case FieldType::String:
    case FieldType::Memo:
    case FieldType::WideMemo:
        return StorageKind::Text;
    case FieldType::Bcd:
    case FieldType::Bytes:
    case FieldType::VarBytes:
    case FieldType::Blob:
        // Bcd sits with the raw bytes, so isBytesType is true for it and isIntegerType false.
        return StorageKind::Bytes;
    case FieldType::Nested:
        return StorageKind::Nested;
    }
    // Reached only by a value that is no enumerator, as every enumerator returns above.
    return StorageKind::Int32;
}

// Cannot be derived from storageKind: Date and Time share Int32 with real integers, and DateTime
// shares Int64. An integer type left out of this list falls to the default and counts as no
// integer.
bool isIntegerType(FieldType t)
{
    switch (t) {
    case FieldType::Integer:
    case FieldType::Int8:
    case FieldType::Int16:
    case FieldType::Int64:
    case FieldType::UInt8:
    case FieldType::UInt16:
    case FieldType::UInt32:
    case FieldType::UInt64:
        return true;
    default:
        return false;
    }
}

bool isTextType(FieldType t)
{
    return storageKind(t) == StorageKind::Text;
}

bool isBytesType(FieldType t)
{
    return storageKind(t) == StorageKind::Bytes;
}

QString fieldTypeName(FieldType t)
{
    switch (t) {
    case FieldType::Integer: return QStringLiteral("integer");
    case FieldType::Boolean: return QStringLiteral("Boolean");
    case FieldType::WideString: return QStringLiteral("wide text");
    case FieldType::String: return QStringLiteral("8-bit text");
    case FieldType::Date: return QStringLiteral("date");
    case FieldType::Time: return QStringLiteral("time");
    case FieldType::DateTime: return QStringLiteral("date-time");
    case FieldType::Memo: return QStringLiteral("memo");
    case FieldType::Nested: return QStringLiteral("nested table");
    case FieldType::Int8: return QStringLiteral("8-bit integer");
    case FieldType::Int16: return QStringLiteral("16-bit integer");
    case FieldType::Int64: return QStringLiteral("64-bit integer");
    case FieldType::UInt8: return QStringLiteral("unsigned 8-bit integer");
    case FieldType::UInt16: return QStringLiteral("unsigned 16-bit integer");
    case FieldType::UInt32: return QStringLiteral("unsigned 32-bit integer");
    case FieldType::UInt64: return QStringLiteral("unsigned 64-bit integer");
    case FieldType::Single: return QStringLiteral("single float");
    case FieldType::Double: return QStringLiteral("float");
    case FieldType::Currency: return QStringLiteral("currency");
    case FieldType::Bcd: return QStringLiteral("BCD");
    case FieldType::Bytes: return QStringLiteral("bytes");
    case FieldType::VarBytes: return QStringLiteral("variable bytes");
    case FieldType::Blob: return QStringLiteral("blob");
    case FieldType::WideMemo: return QStringLiteral("wide memo");
    }
    return QStringLiteral("?");
}

// Table "Zones", field "Size" and message "too big" give "Zones.Size: too big". An empty table or
// field drops out together with the dot, and with both empty the message stands alone without a
// colon.
static QString composeMessage(const QString &table, const QString &field, const QString &message)
{
    QString where = table;
    if (!field.isEmpty())
        where += (where.isEmpty() ? QString() : QStringLiteral(".")) + field;
    return where.isEmpty() ? message : where + QStringLiteral(": ") + message;
}

// table() and field() stay empty here; what() carries the same text as message(), in UTF-8.
Error::Error(const QString &message)
    : std::runtime_error(message.toStdString()), m_message(message)
{
}

// The names are also kept apart from the composed text, so a handler can read them without parsing
// it.
Error::Error(const QString &table, const QString &field, const QString &message)
    : std::runtime_error(composeMessage(table, field, message).toStdString()),
      m_message(composeMessage(table, field, message)), m_table(table), m_field(field)
{
}

const TextFormats &textFormats()
{
    // Built on the first call, once even with several threads, and then shared by reference.
    static const TextFormats f;
    return f;
}

} // namespace ds
