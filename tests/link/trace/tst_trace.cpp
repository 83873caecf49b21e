#include "../exchange/ExchangeRig.h"
#include "support/TestRegistry.h"
#include "link/FrameTrace.h"
#include "link/PanelFrame.h"

#include <QTest>

using namespace rig;

namespace {

QString ch(int b)
{
    return QString(QChar(char16_t(b)));
}

const std::uint8_t readRequest[] = {0x00};

} // namespace

class TstTrace : public QObject {
    Q_OBJECT
private slots:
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
        QCOMPARE(lines.size(), int(f.size()) + 2);
        QCOMPARE(lines[6], QStringLiteral("DATA:              Array[5]   Hex:  41       Dec:  65         asci: A"));
        QCOMPARE(lines[7], QStringLiteral("DATA:              Array[6]   Hex:  FF       Dec:  255         asci: ") + ch(0xFF));
        QCOMPARE(lines[8], QStringLiteral("DATA:              Array[7]   Hex:  10       Dec:  16         asci: ") + ch(0x10));
        QCOMPARE(lines.last(), QStringLiteral("------  byte: 10--------"));
    }

    void nothingReceived()
    {
        QCOMPARE(FrameTraceLines({}, TraceReceived), QStringList{QStringLiteral("---------- No byte receive ------------")});
    }

    void recomputedChecksumLine()
    {
        QCOMPARE(ChecksumTraceLine(hex("02 00 01 00 02 00 18 03")), QStringLiteral("CHKSUM Calcolato: 18"));
        // Over what arrived, right or wrong.
        QCOMPARE(ChecksumTraceLine(hex("02 00 01 00 02 00 7F 03")), QStringLiteral("CHKSUM Calcolato: 18"));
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
            QVERIFY(lines[i].endsWith(QLatin1Char('*')));
        }
        const QString all = lines.join(QLatin1Char('\n'));
        for (const char *secret : {"Hex:  34", "Hex:  30", "Hex:  35", "Hex:  31", "Hex:  36", "Dec:  52", "Dec:  48"})
            QVERIFY2(!all.contains(QLatin1String(secret)), secret);
        // Header, length and checksum lines stay as they are.
        QCOMPARE(lines[3], QStringLiteral("DATALENGTH: Array[2]   Hex:  06       Dec:  6         asci: ") + ch(6));
        QVERIFY(lines[12].startsWith(QStringLiteral("CHKSUM:         Array[11]   Hex:  ")));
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
    void hiddenTraceListsNothing()
    {
        QFETCH(bool, relay);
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
