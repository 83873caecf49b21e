/*
 * Pins the byte layout of the panel frame and of the relay envelope that carries it, plus the
 * numeric values of TError, using only buffers in memory. A frame goes through BuildPanelFrame,
 * PanelFrameIntact and PanelFrameData, and an envelope through BuildRelayEnvelope,
 * RelayEnvelopeIntact and RelayEnvelopeFrame. Most expected bytes are written out in hex, so a
 * change to builder and reader that still round-trips is caught here. A slot ending in _data
 * supplies rows, and Qt Test runs the slot of the same name once per row.
 */
#include "support/TestRegistry.h"
#include "link/PanelFrame.h"
#include "link/TError.h"

#include <QTest>
#include <vector>

using Bytes = std::vector<std::uint8_t>;
Q_DECLARE_METATYPE(Bytes)

namespace {

Bytes hex(const char *text)
{
    const QByteArray raw = QByteArray::fromHex(QByteArray(text).replace(' ', ""));
    return Bytes(raw.begin(), raw.end());
}

// Comparing this text instead of the vectors makes a failed QCOMPARE print the bytes.
QByteArray show(const Bytes &b)
{
    return QByteArray(reinterpret_cast<const char *>(b.data()), qsizetype(b.size())).toHex(' ').toUpper();
}

} // namespace

class TstFrame : public QObject {
    Q_OBJECT
private slots:
    void errorOrdinalsAreFixed()
    {
        // The numbers are the contract: inserting or reordering an enumerator shifts those after
        // it and fails here. The first value past the end, 11, must give "?".
        const TError order[] = {LOGINADMIN, LOGINUSER, LOGOUT, LOGTIMEOUT, SENDOK, SENDFAULT,
                                DATACORRUPT, USER_KEYBOARD, TELENABLE, INVALID_PACKET, REPLY};
        for (int i = 0; i < 11; ++i)
            QCOMPARE(int(order[i]), i);
        QCOMPARE(QByteArray(TErrorName(USER_KEYBOARD)), QByteArray("USER_KEYBOARD"));
        QCOMPARE(QByteArray(TErrorName(static_cast<TError>(11))), QByteArray("?"));
    }

    void checksumRunningValues()
    {
        // Each prefix of the worked request gives the running value of the loop,
        // so a fault in the carry or the mask shows at the step where it happens.
        const Bytes req = hex("02 00 01 00 02 00");
        // The loop adds a byte, shifts left by one and keeps eight bits: 02 gives 04, 00 gives 08,
        // then 08 + 01 = 09 gives 12, and so on to 98. The result is masked to seven bits, so the
        // whole request ends in 98 & 7F = 18.
        const int running[] = {0x04, 0x08, 0x12, 0x24, 0x4C, 0x98};
        for (int k = 1; k <= 6; ++k)
            QCOMPARE(int(CalchekByte(req, k + 2)), running[k - 1] & 0x7F);
    }

    void checksumCarryReentersAtBitZero_data()
    {
        QTest::addColumn<Bytes>("bytes");
        QTest::addColumn<int>("sum");
        // 0xFF: w = 0xFF, shifted 0x1FE, no bit 9: 0xFE -> 0x7E.
        QTest::newRow("no carry") << hex("FF") << 0x7E;
        // 0xFF then 0x02: 0xFE + 0x02 = 0x100, shifted 0x200, bit 9 set -> 0x01.
        QTest::newRow("carry out of the add") << hex("FF 02") << 0x01;
        // 0x80: shifted 0x100, bit 8 only, dropped.
        QTest::newRow("bit 7 lost") << hex("80") << 0x00;
        QTest::newRow("nothing") << Bytes{} << 0x00;
    }
    void checksumCarryReentersAtBitZero()
    {
        QFETCH(Bytes, bytes);
        QFETCH(int, sum);
        Bytes frame = bytes;
        frame.push_back(0); // CHKSUM and ENDTX are not covered
        frame.push_back(0);
        QCOMPARE(int(CalchekByte(frame, int(frame.size()))), sum);
    }

    // The length argument includes the checksum and end byte, so len - 2 bytes are covered, held
    // between 0 and the buffer size. 200 is cut to the three bytes present, the same three that 5
    // covers in the padded buffer, while 2 and -5 cover nothing.
    void checksumNeverReadsPastTheBuffer()
    {
        const Bytes three = hex("02 00 01");
        // A len far beyond the buffer covers only what is there.
        QCOMPARE(CalchekByte(three, 200), CalchekByte(hex("02 00 01 00 00"), 5));
        QCOMPARE(int(CalchekByte(three, 2)), 0);
        QCOMPARE(int(CalchekByte(three, -5)), 0);
    }

    void buildFrame_data()
    {
        QTest::addColumn<Bytes>("data");
        QTest::addColumn<int>("cmd");
        QTest::addColumn<int>("part");
        QTest::addColumn<bool>("rw");
        QTest::addColumn<Bytes>("frame");
        // Bytes in order: start 02, 00, data count, part with the write bit in bit 7, command,
        // data, checksum, end 03. For part 1 the sum runs 04, 08, 12, 26, 50, A0, and A0 & 7F =
        // 20.
        QTest::newRow("read section 2 part 0") << hex("00") << 2 << 0 << false << hex("02 00 01 00 02 00 18 03");
        QTest::newRow("read section 2 part 1") << hex("00") << 2 << 1 << false << hex("02 00 01 01 02 00 20 03");
        QTest::newRow("write section 29") << hex("11 22") << 29 << 0 << true << hex("02 00 02 80 1D 11 22 30 03");
        // The checksum here comes from CalchekByte itself, so this row and the last one check the
        // layout and not the sum.
        Bytes empty = hex("02 00 00 05 07");
        empty.push_back(CalchekByte(empty, 7));
        empty.push_back(0x03);
        QTest::newRow("no data bytes") << Bytes{} << 7 << 5 << false << empty;
        // Write bit and a high part number share COMMAND1.
        Bytes hiPart = hex("02 00 01 FF 3E 41");
        hiPart.push_back(CalchekByte(hiPart, 8));
        hiPart.push_back(0x03);
        QTest::newRow("part 127 written") << hex("41") << 62 << 127 << true << hiPart;
    }
    void buildFrame()
    {
        QFETCH(Bytes, data);
        QFETCH(int, cmd);
        QFETCH(int, part);
        QFETCH(bool, rw);
        QFETCH(Bytes, frame);
        const Bytes built = BuildPanelFrame(data, std::uint16_t(cmd), std::uint8_t(part), rw);
        QCOMPARE(show(built), show(frame));
        QCOMPARE(int(built.size()), int(data.size()) + 7);
        QVERIFY(PanelFrameIntact(built));
        QCOMPARE(show(Bytes(PanelFrameData(built).begin(), PanelFrameData(built).end())), show(data));
    }

    void dataMayHoldStartAndEndBytes()
    {
        // The frame is delimited by its length, so 02 and 03 inside DATA change nothing.
        const Bytes data = hex("03 02 03 03 02");
        const Bytes f = BuildPanelFrame(data, 5, 0, true);
        QVERIFY(PanelFrameIntact(f));
        // 5 data bytes + 7 = 12, known as soon as the third byte, the count, is there.
        QCOMPARE(PanelFrameExpectedLength(f), 12);
        for (std::size_t k = 3; k < f.size(); ++k)
            QCOMPARE(PanelFrameExpectedLength(std::span(f).first(k)), 12);
        const auto d = PanelFrameData(f);
        QCOMPARE(show(Bytes(d.begin(), d.end())), show(data));
    }

    void tooLongDataBuildsNothing()
    {
        // The limit is on the whole frame: 248 + 7 = 255 bytes still builds, while 249 + 7 = 256
        // gives an empty vector.
        QCOMPARE(BuildPanelFrame(Bytes(248, 1), 2, 0, true).size(), std::size_t(255));
        QVERIFY(BuildPanelFrame(Bytes(249, 1), 2, 0, true).empty());
    }

    void intactFrame_data()
    {
        QTest::addColumn<Bytes>("frame");
        QTest::addColumn<bool>("intact");
        QTest::addColumn<bool>("status");
        QTest::newRow("good") << hex("02 00 01 00 02 00 18 03") << true << false;
        QTest::newRow("bad checksum") << hex("02 00 01 00 02 00 19 03") << false << false;
        QTest::newRow("bad start") << hex("12 00 01 00 02 00 18 03") << false << false;
        QTest::newRow("bad end") << hex("02 00 01 00 02 00 18 13") << false << false;
        // 02 00 03 has a checksum of 0 over nothing: too short to be a frame.
        QTest::newRow("three bytes") << hex("02 00 03") << false << false;
        QTest::newRow("empty") << Bytes{} << false << false;
        // One data byte under command 0 makes an eight-byte frame, the form of a status reply. The
        // first row is also eight bytes but has command 2, and the next has command 0 but nine
        // bytes, so both conditions count.
        const Bytes st = BuildPanelFrame(hex("81"), 0, 0, false);
        QTest::newRow("status reply") << st << true << true;
        Bytes longer = BuildPanelFrame(hex("00 00"), 0, 0, false);
        QTest::newRow("nine bytes, command 0") << longer << true << false;
    }
    void intactFrame()
    {
        QFETCH(Bytes, frame);
        QFETCH(bool, intact);
        QFETCH(bool, status);
        QCOMPARE(PanelFrameIntact(frame), intact);
        QCOMPARE(IsStatusReply(frame), status);
    }

    // The result is the smaller of the claimed count and what lies between header and tail: 9
    // bytes received leave 9 - 7 = 2, even if more are claimed. The 00 checksum in the first row
    // does not match, so PanelFrameData works without an intact frame.
    void dataIsBoundedByWhatArrived_data()
    {
        QTest::addColumn<Bytes>("frame");
        QTest::addColumn<int>("count");
        QTest::newRow("as claimed") << hex("02 00 02 00 05 AA BB 00 03") << 2;
        QTest::newRow("claims more than sent") << hex("02 00 09 00 05 AA BB 00 03") << 2;
        QTest::newRow("claims 255") << hex("02 00 FF 00 05 AA 00 03") << 1;
        QTest::newRow("claims fewer") << hex("02 00 01 00 05 AA BB 00 03") << 1;
        QTest::newRow("too short") << hex("02 00 05 00 05 03") << 0;
    }
    void dataIsBoundedByWhatArrived()
    {
        QFETCH(Bytes, frame);
        QFETCH(int, count);
        QCOMPARE(int(PanelFrameData(frame).size()), count);
    }

    void expectedLength_data()
    {
        QTest::addColumn<Bytes>("received");
        QTest::addColumn<int>("length");
        // -1 means too few bytes to tell, 0 that the first byte cannot start a frame. Otherwise it
        // is the full length: 40 hex is 64, plus 7 gives 71.
        QTest::newRow("nothing yet") << Bytes{} << -1;
        QTest::newRow("two bytes") << hex("02 00") << -1;
        QTest::newRow("length known") << hex("02 00 40") << 71;
        QTest::newRow("no start byte") << hex("55 02 40") << 0;
    }
    void expectedLength()
    {
        QFETCH(Bytes, received);
        QFETCH(int, length);
        QCOMPARE(PanelFrameExpectedLength(received), length);
    }

    void envelopeOfTheWorkedFrame()
    {
        const Bytes f = hex("02 00 01 00 02 00 18 03");
        const auto env = BuildRelayEnvelope(f);
        // 263 = 5 header bytes + 255 for the frame and its zero fill + 2 sum bytes + 1 end byte.
        QCOMPARE(env.size(), std::size_t(263));
        QCOMPARE(show(Bytes(env.begin(), env.begin() + 13)), show(hex("02 00 FF 00 63 02 00 01 00 02 00 18 03")));
        for (int i = 13; i < 260; ++i)
            QCOMPARE(int(env[i]), 0);
        // In hex, the header adds up to 02 + FF + 63 = 164 and the frame to 02 + 01 + 02 + 18 + 03
        // = 20, so the sum is 184, stored high byte first.
        QCOMPARE(int(CalchekWord(env, 263)), 0x0184);
        QCOMPARE(int(env[260]), 0x01);
        QCOMPARE(int(env[261]), 0x84);
        QCOMPARE(int(env[262]), 0x03);
        QVERIFY(RelayEnvelopeIntact(env));
        const auto back = RelayEnvelopeFrame(env);
        QCOMPARE(show(Bytes(back.begin(), back.end())), show(f));
    }

    void envelopeSumWrapsAndSkipsTheTail()
    {
        // 255 bytes of FF in the frame area: 0x02+0xFF+0x63 + 255*0xFF = 65,893, modulo 65536 = 357.
        Bytes big(255, 0xFF);
        auto env = BuildRelayEnvelope(big);
        QCOMPARE(int(CalchekWord(env, 263)), (0x02 + 0xFF + 0x63 + 255 * 0xFF) % 65536);
        // The sum bytes and the end byte are outside what the sum covers.
        env[260] = env[261] = env[262] = 0x77;
        QCOMPARE(int(CalchekWord(env, 263)), (0x02 + 0xFF + 0x63 + 255 * 0xFF) % 65536);
        QVERIFY(!RelayEnvelopeIntact(env));
    }

    void envelopeDamage_data()
    {
        QTest::addColumn<int>("offset");
        // Flipping bit 6 changes a covered byte, and so the sum, by 64. Offset 9 is the command
        // byte of the frame, 5 + 4, and 200 lies in the fill, which the sum covers as well.
        QTest::newRow("header") << 2;
        QTest::newRow("frame byte") << 9;
        QTest::newRow("zero fill") << 200;
        QTest::newRow("sum high") << 260;
        QTest::newRow("end") << 262;
    }
    void envelopeDamage()
    {
        QFETCH(int, offset);
        auto env = BuildRelayEnvelope(hex("02 00 01 00 02 00 18 03"));
        env[std::size_t(offset)] ^= 0x40;
        QVERIFY(!RelayEnvelopeIntact(env));
    }

    void envelopeFrameIsBounded_data()
    {
        QTest::addColumn<Bytes>("envelope");
        QTest::addColumn<int>("length");
        // The frame starts at offset 5 with its count at offset 7. A count of 40 hex claims 71
        // bytes, but only 10 - 5 = 5 arrived; without offset 7 the result is empty.
        Bytes cut = hex("02 00 FF 00 63 02 00 40 00 01");
        QTest::newRow("cut short") << cut << 5;
        QTest::newRow("no length byte") << hex("02 00 FF 00 63 02 00") << 0;
        Bytes full(263, 0);
        // 255 + 7 = 262 is cut to 263 - 5 = 258, so the bound is the end of the envelope and not
        // the end of the frame area.
        full[7] = 0xFF;
        QTest::newRow("length 255 + 7") << full << 258;
    }
    void envelopeFrameIsBounded()
    {
        QFETCH(Bytes, envelope);
        QFETCH(int, length);
        QCOMPARE(int(RelayEnvelopeFrame(envelope).size()), length);
    }
};

TREMAVO_TEST(TstFrame)
#include "tst_frame.moc"
