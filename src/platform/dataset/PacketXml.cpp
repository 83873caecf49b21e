/*
 * Reads and writes a table as the XML form of a data packet. Reading takes two steps that share
 * the document view, its encoding and two byte offsets: readMeta settles the encoding and builds
 * the PacketLevel tree through MetaReader, then readRows starts a new lexer at the saved offset
 * and RowReader fills the Store by a LevelPlan. writeXmlPacket goes the other way: Writer collects
 * bytes and passes them on in pieces while RowWriter walks the store. Plain values live in
 * attributes, nested tables in child elements, and a null field is simply left out. What either
 * side refuses ends the call through fail or the lexer's bad.
 */
#include "PacketXml.h"

#include "DataPacketText.h"
#include "PacketXmlLexer.h"

#include <QDate>
#include <QStringDecoder>
#include <algorithm>
#include <cstring>
#include <limits>
#include <unordered_map>
#include <unordered_set>

namespace ds::packet {

namespace {

using PR = PacketError;
using Enc = PacketXmlReader::Encoding;
using namespace xml;

// Metadata ------------------------------------------------------------------------

struct XmlType {
    const char *name;
    // The packet's type word. For the sized types the low half is 0 and field() puts the WIDTH
    // there.
    std::uint32_t word;
    bool sized; // the byte size comes from WIDTH
};

// Must stay in step with xmlTypeName: a name written there but absent here would make the
// program's own files unreadable.
constexpr XmlType kXmlTypes[] = {
    {"i1", 0x00010001u, false},       {"i2", 0x00010002u, false},     {"i4", 0x00010004u, false},
    {"i8", 0x00010008u, false},       {"ui1", 0x00020001u, false},    {"ui2", 0x00020002u, false},
    {"ui4", 0x00020004u, false},      {"ui8", 0x00020008u, false},    {"boolean", 0x00030002u, false},
    {"r8", 0x00040008u, false},       {"r4", 0x001B0004u, false},     {"date", 0x00060004u, false},
    {"time", 0x00070004u, false},     {"dateTime", 0x00080008u, false}, {"string", 0x00490000u, false},
    {"string.uni", 0x004A0000u, false}, {"bin.hex", 0x004B0004u, false}, {"nested", 0x050E0000u, false},
    {"fixed", 0x00050000u, true},     {"fixedFMT", 0x00120000u, true}, {"SQLdateTime", 0x00110000u, true},
    {"bytes", 0x000B0000u, true},
};

// The whole text has to be a number. The output is overwritten on failure too, so callers must
// look at the result first.
bool parseInt(QStringView s, qint64 &out)
{
    bool ok = false;
    out = s.toLongLong(&ok);
    return ok;
}

// Puts a field name into the document's own bytes, so that attribute names in rows can be compared
// without decoding each one.
QByteArray encodeFor(Enc enc, QStringView s)
{
    switch (enc) {
    case Enc::Cp1252: return encode1252(s);
    case Enc::Latin1: return s.toLatin1();
    case Enc::Utf8: return s.toUtf8();
    }
    return {};
}

// A name as eqName compares it: ASCII letters in upper case.
QByteArray foldedName(QByteArrayView n)
{
    QByteArray out = n.toByteArray();
    for (char &c : out)
        if (c >= 'a' && c <= 'z')
            c = char(c - 32);
    return out;
}

// Reads the metadata by recursion: levelBody takes a level's FIELDS and PARAMS, fields reads each
// FIELD, and field returns to levelBody for a nested table.
class MetaReader {
public:
    explicit MetaReader(Lexer &lx) : m_lx(lx) {}

    // Starts behind the FIELDS start tag and consumes the matching end tag, so it must not be
    // called for a self-closing element.
    void fields(PacketLevel &level, int depth)
    {
        Tag t;
        for (;;) {
            m_lx.next(t);
            if (t.end) {
                if (!eqName(t.name, "FIELDS"))
                    m_lx.bad(QStringLiteral("</%1> inside FIELDS").arg(latin(t.name)), t.at);
                return;
            }
            if (!eqName(t.name, "FIELD"))
                m_lx.bad(QStringLiteral("element %1 inside FIELDS").arg(latin(t.name)), t.at);
            field(t, level, depth);
        }
    }

    void params(const Tag &t, std::vector<PacketParam> &out, bool levelParams)
    {
        for (const RawAttr &a : t.attrs)
            out.push_back(param(a, levelParams));
        // "<PARAMS ...></PARAMS>" is accepted as well as the self-closing form, as long as nothing
        // stands between the tags.
        if (!t.selfClosing) {
            Tag e;
            m_lx.next(e);
            if (!e.end || !eqName(e.name, "PARAMS"))
                m_lx.bad(QStringLiteral("PARAMS holds no elements"), e.at);
        }
    }

    // The rest of a level inside METADATA or a nested FIELD: FIELDS, then PARAMS.
    void levelBody(PacketLevel &level, QByteArrayView endName, int depth)
    {
        Tag t;
        for (;;) {
            m_lx.next(t);
            if (t.end) {
                if (!eqName(t.name, endName))
                    m_lx.bad(QStringLiteral("</%1> where </%2> was expected").arg(latin(t.name), latin(endName)), t.at);
                return;
            }
            if (eqName(t.name, "FIELDS")) {
                // A self-closing FIELDS has no end tag; calling fields for it would swallow the
                // tags of the enclosing level.
                if (!t.selfClosing)
                    fields(level, depth);
            } else if (eqName(t.name, "PARAMS")) {
                params(t, level.params, true);
            } else {
                m_lx.bad(QStringLiteral("element %1 inside %2").arg(latin(t.name), latin(endName)), t.at);
            }
        }
    }

private:
    QString value(const RawAttr &a)
    {
        QString s;
        m_lx.decodeInto(a.value, a.at, s);
        return s;
    }

    // XML carries no type for a parameter, so the type is chosen by name first and by the look of
    // the value last. levelParams is true for a table's PARAMS and false for extra attributes of a
    // FIELD, where names such as LCID get no special treatment.
    PacketParam param(const RawAttr &a, bool levelParams)
    {
        const QByteArray name = a.name.toByteArray();
        if (name.size() > kMaxParamName)
            m_lx.bad(QStringLiteral("a parameter name of %1 bytes, more than a data packet holds").arg(name.size()), a.at);
        const QString v = value(a);
        qint64 n = 0;
        // Leaves the accepted number in n, which the returns after each call use.
        auto needInt = [&](qint64 lo, qint64 hi) {
            if (!parseInt(v, n) || n < lo || n > hi)
                m_lx.bad(QStringLiteral("parameter %1 is not a number in range: %2").arg(QString::fromLatin1(name), v), a.at);
        };
        // Splits at blanks and ignores empty parts: "1  3" gives 1 and 3, while "1,3" is refused.
        auto list = [&]() {
            std::vector<qint64> out;
            for (const QStringView part : QStringView(v).split(u' ', Qt::SkipEmptyParts)) {
                if (!parseInt(part, n))
                    m_lx.bad(QStringLiteral("parameter %1 is not a list of numbers: %2").arg(QString::fromLatin1(name), v), a.at);
                out.push_back(n);
            }
            return out;
        };
        if (eqName(a.name, "WIDTH") || eqName(a.name, "DECIMALS")) {
            needInt(0, 0xFFFF);
            return PacketParam::uint16(name, quint16(n));
        }
        if (eqName(a.name, "SUBTYPE"))
            return PacketParam::zeroText(name, encode1252(v));
        if (levelParams && eqName(a.name, "LCID")) {
            needInt(std::numeric_limits<qint32>::min(), std::numeric_limits<qint32>::max());
            return PacketParam::int32(name, qint32(n));
        }
        if (levelParams && (eqName(a.name, "DEFAULT_ORDER") || eqName(a.name, "PRIMARY_KEY"))) {
            std::vector<quint16> out;
            for (qint64 x : list()) {
                if (x < 0 || x > 0xFFFF)
                    m_lx.bad(QStringLiteral("parameter %1 holds a field number out of range").arg(QString::fromLatin1(name)), a.at);
                out.push_back(quint16(x));
            }
            return PacketParam::uint16Array(name, out);
        }
        if (levelParams && eqName(a.name, "CHANGE_LOG")) {
            std::vector<qint32> out;
            for (qint64 x : list())
                out.push_back(qint32(x));
            return PacketParam::int32Array(name, out);
        }
        // Any other name: "42" becomes a 32-bit integer, while "abc" and "3000000000", which is
        // past the 32-bit range, stay text.
        if (parseInt(v, n) && n >= std::numeric_limits<qint32>::min() && n <= std::numeric_limits<qint32>::max())
            return PacketParam::int32(name, qint32(n));
        return PacketParam::zeroText(name, encode1252(v));
    }

    void field(const Tag &t, PacketLevel &level, int depth)
    {
        PacketField f;
        const XmlType *type = nullptr;
        bool haveName = false;
        QString realName;
        int width = -1;
        // Attributes may come in any order, WIDTH before fieldtype for instance, so the loop only
        // collects and the type word is put together after it.
        for (const RawAttr &a : t.attrs) {
            if (eqName(a.name, "attrname")) {
                f.name = value(a);
                haveName = true;
            } else if (eqName(a.name, "fieldname")) {
                realName = value(a);
                if (realName.isEmpty())
                    m_lx.bad(QStringLiteral("an empty fieldname"), a.at);
            } else if (eqName(a.name, "fieldtype")) {
                const QString v = value(a);
                for (const XmlType &x : kXmlTypes)
                    if (v.compare(QLatin1StringView(x.name), Qt::CaseInsensitive) == 0)
                        type = &x;
                // An unknown type name is reported as unsupported rather than as bad XML, because
                // the document itself may be well-formed.
                if (!type)
                    fail(PR::Unsupported, QStringLiteral("the file has a field of type %1, which this program cannot read").arg(v));
            } else if (eqName(a.name, "readonly") || eqName(a.name, "required") || eqName(a.name, "hidden")
                       || eqName(a.name, "linkfield")) {
                const QString v = value(a);
                // Only the words true and false count, in any case; false leaves the flag unset
                // and everything else is refused.
                if (v.compare(u"true", Qt::CaseInsensitive) == 0) {
                    f.attributes |= eqName(a.name, "readonly") ? kReadOnly
                                    : eqName(a.name, "required") ? kRequired
                                    : eqName(a.name, "hidden")   ? kHidden
                                                                 : kLink;
                } else if (v.compare(u"false", Qt::CaseInsensitive) != 0) {
                    m_lx.bad(QStringLiteral("%1 must be true or false").arg(latin(a.name)), a.at);
                }
            } else {
                PacketParam p = param(a, false);
                if (eqName(a.name, "WIDTH")) {
                    // param has already limited the value to 0 to 65535, so the cast to int loses
                    // nothing; -1 goes on meaning that no WIDTH was given.
                    qint64 w = 0;
                    p.toInteger(w);
                    width = int(w);
                }
                f.params.push_back(std::move(p));
            }
        }
        if (!haveName || f.name.isEmpty())
            m_lx.bad(QStringLiteral("a FIELD without attrname"), t.at);
        // Row values are keyed by attrname, so two fields may not share one.
        if (!m_attrNames[&level].insert(foldedName(encode1252(f.name))).second)
            m_lx.bad(QStringLiteral("two fields with the attrname %1").arg(f.name), t.at);
        // Done only after the duplicate check, which works on the attrname. With attrname
        // "Ship_Date" and fieldname "Ship Date" the field is called "Ship Date", and xmlName keeps
        // the spelling that rows use.
        if (!realName.isEmpty() && realName != f.name) {
            f.xmlName = f.name;
            f.name = realName;
        }
        // Refused here, so that every file read can be written in either form.
        if (const QByteArray inPage = encode1252(f.name); inPage.size() > kMaxFieldName || decode1252(inPage) != f.name)
            m_lx.bad(QStringLiteral("field name %1 is not 1 to %2 characters of the Windows-1252 code page").arg(f.name).arg(kMaxFieldName), t.at);
        if (!type)
            m_lx.bad(QStringLiteral("field %1 has no fieldtype").arg(f.name), t.at);
        f.type = type->word;
        const int code = typeCode(f.type);
        if (type->sized) {
            // The size comes from nowhere else, so a missing or zero WIDTH cannot be made good
            // later.
            if (width < 1)
                m_lx.bad(QStringLiteral("field %1 needs its size in WIDTH").arg(f.name), t.at);
            // WIDTH is at most 0xFFFF and the low half is empty, so nothing overlaps: "fixed" with
            // WIDTH 34 gives 0x00050000 | 0x22 = 0x00050022.
            f.type |= std::uint32_t(width);
            // The size is the type's, not a parameter.
            std::erase_if(f.params, [](const PacketParam &p) { return eqName(p.name, "WIDTH"); });
        } else if (code == Text8 || code == TextWide) {
            // The low bits become 1 for a WIDTH up to 253, and 2 from 254 on or when none is
            // given: 20 gives 1, 300 gives 2.
            f.type |= kVarying | std::uint32_t(width >= 254 || width < 0 ? 2 : 1);
        } else if (code == Bytes && width >= 0 && !f.param("SUBTYPE")) {
            f.type = 0x004B0002u; // variable bytes: a width and no subtype
        }
        if (code == Nested) {
            // The top level has depth 0. The check comes before the recursion, so the metadata of
            // a file cannot drive it deeper than kMaxDepth.
            if (depth + 1 > kMaxDepth)
                fail(PR::Damaged, QStringLiteral("damaged file: tables nested more than %1 deep").arg(kMaxDepth));
            // On the heap, so the address that serves as key in m_attrNames stays the same when f
            // is moved into level.fields.
            f.child = std::make_shared<PacketLevel>();
            if (!t.selfClosing)
                levelBody(*f.child, "FIELD", depth + 1);
        } else if (!t.selfClosing) {
            // A plain field may be written as "<FIELD ...></FIELD>", but its end tag has to follow
            // at once.
            Tag e;
            m_lx.next(e);
            if (!e.end || !eqName(e.name, "FIELD"))
                m_lx.bad(QStringLiteral("field %1 holds elements").arg(f.name), e.at);
        }
        level.fields.push_back(std::move(f));
    }

    Lexer &m_lx;
    // The attrnames of each level read so far, as foldedName gives them.
    std::unordered_map<const PacketLevel *, std::unordered_set<QByteArray, NameHash>> m_attrNames;
};

// Rows ----------------------------------------------------------------------------

struct LevelNames {
    // Indexed like plan.fields. The keys of exact are views into these bytes, so the list must not
    // change once index has run.
    std::vector<QByteArray> names;
    QByteArray rowName;
    std::vector<std::unique_ptr<LevelNames>> child; // by field; null for plain fields
    // One flag per field, cleared at the start of each row, by which a value given twice is
    // noticed.
    std::vector<char> seen;
    // The field that find tries first; always a valid index while the level has fields.
    int hint = 0;
    // Field by name, and by its folded name for a value whose name differs in case only;
    // made when a row first gives its values out of field order.
    std::unordered_map<QByteArrayView, int, NameHash> exact;
    std::unordered_map<QByteArray, int, NameHash> folded;
    bool indexed = false;

    // Builds the names of a level and, by recursion, of the nested tables below it.
    static std::unique_ptr<LevelNames> make(const LevelPlan &plan, Enc enc, const QByteArray &rowName)
    {
        auto l = std::make_unique<LevelNames>();
        l->rowName = rowName;
        for (const FieldPlan &f : plan.fields) {
            l->names.push_back(encodeFor(enc, f.xmlName.isEmpty() ? f.name : f.xmlName));
            // Needs the name pushed just before: rows of a nested field Items are elements called
            // ROWItems, the name RowWriter gives them too.
            l->child.push_back(f.child ? make(*f.child, enc, "ROW" + l->names.back()) : nullptr);
        }
        l->seen.assign(plan.fields.size(), 0);
        return l;
    }

    void index()
    {
        // The first of equal names wins, as a scan in field order would find it.
        for (int k = 0; k < int(names.size()); ++k) {
            const QByteArray &n = names[size_t(k)];
            exact.try_emplace(QByteArrayView(n), k);
            folded.try_emplace(foldedName(n), k);
        }
        indexed = true;
    }

    // Returns the index of the field or -1. It changes hint and may build the index, so one
    // LevelNames serves one reader at a time.
    int find(QByteArrayView n)
    {
        const int count = int(names.size());
        if (count == 0)
            return -1;
        // Rows mostly give their values in field order, so the field after the last one
        // found is tried first.
        int k = hint;
        // With fields A, B, C and a row that leaves out a null B, the hint after A is B; C misses
        // it and is found through the index.
        if (names[size_t(k)] != n) {
            if (!indexed)
                index();
            const auto it = exact.find(n);
            if (it == exact.end()) {
                // Only the case differs, or the name is unknown. The hint stays as it was on this
                // path.
                const auto f = folded.find(foldedName(n));
                return f == folded.end() ? -1 : f->second;
            }
            k = it->second;
        }
        // Wraps to 0 behind the last field, ready for the first value of the next row.
        hint = k + 1 == count ? 0 : k + 1;
        return k;
    }
};

// Returns -1 for a text that is too short or holds a non-digit, so a good result is never
// negative. Signs and blanks are refused, which toInt would let through.
int digitsAt(QStringView s, qsizetype at, int count)
{
    if (at + count > s.size())
        return -1;
    int v = 0;
    for (int i = 0; i < count; ++i) {
        const char16_t c = s[at + i].unicode();
        if (c < '0' || c > '9')
            return -1;
        v = v * 10 + (c - '0');
    }
    return v;
}

// Takes YYYYMMDD and looks at the first eight characters only; callers check the length.
// "20240229" passes, "20230229" does not, as QDate knows no such day.
bool parseXmlDate(QStringView s, qint64 &julian)
{
    const int y = digitsAt(s, 0, 4), m = digitsAt(s, 4, 2), d = digitsAt(s, 6, 2);
    const QDate date(y, m, d);
    if (y < 0 || m < 0 || d < 0 || !date.isValid())
        return false;
    julian = date.toJulianDay();
    return true;
}

// HH:MM:SS with three digits of milliseconds after the seconds, or none.
bool parseXmlTime(QStringView s, qint64 &ms)
{
    if (s.size() != 8 && s.size() != 11)
        return false;
    // The milliseconds follow the seconds without a separator: "10:20:30500" is half a second past
    // 10:20:30.
    const int h = digitsAt(s, 0, 2), m = digitsAt(s, 3, 2), sec = digitsAt(s, 6, 2);
    const int milli = s.size() == 11 ? digitsAt(s, 8, 3) : 0;
    if (h < 0 || m < 0 || sec < 0 || milli < 0 || s[2] != u':' || s[5] != u':' || h > 23 || m > 59 || sec > 59)
        return false;
    // For "10:20:30500": (10 * 60 + 20) * 60 + 30 = 37230 seconds, which gives 37230500.
    ms = ((h * 60 + m) * 60 + sec) * 1000LL + milli;
    return true;
}

// rows and row call each other, once per level of nesting. With a null Store the same checks run
// on every value and nothing is stored.
class RowReader {
public:
    RowReader(Lexer &lx, qsizetype docBytes) : m_lx(lx), m_budget(docBytes) {}

    // Starts behind the start tag of the container and consumes its end tag, which is the only way
    // out of the loop besides a failure.
    void rows(const LevelPlan &plan, LevelNames &names, Store *s, QByteArrayView container)
    {
        // Counts from 0 anew for each container, so a row number in a message is relative to its
        // own nested table.
        quint64 index = 0;
        Tag t;
        for (;;) {
            m_lx.next(t);
            if (t.end) {
                if (!eqName(t.name, container))
                    m_lx.bad(QStringLiteral("</%1> where </%2> was expected").arg(latin(t.name), latin(container)), t.at);
                return;
            }
            if (!eqName(t.name, names.rowName))
                m_lx.bad(QStringLiteral("element %1 where a row %2 was expected").arg(latin(t.name), latin(names.rowName)), t.at);
            // The budget is charged before row appends anything to the store.
            m_budget.row(plan);
            row(plan, names, s, t, index++);
        }
    }

private:
    QString label(const LevelPlan &plan) const
    {
        return plan.table.isEmpty() ? QStringLiteral("the top table") : QStringLiteral("table %1").arg(plan.table);
    }

    // Quotes at most 64 characters of m_text, which must still hold the refused value, and counts
    // rows from 1.
    [[noreturn]] void badValue(const LevelPlan &plan, const FieldPlan &f, quint64 index, const char *what)
    {
        fail(PR::Damaged, QStringLiteral("damaged file: field %1 in row %2 of %3: \"%4\" is not %5")
                              .arg(f.name)
                              .arg(index + 1)
                              .arg(label(plan), m_text.left(64), QLatin1StringView(what)));
    }

    void row(const LevelPlan &plan, LevelNames &names, Store *s, const Tag &t, quint64 index)
    {
        // Without a store 0 is a mere placeholder; r is used only where s is set.
        const RowId r = s ? s->appendRow() : 0;
        std::fill(names.seen.begin(), names.seen.end(), 0);
        for (const RawAttr &a : t.attrs) {
            const int k = names.find(a.name);
            if (k < 0) {
                // Looked at only after find has failed, so a field that is really called RowState
                // keeps its values.
                if (eqName(a.name, "RowState")) {
                    m_lx.decodeInto(a.value, a.at, m_text);
                    qint64 v = 0;
                    if (!parseInt(m_text, v))
                        m_lx.bad(QStringLiteral("RowState is not a number"), a.at);
                    // Only the two low bits refuse the file: 4 and 8 pass, while 1 and 5 (5 & 3 =
                    // 1) are reported as a change log.
                    if (v & 3)
                        fail(PR::ChangeLog, QStringLiteral("the file holds a change log (%1 has a row of state %2); it must be saved with the change log off")
                                                .arg(label(plan)).arg(v));
                    continue;
                }
                // The XML is sound but does not fit the plan, hence Mismatch.
                fail(PR::Mismatch, QStringLiteral("row %1 of %2 has a value for %3, which is not one of its fields")
                                       .arg(index + 1).arg(label(plan), latin(a.name)));
            }
            if (names.seen[size_t(k)])
                m_lx.bad(QStringLiteral("field %1 given twice in one row").arg(plan.fields[size_t(k)].name), a.at);
            names.seen[size_t(k)] = 1;
            const FieldPlan &f = plan.fields[size_t(k)];
            // A nested table has to come as a child element; as an attribute there would be no
            // rows to read.
            if (f.kind == ValueKind::Nested)
                m_lx.bad(QStringLiteral("nested field %1 given as a value").arg(f.name), a.at);
            m_lx.decodeInto(a.value, a.at, m_text);
            value(plan, f, s, r, index);
        }
        if (t.selfClosing)
            return;
        // A tag of its own, because the name in t is still needed to recognise the row's end tag.
        Tag c;
        for (;;) {
            m_lx.next(c);
            if (c.end) {
                if (!eqName(c.name, t.name))
                    m_lx.bad(QStringLiteral("</%1> where </%2> was expected").arg(latin(c.name), latin(t.name)), c.at);
                return;
            }
            const int k = names.find(c.name);
            if (k < 0 || plan.fields[size_t(k)].kind != ValueKind::Nested)
                m_lx.bad(QStringLiteral("element %1 inside a row of %2").arg(latin(c.name), label(plan)), c.at);
            if (!c.attrs.empty())
                m_lx.bad(QStringLiteral("attributes on nested field %1").arg(latin(c.name)), c.at);
            // An empty nested table: there is no end tag to wait for and no row to add.
            if (c.selfClosing)
                continue;
            const FieldPlan &f = plan.fields[size_t(k)];
            const QByteArrayView container = c.name;
            m_budget.table(*f.child);
            // Without a parent store there is none for the child either, so a check-only run stays
            // check-only all the way down.
            rows(*f.child, *names.child[size_t(k)], s ? &s->nested(r, f.column) : nullptr, container);
        }
    }

    // Works on m_text, which row has just filled with the decoded value. An absent attribute never
    // gets here, so its field stays as appendRow made it.
    void value(const LevelPlan &plan, const FieldPlan &f, Store *s, RowId r, quint64 index)
    {
        const int col = f.column;
        switch (f.kind) {
        case ValueKind::Int:
        case ValueKind::UInt: {
            bool ok = false;
            qint64 v = 0;
            if (f.kind == ValueKind::Int) {
                v = m_text.toLongLong(&ok);
                // For size 2 the limit is 1 << 15 = 32768, which admits -32768 to 32767. Size 8 is
                // left out because toLongLong already checks it and the shift would reach the sign
                // bit.
                if (ok && f.size < 8) {
                    const qint64 lim = qint64(1) << (8 * f.size - 1);
                    ok = v >= -lim && v < lim;
                }
            } else {
                const quint64 u = m_text.toULongLong(&ok);
                // For size 1 the bound is 1 << 8 = 256, so 255 is the largest value. For size 8
                // the shift would be by 64 bits, which C++ does not define.
                if (ok && f.size < 8)
                    ok = u < (quint64(1) << (8 * f.size));
                // The store takes signed numbers; a value above the signed range keeps its bits
                // and turns negative, and RowWriter casts it back.
                v = qint64(u);
            }
            if (!ok)
                badValue(plan, f, index, "a whole number of the field's size");
            if (s)
                s->setInt(r, col, v);
            return;
        }
        case ValueKind::Bool: {
            bool v;
            if (m_text.compare(u"TRUE", Qt::CaseInsensitive) == 0 || m_text == u"1")
                v = true;
            else if (m_text.compare(u"FALSE", Qt::CaseInsensitive) == 0 || m_text == u"0")
                v = false;
            else
                badValue(plan, f, index, "TRUE or FALSE");
            if (s)
                s->setInt(r, col, v ? 1 : 0);
            return;
        }
        case ValueKind::Float: {
            bool ok = false;
            const double v = m_text.toDouble(&ok);
            if (!ok)
                badValue(plan, f, index, "a number");
            if (s)
                s->setFloat(r, col, v);
            return;
        }
        case ValueKind::Date: {
            qint64 jd = 0;
            // parseXmlDate ignores what follows the first eight characters, so the length is
            // checked here.
            if (m_text.size() != 8 || !parseXmlDate(m_text, jd))
                badValue(plan, f, index, "a date");
            if (s)
                s->setInt(r, col, jd);
            return;
        }
        case ValueKind::Time: {
            qint64 ms = 0;
            if (!parseXmlTime(m_text, ms))
                badValue(plan, f, index, "a time");
            if (s)
                s->setInt(r, col, ms);
            return;
        }
        case ValueKind::DateTime: {
            qint64 jd = 0, ms = 0;
            const QStringView v(m_text);
            // A date alone is accepted and means midnight, since ms stays 0; otherwise a T and a
            // complete time must follow.
            if (!parseXmlDate(v, jd) || (v.size() != 8 && (v.size() < 9 || v[8] != u'T' || !parseXmlTime(v.sliced(9), ms))))
                badValue(plan, f, index, "a date and time");
            // Stored as one number, the Julian day times the milliseconds of a day plus the time.
            // RowWriter takes it apart again.
            if (s)
                s->setInt(r, col, jd * kMsPerDay + ms);
            return;
        }
        case ValueKind::Text8:
        case ValueKind::TextWide:
            // An empty attribute is stored as empty text, which keeps it distinct from a null
            // field, whose attribute is missing.
            if (s)
                s->setText(r, col, m_text);
            return;
        case ValueKind::Memo8:
        case ValueKind::MemoWide:
            // Unlike the short texts above, an empty memo is not stored; the writer likewise
            // leaves empty memos out.
            if (s && !m_text.isEmpty())
                s->setText(r, col, m_text);
            return;
        case ValueKind::Blob:
        case ValueKind::Raw: {
            // By default Qt skips characters that are not Base64; the option makes it stop, so
            // damaged text is refused instead of giving other bytes.
            const auto decoded = QByteArray::fromBase64Encoding(m_text.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
            if (!decoded)
                badValue(plan, f, index, "Base64");
            // Values of fixed size must have exactly that size; RowWriter pads or cuts its bytes
            // to f.size to meet this.
            if (f.kind == ValueKind::Raw && decoded.decoded.size() != f.size)
                badValue(plan, f, index, "of the field's size");
            if (s && !decoded.decoded.isEmpty())
                s->setBytes(r, col, decoded.decoded);
            return;
        }
        case ValueKind::Nested:
            return;
        }
    }

    Lexer &m_lx;
    MemoryBudget m_budget;
    // Scratch text for one value at a time, kept as a member so that its room can be reused from
    // value to value.
    QString m_text;
};

// Writing -------------------------------------------------------------------------

// The document as it is built; from the rows on, what is held goes to the sink whenever
// a row ends with a piece's worth.
class Writer {
public:
    explicit Writer(PacketSink &sink) : m_sink(sink) {}

    // Public because RowWriter appends to it directly. Whatever is added after the last full piece
    // needs a final flush.
    QByteArray out;

    void rowDone()
    {
        if (out.size() >= PacketSink::kPiece)
            flush();
    }
    void flush()
    {
        if (!out.isEmpty())
            m_sink.put(out);
        out.resize(0); // keeps its room for the next piece
    }

    void raw(const char *s) { out.append(s); }
    void raw(QByteArrayView s) { out.append(s); }

    void number(qint64 v) { out.append(QByteArray::number(v)); }

    // Meant for 0 to 99; higher digits would be dropped, so 123 gives "23".
    void twoDigits(int v)
    {
        out.append(char('0' + v / 10 % 10));
        out.append(char('0' + v % 10));
    }

    // wide: characters above 127 as references; else as Windows-1252 bytes.
    void escaped(QStringView s, bool wide)
    {
        for (qsizetype i = 0; i < s.size(); ++i) {
            char32_t c = s[i].unicode();
            // Joins a surrogate pair into one code point, so U+1F600 becomes the single reference
            // &#128512; and not two halves that are no characters.
            if (QChar::isHighSurrogate(c) && i + 1 < s.size() && s[i + 1].isLowSurrogate()) {
                c = QChar::surrogateToUcs4(s[i], s[i + 1]);
                ++i;
            }
            switch (c) {
            // The quotes are escaped along with the markup characters because the text always ends
            // up inside a quoted attribute.
            case '<': raw("&lt;"); continue;
            case '>': raw("&gt;"); continue;
            case '&': raw("&amp;"); continue;
            case '"': raw("&quot;"); continue;
            case '\'': raw("&apos;"); continue;
            default: break;
            }
            if (c < 0x20) {
                // The longest reference here is "&#031;", six characters and the closing zero, so
                // eight bytes are enough.
                char ref[8];
                std::snprintf(ref, sizeof ref, "&#%03u;", unsigned(c));
                raw(ref);
            } else if (c < 0x80) {
                out.append(char(c));
            } else if (wide) {
                raw("&#");
                number(qint64(c));
                out.append(';');
            } else {
                const int b = to1252(c);
                // A character that Windows-1252 lacks is written as a question mark; the value is
                // not refused.
                out.append(b < 0 ? '?' : char(b));
            }
        }
    }

    // Escapes the value but not the name, which has to be a valid XML name already.
    void attr(QByteArrayView name, QStringView value, bool wide)
    {
        out.append(' ');
        out.append(name);
        raw("=\"");
        escaped(value, wide);
        out.append('"');
    }

    // Writes the value as it stands. Only for text without markup characters or quotes, such as
    // numbers, Base64 and fixed words.
    void attrRaw(QByteArrayView name, QByteArrayView value)
    {
        out.append(' ');
        out.append(name);
        raw("=\"");
        out.append(value);
        out.append('"');
    }

private:
    PacketSink &m_sink;
};

// Returns the name in the bytes it is written with and refuses one that XML does not allow, for
// instance one that begins with a digit.
QByteArray checkedName(const QString &name, const char *what)
{
    QByteArray n = encode1252(name);
    if (!isXmlName(n))
        fail(PR::Unsupported, QStringLiteral("%1 \"%2\" cannot be written in XML").arg(QLatin1StringView(what), name));
    return n;
}

// Letters, digits and '_' pass; each other character becomes '_'.
bool plainName(const QString &name)
{
    return std::all_of(name.begin(), name.end(), [](QChar c) { return c.isLetterOrNumber() || c == u'_'; });
}

// "Ship Date" becomes "Ship_Date". The original spelling survives in the fieldname attribute that
// writeFields adds.
QString sanitisedName(const QString &name)
{
    QString out = name;
    for (QChar &c : out)
        if (!c.isLetterOrNumber() && c != u'_')
            c = u'_';
    return out;
}

// The attrname a level's fields are written under, refused when two come out the same.
std::vector<QByteArray> attrNames(const LevelPlan &plan)
{
    // writeFields and RowWriter::rows both call this on the same plan and so agree on the names;
    // the reader finds the values of a row by them.
    std::vector<QByteArray> names;
    for (size_t k = 0; k < plan.fields.size(); ++k) {
        const QString &name = plan.fields[k].name;
        names.push_back(checkedName(plainName(name) ? name : sanitisedName(name), "field name"));
        // Different fields can end up alike, as "A B" and "A-B" both become "A_B". The comparison
        // ignores the case of ASCII letters, as the reader's does.
        for (size_t j = 0; j < k; ++j)
            if (eqName(names[j], names[k]))
                fail(PR::Unsupported, QStringLiteral("fields %1 and %2 cannot both be written in XML: both become %3")
                                          .arg(plan.fields[j].name, name, QString::fromLatin1(names[k])));
    }
    return names;
}

// The kind decides alone except for Raw, where several packet types share one kind and the type
// word tells them apart. Each name returned has to be in kXmlTypes.
const char *xmlTypeName(const PacketField &pf, const FieldPlan &f)
{
    const int size = f.size;
    switch (f.kind) {
    case ValueKind::Int: return size == 1 ? "i1" : size == 2 ? "i2" : size == 4 ? "i4" : "i8";
    case ValueKind::UInt: return size == 1 ? "ui1" : size == 2 ? "ui2" : size == 4 ? "ui4" : "ui8";
    case ValueKind::Bool: return "boolean";
    case ValueKind::Float: return size == 4 ? "r4" : "r8";
    case ValueKind::Date: return "date";
    case ValueKind::Time: return "time";
    case ValueKind::DateTime: return "dateTime";
    case ValueKind::Text8: return "string";
    case ValueKind::TextWide: return "string.uni";
    case ValueKind::Memo8:
    case ValueKind::MemoWide:
    case ValueKind::Blob: return "bin.hex";
    case ValueKind::Nested: return "nested";
    case ValueKind::Raw:
        switch (typeCode(pf.type)) {
        case Bcd: return "fixed";
        case FmtBcd: return "fixedFMT";
        case SqlTimestamp: return "SQLdateTime";
        default: return "bytes";
        }
    }
    return "bytes";
}

// Tries the forms from the most specific to the most general: integer, list of integers, Boolean,
// text, and Base64 for whatever is left.
QString paramText(const PacketParam &p)
{
    qint64 n = 0;
    if (p.toInteger(n))
        return QString::number(n);
    std::vector<qint64> list;
    if (p.toIntegerList(list)) {
        QStringList parts;
        for (qint64 x : list)
            parts << QString::number(x);
        return parts.join(u' ');
    }
    if (typeCode(p.type) == Bool && !(p.type & (kVarying | kArray))) {
        bool any = false;
        // One byte other than 0 anywhere in the value makes it TRUE.
        for (char c : p.value)
            any = any || c;
        return any ? QStringLiteral("TRUE") : QStringLiteral("FALSE");
    }
    if ((p.type & kVarying) && (typeCode(p.type) == Text8 || typeCode(p.type) == TextWide))
        return p.toText();
    return QString::fromLatin1(p.value.toBase64());
}

// Whether the reader takes the parameter's text back as the same kind of value: the
// parameters it gives a fixed type must hold that type, and no name may pass for one of
// the FIELD element's own attributes.
bool xmlCanHold(const PacketParam &p, bool levelParams)
{
    static const char *const reserved[] = {"attrname", "fieldname", "fieldtype", "readonly", "required", "hidden", "linkfield"};
    if (!isXmlName(p.name))
        return false;
    // Only the attributes of a FIELD can clash with these names. PARAMS is an element of its own,
    // so a parameter called "required" is fine there.
    if (!levelParams)
        for (const char *r : reserved)
            if (eqName(p.name, r))
                return false;
    qint64 n = 0;
    std::vector<qint64> list;
    // The ranges from here on repeat those in MetaReader::param; a change on one side needs the
    // same change on the other, or files written here would be refused when read.
    if (eqName(p.name, "WIDTH") || eqName(p.name, "DECIMALS"))
        return p.toInteger(n) && n >= 0 && n <= 0xFFFF;
    if (levelParams && eqName(p.name, "LCID"))
        return p.toInteger(n) && n >= std::numeric_limits<qint32>::min() && n <= std::numeric_limits<qint32>::max();
    if (levelParams && (eqName(p.name, "DEFAULT_ORDER") || eqName(p.name, "PRIMARY_KEY")))
        return p.toIntegerList(list) && std::all_of(list.begin(), list.end(), [](qint64 x) { return x >= 0 && x <= 0xFFFF; });
    if (levelParams && eqName(p.name, "CHANGE_LOG"))
        return p.toIntegerList(list);
    return true;
}

// Appends the parameters as attributes to a start tag that the caller has opened and will close.
// skipWidth is for Raw fields, whose WIDTH the caller writes from the field's size.
void writeParams(Writer &w, const std::vector<PacketParam> &params, bool skipWidth, bool levelParams)
{
    for (size_t i = 0; i < params.size(); ++i) {
        const PacketParam &p = params[i];
        if (skipWidth && eqName(p.name, "WIDTH"))
            continue;
        bool twice = false;
        // An element may not carry the same attribute twice, so a repeated name is refused before
        // it spoils the document.
        for (size_t j = 0; j < i; ++j)
            twice = twice || params[j].name == p.name;
        if (twice || !xmlCanHold(p, levelParams))
            fail(PR::Unsupported, QStringLiteral("parameter \"%1\" cannot be written in XML").arg(QString::fromLatin1(p.name)));
        w.attr(p.name, paramText(p), typeCode(p.type) == TextWide);
    }
}

// Walks level.fields and plan.fields side by side, so both must list the same fields in the same
// order.
void writeFields(Writer &w, const PacketLevel &level, const LevelPlan &plan)
{
    w.raw("<FIELDS>");
    const std::vector<QByteArray> names = attrNames(plan);
    for (size_t i = 0; i < level.fields.size(); ++i) {
        const PacketField &pf = level.fields[i];
        const FieldPlan &f = plan.fields[i];
        w.raw("<FIELD");
        // Written only when the name had to be altered for XML; the reader takes fieldname, when
        // present, as the field's real name.
        if (!plainName(pf.name))
            w.attr("fieldname", pf.name, false);
        w.attrRaw("attrname", names[i]);
        w.attrRaw("fieldtype", xmlTypeName(pf, f));
        const bool raw = f.kind == ValueKind::Raw;
        writeParams(w, pf.params, raw, false);
        // The reader insists on WIDTH for these types and drops it from the parameters, so it is
        // put back here from the field's size.
        if (raw)
            w.attrRaw("WIDTH", QByteArray::number(f.size));
        if (pf.attributes & kReadOnly)
            w.raw(" readonly=\"true\"");
        if (pf.attributes & kRequired)
            w.raw(" required=\"true\"");
        if (pf.attributes & kHidden)
            w.raw(" hidden=\"true\"");
        if (pf.attributes & kLink)
            w.raw(" linkfield=\"true\"");
        // The nested level's fields and parameters go inside the FIELD element, in the form
        // levelBody expects, before its end tag.
        if (f.kind == ValueKind::Nested) {
            w.raw(">");
            writeFields(w, *pf.child, *f.child);
            w.raw("<PARAMS");
            writeParams(w, pf.child->params, false, true);
            w.raw("/></FIELD>");
        } else {
            w.raw("/>");
        }
    }
    w.raw("</FIELDS>");
}

class RowWriter {
public:
    explicit RowWriter(Writer &w) : m_w(w) {}

    // Two passes per row: XML wants every attribute inside the start tag, so plain values go first
    // and nested tables follow as child elements. The first pass also finds out whether there is
    // any child row to write.
    void rows(const LevelPlan &plan, const Store &s, const QByteArray &rowName)
    {
        const std::vector<QByteArray> names = attrNames(plan);
        for (int i = 0; i < s.rowCount(); ++i) {
            const RowId r = s.rowAt(i);
            m_w.out.append('<');
            m_w.out.append(rowName);
            bool anyChild = false;
            for (size_t k = 0; k < plan.fields.size(); ++k) {
                const FieldPlan &f = plan.fields[k];
                if (f.kind == ValueKind::Nested) {
                    const Store *c = s.nestedIfAny(r, f.column);
                    // A child table without rows counts the same as none, so neither leaves a
                    // trace in the document.
                    anyChild = anyChild || (c && c->rowCount() > 0);
                    continue;
                }
                // Leaving the attribute out is how a null is written.
                if (!s.isNull(r, f.column))
                    value(f, s, r, names[k]);
            }
            if (!anyChild) {
                m_w.raw("/>");
                m_w.rowDone();
                continue;
            }
            m_w.out.append('>');
            for (size_t k = 0; k < plan.fields.size(); ++k) {
                const FieldPlan &f = plan.fields[k];
                if (f.kind != ValueKind::Nested)
                    continue;
                const Store *c = s.nestedIfAny(r, f.column);
                if (!c || c->rowCount() == 0)
                    continue;
                m_w.out.append('<');
                m_w.out.append(names[k]);
                m_w.out.append('>');
                // The child rows carry "ROW" and the field's attrname, the element name that
                // LevelNames::make builds for reading.
                rows(*f.child, *c, "ROW" + names[k]);
                m_w.raw("</");
                m_w.out.append(names[k]);
                m_w.out.append('>');
            }
            m_w.raw("</");
            m_w.out.append(rowName);
            m_w.out.append('>');
            // Nested rows get here too, so a piece may be handed over while the parent row is
            // still open.
            m_w.rowDone();
        }
    }

private:
    // The view points either into the store or into m_text, and in the latter case the next call
    // overwrites it, so it has to be used up first. A limit of 0 means no cut.
    QStringView text(const Store &s, RowId r, int col, int limit)
    {
        const Store::TextRef t = s.textRef(r, col);
        qsizetype n = qsizetype(t.len);
        if (limit > 0 && n > limit)
            n = limit;
        if (t.wide)
            return QStringView(reinterpret_cast<const QChar *>(t.data), n);
        // Narrow text in the store is Latin-1 and has to be widened before it can be seen as a
        // QStringView.
        m_text = QString::fromLatin1(t.data, n);
        return m_text;
    }

    void date(qint64 jd)
    {
        const QDate d = QDate::fromJulianDay(jd);
        const int y = d.year();
        // The format has four digits for the year, and the reader takes exactly four.
        if (!d.isValid() || y < 1 || y > 9999)
            fail(PR::Unsupported, QStringLiteral("a date outside the years 1 to 9999 cannot be written in XML"));
        // Year 800 becomes "0800"; without the zero the month would be read from the wrong place.
        m_buf = QByteArray::number(y).rightJustified(4, '0');
        m_w.out.append(m_buf);
        m_w.twoDigits(d.month());
        m_w.twoDigits(d.day());
    }

    // Expects a time within one day, as both callers make sure. The milliseconds follow with three
    // digits and no separator: 507 is written as '5' and then "07".
    void time(qint64 ms)
    {
        m_w.twoDigits(int(ms / 3600000));
        m_w.out.append(':');
        m_w.twoDigits(int(ms / 60000 % 60));
        m_w.out.append(':');
        m_w.twoDigits(int(ms / 1000 % 60));
        const int milli = int(ms % 1000);
        m_w.out.append(char('0' + milli / 100));
        m_w.twoDigits(milli % 100);
    }

    // Called only for fields that are not null.
    void value(const FieldPlan &f, const Store &s, RowId r, const QByteArray &name)
    {
        const int col = f.column;
        switch (f.kind) {
        case ValueKind::Int:
            m_w.attrRaw(name, QByteArray::number(s.intValue(r, col)));
            return;
        case ValueKind::UInt:
            // Undoes the cast made in reading, so values in the upper half of an 8-byte unsigned
            // field come out positive.
            m_w.attrRaw(name, QByteArray::number(quint64(s.intValue(r, col))));
            return;
        case ValueKind::Bool:
            m_w.attrRaw(name, s.intValue(r, col) ? "TRUE" : "FALSE");
            return;
        case ValueKind::Float: {
            double v = s.floatValue(r, col);
            // Rounds to single precision first, so the text shows the value a four-byte field can
            // really hold.
            if (f.size == 4)
                v = double(float(v));
            m_w.attrRaw(name, QByteArray::number(v, 'g', QLocale::FloatingPointShortest));
            return;
        }
        case ValueKind::Date:
            m_w.out.append(' ');
            m_w.out.append(name);
            m_w.raw("=\"");
            date(s.intValue(r, col));
            m_w.out.append('"');
            return;
        case ValueKind::Time: {
            const qint64 ms = s.intValue(r, col);
            // Checked before anything of the attribute is written; outside these bounds time would
            // print wrong digits.
            if (ms < 0 || ms >= kMsPerDay)
                fail(PR::Unsupported, QStringLiteral("field %1 holds a time outside a day").arg(f.name));
            m_w.out.append(' ');
            m_w.out.append(name);
            m_w.raw("=\"");
            time(ms);
            m_w.out.append('"');
            return;
        }
        case ValueKind::DateTime: {
            const qint64 v = s.intValue(r, col);
            qint64 jd = v / kMsPerDay;
            qint64 ms = v % kMsPerDay;
            // C++ division rounds towards zero, so a negative value leaves a negative remainder.
            // For v = -1 the quotient is 0 and the remainder -1; the step turns them into day -1
            // and the last millisecond of that day.
            if (ms < 0) {
                ms += kMsPerDay;
                --jd;
            }
            m_w.out.append(' ');
            m_w.out.append(name);
            m_w.raw("=\"");
            date(jd);
            m_w.out.append('T');
            time(ms);
            m_w.out.append('"');
            return;
        }
        case ValueKind::Text8:
            // Text longer than the field's defined size is cut to it; a defined size of 0 leaves
            // it whole.
            m_w.attr(name, text(s, r, col, f.defSize), false);
            return;
        case ValueKind::TextWide:
            m_w.attr(name, text(s, r, col, f.defSize), true);
            return;
        case ValueKind::Memo8:
        case ValueKind::MemoWide: {
            const QStringView t = text(s, r, col, 0);
            // An empty memo gets no attribute and is therefore read back as a null.
            if (!t.isEmpty())
                m_w.attr(name, t, f.kind == ValueKind::MemoWide);
            return;
        }
        case ValueKind::Blob:
        case ValueKind::Raw: {
            QByteArray b = s.bytesValue(r, col);
            // Brings the value to the exact size the reader demands, with zero bytes at the end or
            // by cutting the surplus.
            if (f.kind == ValueKind::Raw)
                b.resize(f.size, '\0');
            if (!b.isEmpty())
                m_w.attrRaw(name, b.toBase64());
            return;
        }
        case ValueKind::Nested:
            return;
        }
    }

    Writer &m_w;
    QString m_text;
    QByteArray m_buf;
};

} // namespace

// A quick look at the first bytes only. A UTF-16 byte order mark is enough by itself, since no '<'
// could be compared in single bytes there; otherwise the first byte after an optional UTF-8 mark
// and blanks must be '<'.
bool looksXml(QByteArrayView bytes)
{
    qsizetype i = 0;
    if (bytes.size() >= 2 && ((uchar(bytes[0]) == 0xFF && uchar(bytes[1]) == 0xFE)
                              || (uchar(bytes[0]) == 0xFE && uchar(bytes[1]) == 0xFF)))
        return true;
    if (bytes.size() >= 3 && uchar(bytes[0]) == 0xEF && uchar(bytes[1]) == 0xBB && uchar(bytes[2]) == 0xBF)
        i = 3;
    while (i < bytes.size() && isBlank(bytes[i]))
        ++i;
    return i < bytes.size() && bytes[i] == '<';
}

// Keeps a view and copies nothing, so the bytes must live as long as the reader is in use.
PacketXmlReader::PacketXmlReader(QByteArrayView bytes) : m_doc(bytes)
{
}

// Must run before readRows, which depends on the document view, the encoding and the offsets set
// here.
void PacketXmlReader::readMeta(PacketLevel &top)
{
    bool forced = false;
    const QByteArrayView b = m_doc;
    if (b.size() >= 2 && ((uchar(b[0]) == 0xFF && uchar(b[1]) == 0xFE) || (uchar(b[0]) == 0xFE && uchar(b[1]) == 0xFF))) {
        const bool little = uchar(b[0]) == 0xFF;
        QStringDecoder dec(little ? QStringConverter::Utf16LE : QStringConverter::Utf16BE);
        const QString s = dec.decode(QByteArrayView(b.data() + 2, b.size() - 2));
        // An odd number of bytes cannot be whole UTF-16 units, even if the decoder raised no
        // error.
        if (dec.hasError() || (b.size() & 1))
            fail(PR::BadXml, QStringLiteral("malformed XML: the bytes are not UTF-16"));
        m_converted = s.toUtf8();
        // From here on the view and all offsets refer to the converted text, which the reader
        // owns, and no longer to the caller's bytes.
        m_doc = m_converted;
        // A byte order mark outranks the declaration. A converted document may still say
        // encoding="utf-16", which the check below would otherwise refuse as unsupported.
        forced = true;
        m_encoding = Enc::Utf8;
    } else if (b.size() >= 3 && uchar(b[0]) == 0xEF && uchar(b[1]) == 0xBB && uchar(b[2]) == 0xBF) {
        m_doc = b.sliced(3);
        forced = true;
        m_encoding = Enc::Utf8;
    }
    Lexer lx(m_doc, 0, m_encoding);
    lx.skipBlanks();
    // The character after "<?xml" is checked too, so that a processing instruction like
    // "<?xml-stylesheet" is not mistaken for the declaration.
    if (lx.startsWith("<?xml") && m_doc.size() > lx.pos() + 5 && (isBlank(m_doc[lx.pos() + 5]) || m_doc[lx.pos() + 5] == '?')) {
        for (qsizetype i = 0; i < 5; ++i)
            lx.expect("<?xml"[i]);
        for (;;) {
            lx.skipBlanks();
            if (lx.startsWith("?>")) {
                lx.expect('?');
                lx.expect('>');
                break;
            }
            const RawAttr a = lx.attribute();
            if (eqName(a.name, "encoding") && !forced) {
                // The two ASCII names share the Windows-1252 branch, which reads every ASCII byte
                // the same way.
                const QByteArray e = a.value.toByteArray().toLower();
                if (e == "utf-8" || e == "utf8")
                    m_encoding = Enc::Utf8;
                else if (e == "windows-1252" || e == "cp1252" || e == "us-ascii" || e == "ascii")
                    m_encoding = Enc::Cp1252;
                else if (e == "iso-8859-1" || e == "latin1" || e == "iso8859-1")
                    m_encoding = Enc::Latin1;
                else
                    fail(PR::Unsupported, QStringLiteral("the XML is in encoding %1, which this program cannot read").arg(latin(a.value)));
            }
        }
        // The lexer was created before the declaration had been read, so it has to be told what
        // was found.
        lx.setEncoding(m_encoding);
    }
    Tag t;
    lx.next(t);
    if (t.end || !eqName(t.name, "DATAPACKET"))
        fail(PR::BadXml, QStringLiteral("not a data packet: the XML's first element is %1").arg(latin(t.name)));
    if (const RawAttr *v = t.attr("Version")) {
        QString s;
        lx.decodeInto(v->value, v->at, s);
        bool ok = false;
        // Only the part before the first point counts: "2.0" gives 2 and "3.5" passes as 3. A
        // packet without a Version is accepted.
        const int major = s.section(u'.', 0, 0).toInt(&ok);
        if (!ok)
            lx.bad(QStringLiteral("a Version that is not a number"), v->at);
        if (major > 3)
            fail(PR::BadVersion, QStringLiteral("the file is of version %1; this program reads up to 3").arg(s));
    }
    if (t.selfClosing)
        fail(PR::BadXml, QStringLiteral("malformed XML: the data packet holds no metadata"));
    // Cleared only now, so a document refused for its header leaves the caller's level untouched.
    top = PacketLevel();
    MetaReader meta(lx);
    lx.next(t);
    if (t.end || !eqName(t.name, "METADATA"))
        lx.bad(QStringLiteral("METADATA was expected"), t.at);
    if (!t.selfClosing)
        meta.levelBody(top, "METADATA", 0);
    // Remembered because the next tag may turn out to be the end of the packet, which readRows has
    // to read again.
    const qsizetype beforeRows = lx.pos();
    lx.next(t);
    // A value of -1 says that there is no ROWDATA with content; readRows then goes straight to
    // m_afterRows.
    m_rowsAt = -1;
    if (!t.end && eqName(t.name, "ROWDATA")) {
        if (t.selfClosing)
            m_afterRows = lx.pos();
        else
            m_rowsAt = lx.pos();
    } else if (t.end && eqName(t.name, "DATAPACKET")) {
        // Points in front of the end tag just read, because readRows expects to find </DATAPACKET>
        // itself.
        m_afterRows = beforeRows;
    } else {
        lx.bad(QStringLiteral("ROWDATA was expected"), t.at);
    }
}

// Changes none of the reader's own state and uses a fresh lexer, so it can run more than once, for
// example first with a null dest to check the rows and then with a store to fill.
void PacketXmlReader::readRows(const LevelPlan &plan, Store *dest)
{
    Lexer lx(m_doc, m_rowsAt >= 0 ? m_rowsAt : m_afterRows, m_encoding);
    if (m_rowsAt >= 0) {
        auto names = LevelNames::make(plan, m_encoding, "ROW");
        RowReader(lx, m_doc.size()).rows(plan, *names, dest, "ROWDATA");
    }
    Tag t;
    lx.next(t);
    // Checked for packets without rows as well, so a file cut off after its metadata is noticed.
    if (!t.end || !eqName(t.name, "DATAPACKET"))
        lx.bad(QStringLiteral("</DATAPACKET> was expected"), t.at);
    lx.skipMisc();
    if (!lx.atEnd())
        lx.bad(QStringLiteral("content after the data packet"), lx.pos());
}

// Metadata is built up in memory, then rows go out piece by piece. A value refused among the rows
// therefore stops the call when the sink may already hold part of the document.
void writeXmlPacket(const PacketLevel &meta, const LevelPlan &plan, const Store &rows, PacketSink &sink)
{
    Writer w(sink);
    w.raw("<?xml version=\"1.0\" standalone=\"yes\"?>  <DATAPACKET Version=\"2.0\"><METADATA>");
    writeFields(w, meta, plan);
    w.raw("<PARAMS");
    writeParams(w, meta.params, false, true);
    w.raw("/></METADATA><ROWDATA>");
    RowWriter(w).rows(plan, rows, "ROW");
    w.raw("</ROWDATA></DATAPACKET>");
    // Sends what has gathered since the last full piece, the closing tags at least; without it the
    // document would end early.
    w.flush();
}

} // namespace ds::packet
