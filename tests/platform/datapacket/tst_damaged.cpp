/*
 * Feeds the packet reader damaged files, binary and XML, and checks that it refuses them with the
 * right code and leaves the receiving table as it was. Small builders in the unnamed namespace
 * make the input: some patch a valid example at fixed offsets, others assemble a whole file from
 * hex. The table-driven test names one fault per row; the later tests cut files at each offset,
 * change single bytes and declare far more memory than the file holds. Stores from otherRows()
 * serve as the before and after picture of a table that a failed load must not touch.
 */
#include "PacketFixtures.h"
#include "platform/dataset/DataSet.h"
#include "support/TestRegistry.h"

#include <QTest>

using namespace ds;
using fixtures::hex;

// Lets the expected code travel as a test data column, which goes through Qt's meta-type system.
Q_DECLARE_METATYPE(ds::PacketError)

namespace {

// Overwrites as many bytes as the hex text gives, so the file keeps its length and the offsets of
// everything after the patch still hold. The array comes in by value, so the shared example is not
// changed.
QByteArray patched(QByteArray b, int at, const char *bytes)
{
    const QByteArray p = hex(bytes);
    b.replace(at, p.size(), p);
    return b;
}

// Decoded once, on first use. Callers that change bytes work on their own copy.
const QByteArray &example()
{
    static const QByteArray b = hex(fixtures::kExampleHex);
    return b;
}

// On a failed write this gives an empty array, which reads as NotAPacket, so the rows that expect
// another code fail instead of passing by accident.
QByteArray exampleXml()
{
    QByteArray out;
    if (!DataPacket::writeStore(*fixtures::exampleRows(), PacketForm::Xml, out))
        return {};
    return out;
}

// Replaces every occurrence, so renaming DATAPACKET changes the opening and closing tags together
// and the XML stays well formed. If the text to replace is not found the packet stays valid, is
// read, and the row fails, which shows that the writer's output has changed.
QByteArray xmlWith(const char *from, const char *to)
{
    return exampleXml().replace(from, to);
}

// One field of the given type word and parameter block, one row of the given bytes.
QByteArray oneFieldFile(const char *typeWord, const char *params, const char *row)
{
    // In order: name length 1 and "F", the type word, two attribute bytes, the field's parameter
    // block, and a zero parameter count for the table itself.
    const QByteArray meta = hex("01 46") + hex(typeWord) + hex("00 00") + hex(params) + hex("00 00");
    QByteArray h = hex("96 19 e0 bd 02 00 00 00 18 00 00 00 01 00 01 00 00 00 03 00 00 00");
    // The header takes 24 bytes. With an empty parameter block the metadata is 2 + 4 + 2 + 2 + 2 =
    // 12 bytes, so the rows start at 36; the offset is written low byte first.
    const int rowsAt = 24 + int(meta.size());
    h.append(char(rowsAt & 0xFF));
    h.append(char(rowsAt >> 8));
    return h + meta + hex(row);
}

// A chain of nested tables, each holding the next, depth levels in all.
QByteArray deepBinary(int depth)
{
    QByteArray meta;
    for (int i = 0; i < depth - 1; ++i) {
        // The low half of a nested field's type word counts all descriptors beneath it, not just
        // its direct children. For depth 3 the chain is a field with 2 below, a field with 1
        // below, then the integer.
        const int below = depth - 1 - i;
        meta += hex("01 4e") + QByteArray(1, char(below & 0xFF)) + QByteArray(1, char(below >> 8)) + hex("0e 05 00 00 00 00");
    }
    meta += hex("01 46 04 00 01 00 00 00 00 00");
    // Each level closes with its own table parameter count, here zero, so there are as many as
    // there are levels.
    for (int i = 0; i < depth; ++i)
        meta += hex("00 00");
    QByteArray h = hex("96 19 e0 bd 02 00 00 00 18 00 00 00");
    // The header's field count covers all levels: depth - 1 nested fields and the innermost
    // integer make depth.
    h.append(char(depth & 0xFF));
    h.append(char(depth >> 8));
    h += hex("00 00 00 00 01 00 00 00 00 00");
    return h + meta;
}

// Each level is a nested field holding the next one's FIELDS element; the two loops must run the
// same number of times for the tags to balance.
QByteArray deepXml(int depth)
{
    QByteArray d = "<?xml version=\"1.0\" standalone=\"yes\"?>  <DATAPACKET Version=\"2.0\"><METADATA><FIELDS>";
    for (int i = 0; i < depth; ++i)
        d += "<FIELD attrname=\"N\" fieldtype=\"nested\"><FIELDS>";
    for (int i = 0; i < depth; ++i)
        d += "</FIELDS></FIELD>";
    return d + "</FIELDS><PARAMS/></METADATA><ROWDATA></ROWDATA></DATAPACKET>";
}

// A store of the example's structure holding other rows than the example.
std::unique_ptr<Store> otherRows()
{
    // The content is fixed (IDs 100 to 102, one child each, "kept 0" to "kept 2"), so a second
    // call builds an equal store to compare a possibly damaged one with.
    auto s = std::make_unique<Store>(fixtures::exampleDef());
    for (int i = 0; i < 3; ++i) {
        const RowId r = s->appendRow();
        s->setInt(r, 0, 100 + i);
        Store &c = s->nested(r, 1);
        c.setText(c.appendRow(), 0, QStringLiteral("kept %1").arg(i));
    }
    return s;
}

} // namespace

// The tests go from single named faults to whole sweeps over offsets and byte values; a valid file
// is read as well where a refusal alone would prove little.
class TstDamaged : public QObject {
    Q_OBJECT
private slots:
    void refused_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<PacketError>("code");
        using C = PacketError;
        // Offsets used below: the header fills 0 to 23; the descriptors start at 24 (ID), 35
        // (Items) and 49 (Name); the row starts at 78, its child count is at 84, the first child
        // at 88 and that child's text length at 90. A change to the example moves these and the
        // patches with them.
        const QByteArray &e = example();

        QTest::newRow("empty file") << QByteArray() << C::NotAPacket;
        QTest::newRow("wrong signature") << patched(e, 0, "00") << C::NotAPacket;
        // The signature is whole here, so the code is Damaged; with the signature itself wrong or
        // absent it is NotAPacket.
        QTest::newRow("shorter than the header") << e.left(10) << C::Damaged;
        QTest::newRow("major version 4") << patched(e, 4, "04 00") << C::BadVersion;
        QTest::newRow("minor version 4") << patched(e, 6, "04 00") << C::BadVersion;
        QTest::newRow("header size past the end") << patched(e, 8, "ff ff ff 7f") << C::Damaged;
        QTest::newRow("header size below 24") << patched(e, 8, "10 00 00 00") << C::Damaged;
        QTest::newRow("descriptor count huge") << patched(e, 12, "ff ff") << C::Damaged;
        // The example has three descriptors over both levels. With 2 declared, Items still claims
        // one below it that the count no longer covers.
        QTest::newRow("descriptor count short of the nested field's") << patched(e, 12, "02 00") << C::Damaged;
        QTest::newRow("row count huge") << patched(e, 14, "ff ff ff ff") << C::Damaged;
        // The file ends after the first row, so a second one has no bytes to come from.
        QTest::newRow("row count one more") << patched(e, 14, "02 00 00 00") << C::Damaged;
        QTest::newRow("no metadata") << patched(e, 18, "02 00 00 00") << C::Unsupported;
        QTest::newRow("rows start inside the metadata") << patched(e, 22, "10 00") << C::Damaged;
        QTest::newRow("rows start past the end") << patched(e, 22, "ff 00") << C::Damaged;
        QTest::newRow("field name of length 0") << patched(e, 24, "00") << C::Damaged;
        QTest::newRow("field name runs past the end") << patched(e, 24, "ff") << C::Damaged;
        QTest::newRow("integer of 3 bytes") << patched(e, 27, "03 00 01 00") << C::Unsupported;
        QTest::newRow("unknown type code") << patched(e, 27, "04 00 3f 00") << C::Unsupported;
        // The type code still says integer, but the high byte carries a flag that belongs to
        // fields with fields of their own.
        QTest::newRow("composite flag on an integer") << patched(e, 27, "04 00 01 01") << C::Unsupported;
        QTest::newRow("array field") << patched(e, 54, "01 00 0d 00") << C::Unsupported;
        QTest::newRow("length prefix of 3 bytes") << patched(e, 54, "03 00 49 00") << C::Unsupported;
        QTest::newRow("nested field claims more fields than exist") << patched(e, 41, "05 00 0e 05") << C::Damaged;
        QTest::newRow("parameter count huge") << patched(e, 60, "ff ff") << C::Damaged;
        QTest::newRow("parameter name of length 0") << patched(e, 62, "00") << C::Damaged;
        QTest::newRow("text length past the end") << patched(e, 90, "ff") << C::Damaged;
        QTest::newRow("nested count huge") << patched(e, 84, "ff ff ff 7f") << C::Damaged;
        QTest::newRow("nested count one more") << patched(e, 84, "03 00 00 00") << C::Damaged;
        QTest::newRow("bytes after the last row") << e + hex("00") << C::Damaged;
        // The first byte of a row is its status. Anything that marks a change log entry is
        // refused, at the top level and, in the next row, in a child table.
        QTest::newRow("an original row of a change log") << patched(e, 78, "01") << C::ChangeLog;
        QTest::newRow("a deleted child row") << patched(e, 88, "02") << C::ChangeLog;
        // Bytes 76 and 77 are the top table's empty parameter count. They are replaced by 33 bytes
        // holding one parameter, so the rows move to 76 + 33 = 109, which is the 6d written at
        // offset 22.
        QTest::newRow("a change log parameter")
            << patched(e.left(76), 22, "6d 00") + hex("01 00 0a 43 48 41 4e 47 45 5f 4c 4f 47 04 00 81 00 03 00 00 00 01 00 00 00 00 00 00 00 08 00 00 00") + e.mid(78)
            << C::ChangeLog;
        // The length ffffffff is -1 when read as a signed 32-bit number. The next row's 7ffffffe
        // stays positive but overflows once an offset is added to it in 32 bits. A bounds check
        // has to survive both.
        QTest::newRow("memo length huge") << oneFieldFile("04 00 4b 00", "00 00", "00 00 ff ff ff ff 61") << C::Damaged;
        QTest::newRow("blob length huge") << oneFieldFile("04 00 4b 00", "00 00", "00 00 fe ff ff 7f") << C::Damaged;
        // Three bytes are one and a half UTF-16 units.
        QTest::newRow("wide text of odd length") << oneFieldFile("01 00 4a 00", "00 00", "00 00 03 61 00 62") << C::Damaged;
        // Read low byte first, the eight value bytes are 7ff8000000000000, a quiet NaN.
        QTest::newRow("date-time not a number") << oneFieldFile("08 00 08 00", "00 00", "00 00 00 00 00 00 00 00 f8 7f") << C::Damaged;
        QTest::newRow("varying parameter length huge")
            << oneFieldFile("04 00 01 00", "01 00 01 50 02 00 49 00 ff ff", "00 00 01 00 00 00") << C::Damaged;
        QTest::newRow("array parameter count huge")
            << oneFieldFile("04 00 01 00", "01 00 01 50 02 00 82 00 ff ff ff ff", "00 00 01 00 00 00") << C::Damaged;
        QTest::newRow("tables nested 40 deep") << deepBinary(40) << C::Damaged;

        QTest::newRow("XML cut before its last '>'") << exampleXml().chopped(1) << C::BadXml;
        QTest::newRow("XML closing tag of another name") << xmlWith("</Items>", "</Itemz>") << C::BadXml;
        QTest::newRow("XML unknown entity") << xmlWith("Name=\"abc\"", "Name=\"a&foo;c\"") << C::BadXml;
        QTest::newRow("XML bare ampersand") << xmlWith("Name=\"abc\"", "Name=\"a&b\"") << C::BadXml;
        QTest::newRow("XML '<' inside a value") << xmlWith("Name=\"abc\"", "Name=\"a<b\"") << C::BadXml;
        QTest::newRow("XML attribute twice") << xmlWith("Name=\"abc\"", "Name=\"abc\" Name=\"d\"") << C::BadXml;
        // 10FFFF is the last Unicode code point; this is one past it.
        QTest::newRow("XML reference to no character") << xmlWith("Name=\"abc\"", "Name=\"&#x110000;\"") << C::BadXml;
        QTest::newRow("XML reference of too many digits") << xmlWith("Name=\"abc\"", "Name=\"&#0000000065;\"") << C::BadXml;
        QTest::newRow("XML document type") << xmlWith("  <DATAPACKET", "<!DOCTYPE x [<!ENTITY a \"b\">]><DATAPACKET") << C::BadXml;
        QTest::newRow("XML text between elements") << xmlWith("<ROWDATA>", "<ROWDATA>hello") << C::BadXml;
        // The byte ff cannot occur in UTF-8, so the declared encoding is checked against the
        // content.
        QTest::newRow("XML not UTF-8 though declared") << xmlWith("version=\"1.0\"", "version=\"1.0\" encoding=\"UTF-8\"").replace("abc", "a\xff") << C::BadXml;
        QTest::newRow("XML encoding unknown") << xmlWith("version=\"1.0\"", "version=\"1.0\" encoding=\"EBCDIC-37\"") << C::Unsupported;
        QTest::newRow("XML version 4") << xmlWith("Version=\"2.0\"", "Version=\"4.0\"") << C::BadVersion;
        QTest::newRow("XML another root element") << xmlWith("DATAPACKET", "PACKET") << C::BadXml;
        QTest::newRow("XML unknown field type") << xmlWith("fieldtype=\"i4\"", "fieldtype=\"i5\"") << C::Unsupported;
        QTest::newRow("XML field without a type") << xmlWith(" fieldtype=\"i4\"", "") << C::BadXml;
        QTest::newRow("XML integer with letters") << xmlWith("ID=\"1\"", "ID=\"1x\"") << C::Damaged;
        QTest::newRow("XML integer out of range") << xmlWith("ID=\"1\"", "ID=\"99999999999\"") << C::Damaged;
        QTest::newRow("XML value for no field") << xmlWith("ID=\"1\"", "ID=\"1\" Extra=\"2\"") << C::Mismatch;
        QTest::newRow("XML deleted row") << xmlWith("ID=\"1\"", "ID=\"1\" RowState=\"2\"") << C::ChangeLog;
        QTest::newRow("XML change log parameter") << xmlWith("</FIELDS><PARAMS/></METADATA>", "</FIELDS><PARAMS CHANGE_LOG=\"1 0 4\"/></METADATA>") << C::ChangeLog;
        QTest::newRow("XML row never closed") << xmlWith("</Items></ROW>", "</Items>") << C::BadXml;
        QTest::newRow("XML child row of another name") << xmlWith("<ROWItems Name=\"x\"/>", "<ROWX Name=\"x\"/>") << C::BadXml;
        QTest::newRow("XML content after the packet") << exampleXml() + "<X/>" << C::BadXml;
        QTest::newRow("XML unterminated comment") << xmlWith("<ROWDATA>", "<ROWDATA><!-- ") << C::BadXml;
        QTest::newRow("XML tables nested 40 deep") << deepXml(40) << C::Damaged;
        // Month 13. The date, time and Base64 rows bring their own small packet because the
        // example has no field of those types.
        QTest::newRow("XML bad date") << QByteArray("<?xml version=\"1.0\"?><DATAPACKET Version=\"2.0\"><METADATA><FIELDS><FIELD attrname=\"D\" fieldtype=\"date\"/></FIELDS><PARAMS/></METADATA><ROWDATA><ROW D=\"19961331\"/></ROWDATA></DATAPACKET>")
                                      << C::Damaged;
        QTest::newRow("XML bad time") << QByteArray("<?xml version=\"1.0\"?><DATAPACKET Version=\"2.0\"><METADATA><FIELDS><FIELD attrname=\"T\" fieldtype=\"time\"/></FIELDS><PARAMS/></METADATA><ROWDATA><ROW T=\"25:00:00000\"/></ROWDATA></DATAPACKET>")
                                      << C::Damaged;
        QTest::newRow("XML bad Base64") << QByteArray("<?xml version=\"1.0\"?><DATAPACKET Version=\"2.0\"><METADATA><FIELDS><FIELD attrname=\"B\" fieldtype=\"bin.hex\" SUBTYPE=\"Binary\"/></FIELDS><PARAMS/></METADATA><ROWDATA><ROW B=\"**\"/></ROWDATA></DATAPACKET>")
                                        << C::Damaged;
    }

    // Checks the code as well as the refusal, so a row cannot pass because some other check
    // tripped first. The message must be a single line.
    void refused()
    {
        QFETCH(QByteArray, file);
        QFETCH(PacketError, code);
        Packet p;
        const PacketResult r = DataPacket::read(file, p);
        QVERIFY2(!r, "refused");
        QVERIFY2(r.code() == code, qPrintable(QStringLiteral("code %1: %2").arg(int(r.code())).arg(r.message())));
        QVERIFY(!r.message().isEmpty());
        QVERIFY(!r.message().contains(u'\n'));

        // A table it is loaded into keeps what it had.
        auto kept = otherRows();
        const PacketResult l = DataPacket::loadStore(*kept, file);
        QVERIFY(!l);
        QCOMPARE(fixtures::differences(*kept, *otherRows()), QString());
    }

    void truncatedAtEveryOffset_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::newRow("worked example, binary") << example();
        QTest::newRow("worked example, XML") << exampleXml();
        Store s(fixtures::ourTypesDef());
        fixtures::fillOurTypes(s, 4, 3, 11);
        // The arrays are reused for the next table; each test row holds its own value, so the
        // later write does not alter it.
        QByteArray bin, xml;
        QVERIFY(DataPacket::writeStore(s, PacketForm::Binary, bin));
        QVERIFY(DataPacket::writeStore(s, PacketForm::Xml, xml));
        QTest::newRow("three levels, binary") << bin;
        QTest::newRow("three levels, XML") << xml;
        Store all(fixtures::allTypesDef());
        fixtures::fillAllTypes(all, 4, 12);
        QVERIFY(DataPacket::writeStore(all, PacketForm::Binary, bin));
        QTest::newRow("every scalar type, binary") << bin;
    }

    void truncatedAtEveryOffset()
    {
        QFETCH(QByteArray, file);
        Packet whole;
        // The whole file has to be readable first; otherwise each cut would be refused for a
        // reason that has nothing to do with the cut.
        QVERIFY(DataPacket::read(file, whole));
        for (qsizetype n = 0; n < file.size(); ++n) {
            Packet p;
            const PacketResult r = DataPacket::read(QByteArrayView(file.constData(), n), p);
            // The code is not checked, since it depends on the place of the cut: an empty file is
            // NotAPacket, ten bytes are Damaged.
            if (r || r.message().isEmpty())
                QFAIL(qPrintable(QStringLiteral("cut at %1 of %2 bytes was not refused").arg(n).arg(file.size())));
        }
        // The same for a table that is loaded into: its rows stay.
        auto kept = otherRows();
        // The same store goes through all the cuts, so a row left behind by any of them shows in
        // the one comparison after the loop. This part stops at 400 bytes.
        for (qsizetype n = 0; n < qMin<qsizetype>(file.size(), 400); ++n)
            QVERIFY(!DataPacket::loadStore(*kept, QByteArrayView(file.constData(), n)));
        QCOMPARE(fixtures::differences(*kept, *otherRows()), QString());
        // A table of the file's own structure that was empty is filled as the file is
        // read: cut anywhere, it is empty again, and a closed one is closed again.
        Store empty(whole.def);
        DataSet closed(whole.def);
        // A data set made from a definition is open, so the closed case needs this call and the
        // open one does not.
        closed.close();
        DataSet open(whole.def);
        for (qsizetype n = 0; n < file.size(); ++n) {
            const QByteArrayView cut(file.constData(), n);
            if (DataPacket::loadStore(empty, cut) || empty.rowCount() != 0)
                QFAIL(qPrintable(QStringLiteral("cut at %1: the empty table took rows").arg(n)));
            if (DataPacket::load(closed, cut) || closed.isActive() || closed.store()->rowCount() != 0)
                QFAIL(qPrintable(QStringLiteral("cut at %1: the closed table changed").arg(n)));
            if (DataPacket::load(open, cut) || !open.isActive() || open.recordCount() != 0)
                QFAIL(qPrintable(QStringLiteral("cut at %1: the open table changed").arg(n)));
        }
        // After all those failed loads the same store must still take the whole file.
        QVERIFY(DataPacket::loadStore(empty, file));
        QCOMPARE(empty.rowCount(), whole.rows->rowCount());
    }

    // Parents each holding one child row of a wide table: little in the file, much in
    // memory. Past a bounded multiple of the file's size the reader stops.
    void wideChildTablesAreBounded_data()
    {
        QTest::addColumn<int>("parents");
        QTest::addColumn<bool>("read");
        QTest::newRow("200 parents are read") << 200 << true;
        QTest::newRow("5000 parents are refused") << 5000 << false;
    }
    void wideChildTablesAreBounded()
    {
        QFETCH(int, parents);
        QFETCH(bool, read);
        const int wide = 255;
        // The child count in the type word is ff 00, low byte first, which is 255.
        QByteArray meta = hex("01 4e") + QByteArray(1, char(wide)) + hex("00 0e 05 00 00 00 00");
        for (int i = 0; i < wide; ++i)
            meta += hex("01 46 04 00 01 00 00 00 00 00");
        meta += hex("00 00 00 00");
        // A parent row with one child: status, null bits, child count 1, then the child's status
        // and its null bits. Each field takes two bits, so 255 fields need 64 bytes, and 55 sets
        // each pair to 01, null, with no value bytes after it. That is 71 bytes in the file for
        // 255 values in memory.
        QByteArray row = hex("00 00 01 00 00 00 00") + QByteArray((wide + 3) / 4, char(0x55));
        QByteArray file = hex("96 19 e0 bd 02 00 00 00 18 00 00 00");
        file += char((wide + 1) & 0xFF);
        file += char((wide + 1) >> 8);
        // Low byte first: 5000 is 1388 in hex and goes out as 88 13 00 00.
        for (int i = 0; i < 4; ++i)
            file += char((quint32(parents) >> (8 * i)) & 0xFF);
        file += hex("01 00 00 00 00 00") + meta + row.repeated(parents);
        Packet p;
        const PacketResult r = DataPacket::read(file, p);
        QCOMPARE(bool(r), read);
        if (!read) {
            QCOMPARE(r.code(), PacketError::Damaged);
            // Damaged is also the code for a malformed file, so the message is checked to make
            // sure the memory bound did the refusing. The 200-parent row, built the same way,
            // shows that the layout itself is valid.
            QVERIFY2(r.message().contains(u"memory"), qPrintable(r.message()));
        } else {
            QCOMPARE(p.rows->rowCount(), parents);
        }
    }

    // Every single byte of the example set to each of a few values: refused or read,
    // never more than the file holds (run under the address sanitizer by scripts/test-asan).
    void everyByteChanged()
    {
        const QByteArray &e = example();
        int refused = 0;
        for (int at = 0; at < e.size(); ++at) {
            for (const char v : {char(0x00), char(0x01), char(0x7f), char(0x80), char(0xff)}) {
                QByteArray b = e;
                b[at] = v;
                Packet p;
                const PacketResult r = DataPacket::read(b, p);
                if (!r) {
                    ++refused;
                    QVERIFY(!r.message().isEmpty());
                } else {
                    QVERIFY(p.rows);
                }
            }
        }
        // The number of refusals is not fixed: some values equal the byte already there, and
        // others give a different but valid packet. Zero would mean that the reader checks
        // nothing.
        QVERIFY(refused > 0);
    }
};

TREMAVO_TEST(TstDamaged)
#include "tst_damaged.moc"
