/*
 * Checks two small conversions: colour text to and from red, green and blue parts, and a locale to
 * its date and time separators. A colour number holds blue in the high byte, green in the middle
 * and red in the low byte, the reverse of the usual web order. Parsing gives an empty optional for
 * text it refuses.
 */
#include "support/TestRegistry.h"
#include "platform/text/BgrColor.h"
#include "platform/text/LocaleSeparators.h"

#include <QLocale>
#include <QTest>

class TstBgrColor : public QObject {
    Q_OBJECT
private slots:
    void colours_data()
    {
        QTest::addColumn<QString>("input");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<int>("r");
        QTest::addColumn<int>("g");
        QTest::addColumn<int>("b");
        // Read from the left, 0F is blue (15), DF is green (223) and FD is red (253).
        QTest::newRow("yellow cell") << "$0FDFFD" << true << 253 << 223 << 15;
        QTest::newRow("lower case") << "$0fdffd" << true << 253 << 223 << 15;
        QTest::newRow("0x form") << "0x0FDFFD" << true << 253 << 223 << 15;
        QTest::newRow("decimal red") << "255" << true << 255 << 0 << 0;
        QTest::newRow("magenta") << "$FF00FF" << true << 255 << 0 << 255;
        // The number is well formed, but its top byte is set, so it is not a plain three-part
        // colour and is refused.
        QTest::newRow("system colour") << "$FF00000F" << false << 0 << 0 << 0;
        QTest::newRow("not a number") << "$XYZ" << false << 0 << 0 << 0;
        QTest::newRow("bare dollar") << "$" << false << 0 << 0 << 0;
    }
    void colours()
    {
        QFETCH(QString, input);
        QFETCH(bool, valid);
        const auto rgb = text::BgrColor::parse(input);
        QCOMPARE(rgb.has_value(), valid);
        if (!valid)
            return;
        QFETCH(int, r);
        QFETCH(int, g);
        QFETCH(int, b);
        QCOMPARE(rgb->r, r);
        QCOMPARE(rgb->g, g);
        QCOMPARE(rgb->b, b);
        QCOMPARE(text::BgrColor::parse(text::BgrColor::format(*rgb)), rgb);
    }

    void colourValueAndText()
    {
        // 15 * 65536 + 223 * 256 + 253 = 0x0FDFFD. The text form keeps the leading zero, so it has
        // six digits.
        QCOMPARE(text::BgrColor::toValue({253, 223, 15}), 0x0FDFFDu);
        QCOMPARE(text::BgrColor::format({253, 223, 15}), QStringLiteral("$0FDFFD"));
    }

    void localeSeparators_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QChar>("date");
        QTest::addColumn<QChar>("time");
        QTest::newRow("spain") << "es_ES" << QChar(u'/') << QChar(u':');
        QTest::newRow("germany") << "de_DE" << QChar(u'.') << QChar(u':');
        // Here the time separator is not a colon, so a fixed ':' would fail.
        QTest::newRow("finland time dot") << "fi_FI" << QChar(u'.') << QChar(u'.');
    }
    void localeSeparators()
    {
        QFETCH(QString, locale);
        QFETCH(QChar, date);
        QFETCH(QChar, time);
        const auto s = text::LocaleSeparators::fromLocale(QLocale(locale));
        QCOMPARE(s.date, date);
        QCOMPARE(s.time, time);
    }
};

TREMAVO_TEST(TstBgrColor)
#include "tst_bgrcolor.moc"
