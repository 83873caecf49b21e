#pragma once
// The XML reader's lexer: private to PacketXml.cpp; throws packet::Failure (BadXml).
// Not QXmlStreamReader, even fed the text already decoded: its time is quadratic in the
// attributes of one element, and it refuses the references to control characters and
// lone surrogates that our writer gives for texts that hold them.
#include "PacketXml.h"

#include <QByteArrayView>
#include <QHashFunctions>
#include <QString>
#include <cstring>
#include <vector>

namespace ds::packet::xml {

inline bool isBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

inline bool isNameStart(unsigned char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_' || c == ':' || c >= 0x80;
}

inline bool isNameChar(unsigned char c)
{
    return isNameStart(c) || (c >= '0' && c <= '9') || c == '-' || c == '.';
}

inline bool isXmlName(QByteArrayView n)
{
    if (n.isEmpty() || !isNameStart(uchar(n[0])))
        return false;
    for (char c : n)
        if (!isNameChar(uchar(c)))
            return false;
    return true;
}

// ASCII names without regard to case.
inline bool eqName(QByteArrayView a, QByteArrayView b)
{
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i) {
        char x = a[i], y = b[i];
        if (x >= 'a' && x <= 'z')
            x = char(x - 32);
        if (y >= 'a' && y <= 'z')
            y = char(y - 32);
        if (x != y)
            return false;
    }
    return true;
}

// At most 64 bytes of a name, for messages.
inline QString latin(QByteArrayView b)
{
    return QString::fromLatin1(b.data(), qMin<qsizetype>(b.size(), 64));
}

// Hashes a name with the process's random seed, so that no file can be made of names
// that all collide.
struct NameHash {
    std::size_t operator()(QByteArrayView n) const noexcept { return qHash(n, QHashSeed::globalSeed()); }
};

struct RawAttr {
    QByteArrayView name;
    QByteArrayView value;
    qsizetype at = 0;
};

struct Tag {
    bool end = false;
    bool selfClosing = false;
    QByteArrayView name;
    std::vector<RawAttr> attrs;
    qsizetype at = 0;

    const RawAttr *attr(const char *n) const
    {
        for (const RawAttr &a : attrs)
            if (eqName(a.name, n))
                return &a;
        return nullptr;
    }
};

// Tags, attributes and the values' characters. Anything outside the well-formed subset a
// data packet uses (text content, CDATA, DOCTYPE) is refused, with its line.
class Lexer {
public:
    Lexer(QByteArrayView doc, qsizetype at, PacketXmlReader::Encoding enc) : m_d(doc.data()), m_n(doc.size()), m_p(at), m_enc(enc) {}

    qsizetype pos() const { return m_p; }
    void setEncoding(PacketXmlReader::Encoding e) { m_enc = e; }

    [[noreturn]] void bad(const QString &why, qsizetype at) const;

    bool startsWith(const char *s) const
    {
        const qsizetype k = qsizetype(std::strlen(s));
        return m_p + k <= m_n && std::memcmp(m_d + m_p, s, size_t(k)) == 0;
    }

    bool skipBlanks()
    {
        const qsizetype from = m_p;
        while (m_p < m_n && isBlank(m_d[m_p]))
            ++m_p;
        return m_p != from;
    }

    // Blanks, comments and processing instructions.
    void skipMisc();

    bool atEnd() const { return m_p >= m_n; }

    QByteArrayView name()
    {
        const qsizetype from = m_p;
        if (m_p >= m_n || !isNameStart(uchar(m_d[m_p])))
            bad(QStringLiteral("a name was expected"), m_p);
        while (m_p < m_n && isNameChar(uchar(m_d[m_p])))
            ++m_p;
        return QByteArrayView(m_d + from, m_p - from);
    }

    void expect(char c)
    {
        if (m_p >= m_n || m_d[m_p] != c)
            bad(QStringLiteral("'%1' was expected").arg(QLatin1Char(c)), m_p);
        ++m_p;
    }

    // name="value" or name='value'; the value undecoded.
    RawAttr attribute()
    {
        RawAttr a;
        a.name = name();
        skipBlanks();
        expect('=');
        skipBlanks();
        if (m_p >= m_n || (m_d[m_p] != '"' && m_d[m_p] != '\''))
            bad(QStringLiteral("a quoted value was expected"), m_p);
        const char quote = m_d[m_p++];
        const void *q = std::memchr(m_d + m_p, quote, size_t(m_n - m_p));
        if (!q)
            bad(QStringLiteral("a value without its closing quote"), m_p);
        const qsizetype end = static_cast<const char *>(q) - m_d;
        if (std::memchr(m_d + m_p, '<', size_t(end - m_p)))
            bad(QStringLiteral("'<' inside a value"), m_p);
        a.at = m_p;
        a.value = QByteArrayView(m_d + m_p, end - m_p);
        m_p = end + 1;
        return a;
    }

    void next(Tag &t);

    // The value's characters: references resolved, the document's encoding decoded,
    // literal line ends and tabs read as blanks (as XML reads attribute values).
    void decodeInto(QByteArrayView v, qsizetype at, QString &out) const;

private:
    qsizetype find(const char *s, qsizetype from) const;

    const char *m_d;
    qsizetype m_n;
    qsizetype m_p;
    PacketXmlReader::Encoding m_enc;
};

} // namespace ds::packet::xml
