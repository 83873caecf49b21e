/*
 * Checks the rules of an edit mask and of an input that applies them, mostly as tables of masks
 * with expected texts. Three forms of a value are compared: the keys or stored text going in, the
 * edit text with visible blank characters, and the stored text coming out. Values are also opened
 * again from their stored text, because the layout must survive that trip. Positions count from 0
 * and include literals, and -1 as the first invalid position means the value is valid.
 */
#include "support/TestRegistry.h"
#include "platform/text/EditMask.h"
#include "platform/text/MaskedInput.h"

#include <QTest>

using text::EditMask;
using text::LocaleSeparators;
using text::MaskedInput;

namespace {

// In these masks > turns letters to upper case, 9 and a are slots that may stay empty, 0 is one
// that must be filled, and # takes a sign as well as a digit. A leading ! stores the blanks of a
// digit run in front. After the first semicolon comes the flag for storing literals, and after the
// second the blank character.
const QString kName = QStringLiteral(">aaaaaaaaaaaaaaaa;1;_");
const QString kPhone = QStringLiteral("!(+99) 999999999999;");
const QString kAddress = QStringLiteral("!999.999.999.999;1; ");
const QString kPort = QStringLiteral("99999;1;_");
const QString kTime = QStringLiteral("!99:99:99;1;_");
const QString kShortTime = QStringLiteral("!90:00;1;_");
const QString kDayMonth = QStringLiteral("!00/00;1;_");
const QString kSms = QStringLiteral("!#999999999999999;1;_");
const QString kCode = QStringLiteral("999999;1;_");
// A must be filled, so three letters here are invalid at position 3. C may stay blank, so a
// six-letter word is valid in the sixteen places below.
const QString kUpper10 = QStringLiteral(">AAAAAAAAAA;1;_");
// The user names and message words.
const QString kWord = QStringLiteral(">CCCCCCCCCCCCCCCC;1;_");

LocaleSeparators seps(QChar time, QChar date)
{
    LocaleSeparators s;
    s.time = time;
    s.date = date;
    return s;
}

} // namespace

class TstEditMask : public QObject {
    Q_OBJECT
private slots:
    void parse_data()
    {
        QTest::addColumn<QString>("mask");
        QTest::addColumn<int>("size");
        QTest::addColumn<bool>("saves");
        QTest::addColumn<bool>("leading");
        QTest::addColumn<QChar>("blank");
        QTest::newRow("name") << kName << 16 << true << false << QChar(u'_');
        // The size counts literals too: four of them, two digits and twelve digits make 18.
        QTest::newRow("phone: empty save part keeps literals, blank defaults")
            << kPhone << 18 << true << true << QChar(u'_');
        QTest::newRow("address: blank is a space") << kAddress << 15 << true << true << QChar(u' ');
        QTest::newRow("port") << kPort << 5 << true << false << QChar(u'_');
        QTest::newRow("time") << kTime << 8 << true << true << QChar(u'_');
        QTest::newRow("sms") << kSms << 16 << true << true << QChar(u'_');
        QTest::newRow("no save") << QStringLiteral("99:99;0;*") << 5 << false << false << QChar(u'*');
        QTest::newRow("no parts at all") << QStringLiteral("000") << 3 << true << false << QChar(u'_');
        // The C++ string holds one backslash, which makes the first semicolon a literal. The slots
        // and that literal give size 3, and the next semicolon starts the save part.
        QTest::newRow("escaped separator is a literal") << QStringLiteral("9\\;9;0;#") << 3 << false << false
                                                        << QChar(u'#');
    }
    void parse()
    {
        QFETCH(QString, mask);
        const EditMask m(mask);
        QTEST(m.size(), "size");
        QTEST(m.savesLiterals(), "saves");
        QTEST(m.leadingBlanks(), "leading");
        QTEST(m.blank(), "blank");
    }

    // Stored value -> what a grid cell shows, and what storing it again gives.
    void format_data()
    {
        QTest::addColumn<QString>("mask");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("restored");
        // An empty value stores as an empty string, even for masks whose literals are otherwise
        // stored.
        QTest::newRow("name empty") << kName << "" << "________________" << "";
        QTest::newRow("name short") << kName << "PORTAL" << "PORTAL__________" << "PORTAL";
        QTest::newRow("name too long is cut")
            << kName << "ABCDEFGHIJKLMNOPQR" << "ABCDEFGHIJKLMNOP" << "ABCDEFGHIJKLMNOP";
        QTest::newRow("phone empty") << kPhone << "" << "(+__) ____________" << "";
        QTest::newRow("phone as stored") << kPhone << "(+39) 123456789012" << "(+39) 123456789012"
                                         << "(+39) 123456789012";
        // The ten digits go to the right end of a run of twelve slots, leaving two blanks in
        // front. They show as underscores but are stored as spaces, so the restored text has three
        // spaces after the bracket: the literal one and two blanks.
        QTest::newRow("phone short digits align right")
            << kPhone << "(+39) 3331234567" << "(+39) __3331234567" << "(+39)   3331234567";
        // Without the literals the digits are still dealt out to the slots: 39 fills the first two
        // and the remaining ten align right in the second run.
        QTest::newRow("phone from the panel without literals")
            << kPhone << "+393331234567" << "(+39) __3331234567" << "(+39)   3331234567";
        QTest::newRow("address full") << kAddress << "192.168.001.010" << "192.168.001.010" << "192.168.001.010";
        // Alignment works on each run between literals and not on the whole text, so a 1 in a
        // group of three becomes two blanks and 1.
        QTest::newRow("address short groups")
            << kAddress << "192.168.1.1" << "192.168.  1.  1" << "192.168.  1.  1";
        QTest::newRow("address empty") << kAddress << "" << "   .   .   .   " << "";
        QTest::newRow("port") << kPort << "8080" << "8080_" << "8080";
        QTest::newRow("port empty") << kPort << "" << "_____" << "";
        QTest::newRow("time") << kTime << "12:30:05" << "12:30:05" << "12:30:05";
        QTest::newRow("short time") << kShortTime << "7:05" << "_7:05" << " 7:05";
        QTest::newRow("day month") << kDayMonth << "31/12" << "31/12" << "31/12";
        // The stored text has four spaces before twelve characters. Plain right alignment would
        // put the sign in a digit slot, which refuses it, so on display the text moves left to the
        // # slot and the four blanks go to the end.
        QTest::newRow("sms with sign: the sign stays in the sign slot")
            << kSms << "    +34600111222" << "+34600111222____" << "    +34600111222";
        QTest::newRow("sms with sign, stored short") << kSms << "+34600111222" << "+34600111222____" << "    +34600111222";
        QTest::newRow("six digit code") << kCode << "1234" << "1234__" << "1234";
        QTest::newRow("six digit code with blanks") << kCode << "12    " << "12____" << "12";
        QTest::newRow("upper ten") << kUpper10 << "ABCDEFGHIJ" << "ABCDEFGHIJ" << "ABCDEFGHIJ";
        QTest::newRow("no literals stored") << "!99:99;0;_" << "1230" << "12:30" << "1230";
        // The four slots are two runs, yet the stored text without literals is a single string of
        // four characters, so the blanks in front are needed to tell which slot holds the 5.
        // Without ! the blanks fall at the end and are dropped.
        QTest::newRow("no literals, short, aligned right") << "!99:99;0;_" << "5" << "__:_5" << "   5";
        QTest::newRow("no literals, short, aligned left") << "99:99;0;_" << "5" << "5_:__" << "5";
        QTest::newRow("escaped mask character") << "\\A99;1;*" << "A12" << "A12" << "A12";
        // The blank inside the word shows as a space because a character follows it, while the
        // five unused places at the end show the blank character.
        QTest::newRow("word with a blank inside") << kWord << "USUARIO N°1" << "USUARIO N°1_____" << "USUARIO N°1";
        QTest::newRow("word that is one blank") << kWord << " " << "________________" << "";
    }
    void format()
    {
        QFETCH(QString, mask);
        QFETCH(QString, stored);
        QFETCH(QString, shown);
        QFETCH(QString, restored);
        const EditMask m(mask);
        QCOMPARE(m.format(stored), shown);
        // Goes through the cells, the form with one character per mask position that editText and
        // firstInvalid also take.
        QCOMPARE(m.storedText(m.cellsFromStored(stored)), restored);
        // Storing is stable: what was stored shows and stores the same again.
        QCOMPARE(m.format(restored), shown);
    }

    // Keys typed into an empty edit -> edit text, stored text, first invalid position.
    void typing_data()
    {
        QTest::addColumn<QString>("mask");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("edit");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<int>("invalid");
        QTest::newRow("name upper-cased, sign refused")
            << kName << "abc-d1" << "ABCD1___________" << "ABCD1" << -1;
        QTest::newRow("phone") << kPhone << "39123456789012" << "(+39) 123456789012" << "(+39) 123456789012"
                               << -1;
        QTest::newRow("phone short number")
            << kPhone << "393331234567" << "(+39) 3331234567__" << "(+39)   3331234567" << -1;
        QTest::newRow("phone refuses letters") << kPhone << "3x9" << "(+39) ____________" << "(+39)             " << -1;
        // A dot is no digit, so it acts as a jump to the next group. After 192 and 168 the groups
        // are already full and the dot skips nothing more; after the single 1 it leaves two slots
        // blank. The edit text keeps the digits where they were typed, and alignment happens only
        // in the stored text.
        QTest::newRow("address, dot jumps to the next group")
            << kAddress << "192.168.1.1" << "192.168.1  .1  " << "192.168.  1.  1" << -1;
        QTest::newRow("address typed in full")
            << kAddress << "010000000001" << "010.000.000.001" << "010.000.000.001" << -1;
        QTest::newRow("port") << kPort << "443" << "443__" << "443" << -1;
        QTest::newRow("port refuses a sixth digit") << kPort << "123456" << "12345" << "12345" << -1;
        QTest::newRow("time, separators skipped") << kTime << "123005" << "12:30:05" << "12:30:05" << -1;
        QTest::newRow("time partly") << kTime << "1230" << "12:30:__" << "12:30:  " << -1;
        QTest::newRow("short time complete") << kShortTime << "0530" << "05:30" << "05:30" << -1;
        // Typing a space leaves the optional slot blank and moves on.
        QTest::newRow("short time, first digit optional")
            << kShortTime << " 530" << "_5:30" << " 5:30" << -1;
        // Validity is judged on the digits as typed. The 5 sits in slot 0, so the required slot 1
        // is the first one missing, although the stored text moves the 5 into that place.
        QTest::newRow("short time missing required") << kShortTime << "5" << "5_:__" << " 5:  " << 1;
        QTest::newRow("short time missing minutes") << kShortTime << "12" << "12:__" << "12:  " << 3;
        QTest::newRow("day month") << kDayMonth << "3112" << "31/12" << "31/12" << -1;
        QTest::newRow("day month incomplete") << kDayMonth << "311" << "31/1_" << "31/ 1" << 4;
        QTest::newRow("sms sign then digits")
            << kSms << "+34600111222" << "+34600111222____" << "    +34600111222" << -1;
        // The letter is refused without using up a slot, so 600 starts at position 0, in the slot
        // that can also take a sign.
        QTest::newRow("sms sign only first? no: any optional slot takes digits")
            << kSms << "x600" << "600_____________" << "             600" << -1;
        QTest::newRow("six digit code") << kCode << "1234" << "1234__" << "1234" << -1;
        QTest::newRow("six digit code refuses a letter") << kCode << "12a4" << "124___" << "124" << -1;
        QTest::newRow("upper ten incomplete") << kUpper10 << "abc" << "ABC_______" << "ABC" << 3;
        QTest::newRow("upper ten complete") << kUpper10 << "abcdefghij" << "ABCDEFGHIJ" << "ABCDEFGHIJ" << -1;
        QTest::newRow("lower case") << "<LLL;1;_" << "AbC" << "abc" << "abc" << -1;
        // The pair <> cancels the > before it, so letters keep the case they were typed in.
        QTest::newRow("case switched off by <>") << "><>LLL;1;_" << "AbC" << "AbC" << "AbC" << -1;
        QTest::newRow("letter slot refuses a digit") << "LL;1;_" << "1a2b" << "ab" << "ab" << -1;
        QTest::newRow("any character") << "CCC;1;_" << "-+." << "-+." << "-+." << -1;
        QTest::newRow("literal not stored") << "00:00;0;_" << "1234" << "12:34" << "1234" << -1;
        QTest::newRow("word shorter than its places") << kWord << "cocina" << "COCINA__________" << "COCINA" << -1;
        QTest::newRow("word with blanks typed inside") << kWord << "sala 2" << "SALA 2__________" << "SALA 2" << -1;
    }
    void typing()
    {
        QFETCH(QString, mask);
        QFETCH(QString, keys);
        MaskedInput in{EditMask(mask)};
        // Typing starts at position 0, which may be a literal; the phone mask has its first slot
        // at 2.
        in.typeText(0, keys);
        QTEST(in.editText(), "edit");
        QTEST(in.storedText(), "stored");
        QTEST(in.firstInvalid(), "invalid");
    }

    // Keys typed into an empty edit, the value stored, then opened again: it is valid,
    // shows as typed and stores the same text.
    void typedValueReopensAsTyped_data()
    {
        QTest::addColumn<QString>("mask");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("edit");
        QTest::addColumn<QString>("stored");
        // Six keys leave ten of the sixteen slots blank, stored as ten spaces in front. The sign
        // brings the text back to the left on reopening. A short number without a sign does not
        // fit this table: the phone number typed as (+39) 3331234567__ reopens as (+39)
        // __3331234567.
        QTest::newRow("sign first in a ! mask") << kSms << "+39123" << "+39123__________" << "          +39123";
        QTest::newRow("sign only") << kSms << "-" << "-_______________" << "               -";
        QTest::newRow("sign in a short ! run") << "!#99;1;_" << "+4" << "+4_" << " +4";
        // The first slot accepts a dash, so the key is a character there and not a jump to the
        // literal. The stored text must then be read by position: dash, blank, the literal dash,
        // y.
        QTest::newRow("a typed character equal to the next literal, then a blank")
            << "cc-cc;1;_" << "- y" << "-_-y_" << "- -y";
        QTest::newRow("a run ending in the literal's character") << "cc-cc;1;_" << "c-" << "c--__" << "c--";
        // Five keys meet four slots. Two dashes fill the first run, x and a dash fill the second,
        // and the last key finds no slot.
        QTest::newRow("both runs hold the literal's character") << "cc-cc;1;_" << "--x--" << "---x-" << "---x-";
        QTest::newRow("literal character, literals not stored") << "cc-cc;0;_" << "- y" << "-_-y_" << "- y";
        // The blank in front is not stored, so a lone 7 has to find the required slot on
        // reopening. Placed in the first slot it would leave the second empty and the value
        // invalid.
        QTest::newRow("an optional slot left empty before a required one")
            << "#0;1;_" << " 7" << "_7" << "7";
        // Closing the gap would move 7 into the letter slot, which refuses it, so the blank is
        // stored in its place.
        QTest::newRow("a gap between slots of different kinds stays in place")
            << "9l9;1;_" << "5 7" << "5_7" << "5 7";
        QTest::newRow("time with an empty optional first digit") << kShortTime << " 705" << "_7:05" << " 7:05";
    }
    void typedValueReopensAsTyped()
    {
        QFETCH(QString, mask);
        QFETCH(QString, keys);
        QFETCH(QString, edit);
        QFETCH(QString, stored);
        MaskedInput typed{EditMask(mask)};
        typed.typeText(0, keys);
        QVERIFY(typed.isValid());
        QCOMPARE(typed.editText(), edit);
        QCOMPARE(typed.storedText(), stored);
        const MaskedInput reopened{EditMask(mask), stored};
        QCOMPARE(reopened.firstInvalid(), -1);
        QCOMPARE(reopened.editText(), edit);
        QCOMPARE(reopened.storedText(), stored);
    }

    // Values a mask once took but did not reopen as they were: typed (or opened from a
    // stored text), stored, then opened and stored again and again, they stay put and
    // valid. In a run with a C slot a blank is a character before a later character,
    // and nothing at the end of the text.
    void storedValuesReopenAsThemselves_data()
    {
        QTest::addColumn<QString>("mask");
        QTest::addColumn<bool>("typed"); // input typed into an empty edit; else opened as a stored text
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("reopened"); // the edit text each time it opens
        // A run with a C slot is not aligned right even under !, since its blanks may be real
        // characters. The 3 keeps slot 0 and the unused place is stored as a trailing space.
        QTest::newRow("! with C, shorter than its places") << "!CC" << true << "3" << "3 " << "3_";
        QTest::newRow("! with C, full") << "!CC" << true << "34" << "34" << "34";
        QTest::newRow("a lone blank is no value") << "C-" << true << " " << "" << "_-";
        // The blank counts as a character although the later x stands beyond a literal, so it
        // shows as a space and not as the blank character.
        QTest::newRow("a blank before a character is one") << "C-C" << true << " x" << " -x" << " -x";
        // The first space comes before the 8 and is a character; the three after it are nothing
        // and show as underscores. The stored text still keeps all five places.
        QTest::newRow("! with C and digits, opened") << "!CC9C9;1;_" << false << " 8   " << " 8   " << " 8___";
        QTest::newRow("! with C and digits, typed") << "!CC9C9;1;_" << true << "a 5b" << "a 5b " << "a 5b_";
        QTest::newRow("a blank inside a word") << ">CCCC;1;_" << true << "a b" << "A B" << "A B_";
        QTest::newRow("blanks at the end of a word") << ">CCCC;1;_" << true << "ab  " << "AB" << "AB__";
        QTest::newRow("C runs on both sides of a literal") << "CC-CC;1;_" << true << "abc" << "ab-c" << "ab-c_";
    }
    void storedValuesReopenAsThemselves()
    {
        QFETCH(QString, mask);
        QFETCH(bool, typed);
        QFETCH(QString, input);
        QFETCH(QString, stored);
        QFETCH(QString, reopened);
        const EditMask m(mask, seps(u':', u'/'));
        MaskedInput first{m};
        // The two ways in differ: typing drops keys that a slot refuses, while a stored text is
        // laid out over the slots.
        if (typed)
            first.typeText(0, input);
        else
            first.setStored(input);
        QVERIFY(first.isValid());
        QCOMPARE(first.storedText(), stored);
        QString value = stored;
        // Each round opens what the previous one stored, so a value that shifts by a place on
        // reopening is caught.
        for (int round = 0; round < 3; ++round) {
            const MaskedInput again{m, value};
            QCOMPARE(again.firstInvalid(), -1);
            QCOMPARE(again.editText(), reopened);
            QCOMPARE(again.storedText(), value);
            value = again.storedText();
        }
    }

    void emptyIsAlwaysStorable()
    {
        MaskedInput in{EditMask(kUpper10), u"ABCDEFGHIJ"};
        QVERIFY(in.isValid());
        in.clearAll();
        // All ten slots are required, yet the cleared value is valid: required slots matter only
        // once something has been entered.
        QVERIFY(in.isValid());
        QCOMPARE(in.storedText(), QString());
        QCOMPARE(in.editText(), QStringLiteral("__________"));
    }

    void storedCharacterTheSlotRefusesIsShownButNotStorable()
    {
        const EditMask m(kCode);
        // Typing would refuse the letters, but cells made from a stored text keep them, so the
        // user sees the value as it is. Position 2, the a, is then reported as the first invalid
        // one.
        const QString cells = m.cellsFromStored(u"12ab");
        QCOMPARE(m.editText(cells), QStringLiteral("12ab__"));
        QCOMPARE(m.firstInvalid(cells), 2);
    }

    void cursorMovesOverLiterals()
    {
        MaskedInput in{EditMask(kPhone)};
        // The slots of this mask are 2, 3 and 6 to 17. Moves and successful keys return the next
        // slot beyond any literals, so a digit typed at 3 gives 6, and backspace from 6 clears 3
        // and returns it.
        QCOMPARE(in.nextSlot(0), 2);
        QCOMPARE(in.type(0, u'3'), 3);
        QCOMPARE(in.type(3, u'9'), 6);
        QCOMPARE(in.prevSlot(6), 3);
        QCOMPARE(in.backspace(6), 3);
        QCOMPARE(in.editText(), QStringLiteral("(+3_) ____________"));
        // A refused key returns -1, which is no position, so a caller must test for it before
        // moving the cursor.
        QCOMPARE(in.type(3, u'x'), -1);
        // No slot lies before 2, so the cursor stays there. At the other end 18, the size of the
        // mask, is a legal cursor position but holds no slot to type into.
        QCOMPARE(in.backspace(2), 2);
        QCOMPARE(in.nextSlot(18), 18);
        QCOMPARE(in.type(18, u'1'), -1);
    }

    void clearRangeLeavesLiterals()
    {
        MaskedInput in{EditMask(kTime), u"12:30:05"};
        // The end of the range is exclusive: slots 1, 3, 4 and 6 are emptied while the 5 at
        // position 7 stays. The result is the start of the range.
        QCOMPARE(in.clear(1, 7), 1);
        QCOMPARE(in.editText(), QStringLiteral("1_:__:_5"));
    }

    void localeSeparators_data()
    {
        QTest::addColumn<QString>("mask");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("stored");
        QTest::newRow("time with a dot") << kTime << "123005" << "12.30.05";
        QTest::newRow("day month with a dash") << kDayMonth << "3112" << "31-12";
        // A plain colon or slash in a mask stands for the separator passed in, here a dot or a
        // dash. The escaped colon is a fixed literal and ignores it.
        QTest::newRow("escaped colon stays a colon") << "00\\:00;1;_" << "1230" << "12:30";
    }
    void localeSeparators()
    {
        QFETCH(QString, mask);
        QFETCH(QString, keys);
        MaskedInput in{EditMask(mask, seps(u'.', u'-'))};
        in.typeText(0, keys);
        QTEST(in.storedText(), "stored");
    }
};

TREMAVO_TEST(TstEditMask)
#include "tst_editmask.moc"
