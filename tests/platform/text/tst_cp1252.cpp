/*
 * Checks the Windows-1252 conversion in both directions, one character at a time and for whole
 * strings. All 256 bytes have to decode to different characters, which is what lets any byte
 * string come back unchanged. The other direction can lose data: a character without a byte
 * becomes '?', and canEncode tells this beforehand.
 */
#include "support/TestRegistry.h"
#include "platform/text/Cp1252.h"

#include <QSet>
#include <QTest>

class TstCp1252 : public QObject {
    Q_OBJECT
private slots:
    void everyByteSurvivesARoundTrip()
    {
        QByteArray all;
        // The counter is an int because an 8-bit one could never reach 256 and the loop would not
        // end.
        for (int b = 0; b < 256; ++b)
            all.append(char(b));
        const QString decoded = text::Cp1252::decode(all);
        QCOMPARE(decoded.size(), 256);
        QVERIFY(text::Cp1252::canEncode(decoded));
        QCOMPARE(text::Cp1252::encode(decoded), all);
        // No two bytes share a character.
        QCOMPARE(QSet<QChar>(decoded.begin(), decoded.end()).size(), 256);
    }

    void knownBytes_data()
    {
        QTest::addColumn<int>("byte");
        QTest::addColumn<int>("unicode");
        QTest::newRow("euro") << 0x80 << 0x20AC;
        // The code page leaves this byte and the four below undefined. They map to the control
        // character of the same number, so they survive a round trip.
        QTest::newRow("open 81") << 0x81 << 0x81;
        QTest::newRow("open 8D") << 0x8D << 0x8D;
        QTest::newRow("open 8F") << 0x8F << 0x8F;
        QTest::newRow("open 90") << 0x90 << 0x90;
        QTest::newRow("open 9D") << 0x9D << 0x9D;
        QTest::newRow("S caron") << 0x8A << 0x0160;
        QTest::newRow("right quote") << 0x92 << 0x2019;
        QTest::newRow("trade mark") << 0x99 << 0x2122;
        QTest::newRow("Y diaeresis") << 0x9F << 0x0178;
        QTest::newRow("degree of N°") << 0xB0 << 0x00B0;
        QTest::newRow("O acute") << 0xD3 << 0x00D3;
        QTest::newRow("n tilde") << 0xF1 << 0x00F1;
        QTest::newRow("nul") << 0x00 << 0x0000;
        QTest::newRow("last") << 0xFF << 0x00FF;
    }
    void knownBytes()
    {
        QFETCH(int, byte);
        QFETCH(int, unicode);
        QCOMPARE(int(text::Cp1252::toUnicode(uchar(byte))), unicode);
        QCOMPARE(text::Cp1252::fromUnicode(char32_t(unicode)), byte);
    }

    void unmappableBecomesReplacement_data()
    {
        QTest::addColumn<QString>("input");
        QTest::addColumn<QByteArray>("expected");
        // Byte 0x80 is taken by the euro sign, so U+0080 has none, while U+0081 does.
        QTest::newRow("latin-1 control 0x80 has no byte")
            << QString(QChar(0x80)) << QByteArray("?");
        QTest::newRow("greek") << QStringLiteral("a\u03B1b") << QByteArray("a?b");
        QTest::newRow("surrogate pair is one character")
            << (QStringLiteral("x") + QString::fromUcs4(U"\U0001F600") + QStringLiteral("y"))
            << QByteArray("x?y");
        QTest::newRow("lone surrogate") << (QStringLiteral("x") + QChar(0xD800)) << QByteArray("x?");
        // The character after a hex escape must not be a hex digit, or the compiler would read it
        // as part of the escape.
        QTest::newRow("spanish header")
            << QStringLiteral("N\u00B0;DESCRIPCI\u00D3N") << QByteArray("N\xB0;DESCRIPCI\xD3N");
    }
    void unmappableBecomesReplacement()
    {
        QFETCH(QString, input);
        QFETCH(QByteArray, expected);
        QCOMPARE(text::Cp1252::encode(input), expected);
        // This works only while no input row holds a question mark of its own, since that would
        // encode to '?' and still be encodable.
        QCOMPARE(text::Cp1252::canEncode(input), !expected.contains('?'));
    }

};

TREMAVO_TEST(TstCp1252)
#include "tst_cp1252.moc"
