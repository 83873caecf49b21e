// tremavo-tool dump FILE: the structure of a data packet, then its rows, in a stable text form.
#include "ToolCommand.h"
#include "ToolPath.h"
#include "platform/dataset/DataPacket.h"

#include <QDate>
#include <cerrno>
#include <cstdio>
#include <cstring>

namespace {

using namespace ds;

// The size is shown only when positive, and not for a nested table, whose fields are listed under
// it instead. A String field of size 20 ends in " (20)".
QString typeText(const FieldDef &f)
{
    QString t = fieldTypeName(f.type);
    if (f.size > 0 && f.type != FieldType::Nested)
        t += QStringLiteral(" (%1)").arg(f.size);
    if (f.type == FieldType::Blob && !f.blobSubtype.isEmpty())
        t += QStringLiteral(" subtype %1").arg(f.blobSubtype);
    return t;
}

// Pads with zeros to eight digits, so 31 gives 0x0000001f and the words line up between dumps.
QString hex32(quint32 v)
{
    return QStringLiteral("0x%1").arg(v, 8, 16, QLatin1Char('0'));
}

// Escapes quotes, backslashes and control characters, so a value stays on one output line and a
// backslash in the text can't be taken for an escape. Other characters pass unchanged and become
// UTF-8 in Dumper::line.
QString quoted(QStringView s)
{
    QString out = QStringLiteral("\"");
    for (QChar c : s) {
        switch (c.unicode()) {
        case '"': out += QStringLiteral("\\\""); break;
        case '\\': out += QStringLiteral("\\\\"); break;
        case '\n': out += QStringLiteral("\\n"); break;
        case '\r': out += QStringLiteral("\\r"); break;
        case '\t': out += QStringLiteral("\\t"); break;
        default:
            // The remaining control characters become two hex digits: 0x1B is written as \x1b.
            if (c.unicode() < 0x20 || c.unicode() == 0x7F)
                out += QStringLiteral("\\x%1").arg(c.unicode(), 2, 16, QLatin1Char('0'));
            else
                out += c;
        }
    }
    return out + QLatin1Char('"');
}

// Tries the readable forms in turn: one integer, a list of integers, then text for a varying type.
// Whatever fits none of them is printed as its raw bytes in hex, so no parameter is dropped.
QString paramsText(const std::vector<PacketParam> &params)
{
    QStringList parts;
    for (const PacketParam &p : params) {
        qint64 n = 0;
        std::vector<qint64> list;
        QString v;
        if (p.toInteger(n)) {
            v = QString::number(n);
        } else if (p.toIntegerList(list)) {
            QStringList xs;
            for (qint64 x : list)
                xs << QString::number(x);
            v = QLatin1Char('[') + xs.join(u' ') + QLatin1Char(']');
        } else if (p.type & packet::kVarying) {
            v = quoted(p.toText());
        } else {
            v = QStringLiteral("0x") + QString::fromLatin1(p.value.toHex());
        }
        parts << QStringLiteral("%1=%2 (%3)").arg(QString::fromLatin1(p.name), v, hex32(p.type));
    }
    return parts.isEmpty() ? QStringLiteral("-") : parts.join(QStringLiteral(", "));
}

QString attributesText(quint16 a)
{
    QStringList parts;
    if (a & packet::kHidden)
        parts << QStringLiteral("hidden");
    if (a & packet::kReadOnly)
        parts << QStringLiteral("read-only");
    if (a & packet::kRequired)
        parts << QStringLiteral("required");
    if (a & packet::kLink)
        parts << QStringLiteral("link");
    // Any bit above the low four adds the whole word, not just the unnamed bits: 0x0014 is shown
    // as 0x0014.
    if (a & ~quint16(0x0F))
        parts << QStringLiteral("0x%1").arg(a, 4, 16, QLatin1Char('0'));
    return parts.join(u' ');
}

// Lines go out as they are made, through a buffer of bounded size.
class Dumper {
public:
    explicit Dumper(FILE *out) : m_out(out) {}
    // Writes what is still buffered when the dumper goes out of scope. The result is lost here, so
    // a caller that must know of a failed write calls flush() itself, as runDump does.
    ~Dumper() { flush(); }

    // False if any write so far fell short, not only the last one, because m_failed is not reset.
    bool flush()
    {
        drain();
        return !m_failed && std::fflush(m_out) == 0;
    }

    void line(int depth, const QString &s)
    {
        m_buf.append(QByteArray(depth * 2, ' '));
        m_buf.append(s.toUtf8());
        m_buf.append('\n');
        // Tested after the append, so the buffer can pass the limit by part of one line, and a
        // line is not split between two drains.
        if (m_buf.size() >= kFlushAt)
            drain();
    }

    // Walks the packet's own description and the table definition side by side. Entry i must be
    // the same field in both, and def needs at least as many fields as level.
    void structure(const PacketLevel &level, const TableDef &def, int depth)
    {
        line(depth, QStringLiteral("table %1: %2 fields")
                        .arg(def.name.isEmpty() ? QStringLiteral("(top)") : def.name)
                        .arg(level.fields.size()));
        for (size_t i = 0; i < level.fields.size(); ++i) {
            const PacketField &pf = level.fields[i];
            const FieldDef &fd = def.fields[i];
            QString s = QStringLiteral("field %1: %2, type word %3").arg(pf.name, typeText(fd), hex32(pf.type));
            if (pf.attributes)
                s += QStringLiteral(", attributes %1").arg(attributesText(pf.attributes));
            if (!pf.params.empty())
                s += QStringLiteral(", params ") + paramsText(pf.params);
            line(depth + 1, s);
            // A nested table is printed two steps deeper, directly below its field, before the
            // next field of the outer table.
            if (pf.child && fd.child)
                structure(*pf.child, *fd.child, depth + 2);
        }
        line(depth + 1, QStringLiteral("table params: ") + paramsText(level.params));
    }

    // Recurses into nested stores depth first. Rows are numbered from 1 in each store, in the
    // order rowAt gives.
    void rows(const Store &s, int depth)
    {
        const TableDef &def = s.def();
        for (int i = 0; i < s.rowCount(); ++i) {
            const RowId r = s.rowAt(i);
            line(depth, QStringLiteral("row %1").arg(i + 1));
            for (int f = 0; f < def.fieldCount(); ++f) {
                const FieldDef &fd = def.field(f);
                if (fd.type == FieldType::Nested) {
                    // A null store means that the row has no nested table; it is printed as 0
                    // rows, the same as an empty one.
                    const Store *c = s.nestedIfAny(r, f);
                    const int n = c ? c->rowCount() : 0;
                    line(depth + 1, QStringLiteral("%1: %2 rows").arg(fd.name).arg(n));
                    if (n)
                        rows(*c, depth + 2);
                    continue;
                }
                line(depth + 1, QStringLiteral("%1 = %2").arg(fd.name, value(s, r, f, fd.type)));
            }
        }
    }

private:
    static constexpr qsizetype kFlushAt = 64 * 1024;
    FILE *m_out;
    QByteArray m_buf;
    bool m_failed = false;

    // The buffer is cleared even after a failed write, which keeps its size bounded; the failure
    // is remembered for flush().
    void drain()
    {
        if (!m_buf.isEmpty() && std::fwrite(m_buf.constData(), 1, size_t(m_buf.size()), m_out) != size_t(m_buf.size()))
            m_failed = true;
        m_buf.clear();
    }

    // Takes a Julian day number: 2440588 gives 1970-01-01. A day QDate can't represent is printed
    // as its number.
    static QString date(qint64 jd)
    {
        const QDate d = QDate::fromJulianDay(jd);
        return d.isValid() ? d.toString(QStringLiteral("yyyy-MM-dd")) : QStringLiteral("(day %1)").arg(jd);
    }
    // A day runs from 0 to 86399999 ms; 3661001 gives 01:01:01.001. The range test comes before
    // the cast to int, so a large value is printed whole rather than cut.
    static QString time(qint64 ms)
    {
        if (ms < 0 || ms >= 86400000)
            return QStringLiteral("(%1 ms)").arg(ms);
        return QTime::fromMSecsSinceStartOfDay(int(ms)).toString(QStringLiteral("hh:mm:ss.zzz"));
    }

    static QString value(const Store &s, RowId r, int f, FieldType t)
    {
        // Tested before any value is read, so a null text prints as a bare null and an empty one
        // as a pair of quotes.
        if (s.isNull(r, f))
            return QStringLiteral("null");
        switch (t) {
        case FieldType::Boolean:
            return s.intValue(r, f) ? QStringLiteral("true") : QStringLiteral("false");
        case FieldType::UInt64:
            // The store hands the value over signed; the cast restores the upper half of the
            // range, so -1 prints as 18446744073709551615.
            return QString::number(quint64(s.intValue(r, f)));
        case FieldType::Single:
        case FieldType::Double:
        case FieldType::Currency:
            // The fewest digits that read back as the same double.
            return QString::number(s.floatValue(r, f), 'g', QLocale::FloatingPointShortest);
        case FieldType::Date:
            return date(s.intValue(r, f));
        case FieldType::Time:
            return time(s.intValue(r, f));
        case FieldType::DateTime: {
            const qint64 v = s.intValue(r, f);
            qint64 jd = v / 86400000, ms = v % 86400000;
            // Division truncates toward zero, so a negative value leaves a negative remainder. For
            // v = -1, jd is 0 and ms is -1; the correction gives day -1 and 86399999 ms, which is
            // 23:59:59.999.
            if (ms < 0) {
                ms += 86400000;
                --jd;
            }
            return date(jd) + QLatin1Char(' ') + time(ms);
        }
        case FieldType::String:
        case FieldType::WideString:
        case FieldType::Memo:
        case FieldType::WideMemo:
            return quoted(s.textValue(r, f));
        case FieldType::Bcd:
        case FieldType::Bytes:
        case FieldType::VarBytes:
        case FieldType::Blob:
            return QStringLiteral("0x") + QString::fromLatin1(s.bytesValue(r, f).toHex());
        default:
            return QString::number(s.intValue(r, f));
        }
    }
};

int runDump(const QCommandLineParser &, const QStringList &args)
{
    if (!tool::checkFileArgument(QStringLiteral("FILE"), args[0]) || !tool::filePath(args[0]))
        return 2;
    Packet p;
    if (const PacketResult r = DataPacket::readFile(args[0], p); !r) {
        tool::fail(QStringLiteral("%1: %2").arg(args[0], r.message()));
        return 1;
    }
    // Made only after the packet has been read, so a file that fails to load puts nothing on
    // stdout.
    Dumper d(stdout);
    d.structure(p.meta, *p.def, 0);
    d.line(0, QStringLiteral("rows: %1").arg(p.rows->rowCount()));
    d.rows(*p.rows, 0);
    // Flushed explicitly so that a full disk or a closed pipe ends in exit code 1.
    if (!d.flush()) {
        tool::fail(QStringLiteral("cannot write the dump: %1").arg(QString::fromLocal8Bit(std::strerror(errno))));
        return 1;
    }
    return 0;
}

} // namespace

TREMAVO_TOOL_COMMAND(dump, "dump", "prints a data packet's structure, then its rows, in a stable text form", "FILE", 1,
                     1, {}, {}, runDump)
