// The coding and text rules the sections share.
#include "codec/ComSetRig.h"
#include "support/TestRegistry.h"

#include "codec/CodecCommon.h"
#include "model/Lang.h"

#include <QTest>

using rig::Bytes;
using rig::show;

namespace {

// The copy runs to size() and not to the first zero, so a row with a zero inside keeps what
// follows it, provided its QByteArray was built with an explicit length.
Bytes bytesOf(const QByteArray &a)
{
    return Bytes(a.begin(), a.end());
}

} // namespace

// Q_OBJECT in a .cpp file needs the .moc include at the end, which supplies the meta-object QtTest
// uses to find the private slots. A slot named x_data fills a table before x runs, and x then runs
// once per row. QFETCH finds a column by name and type, so a column and its QFETCH have to change
// together.
class TstCodecRules : public QObject {
    Q_OBJECT
private slots:
    void panelBytesToText_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("text");
        QTest::newRow("16 non-zero bytes, slot 16") << QByteArray("ABCDEFGHIJKLMNOP") << 16
                                                    << QStringLiteral("ABCDEFGHIJKLMNOP");
        // The length 3 keeps the leading zero and the two letters in the array. Without it the
        // literal would end at once, and the row would test empty input instead of a zero at index
        // 0.
        QTest::newRow("first byte zero") << QByteArray("\0BC", 3) << 3 << QString();
        QTest::newRow("ends at a zero inside") << QByteArray("AB\0CD", 5) << 5 << QStringLiteral("AB");
        QTest::newRow("count shorter than the text") << QByteArray("ABCD") << 2 << QStringLiteral("AB");
        QTest::newRow("count 0") << QByteArray("AB") << 0 << QString();
        QTest::newRow("negative count") << QByteArray("AB") << -3 << QString();
        QTest::newRow("count beyond the bytes") << QByteArray("AB") << 16 << QStringLiteral("AB");
        // Each byte becomes the code point of the same number, so 0x80 reads as U+0080. StrtoArray
        // goes by Windows-1252 instead, where 0x80 stands for the euro sign.
        QTest::newRow("byte value is the code") << QByteArray("\xE9\x80") << 2 << QStringLiteral(u"\u00E9\u0080");
    }
    void panelBytesToText()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(int, count);
        QFETCH(QString, text);
        QCOMPARE(PanelBytesToText(bytesOf(bytes), count), text);
    }

    void textToPanelBytes_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("slot");
        QTest::addColumn<QByteArray>("expected");
        QTest::addColumn<int>("written");
        QTest::newRow("no terminator") << QStringLiteral("abc") << 6 << QByteArray("abc---") << 3;
        QTest::newRow("empty text") << QString() << 4 << QByteArray("----") << 0;
        QTest::newRow("low 8 bits") << QStringLiteral(u"\u20AC\u00F1") << 4 << QByteArray("\xAC\xF1--") << 2;
        QTest::newRow("bounded by the slot") << QStringLiteral("abcdef") << 4 << QByteArray("abcd") << 4;
    }
    void textToPanelBytes()
    {
        QFETCH(QString, text);
        QFETCH(int, slot);
        QFETCH(QByteArray, expected);
        QFETCH(int, written);
        // The '-' fill shows which bytes the call left alone: "abc" in a slot of 6 must give
        // "abc---", so an added zero or zero padding would fail the row.
        Bytes b(std::size_t(slot), '-');
        QCOMPARE(TextToPanelBytes(b, text), written);
        QCOMPARE(show(b), show(bytesOf(expected)));
    }

    void strtoArray_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("slot");
        QTest::addColumn<QByteArray>("expected");
        QTest::newRow("three characters and a zero") << QStringLiteral("abc") << 6 << QByteArray("abc\0--", 6);
        // Not even the closing zero is written, so an empty text leaves the old content of the
        // slot standing.
        QTest::newRow("empty: nothing") << QString() << 3 << QByteArray("---");
        QTest::newRow("Windows-1252") << QStringLiteral(u"\u20AC\u00F1") << 4 << QByteArray("\x80\xF1\0-", 4);
        QTest::newRow("not in the code page") << QStringLiteral(u"\u0416") << 3 << QByteArray("?\0-", 3);
        // Three characters fill the slot and leave no room for the zero, so whoever reads such a
        // slot has to stop at its size as well.
        QTest::newRow("bounded by the slot") << QStringLiteral("abcd") << 3 << QByteArray("abc");
    }
    void strtoArray()
    {
        QFETCH(QString, text);
        QFETCH(int, slot);
        QFETCH(QByteArray, expected);
        Bytes b(std::size_t(slot), '-');
        TComSet com;
        com.StrtoArray(b, text);
        QCOMPARE(show(b), show(bytesOf(expected)));
    }

    void slotTexts()
    {
        const Bytes slot = bytesOf(QByteArray("Ju\0an\0", 6));
        QCOMPARE(SlotTextSkippingZeros(slot), QStringLiteral("Juan"));
        // The \0 is followed by the separate characters x and 7, which makes 12 + 1 + 2 = 15
        // bytes. Digits and the plus sign are kept, also past the zero: +34, 91, 555 and 7.
        QCOMPARE(PhoneDigits(bytesOf(QByteArray("+34 (91)-555\0x7", 15))), QStringLiteral("+34915557"));
    }

    void codesThroughPickLists_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("code");
        QTest::newRow("named") << QStringLiteral("Retardada") << int('R');
        QTest::newRow("named, other case") << QStringLiteral("retardada") << int('R');
        QTest::newRow("not named: default") << QStringLiteral("Otra") << int('-');
        // The name is found at the third position, but its code there is empty, so the default is
        // returned just as for a name that is missing.
        QTest::newRow("empty code: default") << QStringLiteral("Sin código") << int('-');
    }
    void codesThroughPickLists()
    {
        QFETCH(QString, text);
        QFETCH(int, code);
        PickList names;
        PickList codes;
        // Names and codes pair by position, so both lists must keep the same order: the second
        // name, Retardada, takes the second code, R.
        names.Assign(QStringList{QStringLiteral("Instantanea"), QStringLiteral("Retardada"), QStringLiteral("Sin código")});
        codes.Assign(QStringList{QStringLiteral("I"), QStringLiteral("R"), QString()});
        QCOMPARE(int(CodeOfText(names, codes, text, '-')), code);
    }

    void codeReadBack()
    {
        PickList names;
        PickList codes;
        names.Assign(QStringList{QStringLiteral("Instantanea"), QStringLiteral("Retardada")});
        codes.Assign(QStringList{QStringLiteral("I"), QStringLiteral("R")});
        QString field = QStringLiteral("antes");
        QVERIFY(TextOfCode(names, codes, 'R', field));
        QCOMPARE(field, QStringLiteral("Retardada"));
        // After a miss the field still holds the text of the successful call before it, so callers
        // must go by the return value and not by the field.
        QVERIFY(!TextOfCode(names, codes, 'X', field));
        QCOMPARE(field, QStringLiteral("Retardada"));
    }

    void getValM1M2_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("value");
        QTest::newRow("a zone") << QStringLiteral("Ventana") << 2;
        // Zones give their row number counted from 1; outputs add 0x80 to theirs, so Sirena in row
        // 1 is 0x81. Pasillo is zone 3 and output 2, and the output wins with 0x82.
        QTest::newRow("an output") << QStringLiteral("Sirena") << 0x81;
        QTest::newRow("zone and output: the output") << QStringLiteral("Pasillo") << 0x82;
        QTest::newRow("first zone of that name") << QStringLiteral("Doble") << 4;
        QTest::newRow("neither") << QStringLiteral("Garaje") << 0;
        QTest::newRow("case matters") << QStringLiteral("ventana") << 0;
    }
    void getValM1M2()
    {
        QFETCH(QString, name);
        QFETCH(int, value);
        TDM dm;
        rig::addInstallation(dm, 1, QStringLiteral("MODEL Vorden"), QString());
        rig::addNamedRows(*dm.CDSet_Ingressi, {QStringLiteral("Puerta"), QStringLiteral("Ventana"),
                                              QStringLiteral("Pasillo"), QStringLiteral("Doble"),
                                              QStringLiteral("Doble")});
        rig::addNamedRows(*dm.CDSet_Uscite, {QStringLiteral("Sirena"), QStringLiteral("Pasillo")});
        // Both cursors are parked first, because the lookup must put them back: for Ventana, a
        // search that stayed on its match would leave the zones at row 2 and fail the recNo check.
        dm.CDSet_Ingressi->setRecNo(3);
        dm.CDSet_Uscite->setRecNo(1);
        TComSet com;
        com.SetDataModule(&dm);
        QCOMPARE(int(com.GetValM1M2(name)), value);
        QCOMPARE(dm.CDSet_Ingressi->recNo(), 3);
        QCOMPARE(dm.CDSet_Uscite->recNo(), 1);
    }

    void stringToIP4Addr_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<QByteArray>("octets");
        auto row = [](const char *name, const QString &text, bool valid, QByteArray octets) {
            QTest::newRow(name) << text << valid << octets;
        };
        row("plain", QStringLiteral("192.168.1.20"), true, QByteArray("\xC0\xA8\x01\x14", 4));
        // 300 becomes 0 and not its low 8 bits, 0x2C, whereas the negative part further down does
        // keep its low 8 bits: -1 gives 0xFF.
        row("part above 255 counts as 0", QStringLiteral("192.168.1.300"), true, QByteArray("\xC0\xA8\x01\x00", 4));
        row("three parts", QStringLiteral("10.0.0"), false, {});
        row("empty part", QStringLiteral("1..2.3"), true, QByteArray("\x01\x00\x02\x03", 4));
        // The closing dot opens a fourth, empty part that counts as 0; "10.0.0" without one has
        // three parts and is refused.
        row("dot at the end", QStringLiteral("1.2.3."), true, QByteArray("\x01\x02\x03\x00", 4));
        row("blanks separate", QStringLiteral("10 20 30 40"), true, QByteArray("\x0A\x14\x1E\x28", 4));
        row("blanks around dots", QStringLiteral(" 10 . 20.30 .40 "), true, QByteArray("\x0A\x14\x1E\x28", 4));
        row("quotes group", QStringLiteral("\"7\".8.9.10"), true, QByteArray("\x07\x08\x09\x0A", 4));
        row("more than four parts", QStringLiteral("1.2.3.4.5"), true, QByteArray("\x01\x02\x03\x04", 4));
        row("negative part: low 8 bits", QStringLiteral("-1.0.0.1"), true, QByteArray("\xFF\x00\x00\x01", 4));
        row("not a number", QStringLiteral("a.2.3.4"), false, {});
        row("empty text", QString(), false, {});
    }
    void stringToIP4Addr()
    {
        QFETCH(QString, text);
        QFETCH(bool, valid);
        QFETCH(QByteArray, octets);
        TComSet com;
        if (!valid) {
            QVERIFY_THROWS_EXCEPTION(codec::CodecError, com.StringToIP4Addr(text));
            return;
        }
        std::array<std::uint8_t, 4> out{};
        IP4ToBytes(com.StringToIP4Addr(text), out);
        QCOMPARE(show(out), show(bytesOf(octets)));
    }

    void toIP4()
    {
        // 192 in the top byte sets the sign bit, so the result is negative: 0xC0A80101 as a signed
        // 32-bit value is -1062731519. The unsigned literal needs the cast so that both sides have
        // the same type.
        QCOMPARE(TComSet::ToIP4(192, 168, 1, 1), std::int32_t(0xC0A80101u));
        QCOMPARE(TComSet::ToIP4(10, 0, 0, 1), 0x0A000001);
        QCOMPARE(TComSet::ToIP4(0, 0, 1, 0), 256);
    }

    void associateInputNames_data()
    {
        QTest::addColumn<bool>("zirel");
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("name");
        QTest::newRow("433 type 1, input 0") << false << 1 << 0 << DeviceInputNames1[0].toString();
        QTest::newRow("433 type 4, last input") << false << 4 << 4 << DeviceInputNames4[4].toString();
        QTest::newRow("433 type 8") << false << 8 << 0 << DeviceInputNames8[0].toString();
        QTest::newRow("433 type 9: none") << false << 9 << 0 << QString();
        QTest::newRow("433 type 0: none") << false << 0 << 0 << QString();
        QTest::newRow("433 index beyond the list") << false << 1 << 3 << QString();
        QTest::newRow("868 type 5") << true << 5 << 1 << DeviceInputNamesZirel5[1].toString();
        QTest::newRow("868 type 6 as 5") << true << 6 << 0 << DeviceInputNamesZirel5[0].toString();
        QTest::newRow("868 type 7") << true << 7 << 1 << DeviceInputNamesZirel7[1].toString();
        QTest::newRow("868 type 8: none") << true << 8 << 0 << QString();
        QTest::newRow("868 type 9: the fifth 433 list") << true << 9 << 0 << DeviceInputNames5[0].toString();
        QTest::newRow("868 negative index") << true << 1 << -1 << QString();
    }
    void associateInputNames()
    {
        QFETCH(bool, zirel);
        QFETCH(int, type);
        QFETCH(int, index);
        QFETCH(QString, name);
        TComSet com;
        QCOMPARE(zirel ? com.GetNameAssociateInputZirel(type, index) : com.GetNameAssociateInput(type, index), name);
    }

    void bitSetsAndWords()
    {
        Bytes b(8, 0);
        // Bits count from 1: bit n sits in byte (n - 1) / 8 under mask 1 << ((n - 1) % 8). Bit 10
        // is thus 0x02 in byte 1, and bit 64 is 0x80 in byte 7, the last one this buffer has.
        SetBit(b, 1, true);
        SetBit(b, 10, true);
        SetBit(b, 64, true);
        SetBit(b, 65, true); // no slot: nothing
        QCOMPARE(show(b), show(Bytes{0x01, 0x02, 0, 0, 0, 0, 0, 0x80}));
        QVERIFY(BitOf(b, 10));
        QVERIFY(!BitOf(b, 9));
        QVERIFY(!BitOf(b, 65));
        SetBit(b, 10, false);
        QCOMPARE(int(b[1]), 0);

        std::array<std::uint8_t, 2> w{};
        PutBigEndian16(w, 0x1234);
        QCOMPARE(show(w), QByteArray("12 34"));
        // Each word is read in the order opposite to its write; a pair that both used the
        // machine's order would return 0x1234 here and fail.
        QCOMPARE(int(LittleEndian16(w)), 0x3412);
        PutLittleEndian16(w, 0x1234);
        QCOMPARE(show(w), QByteArray("34 12"));
        QCOMPARE(int(BigEndian16(w)), 0x3412);

        const int hms[] = {7, 5, 30};
        QCOMPARE(JoinTwoDigits(hms, u":"), QStringLiteral("07:05:30"));
        const int dm[] = {1, 12};
        QCOMPARE(JoinTwoDigits(dm, u"/"), QStringLiteral("01/12"));
    }
};

TREMAVO_TEST(TstCodecRules)
#include "tst_codecrules.moc"
