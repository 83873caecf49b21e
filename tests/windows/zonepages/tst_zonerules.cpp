// The zone pages' and the message-word page's decisions on a real data module:
// the wirings each zone may get by panel type, expansion and the board zones'
// wirings; the name icons; the twin colours; the labels over the wiring picture;
// which words may be typed into.
#include "support/TestRegistry.h"
#include "model/rules/RulesFixture.h"
#include "model/Vocabulary.h"
#include "platform/dataset/DataSet.h"
#include "windows/editor/ZoneRules.h"

#include <QTest>

#include <map>

namespace {

// Expected lists come from the vocabulary itself, so rewording an entry leaves the rows valid;
// only the sizes checked in selectList are written out.
const model::Vocabulary &words() { return model::Vocabulary::Get(); }

} // namespace

namespace {

using Wirings = std::map<int, QString>;

// Test functions build this afresh, since they write wirings, expansions, names and words into the
// data. The model is selected in the constructor body, once dm exists, so the datasets are set for
// that panel before a test touches them.
struct Zones {
    RulesFixture dm;
    explicit Zones(int model) : dm(model) { dm->SelectSystem(model); }
    // Hands out the live dataset, not a copy, so a test can place its cursor and see afterwards
    // whether a rule has moved it.
    ds::DataSet &zones() { return *dm->CDSet_Ingressi; }
    // Writes only the zones given and leaves the others as the fixture made them. The key is the
    // zone's number, counted from 1, and serves as its record number.
    void wire(const Wirings &w)
    {
        for (const auto &[zone, type] : w)
            testsupport::setAt(zones(), zone, u"_TipoIngresso", type);
    }
    void enableExpansion(int k, bool on)
    {
        testsupport::setAt(*dm->CDSet_ExpIngressi, k, u"_Enable", on);
    }
};

// The wiring is stored in _TipoIngresso as text, so these must match the vocabulary letter for
// letter. The colour and label tests pass a wiring by number instead.
const QString TwoZone = QStringLiteral("2Zonas-4.7K-8.2K");
const QString ThreeZone = QStringLiteral("3Z-4.7K-2.2K-1K");
const QString Wireless = QStringLiteral("Inalámbrica");

} // namespace

// Qt Test runs the private slots as tests and fills the rows from the slot of the same name ending
// in _data. QFETCH finds a column by its name and type at run time, so renaming a slot or a column
// on one side alone still compiles but fails when run.
class TestZoneRules : public QObject {
    Q_OBJECT
private slots:
    // The twins of a board zone lie one and two board widths above it. With 4 board zones (types 1
    // and 4), zone 2 has twins 2+4=6 and 2+8=10; with 8 (type 2), zone 1 has 1+8=9 and 1+16=17. A
    // two-zone wiring takes the first twin, a three-zone wiring both.
    void selectList_data()
    {
        QTest::addColumn<int>("model");
        QTest::addColumn<bool>("expansion");
        QTest::addColumn<Wirings>("wirings");
        QTest::addColumn<int>("zone");
        QTest::addColumn<QString>("list"); // full, single, wireless, none
        // Looked at only in rows whose list is "none", and there only when not empty: the text
        // that the zone's one remaining item must show.
        QTest::addColumn<QString>("current");

        const Wirings none;
        QTest::newRow("type 1 board zone offers every wiring") << 1 << false << none << 2 << "full" << "";
        QTest::newRow("type 1 zone 6 free while zone 2 single") << 1 << false << none << 6 << "single" << "";
        QTest::newRow("type 1 zone 6 taken by zone 2's two-zone wiring")
            << 1 << false << Wirings{{2, TwoZone}, {6, TwoZone}} << 6 << "none" << TwoZone;
        // Zone 10 is 2+8, the second twin, which a two-zone wiring leaves free; the three-zone row
        // after it takes the same zone.
        QTest::newRow("type 1 zone 10 single after a two-zone wiring")
            << 1 << false << Wirings{{2, TwoZone}} << 10 << "single" << "";
        QTest::newRow("type 1 zone 10 taken by the three-zone wiring")
            << 1 << false << Wirings{{2, ThreeZone}, {10, ThreeZone}} << 10 << "none" << ThreeZone;
        // The three-zone wiring of zone 2 ends at zone 10, so zone 14 (2+12) keeps its own list.
        QTest::newRow("type 1 zone 14 single") << 1 << false << Wirings{{2, ThreeZone}} << 14 << "single" << "";
        QTest::newRow("type 1 zone 17 wireless") << 1 << false << none << 17 << "wireless" << "";
        QTest::newRow("type 1 with expansion zone 16 single") << 1 << true << none << 16 << "single" << "";
        QTest::newRow("type 1 with expansion zone 17 wireless") << 1 << true << none << 17 << "wireless" << "";
        QTest::newRow("type 2 board zone 8 full") << 2 << false << none << 8 << "full" << "";
        // Only zone 1 is wired here, so zone 9 has no text of its own to compare. The row shows
        // that the board zone's wiring alone is enough to take the twin.
        QTest::newRow("type 2 zone 9 taken by zone 1") << 2 << false << Wirings{{1, TwoZone}} << 9 << "none" << "";
        QTest::newRow("type 2 zone 17 single while zone 1 two-zone")
            << 2 << false << Wirings{{1, TwoZone}} << 17 << "single" << "";
        QTest::newRow("type 2 zone 33 wireless") << 2 << false << none << 33 << "wireless" << "";
        // Zone 1 is a board zone and would get the full list; the expansion cuts it to the single
        // wirings. The wireless range does not move: 32 is still wired and 33 is not.
        QTest::newRow("type 2 with expansion zone 1 single") << 2 << true << none << 1 << "single" << "";
        QTest::newRow("type 2 with expansion zone 32 single") << 2 << true << none << 32 << "single" << "";
        QTest::newRow("type 2 with expansion zone 33 wireless") << 2 << true << none << 33 << "wireless" << "";
        QTest::newRow("type 3 any zone single") << 3 << false << none << 1 << "single" << "";
        QTest::newRow("type 6 any zone single") << 6 << true << none << 40 << "single" << "";
        QTest::newRow("type 4 like type 1") << 4 << false << Wirings{{3, TwoZone}} << 7 << "none" << "";
    }
    void selectList()
    {
        QFETCH(int, model);
        QFETCH(bool, expansion);
        // The alias is needed here: QFETCH is a macro, and the comma in std::map<int, QString>
        // would split its arguments.
        QFETCH(Wirings, wirings);
        QFETCH(int, zone);
        QFETCH(QString, list);
        QFETCH(QString, current);
        Zones z(model);
        z.wire(wirings);
        // Puts the cursor at a known record after the writes, so that the check below can tell if
        // SelectList moved it.
        z.zones().setRecNo(1);
        const std::optional<QStringList> got = zonerules::SelectList(z.zones(), zone, model, expansion);
        QCOMPARE(z.zones().recNo(), 1); // read through a clone
        // A taken zone has no list to choose from, yet WiringItems still returns one entry for it,
        // the wiring the zone holds, so there is something to display.
        if (list == u"none") {
            QVERIFY(!got);
            const QStringList items = zonerules::WiringItems(z.zones(), zone, model, expansion);
            QCOMPARE(items.size(), 1);
            if (!current.isEmpty())
                QCOMPARE(items.front(), current);
            return;
        }
        // QVERIFY leaves the function when it fails, so the optional is never dereferenced empty
        // below.
        QVERIFY(got);
        // A name other than "full" or "single" ends up as wireless, so a new kind of list needs
        // its own branch here and in the size check.
        const QStringList expected = list == u"full" ? words().InputTypeList.Items()
                                     : list == u"single" ? words().InputTypeList16.Items()
                                                         : words().InputTypeWirelessList.Items();
        QCOMPARE(*got, expected);
        // Since the expected lists come from the vocabulary, an entry added or lost there would go
        // unnoticed without these fixed counts.
        QCOMPARE(got->size(), list == u"full" ? 23 : list == u"single" ? 16 : 2);
    }

    // The panel type is an argument of its own, apart from the model the fixture selected. Type 0
    // gets no list even for zone 1, and zone 65 gets none on type 1, although zones from 17 up are
    // otherwise wireless there.
    void selectListNoPanelType()
    {
        Zones z(3);
        QVERIFY(!zonerules::SelectList(z.zones(), 1, 0, false));
        QVERIFY(!zonerules::SelectList(z.zones(), 65, 1, false));
    }

    // The rows fix an order of precedence: wireless wins over a keypad key (the first row has
    // both), and a keypad key wins over the board zone (zone 1 in the second row). Only then does
    // the zone's place count. On type 1 the first expansion lights zone 12 but not zone 13.
    void zoneIcon_data()
    {
        QTest::addColumn<int>("model");
        QTest::addColumn<QString>("wiring");
        QTest::addColumn<int>("keypadKey");
        QTest::addColumn<int>("zone");
        QTest::addColumn<bool>("expansionOn");
        QTest::addColumn<int>("icon");
        QTest::newRow("wireless whatever its number") << 1 << Wireless << 2 << 1 << false << 15;
        QTest::newRow("keypad key") << 1 << QString() << 1 << 1 << false << 16;
        QTest::newRow("board zone") << 1 << QString() << 0 << 4 << false << 13;
        QTest::newRow("expansion zone, expansion off") << 1 << QString() << 0 << 5 << false << 12;
        QTest::newRow("expansion zone, expansion on") << 1 << QString() << 0 << 12 << true << 9;
        QTest::newRow("beyond the expansions") << 1 << QString() << 0 << 13 << true << 12;
        QTest::newRow("type 3 second expansion") << 3 << QString() << 0 << 20 << false << 12;
    }
    void zoneIcon()
    {
        QFETCH(int, model);
        QFETCH(QString, wiring);
        QFETCH(int, keypadKey);
        QFETCH(int, zone);
        QFETCH(bool, expansionOn);
        QFETCH(int, icon);
        Zones z(model);
        // Written in the "off" rows too, so the result does not rest on the fixture's starting
        // value. Only the first expansion is touched.
        z.enableExpansion(1, expansionOn);
        QCOMPARE(zonerules::ZoneIcon(wiring, keypadKey, zone, z.dm->CDSet_ExpIngressi, z.dm->SystemLimits), icon);
    }

    // Zero means that no key bears the name, the value the icon rows use for a zone that is not on
    // a keypad. Once the name stands in _M2 the answer is 2.
    void keypadKey()
    {
        Zones z(3);
        QCOMPARE(zonerules::GetM1M2Key(*z.dm->CDSet_Tastiere, u"Puerta"), 0);
        testsupport::setAt(*z.dm->CDSet_Tastiere, 2, u"_M2", QStringLiteral("Puerta"));
        QCOMPARE(zonerules::GetM1M2Key(*z.dm->CDSet_Tastiere, u"Puerta"), 2);
    }

    // A linked user is stored by number too; a repeated name takes the chosen row's number.
    void linkedUserNumber()
    {
        Zones z(3);
        ds::DataSet &users = *z.dm->CDSet_Utenti;
        // The second argument is a row index from 0, the result a user number from 1: row 4 is
        // user 5. With -1, no row chosen, the name alone finds the same user.
        QCOMPARE(zonerules::LinkedUserNumber(users, 4, u"USUARIO N°5"), 5);
        QCOMPARE(zonerules::LinkedUserNumber(users, -1, u"USUARIO N°5"), 5);
        testsupport::setAt(users, 7, u"_Nome", QStringLiteral("Ana"));
        testsupport::setAt(users, 3, u"_Nome", QStringLiteral("Ana"));
        // Row 6 is user 7 and bears the name, so it wins over user 3. Row 0 bears another name, so
        // the search falls back to the first match, 3. A name nobody has gives 0.
        QCOMPARE(zonerules::LinkedUserNumber(users, 6, u"Ana"), 7);
        QCOMPARE(zonerules::LinkedUserNumber(users, 0, u"Ana"), 3);
        QCOMPARE(zonerules::LinkedUserNumber(users, 0, u"Nadie"), 0);
    }

    // An adaptation row is named by its own name and the words of its zone, whatever
    // blanks the zone's own name holds.
    void adaptationName_data()
    {
        // The results start with the row's name and a blank; the rest, "- Puerta - -", comes from
        // the zone's words, of which the test sets _Msg2. An unknown zone adds nothing, and the
        // trailing blank stays.
        QTest::addColumn<QString>("zoneName");
        QTest::addColumn<int>("rec");
        QTest::addColumn<QString>("expected");
        QTest::newRow("zone name with blanks") << "ZONA DE 3" << 3 << "ADAPT - Puerta - -";
        QTest::newRow("zone name without blanks") << "Z3" << 3 << "ADAPT - Puerta - -";
        QTest::newRow("no such zone: the name alone") << "Z3" << 999 << "ADAPT ";
    }
    void adaptationName()
    {
        QFETCH(QString, zoneName);
        QFETCH(int, rec);
        QFETCH(QString, expected);
        Zones z(3);
        testsupport::setAt(z.zones(), 3, u"_Nome", zoneName);
        testsupport::setAt(z.zones(), 3, u"_Msg2", QStringLiteral("Puerta"));
        z.zones().setRecNo(1);
        QCOMPARE(zonerules::AdaptationName(u"ADAPT", z.zones(), rec), expected);
        QCOMPARE(z.zones().recNo(), 1);
    }

    // The colour goes by the place of the zone within the board width, (zone-1) % width + 1. On
    // type 1 zone 11 gives 10 % 4 + 1 = 3; on type 2 zone 14 gives 13 % 8 + 1 = 6; on type 5 zone
    // 24 gives 8. A board zone and its twins thus share one colour, up to three widths: zone 13 on
    // type 1 gets none.
    void twinColour_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("zone");
        QTest::addColumn<int>("wiring");
        QTest::addColumn<int>("colour"); // -1: none
        QTest::newRow("type 1 zone 1 two-zone") << 1 << 1 << 16 << 0xFFFFCE;
        QTest::newRow("type 1 twin zone 5 shares it") << 1 << 5 << 16 << 0xFFFFCE;
        QTest::newRow("type 1 zone 11 place 3") << 1 << 11 << 22 << 0x80FFFF;
        QTest::newRow("type 4 zone 4 place 4") << 4 << 4 << 17 << 0xFFB7FF;
        QTest::newRow("type 1 zone 13 beyond the twins") << 1 << 13 << 16 << -1;
        QTest::newRow("single wiring uncoloured") << 1 << 2 << 15 << -1;
        QTest::newRow("type 2 zone 5 place 5") << 2 << 5 << 16 << 0x9D9DFF;
        QTest::newRow("type 5 zone 24 place 8") << 5 << 24 << 22 << 0x00DDDD;
        QTest::newRow("type 2 zone 14 place 6") << 2 << 14 << 18 << 0x8484FF;
        QTest::newRow("type 3 never") << 3 << 1 << 16 << -1;
    }
    void twinColour()
    {
        QFETCH(int, type);
        QFETCH(int, zone);
        QFETCH(int, wiring);
        QFETCH(int, colour);
        const std::optional<std::uint32_t> got = zonerules::TwinColour(type, zone, wiring);
        // The colours fit in 24 bits, so as an int none can be mistaken for the -1 that stands for
        // no colour.
        QCOMPARE(got ? int(*got) : -1, colour);
    }

    // On type 1 the first expansion hides the twins; on type 2 the second one is enough to do so.
    // Type 3 shows none even with the expansions untouched.
    void twinsShownOnlyWithBoardExpansionsOff()
    {
        Zones z1(1);
        QVERIFY(zonerules::TwinsShown(1, z1.dm->CDSet_ExpIngressi, z1.dm->SystemLimits));
        z1.enableExpansion(1, true);
        QVERIFY(!zonerules::TwinsShown(1, z1.dm->CDSet_ExpIngressi, z1.dm->SystemLimits));
        Zones z2(2);
        QVERIFY(zonerules::TwinsShown(2, z2.dm->CDSet_ExpIngressi, z2.dm->SystemLimits));
        z2.enableExpansion(2, true);
        QVERIFY(!zonerules::TwinsShown(2, z2.dm->CDSet_ExpIngressi, z2.dm->SystemLimits));
        Zones z3(3);
        QVERIFY(!zonerules::TwinsShown(3, z3.dm->CDSet_ExpIngressi, z3.dm->SystemLimits));
    }

    // An empty text means a hidden label. With 4 board zones, zone 7 goes back to its board zone,
    // (7-1) % 4 + 1 = 3, and the labels read Z3, Z3 and 3+4=Z7; a three-zone wiring adds the
    // second twin, as in Z2, Z6, Z10. With the expansion on there are no twins, so the labels all
    // carry the zone's own number.
    void wiringLabels_data()
    {
        QTest::addColumn<int>("wiring");
        QTest::addColumn<int>("zone");
        QTest::addColumn<bool>("expansion");
        QTest::addColumn<int>("board");
        QTest::addColumn<QStringList>("labels");
        QTest::newRow("none hides all") << 0 << 3 << false << 4 << QStringList{"", "", "", ""};
        QTest::newRow("switch hides all") << 2 << 3 << false << 4 << QStringList{"", "", "", ""};
        QTest::newRow("no end-of-line") << 1 << 3 << false << 4 << QStringList{"Z3", "", "", ""};
        QTest::newRow("one resistor") << 4 << 3 << false << 4 << QStringList{"Z3", "", "", "Z3"};
        QTest::newRow("two resistors") << 11 << 3 << false << 4 << QStringList{"Z3", "", "Z3", ""};
        QTest::newRow("2Zonas at zone 3, type 1") << 16 << 3 << false << 4 << QStringList{"Z3", "Z3", "Z7", ""};
        QTest::newRow("three-zone at zone 2") << 22 << 2 << false << 4 << QStringList{"Z2", "Z2", "Z6", "Z10"};
        QTest::newRow("twin zone 7 named from its board zone") << 16 << 7 << false << 4
                                                               << QStringList{"Z3", "Z3", "Z7", ""};
        QTest::newRow("expansion on: the zone number") << 22 << 7 << true << 4
                                                       << QStringList{"Z7", "Z7", "Z7", "Z7"};
    }
    void wiringLabels()
    {
        QFETCH(int, wiring);
        QFETCH(int, zone);
        QFETCH(bool, expansion);
        QFETCH(int, board);
        QFETCH(QStringList, labels);
        const zonerules::WiringLabels got = zonerules::WiringLabelsFor(wiring, zone, expansion, board);
        // Copied into a list so that one comparison covers the number, order and text of the
        // labels.
        QCOMPARE(QStringList(got.begin(), got.end()), labels);
        QCOMPARE(zonerules::WiringPicture(wiring), QStringLiteral("B") + QString::number(wiring));
    }

    // Whether a word can be edited and how it is shaded are separate decisions: word 0 is refused
    // on types 2 and 5 alike, but only type 5 shades it as reserved. Word 31 is locked on type 5
    // and open on type 2.
    void wordLocking_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("id");
        QTest::addColumn<bool>("editable");
        QTest::addColumn<int>("shade");
        using S = zonerules::WordShade;
        QTest::newRow("type 5 word 31 locked") << 5 << 31 << false << int(S::Locked);
        QTest::newRow("type 5 word 30 editable") << 5 << 30 << true << int(S::Normal);
        QTest::newRow("type 5 word 0 reserved") << 5 << 0 << false << int(S::Reserved);
        QTest::newRow("type 4 word 1") << 4 << 1 << true << int(S::Normal);
        QTest::newRow("type 2 word 31 editable") << 2 << 31 << true << int(S::Normal);
        QTest::newRow("type 2 word 0 never") << 2 << 0 << false << int(S::Normal);
        QTest::newRow("type 3 word 60") << 3 << 60 << true << int(S::Normal);
        QTest::newRow("type 7 word 45 locked") << 7 << 45 << false << int(S::Locked);
    }
    void wordLocking()
    {
        QFETCH(int, type);
        QFETCH(int, id);
        QFETCH(bool, editable);
        QFETCH(int, shade);
        // The third argument is the present setting. Passing the opposite of the expected answer
        // makes a rule that merely hands it back fail.
        QCOMPARE(zonerules::WordEditable(type, id, !editable), editable);
        QCOMPARE(int(zonerules::WordShadeOf(type, id)), shade);
    }
    // Type 0 is the one case where the present setting is handed back, whichever it is.
    void wordLockingTypeZeroKeepsSetting()
    {
        QVERIFY(zonerules::WordEditable(0, 5, true));
        QVERIFY(!zonerules::WordEditable(0, 5, false));
    }
};

// The Q_OBJECT class is defined in a source file, so its moc output has to be included below,
// after the class; without it the meta-object would be missing at link time.
TREMAVO_TEST(TestZoneRules)
#include "tst_zonerules.moc"

