/*
 * Translates between the column metadata of a data packet and the program's table definitions. A
 * packet field is a 32-bit type word plus named parameters whose values are raw little-endian
 * bytes; the PacketParam builders write those bytes and the to... readers check and decode them.
 * Reading runs from tableDefFromLevel through fieldShape, which turns a type word and its WIDTH
 * and SUBTYPE parameters into a value kind and field type, or refuses it. Writing runs through
 * packetLevelFromDef and typeWordFor, which must stay the inverse of fieldShape. Nested tables
 * make both directions recursive.
 */
#include "DataPacketMeta.h"

#include "DataPacketText.h"

#include <QtEndian>

namespace ds {

using namespace packet;

namespace {

// Appends the low size bytes of v, least significant first, whatever the host byte order: 0x1234
// with size 2 becomes 34 12.
void putLe(QByteArray &out, quint64 v, int size)
{
    for (int i = 0; i < size; ++i)
        out.append(char((v >> (8 * i)) & 0xFF));
}

// The caller must have checked that size bytes, at most 8, are readable at p.
quint64 getLe(const char *p, int size)
{
    quint64 v = 0;
    for (int i = 0; i < size; ++i)
        v |= quint64(quint8(p[i])) << (8 * i);
    return v;
}

// Widens a size-byte value to 64 bits, copying the sign bit upwards for signed types. With size 1,
// 0xFE ^ 0x80 is 0x7E, and 0x7E - 0x80 is -2; 0x05 becomes 0x85 and comes back as 5.
qint64 extend(quint64 v, int size, bool isSigned)
{
    // A value of 8 bytes already fills the result, and the shift below is only meant for narrower
    // ones.
    if (!isSigned || size >= 8)
        return qint64(v);
    const quint64 sign = quint64(1) << (8 * size - 1);
    return qint64((v ^ sign) - sign);
}

bool fixedIntSize(int size)
{
    return size == 1 || size == 2 || size == 4 || size == 8;
}

PacketParam makeParam(const QByteArray &name, std::uint32_t type, QByteArray value)
{
    PacketParam p;
    p.name = name;
    p.type = type;
    p.value = std::move(value);
    return p;
}

} // namespace

PacketParam PacketParam::uint16(const QByteArray &name, quint16 v)
{
    QByteArray b;
    putLe(b, v, 2);
    return makeParam(name, 0x00020002u, b);
}

PacketParam PacketParam::int32(const QByteArray &name, qint32 v)
{
    QByteArray b;
    putLe(b, quint32(v), 4);
    return makeParam(name, 0x00010004u, b);
}

PacketParam PacketParam::zeroText(const QByteArray &name, const QByteArray &text)
{
    QByteArray b;
    // The two-byte length counts the closing zero as well, so "Text" is stored as length 5, four
    // letters and a zero, 7 bytes in all. toText drops that zero again.
    putLe(b, quint64(text.size() + 1), 2);
    b.append(text);
    b.append('\0');
    return makeParam(name, 0x00490002u, b);
}

PacketParam PacketParam::uint16Array(const QByteArray &name, const std::vector<quint16> &v)
{
    QByteArray b;
    // An array value starts with a four-byte element count, then the elements without gaps: three
    // 16-bit values take 4 + 6 = 10 bytes. toIntegerList relies on exactly this layout.
    putLe(b, v.size(), 4);
    for (quint16 x : v)
        putLe(b, x, 2);
    return makeParam(name, 0x00820002u, b);
}

PacketParam PacketParam::int32Array(const QByteArray &name, const std::vector<qint32> &v)
{
    QByteArray b;
    putLe(b, v.size(), 4);
    for (qint32 x : v)
        putLe(b, quint32(x), 4);
    return makeParam(name, 0x00810004u, b);
}

// Succeeds only for a plain integer whose byte count equals the size in its type word; on failure
// out is left untouched.
bool PacketParam::toInteger(qint64 &out) const
{
    const int code = typeCode(type);
    const int size = typeSize(type);
    if ((type & (kVarying | kArray)) || (code != SignedInt && code != UnsignedInt) || !fixedIntSize(size)
        || value.size() != size)
        return false;
    out = extend(getLe(value.constData(), size), size, code == SignedInt);
    return true;
}

// Returns an empty string for a wrong type or a malformed value, so callers cannot tell these from
// text that is really empty.
QString PacketParam::toText() const
{
    const int code = typeCode(type);
    if (!(type & kVarying) || (type & kArray) || (code != Text8 && code != TextWide))
        return {};
    const int prefix = typeSize(type);
    if ((prefix != 1 && prefix != 2 && prefix != 4) || value.size() < prefix)
        return {};
    const quint64 len = getLe(value.constData(), prefix);
    // The stored length must fit in the bytes after the prefix before a view of that length is
    // made.
    if (len > quint64(value.size() - prefix))
        return {};
    QByteArrayView bytes(value.constData() + prefix, qsizetype(len));
    if (code == Text8) {
        while (!bytes.isEmpty() && bytes.back() == '\0')
            bytes.chop(1);
        return packet::decode1252(bytes);
    }
    // The length is in bytes, and a UTF-16 unit takes two, so an odd last byte is dropped: 7 bytes
    // are read as 6.
    QString s = packet::decodeUtf16Le(bytes.first(bytes.size() & ~qsizetype(1)));
    while (!s.isEmpty() && s.back() == QChar(0))
        s.chop(1);
    return s;
}

bool PacketParam::toIntegerList(std::vector<qint64> &out) const
{
    const int code = typeCode(type);
    const int size = typeSize(type);
    if (!(type & kArray) || (type & kVarying) || (code != SignedInt && code != UnsignedInt) || !fixedIntSize(size)
        || value.size() < 4)
        return false;
    const quint64 count = getLe(value.constData(), 4);
    // The count has to account for every byte, with none left over. It comes from 4 bytes and size
    // is at most 8, so the 64-bit product cannot overflow. This check also bounds the loop below,
    // and out is cleared only once it has passed.
    if (count * quint64(size) != quint64(value.size() - 4))
        return false;
    out.clear();
    for (quint64 i = 0; i < count; ++i)
        out.push_back(extend(getLe(value.constData() + 4 + i * size, size), size, code == SignedInt));
    return true;
}

// Reads just the leading count, for any element type, without checking that the elements are
// there. Zero also stands for a value that is not an array or is too short.
quint32 PacketParam::arrayCount() const
{
    if (!(type & kArray) || value.size() < 4)
        return 0;
    return quint32(getLe(value.constData(), 4));
}

// Names match without regard to case, and the first of several duplicates wins. The result points
// into params, so it is valid only until that vector changes.
static const PacketParam *findParam(const std::vector<PacketParam> &params, const char *name)
{
    for (const PacketParam &p : params)
        if (p.name.compare(name, Qt::CaseInsensitive) == 0)
            return &p;
    return nullptr;
}

const PacketParam *PacketField::param(const char *name) const
{
    return findParam(params, name);
}

// Zero means no usable width: the parameter is missing, not a plain integer, negative or too large
// for an int.
int PacketField::width() const
{
    qint64 w = 0;
    const PacketParam *p = param("WIDTH");
    if (!p || !p->toInteger(w) || w < 0 || w > 0x7FFFFFFF)
        return 0;
    return int(w);
}

QByteArray PacketField::subtype() const
{
    const PacketParam *p = param("SUBTYPE");
    return p ? packet::encode1252(p->toText()) : QByteArray();
}

const PacketParam *PacketLevel::param(const char *name) const
{
    return findParam(params, name);
}

// Counts the fields of this level and of all nested levels; a nested field counts itself too. Two
// plain fields and a nested one with three fields give 3 + 3 = 6.
int PacketLevel::descriptorCount() const
{
    int n = 0;
    for (const PacketField &f : fields) {
        ++n;
        if (f.child)
            n += f.child->descriptorCount();
    }
    return n;
}

// Looks at the raw type codes at every depth; a code equal to the limit does not count as above
// it.
bool PacketLevel::anyCodeAbove(int code) const
{
    for (const PacketField &f : fields) {
        if (typeCode(f.type) > code)
            return true;
        if (f.child && f.child->anyCodeAbove(code))
            return true;
    }
    return false;
}

// Decides how a field's values are stored and which field type they become. Anything unsupported
// ends in an error that names the field and shows its type word as eight hex digits.
ShapeResult fieldShape(const PacketField &f)
{
    const std::uint32_t w = f.type;
    const int code = typeCode(w);
    const int size = typeSize(w);
    const bool varying = w & kVarying;
    FieldShape out;
    out.size = size;
    out.width = f.width();
    auto refuse = [&](const QString &why) {
        return ShapeResult::failure(PacketError::Unsupported, QStringLiteral("field %1 has type word 0x%2: %3")
                                                                  .arg(f.name)
                                                                  .arg(w, 8, 16, QLatin1Char('0'))
                                                                  .arg(why));
    };
    // Nested fields are settled before the flag test below, so flags in their type word do not get
    // them refused. A success here guarantees that child is set, which tableDefFromLevel depends
    // on.
    if (code == Nested) {
        if (!f.child)
            return refuse(QStringLiteral("a nested table without its fields"));
        out.kind = ValueKind::Nested;
        out.type = FieldType::Nested;
        return out;
    }
    if (w & (kArray | kComposite | kNestedFlag))
        return refuse(QStringLiteral("arrays and composite fields are not supported"));
    // For a varying type the size is that of the length prefix, not of the value.
    if (varying) {
        if (size != 1 && size != 2 && size != 4)
            return refuse(QStringLiteral("a length prefix of %1 bytes").arg(size));
        switch (code) {
        case Text8:
            out.kind = ValueKind::Text8;
            out.type = FieldType::String;
            out.defSize = out.width;
            return out;
        case TextWide:
            out.kind = ValueKind::TextWide;
            out.type = FieldType::WideString;
            // WIDTH is in bytes while the definition counts two-byte characters, so 80 becomes 40;
            // packetLevelFromDef doubles it on the way out.
            out.defSize = out.width / 2;
            return out;
        case Bytes: {
            const QByteArray sub = f.subtype();
            if (sub.compare("Text", Qt::CaseInsensitive) == 0) {
                out.kind = ValueKind::Memo8;
                out.type = FieldType::Memo;
            } else if (sub.compare("WideText", Qt::CaseInsensitive) == 0) {
                out.kind = ValueKind::MemoWide;
                out.type = FieldType::WideMemo;
            } else {
                out.kind = ValueKind::Blob;
                // With no subtype, the prefix size decides: under 4 bytes gives VarBytes, 4 gives
                // Blob. This matches the words typeWordFor writes for the two.
                out.type = (sub.isEmpty() && size < 4) ? FieldType::VarBytes : FieldType::Blob;
                out.defSize = out.width;
            }
            return out;
        }
        default:
            return refuse(QStringLiteral("an unknown varying type"));
        }
    }
    switch (code) {
    case SignedInt:
    case UnsignedInt: {
        static const FieldType s[] = {FieldType::Int8, FieldType::Int16, FieldType::Integer, FieldType::Int64};
        static const FieldType u[] = {FieldType::UInt8, FieldType::UInt16, FieldType::UInt32, FieldType::UInt64};
        // Both tables are ordered by size 1, 2, 4, 8, so one index serves signed and unsigned.
        const int i = size == 1 ? 0 : size == 2 ? 1 : size == 4 ? 2 : size == 8 ? 3 : -1;
        if (i < 0)
            return refuse(QStringLiteral("an integer of %1 bytes").arg(size));
        out.kind = code == SignedInt ? ValueKind::Int : ValueKind::UInt;
        out.type = code == SignedInt ? s[i] : u[i];
        return out;
    }
    case Bool:
        if (size < 1 || size > 8)
            return refuse(QStringLiteral("a Boolean of %1 bytes").arg(size));
        out.kind = ValueKind::Bool;
        out.type = FieldType::Boolean;
        return out;
    case Float:
    case Single:
        // The size picks the type here, not which of the two codes was used. The Money subtype
        // matters only at 8 bytes.
        if (size == 8) {
            out.type = f.subtype().compare("Money", Qt::CaseInsensitive) == 0 ? FieldType::Currency
                                                                             : FieldType::Double;
        } else if (size == 4) {
            out.type = FieldType::Single;
        } else {
            return refuse(QStringLiteral("a floating-point number of %1 bytes").arg(size));
        }
        out.kind = ValueKind::Float;
        return out;
    case Date:
    case Time:
        if (size != 4)
            return refuse(QStringLiteral("a date or time of %1 bytes").arg(size));
        out.kind = code == Date ? ValueKind::Date : ValueKind::Time;
        out.type = code == Date ? FieldType::Date : FieldType::Time;
        return out;
    case DateTime:
        if (size != 8)
            return refuse(QStringLiteral("a date-time of %1 bytes").arg(size));
        out.kind = ValueKind::DateTime;
        out.type = FieldType::DateTime;
        return out;
    case Bcd:
    case FmtBcd:
    case SqlTimestamp:
    case Bytes:
        if (size < 1)
            return refuse(QStringLiteral("a fixed-size value of no bytes"));
        // These values are handled as raw bytes of a fixed size, and that size becomes the
        // definition's size.
        out.kind = ValueKind::Raw;
        out.type = (code == Bcd || code == FmtBcd) ? FieldType::Bcd : FieldType::Bytes;
        out.defSize = size;
        return out;
    default:
        return refuse(QStringLiteral("a type this program cannot read"));
    }
}

namespace {

// Gives the type word for a field definition, with the size or prefix length in the low half.
// Types that share a word, such as Double and Currency or the memos and Blob, are told apart by
// the SUBTYPE that packetLevelFromDef adds.
std::uint32_t typeWordFor(const FieldDef &f)
{
    switch (f.type) {
    case FieldType::Integer: return 0x00010004u;
    case FieldType::Int8: return 0x00010001u;
    case FieldType::Int16: return 0x00010002u;
    case FieldType::Int64: return 0x00010008u;
    case FieldType::UInt8: return 0x00020001u;
    case FieldType::UInt16: return 0x00020002u;
    case FieldType::UInt32: return 0x00020004u;
    case FieldType::UInt64: return 0x00020008u;
    case FieldType::Boolean: return 0x00030002u;
    case FieldType::Single: return 0x001B0004u;
    case FieldType::Double:
    case FieldType::Currency: return 0x00040008u;
    // The bounds keep the size from spilling into the upper half of the word, and raise 0 to 1
    // because fieldShape refuses a fixed value of no bytes.
    case FieldType::Bcd: return 0x00050000u | std::uint32_t(qBound(1, f.size, 0xFFFF));
    case FieldType::Bytes: return 0x000B0000u | std::uint32_t(qBound(1, f.size, 0xFFFF));
    case FieldType::Date: return 0x00060004u;
    case FieldType::Time: return 0x00070004u;
    case FieldType::DateTime: return 0x00080008u;
    case FieldType::String: return f.size >= 254 ? 0x00490002u : 0x00490001u;
    // A character takes two bytes, so 127 characters are the same 254 bytes at which String moves
    // to a two-byte prefix.
    case FieldType::WideString: return f.size >= 127 ? 0x004A0002u : 0x004A0001u;
    case FieldType::Memo:
    case FieldType::WideMemo:
    case FieldType::Blob: return 0x004B0004u;
    case FieldType::VarBytes: return 0x004B0002u;
    case FieldType::Nested: return 0x050E0000u;
    }
    return 0x00010004u;
}

} // namespace

// Builds packet metadata from a definition, descending into nested tables. A size of zero writes
// no WIDTH, which reads back as 0.
PacketLevel packetLevelFromDef(const TableDef &def)
{
    PacketLevel level;
    for (const FieldDef &fd : def.fields) {
        PacketField f;
        f.name = fd.name;
        f.type = typeWordFor(fd);
        if (fd.readOnly)
            f.attributes |= kReadOnly;
        switch (fd.type) {
        case FieldType::String:
            if (fd.size > 0)
                f.params.push_back(PacketParam::uint16("WIDTH", quint16(qMin(fd.size, 0xFFFF))));
            break;
        case FieldType::WideString:
            // WIDTH is written in bytes and capped at what 16 bits hold: 40 characters give 80.
            if (fd.size > 0)
                f.params.push_back(PacketParam::uint16("WIDTH", quint16(qMin(fd.size * 2, 0xFFFF))));
            break;
        case FieldType::Memo:
            f.params.push_back(PacketParam::zeroText("SUBTYPE", "Text"));
            break;
        case FieldType::WideMemo:
            f.params.push_back(PacketParam::zeroText("SUBTYPE", "WideText"));
            break;
        case FieldType::Currency:
            f.params.push_back(PacketParam::zeroText("SUBTYPE", "Money"));
            break;
        case FieldType::Blob:
            if (!fd.blobSubtype.isEmpty())
                f.params.push_back(PacketParam::zeroText("SUBTYPE", packet::encode1252(fd.blobSubtype)));
            break;
        case FieldType::VarBytes:
            if (fd.size > 0)
                f.params.push_back(PacketParam::uint16("WIDTH", quint16(qMin(fd.size, 0xFFFF))));
            break;
        case FieldType::Nested:
            // A nested definition without a child gets an empty level rather than a null one,
            // since fieldShape refuses a nested field whose child is null.
            f.child = std::make_shared<PacketLevel>(fd.child ? packetLevelFromDef(*fd.child) : PacketLevel());
            // The low half of a nested word carries the descriptor count, so the child must be
            // built first. Three plain child fields give 0x050E0003; the cap protects the upper
            // half.
            f.type |= std::uint32_t(qMin(f.child->descriptorCount(), 0xFFFF));
            break;
        default:
            break;
        }
        level.fields.push_back(std::move(f));
    }
    return level;
}

// Stops at the first field that fieldShape refuses, at any depth, and returns that error instead
// of a partial definition.
DefResult tableDefFromLevel(const PacketLevel &level, const QString &tableName)
{
    auto def = std::make_shared<TableDef>(tableName);
    for (const PacketField &pf : level.fields) {
        const ShapeResult shape = fieldShape(pf);
        if (!shape)
            return shape.error();
        FieldDef fd;
        fd.name = pf.name;
        fd.type = shape->type;
        fd.size = shape->defSize;
        fd.readOnly = pf.attributes & kReadOnly;
        // Only Blob keeps its subtype as text; for memos and Currency the field type already
        // expresses it.
        if (shape->type == FieldType::Blob)
            fd.blobSubtype = packet::decode1252(pf.subtype());
        if (shape->kind == ValueKind::Nested) {
            // The nested table takes the name of the field that holds it.
            DefResult child = tableDefFromLevel(*pf.child, pf.name);
            if (!child)
                return child.error();
            fd.child = std::move(child).value();
        }
        def->fields.push_back(std::move(fd));
    }
    return def;
}

} // namespace ds
