/*
 * Checks that packets survive being written and read, by comparing both rows and exact bytes.
 * Generated stores go through each form and from binary through XML back to binary, and files kept
 * on disk are compared with what the writer gives today. A hand-made file with parameters of its
 * own shows that metadata is carried along. The generators must give the same rows for the same
 * arguments, since the files on disk are compared with freshly generated rows.
 */
#include "PacketFixtures.h"
#include "support/TestRegistry.h"

#include <QDir>
#include <QFile>
#include <QTest>

using namespace ds;
using fixtures::hex;

namespace {

// The kind "all" has no use for fanout, and any other kind gives the nested structure.
std::unique_ptr<Store> generated(const QString &kind, int rows, int fanout, unsigned seed)
{
    if (kind == u"all") {
        auto s = std::make_unique<Store>(fixtures::allTypesDef());
        fixtures::fillAllTypes(*s, rows, seed);
        return s;
    }
    auto s = std::make_unique<Store>(fixtures::ourTypesDef());
    fixtures::fillOurTypes(*s, rows, fanout, seed);
    return s;
}

// A failed write is only logged here, so it shows up in what the caller checks, such as the test
// for an empty result or the comparison of bytes.
QByteArray encoded(const Store &s, PacketForm form)
{
    QByteArray out;
    const PacketResult r = DataPacket::writeStore(s, form, out);
    if (!r)
        qWarning() << r.message();
    return out;
}

} // namespace

class TstRoundTrip : public QObject {
    Q_OBJECT
private slots:
    void forms_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("fanout");
        QTest::addColumn<unsigned>("seed");
        QTest::newRow("no rows") << "ours" << 0 << 0 << 1u;
        QTest::newRow("one row, no children") << "ours" << 1 << 0 << 2u;
        QTest::newRow("three levels, 0 to 4 children") << "ours" << 40 << 4 << 3u;
        QTest::newRow("three levels, wide fan-out") << "ours" << 6 << 12 << 4u;
        QTest::newRow("every other scalar type") << "all" << 24 << 0 << 5u;
    }

    void forms()
    {
        QFETCH(QString, kind);
        QFETCH(int, rows);
        QFETCH(int, fanout);
        QFETCH(unsigned, seed);
        const auto source = generated(kind, rows, fanout, seed);

        for (const PacketForm form : {PacketForm::Binary, PacketForm::Xml}) {
            // Passed along with the checks so that a failure says which form it was in.
            const char *name = form == PacketForm::Xml ? "XML" : "binary";
            const QByteArray first = encoded(*source, form);
            QVERIFY2(!first.isEmpty(), name);

            // As a packet with its own structure: same rows, and the same bytes again.
            Packet p;
            PacketResult r = DataPacket::read(first, p);
            QVERIFY2(r, qPrintable(QStringLiteral("%1: %2").arg(QLatin1StringView(name), r.message())));
            // Comparing rows shows that the values arrived; the comparison of bytes below also
            // covers the metadata and the order in which things are written.
            QCOMPARE(fixtures::differences(*p.rows, *source), QString());
            QByteArray again;
            QVERIFY(DataPacket::write(p, form, again));
            QVERIFY2(again == first, name);

            // Into a table of the same structure.
            Store loaded(source->defPtr());
            r = DataPacket::loadStore(loaded, first);
            QVERIFY2(r, qPrintable(r.message()));
            QCOMPARE(fixtures::differences(loaded, *source), QString());
            // The loaded store is written from its own table definition and not from the packet's
            // metadata, and must still give the same bytes.
            QCOMPARE(encoded(loaded, form), first);
        }
    }

    // Qt Test finds the data by this name, so the same rows serve both tests.
    void binaryThroughXmlComesBackTheSame_data() { forms_data(); }
    void binaryThroughXmlComesBackTheSame()
    {
        QFETCH(QString, kind);
        QFETCH(int, rows);
        QFETCH(int, fanout);
        QFETCH(unsigned, seed);
        // The generated store is a temporary that lives until the end of this statement, long
        // enough for encoded to return bytes of its own.
        const QByteArray binary = encoded(*generated(kind, rows, fanout, seed), PacketForm::Binary);
        Packet fromBinary;
        QVERIFY(DataPacket::read(binary, fromBinary));
        QByteArray xml;
        QVERIFY(DataPacket::write(fromBinary, PacketForm::Xml, xml));
        Packet fromXml;
        const PacketResult r = DataPacket::read(xml, fromXml);
        QVERIFY2(r, qPrintable(r.message()));
        QByteArray back;
        QVERIFY(DataPacket::write(fromXml, PacketForm::Binary, back));
        // Checked before the contents because a failure here prints both sizes, while the next
        // check says only that the bytes differ.
        QCOMPARE(back.size(), binary.size());
        QVERIFY(back == binary);
    }

    // Files kept with the sources: written again they come out the same, and the rows
    // they were made from still give them (the writer has not drifted).
    void checkedInFiles_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("kind");
        const QDir dir(QStringLiteral(TREMAVO_TEST_DATA "/datapacket"));
        const QStringList files = dir.entryList({QStringLiteral("*.cds"), QStringLiteral("*.xml")}, QDir::Files, QDir::Name);
        // A wrong or empty folder fails here instead of passing with nothing to test. Three kinds
        // of rows in two forms make six files.
        QVERIFY(files.size() >= 6);
        // The kind is the file name up to its first dot, so "three-levels.cds" and
        // "three-levels.xml" are checked against the same rows.
        for (const QString &f : files)
            QTest::newRow(qPrintable(f)) << dir.filePath(f) << f.section(u'.', 0, 0);
    }
    void checkedInFiles()
    {
        QFETCH(QString, path);
        QFETCH(QString, kind);
        QFile f(path);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray bytes = f.readAll();
        const PacketForm form = DataPacket::formForName(path);
        Packet p;
        const PacketResult r = DataPacket::read(bytes, p);
        QVERIFY2(r, qPrintable(r.message()));
        QByteArray again;
        QVERIFY(DataPacket::write(p, form, again));
        QVERIFY(again == bytes);
        std::unique_ptr<Store> source;
        // The arguments must stay those the files were made with. A file of a new kind needs a
        // branch here, or source stays null and the check below fails.
        if (kind == u"example") {
            source = fixtures::exampleRows();
        } else if (kind == u"three-levels") {
            source = generated(QStringLiteral("ours"), 5, 3, 7);
        } else if (kind == u"all-types") {
            source = generated(QStringLiteral("all"), 4, 0, 8);
        }
        QVERIFY(source);
        QCOMPARE(encoded(*source, form), bytes);
    }

    // A file of another writer: attributes, field and level parameters this program does
    // not use come back unchanged, through either form.
    void foreignMetadataIsKept()
    {
        // The rows start at 87 00, which is 135: 24 for the header, 23 for ID, 25 for Name, and 2
        // + 13 + 24 + 24 for the level's parameters. An edit to the metadata has to change this
        // number too. In the second row the byte 04 sets the second pair of bits to 01, so Name is
        // blank and no text follows the 8.
        const QByteArray file = hex(
            "96 19 e0 bd 01 00 00 00 18 00 00 00 02 00 02 00 00 00 03 00 00 00 87 00"
            // ID integer, hidden and required, parameter FOO = 42
            "02 49 44 04 00 01 00 05 00 01 00 03 46 4f 4f 04 00 01 00 2a 00 00 00"
            // Name 8-bit text 20, read-only, WIDTH 20
            "04 4e 61 6d 65 01 00 49 00 02 00 01 00 05 57 49 44 54 48 02 00 02 00 14 00"
            // level: LCID 1034, DEFAULT_ORDER [1], PRIMARY_KEY [1 2]
            "03 00"
            "04 4c 43 49 44 04 00 01 00 0a 04 00 00"
            "0d 44 45 46 41 55 4c 54 5f 4f 52 44 45 52 02 00 82 00 01 00 00 00 01 00"
            "0b 50 52 49 4d 41 52 59 5f 4b 45 59 02 00 82 00 02 00 00 00 01 00 02 00"
            "00 00 07 00 00 00 02 4f 6b"
            "00 04 08 00 00 00");
        Packet p;
        PacketResult r = DataPacket::read(file, p);
        QVERIFY2(r, qPrintable(r.message()));
        QCOMPARE(p.meta.fields[0].attributes, quint16(5));
        QCOMPARE(p.meta.fields[1].attributes, quint16(2));
        QCOMPARE(p.meta.params.size(), size_t(3));
        QByteArray again;
        QVERIFY(DataPacket::write(p, PacketForm::Binary, again));
        // As hex text, so that a failure prints readable bytes. The comparison includes the
        // version in the header, which is 1 here and not the 2 of the files built for the damage
        // tests.
        QCOMPARE(again.toHex(' '), file.toHex(' '));

        QByteArray xml;
        QVERIFY(DataPacket::write(p, PacketForm::Xml, xml));
        // The exact text also fixes the order: the field's own parameter comes before required and
        // hidden, the two that the attribute value 5 stands for.
        QVERIFY(xml.contains("<FIELD attrname=\"ID\" fieldtype=\"i4\" FOO=\"42\" required=\"true\" hidden=\"true\"/>"));
        // Array parameters become numbers separated by spaces, and the order of the three is kept.
        QVERIFY(xml.contains("<PARAMS LCID=\"1034\" DEFAULT_ORDER=\"1\" PRIMARY_KEY=\"1 2\"/>"));
        Packet fromXml;
        r = DataPacket::read(xml, fromXml);
        QVERIFY2(r, qPrintable(r.message()));
        QByteArray back;
        QVERIFY(DataPacket::write(fromXml, PacketForm::Binary, back));
        QCOMPARE(back.toHex(' '), file.toHex(' '));
    }
};

TREMAVO_TEST(TstRoundTrip)
#include "tst_roundtrip.moc"
