// Section 2: the peripherals' enable, sound and LED bits and the GSM type in
// part 0, the keypads' shortcut keys in part 1.
#include "SectionsRig.h"
#include "support/TestRegistry.h"

using namespace sections;

namespace {

constexpr int Vordenplus = 3; // eight keypads, eight readers of eight LED rows

// Sets the four sound flags of keypad k together, so the expected nibble does not depend on what a
// new installation holds. Lists for two keypads are joined with +, because two keypads share one
// byte.
Assigns keypadSounds(int k, bool s1, bool s2, bool s3, bool s4)
{
    return {{"CDSet_Tastiere", k, "_Sound1", s1}, {"CDSet_Tastiere", k, "_Sound2", s2},
            {"CDSet_Tastiere", k, "_Sound3", s3}, {"CDSet_Tastiere", k, "_Sound4", s4}};
}

// A row gives the section, the panel model, the field values, the expected bytes as offset and
// value, then, where needed, one direction and a result code. Rows marked Write or Read hold in
// that direction alone: a key text that names nothing goes out as 0, but 0 does not bring that
// text back.
void goldenRows(Golden &g)
{
    // The odd keypad takes the high nibble and the even one the low, with sound 1 in the nibble's
    // lowest bit. Keypad 1 sound 1 gives 10 hex, keypad 2 sound 4 gives 08, together 18.
    g.add("keypad 1 sound 1, keypad 2 sound 4: byte 12 is 18", 2, Vordenplus,
          keypadSounds(1, true, false, false, false) + keypadSounds(2, false, false, false, true), {{12, 0x18}});
    g.add("keypad 8 every sound: low nibble of byte 15", 2, Vordenplus,
          keypadSounds(7, false, false, false, false) + keypadSounds(8, true, true, true, true), {{15, 0x0F}});
    g.add("reader 3 sounds 1 and 3: byte 21 is 50", 2, Vordenplus,
          {{"CDSet_Prese", 3, "_Sound1", true}, {"CDSet_Prese", 3, "_Sound2", false}, {"CDSet_Prese", 3, "_Sound3", true}},
          {{21, 0x50}, {20, 0x00}});
    // The last number of a value is the reader that owns the LED row. The byte is 28 + 4 * (reader
    // - 1) + (LED - 1) and the bit is the LED row less one: reader 2, LED 2, row 3 gives byte 33,
    // bit 2.
    g.add("reader 2, LED row 3, LED 2 alone: bit 2 of byte 33", 2, Vordenplus,
          {{"CDSet_Leds", 3, "_Led1", false, 2}, {"CDSet_Leds", 3, "_Led2", true, 2},
           {"CDSet_Leds", 3, "_Led3", false, 2}, {"CDSet_Leds", 3, "_Led4", false, 2}},
          {{32, 0}, {33, 0x04}, {34, 0}, {35, 0}});
    g.add("reader 8, LED row 8, LED 4: bit 7 of byte 59", 2, Vordenplus, {{"CDSet_Leds", 8, "_Led4", true, 8}},
          {{59, 0x80}, {58, 0}});
    g.add("radio expansion 1: byte 27 is 01", 2, Vordenplus,
          {{"CDSet_ExpRadio", 1, "_Enable", true}, {"CDSet_ExpRadio", 2, "_Enable", false}}, {{27, 0x01}});
    g.add("input expansions 1 and 7", 2, Vordenplus,
          {{"CDSet_ExpIngressi", 1, "_Enable", true}, {"CDSet_ExpIngressi", 2, "_Enable", false},
           {"CDSet_ExpIngressi", 7, "_Enable", true}},
          {{3, 0x41}});
    g.add("output expansion 4 and the IP module", 2, Vordenplus,
          {{"CDSet_ExpUscite", 4, "_Enable", true}, {"CDSet_ExpUscite", 1, "_Enable", false},
           {"CDSet_ExpIP", 1, "_Enable", true}},
          {{7, 0x08}, {4, 0x01}});
    g.add("keypads 1 and 2 enabled, 3 to 8 not", 2, Vordenplus,
          {{"CDSet_Tastiere", 1, "_Enable", true}, {"CDSet_Tastiere", 2, "_Enable", true},
           {"CDSet_Tastiere", 3, "_Enable", false}, {"CDSet_Tastiere", 8, "_Enable", false}},
          {{11, 0x03}});
    g.add("readers 2 and 8 enabled", 2, Vordenplus,
          {{"CDSet_Prese", 2, "_Enable", true}, {"CDSet_Prese", 1, "_Enable", false}, {"CDSet_Prese", 8, "_Enable", true}},
          {{19, 0x82}});
    g.add("GSM type by its place in the type box", 2, 1, {{"CDSet_ExpGSM", 1, "_GSM_NetworkType", QStringLiteral("Nolva3G")}},
          {{0, 2}});
    g.add("GSM type: its case is not looked at", 2, 2, {{"CDSet_ExpGSM", 1, "_GSM_NetworkType", QStringLiteral("nolvagprs")}},
          {{0, 1}}, Write);
    g.add("GSM type not in the box goes out as 255", 2, 1,
          {{"CDSet_ExpGSM", 1, "_GSM_NetworkType", QStringLiteral("Nolva5G")}}, {{0, 0xFF}}, Write);
    g.add("255 reads back as the empty type", 2, 1, {{"CDSet_ExpGSM", 1, "_GSM_NetworkType", QString()}}, {{0, 0xFF}},
          Read);
    // Position 2 is a valid type above and 3 is refused, so 3 is the first position past the box.
    // Without a panel model the same byte 3 is not judged at all, as the last GSM row shows.
    g.add("a GSM type beyond the box is corrupt", 2, 1, {}, {{0, 3}}, Read, DATACORRUPT);
    g.add("no panel model: byte 0 is 0", 2, 0, {{"CDSet_ExpGSM", 1, "_GSM_NetworkType", QStringLiteral("Nolva3G")}},
          {{0, 0}}, Write);
    g.add("no panel model: the GSM type is not read", 2, 0, {{"CDSet_ExpGSM", 1, "_GSM_NetworkType", QStringLiteral("OFF")}},
          {{0, 3}}, Read);
    // Part 1 starts 64 bytes on.
    g.add("key naming output 5 is 85", 2, Vordenplus, {{"CDSet_Tastiere", 1, "_M1", QStringLiteral("SALIDA 5")}},
          {{64, 0x85}});
    // Keypad k has its two key bytes at 64 + 2 * (k - 1): keypad 3's second key is at 69. A zone
    // goes out as its number and an output as its number plus 80 hex.
    g.add("key naming zone 9 is 09", 2, Vordenplus, {{"CDSet_Tastiere", 3, "_M2", QStringLiteral("ZONA 9")}},
          {{64 + 5, 0x09}});
    g.add("a key naming nothing is 0", 2, Vordenplus, {{"CDSet_Tastiere", 2, "_M1", QStringLiteral("Nada")}},
          {{66, 0}}, Write);
    g.add("key byte 0 leaves the key", 2, Vordenplus, {{"CDSet_Tastiere", 2, "_M1", QStringLiteral("No configurada")}},
          {{66, 0}}, Read);
    // 8A hex is output 10, past the eight outputs of model 1, so the key keeps its text.
    g.add("key byte 8A with 8 outputs leaves the key", 2, 1,
          {{"CDSet_Tastiere", 1, "_M2", QStringLiteral("No configurada")}}, {{65, 0x8A}}, Read);
    g.add("key byte of a zone beyond the zones leaves the key", 2, 1,
          {{"CDSet_Tastiere", 1, "_M1", QStringLiteral("No configurada")}}, {{64, 0x7F}}, Read);
}

} // namespace

class TstPeripherals : public GoldenTest {
    Q_OBJECT
    void rows(Golden &g) const override { goldenRows(g); }

private slots:

    // A name an input and an output both bear sends the output.
    void keyNamedLikeAZoneAndAnOutput()
    {
        Panel r(Vordenplus);
        QVERIFY(r.ready());
        r.assign({{"CDSet_Uscite", 4, "_Nome", QStringLiteral("PUERTA")},
                  {"CDSet_Ingressi", 6, "_Nome", QStringLiteral("PUERTA")},
                  {"CDSet_Tastiere", 1, "_M1", QStringLiteral("PUERTA")}});
        Bytes sent;
        QCOMPARE(TErrorName(r.write(2, sent)), TErrorName(LOGINADMIN));
        // 84 hex is output 4; zone 6 would have given 06. The eight keypads' two keys fill 16
        // bytes, which is why the check after this one starts at 64 + 16.
        QCOMPARE(int(sent.at(64)), 0x84);
        // Bytes after the last keypad stay 0.
        QCOMPARE(show(std::span(sent).subspan(64 + 16)), show(Bytes(48, 0)));
    }

    // Records beyond the block's eight are off after a read; the block says nothing of them.
    void recordsBeyondEightReadDisabled()
    {
        Panel r(Vordenplus);
        QVERIFY(r.ready());
        ds::DataSet &keypads = *r.dm.CDSet_Tastiere;
        keypads.append();
        r.dm.CDSet_Tastiere_ID->setAsInteger(9);
        r.dm.CDSet_Tastiere_Enable->setAsBoolean(true);
        keypads.post();
        QCOMPARE(keypads.recordCount(), 9);
        Bytes blocks = r.zeros(2);
        // The eight enable bits are set, so record 8 reading true shows that the block was
        // applied, while record 9 goes from true to false.
        blocks[11] = 0xFF;
        QCOMPARE(TErrorName(r.read(2, blocks)), TErrorName(LOGINADMIN));
        keypads.setRecNo(8);
        QCOMPARE(r.dm.CDSet_Tastiere_Enable->asBoolean(), true);
        keypads.setRecNo(9);
        QCOMPARE(r.dm.CDSet_Tastiere_Enable->asBoolean(), false);
        // And a write has no room for it: byte 11 holds the first eight alone.
        Bytes sent;
        QCOMPARE(TErrorName(r.write(2, sent)), TErrorName(LOGINADMIN));
        QCOMPARE(int(sent.at(11)), 0xFF);
        QCOMPARE(int(sent.at(12)), 0x00);
    }
};

TREMAVO_TEST(TstPeripherals)
#include "tst_peripherals.moc"
