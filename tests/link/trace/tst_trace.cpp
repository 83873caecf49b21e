#include "../exchange/ExchangeRig.h"
#include "support/TestRegistry.h"
#include "link/FrameTrace.h"
#include "link/PanelFrame.h"

#include <QTest>

using namespace rig;

namespace {

// One character with the given byte value, for control characters that cannot be typed into the
// expected text. ch(0) is a string of length one that holds a null character, not an empty string.
QString ch(int b)
{
    return QString(QChar(char16_t(b)));
}

// The data of a plain read request in the exchanges below.
const std::uint8_t readRequest[] = {0x00};

// The blocks that carry a password, code or token: (section, part).
QList<QPair<int, int>> hiddenBlocks()
{
    QList<QPair<int, int>> out{{0, 0}, {51, 0}, {51, 6}, {53, 2}};
    for (int p = 0; p <= 10; ++p)
        out << qMakePair(28, p);
    return out;
}

// Blocks beside them that carry names, addresses and numbers, readable as they are.
QList<QPair<int, int>> shownBlocks()
{
    QList<QPair<int, int>> out;
    for (int p = 1; p <= 5; ++p)
        out << qMakePair(51, p);
    for (int p : {0, 1, 3})
        out << qMakePair(53, p);
    for (int p = 0; p <= 3; ++p)
        out << qMakePair(54, p);
    for (int p = 0; p <= 5; ++p)
        out << qMakePair(55, p);
    for (int p = 0; p <= 15; ++p)
        out << qMakePair(24, p);
    for (int p = 0; p <= 8; ++p)
        out << qMakePair(34, p);
    out << qMakePair(1, 0) << qMakePair(27, 0) << qMakePair(29, 0) << qMakePair(52, 0) << qMakePair(56, 0);
    return out;
}

// A block of n bytes no other block holds: "QZ" over and over.
Bytes secretBlock(int n)
{
    Bytes b(std::size_t(n), 0);
    for (int i = 0; i < n; ++i)
        b[std::size_t(i)] = i % 2 ? 'Z' : 'Q';
    return b;
}

// The DATA lines of a trace that show their byte.
QStringList shownData(const QStringList &trace)
{
    QStringList out;
    for (const QString &l : trace)
        if (l.startsWith(u"DATA:") && !l.contains(u"Hex:  **"))
            out << l;
    return out;
}

int maskedData(const QStringList &trace)
{
    int n = 0;
    for (const QString &l : trace)
        n += l.startsWith(u"DATA:") && l.contains(u"Hex:  **") ? 1 : 0;
    return n;
}

} // namespace

class TstTrace : public QObject {
    Q_OBJECT
private slots:
    // An 8-byte frame gives ten lines: a header, one line per byte and the closing count. The text
    // is compared exactly, so the uneven spacing and the different spelling in the STX line are
    // part of the format.
    void workedRequestLineByLine()
    {
        const QStringList expected = {
            QStringLiteral("------------------------------- TX ----------------------------------"),
            QStringLiteral("STX:                Array[0]   Hex:  02       Dec:  2         ascii: ") + ch(2),
            QStringLiteral("ADDRESS:       Array[1]   Hex:  00       Dec:  0         asci: ") + ch(0),
            QStringLiteral("DATALENGTH: Array[2]   Hex:  01       Dec:  1         asci: ") + ch(1),
            QStringLiteral("COMMAND1:   Array[3]   Hex:  00       Dec:  0         asci: ") + ch(0),
            QStringLiteral("COMMAND2:   Array[4]   Hex:  02       Dec:  2         asci: ") + ch(2),
            QStringLiteral("DATA:              Array[5]   Hex:  00       Dec:  0         asci: ") + ch(0),
            QStringLiteral("CHKSUM:         Array[6]   Hex:  18       Dec:  24         asci: ") + ch(0x18),
            QStringLiteral("ENDTX:            Array[7]   Hex:  03       Dec:  3         asci: ") + ch(3),
            QStringLiteral("------  byte: 8--------"),
        };
        QCOMPARE(FrameTraceLines(hex("02 00 01 00 02 00 18 03"), TraceSent), expected);
    }

    void headerByDirection_data()
    {
        QTest::addColumn<int>("colore");
        QTest::addColumn<QString>("first");
        QTest::newRow("sent") << TraceSent << QStringLiteral("------------------------------- TX ----------------------------------");
        QTest::newRow("received") << TraceReceived
                                  << QStringLiteral("------------------------------- RX ----------------------------------");
        // A value that is neither direction gets no header line, so the list starts with the first
        // byte of the frame.
        QTest::newRow("other") << 7 << QStringLiteral("STX:                Array[0]   Hex:  02       Dec:  2         ascii: ") + ch(2);
    }
    void headerByDirection()
    {
        QFETCH(int, colore);
        QFETCH(QString, first);
        QCOMPARE(FrameTraceLines(hex("02 00 01 00 02 00 18 03"), colore).first(), first);
    }

    void dataBytesShowHexDecimalAndCharacter()
    {
        const Bytes f = BuildPanelFrame(hex("41 FF 10"), 3, 0, true);
        const QStringList lines = FrameTraceLines(f, TraceReceived);
        // Three data bytes make a frame of 10 bytes, plus the header and the closing line. The
        // header shifts the index by one: Array[5] is found in lines[6].
        QCOMPARE(lines.size(), int(f.size()) + 2);
        QCOMPARE(lines[6], QStringLiteral("DATA:              Array[5]   Hex:  41       Dec:  65         asci: A"));
        QCOMPARE(lines[7], QStringLiteral("DATA:              Array[6]   Hex:  FF       Dec:  255         asci: ") + ch(0xFF));
        QCOMPARE(lines[8], QStringLiteral("DATA:              Array[7]   Hex:  10       Dec:  16         asci: ") + ch(0x10));
        QCOMPARE(lines.last(), QStringLiteral("------  byte: 10--------"));
    }

    void nothingReceived()
    {
        // An empty frame gives this one line alone, without header or byte count.
        QCOMPARE(FrameTraceLines({}, TraceReceived), QStringList{QStringLiteral("---------- No byte receive ------------")});
    }

    void recomputedChecksumLine()
    {
        // The sum is worked out from the other bytes of the frame. Replacing the checksum byte 18
        // by 7F, as in the next check, therefore leaves the line unchanged.
        QCOMPARE(ChecksumTraceLine(hex("02 00 01 00 02 00 18 03")), QStringLiteral("CHKSUM Calcolato: 18"));
        // Over what arrived, right or wrong.
        QCOMPARE(ChecksumTraceLine(hex("02 00 01 00 02 00 7F 03")), QStringLiteral("CHKSUM Calcolato: 18"));
        // A frame without data, 7 bytes long. The expected value is padded to two digits and only
        // the number is put in upper case, so the fixed text keeps its lower-case letters.
        QCOMPARE(ChecksumTraceLine(hex("02 00 00 00 0A 0B 03")), QStringLiteral("CHKSUM Calcolato: ") +
                 QStringLiteral("%1").arg(CalchekByte(hex("02 00 00 00 0A 0B 03"), 7), 2, 16, QLatin1Char('0')).toUpper());
    }

    void whichFramesHideTheirData_data()
    {
        QTest::addColumn<Bytes>("frame");
        QTest::addColumn<int>("colore");
        QTest::addColumn<bool>("masked");
        const Bytes login = BuildPanelFrame(hex("34 30 35 31 36 32"), 0, 0, false);
        QTest::newRow("login request sent") << login << TraceSent << true;
        QTest::newRow("status reply received") << BuildPanelFrame(hex("00"), 0, 0, false) << TraceReceived << false;
        QTest::newRow("codes written") << BuildPanelFrame(Bytes(36, '1'), 28, 2, true) << TraceSent << true;
        QTest::newRow("codes read back") << BuildPanelFrame(Bytes(36, '1'), 28, 2, false) << TraceReceived << true;
        QTest::newRow("another section") << BuildPanelFrame(hex("00"), 29, 0, false) << TraceSent << false;
        QTest::newRow("too short to tell") << hex("02 00 01") << TraceSent << false;
        const Bytes block = secretBlock(36);
        for (const auto &[section, part] : hiddenBlocks()) {
            const auto s = std::uint16_t(section);
            const auto p = std::uint8_t(part);
            QTest::addRow("%d/%d written", section, part) << BuildPanelFrame(block, s, p, true) << TraceSent << true;
            QTest::addRow("%d/%d asked for", section, part) << BuildPanelFrame(hex("00"), s, p, false) << TraceSent << true;
            if (section != 0)
                QTest::addRow("%d/%d read back", section, part)
                    << BuildPanelFrame(block, s, p, false) << TraceReceived << true;
        }
        for (const auto &[section, part] : shownBlocks()) {
            const auto s = std::uint16_t(section);
            const auto p = std::uint8_t(part);
            QTest::addRow("%d/%d written", section, part) << BuildPanelFrame(block, s, p, true) << TraceSent << false;
            QTest::addRow("%d/%d read back", section, part) << BuildPanelFrame(block, s, p, false) << TraceReceived << false;
        }
        // What a write of a hidden block is answered with: one status byte.
        QTest::newRow("status reply") << sim::SimPanel::statusFrame(0x80) << TraceReceived << false;
    }
    void whichFramesHideTheirData()
    {
        QFETCH(Bytes, frame);
        QFETCH(int, colore);
        QFETCH(bool, masked);
        QCOMPARE(FrameTraceMasksData(frame, colore), masked);
    }

    void maskedLinesShowNoDataByte()
    {
        const Bytes login = BuildPanelFrame(hex("34 30 35 31 36 32"), 0, 0, false);
        const QStringList lines = FrameTraceLines(login, TraceSent, true);
        QCOMPARE(lines.size(), int(login.size()) + 2);
        for (int i = 6; i < 12; ++i) {
            QVERIFY2(lines[i].startsWith(QStringLiteral("DATA:              Array[") + QString::number(i - 1) + QStringLiteral("]   Hex:  **")),
                     qPrintable(lines[i]));
            // The character column is masked as well, not just the numbers.
            QVERIFY(lines[i].endsWith(QLatin1Char('*')));
        }
        const QString all = lines.join(QLatin1Char('\n'));
        // The numbers are searched for together with their column name, so the same digits in an
        // index or a count do not match. Decimal 52 and 48 are the same bytes as hex 34 and 30.
        for (const char *secret : {"Hex:  34", "Hex:  30", "Hex:  35", "Hex:  31", "Hex:  36", "Dec:  52", "Dec:  48"})
            QVERIFY2(!all.contains(QLatin1String(secret)), secret);
        // Header, length and checksum lines stay as they are.
        QCOMPARE(lines[3], QStringLiteral("DATALENGTH: Array[2]   Hex:  06       Dec:  6         asci: ") + ch(6));
        QVERIFY(lines[12].startsWith(QStringLiteral("CHKSUM:         Array[11]   Hex:  ")));
    }

    // Through the exchange on both links: the block written or read back never shows,
    // the request that asks for it neither; the status byte of the write's answer does.
    void exchangeHidesEverySecretBlock_data()
    {
        QTest::addColumn<bool>("relay");
        QTest::addColumn<int>("section");
        QTest::addColumn<int>("part");
        QTest::addColumn<bool>("write");
        for (bool relay : {false, true})
            for (const auto &[section, part] : hiddenBlocks())
                for (bool write : {false, true})
                    if (section != 0 || !write)
                        QTest::addRow("%s %d/%d %s", relay ? "relay" : "serial", section, part, write ? "written" : "read")
                            << relay << section << part << write;
    }
    void exchangeHidesEverySecretBlock()
    {
        QFETCH(bool, relay);
        QFETCH(int, section);
        QFETCH(int, part);
        QFETCH(bool, write);
        const int n = section == 28 ? 36 : section == 0 ? 6 : 64;
        const Bytes block = secretBlock(n);
        auto run = [&](auto &r) {
            // The login's block is its request; the others are served or written.
            const bool login = section == 0;
            if (!login && !write)
                r.sim().setBlock(section, part, block);
            const std::span<const std::uint8_t> request = login || write ? std::span<const std::uint8_t>(block)
                                                                         : std::span<const std::uint8_t>(readRequest);
            QCOMPARE(TErrorName(r.ex.ErrorSendData(section, std::uint8_t(part), request, write, 64)), TErrorName(SENDOK));
            const QStringList &t = r.host.trace;
            const QStringList shown = shownData(t);
            // Only the status byte that answers a write or a login.
            QCOMPARE(shown.size(), login || write ? 1 : 0);
            if (!shown.isEmpty())
                QVERIFY2(shown.first().contains(u"Hex:  00"), qPrintable(shown.first()));
            QCOMPARE(maskedData(t), n + (login || write ? 0 : 1));
        };
        if (relay) {
            Relay r;
            run(r);
        } else {
            Serial r;
            QVERIFY(r.ready());
            run(r);
        }
    }

    // A reply whose header names another block still answers the request for a hidden
    // one: it is hidden as well. On the serial line its bytes are even taken.
    void replyToAHiddenRequestStaysHidden_data()
    {
        QTest::addColumn<bool>("relay");
        QTest::newRow("serial") << false;
        QTest::newRow("relay") << true;
    }
    void replyToAHiddenRequestStaysHidden()
    {
        QFETCH(bool, relay);
        auto run = [&](auto &r) {
            r.sim().setBlock(51, 0, secretBlock(64));
            r.sim().injectFault({.kind = sim::SimFault::ForeignReply, .command = 51, .part = 1});
            r.ex.ErrorSendData(51, 0, readRequest, false, 64);
            QCOMPARE(maskedData(r.host.trace), 1 + 64);
            QVERIFY(shownData(r.host.trace).isEmpty());
            // The same reply to a request for a shown block shows.
            r.host.trace.clear();
            r.sim().setBlock(51, 2, secretBlock(64));
            r.sim().injectFault({.kind = sim::SimFault::ForeignReply, .command = 51, .part = 3});
            r.ex.ErrorSendData(51, 2, readRequest, false, 64);
            QCOMPARE(shownData(r.host.trace).size(), 1 + 64);
        };
        if (relay) {
            Relay r;
            run(r);
        } else {
            Serial r;
            QVERIFY(r.ready());
            run(r);
        }
    }

    void serialExchangeTrace()
    {
        Serial r;
        QVERIFY(r.ready());
        const Bytes code = hex("34 30 35 31 36 32");
        QCOMPARE(TErrorName(r.ex.ErrorSendData(0, 0, code, false, 1)), TErrorName(SENDOK));
        const QStringList &t = r.host.trace;
        const Bytes status = sim::SimPanel::statusFrame(0);
        QStringList expected = FrameTraceLines(BuildPanelFrame(code, 0, 0, false), TraceSent, true);
        expected += FrameTraceLines(status, TraceReceived);
        expected << ChecksumTraceLine(status);
        QCOMPARE(t, expected);
        QVERIFY(!t.join(QLatin1Char('\n')).contains(QLatin1String("Hex:  34")));
    }

    void serialSilenceTrace()
    {
        Serial r;
        QVERIFY(r.ready());
        r.sim().injectFault({sim::SimFault::Silence});
        QCOMPARE(TErrorName(r.ex.ErrorSendData(2, 0, readRequest, false, 64)), TErrorName(REPLY));
        QCOMPARE(r.host.trace.last(), QStringLiteral("---------- No byte receive ------------"));
        QVERIFY(!r.host.trace.join(QLatin1Char('\n')).contains(QLatin1String("CHKSUM Calcolato")));
    }

    void hiddenTraceListsNothing_data()
    {
        QTest::addColumn<bool>("relay");
        QTest::newRow("serial") << false;
        QTest::newRow("relay") << true;
    }
    // Hiding the trace must not change the exchange: it still ends with SENDOK, and only the list
    // stays empty.
    void hiddenTraceListsNothing()
    {
        QFETCH(bool, relay);
        // Serial and Relay are different types, hence the generic parameter. A failed check
        // returns from the lambda alone; nothing follows the calls below, so no later step runs on
        // a failed exchange.
        auto run = [](auto &r) {
            r.host.traceVisible = false;
            QCOMPARE(TErrorName(r.ex.ErrorSendData(2, 0, readRequest, false, 64)), TErrorName(SENDOK));
            QVERIFY(r.host.trace.isEmpty());
        };
        if (relay) {
            Relay r;
            run(r);
        } else {
            Serial r;
            QVERIFY(r.ready());
            run(r);
        }
    }

    void relayTraceListsFramesNotEnvelopes()
    {
        Relay r;
        r.sim().setBlock(2, 0, hex("41 42"));
        QCOMPARE(TErrorName(r.ex.ErrorSendData(2, 0, readRequest, false, 64)), TErrorName(SENDOK));
        QStringList expected = FrameTraceLines(hex("02 00 01 00 02 00 18 03"), TraceSent);
        expected += FrameTraceLines(sim::SimPanel::frame(hex("41 42"), 2, 0), TraceReceived);
        QCOMPARE(r.host.trace, expected);
    }
};

TREMAVO_TEST(TstTrace)
#include "tst_trace.moc"
