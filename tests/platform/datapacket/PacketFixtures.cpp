/*
 * Builds table definitions, fills stores with repeatable pseudo-random rows, and compares two
 * stores value by value. Each definition is paired with a function that fills it by column number,
 * so the order of the columns and the indices used in the fill must change together. The generated
 * fills pass one Gen by reference through all their helpers; every draw moves its state, so an
 * added or removed draw changes what follows for the same seed. Rows are appended before their
 * children are filled, level by level, and differences() later walks two such trees in step.
 */
#include "PacketFixtures.h"

#include <QDate>

namespace fixtures {

using namespace ds;

QByteArray hex(const char *text)
{
    QByteArray digits;
    for (const char *p = text; *p; ++p)
        if (!QChar::isSpace(uchar(*p)))
            digits.append(*p);
    return QByteArray::fromHex(digits);
}

// The first line is the 24-byte header. Its last word, 4e 00, says that the rows start at byte 78:
// 24 of header and 54 of metadata. The 03 00 at byte 12 counts the descriptors of both levels: ID,
// Items and Name. The last line is the one row: status and flags, ID 1, a child count of 2, then
// status, flags, length and text for each child.
const char *const kExampleHex =
    "96 19 e0 bd 02 00 00 00 18 00 00 00 03 00 01 00 00 00 03 00 00 00 4e 00"
    "02 49 44 04 00 01 00 00 00 00 00"
    "05 49 74 65 6d 73 01 00 0e 05 00 00 00 00"
    "04 4e 61 6d 65 01 00 49 00 00 00 01 00 05 57 49 44 54 48 02 00 02 00 0a 00"
    "00 00 00 00"
    "00 00 01 00 00 00 02 00 00 00 00 00 03 61 62 63 00 00 01 78";

std::shared_ptr<const TableDef> exampleDef()
{
    TableDef items("Items");
    items.text("Name", 10);
    auto root = std::make_shared<TableDef>("Example");
    root->integer("ID");
    root->nested("Items", items);
    return root;
}

std::unique_ptr<Store> exampleRows()
{
    auto s = std::make_unique<Store>(exampleDef());
    const RowId r = s->appendRow();
    s->setInt(r, 0, 1);
    Store &c = s->nested(r, 1);
    c.setText(c.appendRow(), 0, u"abc");
    c.setText(c.appendRow(), 0, u"x");
    return s;
}

namespace {

// A small deterministic generator, the same on every machine.
struct Gen {
    quint32 state;
    quint32 next()
    {
        // Unsigned arithmetic wraps modulo 2^32, so no step overflows. The low 8 bits, the least
        // random ones in this kind of generator, are dropped, which leaves 0 to 16777215.
        state = state * 1664525u + 1013904223u;
        return state >> 8;
    }
    // n must be above zero, as it is a divisor; the result is 0 to n - 1.
    int below(int n) { return int(next() % quint32(n)); }
    bool chance(int inN) { return below(inN) == 0; }
};

QString pick(Gen &g, const QStringList &choices)
{
    return choices[g.below(int(choices.size()))];
}

// Texts that stress the coders: empty, markup characters, line breaks, and characters
// outside ASCII (8-bit ones stay inside Windows-1252).
QString text8(Gen &g, int size)
{
    static const QStringList pieces = {
        QString(), QStringLiteral("Zona"), QStringLiteral("a<b>&\"c'"), QStringLiteral("l\xednea\r\n2\t"),
        QStringLiteral("\u20ac\xe9\xf1\xfc"), QStringLiteral("  "), QStringLiteral("123456789012345678901234567890"),
    };
    return pick(g, pieces).left(size);
}

QString textWide(Gen &g, int size)
{
    static const QStringList pieces = {
        QString(), QStringLiteral("Entrada"), QStringLiteral("<&>\"'"), QStringLiteral("x\ny\rz\tw\x01"),
        QStringLiteral("\u03a9\u4e2d\u00e9\U0001F600"), QStringLiteral("Garaje \u2013 puerta"),
        QStringLiteral("abcdefghijklmnopqrstuvwxyzabcdefghijklmnopqrstuvwxyz"),
    };
    QString t = pick(g, pieces).left(size);
    // Cutting by UTF-16 units can split the emoji, which takes two. A size of 4 would leave that
    // piece ending in a lone high surrogate, so the half is dropped and three characters remain.
    if (!t.isEmpty() && t.back().isHighSurrogate())
        t.chop(1);
    return t;
}

QString memo(Gen &g)
{
    static const QStringList pieces = {
        QStringLiteral("Calle Mayor 1\r\n28001 Madrid"), QStringLiteral("nota <importante> & \"urgente\""),
        QStringLiteral("\xe1\xe9\xed\xf3\xfa \u20ac"), QString(300, u'm'),
    };
    return pick(g, pieces);
}

qint64 julian(Gen &g)
{
    // Adds 0 to 72999 days, so the dates run from 1900-01-01 into November 2099.
    return QDate(1900, 1, 1).toJulianDay() + g.below(200 * 365);
}

qint64 msOfDay(Gen &g)
{
    return g.below(86400000);
}

// Makes the field null about once in six calls and otherwise runs set. The null draw comes first,
// and a null skips the draws inside set, so the order matters for repeatable tables. set runs
// before this returns, which lets the callers' lambdas capture locals by reference.
void maybe(Gen &g, Store &s, RowId r, int f, const std::function<void()> &set)
{
    if (g.chance(6))
        s.setNull(r, f);
    else
        set();
}

void fillGrand(Store &s, int rows, Gen &g)
{
    for (int i = 0; i < rows; ++i) {
        const RowId r = s.appendRow();
        s.setInt(r, 0, i + 1);
        maybe(g, s, r, 1, [&] { s.setText(r, 1, text8(g, 300)); });
        maybe(g, s, r, 2, [&] { s.setText(r, 2, textWide(g, 127)); });
        maybe(g, s, r, 3, [&] { s.setInt(r, 3, g.below(2)); });
        if (!g.chance(3))
            s.setText(r, 4, memo(g));
    }
}

// The first three parents get 0, 1 and 3 children, capped at fanout, without a draw, so even a
// small table has these cases whatever the seed. Later parents draw 0 to fanout inclusive. With
// fanout 2 the third parent gets 2.
int childCount(Gen &g, int index, int fanout)
{
    if (index < 3)
        return qMin(index == 0 ? 0 : index == 1 ? 1 : 3, fanout);
    return g.below(fanout + 1);
}

void fillKids(Store &s, int rows, int fanout, Gen &g)
{
    for (int i = 0; i < rows; ++i) {
        const RowId r = s.appendRow();
        s.setInt(r, 0, -i);
        maybe(g, s, r, 1, [&] { s.setText(r, 1, textWide(g, 16)); });
        const int n = childCount(g, i, fanout);
        // nested() is not called for a row without children; differences() therefore has to accept
        // a missing child store, and counts it as zero rows.
        if (n)
            fillGrand(s.nested(r, 2), n, g);
        // A date-time is held as milliseconds: day number times 86400000 plus the time of day.
        // julian() returns qint64, which keeps the product, above 2 * 10^14, from overflowing an
        // int.
        maybe(g, s, r, 3, [&] { s.setInt(r, 3, julian(g) * 86400000 + msOfDay(g)); });
    }
}

} // namespace

std::shared_ptr<const TableDef> ourTypesDef()
{
    TableDef grand("CDSet_Grand");
    grand.integer("_ID");
    grand.text("_Long", 300);
    grand.wideText("_WideLong", 127);
    grand.boolean("_On");
    grand.memo("_Memo");
    TableDef kid("CDSet_Kid");
    kid.integer("_ID");
    kid.wideText("_Nome", 16);
    kid.nested("_Grand", grand);
    kid.dateTime("_When");
    TableDef none("CDSet_None");
    none.integer("_ID");
    auto root = std::make_shared<TableDef>("CDSet_Root");
    root->integer("_ID");
    root->nested("_Kids", kid);
    root->boolean("_Flag");
    root->wideText("_NomeCliente", 30);
    root->text("_Token", 6);
    root->date("_Day");
    root->time("_At");
    root->dateTime("_Stamp");
    root->memo("_Nota");
    // This is column 9, which fillOurTypes() leaves alone, so each row it makes has a nested field
    // without rows. A reader that lost its place there would misread _Last.
    root->nested("_Empty", none);
    root->integer("_Last");
    return root;
}

void fillOurTypes(Store &s, int rows, int fanout, unsigned seed)
{
    Gen g{seed};
    for (int i = 0; i < rows; ++i) {
        const RowId r = s.appendRow();
        // Rows 1 and 2 hold the lowest and highest 32-bit values, the others their index. With
        // fanout 3 or more, row 2 also gets three children, which in turn get 0, 1 and 3
        // grandchildren.
        s.setInt(r, 0, i == 1 ? std::numeric_limits<qint32>::min() : i == 2 ? std::numeric_limits<qint32>::max() : i);
        const int n = childCount(g, i, fanout);
        if (n)
            fillKids(s.nested(r, 1), n, fanout, g);
        maybe(g, s, r, 2, [&] { s.setInt(r, 2, g.below(2)); });
        maybe(g, s, r, 3, [&] { s.setText(r, 3, textWide(g, 30)); });
        maybe(g, s, r, 4, [&] { s.setText(r, 4, text8(g, 6)); });
        maybe(g, s, r, 5, [&] { s.setInt(r, 5, julian(g)); });
        maybe(g, s, r, 6, [&] { s.setInt(r, 6, msOfDay(g)); });
        maybe(g, s, r, 7, [&] { s.setInt(r, 7, julian(g) * 86400000 + msOfDay(g)); });
        if (!g.chance(3))
            s.setText(r, 8, memo(g));
        maybe(g, s, r, 10, [&] { s.setInt(r, 10, qint64(g.next()) - 0x800000); });
    }
}

std::shared_ptr<const TableDef> allTypesDef()
{
    TableDef kid("CDSet_AllKid");
    kid.integer("i");
    kid.add("bcd", FieldType::Bcd, 8);
    kid.text("s", 20);
    auto root = std::make_shared<TableDef>("CDSet_All");
    root->add("i8", FieldType::Int8);
    root->add("i16", FieldType::Int16);
    root->add("i64", FieldType::Int64);
    root->add("u8", FieldType::UInt8);
    root->add("u16", FieldType::UInt16);
    root->add("u32", FieldType::UInt32);
    root->add("u64", FieldType::UInt64);
    root->add("sg", FieldType::Single);
    root->add("db", FieldType::Double);
    root->add("cur", FieldType::Currency);
    root->add("bcd", FieldType::Bcd, 34);
    root->add("byt", FieldType::Bytes, 16);
    root->add("vb", FieldType::VarBytes, 100);
    FieldDef &blob = root->add("blob", FieldType::Blob);
    blob.blobSubtype = QStringLiteral("Binary");
    FieldDef &gfx = root->add("gfx", FieldType::Blob);
    gfx.blobSubtype = QStringLiteral("Graphics");
    root->add("wm", FieldType::WideMemo);
    root->nested("kids", kid);
    return root;
}

void fillAllTypes(Store &s, int rows, unsigned seed)
{
    Gen g{seed};
    auto bytes = [&](int n) {
        QByteArray b(n, Qt::Uninitialized);
        for (char &c : b)
            c = char(g.next());
        return b;
    };
    for (int i = 0; i < rows; ++i) {
        const RowId r = s.appendRow();
        // Even rows take the highest value of each integer type and odd rows the lowest, so two
        // rows reach both ends except where maybe() gives a null.
        const bool lo = i % 2;
        maybe(g, s, r, 0, [&] { s.setInt(r, 0, lo ? -128 : 127); });
        maybe(g, s, r, 1, [&] { s.setInt(r, 1, lo ? -32768 : 32767); });
        maybe(g, s, r, 2, [&] { s.setInt(r, 2, lo ? std::numeric_limits<qint64>::min() : std::numeric_limits<qint64>::max()); });
        maybe(g, s, r, 3, [&] { s.setInt(r, 3, lo ? 0 : 255); });
        maybe(g, s, r, 4, [&] { s.setInt(r, 4, lo ? 0 : 65535); });
        maybe(g, s, r, 5, [&] { s.setInt(r, 5, lo ? 0 : 4294967295LL); });
        maybe(g, s, r, 6, [&] { s.setInt(r, 6, lo ? 0 : -1); }); // all bits set: the largest unsigned
        // Steps of 1/64 from -500 to 1062.484375 fit a 4-byte float exactly, so the value survives
        // the narrower storage and the exact comparison in differences().
        maybe(g, s, r, 7, [&] { s.setFloat(r, 7, double(float(g.below(100000)) / 64.0f - 500.0f)); });
        maybe(g, s, r, 8, [&] { s.setFloat(r, 8, (double(g.next()) - 8e6) / 3.0e5); });
        maybe(g, s, r, 9, [&] { s.setFloat(r, 9, g.below(1000000) / 100.0); });
        maybe(g, s, r, 10, [&] { s.setBytes(r, 10, bytes(34)); });
        maybe(g, s, r, 11, [&] { s.setBytes(r, 11, bytes(16)); });
        maybe(g, s, r, 12, [&] { s.setBytes(r, 12, bytes(1 + g.below(100))); });
        maybe(g, s, r, 13, [&] { s.setBytes(r, 13, bytes(1 + g.below(2000))); });
        maybe(g, s, r, 14, [&] { s.setBytes(r, 14, bytes(1 + g.below(50))); });
        maybe(g, s, r, 15, [&] { s.setText(r, 15, QStringLiteral("wide \u4e2d\u6587 memo %1").arg(i)); });
        const int n = i % 4;
        if (n) {
            Store &k = s.nested(r, 16);
            for (int j = 0; j < n; ++j) {
                const RowId c = k.appendRow();
                k.setInt(c, 0, j);
                maybe(g, k, c, 1, [&] { k.setBytes(c, 1, bytes(8)); });
                maybe(g, k, c, 2, [&] { k.setText(c, 2, text8(g, 20)); });
            }
        }
    }
}

// Rows are matched by position, not by RowId, and the first mismatch ends the walk. Of the two
// definitions just the field counts are compared: types and names come from a for both sides, so b
// must have the same column types. When values differ inside a nested table, the message names the
// child table and child row, not the parent row.
QString differences(const Store &a, const Store &b)
{
    const TableDef &da = a.def();
    if (da.fieldCount() != b.def().fieldCount())
        return QStringLiteral("%1: %2 fields against %3").arg(da.name).arg(da.fieldCount()).arg(b.def().fieldCount());
    if (a.rowCount() != b.rowCount())
        return QStringLiteral("%1: %2 rows against %3").arg(da.name).arg(a.rowCount()).arg(b.rowCount());
    for (int i = 0; i < a.rowCount(); ++i) {
        const RowId ra = a.rowAt(i), rb = b.rowAt(i);
        for (int f = 0; f < da.fieldCount(); ++f) {
            const FieldDef &fd = da.field(f);
            const QString where = QStringLiteral("%1 row %2 field %3").arg(da.name).arg(i + 1).arg(fd.name);
            if (fd.type == FieldType::Nested) {
                // A missing child store and an empty one count as equal. The recursion runs when
                // both sides have the same non-zero row count, so neither pointer is null there.
                const Store *ca = a.nestedIfAny(ra, f), *cb = b.nestedIfAny(rb, f);
                const int na = ca ? ca->rowCount() : 0, nb = cb ? cb->rowCount() : 0;
                if (na != nb)
                    return QStringLiteral("%1: %2 child rows against %3").arg(where).arg(na).arg(nb);
                if (na) {
                    const QString d = differences(*ca, *cb);
                    if (!d.isEmpty())
                        return d;
                }
                continue;
            }
            // Null is settled before values: null against 0 or against an empty text is a
            // difference, and the getters below run when both sides hold a value.
            if (a.isNull(ra, f) != b.isNull(rb, f))
                return QStringLiteral("%1: null %2 against %3").arg(where).arg(a.isNull(ra, f)).arg(b.isNull(rb, f));
            if (a.isNull(ra, f))
                continue;
            switch (storageKind(fd.type)) {
            case StorageKind::Float:
                if (a.floatValue(ra, f) != b.floatValue(rb, f))
                    return QStringLiteral("%1: %2 against %3").arg(where).arg(a.floatValue(ra, f)).arg(b.floatValue(rb, f));
                break;
            case StorageKind::Text:
                // The three texts go in with one arg() call, so a value that contains "%2" is not
                // taken for a placeholder.
                if (a.textValue(ra, f) != b.textValue(rb, f))
                    return QStringLiteral("%1: \"%2\" against \"%3\"").arg(where, a.textValue(ra, f), b.textValue(rb, f));
                break;
            case StorageKind::Bytes:
                if (a.bytesValue(ra, f) != b.bytesValue(rb, f))
                    return QStringLiteral("%1: %2 against %3")
                        .arg(where, QString::fromLatin1(a.bytesValue(ra, f).toHex()), QString::fromLatin1(b.bytesValue(rb, f).toHex()));
                break;
            default:
                if (a.intValue(ra, f) != b.intValue(rb, f))
                    return QStringLiteral("%1: %2 against %3").arg(where).arg(a.intValue(ra, f)).arg(b.intValue(rb, f));
            }
        }
    }
    return {};
}

} // namespace fixtures
