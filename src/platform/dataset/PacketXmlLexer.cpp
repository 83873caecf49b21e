/*
 * Turns the bytes of an XML packet into tags and decoded values, in one forward pass over a
 * document it does not copy. next() moves past blanks, comments and processing instructions, then
 * reads one tag; the name and attribute values it gives are views into the document and last as
 * long as those bytes do. decodeInto() is a separate step for values wanted as text, and uses the
 * encoding set at that moment. Failures go through bad(), which throws, so nothing after a call to
 * it runs.
 */
#include "PacketXmlLexer.h"

#include "DataPacketText.h"

#include <algorithm>
#include <cstdint>

namespace ds::packet::xml {

using Enc = PacketXmlReader::Encoding;

void Lexer::bad(const QString &why, qsizetype at) const
{
    int line = 1;
    for (qsizetype i = 0; i < at && i < m_n; ++i)
        line += m_d[i] == '\n';
    fail(PacketError::BadXml, QStringLiteral("malformed XML at line %1: %2").arg(line).arg(why));
}

void Lexer::skipMisc()
{
    for (;;) {
        skipBlanks();
        if (startsWith("<!--")) {
            // The search starts behind the four opening characters, so the dashes of "<!-->"
            // cannot serve as the end too.
            const qsizetype end = find("-->", m_p + 4);
            if (end < 0)
                bad(QStringLiteral("a comment without its end"), m_p);
            m_p = end + 3;
        } else if (startsWith("<?")) {
            const qsizetype end = find("?>", m_p + 2);
            if (end < 0)
                bad(QStringLiteral("a processing instruction without its end"), m_p);
            m_p = end + 2;
        } else {
            return;
        }
    }
}

namespace {

// Up to this many attributes a tag is scanned for a repeated name; beyond, the names go
// into a hash table, so a tag of any length is checked in time linear in it.
constexpr std::size_t kScanLimit = 16;

// The names of one long tag: open addressing over the tag's own attribute list, eight
// bytes a slot and no allocation per name.
class NameTable {
public:
    // Adds attrs[i]; true when an earlier attribute has its name.
    bool repeats(const std::vector<RawAttr> &attrs, std::size_t i)
    {
        // Keeps the table at most half full, so the probe below always meets an empty slot and
        // stops. The first name takes it from 0 to 64 slots; the 33rd, as 64 < 2 * 33, doubles it
        // to 128.
        if (m_slots.size() < 2 * (m_count + 1))
            grow();
        const auto h = std::uint32_t(NameHash{}(attrs[i].name));
        // The size is a power of two (64, then doubled), so the mask replaces a remainder and
        // wraps the probe at the end.
        const std::size_t mask = m_slots.size() - 1;
        for (std::size_t s = h & mask;; s = (s + 1) & mask) {
            Slot &slot = m_slots[s];
            if (slot.index == 0) {
                slot = {h, std::uint32_t(i + 1)};
                ++m_count;
                return false;
            }
            // Different names can share a hash, so the bytes decide.
            if (slot.hash == h && attrs[slot.index - 1].name == attrs[i].name)
                return true;
        }
    }

private:
    // An index and not a pointer: the attribute list may move in memory as the tag grows.
    struct Slot {
        std::uint32_t hash = 0;
        std::uint32_t index = 0; // attribute index + 1; 0 for an empty slot
    };

    void grow()
    {
        std::vector<Slot> old = std::move(m_slots);
        m_slots.assign(std::max<std::size_t>(64, old.size() * 2), Slot{});
        const std::size_t mask = m_slots.size() - 1;
        for (const Slot &o : old) {
            if (o.index == 0)
                continue;
            // The stored hash spares reading the names again, and as they all differ the first
            // empty slot is the right one.
            std::size_t s = o.hash & mask;
            while (m_slots[s].index != 0)
                s = (s + 1) & mask;
            m_slots[s] = o;
        }
    }

    std::vector<Slot> m_slots;
    std::size_t m_count = 0;
};

// Whether the last of attrs repeats the name of an earlier one.
bool repeated(const std::vector<RawAttr> &attrs, NameTable &names)
{
    const std::size_t last = attrs.size() - 1;
    if (last < kScanLimit) {
        for (std::size_t k = 0; k < last; ++k)
            if (attrs[k].name == attrs[last].name)
                return true;
        return false;
    }
    // Runs once, at the 17th attribute: the 16 names so far were scanned and never entered, so
    // they go in first. Later calls add one name each.
    if (last == kScanLimit)
        for (std::size_t k = 0; k < last; ++k)
            names.repeats(attrs, k);
    return names.repeats(attrs, last);
}

} // namespace

// Every field of t is set again on each call, so one Tag can serve the whole document and its
// attribute list keeps its memory.
void Lexer::next(Tag &t)
{
    skipMisc();
    if (m_p >= m_n)
        bad(QStringLiteral("the document ends before its last element is closed"), m_p);
    if (m_d[m_p] != '<')
        bad(QStringLiteral("text where an element was expected"), m_p);
    if (startsWith("<!"))
        bad(QStringLiteral("declarations and character data are not part of a data packet"), m_p);
    t.at = m_p++;
    t.attrs.clear();
    t.selfClosing = false;
    t.end = m_p < m_n && m_d[m_p] == '/';
    if (t.end) {
        ++m_p;
        // The name is not matched with an opening tag here. The lexer keeps no stack of open
        // elements, so nesting is the caller's to check.
        t.name = name();
        skipBlanks();
        expect('>');
        return;
    }
    t.name = name();
    NameTable names; // filled only for a long tag
    for (;;) {
        // Remembered because a blank is required before an attribute but optional before '>' or
        // '/': a="1"b="2" is refused.
        const bool blank = skipBlanks();
        if (m_p >= m_n)
            bad(QStringLiteral("the document ends inside a tag"), m_p);
        if (m_d[m_p] == '/') {
            ++m_p;
            expect('>');
            t.selfClosing = true;
            return;
        }
        if (m_d[m_p] == '>') {
            ++m_p;
            return;
        }
        if (!blank)
            bad(QStringLiteral("a blank was expected between attributes"), m_p);
        t.attrs.push_back(attribute());
        if (repeated(t.attrs, names)) {
            const RawAttr &a = t.attrs.back();
            bad(QStringLiteral("attribute %1 given twice").arg(latin(a.name)), a.at);
        }
    }
}

void Lexer::decodeInto(QByteArrayView v, qsizetype at, QString &out) const
{
    // One unit per input byte is room enough, so the writes through o need no check: four UTF-8
    // bytes give two units, and "&#65536;", the shortest reference that gives two, has eight
    // bytes.
    out.resize(v.size());
    char16_t *o = reinterpret_cast<char16_t *>(out.data());
    qsizetype k = 0;
    const auto *p = reinterpret_cast<const unsigned char *>(v.data());
    const qsizetype n = v.size();
    for (qsizetype i = 0; i < n;) {
        const unsigned char b = p[i];
        if (b == '&') {
            const qsizetype from = i + 1;
            qsizetype j = from;
            // The limit keeps a stray '&' from searching the rest of a long value.
            while (j < n && j - from < 12 && p[j] != ';')
                ++j;
            if (j >= n || p[j] != ';')
                bad(QStringLiteral("'&' that starts no reference"), at + i);
            const QByteArrayView ref(v.data() + from, j - from);
            char32_t c = 0;
            if (ref == "lt")
                c = '<';
            else if (ref == "gt")
                c = '>';
            else if (ref == "amp")
                c = '&';
            else if (ref == "quot")
                c = '"';
            else if (ref == "apos")
                c = '\'';
            else if (ref.size() >= 2 && ref[0] == '#') {
                const bool hex = ref[1] == 'x';
                const QByteArrayView digits = ref.sliced(hex ? 2 : 1);
                // Eight digits keep val within 32 bits, ffffffff being the largest, so the range
                // test after the loop sees the true number. Leading zeros count as digits.
                if (digits.isEmpty() || digits.size() > 8)
                    bad(QStringLiteral("a bad character reference"), at + i);
                quint32 val = 0;
                for (char d : digits) {
                    int x;
                    if (d >= '0' && d <= '9')
                        x = d - '0';
                    else if (hex && d >= 'a' && d <= 'f')
                        x = d - 'a' + 10;
                    else if (hex && d >= 'A' && d <= 'F')
                        x = d - 'A' + 10;
                    else
                        bad(QStringLiteral("a bad character reference"), at + i);
                    val = val * (hex ? 16 : 10) + quint32(x);
                }
                // Zero and lone surrogates are let through: wide texts may hold them.
                if (val > 0x10FFFF)
                    bad(QStringLiteral("a reference to no character"), at + i);
                c = val;
            } else {
                bad(QStringLiteral("an unknown entity &%1;").arg(latin(ref)), at + i);
            }
            // Characters above 0xFFFF take two units: 0x1F600 becomes D83D DE00.
            if (c > 0xFFFF) {
                o[k++] = QChar::highSurrogate(c);
                o[k++] = QChar::lowSurrogate(c);
            } else {
                o[k++] = char16_t(c);
            }
            i = j + 1;
            continue;
        }
        if (b < 0x80) {
            // CR LF gives one blank, and so does a CR alone. A carriage return written as "&#13;"
            // went through the branch above and stays one.
            if (b == '\r') {
                o[k++] = ' ';
                i += (i + 1 < n && p[i + 1] == '\n') ? 2 : 1;
                continue;
            }
            if (b == '\n' || b == '\t')
                o[k++] = ' ';
            else if (b < 0x20)
                bad(QStringLiteral("a control character in a value"), at + i);
            else
                o[k++] = b;
            ++i;
            continue;
        }
        if (m_enc == Enc::Cp1252) {
            o[k++] = from1252(b);
            ++i;
        } else if (m_enc == Enc::Latin1) {
            o[k++] = b;
            ++i;
        } else {
            int more;
            char32_t c;
            // Bounds of the second byte, narrowed for four lead bytes: after E0 and F0 they refuse
            // overlong forms, after ED the surrogates, after F4 values above 10FFFF. Leads C0 and
            // C1 could start only overlong forms and fall to the error branch.
            unsigned char lo = 0x80, hi = 0xBF;
            if (b >= 0xC2 && b <= 0xDF) {
                more = 1;
                c = b & 0x1F;
            } else if (b >= 0xE0 && b <= 0xEF) {
                more = 2;
                c = b & 0x0F;
                if (b == 0xE0)
                    lo = 0xA0;
                if (b == 0xED)
                    hi = 0x9F;
            } else if (b >= 0xF0 && b <= 0xF4) {
                more = 3;
                c = b & 0x07;
                if (b == 0xF0)
                    lo = 0x90;
                if (b == 0xF4)
                    hi = 0x8F;
            } else {
                bad(QStringLiteral("bytes that are not UTF-8"), at + i);
            }
            for (int m = 1; m <= more; ++m) {
                if (i + m >= n)
                    bad(QStringLiteral("bytes that are not UTF-8"), at + i);
                const unsigned char cb = p[i + m];
                if (cb < (m == 1 ? lo : 0x80) || cb > (m == 1 ? hi : 0xBF))
                    bad(QStringLiteral("bytes that are not UTF-8"), at + i);
                // Each further byte adds six bits: E2 82 AC goes 2, 82, 20AC in hex, the euro
                // sign.
                c = (c << 6) | (cb & 0x3F);
            }
            if (c > 0xFFFF) {
                o[k++] = QChar::highSurrogate(c);
                o[k++] = QChar::lowSurrogate(c);
            } else {
                o[k++] = char16_t(c);
            }
            i += more + 1;
        }
    }
    out.truncate(k);
}

// Gives the offset of the first match or -1. The last start tried is m_n - k, so the comparison
// stays within the document.
qsizetype Lexer::find(const char *s, qsizetype from) const
{
    const qsizetype k = qsizetype(std::strlen(s));
    for (qsizetype i = from; i + k <= m_n; ++i)
        if (std::memcmp(m_d + i, s, size_t(k)) == 0)
            return i;
    return -1;
}

} // namespace ds::packet::xml
