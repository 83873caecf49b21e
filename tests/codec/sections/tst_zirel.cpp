// The 868 MHz device sections: names, types, levels, linked zones, radio
// identifiers and option blocks, and the wireless page's filter around them.
#include "SectionsRig.h"
#include "support/TestRegistry.h"

#include "model/Lang.h"

using namespace sections;

namespace {

// Every helper and test below works on this one table, so its cursor and filter are shared state:
// a call that moves the row or sets the filter changes what the next call sees.
ds::DataSet &devices(Panel &r)
{
    return *r.dm.CDSet_DeviceRadioZirel;
}

// Here n is a row position, which equals the device's _ID only while the table is unfiltered. Set
// values before filterAsThePage, not after it.
void setDevice(Panel &r, int n, std::initializer_list<std::pair<const char16_t *, QVariant>> values)
{
    Panel::set(devices(r), n, values);
}

// Moves the table's cursor to row n and leaves it there. The field belongs to the table and not to
// the row, so read its value before asking for another device.
ds::Field &device(Panel &r, int n, const char16_t *field)
{
    devices(r).setRecNo(n);
    return devices(r).field(field);
}

// Reads every part of a section from blocks built by `part`.
template <class Fn>
TError readFrom(Panel &r, int section, Fn &&part)
{
    // Each part of the section gets a block, including those a test has no interest in, so a
    // builder must return something sensible for every p.
    for (int p = 0; p < codec::FindSection(section)->parts; ++p)
        r.sim().setBlock(section, p, part(p));
    // The flag is the direction: false reads from the panel, true writes to it.
    return r.run(section, false);
}

// The wireless page on its sub-page of devices 65..96, on the third of them.
void filterAsThePage(Panel &r)
{
    // The filter has to be on before the row is chosen, because setRecNo then counts visible rows
    // only: row 3 of 65..96 is device 67, while on the full table it would be device 3.
    devices(r).setFilter(QStringLiteral("_ID >= 65 and _ID <= 96"));
    devices(r).setFiltered(true);
    devices(r).setRecNo(3);
}

} // namespace

// Tests for sections 57 to 62. Each one builds its own Panel, so nothing carries over between
// them, and LOGINADMIN is the result expected of a run that went through. Write tests inspect the
// block the simulated panel was sent; read tests plant blocks first and then look at the table.
class TstZirel : public SectionsTestCase {
    Q_OBJECT
private slots:
    void names_data()
    {
        QTest::addColumn<int>("part");
        QTest::addColumn<int>("firstDevice");
        // Four names of 16 bytes fill a 64-byte block, so part p starts at device 4 * p + 1: part
        // 31 starts at 125 and ends at 128, the last device.
        QTest::newRow("part 0: devices 1..4") << 0 << 1;
        QTest::newRow("part 31: devices 125..128") << 31 << 125;
    }
    void names()
    {
        QFETCH(int, part);
        QFETCH(int, firstDevice);
        Panel r(3, Over::Relay);
        // All 128 devices get a different name, so a block built from the wrong rows cannot match
        // by chance.
        for (int n = 1; n <= 128; ++n)
            setDevice(r, n, {{u"_Nome", QStringLiteral("D%1").arg(n)}});
        QCOMPARE(TErrorName(r.write(57, part)), TErrorName(LOGINADMIN));
        QByteArray expected;
        for (int n = firstDevice; n < firstDevice + 4; ++n) {
            QByteArray s = "D" + QByteArray::number(n);
            // A name is padded with zeros to 16 bytes: "D125" is four characters and twelve zeros.
            expected += s + QByteArray(16 - s.size(), '\0');
        }
        QCOMPARE(show(r.sent(57, part)), show(bytesOf(expected)));
    }

    void nameReadSkipsZeros()
    {
        Panel r(3, Over::Relay);
        // The length 3 is needed because without it the QByteArray would end at the zero inside
        // the literal. The zero is dropped and does not end the name: A, 0, B reads as "AB". A
        // name of zeros only reads as empty.
        QCOMPARE(TErrorName(readFrom(r, 57, [](int p) { return p == 0 ? block(QByteArray("A\0B", 3)) : Bytes(64, 0); })),
                 TErrorName(LOGINADMIN));
        QCOMPARE(device(r, 1, u"_Nome").asString(), QStringLiteral("AB"));
        QCOMPARE(device(r, 2, u"_Nome").asString(), QString());
    }

    void types_data()
    {
        QTest::addColumn<int>("byte");
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("inputsKept");
        QTest::newRow("5 is Tundel-BX") << 5 << 5 << QStringLiteral("Tundel-BX") << true;
        // A byte that is no known type is stored as 0 with no name, yet the linked inputs stay.
        // Only a received 0 clears them, so the clearing depends on the byte itself and not on the
        // type stored.
        QTest::newRow("14 is no type") << 14 << 0 << QString() << true;
        QTest::newRow("0 clears the inputs") << 0 << 0 << QString() << false;
    }
    void types()
    {
        QFETCH(int, byte);
        QFETCH(int, type);
        QFETCH(QString, name);
        QFETCH(bool, inputsKept);
        Panel r(3, Over::Relay);
        // The device starts with another type and two filled inputs, so a read that changed
        // nothing would fail, and the clearing is checked on more than the first input.
        setDevice(r, 7, {{u"_Tipo", 2}, {u"_Input1", QStringLiteral("ZONA 3 (Reed)")}, {u"_Input3", QStringLiteral("x")}});
        QCOMPARE(TErrorName(readFrom(r, 58, [&](int p) {
                     // The other devices receive type 1. Device n lies at byte n - 1, so byte 6 is
                     // device 7, and device 8 is checked afterwards to show that its neighbour's
                     // odd byte did not disturb it.
                     Bytes b(64, 1);
                     if (p == 0)
                         b[6] = std::uint8_t(byte);
                     return b;
                 })),
                 TErrorName(LOGINADMIN));
        QCOMPARE(device(r, 7, u"_Tipo").asInteger(), type);
        QCOMPARE(device(r, 7, u"_NomeDevice").asString(), name);
        QCOMPARE(device(r, 7, u"_Input1").isNull(), !inputsKept);
        QCOMPARE(device(r, 7, u"_Input3").isNull(), !inputsKept);
        QCOMPARE(device(r, 8, u"_NomeDevice").asString(), RadioDeviceTypeNamesZirel[1].toString());
    }

    // A write of section 58 succeeds without a single request to the panel, so a caller cannot
    // take success as proof that the types went out.
    void typesAreNeverSent()
    {
        Panel r(3, Over::Relay);
        QCOMPARE(TErrorName(r.run(58, true)), TErrorName(LOGINADMIN));
        QCOMPARE(r.sim().requestCount(), 0);
    }

    void levels()
    {
        Panel r(3, Over::Relay);
        QCOMPARE(TErrorName(readFrom(r, 59, [](int p) {
                     Bytes b(64, 0);
                     // One byte per device holds both levels, the signal in the high four bits and
                     // the battery in the low four: 0x3A gives 3 and 10. Byte 5 of part 1 is
                     // device 64 + 5 + 1 = 70.
                     b[p == 0 ? 0 : 5] = 0x3A;
                     return b;
                 })),
                 TErrorName(LOGINADMIN));
        QCOMPARE(device(r, 1, u"_Segnale").asInteger(), 3);
        QCOMPARE(device(r, 1, u"_Batt").asInteger(), 10);
        QCOMPARE(device(r, 70, u"_Segnale").asInteger(), 3);
        QCOMPARE(device(r, 70, u"_Batt").asInteger(), 10);
        QCOMPARE(device(r, 2, u"_Segnale").asInteger(), 0);
    }

    // Unlike the types, the levels do go out on a write, but as two blocks of zeros.
    void levelsAreSentEmpty()
    {
        Panel r(3, Over::Relay);
        QCOMPARE(TErrorName(r.run(59, true)), TErrorName(LOGINADMIN));
        QCOMPARE(r.sim().requestCount(), 2);
        QCOMPARE(show(r.sent(59, 0)), show(Bytes(64, 0)));
        QCOMPARE(show(r.sent(59, 1)), show(Bytes(64, 0)));
    }

    void linksWritten()
    {
        Panel r(3, Over::Relay);
        // Device 9 opens part 1, since each device takes eight bytes and a part holds eight
        // devices. The link 300 is 0x12C and only its low byte 2C is sent.
        setDevice(r, 9, {{u"_In1", 12}, {u"_In2", 0}, {u"_In3", 300}, {u"_In4", 2}, {u"_In5", 3}});
        QCOMPARE(TErrorName(r.write(60, 1)), TErrorName(LOGINADMIN));
        const Bytes b = r.sent(60, 1);
        QCOMPARE(show(std::span(b).first(8)), QByteArray("0C 00 2C 02 03 00 00 00"));
    }

    // The zone number is stored as received in each case; only the text depends on whether the
    // zone exists and is wireless.
    void linkedZoneTexts_data()
    {
        QTest::addColumn<int>("zoneByte");
        QTest::addColumn<bool>("wireless");
        QTest::addColumn<QString>("text");
        QTest::newRow("a wireless zone is named") << 12 << true << QStringLiteral("ZONA 12 (Reed)");
        QTest::newRow("a wired zone keeps the text") << 12 << false << QStringLiteral("old");
        QTest::newRow("no zone empties it") << 0 << true << QString();
        QTest::newRow("beyond the zones empties it") << 65 << true << QString();
    }
    void linkedZoneTexts()
    {
        QFETCH(int, zoneByte);
        QFETCH(bool, wireless);
        QFETCH(QString, text);
        Panel r(3, Over::Relay);
        // A row in CDSet_ZoneRadio is what makes zone 12 wireless for the read. Without it the
        // number still arrives but the old text is left as it was.
        if (wireless) {
            ds::DataSet &zr = *r.dm.CDSet_ZoneRadio;
            zr.append();
            zr.field(u"_ID").setAsInteger(12);
            zr.post();
        }
        setDevice(r, 10, {{u"_Tipo", 1}, {u"_Input1", QStringLiteral("old")}, {u"_In4", 4}});
        QCOMPARE(TErrorName(readFrom(r, 60, [&](int p) {
                     Bytes b(64, 0);
                     if (p == 1)
                         b[8] = std::uint8_t(zoneByte);
                     return b;
                 })),
                 TErrorName(LOGINADMIN));
        QCOMPARE(device(r, 10, u"_In1").asInteger(), zoneByte);
        QCOMPARE(device(r, 10, u"_Input1").asString(), text);
        // Only sent: the option blocks bring it back.
        QCOMPARE(device(r, 10, u"_In4").asInteger(), 4);
    }

    // Identifiers lie ten bytes apart with no separator, four to a part, so devices 5 to 8 start
    // at bytes 0, 10, 20 and 30 of part 1. A full identifier runs straight into the next one, and
    // a read must cut at ten characters instead of looking for a zero.
    void radioIdsOverlap()
    {
        Panel r(3, Over::Relay);
        setDevice(r, 5, {{u"_ID_Radio", QStringLiteral("ABCDEFGHIJ")}});
        setDevice(r, 6, {{u"_ID_Radio", QStringLiteral("KLMNOPQRST")}});
        setDevice(r, 7, {{u"_ID_Radio", QStringLiteral("123")}});
        setDevice(r, 8, {{u"_ID_Radio", QStringLiteral("UVWXYZ0123")}});
        QCOMPARE(TErrorName(r.write(61, 1)), TErrorName(LOGINADMIN));
        const Bytes b = r.sent(61, 1);
        // The 41st byte is compared too, to show that a zero follows the last identifier. "123" is
        // filled with seven zeros up to its ten bytes.
        QCOMPARE(QByteArray(reinterpret_cast<const char *>(b.data()), 41),
                 QByteArray("ABCDEFGHIJKLMNOPQRST123\0\0\0\0\0\0\0UVWXYZ0123\0", 41));
        // A second panel takes the block, so the identifiers found there can only have come from
        // the read.
        Panel back(3, Over::Relay);
        back.sim().setBlock(61, 1, b);
        QCOMPARE(TErrorName(back.read(61, 1)), TErrorName(LOGINADMIN));
        QCOMPARE(device(back, 5, u"_ID_Radio").asString(), QStringLiteral("ABCDEFGHIJ"));
        QCOMPARE(device(back, 6, u"_ID_Radio").asString(), QStringLiteral("KLMNOPQRST"));
        QCOMPARE(device(back, 7, u"_ID_Radio").asString(), QStringLiteral("123"));
        QCOMPARE(device(back, 8, u"_ID_Radio").asString(), QStringLiteral("UVWXYZ0123"));
    }

    void optionBits()
    {
        Panel r(3, Over::Relay);
        setDevice(r, 70, {{u"_RemCrt_T2P3", true}, {u"_RemCrt_T2P1", false}, {u"_RemCrt_T2P2", false}});
        // The three bits are set on every device of the part, so the result does not depend on
        // what a new installation holds.
        for (int n = 65; n <= 128; ++n)
            setDevice(r, n, {{u"_RemCrt_T2P1", false}, {u"_RemCrt_T2P2", false}, {u"_RemCrt_T2P3", n == 70}});
        // Each option block spans two parts, even for devices 1..64 and odd for 65..128. Part 17
        // is the odd half of block 8, where device 70 is byte 70 - 65 = 5.
        QCOMPARE(TErrorName(r.write(62, 17)), TErrorName(LOGINADMIN));
        const Bytes b = r.sent(62, 17);
        // The third of the three fields is bit 2, hence 0x04. The mask leaves out the upper bits,
        // which this test says nothing about.
        QCOMPARE(int(b[5]) & 0x07, 0x04);
        QCOMPARE(int(b[4]) & 0x07, 0);
    }

    // Each row runs both ways: value goes into the field and must leave as sent under the mask,
    // then received is planted and must turn into readBack. The mask applies to the sent byte
    // only.
    void options_data()
    {
        QTest::addColumn<int>("block");
        QTest::addColumn<QString>("field");
        QTest::addColumn<int>("value");
        QTest::addColumn<int>("sent");
        QTest::addColumn<int>("received");
        QTest::addColumn<int>("readBack");
        // Bits 0..3 of the LED blocks carry the keys' LEDs.
        QTest::addColumn<int>("mask");
        QTest::newRow("switch, a byte") << 0 << QStringLiteral("_RemCrt_Switch") << 5 << 5 << 9 << 9 << 0xFF;
        // Only bit 0 counts on the read, so a received 2 turns the LED off.
        QTest::newRow("LED, bit 0") << 1 << QStringLiteral("_RemCrt_Led") << 1 << 1 << 2 << 0 << 0xFF;
        QTest::newRow("output of key 3") << 17 << QStringLiteral("_RemCrt_OutT3") << 4 << 4 << 4 << 4 << 0xFF;
        QTest::newRow("supervision, bit 4") << 23 << QStringLiteral("_RemCrt_Supervision") << 1 << 0x10 << 0x10 << 1 << 0x10;
        QTest::newRow("tamper, bit 4") << 24 << QStringLiteral("_RemCrt_Tamper") << 1 << 0x10 << 0x0F << 0 << 0x10;
        // The panel counts the pulses from 0: one less goes out, one more comes back.
        QTest::newRow("pulse count") << 38 << QStringLiteral("_In4") << 2 << 1 << 2 << 3 << 0xFF;
        // A path goes out as one bit, 1 << 2 = 0x04. Coming back, the highest set bit decides:
        // 0x0A has bits 1 and 3 set and reads as 3.
        QTest::newRow("repeater path 2") << 39 << QStringLiteral("_In5") << 2 << 0x04 << 0x0A << 3 << 0xFF;
        QTest::newRow("repeater path 0") << 39 << QStringLiteral("_In5") << 0 << 0x01 << 0x01 << 0 << 0xFF;
        // Path 7 has no bit and goes out as 0. A received 0 names no path, so the field keeps its
        // 7.
        QTest::newRow("repeater path beyond 3") << 39 << QStringLiteral("_In5") << 7 << 0x00 << 0x00 << 7 << 0xFF;
    }
    void options()
    {
        QFETCH(int, block);
        QFETCH(QString, field);
        QFETCH(int, value);
        QFETCH(int, sent);
        QFETCH(int, received);
        QFETCH(int, readBack);
        QFETCH(int, mask);
        Panel r(3, Over::Relay);
        // The pointer looks into field's own buffer, so field must stay alive and unchanged for as
        // long as f is used.
        const char16_t *f = reinterpret_cast<const char16_t *>(field.utf16());
        setDevice(r, 3, {{f, value}});
        // Devices 3 and 100 cover both halves of the block: byte 2 of the even part and byte 100 -
        // 65 = 35 of the odd one.
        setDevice(r, 100, {{f, value}});
        QCOMPARE(TErrorName(r.write(62, 2 * block)), TErrorName(LOGINADMIN));
        QCOMPARE(TErrorName(r.write(62, 2 * block + 1)), TErrorName(LOGINADMIN));
        QCOMPARE(int(r.sent(62, 2 * block)[2]) & mask, sent);
        QCOMPARE(int(r.sent(62, 2 * block + 1)[35]) & mask, sent);

        Panel back(3, Over::Relay);
        // The field holds the value before the read, so a row whose received byte should leave it
        // alone can be told from one that overwrites it.
        setDevice(back, 3, {{f, value}});
        QCOMPARE(TErrorName(readFrom(back, 62, [&](int p) {
                     Bytes b(64, 0);
                     if (p == 2 * block)
                         b[2] = std::uint8_t(received);
                     return b;
                 })),
                 TErrorName(LOGINADMIN));
        QCOMPARE(device(back, 3, f).asInteger(), readBack);
    }

    void scenarios()
    {
        Panel r(3, Over::Relay);
        // The scenario rows shown are those of the current device, so device 4 must be selected
        // before they are filled in.
        devices(r).setRecNo(4);
        ds::DataSet &s = *r.dm.CDSet_Scenary;
        QVERIFY(s.recordCount() >= 3);
        Panel::set(s, 1, {{u"_Scenary2", true}});
        Panel::set(s, 3, {{u"_Scenary2", true}, {u"_Scenary4", true}});
        QCOMPARE(TErrorName(r.write(62, 2 * 35)), TErrorName(LOGINADMIN));
        // The column picks the block and the row picks the bit: _Scenary2 is block 35, and rows 1
        // and 3 give bits 0 and 2, 0x05. Device 4 is byte 3. _Scenary4 is block 37, with row 3
        // alone giving 0x04.
        QCOMPARE(int(r.sent(62, 70)[3]), 0x05);
        QCOMPARE(TErrorName(r.write(62, 2 * 37)), TErrorName(LOGINADMIN));
        QCOMPARE(int(r.sent(62, 74)[3]), 0x04);

        Panel back(3, Over::Relay);
        QCOMPARE(TErrorName(readFrom(back, 62, [](int p) {
                     Bytes b(64, 0);
                     if (p == 2 * 34)
                         b[3] = 0x02;
                     return b;
                 })),
                 TErrorName(LOGINADMIN));
        // Select the device again before looking, as the scenario table follows it. The 0x02
        // planted in block 34 is bit 1, so row 2 has _Scenary1 set and row 1 does not.
        devices(back).setRecNo(4);
        ds::DataSet &read = *back.dm.CDSet_Scenary;
        read.setRecNo(2);
        QVERIFY(read.field(u"_Scenary1").asBoolean());
        read.setRecNo(1);
        QVERIFY(!read.field(u"_Scenary1").asBoolean());
    }

    // The wireless page's filter is off while a section works and on again
    // after it, text kept, with the grid on the row it was on.
    void theFilterComesBack_data()
    {
        QTest::addColumn<int>("section");
        QTest::addColumn<bool>("rw");
        for (int s = 57; s <= 62; ++s) {
            QTest::newRow(qPrintable(QStringLiteral("%1 read").arg(s))) << s << false;
            QTest::newRow(qPrintable(QStringLiteral("%1 write").arg(s))) << s << true;
        }
    }
    void theFilterComesBack()
    {
        QFETCH(int, section);
        QFETCH(bool, rw);
        Panel r(3, Over::Relay);
        filterAsThePage(r);
        // Confirms the starting row, so that finding 67 again after the run means the position was
        // restored.
        QCOMPARE(devices(r).field(u"_ID").asInteger(), 67);
        QCOMPARE(TErrorName(r.run(section, rw)), TErrorName(LOGINADMIN));
        QVERIFY(devices(r).isFiltered());
        QCOMPARE(devices(r).filter(), QStringLiteral("_ID >= 65 and _ID <= 96"));
        QCOMPARE(devices(r).recordCount(), 32);
        QCOMPARE(devices(r).recNo(), 3);
        QCOMPARE(devices(r).field(u"_ID").asInteger(), 67);
        // Zero means that each disabling of the table during the run was matched by an enabling.
        QCOMPARE(devices(r).disableCount(), 0);
    }

    // Every device is reached while the filter shows only some.
    void theFilterHidesNoDevice()
    {
        Panel r(3, Over::Relay);
        // The name is set before the filter goes on, while row 1 is still device 1. Part 0 holds
        // devices 1..4, all hidden by the filter, so "UNO" can only go out if the write looks past
        // it.
        setDevice(r, 1, {{u"_Nome", QStringLiteral("UNO")}});
        filterAsThePage(r);
        QCOMPARE(TErrorName(r.write(57, 0)), TErrorName(LOGINADMIN));
        const Bytes b = r.sent(57, 0);
        QCOMPARE(show(std::span(b).first(3)), show(bytesOf("UNO")));
    }

    // A 129th row is beyond what any block holds.
    void devicesStopAt128()
    {
        Panel r(3, Over::Relay);
        ds::DataSet &t = devices(r);
        t.append();
        t.field(u"_ID").setAsInteger(129);
        t.field(u"_Nome").setAsString(QStringLiteral("EXTRA"));
        t.field(u"_Segnale").setAsInteger(7);
        t.field(u"_RemCrt_Switch").setAsInteger(7);
        t.post();
        QCOMPARE(t.recordCount(), 129);
        // The blocks are filled with 0x11 and not zeros, so a value landing on the extra row would
        // differ from the 7 and "EXTRA" it was given.
        for (int s : {57, 58, 59, 60, 61, 62})
            QCOMPARE(TErrorName(readFrom(r, s, [](int) { return Bytes(64, 0x11); })), TErrorName(LOGINADMIN));
        QCOMPARE(device(r, 129, u"_Nome").asString(), QStringLiteral("EXTRA"));
        QCOMPARE(device(r, 129, u"_Segnale").asInteger(), 7);
        QCOMPARE(device(r, 129, u"_RemCrt_Switch").asInteger(), 7);
        // Device 128 did take the byte, which shows that the reads went up to the last device and
        // stopped there.
        QCOMPARE(device(r, 128, u"_RemCrt_Switch").asInteger(), 0x11);
        QCOMPARE(TErrorName(r.run(62, true)), TErrorName(LOGINADMIN));
    }
};

TREMAVO_TEST(TstZirel)

// Section 62's pulse count: the panel counts from 0, the field (the editor's
// "1".."4") from 1. Block 38 of the option blocks, parts 76 and 77.
namespace {

constexpr int Vordenplus = 3;
constexpr int Sarvel = 5;

const char *const D = "CDSet_DeviceRadioZirel";

constexpr int Section = 62;
constexpr int PulseBlock = 38;

// Where device n's pulse byte lies in the section's blocks laid end to end.
int pulseAt(int n)
{
    // Device 3 is in part 76 at 76 * 64 + 2 = 4866, and device 100 in part 77 at 77 * 64 + 35 =
    // 4963. The remainder starts again at 0 for device 65.
    const int part = 2 * PulseBlock + (n > 64 ? 1 : 0);
    return part * 64 + (n - 1) % 64;
}

void goldenRows(Golden &g)
{
    g.add("62: 1 pulse goes as 0", Section, Vordenplus, {{D, 3, "_In4", 1}}, {{pulseAt(3), 0}});
    g.add("62: 2 pulses go as 1", Section, Vordenplus, {{D, 3, "_In4", 2}}, {{pulseAt(3), 1}});
    g.add("62: 3 pulses go as 2", Section, Sarvel, {{D, 64, "_In4", 3}}, {{pulseAt(64), 2}});
    g.add("62: 4 pulses go as 3, device 100 in the odd part", Section, Sarvel, {{D, 100, "_In4", 4}},
          {{pulseAt(100), 3}});
    // Write only: byte 0 reads back as 1 pulse, so neither 0 nor -3 could return from the panel.
    // Both are held at 0, where taking one off would otherwise wrap round in the byte.
    g.add("62: 0 pulses go as 0", Section, Vordenplus, {{D, 5, "_In4", 0}}, {{pulseAt(5), 0}}, Write);
    g.add("62: a negative count goes as 0", Section, Vordenplus, {{D, 6, "_In4", -3}}, {{pulseAt(6), 0}}, Write);
}

// Moves the table to row n, which is device n because no filter is set in these tests.
int pulses(Panel &r, int n)
{
    ds::DataSet &t = tableNamed(r.dm, D, 0);
    t.setRecNo(n);
    return t.field(u"_In4").asInteger();
}

} // namespace

// The golden rows check chosen counts on single devices; the cycle test below covers all 128
// devices in one image.
class TstZirelPulses : public GoldenTest {
    Q_OBJECT
    void rows(Golden &g) const override { goldenRows(g); }

private slots:
    // Read from the panel, written back, read again into a fresh installation: the
    // panel gets back the bytes it gave and the counts stay as first read.
    void aReadWriteReadCycleKeepsTheCount_data()
    {
        QTest::addColumn<int>("model");
        QTest::newRow("Vordenplus") << Vordenplus;
        QTest::newRow("Sarvel") << Sarvel;
    }
    void aReadWriteReadCycleKeepsTheCount()
    {
        QFETCH(int, model);
        constexpr int Devices = 128;
        // Declared outside the inner block because it must outlive the first panel: these bytes
        // are all that passes to the second one.
        Bytes sent;
        {
            Panel r(model);
            QVERIFY(r.ready());
            QCOMPARE(tableNamed(r.dm, D, 0).recordCount(), Devices);
            Bytes panel = r.zeros(Section);
            // The bytes run through 0..3 and neighbours always differ, so an offset wrong by one
            // shows up, also where the parts meet: device 64 gets 0 and device 65 gets 1.
            for (int n = 1; n <= Devices; ++n)
                panel[std::size_t(pulseAt(n))] = std::uint8_t(n % 4);
            QCOMPARE(TErrorName(r.read(Section, panel)), TErrorName(LOGINADMIN));
            // Byte 0 must read as 1 pulse and byte 3 as 4. The write below takes the one off
            // again, so a correction made in one direction only would fail here or there.
            for (int n = 1; n <= Devices; ++n)
                QCOMPARE(pulses(r, n), n % 4 + 1);
            QCOMPARE(TErrorName(r.write(Section, sent)), TErrorName(LOGINADMIN));
            for (int n = 1; n <= Devices; ++n)
                QCOMPARE(int(sent.at(std::size_t(pulseAt(n)))), n % 4);
        }
        Panel again(model);
        QVERIFY(again.ready());
        QCOMPARE(TErrorName(again.read(Section, sent)), TErrorName(LOGINADMIN));
        for (int n = 1; n <= Devices; ++n)
            QCOMPARE(pulses(again, n), n % 4 + 1);
    }
};

TREMAVO_TEST(TstZirelPulses)

#include "tst_zirel.moc"
