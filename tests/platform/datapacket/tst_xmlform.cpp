/*
 * Checks the XML form of a data packet from both sides: the exact bytes the writer produces, and
 * what the reader accepts or refuses and with which error. The helpers at the top build table
 * definitions and documents in memory. The slots pass these to DataPacket, either through
 * writeStore and loadStore with a Store of known structure, or through read and write with a
 * Packet that takes its structure from the document. Several tests go on to the binary form, since
 * a packet read from XML must be writable there too. Results are compared as bytes or through
 * fixtures::differences, where an empty string means equal. The tests share no mutable state, so
 * their order does not matter.
 */
#include "PacketFixtures.h"
#include "support/TestRegistry.h"

#include <QDate>
#include <QTest>

using namespace ds;

namespace {

// Compared byte for byte with the writer's output, so the two blanks after the XML declaration and
// the order of the attributes count. Rows of the nested table are elements named ROW plus the
// field's attrname, here ROWItems, inside an element named after the field.
const QByteArray kExampleXml =
    "<?xml version=\"1.0\" standalone=\"yes\"?>  <DATAPACKET Version=\"2.0\"><METADATA><FIELDS>"
    "<FIELD attrname=\"ID\" fieldtype=\"i4\"/><FIELD attrname=\"Items\" fieldtype=\"nested\"><FIELDS>"
    "<FIELD attrname=\"Name\" fieldtype=\"string\" WIDTH=\"10\"/></FIELDS><PARAMS/></FIELD></FIELDS><PARAMS/>"
    "</METADATA><ROWDATA><ROW ID=\"1\"><Items><ROWItems Name=\"abc\"/><ROWItems Name=\"x\"/></Items></ROW>"
    "</ROWDATA></DATAPACKET>";

// The field is named F and has index 0. The expected rows in values_data and the setters in values
// rely on both.
std::shared_ptr<const TableDef> oneField(FieldType type, int size)
{
    auto def = std::make_shared<TableDef>("T");
    def->add("F", type, size);
    return def;
}

// Two texts, 8-bit A and wide W, in one row.
std::shared_ptr<const TableDef> twoTexts()
{
    auto def = std::make_shared<TableDef>("T");
    def->text("A", 10);
    def->wideText("W", 10);
    return def;
}

// A packet of `fields` integer fields _Campo0, _Campo1, ... (their declarations given
// as they are, when given) and one row whose attributes stand one to a line, so that an
// attribute's line is its index + 2.
QByteArray widePacket(int fields, const QByteArrayList &row, const QByteArray &declarations = {})
{
    QByteArray d = "<?xml version=\"1.0\" standalone=\"yes\"?><DATAPACKET Version=\"2.0\"><METADATA><FIELDS>";
    // When declarations are given, the count in fields is not used, so the caller must declare
    // every field itself.
    if (declarations.isEmpty())
        for (int i = 0; i < fields; ++i)
            d += "<FIELD attrname=\"_Campo" + QByteArray::number(i) + "\" fieldtype=\"i4\"/>";
    else
        d += declarations;
    d += "</FIELDS><PARAMS/></METADATA><ROWDATA><ROW";
    for (const QByteArray &a : row)
        d += "\n " + a;
    d += "/></ROWDATA></DATAPACKET>";
    return d;
}

QByteArray value(int i, const char *name = "_Campo")
{
    // The value equals the number in the name, as in _Campo7="7", so a value stored under the
    // wrong field shows up when longTagsAndWideTables compares each field with its index.
    return name + QByteArray::number(i) + "=\"" + QByteArray::number(i) + "\"";
}

// Every field's value, the last first.
QByteArrayList reversed(int fields)
{
    // The entry at index i belongs to field fields - 1 - i: reversed(17) starts with _Campo16 and
    // ends with _Campo0.
    QByteArrayList out;
    for (int i = fields - 1; i >= 0; --i)
        out << value(i);
    return out;
}

std::shared_ptr<const TableDef> wideDef(int fields)
{
    auto def = std::make_shared<TableDef>("T");
    // The names must be spelled as in widePacket, and each field's index must equal its number,
    // because the values are later looked up by index.
    for (int i = 0; i < fields; ++i)
        def->integer(QStringLiteral("_Campo%1").arg(i));
    return def;
}

} // namespace

// Qt Test runs the private slots as tests. A slot ending in _data fills the table for the slot of
// the same name, which then runs once for each row and fetches the columns by name and type.
class TstXmlForm : public QObject {
    Q_OBJECT
private slots:
    void workedExample()
    {
        QByteArray out;
        // Writing and reading are checked apart against the same constant. A round trip alone
        // would miss an error that the writer and the reader share.
        QVERIFY(DataPacket::writeStore(*fixtures::exampleRows(), PacketForm::Xml, out));
        QCOMPARE(out, kExampleXml);
        Store s(fixtures::exampleDef());
        const PacketResult r = DataPacket::loadStore(s, kExampleXml);
        QVERIFY2(r, qPrintable(r.message()));
        QCOMPARE(fixtures::differences(s, *fixtures::exampleRows()), QString());
    }

    void values_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("size");
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<QByteArray>("row");
        QTest::newRow("date") << int(FieldType::Date) << 0 << QVariant(QDate(1996, 11, 30)) << QByteArray("<ROW F=\"19961130\"/>");
        // The milliseconds follow the seconds as three digits with no separator: 58 seconds and 7
        // milliseconds become 58007, and a whole 10 o'clock ends in 00000.
        QTest::newRow("time") << int(FieldType::Time) << 0 << QVariant(QTime(10, 0)) << QByteArray("<ROW F=\"10:00:00000\"/>");
        QTest::newRow("time with milliseconds") << int(FieldType::Time) << 0 << QVariant(QTime(23, 59, 58, 7))
                                                << QByteArray("<ROW F=\"23:59:58007\"/>");
        QTest::newRow("date-time") << int(FieldType::DateTime) << 0 << QVariant(QDateTime(QDate(1995, 2, 2), QTime(1, 5, 3)))
                                   << QByteArray("<ROW F=\"19950202T01:05:03000\"/>");
        QTest::newRow("true") << int(FieldType::Boolean) << 0 << QVariant(true) << QByteArray("<ROW F=\"TRUE\"/>");
        QTest::newRow("false") << int(FieldType::Boolean) << 0 << QVariant(false) << QByteArray("<ROW F=\"FALSE\"/>");
        // A null leaves the attribute out, while the empty text in the next row is written as
        // F="". The difference has to survive, or a null and an empty text would read back alike.
        QTest::newRow("null") << int(FieldType::Integer) << 0 << QVariant() << QByteArray("<ROW/>");
        QTest::newRow("empty text") << int(FieldType::String) << 5 << QVariant(QStringLiteral("")) << QByteArray("<ROW F=\"\"/>");
        // Carriage return, line feed and tab must be written as references, because an XML parser
        // turns the raw characters into blanks inside an attribute value. Control codes are padded
        // to three digits.
        QTest::newRow("memo escapes") << int(FieldType::Memo) << 0 << QVariant(QStringLiteral("a<b>\r\n\t&'\""))
                                      << QByteArray("<ROW F=\"a&lt;b&gt;&#013;&#010;&#009;&amp;&apos;&quot;\"/>");
        // The last character takes two UTF-16 units but gives a single reference, 128512. Writing
        // the units one by one would give two surrogate references instead.
        QTest::newRow("wide text above 127 as references") << int(FieldType::WideString) << 10
                                                           << QVariant(QStringLiteral("\xe9\u20ac\U0001F600"))
                                                           << QByteArray("<ROW F=\"&#233;&#8364;&#128512;\"/>");
        // An 8-bit field holds the same two characters as raw single bytes, E9 and 80, not as
        // references. The field's type decides which way is used.
        QTest::newRow("8-bit text in Windows-1252") << int(FieldType::String) << 10 << QVariant(QStringLiteral("\xe9\u20ac"))
                                                    << QByteArray("<ROW F=\"\xe9\x80\"/>");
        // XML 1.0 does not allow references to character 0 or to a surrogate such as 55296 (D800),
        // yet this format writes them and the test reads them back. A strict general XML parser
        // would therefore not do as the reader.
        QTest::newRow("zero and a lone surrogate in a wide text") << int(FieldType::WideString) << 10
                                                                 << QVariant(QString(QStringLiteral("a") + QChar(0) + QChar(0xD800)))
                                                                 << QByteArray("<ROW F=\"a&#000;&#55296;\"/>");
        QTest::newRow("control character") << int(FieldType::WideString) << 10 << QVariant(QStringLiteral("a\x01"))
                                           << QByteArray("<ROW F=\"a&#001;\"/>");
    }
    void values()
    {
        QFETCH(int, type);
        QFETCH(int, size);
        QFETCH(QVariant, value);
        QFETCH(QByteArray, row);
        Store s(oneField(FieldType(type), size));
        const RowId r = s.appendRow();
        // Texts go in through setText and other values through setValue. The null case holds an
        // invalid QVariant, so it takes the second branch.
        if (value.typeId() == QMetaType::QString)
            s.setText(r, 0, value.toString());
        else
            s.setValue(r, 0, value);
        QByteArray xml;
        QVERIFY(DataPacket::writeStore(s, PacketForm::Xml, xml));
        // 9 is the length of the <ROWDATA> tag, so the slice starts right behind it and holds just
        // the row, without the metadata that differs from type to type.
        const qsizetype at = xml.indexOf("<ROWDATA>") + 9;
        QCOMPARE(xml.mid(at, xml.indexOf("</ROWDATA>") - at), row);
        Store back(s.defPtr());
        const PacketResult res = DataPacket::loadStore(back, xml);
        QVERIFY2(res, qPrintable(res.message()));
        QCOMPARE(fixtures::differences(back, s), QString());
    }

    void readsEveryVariant_data()
    {
        QTest::addColumn<QByteArray>("doc");
        // Both declarations are plain ASCII, so the same bytes can stand in the Windows-1252 and
        // UTF-8 documents and be converted for the UTF-16 one.
        const QByteArray meta = "<METADATA><FIELDS><FIELD attrname=\"A\" fieldtype=\"string\" WIDTH=\"10\"/>"
                                "<FIELD attrname=\"W\" fieldtype=\"string.uni\" WIDTH=\"20\"/></FIELDS><PARAMS/></METADATA>";
        QTest::newRow("Windows-1252, no encoding declared")
            << "<?xml version=\"1.0\" standalone=\"yes\"?>  <DATAPACKET Version=\"2.0\">" + meta
                   + "<ROWDATA><ROW A=\"\xe9\x80\" W=\"&#233;&#8364;\"/></ROWDATA></DATAPACKET>";
        QTest::newRow("UTF-8 declared")
            << "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>  <DATAPACKET Version=\"2.0\">" + meta
                   + "<ROWDATA><ROW A=\"\xc3\xa9\xe2\x82\xac\" W=\"\xc3\xa9&#x20AC;\"/></ROWDATA></DATAPACKET>";
        // No encoding is declared here, so the mark alone tells the reader that this is UTF-8.
        // Without it the bytes C3 A9 would count as two Windows-1252 characters, as in the first
        // case, instead of one.
        QTest::newRow("UTF-8 byte order mark")
            << "\xef\xbb\xbf<?xml version=\"1.0\"?><DATAPACKET Version=\"2.0\">" + meta
                   + "<ROWDATA><ROW A=\"\xc3\xa9\xe2\x82\xac\" W=\"\xc3\xa9\xe2\x82\xac\"/></ROWDATA></DATAPACKET>";
        QTest::newRow("laid out on lines, comments, single quotes, any case of type")
            << QByteArray("<?xml version=\"1.0\" standalone=\"yes\"?>\r\n<!-- written by hand -->\r\n<DATAPACKET Version=\"2.0\">\r\n"
               " <METADATA>\r\n  <FIELDS>\r\n   <FIELD attrname='A' fieldtype='STRING' WIDTH='10' />\r\n"
               "   <FIELD attrname=\"W\" fieldtype=\"String.Uni\" WIDTH=\"20\"/>\r\n  </FIELDS>\r\n  <PARAMS/>\r\n </METADATA>\r\n"
               " <ROWDATA>\r\n  <ROW A='\xe9\x80' W='&#233;&#8364;' />\r\n </ROWDATA>\r\n</DATAPACKET>\r\n");
        // FF FE announces little-endian UTF-16. The length is given because the bytes are data,
        // not text. The units below are copied in the machine's own byte order, which agrees with
        // the mark on a little-endian host.
        QByteArray utf16("\xff\xfe", 2);
        const QString text = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-16\"?><DATAPACKET Version=\"2.0\">")
                             + QString::fromLatin1(meta)
                             + QStringLiteral("<ROWDATA><ROW A=\"\xe9\u20ac\" W=\"\xe9\u20ac\"/></ROWDATA></DATAPACKET>");
        // size() counts UTF-16 units, so the number of bytes is twice that.
        utf16.append(reinterpret_cast<const char *>(text.utf16()), text.size() * 2);
        QTest::newRow("UTF-16 byte order mark") << utf16;
    }
    void readsEveryVariant()
    {
        QFETCH(QByteArray, doc);
        Store s(twoTexts());
        const PacketResult r = DataPacket::loadStore(s, doc);
        QVERIFY2(r, qPrintable(r.message()));
        QCOMPARE(s.rowCount(), 1);
        // Whatever the encoding, quoting or kind of reference, both fields must end up with the
        // same two characters, é and the euro sign.
        QCOMPARE(s.textValue(s.rowAt(0), 0), QStringLiteral("\xe9\u20ac"));
        QCOMPARE(s.textValue(s.rowAt(0), 1), QStringLiteral("\xe9\u20ac"));
    }

    void rowStateWithoutChangesIsRead()
    {
        Store s(fixtures::exampleDef());
        QByteArray doc = kExampleXml;
        // The text searched for must match kExampleXml exactly. If it did not, replace would
        // change nothing and the test would pass without a RowState in the document. ID is not the
        // first attribute here, so the reader must also find it behind one that is no field.
        doc.replace("<ROW ID=\"1\">", "<ROW RowState=\"4\" ID=\"1\">");
        const PacketResult r = DataPacket::loadStore(s, doc);
        QVERIFY2(r, qPrintable(r.message()));
        QCOMPARE(fixtures::differences(s, *fixtures::exampleRows()), QString());
    }

    // Parameters the XML form would read back as something else are refused, not bent.
    void parametersXmlCannotHoldAreRefused_data()
    {
        QTest::addColumn<QByteArray>("param"); // one field parameter, as stored
        QTest::newRow("WIDTH as a text") << fixtures::hex("05 57 49 44 54 48 02 00 49 00 03 00 31 30 00");
        QTest::newRow("WIDTH above 65535") << fixtures::hex("05 57 49 44 54 48 04 00 01 00 00 00 01 00");
        QTest::newRow("named like a FIELD attribute") << fixtures::hex("09 66 69 65 6c 64 74 79 70 65 04 00 01 00 01 00 00 00");
        QTest::newRow("not an XML name") << fixtures::hex("03 31 32 33 04 00 01 00 01 00 00 00");
    }
    void parametersXmlCannotHoldAreRefused()
    {
        QFETCH(QByteArray, param);
        const QByteArray meta = fixtures::hex("01 46 04 00 01 00 00 00 01 00") + param + fixtures::hex("00 00");
        QByteArray file = fixtures::hex("96 19 e0 bd 01 00 00 00 18 00 00 00 01 00 00 00 00 00 01 00 00 00 00 00") + meta;
        Packet p;
        // Reading must succeed and the binary form must take the packet back. This shows that the
        // parameter itself is valid and that the refusal comes from writing XML alone.
        const PacketResult r = DataPacket::read(file, p);
        QVERIFY2(r, qPrintable(r.message()));
        QByteArray out;
        QVERIFY(DataPacket::write(p, PacketForm::Binary, out));
        QCOMPARE(DataPacket::write(p, PacketForm::Xml, out).code(), PacketError::Unsupported);
    }

    // Names with blanks and signs, at the top and in a nested table: written with their
    // real name apart, read back under it, and through binary and XML again unchanged.
    void fieldNamesThatAreNotXmlNames()
    {
        TableDef kid("Kid");
        kid.wideText("Common Name", 20);
        kid.add(QStringLiteral("Length (cm)"), FieldType::Double);
        auto def = std::make_shared<TableDef>("Fish");
        def->add(QStringLiteral("Species No"), FieldType::Double);
        def->text("Category/Kind", 15);
        def->integer("Plain_1");
        def->nested("Sizes & Names", kid);
        Store s(def);
        // Row i gets i nested rows, so the data covers an empty nested table, one with a single
        // row and one with two.
        for (int i = 0; i < 3; ++i) {
            const RowId r = s.appendRow();
            s.setFloat(r, 0, 90020 + i);
            s.setText(r, 1, u"Triggerfish");
            s.setInt(r, 2, i);
            Store &k = s.nested(r, 3);
            for (int j = 0; j < i; ++j) {
                const RowId kr = k.appendRow();
                k.setText(kr, 0, QStringLiteral("Clown \u00c1ngel %1").arg(j));
                k.setFloat(kr, 1, 50.5 + j);
            }
        }
        QByteArray xml;
        QVERIFY(DataPacket::writeStore(s, PacketForm::Xml, xml));
        // Each character that does not fit becomes one underscore, and the real name is kept in
        // fieldname. "Length (cm)" gives Length__cm_, two underscores for the blank and the
        // bracket and one for the closing bracket. Plain_1 needs no change and so carries no
        // fieldname.
        QVERIFY2(xml.contains("<FIELD fieldname=\"Species No\" attrname=\"Species_No\" fieldtype=\"r8\"/>"), xml.constData());
        QVERIFY(xml.contains("<FIELD fieldname=\"Category/Kind\" attrname=\"Category_Kind\" fieldtype=\"string\""));
        QVERIFY(xml.contains("<FIELD attrname=\"Plain_1\" fieldtype=\"i4\"/>"));
        QVERIFY(xml.contains("<FIELD fieldname=\"Length (cm)\" attrname=\"Length__cm_\" fieldtype=\"r8\"/>"));
        // This is the row for i = 1: 90020 + 1, the integer 1 and one nested row with j = 0. The
        // nested table's element and its rows use the changed name too, and the Á of the wide text
        // becomes &#193;.
        QVERIFY(xml.contains("<ROW Species_No=\"90021\" Category_Kind=\"Triggerfish\" Plain_1=\"1\">"
                             "<Sizes___Names><ROWSizes___Names Common_Name=\"Clown &#193;ngel 0\" Length__cm_=\"50.5\"/>"));

        Packet p;
        // read builds the table definition from the document alone, so the real names checked
        // below can come from nowhere but the fieldname attributes.
        const PacketResult r = DataPacket::read(xml, p);
        QVERIFY2(r, qPrintable(r.message()));
        QCOMPARE(p.def->field(0).name, QStringLiteral("Species No"));
        QCOMPARE(p.def->field(3).child->field(1).name, QStringLiteral("Length (cm)"));
        QCOMPARE(fixtures::differences(*p.rows, s), QString());

        QByteArray binary, xmlAgain;
        QVERIFY(DataPacket::write(p, PacketForm::Binary, binary));
        // In the binary form the name follows its length, here 10, and is the real one with its
        // blank, not the XML spelling.
        QVERIFY(binary.contains("\x0aSpecies No"));
        Store fromBinary(def);
        QVERIFY(DataPacket::loadStore(fromBinary, binary));
        QCOMPARE(fixtures::differences(fromBinary, s), QString());
        QVERIFY(DataPacket::write(p, PacketForm::Xml, xmlAgain));
        QCOMPARE(xmlAgain, xml);

        // A table of that structure loads the XML by the real names.
        Store fromXml(def);
        QVERIFY(DataPacket::loadStore(fromXml, xml));
        QCOMPARE(fixtures::differences(fromXml, s), QString());
    }

    void fieldNamesThatCollideInXmlAreRefused_data()
    {
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        QTest::addColumn<bool>("nested");
        // Each pair ends in one attrname: Species_No is already the changed form of "Species No",
        // and both lengths become Length__cm_. The third pair collides because the dot is replaced
        // as well as the slash, giving a_b twice.
        QTest::newRow("blank and underscore") << "Species No" << "Species_No" << false;
        QTest::newRow("two signs") << "Length (cm)" << "Length [cm]" << false;
        QTest::newRow("in a nested table") << "a/b" << "a.b" << true;
    }
    void fieldNamesThatCollideInXmlAreRefused()
    {
        QFETCH(QString, first);
        QFETCH(QString, second);
        QFETCH(bool, nested);
        TableDef pair("Pair");
        pair.integer(first);
        pair.integer(second);
        auto def = std::make_shared<TableDef>("T");
        // The pair stands either one level down or at the top. Names have to be unique within
        // their own level, so the check must reach nested tables too.
        if (nested)
            def->nested("Kids", pair);
        else
            *def = pair;
        Store s(def);
        s.appendRow();
        QByteArray xml;
        const PacketResult r = DataPacket::writeStore(s, PacketForm::Xml, xml);
        QCOMPARE(r.code(), PacketError::Unsupported);
        // The message must give both real names, since the shared attrname would not tell the user
        // which two fields clash.
        QVERIFY2(r.message().contains(first) && r.message().contains(second), qPrintable(r.message()));
        QByteArray binary;
        QVERIFY(DataPacket::writeStore(s, PacketForm::Binary, binary)); // the binary form keeps both
    }

    // A file that gives two fields one attrname cannot say whose values are whose.
    void sharedAttrnameIsRefused()
    {
        // The fieldname makes the two real names differ, but the row's A_B="1" could belong to
        // either field. The attrname, not the real name, has to be unique.
        const QByteArray xml =
            "<?xml version=\"1.0\" standalone=\"yes\"?>  <DATAPACKET Version=\"2.0\"><METADATA><FIELDS>"
            "<FIELD fieldname=\"A B\" attrname=\"A_B\" fieldtype=\"i4\"/><FIELD attrname=\"A_B\" fieldtype=\"i4\"/>"
            "</FIELDS><PARAMS/></METADATA><ROWDATA><ROW A_B=\"1\"/></ROWDATA></DATAPACKET>";
        Packet p;
        const PacketResult r = DataPacket::read(xml, p);
        QCOMPARE(r.code(), PacketError::BadXml);
        QVERIFY2(r.message().contains(u"A_B"), qPrintable(r.message()));
    }

    // Every XML file read can be written in both forms, so names the binary form
    // cannot hold are refused when reading.
    void namesTheBinaryFormCannotHoldAreRefused_data()
    {
        QTest::addColumn<QByteArray>("fields"); // inside <FIELDS>
        QTest::addColumn<QByteArray>("params"); // attributes of the top level's PARAMS
        QTest::addColumn<bool>("read");
        // 31 and 32 bytes stand on either side of the limit for field names, so an error of one in
        // the check makes a case fail.
        const QByteArray f31(31, 'F'), f32(32, 'F');
        QTest::newRow("field name of 31 bytes") << "<FIELD attrname=\"" + f31 + "\" fieldtype=\"i4\"/>" << QByteArray() << true;
        QTest::newRow("field name of 32 bytes") << "<FIELD attrname=\"" + f32 + "\" fieldtype=\"i4\"/>" << QByteArray() << false;
        QTest::newRow("field name of 300 bytes")
            << "<FIELD attrname=\"" + QByteArray(300, 'F') + "\" fieldtype=\"i4\"/>" << QByteArray() << false;
        QTest::newRow("nested field's field name of 32 bytes")
            << "<FIELD attrname=\"N\" fieldtype=\"nested\"><FIELDS><FIELD attrname=\"" + f32
                   + "\" fieldtype=\"i4\"/></FIELDS><PARAMS/></FIELD>" << QByteArray() << false;
        // The limit counts bytes in the 8-bit code page, not in UTF-8. Thirty letters and é are 31
        // bytes there but 32 in UTF-8, so a check on the UTF-8 length would wrongly refuse this
        // name.
        QTest::newRow("31 characters, more bytes in UTF-8")
            << "<FIELD attrname=\"" + QByteArray(30, 'F') + "&#233;\" fieldtype=\"i4\"/>" << QByteArray() << true;
        QTest::newRow("field name outside the code page")
            << QByteArray("<FIELD attrname=\"A&#x4E2D;\" fieldtype=\"i4\"/>") << QByteArray() << false;
        QTest::newRow("field parameter name of 256 bytes")
            << "<FIELD attrname=\"A\" fieldtype=\"i4\" " + QByteArray(256, 'P') + "=\"1\"/>" << QByteArray() << false;
        // Parameter names have a higher limit than field names: 255 bytes are accepted and 256
        // refused.
        QTest::newRow("level parameter name of 255 bytes")
            << QByteArray("<FIELD attrname=\"A\" fieldtype=\"i4\"/>") << QByteArray(255, 'P') + "=\"1\"" << true;
        QTest::newRow("level parameter name of 256 bytes")
            << QByteArray("<FIELD attrname=\"A\" fieldtype=\"i4\"/>") << QByteArray(256, 'P') + "=\"1\"" << false;
    }
    void namesTheBinaryFormCannotHoldAreRefused()
    {
        QFETCH(QByteArray, fields);
        QFETCH(QByteArray, params);
        QFETCH(bool, read);
        const QByteArray doc = "<?xml version=\"1.0\" standalone=\"yes\"?><DATAPACKET Version=\"2.0\"><METADATA><FIELDS>" + fields
                               + "</FIELDS><PARAMS " + params + "/></METADATA><ROWDATA></ROWDATA></DATAPACKET>";
        Packet p;
        const PacketResult r = DataPacket::read(doc, p);
        QCOMPARE(r.ok(), read);
        if (!read) {
            QVERIFY(!r.message().isEmpty());
            return;
        }
        // The packet is written, read back and written again in the same form. Equal bytes show
        // that nothing was lost or changed on the way, even for names exactly at the limit.
        for (const PacketForm form : {PacketForm::Binary, PacketForm::Xml}) {
            QByteArray out;
            const PacketResult w = DataPacket::write(p, form, out);
            QVERIFY2(w, qPrintable(w.message()));
            Packet back;
            QVERIFY(DataPacket::read(out, back));
            QByteArray again;
            QVERIFY(DataPacket::write(back, form, again));
            QCOMPARE(again, out);
        }
    }

    // The binary form holds a field name of at most 31 bytes: a longer one is neither
    // written nor read.
    void binaryFieldNameLengthIsBounded()
    {
        // The name's length byte stands at offset 24, right after the 24 bytes of the header, and
        // the name starts at offset 25.
        const QByteArray file = fixtures::hex("96 19 e0 bd 01 00 00 00 18 00 00 00 01 00 00 00 00 00 01 00 00 00 00 00")
                                + QByteArray(1, char(32)) + QByteArray(32, 'F') + fixtures::hex("04 00 01 00 00 00 00 00 00 00");
        Packet p;
        const PacketResult r = DataPacket::read(file, p);
        QCOMPARE(r.code(), PacketError::Damaged);
        QVERIFY2(r.message().contains(QLatin1String("32 bytes")), qPrintable(r.message()));
        QByteArray ok = file;
        // One letter is removed and the length byte lowered to 31 together. If only one of them
        // changed, the bytes after the name would be read from the wrong place, and the failure
        // would say nothing about the limit.
        ok.remove(25, 1);
        ok[24] = char(31);
        QVERIFY(DataPacket::read(ok, p));
    }

    // Tags and tables far longer than a data packet's usual ones: names are matched and
    // repeats found wherever they stand, with the same errors as in a short tag.
    void longTagsAndWideTables_data()
    {
        QTest::addColumn<QByteArray>("doc");
        QTest::addColumn<int>("fields");
        QTest::addColumn<int>("code");       // PacketError
        QTest::addColumn<QString>("message"); // part of the refusal
        const int n = 300;
        QTest::newRow("values in reverse order") << widePacket(n, reversed(n)) << n << int(PacketError::None) << QString();
        QByteArrayList mixed = reversed(n);
        // Entry i of the reversed list is field 299 - i, so entry 10 is field 289 and entry 250 is
        // field 49; both keep their value and change only in case. RowState is inserted last,
        // because it moves the later entries by one. Done earlier, entry 250 would be field 50,
        // and field 49 would appear twice.
        mixed[10] = value(n - 11, "_CAMPO");
        mixed[250] = value(n - 251, "_campo");
        mixed.insert(100, "RowState=\"4\"");
        QTest::newRow("names in another case, and the row state, among them")
            << widePacket(n, mixed) << n << int(PacketError::None) << QString();
        // The repeated attribute has index n, after n others, so it stands on line n + 2 = 302.
        // The line reported is that of the second occurrence, not of the first.
        QTest::newRow("a value repeated after many")
            << widePacket(n, reversed(n) << value(123)) << n << int(PacketError::BadXml)
            << QStringLiteral("line %1: attribute _Campo123 given twice").arg(n + 2);
        QTest::newRow("a value repeated among the first few")
            << widePacket(n, {value(1), value(2), value(1)}) << n << int(PacketError::BadXml)
            << QStringLiteral("line 4: attribute _Campo1 given twice");
        QTest::newRow("a value repeated just past the first few")
            << widePacket(n, reversed(17) << value(0)) << n << int(PacketError::BadXml)
            << QStringLiteral("line 19: attribute _Campo0 given twice");
        // XML names are case-sensitive, so _Campo7 and _CAMPO7 are two different attributes. The
        // clash shows up only when they are matched to fields without regard to case, hence
        // another message, which uses the field's own spelling.
        QTest::newRow("a value given twice in case only, after many")
            << widePacket(n, reversed(n) << value(7, "_CAMPO")) << n << int(PacketError::BadXml)
            << QStringLiteral("line %1: field _Campo7 given twice in one row").arg(n + 2);
        // The fields end at _Campo299, so _Campo300 belongs to none. The XML itself is well
        // formed, which is why the code is Mismatch and not BadXml.
        QTest::newRow("a value for no field, after many")
            << widePacket(n, reversed(n) << value(n)) << n << int(PacketError::Mismatch)
            << QStringLiteral("has a value for _Campo%1, which is not one of its fields").arg(n);
        // Spelled out here because widePacket declares no fields of its own once it is given
        // declarations. The case below adds one more whose name repeats the last in capitals, and
        // its row is empty, so the refusal can come only from the metadata.
        QByteArray declarations;
        for (int i = 0; i < n; ++i)
            declarations += "<FIELD attrname=\"_Campo" + QByteArray::number(i) + "\" fieldtype=\"i4\"/>";
        QTest::newRow("two fields sharing an attrname in case only, after many")
            << widePacket(n, {}, declarations + "<FIELD attrname=\"_CAMPO299\" fieldtype=\"i4\"/>") << n
            << int(PacketError::BadXml) << QStringLiteral("two fields with the attrname _CAMPO299");
        // Here the forty values are attributes of the FIELD tag, not of a row, so the check for
        // repeats has to cover long tags in the metadata too.
        QTest::newRow("an attribute repeated on a field")
            << widePacket(1, {}, "<FIELD attrname=\"_Campo0\" fieldtype=\"i4\" " + QByteArrayList(reversed(40)).join(' ')
                                     + " _Campo3=\"1\"/>")
            << 1 << int(PacketError::BadXml) << QStringLiteral("attribute _Campo3 given twice");
    }
    void longTagsAndWideTables()
    {
        QFETCH(QByteArray, doc);
        QFETCH(int, fields);
        QFETCH(int, code);
        QFETCH(QString, message);
        // As the file says, and into a table of that structure.
        Packet p;
        const PacketResult read = DataPacket::read(doc, p);
        Store loaded(wideDef(fields));
        const PacketResult load = DataPacket::loadStore(loaded, doc);
        // Both ways in must give the same code and message, so a caller sees the same refusal
        // whether or not it brings its own table. In the cases that succeed, message is empty, and
        // the contains check then holds for whatever text there is.
        for (const PacketResult &r : {read, load}) {
            QCOMPARE(int(r.code()), code);
            QVERIFY2(r.message().contains(message), qPrintable(r.message()));
        }
        if (code != int(PacketError::None)) {
            // A refused load must leave the table without rows, even when the error comes after
            // 300 good values.
            QCOMPARE(loaded.rowCount(), 0);
            return;
        }
        QCOMPARE(p.rows->rowCount(), 1);
        QCOMPARE(loaded.rowCount(), 1);
        for (int i = 0; i < fields; ++i) {
            QCOMPARE(p.rows->intValue(p.rows->rowAt(0), i), qint64(i));
            QCOMPARE(loaded.intValue(loaded.rowAt(0), i), qint64(i));
        }
    }

    void attributesOfFields()
    {
        const QByteArray doc =
            "<?xml version=\"1.0\" standalone=\"yes\"?>  <DATAPACKET Version=\"2.0\"><METADATA><FIELDS>"
            "<FIELD attrname=\"A\" fieldtype=\"i4\" readonly=\"true\" required=\"true\" hidden=\"false\"/>"
            "<FIELD attrname=\"M\" fieldtype=\"bin.hex\" SUBTYPE=\"Text\"/></FIELDS>"
            "<PARAMS LCID=\"3082\"/></METADATA><ROWDATA><ROW A=\"5\" M=\"x&#010;y\"/></ROWDATA></DATAPACKET>";
        Packet p;
        const PacketResult r = DataPacket::read(doc, p);
        QVERIFY2(r, qPrintable(r.message()));
        // An exact comparison: hidden="false" must not set a flag merely because the attribute is
        // present.
        QCOMPARE(p.meta.fields[0].attributes, quint16(packet::kReadOnly | packet::kRequired));
        QCOMPARE(p.def->field(0).readOnly, true);
        // The SUBTYPE decides here: bin.hex with Text is read as a memo, so its value is taken as
        // plain text, and the reference &#010; becomes a line feed.
        QCOMPARE(p.def->field(1).type, FieldType::Memo);
        QCOMPARE(p.meta.fields[1].type, 0x004B0004u);
        qint64 lcid = 0;
        // The parameter is looked up by pointer, so its presence is tested before toInteger is
        // called on it.
        QVERIFY(p.meta.param("LCID") && p.meta.param("LCID")->toInteger(lcid));
        QCOMPARE(lcid, 3082);
        QCOMPARE(p.rows->textValue(p.rows->rowAt(0), 1), QStringLiteral("x\ny"));
    }
};

// The moc output is included after the class because a Q_OBJECT class defined in a source file
// needs its generated code in the same translation unit, where the class is already known.
TREMAVO_TEST(TstXmlForm)
#include "tst_xmlform.moc"
