// The telephone-line options and the FPT report codes, in both directions.
#include "SectionsRig.h"
#include "support/TestRegistry.h"

#include "codec/SectionTable.h"


using namespace sections;

namespace {

constexpr int Pstn = 48;
constexpr int Fpt = 49;

// Changes one field of the current root record within its own edit and post, so the table is back
// in Browse before a section is sent or read. The value is a QVariant, so flags, numbers and item
// texts go through the same helper.
void setRoot(TDM &dm, const char *field, const QVariant &v)
{
    dm.CDSet_Tremavo->edit();
    dm.CDSet_Tremavo->field(QLatin1String(field)).setValue(v);
    dm.CDSet_Tremavo->post();
}

QString rootText(TDM &dm, const char *field)
{
    return dm.CDSet_Tremavo->field(QLatin1String(field)).asString();
}

} // namespace

class TstPstnFpt : public SectionsTestCase {
    Q_OBJECT
public:
    TstPstnFpt()
        : SectionsTestCase(spanish())
    {
    }

private slots:
    void pstnWrite()
    {
        // Item texts go out as their position in the list, the pause as tenths of a second (4,5
        // Sec. gives 45) and the call delay as whole seconds. A number keeps its low byte: 261 -
        // 256 = 5. Bytes from 10 on stay 0.
        Panel r(2, Over::Relay);
        setRoot(r.dm, "_PSTN_Notify", true);
        setRoot(r.dm, "_PSTN_VoicePriority", QStringLiteral("GSM con Backup PSTN"));
        setRoot(r.dm, "_PSTN_ContactIdPriority", QStringLiteral("Solo GSM"));
        setRoot(r.dm, "_PSTN_DialtoneControl", false);
        setRoot(r.dm, "_PSTN_CtrlRingB", true);
        setRoot(r.dm, "_PSTN_PauseRingB", QStringLiteral("4,5 Sec."));
        setRoot(r.dm, "_PSTN_LineControl", true);
        setRoot(r.dm, "_PSTN_SkypSegretery", 261);
        setRoot(r.dm, "_PSTN_AmpDTMF", 50);
        setRoot(r.dm, "_PSTN_CallDelay", QStringLiteral("3 Sec."));
        QCOMPARE(show(r.sentBy(Pstn, 0)),
                 show(block(64, {{0, 1}, {1, 2}, {2, 3}, {3, 0}, {4, 1}, {5, 45}, {6, 1}, {7, 5}, {8, 50}, {9, 3}})));
    }

    void pstnItemTexts_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<int>("offset");
        QTest::addColumn<QString>("value");
        QTest::addColumn<int>("byte");
        // The pause list has 100 items in tenths of a second, spelled in msec. below one second:
        // position 9 is 900 msec., 10 is 1 Sec. and 99 is 9,9 Sec. The rows take both sides of
        // that change of spelling and both ends of the list.
        QTest::newRow("pause 0") << "_PSTN_PauseRingB" << 5 << "0" << 0;
        QTest::newRow("pause 900 msec.") << "_PSTN_PauseRingB" << 5 << "900 msec." << 9;
        QTest::newRow("pause 1 Sec.") << "_PSTN_PauseRingB" << 5 << "1 Sec." << 10;
        QTest::newRow("pause 9,9 Sec.") << "_PSTN_PauseRingB" << 5 << "9,9 Sec." << 99;
        QTest::newRow("call delay 0") << "_PSTN_CallDelay" << 9 << "0" << 0;
        QTest::newRow("call delay 9 Sec.") << "_PSTN_CallDelay" << 9 << "9 Sec." << 9;
        QTest::newRow("voice: Solo PSTN") << "_PSTN_VoicePriority" << 1 << "Solo PSTN" << 0;
    }
    void pstnItemTexts()
    {
        QFETCH(QString, field);
        QFETCH(int, offset);
        QFETCH(QString, value);
        QFETCH(int, byte);
        Panel r(1, Over::Relay);
        setRoot(r.dm, qPrintable(field), value);
        QCOMPARE(int(r.sentBy(Pstn, 0).at(std::size_t(offset))), byte);
        // Read back from that byte into another value.
        setRoot(r.dm, qPrintable(field), QStringLiteral("otro"));
        // The other bytes are 0, a valid position in the other lists, so the byte under test alone
        // decides the result.
        Bytes reply(64, 0);
        reply[std::size_t(offset)] = std::uint8_t(byte);
        QCOMPARE(TErrorName(r.read(Pstn, 0, reply)), TErrorName(LOGINADMIN));
        QCOMPARE(rootText(r.dm, qPrintable(field)), value);
    }

    void pstnTextNotInItsListRoundTrips()
    {
        Panel r(4, Over::Relay);
        // A text that is none of the items, and an empty one, are sent as 255 ...
        setRoot(r.dm, "_PSTN_VoicePriority", QStringLiteral("Por radio"));
        setRoot(r.dm, "_PSTN_CallDelay", QString());
        setRoot(r.dm, "_PSTN_AmpDTMF", 77);
        const Bytes sent = r.sentBy(Pstn, 0);
        QCOMPARE(int(sent.at(1)), 255);
        QCOMPARE(int(sent.at(9)), 255);
        // ... and 255 reads back as the empty text; the rest of the block is still read.
        QCOMPARE(TErrorName(r.read(Pstn, 0, sent)), TErrorName(LOGINADMIN));
        QCOMPARE(rootText(r.dm, "_PSTN_VoicePriority"), QString());
        QCOMPARE(rootText(r.dm, "_PSTN_CallDelay"), QString());
        QCOMPARE(r.dm.CDSet_Tremavo_PSTN_AmpDTMF->asInteger(), 77);
        QCOMPARE(r.dm.CDSet_Tremavo_PSTN_PauseRingB->asString(), QStringLiteral("4,5 Sec."));
    }

    void pstnRead()
    {
        Panel r(5, Over::Relay);
        // Byte 0 holds 2 to show that a flag need not be 1 to read as true. Bytes 10 and 63 lie
        // past the ten options and are given values to show that a read passes over them.
        QCOMPARE(TErrorName(r.read(Pstn, 0, block(64, {{0, 2}, {1, 3}, {2, 1}, {3, 0}, {4, 1}, {5, 12}, {6, 0}, {7, 4},
                                                     {8, 200}, {9, 7}, {10, 1}, {63, 9}}))),
                 TErrorName(LOGINADMIN));
        QVERIFY(r.dm.CDSet_Tremavo_PSTN_Notify->asBoolean()); // non-zero reads true
        QCOMPARE(rootText(r.dm, "_PSTN_VoicePriority"), QStringLiteral("Solo GSM"));
        QCOMPARE(rootText(r.dm, "_PSTN_ContactIdPriority"), QStringLiteral("PSTN con Backup GSM"));
        QVERIFY(!r.dm.CDSet_Tremavo_PSTN_DialtoneControl->asBoolean());
        QVERIFY(r.dm.CDSet_Tremavo_PSTN_CtrlRingB->asBoolean());
        QCOMPARE(rootText(r.dm, "_PSTN_PauseRingB"), QStringLiteral("1,2 Sec."));
        QVERIFY(!r.dm.CDSet_Tremavo_PSTN_LineControl->asBoolean());
        QCOMPARE(r.dm.CDSet_Tremavo_PSTN_SkypSegretery->asInteger(), 4);
        QCOMPARE(r.dm.CDSet_Tremavo_PSTN_AmpDTMF->asInteger(), 200);
        QCOMPARE(rootText(r.dm, "_PSTN_CallDelay"), QStringLiteral("7 Sec."));
        QCOMPARE(r.dm.CDSet_Tremavo->state(), ds::State::Browse);
    }

    void pstnPositionBeyondItsListFails_data()
    {
        QTest::addColumn<int>("offset");
        QTest::addColumn<int>("byte");
        // The priorities run from 0 to 3, the pause to 99 and the call delay to 9, so 4, 100 and
        // 10 are the first positions refused. 254 is refused although 255, one higher, is the
        // accepted code for a text outside the list.
        QTest::newRow("voice priority 4") << 1 << 4;
        QTest::newRow("Contact ID priority 254") << 2 << 254;
        QTest::newRow("pause 100") << 5 << 100;
        QTest::newRow("call delay 10") << 9 << 10;
    }
    void pstnPositionBeyondItsListFails()
    {
        QFETCH(int, offset);
        QFETCH(int, byte);
        Panel r(3, Over::Relay);
        // A block that reads without error as it stands, so the replaced byte alone causes the
        // failure.
        Bytes reply = block(64, {{0, 0}, {1, 1}, {2, 1}, {5, 1}, {9, 1}});
        reply[std::size_t(offset)] = std::uint8_t(byte);
        QCOMPARE(TErrorName(r.read(Pstn, 0, reply)), TErrorName(DATACORRUPT));
        QCOMPARE(r.dm.CDSet_Tremavo->state(), ds::State::Browse);
    }

    void fptCodesWrite_data()
    {
        QTest::addColumn<int>("part");
        QTest::addColumn<QString>("table");
        QTest::addColumn<QString>("field");
        QTest::newRow("0: user arming") << 0 << "CDSet_Utenti" << "_FPT_Ins";
        QTest::newRow("1: user disarming") << 1 << "CDSet_Utenti" << "_FPT_Dis";
        QTest::newRow("2: zone alarm") << 2 << "CDSet_Ingressi" << "_FPT_AllZona";
        QTest::newRow("3: zone alarm restore") << 3 << "CDSet_Ingressi" << "_FPT_RipAllZona";
        QTest::newRow("4: zone exclusion") << 4 << "CDSet_Ingressi" << "_FPT_CodEscZona";
    }
    void fptCodesWrite()
    {
        QFETCH(int, part);
        QFETCH(QString, table);
        QFETCH(QString, field);
        // Both models run the same checks; the last row's offset is taken from the table, as the
        // number of users or zones may differ by model.
        for (int model : {1, 3}) {
            Panel r(model, Over::Relay);
            ds::DataSet &t = *r.dm.tableByName(table);
            // Codes go out as one byte: 1a is 26, and the single digit 7 is accepted as 7. They
            // come back as two upper-case digits, so 26 gives 1A and 5 gives 05.
            setAt(t, 1, field, QStringLiteral("1a"));
            setAt(t, 2, field, QStringLiteral("FF"));
            setAt(t, t.recordCount(), field, QStringLiteral("7"));
            Bytes expected(64, 0); // "00" by default; bytes after the last row stay 0 too
            expected[0] = 26;
            expected[1] = 255;
            expected[std::size_t(t.recordCount() - 1)] = 7;
            QCOMPARE(show(r.sentBy(Fpt, part)), show(expected));

            // The fill byte makes rows the test does not name recognisable: the last row must read
            // as 3C, which shows that the read reaches it.
            Bytes reply(64, 0x3C);
            reply[0] = 26;
            reply[1] = 5;
            QCOMPARE(TErrorName(r.read(Fpt, part, reply)), TErrorName(LOGINADMIN));
            QCOMPARE(textAt(t, 1, field), QStringLiteral("1A"));
            QCOMPARE(textAt(t, 2, field), QStringLiteral("05"));
            QCOMPARE(textAt(t, t.recordCount(), field), QStringLiteral("3C"));
        }
    }

    void fptCodeThatIsNotHexFailsBeforeSending_data()
    {
        QTest::addColumn<QString>("code");
        QTest::newRow("empty") << QString();
        QTest::newRow("not hexadecimal") << QStringLiteral("zz");
        QTest::newRow("half hexadecimal") << QStringLiteral("1g");
    }
    void fptCodeThatIsNotHexFailsBeforeSending()
    {
        QFETCH(QString, code);
        Panel r(1, Over::Relay);
        setAt(*r.dm.CDSet_FPT, 4, u"_Code", code);
        // The codes are turned into bytes before any request is made, so one bad code in row 4
        // fails the write and the simulated panel's count stays 0. The data row with 1g shows that
        // a valid first digit is not enough.
        QCOMPARE(TErrorName(r.com.LogIn(Fpt, 5, true)), TErrorName(DATACORRUPT));
        QCOMPARE(r.sim().requestCount(), 0);
    }

    void fptEventsEnablesAndRestoreDelay_data()
    {
        QTest::addColumn<QList<int>>("enabled");
        QTest::addColumn<bool>("restoreDelay");
        QTest::addColumn<int>("byte15");
        QTest::newRow("only receiver 1") << QList<int>{1} << true << 1;
        QTest::newRow("all eight") << QList<int>{1, 2, 3, 4, 5, 6, 7, 8} << false << 255;
        // Receiver i is bit i - 1 of byte 15: receivers 2 and 8 give 02 + 80 = 82 hex.
        QTest::newRow("receivers 2 and 8") << QList<int>{2, 8} << true << 0x82;
        QTest::newRow("none") << QList<int>{} << false << 0;
    }
    void fptEventsEnablesAndRestoreDelay()
    {
        QFETCH(QList<int>, enabled);
        QFETCH(bool, restoreDelay);
        QFETCH(int, byte15);
        Panel r(6, Over::Relay);
        for (int i = 1; i <= 15; ++i)
            setAt(*r.dm.CDSet_FPT, i, u"_Code", QString::number(i + 0xA0, 16));
        // The receivers in the list are switched on and the others left as they are, so the
        // expected byte relies on a new installation having none enabled.
        for (int i : enabled)
            setAt(*r.dm.CDSet_ContactID, i, u"_FPT_Enable", true);
        setAt(*r.dm.CDSet_ParVari, 1, u"_IDC_RitardoRipristino", restoreDelay);
        Bytes expected(64, 0);
        // Codes A1 to AF hex fill bytes 0 to 14, row i at byte i - 1, which leaves byte 15 for the
        // enable bits and byte 16 for the flag.
        for (int i = 0; i < 15; ++i)
            expected[std::size_t(i)] = std::uint8_t(i + 1 + 0xA0);
        expected[15] = std::uint8_t(byte15);
        expected[16] = restoreDelay ? 1 : 0;
        const Bytes sent = r.sentBy(Fpt, 5);
        QCOMPARE(show(sent), show(expected));

        // Read into an installation that holds the opposite.
        Panel back(6, Over::Relay);
        // With the enable bits reversed first, a read that changed nothing would fail for all
        // eight receivers, whichever row of the data is running.
        for (int i = 1; i <= 8; ++i)
            setAt(*back.dm.CDSet_ContactID, i, u"_FPT_Enable", !enabled.contains(i));
        setAt(*back.dm.CDSet_ParVari, 1, u"_IDC_RitardoRipristino", !restoreDelay);
        QCOMPARE(TErrorName(back.read(Fpt, 5, sent)), TErrorName(LOGINADMIN));
        for (int i = 1; i <= 15; ++i)
            QCOMPARE(textAt(*back.dm.CDSet_FPT, i, u"_Code"), QString::number(i + 0xA0, 16).toUpper());
        for (int i = 1; i <= 8; ++i)
            QCOMPARE(at(*back.dm.CDSet_ContactID, i).field(u"_FPT_Enable").asBoolean(), enabled.contains(i));
        QCOMPARE(at(*back.dm.CDSet_ParVari, 1).field(u"_IDC_RitardoRipristino").asBoolean(), restoreDelay);
    }

    void restoreDelaySharedWithTheContactIdOptions()
    {
        // Section 34 carries the same flag in its part 8, byte 4.
        if (!codec::HasSectionBody(34, true) || !codec::HasSectionBody(34, false))
            QSKIP("the Contact ID option section is not built into this program");
        // Both sections use the flag of the same record. Before each read the flag holds the
        // opposite of what the block brings: false before section 34 sets it, then true before
        // this section clears it.
        Panel r(7, Over::Relay);
        setAt(*r.dm.CDSet_ParVari, 1, u"_IDC_RitardoRipristino", true);
        QCOMPARE(int(r.sentBy(Fpt, 5).at(16)), 1);
        QCOMPARE(int(r.sentBy(34, 8).at(4)), 1);
        setAt(*r.dm.CDSet_ParVari, 1, u"_IDC_RitardoRipristino", false);
        QCOMPARE(TErrorName(r.read(34, 8, block(64, {{4, 1}}))), TErrorName(LOGINADMIN));
        QVERIFY(at(*r.dm.CDSet_ParVari, 1).field(u"_IDC_RitardoRipristino").asBoolean());
        QCOMPARE(TErrorName(r.read(Fpt, 5, block(64, {{16, 0}}))), TErrorName(LOGINADMIN));
        QVERIFY(!at(*r.dm.CDSet_ParVari, 1).field(u"_IDC_RitardoRipristino").asBoolean());
    }

    void fptReportFormat()
    {
        Panel r(7, Over::Relay);
        // The byte is the text's position in the format list: SIA FSK is 2, CONTACT ID is 0. As 0
        // is also what an absent text leaves, the sent block cannot tell row 3 from row 8.
        setAt(*r.dm.CDSet_ContactID, 1, u"_FPT_Cod", QStringLiteral("SIA FSK"));
        setAt(*r.dm.CDSet_ContactID, 2, u"_FPT_Cod", QStringLiteral("ADEMCO(4+2)"));
        setAt(*r.dm.CDSet_ContactID, 3, u"_FPT_Cod", QStringLiteral("CONTACT ID"));
        setAt(*r.dm.CDSet_ContactID, 8, u"_FPT_Cod", QStringLiteral("otro"));
        // Absent texts (row 8, and the empty ones of a new installation) leave the byte 0.
        QCOMPARE(show(r.sentBy(Fpt, 6)), show(block(64, {{0, 2}, {1, 1}})));

        // Byte i is for row i + 1. Byte 8 lies past the eight rows, and the row count checked at
        // the end shows that it adds no ninth. Row 2 gets 0 over another text, so a 0 is applied
        // on reading, not skipped.
        QCOMPARE(TErrorName(r.read(Fpt, 6, block(64, {{0, 3}, {1, 0}, {2, 255}, {7, 2}, {8, 1}}))),
                 TErrorName(LOGINADMIN));
        QCOMPARE(textAt(*r.dm.CDSet_ContactID, 1, u"_FPT_Cod"), QStringLiteral("SIA FSK")); // 3: kept
        QCOMPARE(textAt(*r.dm.CDSet_ContactID, 2, u"_FPT_Cod"), QStringLiteral("CONTACT ID"));
        QCOMPARE(textAt(*r.dm.CDSet_ContactID, 3, u"_FPT_Cod"), QStringLiteral("CONTACT ID")); // 255: kept
        QCOMPARE(textAt(*r.dm.CDSet_ContactID, 8, u"_FPT_Cod"), QStringLiteral("SIA FSK"));
        QCOMPARE(r.dm.CDSet_ContactID->recordCount(), 8);
    }
};

TREMAVO_TEST(TstPstnFpt)
#include "tst_pstnfpt.moc"
