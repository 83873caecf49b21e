/*
 * Decodes and encodes the binary packet form: a header, a flat list of field descriptors, then
 * rows that carry two flag bits per field ahead of their values. Reading goes through In, a cursor
 * over memory or over a file window; readMeta has to run first, because it records the row count
 * and position that readRows starts from. RowReader and RowWriter follow a LevelPlan in the same
 * field order and recurse into nested tables, so a change to a value's layout must be made in
 * both. Writing collects bytes in Out, which completes the header once the metadata's length is
 * known and then hands rows to the sink in pieces. Numbers are little-endian.
 */
#include "DataPacketBinary.h"

#include "DataPacketText.h"

#include <QIODevice>
#include <QVarLengthArray>
#include <cmath>
#include <cstring>
#include <limits>

namespace ds::packet {

namespace {

using PR = PacketError;

// An empty table name in the plan stands for the top level.
QString levelLabel(const LevelPlan &l)
{
    return l.table.isEmpty() ? QStringLiteral("the top table") : QStringLiteral("table %1").arg(l.table);
}

// A bounds-checked walk over the bytes: all of them in memory, or a file read in pieces
// (only the piece being read is held). Failures name what was being read and where.
// A pointer from take() is valid until the next take().
class In {
public:
    // The window is the whole input, so a request beyond it is also beyond the total and take
    // reports it without reaching refill. at must lie within the bytes.
    In(QByteArrayView bytes, qsizetype at)
        : m_total(bytes.size()),
          m_windowAt(0),
          m_base(reinterpret_cast<const unsigned char *>(bytes.data())),
          m_p(m_base + at),
          m_end(m_base + bytes.size())
    {
    }
    // Starts with an empty window at file offset at; the first take of one or more bytes fills it.
    // This is the one seek of a walk, so nothing else may move the file's position while the In is
    // in use.
    In(QIODevice &file, qsizetype size, qsizetype at)
        : m_file(&file), m_total(size), m_windowAt(at)
    {
        if (!file.seek(at))
            fail(PR::FileError, QStringLiteral("cannot read the file: %1").arg(file.errorString()));
    }

    qsizetype offset() const { return m_windowAt + (m_p - m_base); }
    qsizetype left() const { return m_total - offset(); }

    // Tests the window first and the whole input second. With 10 bytes in the window and 300 left
    // in the file, take(20) refills while take(301) fails. The comparisons are unsigned and 64
    // bits wide, so a huge length from the file cannot turn negative and slip past them.
    const unsigned char *take(quint64 n, const char *what)
    {
        if (n > quint64(m_end - m_p)) {
            if (n > quint64(left()))
                pastEnd(what);
            refill(qsizetype(n));
        }
        const unsigned char *q = m_p;
        m_p += n;
        return q;
    }
    // n bytes appended to out, however many pieces they span.
    void takeInto(QByteArray &out, quint64 n, const char *what)
    {
        if (n > quint64(left()))
            pastEnd(what);
        out.append(reinterpret_cast<const char *>(take(n, what)), qsizetype(n));
    }
    // Assembles the value lowest byte first, whatever the machine's own order: the bytes 34 12
    // give 0x1234. size may be at most 8.
    quint64 uint(int size, const char *what)
    {
        const unsigned char *q = take(quint64(size), what);
        quint64 v = 0;
        for (int i = 0; i < size; ++i)
            v |= quint64(q[i]) << (8 * i);
        return v;
    }
    quint8 u8(const char *what) { return *take(1, what); }
    quint16 u16(const char *what) { return quint16(uint(2, what)); }
    quint32 u32(const char *what) { return quint32(uint(4, what)); }

    // take calls this before it advances, so the offset reported is where the missing value
    // starts.
    [[noreturn]] void pastEnd(const char *what) const
    {
        fail(PR::Damaged, QStringLiteral("damaged file: %1 at offset %2 runs past the end of the file")
                              .arg(QLatin1StringView(what))
                              .arg(offset()));
    }

private:
    static constexpr qsizetype kPiece = 256 * 1024;

    // The unread rest of the window moves to the front and the file fills up the piece
    // behind it; a value longer than a piece gets a window of its own size.
    void refill(qsizetype need)
    {
        // keep and at are worked out from the old window and must be taken before m_base and m_p
        // change below.
        const qsizetype keep = m_end - m_p;
        const qsizetype at = offset();
        // At least a piece, but never beyond the end of the file: with 1,000,000 bytes left, a
        // need of 4 gives a window of 262,144 and a need of 300,000 gives 300,000.
        const qsizetype want = qMin(qMax(need, kPiece), m_total - at);
        // Held as an index, since the resize below may reallocate the buffer and leave m_p
        // pointing at freed memory.
        const qsizetype from = m_base ? m_p - m_base : 0; // the window is m_buf's bytes
        if (m_buf.size() < want)
            m_buf.resize(want); // may move them
        // The unread bytes can overlap their new place at the front, which memcpy does not allow.
        if (keep)
            std::memmove(m_buf.data(), m_buf.constData() + from, size_t(keep));
        qsizetype have = keep;
        // A read may deliver less than was asked for. Getting nothing is an error here, because
        // want was limited to the size given at the start.
        while (have < want) {
            const qint64 got = m_file->read(m_buf.data() + have, want - have);
            if (got <= 0)
                fail(PR::FileError, QStringLiteral("cannot read the file at offset %1: %2")
                                        .arg(at + have)
                                        .arg(got < 0 ? m_file->errorString() : QStringLiteral("it ended early")));
            have += got;
        }
        // Set once the window is complete. offset() gives the same value as before the refill, as
        // m_p is now the window's start and m_windowAt is at.
        m_windowAt = at;
        m_base = reinterpret_cast<const unsigned char *>(m_buf.constData());
        m_p = m_base;
        m_end = m_base + have;
    }

    QIODevice *m_file = nullptr; // null: every byte is in the window
    QByteArray m_buf;
    qsizetype m_total;
    qsizetype m_windowAt; // file offset of m_base
    // m_p moves from m_base to m_end; what lies before it has been consumed, and what lies between
    // it and m_end can be handed out without reading the file.
    const unsigned char *m_base = nullptr;
    const unsigned char *m_p = nullptr;
    const unsigned char *m_end = nullptr;
};

// Reads a 16-bit count, then for each parameter a length byte, the name, a 32-bit type word and
// the value. How long the value is follows from the type word's flags and size.
void readParamList(In &in, std::vector<PacketParam> &out, const QString &owner)
{
    const quint16 n = in.u16("a parameter count");
    // A parameter takes at least a name length, one name byte and a type word.
    if (n > in.left() / 6)
        fail(PR::Damaged, QStringLiteral("damaged file: %1 claims %2 parameters at offset %3, more than the file holds")
                              .arg(owner).arg(n).arg(in.offset()));
    out.reserve(n);
    for (int i = 0; i < n; ++i) {
        PacketParam p;
        const int len = in.u8("a parameter name");
        // The length byte has already been consumed, hence the offset minus one in the message.
        if (len == 0)
            fail(PR::Damaged, QStringLiteral("damaged file: a parameter of %1 at offset %2 has no name")
                                  .arg(owner).arg(in.offset() - 1));
        const unsigned char *name = in.take(quint64(len), "a parameter name");
        // Copied at once, because reading the type word may refill the window and invalidate name.
        p.name = QByteArray(reinterpret_cast<const char *>(name), len);
        p.type = in.u32("a parameter type");
        const int size = typeSize(p.type);
        // The value is kept as stored: counts and length prefixes included.
        auto prefix = [&](int bytes, const char *what) {
            const quint64 v = in.uint(bytes, what);
            // Appended lowest byte first, as it stood in the file, so that writeParams can write
            // the value back without knowing its type.
            for (int b = 0; b < bytes; ++b)
                p.value.append(char((v >> (8 * b)) & 0xFF));
            return v;
        };
        if (p.type & kArray) {
            // An array starts with a four-byte count. size is then the width of one element, or of
            // each element's length prefix when the elements vary: three fixed elements of size 2
            // take 6 bytes after the count.
            const quint32 count = quint32(prefix(4, "an array parameter's count"));
            if (p.type & kVarying) {
                if (size != 1 && size != 2 && size != 4)
                    fail(PR::Damaged, QStringLiteral("damaged file: parameter %1 of %2 has a length prefix of %3 bytes")
                                          .arg(QString::fromLatin1(p.name), owner).arg(size));
                // Each element needs at least its prefix, so a larger count cannot be true. This
                // stops the loop below from starting on an absurd count.
                if (count > quint64(in.left()) / quint64(size))
                    in.pastEnd("an array parameter");
                // prefix runs as an argument, before the body of takeInto, so the length bytes
                // land in p.value ahead of the element they belong to.
                for (quint32 e = 0; e < count; ++e)
                    in.takeInto(p.value, prefix(size, "an array element"), "an array element");
            } else {
                // Widened before multiplying, so a large count does not wrap round in 32 bits to a
                // small length.
                in.takeInto(p.value, quint64(count) * quint64(size), "an array parameter");
            }
        } else if (p.type & kVarying) {
            if (size != 1 && size != 2 && size != 4)
                fail(PR::Damaged, QStringLiteral("damaged file: parameter %1 of %2 has a length prefix of %3 bytes")
                                      .arg(QString::fromLatin1(p.name), owner).arg(size));
            in.takeInto(p.value, prefix(size, "a parameter length"), "a parameter value");
        } else {
            in.takeInto(p.value, quint64(size), "a parameter value");
        }
        out.push_back(std::move(p));
    }
}

// budget counts descriptors, including those of nested tables, since the list is flat. With a
// budget of 5 and the fields A, N (2 below it) and B, used goes 1, 2, 4, 5. A level's own
// parameters follow its last field, so a nested table's parameters come before the next field of
// its parent.
void readLevel(In &in, PacketLevel &level, int budget, int depth, const QString &owner)
{
    int used = 0;
    while (used < budget) {
        PacketField f;
        const int len = in.u8("a field descriptor");
        if (len == 0)
            fail(PR::Damaged, QStringLiteral("damaged file: a field of %1 at offset %2 has no name")
                                  .arg(owner).arg(in.offset() - 1));
        if (len > kMaxFieldName)
            fail(PR::Damaged, QStringLiteral("damaged file: a field of %1 at offset %2 has a name of %3 bytes, more than %4")
                                  .arg(owner).arg(in.offset() - 1).arg(len).arg(kMaxFieldName));
        f.name = decode1252(QByteArrayView(in.take(quint64(len), "a field name"), len));
        f.type = in.u32("a field type");
        f.attributes = in.u16("field attributes");
        readParamList(in, f.params, QStringLiteral("field %1").arg(f.name));
        ++used;
        const int code = typeCode(f.type);
        if (code == Nested) {
            // For a nested field the size part of the type word is the number of descriptors below
            // it, not a byte width.
            const int below = typeSize(f.type);
            // Without this bound a nested table could take descriptors that belong to the levels
            // above it.
            if (below > budget - used)
                fail(PR::Damaged, QStringLiteral("damaged file: nested field %1 claims %2 fields below it, only %3 remain")
                                      .arg(f.name).arg(below).arg(budget - used));
            // Limits the recursion, which is otherwise driven by the file's content.
            if (depth + 1 > kMaxDepth)
                fail(PR::Damaged, QStringLiteral("damaged file: tables nested more than %1 deep").arg(kMaxDepth));
            f.child = std::make_shared<PacketLevel>();
            readLevel(in, *f.child, below, depth + 1, QStringLiteral("table %1").arg(f.name));
            // The recursive call has consumed exactly this many descriptors, or it has thrown.
            used += below;
        } else if ((f.type & (kComposite | kArray | kNestedFlag)) || code == Adt || code == Array || code == Reference) {
            // Their sub-fields would be read as fields of this level: stop here.
            fail(PR::Unsupported, QStringLiteral("field %1 has type word 0x%2: arrays, composite and reference fields are not supported")
                                      .arg(f.name).arg(f.type, 8, 16, QLatin1Char('0')));
        }
        level.fields.push_back(std::move(f));
    }
    readParamList(in, level.params, owner);
}

// Decodes the rows of a level and of the tables nested in it. With a null store it takes the same
// steps and makes the same checks but keeps nothing, which is what a checking pass relies on.
class RowReader {
public:
    RowReader(In &in, qsizetype fileBytes) : m_in(in), m_budget(fileBytes) {}

    void rows(const LevelPlan &l, Store *s, quint64 count)
    {
        // The smallest possible row is a status byte and the flags, with every field null. With 2
        // flag bytes that is 3 bytes, so 30 remaining bytes hold at most 10 rows and a larger
        // count is refused before anything is allocated.
        const qsizetype minRow = 1 + l.flagBytes;
        if (count > quint64(m_in.left() / minRow))
            fail(PR::Damaged, QStringLiteral("damaged file: %1 claims %2 rows at offset %3, more than the rest of the file holds")
                                  .arg(levelLabel(l)).arg(count).arg(m_in.offset()));
        // Charged before the rows are made, and in a checking pass as well, so both passes meet
        // the same limit.
        m_budget.rows(l, count);
        // Every row made at once, then filled: a file that turns out damaged is not
        // kept (the caller empties the table).
        qsizetype first = 0;
        if (s) {
            s->appendRows(qsizetype(count));
            // The new rows are the last count of the table: if it held 2 and 3 were added, filling
            // starts at position 2.
            first = s->rowCount() - qsizetype(count);
        }
        for (quint64 i = 0; i < count; ++i)
            row(l, s, i, s ? s->rowAt(int(first + qsizetype(i))) : 0);
    }

private:
    // Row numbers in messages start at 1, while the index passed in starts at 0.
    [[noreturn]] void bad(const LevelPlan &l, quint64 row, const FieldPlan *f, const QString &why)
    {
        QString where = QStringLiteral("row %1 of %2").arg(row + 1).arg(levelLabel(l));
        if (f)
            where = QStringLiteral("field %1 in %2").arg(f->name, where);
        fail(PR::Damaged, QStringLiteral("damaged file: %1 (offset %2): %3").arg(where).arg(m_in.offset()).arg(why));
    }

    const unsigned char *take(quint64 n, const LevelPlan &l, quint64 row, const FieldPlan *f)
    {
        // Tested here so that the message can name the row and field. In::take then cannot run
        // past the end, so its label may stay empty.
        if (n > quint64(m_in.left()))
            bad(l, row, f, QStringLiteral("%1 bytes run past the end of the file").arg(n));
        return m_in.take(n, "");
    }
    quint64 uint(int size, const LevelPlan &l, quint64 row, const FieldPlan *f)
    {
        const unsigned char *q = take(quint64(size), l, row, f);
        quint64 v = 0;
        for (int i = 0; i < size; ++i)
            v |= quint64(q[i]) << (8 * i);
        return v;
    }

    // Reads a status byte, the flags and then the values of the fields not flagged. Each value
    // must be consumed even when s is null or the value is cut, or the fields after it would be
    // read from the wrong place.
    void row(const LevelPlan &l, Store *s, quint64 index, RowId r)
    {
        const quint8 status = *take(1, l, index, nullptr);
        // Only the low two bits are tested; a plain row has both clear.
        if (status & 3)
            fail(PR::ChangeLog, QStringLiteral("the file holds a change log (%1 has a row of status %2); it must be saved with the change log off")
                                    .arg(levelLabel(l)).arg(status));
        // Kept aside: child rows read below move the window the flags were read from.
        QVarLengthArray<unsigned char, 32> flags(l.flagBytes);
        if (l.flagBytes)
            std::memcpy(flags.data(), take(quint64(l.flagBytes), l, index, nullptr), size_t(l.flagBytes));
        const int n = int(l.fields.size());
        for (int k = 0; k < n; ++k) {
            // Four fields share a byte, the first in the lowest bits: field 5 is in byte 1,
            // shifted by 2. A skipped field keeps the state that appendRows gave it.
            if ((flags[k >> 2] >> ((k & 3) * 2)) & 3)
                continue; // null, or not changed: no value follows
            const FieldPlan &f = l.fields[size_t(k)];
            const int col = f.column;
            switch (f.kind) {
            case ValueKind::Int: {
                const quint64 u = uint(f.size, l, index, &f);
                // Extends the sign from f.size bytes to 64 bits. For two bytes holding 0xFFFE, the
                // xor with 0x8000 gives 0x7FFE and taking 0x8000 away gives -2. Eight bytes are
                // full width already, so sign is 0 and the value passes unchanged.
                const quint64 sign = f.size >= 8 ? 0 : quint64(1) << (8 * f.size - 1);
                if (s)
                    s->setInt(r, col, qint64((u ^ sign) - sign));
                break;
            }
            case ValueKind::UInt: {
                // No sign extension here: two bytes of 0xFFFE stay 65534.
                const quint64 u = uint(f.size, l, index, &f);
                if (s)
                    s->setInt(r, col, qint64(u));
                break;
            }
            case ValueKind::Bool: {
                const unsigned char *q = take(quint64(f.size), l, index, &f);
                bool v = false;
                // Any non-zero byte means true, not just the first one, which is the one RowWriter
                // sets.
                for (int i = 0; i < f.size; ++i)
                    v = v || q[i];
                if (s)
                    s->setInt(r, col, v ? 1 : 0);
                break;
            }
            case ValueKind::Float: {
                double v;
                // The bits are copied as they are, and a four-byte value is then widened to
                // double.
                if (f.size == 4) {
                    const quint32 u = quint32(uint(4, l, index, &f));
                    float x;
                    std::memcpy(&x, &u, 4);
                    v = x;
                } else {
                    const quint64 u = uint(8, l, index, &f);
                    std::memcpy(&v, &u, 8);
                }
                if (s)
                    s->setFloat(r, col, v);
                break;
            }
            case ValueKind::Date: {
                // The file holds a signed day count and the store a Julian day. The cast through
                // qint32 keeps days before the file's day zero negative, and widening before the
                // addition avoids 32-bit overflow.
                const qint64 jd = qint64(qint32(quint32(uint(4, l, index, &f)))) + kJulianOffset;
                if (jd > std::numeric_limits<qint32>::max())
                    bad(l, index, &f, QStringLiteral("a date beyond any calendar"));
                if (s)
                    s->setInt(r, col, jd);
                break;
            }
            case ValueKind::Time: {
                const qint32 ms = qint32(quint32(uint(4, l, index, &f)));
                if (s)
                    s->setInt(r, col, ms);
                break;
            }
            case ValueKind::DateTime: {
                const quint64 u = uint(8, l, index, &f);
                double v;
                std::memcpy(&v, &u, 8);
                // Rejects NaN and infinity and bounds the value, since llround has no defined
                // result outside the 64-bit range of about 9.22e18.
                if (!std::isfinite(v) || std::fabs(v) > 9.0e18)
                    bad(l, index, &f, QStringLiteral("a date-time that is not a time"));
                // Milliseconds are rounded to whole ones and moved from the file's day zero to the
                // Julian one that the store counts from.
                if (s)
                    s->setInt(r, col, qint64(std::llround(v)) + kJulianOffset * kMsPerDay);
                break;
            }
            case ValueKind::Text8: {
                const quint64 len = uint(f.size, l, index, &f);
                const unsigned char *q = take(len, l, index, &f);
                if (s) {
                    // The text ends at the field's width or at the first zero byte, whichever
                    // comes first, though all len bytes were consumed. With a width of 5, the
                    // bytes 'A', 'B', 0, 'C' give "AB". A single zero byte gives an empty text and
                    // not null, which is how RowWriter stores one.
                    qsizetype n = qsizetype(len);
                    if (f.width > 0 && n > f.width)
                        n = f.width;
                    if (const void *z = std::memchr(q, 0, size_t(n)))
                        n = static_cast<const unsigned char *>(z) - q;
                    decode1252Into(QByteArrayView(q, n), m_text);
                    s->setText(r, col, m_text);
                }
                break;
            }
            case ValueKind::TextWide:
            case ValueKind::MemoWide: {
                const quint64 len = uint(f.size, l, index, &f);
                if (len & 1)
                    bad(l, index, &f, QStringLiteral("a wide text of an odd number of bytes"));
                const unsigned char *q = take(len, l, index, &f);
                // A wide text of length zero is stored as an empty text, but a wide memo of length
                // zero is left unset.
                if (s && (len || f.kind == ValueKind::TextWide)) {
                    decodeUtf16LeInto(QByteArrayView(q, qsizetype(len)), m_text);
                    s->setText(r, col, m_text);
                }
                break;
            }
            case ValueKind::Memo8: {
                const quint64 len = uint(f.size, l, index, &f);
                const unsigned char *q = take(len, l, index, &f);
                // An empty memo is left unset; RowWriter in turn writes no value for one.
                if (s && len) {
                    decode1252Into(QByteArrayView(q, qsizetype(len)), m_text);
                    s->setText(r, col, m_text);
                }
                break;
            }
            case ValueKind::Blob: {
                const quint64 len = uint(f.size, l, index, &f);
                const unsigned char *q = take(len, l, index, &f);
                // The bytes are copied for the store, since q is valid only until the next take.
                if (s && len)
                    s->setBytes(r, col, QByteArray(reinterpret_cast<const char *>(q), qsizetype(len)));
                break;
            }
            case ValueKind::Raw: {
                // Raw values have a fixed width and no length prefix.
                const unsigned char *q = take(quint64(f.size), l, index, &f);
                if (s)
                    s->setBytes(r, col, QByteArray(reinterpret_cast<const char *>(q), f.size));
                break;
            }
            case ValueKind::Nested: {
                // Rows of the nested table follow its count directly, inside the parent's row.
                // With the top bit set no rows follow, and the table is read as empty.
                quint32 count = quint32(uint(4, l, index, &f));
                if (count & 0x80000000u)
                    count = 0; // rows not fetched
                if (count) {
                    m_budget.table(*f.child);
                    // Recurses in a checking pass too, with a null store, so that damage in nested
                    // rows is found there. flags and f stay usable afterwards, as neither lives in
                    // the window.
                    rows(*f.child, s ? &s->nested(r, col) : nullptr, count);
                }
                break;
            }
            }
        }
    }

    In &m_in;
    MemoryBudget m_budget;
    // Scratch space that each text value overwrites.
    QString m_text;
};

// The packet as it is built. What comes before the rows stays held until the header has
// been completed (it names where the rows start); from the rows on, what is held goes to
// the sink whenever a row ends with a piece's worth. Positions stay valid until then,
// pointers only until the next grow.
class Out {
public:
    explicit Out(PacketSink &sink) : m_sink(sink) {}

    qsizetype size() const { return m_n; }
    char *grow(qsizetype k)
    {
        // m_buf.size() is the room available and m_n the part in use. Room at least doubles when
        // it runs out: asking an empty buffer for 4 bytes makes 260.
        if (m_n + k > m_buf.size())
            m_buf.resize(qMax(m_buf.size() * 2, m_n + k + 256));
        char *p = m_buf.data() + m_n;
        m_n += k;
        return p;
    }
    // Writes the low size bytes and drops the rest, so a negative number comes out in two's
    // complement: -2 in two bytes is FE FF.
    void uint(quint64 v, int size)
    {
        char *p = grow(size);
        for (int i = 0; i < size; ++i)
            p[i] = char((v >> (8 * i)) & 0xFF);
    }
    void bytes(const void *d, qsizetype k)
    {
        // Empty data may come with a null pointer, which memcpy must not be given.
        if (k)
            std::memcpy(grow(k), d, size_t(k));
    }
    char *at(qsizetype pos) { return m_buf.data() + pos; }

    // The header is complete: what follows may go out as it is made.
    void startRows() { m_rows = true; }
    void rowDone()
    {
        // Nested rows end here as well, so a large nested table goes out in pieces before its
        // parent row is finished.
        if (m_rows && m_n >= PacketSink::kPiece)
            flush();
    }
    void flush()
    {
        if (m_n)
            m_sink.put(QByteArrayView(m_buf.constData(), m_n));
        // The buffer keeps its room, and the next bytes overwrite what was sent. Positions noted
        // earlier no longer refer to the same bytes.
        m_n = 0;
    }

private:
    PacketSink &m_sink;
    QByteArray m_buf;
    qsizetype m_n = 0;
    bool m_rows = false;
};

// The largest length that a prefix of size bytes may carry: 255 for one byte, 65,535 for two. Four
// bytes are held to the largest positive 32-bit number.
quint64 prefixCapacity(int size)
{
    return size >= 4 ? quint64(0x7FFFFFFF) : (quint64(1) << (8 * size)) - 1;
}

// The length is written in one byte, so maxSize must not be above 255. An empty name is refused
// here because the reader refuses it too.
void writeName(Out &o, const QByteArray &name, const QString &what, int maxSize)
{
    if (name.isEmpty() || name.size() > maxSize)
        fail(PR::Unsupported, QStringLiteral("%1 cannot be written: a name of %2 bytes").arg(what).arg(name.size()));
    o.uint(quint64(name.size()), 1);
    o.bytes(name.constData(), name.size());
}

void writeParams(Out &o, const std::vector<PacketParam> &params, const QString &owner)
{
    if (params.size() > 0xFFFF)
        fail(PR::Unsupported, QStringLiteral("%1 has too many parameters to write").arg(owner));
    o.uint(params.size(), 2);
    for (const PacketParam &p : params) {
        writeName(o, p.name, QStringLiteral("a parameter of %1").arg(owner), kMaxParamName);
        o.uint(p.type, 4);
        // The value already contains its count and length prefixes, as readParamList kept them, so
        // none is added here.
        o.bytes(p.value.constData(), p.value.size());
    }
}

// Mirrors readLevel: each nested field is followed at once by its whole level, and the level's own
// parameters come last.
void writeLevelMeta(Out &o, const PacketLevel &level, const QString &owner)
{
    for (const PacketField &f : level.fields) {
        writeName(o, encode1252(f.name), QStringLiteral("field %1").arg(f.name), kMaxFieldName);
        std::uint32_t type = f.type;
        if (typeCode(type) == Nested) {
            const int below = f.child ? f.child->descriptorCount() : 0;
            if (below > 0xFFFF)
                fail(PR::Unsupported, QStringLiteral("nested field %1 has too many fields below it").arg(f.name));
            // The size bits are replaced by the child's present descriptor count, because
            // readLevel uses them to find where the nested table ends.
            type = (type & ~kSizeMask) | std::uint32_t(below);
        }
        o.uint(type, 4);
        o.uint(f.attributes, 2);
        writeParams(o, f.params, QStringLiteral("field %1").arg(f.name));
        if (typeCode(type) == Nested) {
            // A nested field without a child still needs an empty parameter list after it, since
            // the reader expects one for every nested level.
            static const PacketLevel empty;
            writeLevelMeta(o, f.child ? *f.child : empty, QStringLiteral("table %1").arg(f.name));
        }
    }
    writeParams(o, level.params, owner);
}

// Writes the rows of a level in the layout that RowReader takes apart, nested rows included.
class RowWriter {
public:
    explicit RowWriter(Out &o) : m_o(o) {}

    void rows(const LevelPlan &l, const Store &s)
    {
        const int n = int(l.fields.size());
        // Local to the call, so the recursion for a nested table does not overwrite the flags its
        // parent is still using.
        QVarLengthArray<char, 32> flags(l.flagBytes);
        for (int i = 0; i < s.rowCount(); ++i) {
            const RowId r = s.rowAt(i);
            // The flags lead the values, so they are worked out first: the values may
            // have gone to the file by the time the row ends.
            std::memset(flags.data(), 0, size_t(l.flagBytes));
            for (int k = 0; k < n; ++k)
                if (!present(l.fields[size_t(k)], s, r))
                    flags[k >> 2] = char(flags[k >> 2] | (1 << ((k & 3) * 2)));
            // Status 0 marks a plain row; RowReader refuses one with either of the low two bits
            // set.
            m_o.uint(0, 1);
            m_o.bytes(flags.constData(), l.flagBytes);
            // Goes by the flags just written, so flags and values cannot disagree about which
            // fields follow.
            for (int k = 0; k < n; ++k)
                if (!((flags[k >> 2] >> ((k & 3) * 2)) & 3))
                    value(l.fields[size_t(k)], s, r);
            m_o.rowDone();
        }
    }

private:
    // Whether the field has a value in the file; a null one (nothing written) has none,
    // and neither has an empty memo or blob.
    static bool present(const FieldPlan &f, const Store &s, RowId r)
    {
        const int col = f.column;
        switch (f.kind) {
        // A nested table has a value even when it is empty: its row count, which is then 0.
        case ValueKind::Nested: return true;
        case ValueKind::MemoWide:
        case ValueKind::Memo8: return !s.isNull(r, col) && s.textRef(r, col).len != 0;
        case ValueKind::Blob: return !s.isNull(r, col) && !s.bytesValue(r, col).isEmpty();
        default: return !s.isNull(r, col);
        }
    }

    // Writes the value of a field that has one.
    void value(const FieldPlan &f, const Store &s, RowId r)
    {
        const int col = f.column;
        switch (f.kind) {
        case ValueKind::Nested: {
            // No nested store is written like an empty one, with a count of 0.
            const Store *c = s.nestedIfAny(r, col);
            const int count = c ? c->rowCount() : 0;
            m_o.uint(quint64(count), 4);
            if (count)
                rows(*f.child, *c);
            return;
        }
        case ValueKind::Int:
        case ValueKind::UInt:
            // One path serves signed and unsigned values, as they differ only in how the reader
            // widens them.
            m_o.uint(quint64(s.intValue(r, col)), f.size);
            return;
        case ValueKind::Bool: {
            char *p = m_o.grow(f.size);
            // grow hands out bytes that may hold old content, so the rest of a wider Bool has to
            // be cleared.
            std::memset(p, 0, size_t(f.size));
            p[0] = s.intValue(r, col) ? 1 : 0;
            return;
        }
        case ValueKind::Float: {
            const double v = s.floatValue(r, col);
            if (f.size == 4) {
                // Stored in four bytes, a value keeps about seven significant digits.
                const float x = float(v);
                quint32 u;
                std::memcpy(&u, &x, 4);
                m_o.uint(u, 4);
            } else {
                quint64 u;
                std::memcpy(&u, &v, 8);
                m_o.uint(u, 8);
            }
            return;
        }
        case ValueKind::Date:
            // Reverses the shift made on reading. A date before the file's day zero is negative
            // and is read back through the signed 32-bit cast.
            m_o.uint(quint64(s.intValue(r, col) - kJulianOffset), 4);
            return;
        case ValueKind::Time:
            m_o.uint(quint64(s.intValue(r, col)), 4);
            return;
        case ValueKind::DateTime: {
            // A double holds whole milliseconds exactly up to 2^53, so date-times within that
            // range come back unchanged.
            const double v = double(s.intValue(r, col) - kJulianOffset * kMsPerDay);
            quint64 u;
            std::memcpy(&u, &v, 8);
            m_o.uint(u, 8);
            return;
        }
        case ValueKind::Text8:
            text8(f, s.textRef(r, col));
            return;
        case ValueKind::TextWide:
            wide(f, s.textRef(r, col), true);
            return;
        case ValueKind::MemoWide:
            wide(f, s.textRef(r, col), false);
            return;
        case ValueKind::Memo8: {
            const Store::TextRef t = s.textRef(r, col);
            m_bytes.clear();
            // A memo is passed on at full length; if it does not fit its prefix, lengthAndBytes
            // fails instead of cutting it.
            append1252(t, t.len);
            lengthAndBytes(f, m_bytes);
            return;
        }
        case ValueKind::Blob:
            lengthAndBytes(f, s.bytesValue(r, col));
            return;
        case ValueKind::Raw: {
            const QByteArray b = s.bytesValue(r, col);
            char *p = m_o.grow(f.size);
            // Short values are filled up with zero bytes and long ones cut: 3 bytes in a field of
            // 8 are followed by five zeros.
            std::memset(p, 0, size_t(f.size));
            std::memcpy(p, b.constData(), size_t(qMin<qsizetype>(b.size(), f.size)));
            return;
        }
        }
    }

    // A narrow text holds one Latin-1 byte per character. Those bytes that mean something else in
    // code page 1252 become '?', the others are copied. chars must not exceed t.len.
    void append1252(const Store::TextRef &t, quint64 chars)
    {
        if (!t.wide) {
            const auto *p = reinterpret_cast<const unsigned char *>(t.data);
            for (quint64 i = 0; i < chars; ++i)
                m_bytes.append(latin1Differs(p[i]) ? '?' : char(p[i]));
        } else {
            encode1252Append(QStringView(reinterpret_cast<const QChar *>(t.data), qsizetype(chars)), m_bytes);
        }
    }

    void lengthAndBytes(const FieldPlan &f, const QByteArray &b)
    {
        // Refused and not cut, as part of a memo or blob would pass for the whole: a one-byte
        // prefix takes up to 255 bytes.
        if (quint64(b.size()) > prefixCapacity(f.size))
            fail(PR::Unsupported, QStringLiteral("a value of field %1 is too long for the file (%2 bytes)")
                                      .arg(f.name).arg(b.size()));
        m_o.uint(quint64(b.size()), f.size);
        m_o.bytes(b.constData(), b.size());
    }

    void text8(const FieldPlan &f, const Store::TextRef &t)
    {
        // Cut twice, by the field's size in characters and then by what the prefix can express in
        // bytes. With a size of 300 and a one-byte prefix, 400 characters become 300 and then 255
        // bytes.
        quint64 chars = t.len;
        if (f.defSize > 0)
            chars = qMin<quint64>(chars, quint64(f.defSize));
        m_bytes.clear();
        append1252(t, chars);
        const quint64 cap = prefixCapacity(f.size);
        if (quint64(m_bytes.size()) > cap)
            m_bytes.truncate(qsizetype(cap));
        if (m_bytes.isEmpty())
            m_bytes.append('\0'); // an empty 8-bit text is stored as one zero byte
        m_o.uint(quint64(m_bytes.size()), f.size);
        m_o.bytes(m_bytes.constData(), m_bytes.size());
    }

    void wide(const FieldPlan &f, const Store::TextRef &t, bool cut)
    {
        quint64 chars = t.len;
        if (cut && f.defSize > 0)
            chars = qMin<quint64>(chars, quint64(f.defSize));
        // The prefix counts bytes and each unit takes two: a one-byte prefix allows 255 / 2 = 127
        // units, or 254 bytes.
        chars = qMin<quint64>(chars, prefixCapacity(f.size) / 2);
        // Latin-1 bytes equal the first 256 UTF-16 code units, so each one just gets a zero high
        // byte.
        if (!t.wide) {
            m_o.uint(chars * 2, f.size);
            char *p = m_o.grow(qsizetype(chars * 2));
            for (quint64 i = 0; i < chars; ++i) {
                p[2 * i] = t.data[i];
                p[2 * i + 1] = 0;
            }
            return;
        }
        const auto *q = reinterpret_cast<const char16_t *>(t.data);
        // Has to come before the length is written. If units 5 and 6 form a pair and the cut is at
        // 5, four units are written.
        if (chars < t.len && chars > 0 && QChar::isHighSurrogate(q[chars - 1]))
            --chars; // never split a surrogate pair
        m_o.uint(chars * 2, f.size);
        char *p = m_o.grow(qsizetype(chars * 2));
        for (quint64 i = 0; i < chars; ++i) {
            // Split by hand so that the file is little-endian on any machine.
            p[2 * i] = char(q[i] & 0xFF);
            p[2 * i + 1] = char(q[i] >> 8);
        }
    }

    Out &m_o;
    QByteArray m_bytes;
};

} // namespace

bool looksBinary(QByteArrayView bytes)
{
    // The length is tested first, so an input shorter than the signature is not read past its end.
    return bytes.size() >= 4 && std::memcmp(bytes.data(), kSignature, 4) == 0;
}

// Keeps a view, so the bytes must outlive the reader.
PacketBinaryReader::PacketBinaryReader(QByteArrayView bytes) : m_bytes(bytes), m_size(bytes.size()) {}

// Keeps a pointer to the open file, which must outlive the reader, and works with the size given
// here from then on.
PacketBinaryReader::PacketBinaryReader(QIODevice &file, qsizetype size) : m_file(&file), m_size(size) {}

// Only the declaration lives in the header: In is private to this file.
template <typename F>
static void walk(QIODevice *file, QByteArrayView bytes, qsizetype size, qsizetype at, F &&f)
{
    // Each walk builds a new In at the given offset, seeking again for a file. That is what lets
    // readRows run more than once. f must not keep the reference, as the In ends with the walk.
    if (file) {
        In in(*file, size, at);
        f(in);
    } else {
        In in(bytes, at);
        f(in);
    }
}

void PacketBinaryReader::readMeta(PacketLevel &top)
{
    QByteArray head;
    // Takes no more than the file has, so a short file of another kind is reported as not a packet
    // and not as a damaged one.
    walk(m_file, m_bytes, m_size, 0, [&](In &in) { in.takeInto(head, quint64(qMin<qsizetype>(m_size, kHeaderSize)), "the header"); });
    if (!looksBinary(head))
        fail(PR::NotAPacket, QStringLiteral("not a data packet: the file does not start with its signature"));
    if (m_size < kHeaderSize)
        fail(PR::Damaged, QStringLiteral("damaged file: %1 bytes, shorter than the header").arg(m_size));
    // Reads on from the copied header, just behind the four signature bytes.
    In h(head, 4);
    const quint16 major = h.u16("the header");
    const quint16 minor = h.u16("the header");
    if (major > 3 || minor > 3)
        fail(PR::BadVersion, QStringLiteral("the file is of version %1.%2; this program reads up to 3").arg(major).arg(minor));
    const quint32 headerSize = h.u32("the header");
    const quint16 descriptors = h.u16("the header");
    m_topRows = h.u32("the header");
    const quint32 flags = h.u32("the header");
    const quint16 rowOffset = h.u16("the header");
    // A larger header than this program knows is accepted and its extra bytes are skipped, since
    // the metadata is read from headerSize on. The upper bound keeps that position inside the
    // file.
    if (headerSize < quint32(kHeaderSize) || headerSize > quint32(m_size))
        fail(PR::Damaged, QStringLiteral("damaged file: a header size of %1").arg(headerSize));
    if (!(flags & 1))
        fail(PR::Unsupported, QStringLiteral("the file holds rows without their metadata"));
    // readLevel appends its fields, so whatever the caller's level held before must go first.
    top = PacketLevel();
    qsizetype metaEnd = 0;
    walk(m_file, m_bytes, m_size, qsizetype(headerSize), [&](In &in) {
        readLevel(in, top, descriptors, 0, QStringLiteral("the top table"));
        metaEnd = in.offset();
    });
    // Without a stated row offset, the rows begin right behind the metadata.
    m_rowsAt = metaEnd;
    if (flags & 2) {
        // The stated offset may leave a gap behind the metadata but may not point back into it.
        if (rowOffset < metaEnd || rowOffset > m_size)
            fail(PR::Damaged, QStringLiteral("damaged file: rows said to start at offset %1, the metadata ends at %2")
                                  .arg(rowOffset).arg(metaEnd));
        m_rowsAt = rowOffset;
    }
}

// Needs readMeta to have run, since m_rowsAt and m_topRows come from there.
void PacketBinaryReader::readRows(const LevelPlan &plan, Store *dest)
{
    walk(m_file, m_bytes, m_size, m_rowsAt, [&](In &in) {
        RowReader(in, m_size).rows(plan, dest, m_topRows);
        // The last row must end exactly at the end of the file. This is found after dest has been
        // filled, so on failure the caller has to empty it.
        if (in.left() != 0)
            fail(PR::Damaged, QStringLiteral("damaged file: %1 bytes after the last row (offset %2)")
                                  .arg(in.left()).arg(in.offset()));
    });
}

void writeBinaryPacket(const PacketLevel &meta, const LevelPlan &plan, const Store &rows, PacketSink &sink)
{
    const int descriptors = meta.descriptorCount();
    // Tested before anything reaches the sink, because the header has two bytes for this count.
    if (descriptors > 0xFFFF)
        fail(PR::Unsupported, QStringLiteral("%1 fields are more than a file holds").arg(descriptors));
    Out o(sink);
    o.bytes(kSignature, 4);
    o.uint(meta.anyCodeAbove(11) ? 2 : 1, 2);
    o.uint(0, 2);
    o.uint(kHeaderSize, 4);
    o.uint(quint64(descriptors), 2);
    o.uint(quint64(rows.rowCount()), 4);
    // The flags and the row offset are written as zeros for now and filled in once the metadata's
    // end is known. A position is kept and not a pointer, because the buffer may move as it grows.
    const qsizetype flagsAt = o.size();
    o.uint(0, 4);
    o.uint(0, 2);
    writeLevelMeta(o, meta, QStringLiteral("the top table"));
    const qsizetype metaEnd = o.size();
    const bool offsetFits = metaEnd <= 0xFFFF;
    char *h = o.at(flagsAt);
    // Bit 0 says that metadata is present and bit 1 that the row offset is valid. Metadata ending
    // beyond 65,535 does not fit the field, so bit 1 stays clear and readMeta takes the rows to
    // follow the metadata.
    h[0] = offsetFits ? 3 : 1;
    if (offsetFits) {
        // Low byte first: an end at 300 (0x012C) is written as 2C 01.
        h[4] = char(metaEnd & 0xFF);
        h[5] = char(metaEnd >> 8);
    }
    // Must follow the patching above, since after a flush the header bytes are no longer in the
    // buffer.
    o.startRows();
    RowWriter(o).rows(plan, rows);
    // Sends what is left below a full piece; for a small packet that is all of it, header
    // included.
    o.flush();
}

} // namespace ds::packet
