// What the users, partitions and groups pages decide: the code text under each code
// length, the code masks, the partition columns a model lacks, and the owner of the
// link selection on the partitions and groups pages.
#include "support/TestRegistry.h"
#include "windows/editor/UserRules.h"

#include "platform/widgets/MaskedLineEdit.h"

#include <QTest>

// The rules under test are called directly, without opening a program or a page; codeMask alone
// creates a widget, to see what the mask lets in.
class TstUserRules : public QObject {
    Q_OBJECT
private slots:
    void codeText_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<int>("length");
        QTest::addColumn<bool>("revealed");
        QTest::addColumn<QString>("shown");
        // The length is a stored choice, not a count: 1 means four digits, 0 means six and -1
        // none. With four, a code that is too short shows as dashes alone, not as "12--", while a
        // longer one is cut to its first four digits.
        QTest::newRow("four digits, short code") << "12" << 1 << true << "----";
        QTest::newRow("four digits, long code cut") << "123456" << 1 << true << "1234";
        QTest::newRow("four digits, exactly four") << "9876" << 1 << true << "9876";
        QTest::newRow("four digits, empty code") << "" << 1 << true << "----";
        QTest::newRow("six digits, short code as stored") << "12" << 0 << true << "12";
        QTest::newRow("six digits, long code as stored") << "123456" << 0 << true << "123456";
        QTest::newRow("no length chosen") << "123456" << -1 << true << "";
        // Masking puts one star for each digit that would be shown, so "123456" gives six stars at
        // length 0 and four at length 1. The dashes of a short code stay, revealed or not.
        QTest::newRow("masked six digits") << "123456" << 0 << false << "******";
        QTest::newRow("masked four digits") << "123456" << 1 << false << "****";
        QTest::newRow("masked short code keeps the dashes") << "12" << 1 << false << "----";
        QTest::newRow("masked, no length chosen") << "123456" << -1 << false << "";
    }
    void codeText()
    {
        QFETCH(QString, stored);
        QFETCH(int, length);
        QFETCH(bool, revealed);
        QFETCH(QString, shown);
        QCOMPARE(users::CodeText(stored, length, revealed), shown);
    }

    void codeMask_data()
    {
        QTest::addColumn<int>("storedLength");
        QTest::addColumn<int>("digits");
        QTest::newRow("xxxx") << 1 << 4;
        QTest::newRow("xxxxxx") << 0 << 6;
        // Of the values tried, just 1 gives four digits; the others fall back to six, even -1, for
        // which CodeText shows nothing.
        QTest::newRow("any other value") << 7 << 6;
        QTest::newRow("negative") << -1 << 6;
    }
    void codeMask()
    {
        QFETCH(int, storedLength);
        QFETCH(int, digits);
        QCOMPARE(users::CodeDigits(storedLength), digits);
        // The mask takes digits only, at most that many, and a part of a code may be stored.
        widgets::MaskedLineEdit edit;
        edit.setEditMask(users::CodeMask(storedLength));
        // The letter is dropped and digits typed past the last place are ignored: the four-digit
        // mask keeps "1234", the six-digit one "123456".
        QTest::keyClicks(&edit, QStringLiteral("12a34567890"));
        QCOMPARE(edit.storedText(), QStringLiteral("1234567890").left(digits));
        edit.setStoredText(QString());
        // An empty code still shows one underscore for each place, "____" with four digits.
        QCOMPARE(edit.text(), QString(digits, u'_'));
        QTest::keyClicks(&edit, QStringLiteral("7"));
        // A single digit is valid although the other places are still blank, and storedText leaves
        // those blanks out.
        QVERIFY(edit.isInputValid());
        QCOMPARE(edit.storedText(), QStringLiteral("7"));
    }

    void crossedPartitions_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("field");
        QTest::addColumn<bool>("crossed");
        for (int type : {1, 2, 4, 5}) {
            // On these types 4 is the last live partition column and 5 the first crossed one; 8
            // checks the far end.
            QTest::addRow("type %d _Pz4 live", type) << type << "_Pz4" << false;
            QTest::addRow("type %d _Pz5 crossed", type) << type << "_Pz5" << true;
            QTest::addRow("type %d _Pz8 crossed", type) << type << "_Pz8" << true;
        }
        for (int type : {3, 6, 7}) {
            QTest::addRow("type %d _Pz5 live", type) << type << "_Pz5" << false;
            QTest::addRow("type %d _Pz8 live", type) << type << "_Pz8" << false;
        }
        // Type 2 does cross partition columns, so in these two rows it must be the field name that
        // gives false.
        QTest::newRow("groups never crossed") << 2 << "_Grp4" << false;
        QTest::newRow("not a partition column") << 2 << "_Nome" << false;
    }
    void crossedPartitions()
    {
        QFETCH(int, type);
        QFETCH(QString, field);
        QFETCH(bool, crossed);
        QCOMPARE(users::PartitionFieldCrossed(type, field), crossed);
    }

    // Page 6 moves the owner with a click on another partition; page 7 never does.
    void ownerSwitching_data()
    {
        QTest::addColumn<bool>("groupsPage");
        QTest::addColumn<int>("owner");
        QTest::addColumn<int>("clicked");
        QTest::addColumn<bool>("cleared");
        QTest::addColumn<int>("ownerAfter");
        QTest::newRow("partitions, same row keeps selection") << false << 3 << 3 << false << 3;
        QTest::newRow("partitions, other row clears and owns") << false << 3 << 5 << true << 5;
        QTest::newRow("partitions, first click at start") << false << 0 << 1 << true << 1;
        QTest::newRow("groups, same row keeps selection") << true << 2 << 2 << false << 2;
        // A click on another row clears the selection on both pages, but here the owner stays 2
        // after a click on 4, while on the partitions page a click on 5 moves it from 3 to 5.
        QTest::newRow("groups, other row clears, owner stays") << true << 2 << 4 << true << 2;
    }
    void ownerSwitching()
    {
        QFETCH(bool, groupsPage);
        QFETCH(int, owner);
        QFETCH(int, clicked);
        QFETCH(bool, cleared);
        QFETCH(int, ownerAfter);
        users::LinkOwner o{owner};
        // The call may change o, so it has to come before the owner check; the condition runs just
        // one of the two methods.
        QCOMPARE(groupsPage ? o.GroupClicked(clicked) : o.PartitionClicked(clicked), cleared);
        QCOMPARE(o.owner, ownerAfter);
    }

    void linkClicks_data()
    {
        QTest::addColumn<int>("selected");
        QTest::addColumn<bool>("removeEnabled");
        QTest::addColumn<int>("ownerAfter");
        QTest::newRow("last link unselected disables remove") << 0 << false << 9;
        QTest::newRow("a link selected enables remove and owns") << 1 << true << 4;
        QTest::newRow("several links selected") << 3 << true << 4;
    }
    void linkClicks()
    {
        QFETCH(int, selected);
        QFETCH(bool, removeEnabled);
        QFETCH(int, ownerAfter);
        // The starting owner 9 differs from the clicked row 4, so the result tells whether
        // LinkClicked took over: with no link selected it stays 9, with 1 or 3 it becomes 4.
        users::LinkOwner o{9};
        QCOMPARE(o.LinkClicked(4, selected), removeEnabled);
        QCOMPARE(o.owner, ownerAfter);
    }
};

TREMAVO_TEST(TstUserRules)
#include "tst_userrules.moc"
