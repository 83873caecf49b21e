// Telephone and alarm-receiver sections on the wire.
#include "SectionsRig.h"
#include "support/TestRegistry.h"

#include "model/Lang.h"
#include "model/TIni.h"


using namespace sections;

// Writes and reads sections 30 to 36 through a Panel and compares the bytes with the model's
// tables in both directions. In a write test, table fields are filled, a part is written and the
// bytes in sent() are checked. In a read test, a block or a longer image is placed in the
// simulator, the parts are read in rising order and the fields are checked. Most expected blocks
// are spelled as index=hex pairs over a fill byte, with the index in decimal. A Panel is built
// inside each test, so table changes don't carry over, while m_env is shared by the whole class.
Q_DECLARE_METATYPE(model::TableId)

class TstTelephoneSections : public QObject {
    Q_OBJECT
    Environment m_env;

    // Sections 30 and 33 code their tables alike.
    static void numberTables()
    {
        // The table travels with its section number, so one test body covers both sections. A
        // layout change in just one of them fails only that row.
        QTest::addColumn<int>("section");
        QTest::addColumn<model::TableId>("table");
        QTest::newRow("phone book") << 30 << model::TableId::Phone;
        QTest::newRow("receivers") << 33 << model::TableId::ContactID;
    }

private slots:
    void initTestCase() { QVERIFY(m_env.ok()); }

    void numbersWrite_data() { numberTables(); }
    void numbersWrite()
    {
        QFETCH(int, section);
        QFETCH(model::TableId, table);
        Panel p(1);
        QVERIFY(p.ready());
        ds::DataSet &t = *p.dm.table(table);
        // A number takes 16 bytes, so a 64-byte part holds four rows. Row 6 is the second of part
        // 1 and starts at byte 16, and its 16 digits fill the slot with no room for a terminator.
        setAt(t, 1, u"_Tel", QStringLiteral("+39 0123"));
        setAt(t, 6, u"_Tel", QStringLiteral("1234567890123456"));
        setAt(t, 1, u"_PrefixPSTN", QStringLiteral("9"));
        // The letter in the middle is deliberate: it goes out as a blank (20) and the digit after
        // it keeps its place.
        setAt(t, 1, u"_PrefixGSM", QStringLiteral("0A1"));
        setAt(t, 2, u"_PrefixGSM", QStringLiteral("12"));
        // Only the first character of a PSTN prefix has a byte, so the 5 is dropped and byte 28
        // holds just 2A.
        setAt(t, 8, u"_PrefixPSTN", QStringLiteral("*5"));
        QCOMPARE(TErrorName(p.write(section, 0)), TErrorName(LOGINADMIN));
        Bytes first = textBytes("+39 0123........");
        first.resize(64, 0);
        QCOMPARE(show(p.sent()), show(first));
        QCOMPARE(TErrorName(p.write(section, 1)), TErrorName(LOGINADMIN));
        Bytes second = textBytes("................1234567890123456");
        second.resize(64, 0);
        QCOMPARE(show(p.sent()), show(second));
        QCOMPARE(TErrorName(p.write(section, 2)), TErrorName(LOGINADMIN));
        // Part 2 packs four bytes per row: one for the PSTN prefix, then three for the GSM prefix.
        // Row 8 therefore starts at 4 * 7 = 28. A short GSM prefix is filled up with a blank, as
        // byte 7 shows for "12", but an empty one leaves zeros, as in row 3.
        QCOMPARE(show(p.sent()), show(blockOf(64, 0, "0=39 1=30 2=20 3=31 5=31 6=32 7=20 28=2A")));
    }

    void numbersRead_data() { numberTables(); }
    void numbersRead()
    {
        QFETCH(int, section);
        QFETCH(model::TableId, table);
        Panel p(6);
        QVERIFY(p.ready());
        // The blank in the first number and the gap inside the second must both vanish on reading,
        // while the leading plus stays.
        Bytes image = textBytes("+39 0123........12.34..........");
        image.resize(128, 0);
        // Four bytes per row again: "90 1" gives row 1 the prefixes 9 and 01, and ".+A2" gives row
        // 2 no PSTN prefix and just the 2 for GSM.
        const Bytes prefixes = textBytes("90 1.+A2");
        image.insert(image.end(), prefixes.begin(), prefixes.end());
        ds::DataSet &t = *p.dm.table(table);
        // Filled beforehand so that the later check for an empty text proves the read clears an
        // old prefix.
        setAt(t, 2, u"_PrefixPSTN", QStringLiteral("7"));
        p.serve(section, image);
        for (int part = 0; part < 3; ++part)
            QCOMPARE(TErrorName(p.read(section, part)), TErrorName(LOGINADMIN));
        QCOMPARE(textAt(t, 1, u"_Tel"), QStringLiteral("+390123"));
        QCOMPARE(textAt(t, 2, u"_Tel"), QStringLiteral("1234"));
        QCOMPARE(textAt(t, 1, u"_PrefixPSTN"), QStringLiteral("9"));
        QCOMPARE(textAt(t, 1, u"_PrefixGSM"), QStringLiteral("01"));
        QCOMPARE(textAt(t, 2, u"_PrefixPSTN"), QString());
        QCOMPARE(textAt(t, 2, u"_PrefixGSM"), QStringLiteral("2"));
    }

    void callOptions()
    {
        Panel p(2);
        QVERIFY(p.ready());
        ds::DataSet &phones = *p.dm.CDSet_Phone;
        for (int r = 1; r <= 8; ++r)
            setAt(phones, r, u"_TelProg", true);
        // These two flags occupy bits 0 and 2 of the phone's byte, giving 05 at index 1. Bit 1
        // belongs to _AccessoDiretto, as the read below shows with 02 in byte 7.
        setAt(phones, 2, u"_ConfermaRisposta", true);
        setAt(phones, 2, u"_ResetAutomatico", true);
        setAt(*p.dm.CDSet_ParVari, 1, u"_NumTentativiChiamate", 3);
        setAt(*p.dm.CDSet_ParVari, 1, u"_TempoTentativiChiamate", 0);
        // Too large for one byte: 300 is 0x12C and only the low byte, 2C, is sent.
        setAt(*p.dm.CDSet_ParVari, 1, u"_RipetizioneMessaggio", 300);
        setAt(*p.dm.CDSet_ParVari, 1, u"_AttesaRisposta", 40);
        QCOMPARE(TErrorName(p.write(31)), TErrorName(LOGINADMIN));
        // Bytes 0 to 7 are the flags of phones 1 to 8, bytes 8 to 11 the four call settings, and
        // byte 12 has one _TelProg bit per phone.
        QCOMPARE(show(p.sent()), show(blockOf(13, 0, "1=05 8=03 10=2C 11=28 12=FF")));
        for (int r = 2; r <= 8; ++r)
            setAt(phones, r, u"_TelProg", false);
        QCOMPARE(TErrorName(p.write(31)), TErrorName(LOGINADMIN));
        // Only phone 1 is still programmed, so just the lowest bit remains.
        QCOMPARE(int(p.sent()[12]), 1);

        // 81 in the last byte stands for phones 1 and 8. Phone 8 was switched off above, so the
        // read must turn it on again, and the zero in byte 1 must clear the flags set on phone 2.
        p.sim().setBlock(31, 0, blockOf(13, 0, "7=02 9=09 10=04 12=81"));
        QCOMPARE(TErrorName(p.read(31)), TErrorName(LOGINADMIN));
        QVERIFY(boolAt(phones, 1, u"_TelProg"));
        QVERIFY(boolAt(phones, 8, u"_TelProg"));
        QVERIFY(!boolAt(phones, 4, u"_TelProg"));
        QVERIFY(boolAt(phones, 8, u"_AccessoDiretto"));
        QVERIFY(!boolAt(phones, 2, u"_ConfermaRisposta"));
        QCOMPARE(intAt(*p.dm.CDSet_ParVari, 1, u"_TempoTentativiChiamate"), 9);
        QCOMPARE(intAt(*p.dm.CDSet_ParVari, 1, u"_RipetizioneMessaggio"), 4);
        QCOMPARE(intAt(*p.dm.CDSet_ParVari, 1, u"_NumTentativiChiamate"), 0);
    }

    void systemEventCalls()
    {
        Panel p(4);
        QVERIFY(p.ready());
        ds::DataSet &events = *p.dm.CDSet_Eventi_Sistema;
        setAt(events, 1, u"_Tel3", QStringLiteral("Call"));
        setAt(events, 9, u"_Tel1", QStringLiteral("SMS"));
        setAt(events, 9, u"_Tel8", QStringLiteral("Call + SMS"));
        // A text outside the known choices is not an error: its byte, index 9 of the second half
        // of this table's layout, stays '-'.
        setAt(events, 10, u"_Tel2", QStringLiteral("Otro"));
        QCOMPARE(TErrorName(p.write(32, 0)), TErrorName(LOGINADMIN));
        // Eight bytes per event, one per telephone, so a part holds eight events. Event 1 with
        // _Tel3 is byte 2, and 56 is 'V' for a call.
        QCOMPARE(show(p.sent()), show(blockOf(64, '-', "2=56")));
        QCOMPARE(TErrorName(p.write(32, 1)), TErrorName(LOGINADMIN));
        // Event 9 opens part 1. 53 is 'S' for an SMS and 54 is 'T' for both.
        QCOMPARE(show(p.sent()), show(blockOf(64, '-', "0=53 7=54")));
        // Past the table's 23 rows the block keeps its preset.
        QCOMPARE(TErrorName(p.write(32, 2)), TErrorName(LOGINADMIN));
        QCOMPARE(show(p.sent()), show(blockOf(64, '-', "")));

        Bytes image(192, '-');
        // An unknown letter must leave the field alone, so event 1 keeps the "Call" set before the
        // writes.
        image[2] = 'X';
        image[8 * 4 + 0] = 'S';
        image[8 * 22 + 7] = 'T';
        image[8 * 22 + 6] = 'V';
        p.serve(32, image);
        for (int part = 0; part < 3; ++part)
            QCOMPARE(TErrorName(p.read(32, part)), TErrorName(LOGINADMIN));
        QCOMPARE(textAt(events, 1, u"_Tel3"), QStringLiteral("Call"));
        QCOMPARE(textAt(events, 5, u"_Tel1"), QStringLiteral("SMS"));
        QCOMPARE(textAt(events, 23, u"_Tel8"), QStringLiteral("Call + SMS"));
        QCOMPARE(textAt(events, 23, u"_Tel7"), QStringLiteral("Call"));
        // Unlike an unknown letter, '-' is a value of its own and replaces the earlier "SMS". The
        // expected text has to match the model's spelling exactly.
        QCOMPARE(textAt(events, 9, u"_Tel1"), QStringLiteral("No configurdo"));
    }

    void accountCodesWrite()
    {
        Panel p(5);
        QVERIFY(p.ready());
        p.dm.CDSet_Tremavo->edit();
        p.dm.CDSet_Tremavo->fieldByName(u"_ContactID_IDImp1").setAsString(QStringLiteral("12"));
        p.dm.CDSet_Tremavo->fieldByName(u"_ContactID_IDImp2").setAsString(QString());
        p.dm.CDSet_Tremavo->fieldByName(u"_ContactID_IDImp3").setAsString(QStringLiteral("9F_"));
        p.dm.CDSet_Tremavo->post();
        QCOMPARE(TErrorName(p.write(34, 0)), TErrorName(LOGINADMIN));
        // Each code takes five bytes, four characters and one more. Short codes are filled with
        // blanks, an empty code becomes four blanks and the underscore also goes out as a blank.
        // Codes 4 to 8 were not touched and show the preset 1234.
        Bytes codes = textBytes("12  .    .9F  .1234.1234.1234.1234.1234.");
        codes.resize(64, 0);
        QCOMPARE(show(p.sent()), show(codes));
        // Parts 1 to 7 have no content of their own, yet writing them succeeds and sends zeros.
        for (int part = 1; part <= 7; ++part) {
            QCOMPARE(TErrorName(p.write(34, part)), TErrorName(LOGINADMIN));
            QCOMPARE(show(p.sent()), show(Bytes(64, 0)));
        }
        ds::DataSet &t = *p.dm.CDSet_ParVari;
        setAt(t, 1, u"_IDC_NumTentativi", 4);
        setAt(t, 1, u"_IDC_Attesa_Risposta", 30);
        setAt(t, 1, u"_IDC_AmpImpulso", 2);
        setAt(t, 1, u"_IDC_RipristinoZone", false);
        setAt(t, 1, u"_IDC_RitardoRipristino", true);
        QCOMPARE(TErrorName(p.write(34, 8)), TErrorName(LOGINADMIN));
        // One byte per option, in the order set above; byte 3 is zero because _IDC_RipristinoZone
        // is false.
        QCOMPARE(show(p.sent()), show(blockOf(64, 0, "0=04 1=1E 2=02 4=01")));
    }

    void accountCodesRead_data()
    {
        QTest::addColumn<QString>("bytes");
        QTest::addColumn<QString>("code");
        // Decoding takes up to four characters and stops at the first one not accepted, so in the
        // next row the 34 after the blank is ignored.
        QTest::newRow("49 50 67 63: all four") << "0=31 1=32 2=43 3=3F" << "12C?";
        QTest::newRow("49 50 32 52: the first two") << "0=31 1=32 2=20 3=34" << "12";
        QTest::newRow("a plus is kept") << "0=2B 1=31 2=32 3=33" << "+123";
        QTest::newRow("a lower-case letter ends it") << "0=41 1=61 2=42 3=43" << "A";
        QTest::newRow("a zero byte first: empty") << "0=00 1=31" << "";
    }
    void accountCodesRead()
    {
        QFETCH(QString, bytes);
        QFETCH(QString, code);
        Panel p(1);
        QVERIFY(p.ready());
        // The second code starts at byte 5. It must read 5678 in every row, however early the
        // first code ends.
        p.sim().setBlock(34, 0, blockOf(64, 0, bytes + " 5=35 6=36 7=37 8=38"));
        // Nines would be visible if part 4 were decoded as codes; the preset 1234 must survive.
        p.sim().setBlock(34, 4, Bytes(64, '9'));
        QCOMPARE(TErrorName(p.read(34, 4)), TErrorName(LOGINADMIN));
        QCOMPARE(p.dm.CDSet_Tremavo->fieldByName(u"_ContactID_IDImp1").asString(), QStringLiteral("1234"));
        QCOMPARE(TErrorName(p.read(34, 0)), TErrorName(LOGINADMIN));
        QCOMPARE(p.dm.CDSet_Tremavo->state(), ds::State::Browse);
        QCOMPARE(p.dm.CDSet_Tremavo->fieldByName(u"_ContactID_IDImp1").asString(), code);
        QCOMPARE(p.dm.CDSet_Tremavo->fieldByName(u"_ContactID_IDImp2").asString(), QStringLiteral("5678"));

        // The 7 in byte 3 checks that a flag is true for a nonzero byte, not just for 1.
        p.sim().setBlock(34, 8, blockOf(64, 0, "0=05 1=14 2=03 3=07 4=00"));
        QCOMPARE(TErrorName(p.read(34, 8)), TErrorName(LOGINADMIN));
        QCOMPARE(intAt(*p.dm.CDSet_ParVari, 1, u"_IDC_Attesa_Risposta"), 20);
        QVERIFY(boolAt(*p.dm.CDSet_ParVari, 1, u"_IDC_RipristinoZone"));
        QVERIFY(!boolAt(*p.dm.CDSet_ParVari, 1, u"_IDC_RitardoRipristino"));
    }

    void eventCodes()
    {
        Panel p(3);
        QVERIFY(p.ready());
        ds::DataSet &events = *p.dm.CDSet_ContactID_Eventi;
        setAt(events, 1, u"_CodiceIDC", QStringLiteral("320"));
        // Two bytes per event make 32 events per part, so event 33 is the first of part 1.
        setAt(events, 33, u"_CodiceIDC", QStringLiteral("7"));
        QCOMPARE(TErrorName(p.write(35, 0)), TErrorName(LOGINADMIN));
        // Codes go low byte first: 320 = 1 * 256 + 64.
        QCOMPARE(int(p.sent()[0]), 64);
        QCOMPARE(int(p.sent()[1]), 1);
        QCOMPARE(TErrorName(p.write(35, 1)), TErrorName(LOGINADMIN));
        QCOMPARE(int(p.sent()[0]), 7);
        QCOMPARE(int(p.sent()[1]), 0);

        Bytes image(192, 0);
        image[0] = 64;
        image[1] = 1;
        image[2 * 91] = 0xE7; // 999, the last event
        image[2 * 91 + 1] = 0x03;
        p.serve(35, image);
        for (int part = 0; part < 3; ++part)
            QCOMPARE(TErrorName(p.read(35, part)), TErrorName(LOGINADMIN));
        QCOMPARE(textAt(events, 1, u"_CodiceIDC"), QStringLiteral("320"));
        // A zero on the wire becomes the text "0", not an empty field.
        QCOMPARE(textAt(events, 2, u"_CodiceIDC"), QStringLiteral("0"));
        QCOMPARE(textAt(events, 92, u"_CodiceIDC"), QStringLiteral("999"));
    }

    void eventCodeNotANumber_data()
    {
        QTest::addColumn<QString>("code");
        QTest::newRow("empty") << "";
        QTest::newRow("letters") << "1A";
    }
    void eventCodeNotANumber()
    {
        QFETCH(QString, code);
        Panel p(2);
        QVERIFY(p.ready());
        setAt(*p.dm.CDSet_ContactID_Eventi, 5, u"_CodiceIDC", code);
        QCOMPARE(TErrorName(p.write(35, 0)), TErrorName(DATACORRUPT));
        // The code is checked before anything is sent, so the panel sees no request at all.
        QCOMPARE(p.sim().requestCount(), 0);
    }

    // A code of four digits would be cut to three: the read is refused whole.
    void eventCodeAboveThreeDigits()
    {
        Panel p(2);
        QVERIFY(p.ready());
        ds::DataSet &events = *p.dm.CDSet_ContactID_Eventi;
        const QString before = textAt(events, 1, u"_CodiceIDC");
        Bytes image(192, 0);
        // Index 40 is event 41, whose bytes 80 and 81 lie in part 1. That part still reads without
        // error, because the values are judged only when the last part has arrived.
        image[2 * 40] = 0xE8; // 1000
        image[2 * 40 + 1] = 0x03;
        p.serve(35, image);
        for (int part = 0; part < 2; ++part)
            QCOMPARE(TErrorName(p.read(35, part)), TErrorName(LOGINADMIN));
        QCOMPARE(TErrorName(p.read(35, 2)), TErrorName(DATACORRUPT));
        // Event 1 comes before the bad code, so this also catches a decoder that stores rows until
        // it meets the error.
        QCOMPARE(textAt(events, 1, u"_CodiceIDC"), before);
    }

    void eventReports()
    {
        Panel p(6);
        QVERIFY(p.ready());
        ds::DataSet &events = *p.dm.CDSet_ContactID_Eventi;
        setAt(events, 2, u"_Tel1", true);
        setAt(events, 2, u"_Tel8", true);
        setAt(events, 66, u"_Tel3", true);
        QCOMPARE(TErrorName(p.write(36, 0)), TErrorName(LOGINADMIN));
        // One byte per event, with bit n - 1 for telephone n: 81 is _Tel1 and _Tel8. Event 66 is
        // index 65, hence byte 1 of part 1 below.
        QCOMPARE(show(p.sent()), show(blockOf(64, 0, "1=81")));
        QCOMPARE(TErrorName(p.write(36, 1)), TErrorName(LOGINADMIN));
        QCOMPARE(show(p.sent()), show(blockOf(64, 0, "1=04")));

        Bytes image(128, 0);
        image[0] = 0x10;
        image[91] = 0x03;
        p.serve(36, image);
        QCOMPARE(TErrorName(p.read(36, 0)), TErrorName(LOGINADMIN));
        // The image has zero for event 2, but part 0 alone must not change the table. The flag
        // falls only after part 1 completes the set.
        QVERIFY(boolAt(events, 2, u"_Tel1"));
        QCOMPARE(TErrorName(p.read(36, 1)), TErrorName(LOGINADMIN));
        QVERIFY(!boolAt(events, 2, u"_Tel1"));
        QVERIFY(boolAt(events, 1, u"_Tel5"));
        QVERIFY(boolAt(events, 92, u"_Tel1"));
        QVERIFY(boolAt(events, 92, u"_Tel2"));
        QVERIFY(!boolAt(events, 66, u"_Tel3"));
    }
};

TREMAVO_TEST(TstTelephoneSections)
#include "tst_telephone.moc"
