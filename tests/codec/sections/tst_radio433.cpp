// The 433 MHz device sections: names, learned types, levels, input links and
// supervision, in both directions.
#include "SectionsRig.h"
#include "support/TestRegistry.h"



using namespace sections;


namespace {

constexpr int Names = 37;
constexpr int Types = 38;
constexpr int Levels = 39;
constexpr int Links = 40;
constexpr int Supervision = 41;

QString wireless() { return QStringLiteral(u"Inal\u00e1mbrica"); }

// Gives the zone the type text that marks it as wireless; a link read puts a caption only on links
// to such zones.
void makeWireless(TDM &dm, int zone)
{
    setAt(*dm.CDSet_Ingressi, zone, u"_TipoIngresso", wireless());
}

// Sets the five captions of a device, so a test sees which ones a read changes.
void setCaptions(TDM &dm, int device, const QString &prefix)
{
    ds::DataSet &t = at(*dm.CDSet_DeviceRadio, device);
    t.edit();
    for (int k = 1; k <= 5; ++k)
        t.field(QStringLiteral("_Input%1").arg(k)).setAsString(prefix + QString::number(k));
    t.post();
}

// A null caption is returned as a marker text, because clearing sets null and an empty text would
// otherwise look the same.
QStringList captions(TDM &dm, int device)
{
    ds::DataSet &t = at(*dm.CDSet_DeviceRadio, device);
    QStringList out;
    for (int k = 1; k <= 5; ++k) {
        const ds::Field &f = t.field(QStringLiteral("_Input%1").arg(k));
        out << (f.isNull() ? QStringLiteral("<null>") : f.asString());
    }
    return out;
}

} // namespace

class TstRadio433 : public SectionsTestCase {
    Q_OBJECT
public:
    TstRadio433()
        : SectionsTestCase(spanish())
    {
    }

private slots:
    void nameWrite_data()
    {
        QTest::addColumn<int>("part");
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QByteArray>("expected");
        // Four names of 16 bytes fill a block, padded with zeros. The length 64 is passed because
        // the text contains zero bytes, and a QByteArray built from a plain char pointer would end
        // at the first one.
        QTest::newRow("16 characters fill the slot, no terminator")
            << 0 << QStringList{QStringLiteral("ABCDEFGHIJKLMNOP"), QStringLiteral("Cocina"), QString(), QStringLiteral("X")}
            << QByteArray("ABCDEFGHIJKLMNOP"
                          "Cocina\0\0\0\0\0\0\0\0\0\0"
                          "\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0"
                          "X\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0",
                          64);
        QTest::newRow("part 15 carries devices 61..64")
            << 15 << QStringList{QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"), QStringLiteral("d")}
            << QByteArray("a\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0"
                          "b\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0"
                          "c\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0"
                          "d\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0",
                          64);
        // The n with a tilde goes out as F1 hex and the euro sign as 80 hex, one byte each, where
        // UTF-8 would take two and three.
        QTest::newRow("Windows-1252, one byte per character")
            << 3 << QStringList{QStringLiteral(u"Ba\u00f1o"), QStringLiteral(u"\u20ac"), QString(), QString()}
            << QByteArray("Ba\xf1o\0\0\0\0\0\0\0\0\0\0\0\0"
                          "\x80\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0"
                          "\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0"
                          "\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0",
                          64);
    }
    void nameWrite()
    {
        QFETCH(int, part);
        QFETCH(QStringList, names);
        QFETCH(QByteArray, expected);
        Panel r(1, Over::Relay);
        // Part p carries devices 4p + 1 to 4p + 4; for part 15 that is 61 to 64.
        for (int i = 0; i < 4; ++i)
            setAt(*r.dm.CDSet_DeviceRadio, 4 * part + i + 1, u"_Nome", names[i]);
        QCOMPARE(show(r.sentBy(Names, part)), show(bytesOf(expected)));
        QCOMPARE(TErrorName(r.lastResult), TErrorName(LOGINADMIN));
    }

    void nameRead_data()
    {
        QTest::addColumn<QByteArray>("slot");
        QTest::addColumn<QString>("name");
        QTest::newRow("16 characters read back whole") << QByteArray("ABCDEFGHIJKLMNOP") << QStringLiteral("ABCDEFGHIJKLMNOP");
        QTest::newRow("zero bytes skipped, not an end") << QByteArray("AB\0CD", 5) << QStringLiteral("ABCD");
        QTest::newRow("leading zero skipped") << QByteArray("\0\0Sala", 6) << QStringLiteral("Sala");
        // The slot is cleared to zeros before these bytes are copied in, so an empty array stands
        // for 16 zero bytes.
        QTest::newRow("all zeros: empty") << QByteArray() << QString();
        QTest::newRow("Windows-1252") << QByteArray("Ba\xf1o\x80") << QStringLiteral(u"Ba\u00f1o\u20ac");
    }
    void nameRead()
    {
        QFETCH(QByteArray, slot);
        QFETCH(QString, name);
        // Names are decoded when part 15 arrives, so the parts are read from 0 up and a read that
        // stops earlier changes no name. Until then device 7 keeps the name of a new installation,
        // which the loop checks after each part.
        Panel r(4, Over::Relay);
        // Device 7 sits in part 1 at slot 2 (bytes 32..47); every device gets a name.
        for (int part = 0; part < 16; ++part) {
            Bytes b(64, 0);
            for (int i = 0; i < 4; ++i)
                b[std::size_t(16 * i)] = std::uint8_t('a' + i);
            if (part == 1) {
                // Device 7 is the third of part 1, 4 * 1 + 3, and so starts at byte 2 * 16 = 32.
                // The fill removes the default letter c before the slot is laid over it.
                std::fill_n(b.begin() + 32, 16, 0);
                std::copy(slot.begin(), slot.end(), b.begin() + 32);
            }
            QCOMPARE(TErrorName(r.read(Names, part, b)), TErrorName(LOGINADMIN));
            if (part < 15) // only the last part decodes
                QCOMPARE(textAt(*r.dm.CDSet_DeviceRadio, 7, u"_Nome"), RadioDeviceTypeNames[0].toString());
        }
        QCOMPARE(textAt(*r.dm.CDSet_DeviceRadio, 7, u"_Nome"), name);
        QCOMPARE(textAt(*r.dm.CDSet_DeviceRadio, 1, u"_Nome"), QStringLiteral("a"));
        QCOMPARE(textAt(*r.dm.CDSet_DeviceRadio, 64, u"_Nome"), QStringLiteral("d"));
        QCOMPARE(r.dm.CDSet_DeviceRadio->state(), ds::State::Browse);
    }

    void typeRead()
    {
        Panel r(2, Over::Relay);
        for (int d = 1; d <= 4; ++d)
            setCaptions(r.dm, d, QStringLiteral("old"));
        const QStringList kept = captions(r.dm, 1);
        const QStringList cleared(5, QStringLiteral("<null>"));
        // Byte d - 1 is the type of device d. 7 and 9 have names, 0 means nothing learned, and 12
        // lies past the names. Device 64 takes byte 63.
        QCOMPARE(TErrorName(r.read(Types, 0, block(64, {{0, 7}, {1, 0}, {2, 12}, {3, 9}, {63, 1}}))),
                 TErrorName(LOGINADMIN));
        ds::DataSet &t = *r.dm.CDSet_DeviceRadio;
        // Learned type 7.
        QCOMPARE(at(t, 1).field(u"_Tipo").asInteger(), 7);
        QCOMPARE(textAt(t, 1, u"_NomeDevice"), QStringLiteral("Zenobar WIRELESS"));
        QCOMPARE(captions(r.dm, 1), kept);
        // Nothing learned: "----" and the captions emptied.
        QCOMPARE(at(t, 2).field(u"_Tipo").asInteger(), 0);
        QCOMPARE(textAt(t, 2, u"_NomeDevice"), QStringLiteral("----"));
        QCOMPARE(captions(r.dm, 2), cleared);
        // A type beyond the names reads as 0 but, being a learned device, keeps its captions.
        QCOMPARE(at(t, 3).field(u"_Tipo").asInteger(), 0);
        QCOMPARE(textAt(t, 3, u"_NomeDevice"), QStringLiteral("----"));
        QCOMPARE(captions(r.dm, 3), kept);
        QCOMPARE(textAt(t, 4, u"_NomeDevice"), QStringLiteral("Unknown device"));
        QCOMPARE(textAt(t, 64, u"_NomeDevice"), QStringLiteral("Marlo-A"));
        // Devices whose byte is 0 by default: empty captions too.
        QCOMPARE(captions(r.dm, 10), cleared);
    }

    void readOnlySectionsSendNoTableData_data()
    {
        QTest::addColumn<int>("section");
        QTest::addColumn<bool>("exchanges");
        QTest::newRow("38: no exchange at all") << Types << false;
        QTest::newRow("39: 64 zero bytes") << Levels << true;
        QTest::newRow("41: 64 zero bytes") << Supervision << true;
    }
    void readOnlySectionsSendNoTableData()
    {
        QFETCH(int, section);
        QFETCH(bool, exchanges);
        Panel r(3, Over::Relay);
        for (int d = 1; d <= 64; ++d) {
            ds::DataSet &t = at(*r.dm.CDSet_DeviceRadio, d);
            t.edit();
            // These fields get values other than 0 (1 + d % 9 runs from 1 to 9), so zero bytes on
            // the line show that the table was not used.
            t.field(u"_Tipo").setAsInteger(1 + d % 9);
            t.field(u"_Segnale").setAsInteger(15);
            t.field(u"_Batt").setAsInteger(7);
            t.field(u"_Supervisione").setAsInteger(d);
            t.post();
        }
        const Bytes sent = r.sentBy(section, 0);
        QCOMPARE(TErrorName(r.lastResult), TErrorName(LOGINADMIN));
        // A write of section 38 succeeds without a request, so a count of 0 goes with a good
        // result here.
        QCOMPARE(r.sim().requestCount(), exchanges ? 1 : 0);
        if (exchanges)
            QCOMPARE(show(sent), show(Bytes(64, 0)));
    }

    void levelsAndSupervisionRead()
    {
        Panel r(5, Over::Relay);
        // A level byte holds two values: the high four bits are _Segnale and the low four _Batt.
        // A3 hex gives 10 and 3; 0F and F0 show that neither half leaks into the other.
        QCOMPARE(TErrorName(r.read(Levels, 0, block(64, {{0, 0xA3}, {1, 0x0F}, {63, 0xF0}}))), TErrorName(LOGINADMIN));
        ds::DataSet &t = *r.dm.CDSet_DeviceRadio;
        QCOMPARE(at(t, 1).field(u"_Segnale").asInteger(), 10);
        QCOMPARE(at(t, 1).field(u"_Batt").asInteger(), 3);
        QCOMPARE(at(t, 2).field(u"_Segnale").asInteger(), 0);
        QCOMPARE(at(t, 2).field(u"_Batt").asInteger(), 15);
        QCOMPARE(at(t, 64).field(u"_Segnale").asInteger(), 15);
        QCOMPARE(at(t, 64).field(u"_Batt").asInteger(), 0);

        // Supervision takes the whole byte, up to 200 here, with byte 40 for device 41.
        QCOMPARE(TErrorName(r.read(Supervision, 0, block(64, {{0, 200}, {40, 7}}))), TErrorName(LOGINADMIN));
        QCOMPARE(at(t, 1).field(u"_Supervisione").asInteger(), 200);
        QCOMPARE(at(t, 41).field(u"_Supervisione").asInteger(), 7);
        QCOMPARE(at(t, 2).field(u"_Supervisione").asInteger(), 0);
    }

    void linkWrite()
    {
        Panel r(6, Over::Relay);
        // The part-1 block carries devices 9..16, eight bytes each: five inputs, three zeros.
        for (int k = 1; k <= 5; ++k)
            setAt(*r.dm.CDSet_DeviceRadio, 9, QStringLiteral("_In%1").arg(k), 10 + k);
        setAt(*r.dm.CDSet_DeviceRadio, 16, u"_In5", 64);
        setAt(*r.dm.CDSet_DeviceRadio, 17, u"_In1", 33); // part 2
        Bytes expected(64, 0);
        for (int k = 1; k <= 5; ++k)
            expected[std::size_t(k - 1)] = std::uint8_t(10 + k);
        // Device 16 is the eighth of part 1, so its fifth input is at 7 * 8 + 4 = 60. Device 17
        // must be absent from this block and opens part 2.
        expected[7 * 8 + 4] = 64;
        QCOMPARE(show(r.sentBy(Links, 1)), show(expected));
        QCOMPARE(show(r.sentBy(Links, 2)), show(block(64, {{0, 33}})));
    }

    void linkRead_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("input");
        QTest::addColumn<int>("zone");
        QTest::addColumn<QString>("caption"); // null: the caption keeps its text
        // The text in brackets comes from the device's type and the input's place; where the type
        // has no name for that input the brackets stay empty. A zone that is not wireless, is past
        // the zones or is 0 stores its number and leaves the caption as it was.
        QTest::newRow("type 4 input 3 on wireless zone 12") << 4 << 3 << 12 << QStringLiteral("ZONA 12 (Desarmado)");
        QTest::newRow("type 3 second input: nothing in brackets") << 3 << 2 << 12 << QStringLiteral("ZONA 12 ()");
        QTest::newRow("type 0: nothing in brackets") << 0 << 1 << 20 << QStringLiteral("ZONA 20 ()");
        QTest::newRow("type 1 input 1") << 1 << 1 << 20 << QStringLiteral("ZONA 20 (Reed)");
        QTest::newRow("zone not wireless: number only") << 4 << 3 << 13 << QString();
        QTest::newRow("zone beyond the zones: number only") << 4 << 3 << 65 << QString();
        QTest::newRow("no zone: number only") << 4 << 3 << 0 << QString();
    }
    void linkRead()
    {
        QFETCH(int, type);
        QFETCH(int, input);
        QFETCH(int, zone);
        QFETCH(QString, caption);
        Panel r(3, Over::Relay);
        makeWireless(r.dm, 12);
        makeWireless(r.dm, 20);
        // Device 10 lives in part 1, bytes 8..15.
        setAt(*r.dm.CDSet_DeviceRadio, 10, u"_Tipo", type);
        // The type must be set before the links are read, as the caption's bracket text is taken
        // from it. The old captions make an unwanted change visible.
        setCaptions(r.dm, 10, QStringLiteral("old"));
        QStringList expected = captions(r.dm, 10);
        if (!caption.isNull())
            expected[input - 1] = caption;
        for (int part = 0; part < 8; ++part) {
            Bytes b(64, 0);
            // Device 10 is the second of part 1, so its inputs start at byte 8; input 3 is byte 8
            // + 3 - 1 = 10. The other links are 0.
            if (part == 1)
                b[std::size_t(8 + input - 1)] = std::uint8_t(zone);
            QCOMPARE(TErrorName(r.read(Links, part, b)), TErrorName(LOGINADMIN));
        }
        ds::DataSet &t = at(*r.dm.CDSet_DeviceRadio, 10);
        for (int k = 1; k <= 5; ++k)
            QCOMPARE(t.field(QStringLiteral("_In%1").arg(k)).asInteger(), k == input ? zone : 0);
        QCOMPARE(captions(r.dm, 10), expected);
        // The wireless zone list is back on all its rows.
        QVERIFY(!r.dm.CDSet_ZoneRadio->hasRange());
        // With zones 12 and 20 wireless the full list has three rows; a lower count would mean
        // that the lookup of a zone left its filter behind.
        QCOMPARE(r.dm.CDSet_ZoneRadio->recordCount(), 3);
    }

    void failedReadChangesNothing()
    {
        Panel r(1, Over::Relay);
        setAt(*r.dm.CDSet_DeviceRadio, 1, u"_Tipo", 4);
        // The panel holds type 7, ready to be read, but the fault makes it answer with a status
        // instead of the block. Device 1 must keep its type 4: an unsuccessful exchange must not
        // reach the table.
        r.sim().setBlock(Types, 0, block(64, {{0, 7}}));
        sim::SimFaultPlan plan;
        plan.kind = sim::SimFault::StatusReply;
        plan.status = 0x01;
        r.sim().injectFault(plan);
        QCOMPARE(TErrorName(r.com.LogIn(Types, 0, false)), TErrorName(DATACORRUPT));
        QCOMPARE(at(*r.dm.CDSet_DeviceRadio, 1).field(u"_Tipo").asInteger(), 4);
    }
};

TREMAVO_TEST(TstRadio433)
#include "tst_radio433.moc"
