// The output pages' and link grids' decisions on a real data module: the function
// and condition lists per panel type, the link panel by function, the live
// telephone cells, the name icons, the band colours, the add and remove commands,
// and adding and removing link rows.
#include "model/ControlNames.h"
#include "support/TestRegistry.h"
#include "model/rules/RulesFixture.h"
#include "model/Vocabulary.h"
#include "platform/dataset/DataSet.h"
#include "windows/editor/LinkRows.h"
#include "windows/editor/OutputRules.h"

#include <QTest>

namespace {

// Walks the vocabulary's named lists in order and gives back a pointer to the first whose name
// matches exactly, or null when none does. The list stays the vocabulary's own, so callers check
// the pointer and never free it.
const PickList *FindPickList(const QString &name)
{
    for (const model::Vocabulary::NamedList &p : model::Vocabulary::Get().AllLists())
        if (name == QLatin1StringView(p.name))
            return p.list;
    return nullptr;
}

// A rules fixture built for one model and then switched to that system, so the data module is
// ready before the first check. Tests make one per data row, so edits to records do not carry over
// into the next row.
struct Outputs {
    RulesFixture dm;
    explicit Outputs(int model) : dm(model) { dm->SelectSystem(model); }
};

} // namespace

// Most tests here come in pairs: the slot ending in _data fills a table, and the slot of the same
// name runs once per row and reads it with QFETCH. Column names and types must agree between the
// two, since QFETCH finds a value by the name of its variable. Tests that touch records build
// their own Outputs; the band and command rules are called with plain values.
class TestOutputRules : public QObject {
    Q_OBJECT
private slots:
    void itemLists_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("list");
        const char *functions[] = {"OutputFunctionListType1", "OutputFunctionListType2", "OutputFunctionListType3",
                                   "OutputFunctionListType4", "OutputFunctionListType5", "OutputFunctionListType6",
                                   "OutputFunctionListType7"};
        for (int t = 1; t <= 7; ++t) {
            QTest::addRow("type %d functions", t) << t << "_FunzioneUscita" << functions[t - 1];
            // Types 3, 6 and 7 take the full condition list and the other four take the shorter
            // one. Type 4, for example, expects OutputConditionList4, whose eight entries
            // conditionCounts checks by number.
            const bool full = t == 3 || t == 6 || t == 7;
            QTest::addRow("type %d conditions", t)
                << t << "_CondFunzionamento" << (full ? "OutputConditionList" : "OutputConditionList4");
            QTest::addRow("type %d polarity", t) << t << "_Polarita" << "PolarityList";
        }
        // An empty list name means that no items are expected. A type outside 1 to 7 has no
        // functions or conditions, while the polarity list does not depend on the type and is
        // still offered.
        QTest::newRow("type 0 functions empty") << 0 << "_FunzioneUscita" << "";
        QTest::newRow("type 0 conditions empty") << 0 << "_CondFunzionamento" << "";
        QTest::newRow("type 0 polarity") << 0 << "_Polarita" << "PolarityList";
    }
    void itemLists()
    {
        QFETCH(int, type);
        QFETCH(QString, field);
        QFETCH(QString, list);
        // The system stays at type 3 for all rows while the type argument varies, so the items
        // have to follow the argument and not the selected system.
        Outputs o(3);
        const QStringList got = outputrules::ItemsFor(field, type);
        if (list.isEmpty()) {
            QVERIFY(got.isEmpty());
            return;
        }
        const PickList *expected = FindPickList(list);
        QVERIFY(expected);
        // Two empty lists would compare equal, so without this check the comparison below could
        // pass with nothing in either list.
        QVERIFY(!expected->IsEmpty());
        QCOMPARE(got, expected->Items());
    }
    // Fixes the sizes as numbers. itemLists compares against the vocabulary itself and would not
    // notice an entry added to or lost from a list.
    void conditionCounts()
    {
        Outputs o(3);
        QCOMPARE(outputrules::ItemsFor(u"_CondFunzionamento", 3).size(), 12);
        QCOMPARE(outputrules::ItemsFor(u"_CondFunzionamento", 4).size(), 8);
    }

    void linkPanel_data()
    {
        QTest::addColumn<QString>("function");
        QTest::addColumn<int>("panel");
        QTest::addColumn<bool>("phones");
        using P = outputrules::LinkPanel;
        // The panel is kept as an int so that the table column and QCOMPARE need no registration
        // or printing support for the enum.
        QTest::newRow("Zona: zones") << "Zona" << int(P::Zones) << false;
        QTest::newRow("user code: users") << "Codigo de usuario" << int(P::Users) << false;
        QTest::newRow("Multifunction: users, phones live") << "Multifunction" << int(P::Users) << true;
        QTest::newRow("Pilot: neither, phones live") << "Pilot" << int(P::None) << true;
        QTest::newRow("Chime: neither, phones crossed") << "Chime" << int(P::None) << false;
        QTest::newRow("empty") << "" << int(P::None) << false;
    }
    void linkPanel()
    {
        QFETCH(QString, function);
        QFETCH(int, panel);
        QFETCH(bool, phones);
        Outputs o(3);
        QCOMPARE(int(outputrules::LinkPanelFor(function)), panel);
        QCOMPARE(outputrules::PhonesLive(function), phones);
    }

    void outputIcon_data()
    {
        QTest::addColumn<int>("model");
        QTest::addColumn<int>("keypadKey");
        QTest::addColumn<int>("output");
        QTest::addColumn<bool>("expansionOn");
        QTest::addColumn<int>("icon");
        QTest::newRow("type 1 output 1 on the board") << 1 << 0 << 1 << false << 14;
        QTest::newRow("type 1 output 2, expansion on") << 1 << 0 << 2 << true << 9;
        QTest::newRow("type 1 output 2, expansion off") << 1 << 0 << 2 << false << 12;
        QTest::newRow("type 1 output 5 beyond the expansions") << 1 << 0 << 5 << true << 12;
        // A keypad key wins over the output's own place: output 1 on type 1 gives 14 without a key
        // and 16 with key 2.
        QTest::newRow("keypad key first") << 1 << 2 << 1 << false << 16;
        QTest::newRow("type 3 output 3 expansion 1 off") << 3 << 0 << 3 << false << 12;
    }
    void outputIcon()
    {
        QFETCH(int, model);
        QFETCH(int, keypadKey);
        QFETCH(int, output);
        QFETCH(bool, expansionOn);
        QFETCH(int, icon);
        Outputs o(model);
        // Written for both values, so the row does not lean on the fixture's default. Only
        // expansion 1 is set, and that is enough to turn output 2 on type 1 from icon 12 to icon
        // 9.
        testsupport::setAt(*o.dm->CDSet_ExpUscite, 1, u"_Enable", expansionOn);
        // The expected number is wrapped because QCOMPARE wants one type on both sides; a missing
        // icon then fails as a mismatch.
        QCOMPARE(outputrules::OutputIcon(keypadKey, output, o.dm->CDSet_ExpUscite, o.dm->SystemLimits), std::optional<int>(icon));
    }

    void linkBand_data()
    {
        QTest::addColumn<QString>("grid");
        QTest::addColumn<bool>("selected");
        QTest::addColumn<int>("colour");
        for (QStringView g : {ctl::OutputZoneCandidatesGrid, ctl::OutputUserCandidatesGrid,
                              ctl::GroupPartitionCandidatesGrid}) {
            QTest::addRow("%s chosen green", qPrintable(g.toString())) << g.toString() << true << 0x008000;
            QTest::addRow("%s not chosen", qPrintable(g.toString())) << g.toString() << false << -1;
        }
        // Red is 0x0000FF here, so the lowest byte holds the red part, the reverse of the usual
        // RGB order. Green, 0x008000, reads the same either way.
        for (QStringView g : {ctl::OutputZoneLinksGrid, ctl::OutputUserLinksGrid, ctl::GroupPartitionLinksGrid})
            QTest::addRow("%s chosen red", qPrintable(g.toString())) << g.toString() << true << 0x0000FF;
        QTest::newRow("output list never") << ctl::OutputLinkListGrid.toString() << true << -1;
    }
    void linkBand()
    {
        QFETCH(QString, grid);
        QFETCH(bool, selected);
        QFETCH(int, colour);
        const std::optional<std::uint32_t> got = outputrules::LinkBand(grid, selected);
        // No band is turned into -1, which cannot be mistaken for the colours in the table because
        // they fit in the low 24 bits.
        QCOMPARE(got ? int(*got) : -1, colour);
    }

    void linkCommands_data()
    {
        QTest::addColumn<QString>("grid");
        QTest::addColumn<int>("chosen");
        QTest::addColumn<bool>("addBefore");
        QTest::addColumn<bool>("removeBefore");
        QTest::addColumn<bool>("add");
        QTest::addColumn<bool>("remove");
        // A click on a candidates grid decides only the add command and one on a links grid only
        // the remove command; the other keeps its earlier state. Here add goes from false to true
        // and remove stays true.
        QTest::newRow("zone chosen enables add") << ctl::OutputZoneCandidatesGrid.toString() << 1 << false << true
                                                 << true << true;
        QTest::newRow("last zone unchosen disables add") << ctl::OutputZoneCandidatesGrid.toString() << 0 << true
                                                         << false << false << false;
        QTest::newRow("user chosen enables add") << ctl::OutputUserCandidatesGrid.toString() << 2 << false << false
                                                 << true << false;
        QTest::newRow("link chosen enables remove") << ctl::OutputZoneLinksGrid.toString() << 1 << true << false
                                                    << true << true;
        QTest::newRow("last link unchosen disables remove") << ctl::OutputZoneLinksGrid.toString() << 0 << false
                                                            << true << false << false;
        QTest::newRow("user link unchosen") << ctl::OutputUserLinksGrid.toString() << 0 << true << true << true
                                            << false;
    }
    void linkCommands()
    {
        QFETCH(QString, grid);
        QFETCH(int, chosen);
        QFETCH(bool, addBefore);
        QFETCH(bool, removeBefore);
        QFETCH(bool, add);
        QFETCH(bool, remove);
        const outputrules::LinkCommands got = outputrules::AfterLinkClick(grid, chosen, {addBefore, removeBefore});
        QCOMPARE(got.add, add);
        QCOMPARE(got.remove, remove);
    }
    // Add stays on only when the flag is true and at least one row is chosen; three chosen rows do
    // not help when the flag is false.
    void pressBeforeClick()
    {
        QVERIFY(outputrules::AddAfterPress(true, 1));
        QVERIFY(!outputrules::AddAfterPress(true, 0));
        QVERIFY(!outputrules::AddAfterPress(false, 3));
    }

    // An output's zone links: chosen zones are added once; removing takes the chosen links.
    void zoneLinks()
    {
        Outputs o(3);
        ds::DataSet &zones = *o.dm->CDSet_Ingressi;
        ds::DataSet &links = *o.dm->CDSet_InLink;
        // The link set shows only the links of the current output, so the output has to be chosen
        // before the links are counted.
        o.dm->CDSet_Uscite->setRecNo(1);
        const int before = links.recordCount();
        // Reads a record's bookmark by moving the table's cursor onto it, and leaves the cursor
        // there.
        const auto mark = [&](ds::DataSet &t, int rec) {
            t.setRecNo(rec);
            return t.bookmark();
        };
        QCOMPARE(linkrows::AddLinks(zones, {mark(zones, 2), mark(zones, 5)}, links), 2);
        QCOMPARE(links.recordCount(), before + 2);
        QCOMPARE(linkrows::AddLinks(zones, {mark(zones, 5)}, links), 0);
        QCOMPARE(links.recordCount(), before + 2);
        // A mixed call skips the zone already linked and counts only the new one: 5 is passed
        // over, 7 is added, and the result is 1.
        QCOMPARE(linkrows::AddLinks(zones, {mark(zones, 5), mark(zones, 7)}, links), 1);
        QCOMPARE(links.recordCount(), before + 3);
        // Another output has links of its own.
        o.dm->CDSet_Uscite->setRecNo(2);
        QCOMPARE(links.recordCount(), 0);
        // Duplicates are judged per output, so zone 5 can be linked here although output 1 has it
        // too.
        QCOMPARE(linkrows::AddLinks(zones, {mark(zones, 5)}, links), 1);
        // Going back shows that the link added to output 2 did not end up among those of output 1.
        o.dm->CDSet_Uscite->setRecNo(1);
        QCOMPARE(links.recordCount(), before + 3);
        links.last();
        QCOMPARE(linkrows::RemoveLinks(links, {links.bookmark()}), 1);
        QCOMPARE(links.recordCount(), before + 2);
    }
};

TREMAVO_TEST(TestOutputRules)
#include "tst_outputrules.moc"
