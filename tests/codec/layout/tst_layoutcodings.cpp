// Each coding of the layout engine both ways on hand-made blocks, and the
// reads that are not a write's mirror: unknown list bytes, texts read by
// their own rules, bytes that are not digits.
#include "LayoutFixture.h"
#include "model/ControlNames.h"
#include "support/TestRegistry.h"

#include "codec/CodecCommon.h"
#include "codec/LayoutLists.h"

using namespace codec;
using namespace layouttest;

// Lets a test table carry a Slot through addColumn and QFETCH. It stands outside the namespaces
// because the macro has to be used at global scope.
Q_DECLARE_METATYPE(codec::Slot)

namespace {

// What size means depends on the coding: a width in bits for Bits, a length in bytes for the text
// codings. The 16-bit, Seconds and IPv4 slots leave it at 1 and still take 2, 2 and 4 bytes.
Slot slot(const char *field, Coding c, int size = 1, int bit = 0)
{
    Slot s;
    s.field = field;
    s.coding = c;
    s.offset = 1; // never the block's first byte: a coding must not write before its slot
    s.size = size;
    s.bit = bit;
    return s;
}

// Only Code gets a code list; Item sends the position itself, so its codes stay null.
Slot listSlot(const char *field, Coding c)
{
    Slot s = slot(field, c);
    s.names = itemList;
    s.codes = c == Coding::Code ? codeList : nullptr;
    return s;
}

// Takes the slot by value, so a row changes a copy of its own and the result can stand inside a
// row call.
template <class F>
Slot with(Slot s, F f)
{
    f(s);
    return s;
}

// Field name -> its Qt name.
QString fieldName(const Slot &s)
{
    return QLatin1String(s.field);
}

// The layout only views the caller's slot through a span of one, so the slot has to outlive the
// call. The block must already have its full size and preset, since the tests compare the bytes
// around the slot too.
LayoutOutcome encodeOne(Table &tab, const Slot &s, Bytes &block, int model = 1)
{
    const Layout l{.rows = {.count = 1}, .slotList = std::span<const Slot>(&s, 1)};
    TableRows rows(*tab.t);
    return EncodeLayout(l, rows, model, 0, block);
}

LayoutOutcome decodeOne(Table &tab, const Slot &s, const Bytes &block, int model = 1)
{
    const Layout l{.rows = {.count = 1}, .slotList = std::span<const Slot>(&s, 1)};
    TableRows rows(*tab.t);
    return DecodeLayout(l, rows, model, 0, block);
}

} // namespace

class TstLayoutCodings : public QObject {
    Q_OBJECT

private slots:
    // The value goes out as `bytes` (block preset with `preset`) and `bytes`
    // read into a fresh row gives `readBack`.
    void bothWays_data()
    {
        QTest::addColumn<Slot>("slot");
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<int>("preset");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QVariant>("readBack");
        // An invalid back means the value returns unchanged. An empty QString in a QVariant is
        // still valid, so a row can ask for an empty text on the way back.
        auto row = [](const char *name, Slot s, QVariant v, int preset, const char *hexBytes, QVariant back = {}) {
            QTest::newRow(name) << s << v << preset << QByteArray::fromHex(hexBytes) << (back.isValid() ? back : v);
        };
        // 300 is 0x12C, of which 0x2C, or 44, is sent and read.
        row("byte: low 8 bits", slot("_N", Coding::Byte), 300, 0, "00 2C 00 00", 44);
        row("byte scaled", with(slot("_N", Coding::Byte), [](Slot &s) { s.scale = 25; }), 75, 0, "00 03 00 00");
        row("bool true", slot("_B", Coding::Bool), true, 0, "00 01 00 00");
        row("bool false over a preset", slot("_B", Coding::Bool), false, 0x2D, "2D 00 2D 2D");
        row("bool as characters",
            with(slot("_B", Coding::Bool), [](Slot &s) { s.trueByte = '1'; s.falseByte = '0'; }), true, '0',
            "30 31 30 30");
        row("bit sets only its bit", slot("_B", Coding::Bits, 1, 3), true, 0x00, "00 08 00 00");
        row("bit clears only its bit", slot("_B", Coding::Bits, 1, 3), false, 0xFF, "FF F7 FF FF");
        // 0xA moves up to the high nibble and the preset's low nibble 5 stays: 0xA5.
        row("bits: a nibble keeps the other", slot("_N", Coding::Bits, 4, 4), 0xA, 0x05, "05 A5 05 05");
        // 0x0F is masked to three bits, 7, so it cannot spill into the bit beside the field.
        row("bits: value wider than the field is cut", slot("_N", Coding::Bits, 3, 0), 0x0F, 0x00, "00 07 00 00",
            7);
        // 250 / 10 = 25 is 0x19; in the next row -100 / 10 = -10 is the two's complement byte
        // 0xF6.
        row("signed tenths", slot("_N", Coding::SignedTenths), 250, 0, "00 19 00 00");
        row("signed tenths negative", slot("_N", Coding::SignedTenths), -100, 0, "00 F6 00 00");
        row("16 bits big-endian", slot("_N", Coding::U16BE), 186, 0, "00 00 BA 00");
        row("16 bits little-endian", slot("_N", Coding::U16LE), 90, 0, "00 5A 00 00");
        // 3600 is 0x0E10, sent low byte first; the 65536 on top is lost.
        row("16 bits: low 16 bits", slot("_N", Coding::U16LE), 65536 + 3600, 0, "00 10 0E 00", 3600);
        row("item: position", listSlot("_L", Coding::Item), QStringLiteral("Dos"), 0, "00 01 00 00");
        row("item: case ignored", listSlot("_L", Coding::Item), QStringLiteral("tRES"), 0, "00 02 00 00",
            QStringLiteral("Tres"));
        row("item: absent text sends 255, reads empty", listSlot("_L", Coding::Item), QStringLiteral("Cuatro"), 0,
            "00 FF 00 00", QString());
        row("item: empty text sends 255", listSlot("_L", Coding::Item), QString(), 0, "00 FF 00 00", QString());
        row("item exact: other case is absent",
            with(listSlot("_L", Coding::Item), [](Slot &s) { s.exact = true; }), QStringLiteral("dos"), 0,
            "00 FF 00 00", QString());
        // With 0 as the absent byte a missing text cannot be told from the first item, so Cuatro
        // comes back as Uno.
        row("item: absent byte of the slot", with(listSlot("_L", Coding::Item), [](Slot &s) { s.absent = 0; }),
            QStringLiteral("Cuatro"), 0x2D, "2D 00 2D 2D", QStringLiteral("Uno"));
        row("code: the code of the text", listSlot("_L", Coding::Code), QStringLiteral("dos"), '-', "2D 44 2D 2D",
            QStringLiteral("Dos"));
        // '-' is none of the codes, so the read finds no match and leaves the field of the fresh
        // row empty.
        row("code: absent text keeps the preset, the read the field", listSlot("_L", Coding::Code),
            QStringLiteral("Cinco"), '-', "2D 2D 2D 2D", QString());
        row("code: an empty code keeps the preset", listSlot("_L", Coding::Code), QStringLiteral("Tres"), '-',
            "2D 2D 2D 2D", QString());
        // 0x44 is the letter D, itself a valid code, so the missing text returns as Dos.
        row("code: absent byte of the slot",
            with(listSlot("_L", Coding::Code), [](Slot &s) { s.absent = 'D'; }), QStringLiteral("Nada"), 'X',
            "58 44 58 58", QStringLiteral("Dos"));
        // A string of code characters takes the place of the code list: Tres is the third item and
        // V, 0x56, the third character.
        row("code characters", with(slot("_L", Coding::Code), [](Slot &s) {
                s.names = itemList;
                s.codeChars = u"-SV";
            }),
            QStringLiteral("Tres"), 0, "00 56 00 00");
        row("text: no terminator, rest preset", with(slot("_T", Coding::Text, 6), [](Slot &) {}),
            QStringLiteral("SALA"), 0, "00 53 41 4C 41 00 00 00");
        // Text reserves no end byte: ABCD takes all four bytes, and the two further letters are
        // dropped.
        row("text fills its slot whole", slot("_T", Coding::Text, 4), QStringLiteral("ABCDEF"), 0,
            "00 41 42 43 44 00", QStringLiteral("ABCD"));
        row("text in Windows-1252", slot("_T", Coding::Text, 3), QStringLiteral("\u20ACé"), 0, "00 80 E9 00 00");
        row("terminated text", slot("_T", Coding::TextZ, 4), QStringLiteral("AB"), 0xEE, "EE 41 42 00 EE EE");
        // One byte of the four is held back for the zero, so three characters fit.
        row("terminated text within its slot", slot("_T", Coding::TextZ, 4), QStringLiteral("ABCDE"), 0xEE,
            "EE 41 42 43 00 EE", QStringLiteral("ABC"));
        // The preset bytes stay and hold no zero, so the read takes all four of them, each 0xEE as
        // U+00EE.
        row("terminated text: empty writes nothing", slot("_T", Coding::TextZ, 4), QString(), 0xEE,
            "EE EE EE EE EE EE", QStringLiteral("\u00EE\u00EE\u00EE\u00EE"));
        row("hex digits", slot("_S", Coding::Hex), QStringLiteral("1a"), 0, "00 1A 00", QStringLiteral("1A"));
        row("hex: two digits on read", slot("_S", Coding::Hex), QStringLiteral("5"), 0, "00 05 00",
            QStringLiteral("05"));
        // Each nibble holds one decimal digit, so 45 is the byte 0x45 and not 0x2D.
        row("bcd", slot("_N", Coding::Bcd), 45, 0, "00 45 00");
        row("address", slot("_L", Coding::IPv4), QStringLiteral("192.168.1.10"), 0, "00 C0 A8 01 0A 00");
        row("address: mask blanks in the parts", slot("_L", Coding::IPv4), QStringLiteral("192.168.  1. 10"), 0,
            "00 C0 A8 01 0A 00", QStringLiteral("192.168.1.10"));
        row("address: a part above 255 is 0", slot("_L", Coding::IPv4), QStringLiteral("10.0.0.300"), 0,
            "00 0A 00 00 00 00", QStringLiteral("10.0.0.0"));
        row("address: zeros", slot("_L", Coding::IPv4), QStringLiteral("0.0.0.0"), 0xEE, "EE 00 00 00 00 EE");
    }
    void bothWays()
    {
        QFETCH(Slot, slot);
        QFETCH(QVariant, value);
        QFETCH(int, preset);
        QFETCH(QByteArray, bytes);
        QFETCH(QVariant, readBack);
        const QString field = fieldName(slot);

        Table out(1);
        out.set(1, field, value);
        Bytes block(std::size_t(bytes.size()), std::uint8_t(preset));
        const LayoutOutcome o = encodeOne(out, slot, block);
        QCOMPARE(hex(block), hex(bytesOf(bytes)));
        QCOMPARE(o.rows, 1);
        // A text missing from its list is coded by the slot's absent rule and does not count as
        // refused.
        QCOMPARE(o.refusedSlots, 0);

        Table in(1);
        in.posts.assign(2, 0);
        decodeOne(in, slot, bytesOf(bytes));
        // Both sides are compared as text, so one column serves numbers, flags and strings.
        QCOMPARE(in.at(1, field).value().toString(), readBack.toString());
        // One read posts its row once, even where the slot kept its field.
        QCOMPARE(in.posts[1], 1);
    }

    // Reads that no write produces. `keep` is what the field held before.
    void readOnly_data()
    {
        QTest::addColumn<Slot>("slot");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QVariant>("keep");
        QTest::addColumn<QVariant>("expected");
        auto row = [](const char *name, Slot s, const char *hexBytes, QVariant keep, QVariant expected) {
            QTest::newRow(name) << s << QByteArray::fromHex(hexBytes) << keep << expected;
        };
        const QVariant was = QStringLiteral("Antes");
        row("bool: any non-zero byte", slot("_B", Coding::Bool), "00 02", false, true);
        // 0x58 is neither '1' nor '0'; the field starts as true so that the false has to come from
        // the read.
        row("bool as characters: another byte is false",
            with(slot("_B", Coding::Bool), [](Slot &s) { s.trueByte = '1'; s.falseByte = '0'; }), "00 58", true,
            false);
        row("item: 255 is the empty text", listSlot("_L", Coding::Item), "00 FF", was, QString());
        row("item: first item for a byte beyond", with(listSlot("_L", Coding::Item), [](Slot &s) {
                s.unknown = Unknown::First;
                s.absent = 0;
            }),
            "00 C8", was, QStringLiteral("Uno"));
        // 255 reads as empty only while it is the slot's absent byte. With absent at 0 it is just
        // a position beyond the list, and Keep leaves the field.
        row("item: 255 with another absent byte is beyond",
            with(listSlot("_L", Coding::Item), [](Slot &s) { s.unknown = Unknown::Keep; s.absent = 0; }), "00 FF",
            was, was);
        row("code: unknown code keeps the field", listSlot("_L", Coding::Code), "00 58", was, was);
        row("code: a code is found whatever its case", listSlot("_L", Coding::Code), "00 64", was,
            QStringLiteral("Dos"));
        row("code: unknown code gives the first item",
            with(listSlot("_L", Coding::Code), [](Slot &s) { s.unknown = Unknown::First; }), "00 58", was,
            QStringLiteral("Uno"));
        row("code: unknown code gives the last item",
            with(listSlot("_L", Coding::Code), [](Slot &s) { s.unknown = Unknown::Last; }), "00 58", was,
            QStringLiteral("Tres"));
        // The match with the absent byte comes before the rule for unknown codes, which would have
        // kept the field.
        row("code: 255 reads empty where a write sends 255",
            with(listSlot("_L", Coding::Code), [](Slot &s) { s.absent = 255; }), "00 FF", was, QString());
        // modelItems returns null for model 0, and without a list the read leaves the field as it
        // was.
        row("model list: none for model 0", with(slot("_L", Coding::Item), [](Slot &s) { s.names = modelItems; }),
            "00 01", was, was);
        row("text ends at the first zero", slot("_T", Coding::Text, 5), "00 41 42 00 43 44", was,
            QStringLiteral("AB"));
        row("text: a slot starting with zero is empty", slot("_T", Coding::Text, 5), "00 00 42 43 44 45", was,
            QString());
        row("text skipping zeros", slot("_T", Coding::TextSkipZeros, 5), "00 41 00 42 00 43", was,
            QStringLiteral("ABC"));
        // The slot has 8 bytes but _S was declared with size 4, so the text is cut to the field.
        row("text: at most the field's size", slot("_S", Coding::Text, 8), "00 31 32 33 34 35 36 37 38", was,
            QStringLiteral("1234"));
        row("terminated text: at most the field's size", slot("_S", Coding::TextZ, 8),
            "00 31 32 33 34 35 36 37 38", was, QStringLiteral("1234"));
        // The blank and the zero are both skipped, and the reading goes on to the last byte, the
        // digit 2.
        row("phone keeps digits and plus", slot("_T", Coding::Phone, 8), "00 2B 33 39 20 30 31 00 32", was,
            QStringLiteral("+39012"));
    }
    void readOnly()
    {
        QFETCH(Slot, slot);
        QFETCH(QByteArray, bytes);
        QFETCH(QVariant, keep);
        QFETCH(QVariant, expected);
        const QString field = fieldName(slot);
        Table in(1);
        in.set(1, field, keep);
        decodeOne(in, slot, bytesOf(bytes), slot.names == modelItems ? 0 : 1);
        QCOMPARE(in.at(1, field).value().toString(), expected.toString());
    }

    // A byte beyond the list fails the read, and the row keeps what it had.
    void readFailures_data()
    {
        QTest::addColumn<Slot>("slot");
        QTest::addColumn<QByteArray>("bytes");
        // Positions 0 to 2 exist, so 3 is the first byte beyond. An Item slot fails on it unless
        // its unknown rule says otherwise, while a Code slot keeps the field by default.
        QTest::newRow("item beyond its list") << listSlot("_L", Coding::Item) << QByteArray::fromHex("00 03");
        QTest::newRow("code list that fails")
            << with(listSlot("_L", Coding::Code), [](Slot &s) { s.unknown = Unknown::Fail; })
            << QByteArray::fromHex("00 58");
        QTest::newRow("bcd nibble not a digit") << slot("_N", Coding::Bcd) << QByteArray::fromHex("00 4A");
    }
    void readFailures()
    {
        QFETCH(Slot, slot);
        QFETCH(QByteArray, bytes);
        const QString field = fieldName(slot);
        Table in(1);
        const QVariant before = slot.coding == Coding::Bcd ? QVariant(12) : QVariant(QStringLiteral("Antes"));
        in.set(1, field, before);
        // set() has just posted the row, so the counter goes back to 0 before the read.
        in.posts.assign(2, 0);
        QVERIFY_THROWS_EXCEPTION(CodecError, decodeOne(in, slot, bytesOf(bytes)));
        // The failed read must also give up its edit; a table left in the Edit state could post a
        // half-read row later.
        QCOMPARE(in.t->state(), ds::State::Browse);
        QCOMPARE(in.posts[1], 0);
        QCOMPARE(in.at(1, field).value().toString(), before.toString());
    }

    // Texts a write cannot code stop it before anything is written.
    void writeFailures_data()
    {
        QTest::addColumn<Slot>("slot");
        QTest::addColumn<QVariant>("value");
        QTest::newRow("hex: not hexadecimal") << slot("_S", Coding::Hex) << QVariant(QStringLiteral("G1"));
        QTest::newRow("hex: empty") << slot("_S", Coding::Hex) << QVariant(QString());
        // One byte has room for two decimal digits, so 99 is the largest value.
        QTest::newRow("bcd: three digits") << slot("_N", Coding::Bcd) << QVariant(100);
        QTest::newRow("address of three parts") << slot("_L", Coding::IPv4) << QVariant(QStringLiteral("10.0.0"));
        // The first part, 10, is valid by itself, so the unchanged block shows that no part is
        // written before the whole address has been read.
        QTest::newRow("address with a letter") << slot("_L", Coding::IPv4) << QVariant(QStringLiteral("10.a.0.1"));
        QTest::newRow("number from a text that is none") << slot("_S", Coding::Byte)
                                                         << QVariant(QStringLiteral("x1"));
    }
    void writeFailures()
    {
        QFETCH(Slot, slot);
        QFETCH(QVariant, value);
        Table out(1);
        out.set(1, fieldName(slot), value);
        Bytes block(6, 0xEE);
        QVERIFY_THROWS_EXCEPTION(CodecError, encodeOne(out, slot, block));
        QCOMPARE(hex(block), hex(Bytes(6, 0xEE)));
    }

    // A time text as its seconds, from characters 1, 4 and 7 whatever stands
    // between them; `lenient` counts a short piece as 0. An empty `bytes`: the
    // write fails and leaves the block alone.
    void secondsOfATimeText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("lenient");
        QTest::addColumn<QByteArray>("bytes");
        auto row = [](const char *name, const char *text, bool lenient, const char *hexBytes) {
            QTest::newRow(name) << QString::fromLatin1(text) << lenient << QByteArray::fromHex(hexBytes);
        };
        row("one minute thirty, low byte first", "00:01:30", false, "5A 00");
        row("one hour whatever the separators", "01.00-00", false, "10 0E");
        // 18 * 3600 + 12 * 60 + 16 = 65536, one past what 16 bits hold, so 0 is sent; one second
        // less is 65535.
        row("low 16 bits of the sum", "18:12:16", false, "00 00");
        row("largest", "18:12:15", false, "FF FF");
        row("a piece that is no number fails", "0x:00:00", false, "");
        row("a short piece fails", "5", false, "");
        row("an empty text fails", "", false, "");
        row("lenient: a one-character text is 0", "5", true, "00 00");
        // The lone 3 is not three minutes: a piece shorter than two characters counts 0, as does
        // the missing one, leaving 1 * 3600 = 0x0E10.
        row("lenient: short pieces count 0", "01:3", true, "10 0E");
        row("lenient: an empty text is 0", "", true, "00 00");
        // Lenient reading forgives missing characters only; a piece of two characters still has to
        // be a number.
        row("lenient: two characters that are no number fail", "00:0x:00", true, "");
    }
    void secondsOfATimeText()
    {
        QFETCH(QString, text);
        QFETCH(bool, lenient);
        QFETCH(QByteArray, bytes);
        Slot s = slot("_T", Coding::Seconds);
        s.shortPiecesZero = lenient;
        Table out(1);
        out.set(1, u"_T", text);
        Bytes block(3, 0xEE);
        // A time of zero carries the two bytes 00 00, so an empty array cannot be mistaken for it.
        if (bytes.isEmpty()) {
            QVERIFY_THROWS_EXCEPTION(CodecError, encodeOne(out, s, block));
            QCOMPARE(hex(block), QByteArray("EE EE EE"));
            return;
        }
        encodeOne(out, s, block);
        QCOMPARE(hex(block), hex(bytesOf(QByteArray(1, char(0xEE)) + bytes)));
    }

    // Seconds read back as two-digit parts joined by the locale's time separator.
    void secondsReadBack_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("colon");
        QTest::newRow("one hour") << QByteArray::fromHex("00 10 0E") << QStringLiteral("01:00:00");
        QTest::newRow("90 seconds") << QByteArray::fromHex("00 5A 00") << QStringLiteral("00:01:30");
        QTest::newRow("65535: hours beyond a day's clock") << QByteArray::fromHex("00 FF FF")
                                                          << QStringLiteral("18:12:15");
    }
    void secondsReadBack()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, colon);
        // Finnish writes times with dots, so a read that used a fixed colon would fail. The
        // comparison below checks that premise before the test builds on it.
        const QLocale dotted(QLocale::Finnish, QLocale::Finland);
        QCOMPARE(TimeSeparatorOf(dotted), QStringLiteral("."));
        SetSeparatorLocale(dotted);
        Table in(1);
        decodeOne(in, slot("_T", Coding::Seconds), bytesOf(bytes));
        // The separator locale outlives this test, so it is cleared before the comparison: a
        // failed QCOMPARE leaves the function at once and would skip a reset placed after it.
        SetSeparatorLocale(std::nullopt);
        QCOMPARE(in.at(1, u"_T").asString(), QString(colon).replace(u':', u'.'));
    }

    // A number held as text goes out as its value and comes back as its decimal text.
    void numberInATextField()
    {
        Table out(1);
        out.set(1, u"_S", QStringLiteral("320"));
        const Slot s = slot("_S", Coding::U16LE);
        Bytes block(3, 0);
        encodeOne(out, s, block);
        // The text 320 is sent as the number 0x0140, low byte first.
        QCOMPARE(hex(block), QByteArray("00 40 01"));
        Table in(1);
        decodeOne(in, s, block);
        QCOMPARE(in.at(1, u"_S").asString(), QStringLiteral("320"));
    }

    // A model's own list pair: the item a model lacks is absent on its write.
    void modelLists()
    {
        Slot s = slot("_L", Coding::Item);
        s.names = modelItems;
        Table out(1);
        out.set(1, u"_L", QStringLiteral("Tres"));
        // Tres is position 2 in the full list of model 3. Model 2's list lacks it and model 0 has
        // no list, and both send the absent byte 255; the zero fill shows that it was really
        // written.
        Bytes three(2, 0), two(2, 0), none(2, 0);
        encodeOne(out, s, three, 3);
        encodeOne(out, s, two, 2);
        encodeOne(out, s, none, 0);
        QCOMPARE(hex(three), QByteArray("00 02"));
        QCOMPARE(hex(two), QByteArray("00 FF"));
        QCOMPARE(hex(none), QByteArray("00 FF"));
    }

    // The lists the codec's sections name: a pick list of the vocabulary and an editor drop-down's items.
    void listFunctions()
    {
        const model::Vocabulary &words = model::Vocabulary::Get();
        // Addresses are compared, not contents: the function must hand out the vocabulary's own
        // list and not a copy.
        QCOMPARE(VocabularyList<&model::Vocabulary::InputTypeList>(0), &words.InputTypeList);
        const PickList *gsm = EditorList<ctl::GsmNetworkEditor>(0);
        QVERIFY(gsm);
        QCOMPARE(gsm->Items(), (QStringList{QStringLiteral("OFF"), QStringLiteral("NolvaGPRS"),
                                            QStringLiteral("Nolva3G")}));
        QCOMPARE(ModelOutputFunctions(4), words.OutputFunctionListOf(4));
        // Model 0 has no list of codes and gets null, which users of these functions have to
        // expect.
        QVERIFY(!ModelOutputFunctionCodes(0));
    }
};

TREMAVO_TEST(TstLayoutCodings)
#include "tst_layoutcodings.moc"
