// The keypads' programmable keys: the names a key may be given, the keypad holding a
// name, and the hexadecimal filter of a radio identifier.
#include "support/TestRegistry.h"
#include "windows/editor/KeypadKeys.h"

#include <QTest>

using keypadkeys::Keys;

namespace {

// Checks the rules for programmable keys on plain lists, with no window or data module. Numbered
// names built here serve both as the input and as the expected list, so the tests show which part
// of the input survives. The other tests look up the keypad that holds a name and try the radio
// identifier filter one character at a time.
QStringList names(const QString &stem, int from, int to)
{
    QStringList l;
    // Both ends are included: 9 to 32 gives 24 names.
    for (int i = from; i <= to; ++i)
        l << stem.arg(i);
    return l;
}

} // namespace

class TstKeypadKeys : public QObject {
    Q_OBJECT
private slots:
    void keyList_data()
    {
        QTest::addColumn<QString>("own");
        QTest::addColumn<QStringList>("expected");
        const QStringList zones9to32 = names(QStringLiteral("ZONA %1"), 9, 32);
        QStringList without12 = zones9to32;
        without12.removeAll(QStringLiteral("ZONA 12"));
        const QStringList outputs = names(QStringLiteral("SALIDA %1"), 5, 10);
        // A name held by a key is not offered to other cells, so zone 12 drops out and zones 11
        // and 13 become neighbours. "No configurada" comes first in either case.
        QTest::newRow("another cell: zone 12 held elsewhere")
            << QString() << QStringList{"No configurada"} + without12 + outputs;
        // The cell's own name is exempt, or its list would lack the value it already shows.
        QTest::newRow("the cell holding zone 12 keeps it offered")
            << "ZONA 12" << QStringList{"No configurada"} + zones9to32 + outputs;
    }
    void keyList()
    {
        QFETCH(QString, own);
        QFETCH(QStringList, expected);
        const QStringList zones = names(QStringLiteral("ZONA %1"), 1, 40); // rows beyond the model
        const QStringList outputs = names(QStringLiteral("SALIDA %1"), 1, 10);
        // Zone 12 sits on the second key of the first keypad; the other keys are empty and
        // withhold nothing.
        const QList<Keys> keypads{{QString(), QStringLiteral("ZONA 12")}, {}};
        // Of 40 zones the limits 8 and 32 leave 9 to 32, and of 10 outputs the 4 leaves 5 to 10.
        QCOMPARE(keypadkeys::GetListM1M2(zones, outputs, 8, 32, 4, keypads, own), expected);
    }

    void keyOwner_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("keypad");
        QTest::newRow("held by keypads 2 and 3") << "ZONA 20" << 2;
        QTest::newRow("held on M1 of keypad 1") << "SALIDA 7" << 1;
        QTest::newRow("held by none") << "ZONA 21" << 0;
    }
    void keyOwner()
    {
        QFETCH(QString, name);
        QFETCH(int, keypad);
        // Keypads count from 1 in list order and the first holder wins: ZONA 20 gives 2 although
        // keypad 3 has it too, on its first key. Zero means no holder.
        const QList<Keys> keypads{{QStringLiteral("SALIDA 7"), QString()},
                                  {QString(), QStringLiteral("ZONA 20")},
                                  {QStringLiteral("ZONA 20"), QString()}};
        QCOMPARE(keypadkeys::GetM1M2Key(keypads, name), keypad);
    }

    void radioIdFilter_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("letter G") << "G" << false;
        QTest::newRow("minus") << "-" << false;
        QTest::newRow("letter g") << "g" << false;
        QTest::newRow("blank") << " " << false;
        QTest::newRow("digits") << "0123456789" << true;
        QTest::newRow("upper hex") << "ABCDEF" << true;
        QTest::newRow("lower hex") << "abcdef" << true;
        // Backspace arrives as character 8 and must pass, or a typed digit could not be erased.
        QTest::newRow("backspace") << QString(QChar(8)) << true;
    }
    void radioIdFilter()
    {
        QFETCH(QString, typed);
        QFETCH(bool, accepted);
        // Each character is judged alone, so one row covers a whole set such as "ABCDEF".
        for (QChar c : typed)
            QCOMPARE(keypadkeys::RadioIdCharAccepted(c), accepted);
    }
};

TREMAVO_TEST(TstKeypadKeys)
#include "tst_keypadkeys.moc"
