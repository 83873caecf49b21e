/*
 * Checks the binary packet form byte by byte in both directions. The writing tests build small
 * tables, write them and compare the bytes at known offsets; the reading tests put packets
 * together with le(), descriptor() and packetOf() and check what DataPacket::read() makes of them.
 * values() joins the two: it compares the written row, then loads the same bytes back. Expected
 * bytes are spelled out, not taken from the writer, so a mistake shared by writer and reader would
 * still show. Each test makes its own data and depends on no other.
 */
#include "PacketFixtures.h"
#include "support/TestRegistry.h"

#include <QDate>
#include <QTest>

using namespace ds;
using fixtures::hex;

namespace {

// Gives the low size bytes of v, lowest first: le(0x00490001, 4) is 01 00 49 00. size may be at
// most 8, since a shift by 64 bits or more is undefined, and higher bytes of v are dropped without
// notice.
QByteArray le(quint64 v, int size)
{
    QByteArray b;
    for (int i = 0; i < size; ++i)
        b.append(char(v >> (8 * i)));
    return b;
}

// A descriptor: name, type word, no attributes, the given parameter block (count first).
QByteArray descriptor(const QByteArray &name, quint32 type, const QByteArray &params = hex("00 00"))
{
    // The length of the name has one byte, so names must stay under 256 bytes. descriptor("F",
    // 0x00010004) gives 01 46, 04 00 01 00, 00 00 and 00 00, ten bytes.
    return le(quint64(name.size()), 1) + name + le(type, 4) + le(0, 2) + params;
}

// A whole file: header, the descriptors (level parameter blocks included), the rows.
QByteArray packetOf(const QByteArray &meta, int descriptors, int rows, const QByteArray &rowBytes)
{
    // Twelve fixed bytes and four numbers make the 24-byte header. The last number, 24 plus the
    // metadata size, is where the rows start and must fit 16 bits. descriptors counts the fields
    // of all levels, not just the top one, and the caller must match it to meta by hand.
    return hex("96 19 e0 bd 02 00 00 00 18 00 00 00") + le(quint64(descriptors), 2) + le(quint64(rows), 4)
           + le(3, 4) + le(quint64(24 + meta.size()), 2) + meta + rowBytes;
}

QByteArray rowsOf(const QByteArray &file)
{
    // Bytes 22 and 23 hold the start of the rows: 4e 00 in the worked example gives 78. quint8
    // keeps a byte above 127 from being sign-extended, which would set the high bits of the
    // result.
    const int at = quint8(file[22]) | (quint8(file[23]) << 8);
    return file.mid(at);
}

std::shared_ptr<const TableDef> oneField(FieldType type, int size)
{
    auto def = std::make_shared<TableDef>("T");
    def->add("F", type, size);
    return def;
}

// A QString goes through setText(); anything else goes through setValue(), including the invalid
// QVariant that stands for null.
QByteArray writeOne(FieldType type, int size, const QVariant &v)
{
    Store s(oneField(type, size));
    const RowId r = s.appendRow();
    if (v.typeId() == QMetaType::QString)
        s.setText(r, 0, v.toString()); // an empty text stays an empty text, not null
    else
        s.setValue(r, 0, v);
    QByteArray out;
    if (const PacketResult w = DataPacket::writeStore(s, PacketForm::Binary, out); !w)
        qWarning() << w.message();
    return out;
}

} // namespace

// Qt Test runs each private slot as a test, and calls a slot x once for every row that x_data()
// sets up.
class TstBinaryForm : public QObject {
    Q_OBJECT
private slots:
    void workedExampleIsWrittenExactly()
    {
        QByteArray out;
        QVERIFY(DataPacket::writeStore(*fixtures::exampleRows(), PacketForm::Binary, out));
        // 24 bytes of header, 54 of metadata and 20 of rows.
        QCOMPARE(out.size(), 98);
        QCOMPARE(out.toHex(' '), hex(fixtures::kExampleHex).toHex(' '));
    }

    void workedExampleReadsBack()
    {
        Packet p;
        const PacketResult r = DataPacket::read(hex(fixtures::kExampleHex), p);
        QVERIFY2(r, qPrintable(r.message()));
        QCOMPARE(p.meta.fields.size(), size_t(2));
        QCOMPARE(p.meta.fields[0].name, QStringLiteral("ID"));
        // p.meta keeps the type words as stored, while p.def holds the field types made from them.
        // The low half of a word is the size of the value for a number, the size of the length
        // prefix for text, and the count of fields below for a nested field: 0x050E0001 has one,
        // Name.
        QCOMPARE(p.meta.fields[0].type, 0x00010004u);
        QCOMPARE(p.meta.fields[1].type, 0x050E0001u);
        QVERIFY(p.meta.fields[1].child);
        QCOMPARE(p.meta.fields[1].child->fields[0].type, 0x00490001u);
        QCOMPARE(p.meta.fields[1].child->fields[0].width(), 10);
        QCOMPARE(p.def->field(1).child->field(0).type, FieldType::String);
        QCOMPARE(p.def->field(1).child->field(0).size, 10);
        QCOMPARE(fixtures::differences(*p.rows, *fixtures::exampleRows()), QString());

        // Into a table of the same structure, and out again unchanged.
        Store s(fixtures::exampleDef());
        QVERIFY(DataPacket::loadStore(s, hex(fixtures::kExampleHex)));
        QCOMPARE(fixtures::differences(s, *fixtures::exampleRows()), QString());
        QByteArray again;
        QVERIFY(DataPacket::write(p, PacketForm::Binary, again));
        QCOMPARE(again, hex(fixtures::kExampleHex));
    }

    void typeWords_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("size");
        QTest::addColumn<QByteArray>("descriptor"); // type word, attributes, parameters
        const QByteArray none = hex("00 00 00 00");
        QTest::newRow("integer") << int(FieldType::Integer) << 0 << hex("04 00 01 00") + none;
        QTest::newRow("Boolean") << int(FieldType::Boolean) << 0 << hex("02 00 03 00") + none;
        QTest::newRow("date") << int(FieldType::Date) << 0 << hex("04 00 06 00") + none;
        QTest::newRow("time") << int(FieldType::Time) << 0 << hex("04 00 07 00") + none;
        QTest::newRow("date-time") << int(FieldType::DateTime) << 0 << hex("08 00 08 00") + none;
        // Attributes 0, one parameter, then the name length 5 and "WIDTH"; each row appends the
        // 2-byte value. That value counts bytes, so 30 wide characters give 3c 00, or 60. The
        // length prefix grows from one byte to two between 253 and 254 bytes, so wide text changes
        // at 127 characters, which take 254 bytes, while 126 take 252.
        const QByteArray width = hex("00 00 01 00 05 57 49 44 54 48 02 00 02 00");
        QTest::newRow("8-bit text 10") << int(FieldType::String) << 10 << hex("01 00 49 00") + width + hex("0a 00");
        QTest::newRow("8-bit text 253") << int(FieldType::String) << 253 << hex("01 00 49 00") + width + hex("fd 00");
        QTest::newRow("8-bit text 254") << int(FieldType::String) << 254 << hex("02 00 49 00") + width + hex("fe 00");
        QTest::newRow("wide text 30") << int(FieldType::WideString) << 30 << hex("01 00 4a 00") + width + hex("3c 00");
        QTest::newRow("wide text 126") << int(FieldType::WideString) << 126 << hex("01 00 4a 00") + width + hex("fc 00");
        QTest::newRow("wide text 127") << int(FieldType::WideString) << 127 << hex("02 00 4a 00") + width + hex("fe 00");
        QTest::newRow("memo") << int(FieldType::Memo) << 0
                              << hex("04 00 4b 00 00 00 01 00 07 53 55 42 54 59 50 45 02 00 49 00 05 00 54 65 78 74 00");
    }
    void typeWords()
    {
        QFETCH(int, type);
        QFETCH(int, size);
        QFETCH(QByteArray, descriptor);
        Store s(oneField(FieldType(type), size));
        QByteArray out;
        QVERIFY(DataPacket::writeStore(s, PacketForm::Binary, out));
        // Header, then name length 1 and "F", then the descriptor, then the level's 00 00.
        QCOMPARE(out.mid(24, 2), hex("01 46"));
        QCOMPARE(out.mid(26, descriptor.size()).toHex(' '), descriptor.toHex(' '));
        QCOMPARE(out.size(), 26 + descriptor.size() + 2);
        QCOMPARE(out.mid(12, 2), hex("01 00"));
        QCOMPARE(out.mid(4, 2), hex("01 00")); // every code 11 or less: version 1
    }

    void nestedTypeWordCountsEveryLevelBelow()
    {
        TableDef grand("G");
        grand.integer("a");
        grand.integer("b");
        TableDef kid("K");
        kid.integer("x");
        kid.nested("g", grand);
        TableDef root("R");
        root.nested("k", kid);
        root.integer("z");
        Store s(std::make_shared<TableDef>(root));
        QByteArray out;
        QVERIFY(DataPacket::writeStore(s, PacketForm::Binary, out));
        QCOMPARE(out.mid(4, 2), hex("02 00"));
        QCOMPARE(out.mid(12, 2), hex("06 00")); // k x g a b z
        QCOMPARE(out.mid(26, 4), hex("04 00 0e 05")); // k: four below it
        Packet p;
        QVERIFY(DataPacket::read(out, p));
        QCOMPARE(p.meta.fields.size(), size_t(2));
        // g counts its own a and b, while k counted x, g, a and b. Finding z as the second top
        // field shows that the reader came back out of both levels at the right place.
        QCOMPARE(p.meta.fields[0].child->fields[1].type, 0x050E0002u);
        QCOMPARE(p.meta.fields[1].name, QStringLiteral("z"));
    }

    void values_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("size");
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<QByteArray>("row");     // status, flags, value
        QTest::addColumn<QVariant>("readBack");  // invalid: null
        const QDate d(1996, 11, 30);
        const QTime t(10, 0);
        const QDateTime dt(QDate(1995, 2, 2), QTime(1, 5, 3));
        // Dates are day numbers: 1996-11-30 is day 728993, or 0x000b1fa1, when 0001-01-01 is day
        // 1.
        QTest::newRow("date 1996-11-30") << int(FieldType::Date) << 0 << QVariant(d) << hex("00 00 a1 1f 0b 00") << QVariant(d);
        QTest::newRow("date 0001-01-01 is day 1") << int(FieldType::Date) << 0 << QVariant(QDate(1, 1, 1)) << hex("00 00 01 00 00 00") << QVariant(QDate(1, 1, 1));
        // Times are milliseconds from midnight: 10 * 3600000 = 36000000, or 0x02255100.
        QTest::newRow("time 10:00") << int(FieldType::Time) << 0 << QVariant(t) << hex("00 00 00 51 25 02") << QVariant(t);
        // A date-time is an 8-byte double of milliseconds on the same day count: 728326 * 86400000
        // + 3903000 = 62927370303000.
        QTest::newRow("date-time 1995-02-02 01:05:03") << int(FieldType::DateTime) << 0 << QVariant(dt)
                                                      << hex("00 00 00 0c db c6 b5 9d cc 42") << QVariant(dt);
        QTest::newRow("true") << int(FieldType::Boolean) << 0 << QVariant(true) << hex("00 00 01 00") << QVariant(true);
        QTest::newRow("false") << int(FieldType::Boolean) << 0 << QVariant(false) << hex("00 00 00 00") << QVariant(false);
        QTest::newRow("integer -2") << int(FieldType::Integer) << 0 << QVariant(-2) << hex("00 00 fe ff ff ff") << QVariant(-2);
        QTest::newRow("null integer") << int(FieldType::Integer) << 0 << QVariant() << hex("00 01") << QVariant();
        QTest::newRow("8-bit text") << int(FieldType::String) << 10 << QVariant(QStringLiteral("abc")) << hex("00 00 03 61 62 63") << QVariant(QStringLiteral("abc"));
        QTest::newRow("8-bit text in Windows-1252") << int(FieldType::String) << 10 << QVariant(QStringLiteral("\xe9\u20ac"))
                                                    << hex("00 00 02 e9 80") << QVariant(QStringLiteral("\xe9\u20ac"));
        // A character that Windows-1252 lacks is written as a question mark, so the original
        // cannot come back.
        QTest::newRow("8-bit text beyond the code page") << int(FieldType::String) << 10 << QVariant(QStringLiteral("\u03a9k"))
                                                         << hex("00 00 02 3f 6b") << QVariant(QStringLiteral("?k"));
        // The kinds of text treat empty differently. 8-bit text is written as length 1 and a zero
        // byte, wide text as length 0, and a memo as null, so an empty memo is the one that does
        // not come back as an empty text.
        QTest::newRow("empty 8-bit text") << int(FieldType::String) << 10 << QVariant(QStringLiteral("")) << hex("00 00 01 00") << QVariant(QStringLiteral(""));
        QTest::newRow("8-bit text of 300 has a 2-byte length") << int(FieldType::String) << 300 << QVariant(QStringLiteral("ab"))
                                                               << hex("00 00 02 00 61 62") << QVariant(QStringLiteral("ab"));
        QTest::newRow("wide text") << int(FieldType::WideString) << 10 << QVariant(QStringLiteral("a\u20ac")) << hex("00 00 04 61 00 ac 20") << QVariant(QStringLiteral("a\u20ac"));
        QTest::newRow("empty wide text") << int(FieldType::WideString) << 10 << QVariant(QStringLiteral("")) << hex("00 00 00") << QVariant(QStringLiteral(""));
        QTest::newRow("memo") << int(FieldType::Memo) << 0 << QVariant(QStringLiteral("hi\r\n")) << hex("00 00 04 00 00 00 68 69 0d 0a") << QVariant(QStringLiteral("hi\r\n"));
        QTest::newRow("empty memo is null") << int(FieldType::Memo) << 0 << QVariant(QStringLiteral("")) << hex("00 01") << QVariant();
    }
    void values()
    {
        QFETCH(int, type);
        QFETCH(int, size);
        QFETCH(QVariant, value);
        QFETCH(QByteArray, row);
        QFETCH(QVariant, readBack);
        const QByteArray file = writeOne(FieldType(type), size, value);
        QCOMPARE(rowsOf(file).toHex(' '), row.toHex(' '));
        Store s(oneField(FieldType(type), size));
        const PacketResult r = DataPacket::loadStore(s, file);
        QVERIFY2(r, qPrintable(r.message()));
        QCOMPARE(s.rowCount(), 1);
        QCOMPARE(s.isNull(s.rowAt(0), 0), !readBack.isValid());
        if (readBack.isValid())
            QCOMPARE(s.value(s.rowAt(0), 0), readBack);
    }

    // Files as other writers may make them: what the reader must make of them.
    void readRules_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("dump"); // each row's fields, "|" between rows

        const QByteArray none = hex("00 00");
        const QByteArray width10 = hex("01 00 05 57 49 44 54 48 02 00 02 00 0a 00");
        const QByteArray width2 = hex("01 00 05 57 49 44 54 48 02 00 02 00 02 00");
        const QByteArray memoParams = hex("01 00 07 53 55 42 54 59 50 45 02 00 49 00 05 00 54 65 78 74 00");
        // The second row holds 00 ff, non-zero in the high byte alone, so a reader that looked at
        // one byte would call it false.
        QTest::newRow("any non-zero Boolean is true")
            << packetOf(descriptor("F", 0x00030002) + none, 1, 3, hex("00 00 02 00  00 00 00 ff  00 00 00 00")) << "true|true|false";
        QTest::newRow("8-bit text ends at its first zero")
            << packetOf(descriptor("F", 0x00490001, width10) + none, 1, 1, hex("00 00 04 61 62 00 63")) << "\"ab\"";
        QTest::newRow("8-bit text ends at its width")
            << packetOf(descriptor("F", 0x00490001, width2) + none, 1, 1, hex("00 00 04 61 62 63 64")) << "\"ab\"";
        // Width 10 would call for a 1-byte length when writing, but the low half of the type word
        // is 2, so the prefix is 02 00.
        QTest::newRow("the length prefix follows the type word, not the width")
            << packetOf(descriptor("F", 0x00490002, width10) + none, 1, 1, hex("00 00 02 00 61 62")) << "\"ab\"";
        QTest::newRow("wide text with a 4-byte length")
            << packetOf(descriptor("F", 0x004A0004) + none, 1, 1, hex("00 00 02 00 00 00 41 00")) << "\"A\"";
        QTest::newRow("a memo of length 0 is null")
            << packetOf(descriptor("F", 0x004B0004, memoParams) + none, 1, 1, hex("00 00 00 00 00 00")) << "null";
        // Each field has two bits of flags, the first field in the lowest. 02 gives A the value 2,
        // not changed, and B the value 0, so the four bytes that follow belong to B. Null is 1.
        QTest::newRow("not changed: no value follows")
            << packetOf(descriptor("A", 0x00010004) + descriptor("B", 0x00010004) + none, 2, 1, hex("00 02 07 00 00 00"))
            << "null,7";
        // The type word of N counts one field below it, X; the first none ends that level, and Y
        // is back at the top. The child count is 0x80000000, its top bit alone, and no child rows
        // follow, so the next four bytes are Y.
        QTest::newRow("rows not fetched are none")
            << packetOf(descriptor("N", 0x050E0001) + descriptor("X", 0x00010004) + none + descriptor("Y", 0x00010004) + none, 3, 1,
                        hex("00 00 00 00 00 80 05 00 00 00"))
            << "[],5";
        QTest::newRow("a null nested field has no count")
            << packetOf(descriptor("N", 0x050E0001) + descriptor("X", 0x00010004) + none + descriptor("Y", 0x00010004) + none, 3, 1,
                        hex("00 01 05 00 00 00"))
            << "[],5";
        QTest::newRow("an inserted row without a change log")
            << packetOf(descriptor("F", 0x00010004) + none, 1, 1, hex("04 00 09 00 00 00")) << "9";
        // The field has one parameter, FOO, and the level has two, LCID and ORDER. The reader must
        // step over each by its exact length, or it would start the row in the wrong place.
        QTest::newRow("unknown parameters are skipped")
            << packetOf(descriptor("F", 0x00010004, hex("01 00 03 46 4f 4f 01 00 04 00 2a 00 00 00"))
                            + hex("02 00 04 4c 43 49 44 04 00 01 00 09 04 00 00 05 4f 52 44 45 52 02 00 82 00 02 00 00 00 01 00 02 00"),
                        1, 1, hex("00 00 0b 00 00 00"))
            << "11";
        // Six fields need 12 bits of flags, so two flag bytes follow the status. The same byte ff
        // is -1 in a and 255 in d, because the high half of the type word is 1 for signed and 2
        // for unsigned.
        QTest::newRow("every integer size, signed and unsigned")
            << packetOf(descriptor("a", 0x00010001) + descriptor("b", 0x00010002) + descriptor("c", 0x00010008)
                            + descriptor("d", 0x00020001) + descriptor("e", 0x00020002) + descriptor("f", 0x00020004) + none,
                        6, 1, hex("00 00 00 ff feff 0000000000000080 ff ffff ffffffff"))
            << "-1,-2,-9223372036854775808,255,65535,4294967295";
        QTest::newRow("floats of 4 and 8 bytes")
            << packetOf(descriptor("a", 0x001B0004) + descriptor("b", 0x00040008) + none, 2, 1, hex("00 00 0000c03f 000000000000f8bf"))
            << "1.5,-1.5";
        QTest::newRow("BCD kept as its bytes")
            << packetOf(descriptor("a", 0x00050004) + none, 1, 1, hex("00 00 01 02 03 04")) << "0x01020304";
        // The metadata ends at 24 + 10 + 2 = 36, but the header puts the rows at 0x27, or 39, so
        // the three ee bytes between must be skipped.
        QTest::newRow("rows after a gap the header points past")
            << hex("96 19 e0 bd 02 00 00 00 18 00 00 00 01 00 01 00 00 00 03 00 00 00 27 00") + descriptor("F", 0x00010004) + none
                   + hex("ee ee ee 00 00 03 00 00 00")
            << "3";
        // With the offset 0 the rows are read from byte 36, where the metadata ends.
        QTest::newRow("rows right after the metadata when the header has no offset")
            << hex("96 19 e0 bd 01 00 00 00 18 00 00 00 01 00 01 00 00 00 01 00 00 00 00 00") + descriptor("F", 0x00010004) + none
                   + hex("00 00 03 00 00 00")
            << "3";
    }
    void readRules()
    {
        QFETCH(QByteArray, file);
        QFETCH(QString, dump);
        Packet p;
        const PacketResult r = DataPacket::read(file, p);
        QVERIFY2(r, qPrintable(r.message()));
        QStringList rows;
        for (int i = 0; i < p.rows->rowCount(); ++i) {
            const RowId row = p.rows->rowAt(i);
            QStringList values;
            for (int f = 0; f < p.def->fieldCount(); ++f) {
                const FieldType t = p.def->field(f).type;
                // Nested fields are handled before the null test, so null, empty and unfetched
                // children all print as [].
                if (t == FieldType::Nested) {
                    const Store *c = p.rows->nestedIfAny(row, f);
                    values << QStringLiteral("[%1]").arg(c && c->rowCount() ? QStringLiteral("rows") : QString());
                } else if (p.rows->isNull(row, f)) {
                    values << QStringLiteral("null");
                } else if (t == FieldType::Boolean) {
                    values << (p.rows->intValue(row, f) ? QStringLiteral("true") : QStringLiteral("false"));
                } else if (isTextType(t)) {
                    // The quotes keep an empty text apart from a null.
                    values << QLatin1Char('"') + p.rows->textValue(row, f) + QLatin1Char('"');
                } else if (isBytesType(t)) {
                    values << QStringLiteral("0x") + QString::fromLatin1(p.rows->bytesValue(row, f).toHex());
                } else if (storageKind(t) == StorageKind::Float) {
                    values << QString::number(p.rows->floatValue(row, f));
                } else if (t == FieldType::UInt64) {
                    // The store hands out UInt64 values as signed integers; the cast brings back
                    // those from 2^63 up.
                    values << QString::number(quint64(p.rows->intValue(row, f)));
                } else {
                    values << QString::number(p.rows->intValue(row, f));
                }
            }
            rows << values.join(u',');
        }
        QCOMPARE(rows.join(u'|'), dump);
    }
};

TREMAVO_TEST(TstBinaryForm)
#include "tst_binaryform.moc"
