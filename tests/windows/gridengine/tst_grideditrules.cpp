// The grids' editing rules on a real data module, without widgets: the text
// normalising, the spreading thresholds, the message word's number, the zone
// function's partition switch, the output function's telephone switch, the wiring
// twins by panel type and expansion, and Enter in a message-word editor.
#include "model/ControlNames.h"
#include "support/TestRegistry.h"
#include "windows/editor/EventLogRules.h"
#include "model/rules/RulesFixture.h"
#include "model/Vocabulary.h"
#include "platform/dataset/DataSet.h"
#include "windows/editor/GridEditRules.h"

#include <QTest>

#include <map>

namespace {

// Inside Editing the member of the same name hides this one and returns the message words. In the
// test class a plain words() call reaches this vocabulary, except where a local dataset called
// words takes the name.
const model::Vocabulary &words() { return model::Vocabulary::Get(); }

} // namespace

using gridrules::EditorBox;
using gridrules::GridEditRules;
using gridrules::RowSelection;

namespace {

// A grid's selected rows, in the order they were selected.
class Rows : public RowSelection {
public:
    std::vector<ds::Bookmark> rows;
    std::vector<ds::Bookmark> SelectedRows() const override { return rows; }
    // Selecting a row twice keeps its first place and adds nothing, so the size of rows is the
    // number of distinct rows. A spreading threshold can thus be tested by counting the bookmarks
    // passed in.
    void SelectRow(const ds::Bookmark &b) override
    {
        if (std::find(rows.begin(), rows.end(), b) == rows.end())
            rows.push_back(b);
    }
};

// An editor as the rules see it: its table and field, items, the chosen item, its list.
class Box : public EditorBox {
public:
    // The parameters share the members' names: inside std::move the name means the parameter,
    // which is left empty afterwards. The table is held by plain pointer and not owned, so the
    // Editing that supplies it has to be declared before the box and outlive it.
    Box(QString name, ds::DataSet *table, QString field, QStringList items)
        : name(std::move(name)), table(table), field(std::move(field)), items(std::move(items))
    {
    }
    QString name;
    ds::DataSet *table;
    QString field;
    QStringList items;
    // Minus one means no item is shown. The constructor does not look the field's text up in
    // items, so a box has an index only once choose() has run.
    int index = -1;
    bool listOpen = false;
    // Nothing in Box sets this back to false. A test that uses one box for two checks of hiding
    // must clear it in between.
    bool hidden = false;

    QString Name() const override { return name; }
    ds::DataSet *Table() const override { return table; }
    QString FieldName() const override { return field; }
    QStringList Items() const override { return items; }
    int ItemIndex() const override { return index; }
    bool ListOpen() const override { return listOpen; }
    void CloseList() override { listOpen = false; }
    void Hide() override { hidden = true; }

    // The user picks item i: the box stores its text in the current row, as a bound box does.
    void choose(int i)
    {
        // The row is left in edit state and not posted, so finishing the edit is up to the rule
        // called next. The index must be a real one: an indexOf() that found nothing passes -1,
        // which items.at() does not accept.
        index = i;
        table->edit();
        table->fieldByName(field).setAsString(items.at(i));
    }
};

// The order of the members matters: rules is built from *dm, so dm has to come first. The lambda
// given to rules holds this, so a copied Editing would still look up its selections in the grids
// of the one it was copied from.
struct Editing {
    RulesFixture dm;
    std::map<QString, Rows> grids;
    GridEditRules rules;
    // The lookup uses operator[], so a grid nobody has selected in yields an empty Rows and not a
    // null pointer. Map nodes do not move, so a pointer handed out stays valid when other grids
    // are added later.
    explicit Editing(int model = 3)
        : dm(model), rules(*dm, [this](QStringView g) -> RowSelection * { return &grids[g.toString()]; })
    {
        dm->SelectSystem(model);
    }
    ds::DataSet &zones() { return *dm->CDSet_Ingressi; }
    // Selects rows (record numbers) of a table in a grid, then makes `current` the current row.
    void select(QStringView grid, ds::DataSet &t, std::initializer_list<int> recs, int current)
    {
        // Taking a bookmark means moving the table to that record, which is why the current row is
        // set last. The current row joins the selection only if recs names it, so select(grid, t,
        // {2, 4, 6}, 1) gives three other rows besides row 1.
        for (int r : recs) {
            t.setRecNo(r);
            grids[grid.toString()].SelectRow(t.bookmark());
        }
        t.setRecNo(current);
    }
    QStringList words()
    {
        // Rows are counted from 0 here but from 1 by setRecNo, so item i is the word of record i +
        // 1. The list follows the table's order at the time of the call and has to be fetched
        // again after a sort.
        QStringList out;
        ds::DataSet &w = *dm->CDSet_Messaggi;
        for (int r = 0; r < w.rowCount(); ++r)
            out << w.textAt(r, w.fieldIndex(u"_Messaggio"));
        return out;
    }
};

QString textOf(ds::DataSet &t, int rec, QStringView field)
{
    // This leaves the table on the record it read. A test that checks recNo() must do so before
    // calling it, and one that goes on to run a rule must set the current row again.
    t.setRecNo(rec);
    return t.fieldByName(field).asString();
}

// Moves the current row just as textOf does.
qint32 intOf(ds::DataSet &t, int rec, QStringView field)
{
    t.setRecNo(rec);
    return t.fieldByName(field).asInteger();
}

// Moves the current row just as textOf does.
bool boolOf(ds::DataSet &t, int rec, QStringView field)
{
    t.setRecNo(rec);
    return t.fieldByName(field).asBoolean();
}

void setType(ds::DataSet &zones, int rec, const QString &type)
{
    testsupport::setAt(zones, rec, u"_TipoIngresso", type);
}

using TypeMap = std::map<int, QString>;

} // namespace

// The macro specialises a Qt template, so it has to stand outside the unnamed namespace, and ahead
// of the addColumn and QFETCH uses of TypeMap below.
Q_DECLARE_METATYPE(TypeMap)

class TstGridEditRules : public QObject {
    Q_OBJECT
private slots:
    void checkStringToList_data()
    {
        QTest::addColumn<QStringList>("items");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("result");
        // Interna comes first, so it is the text that the rows with an unlisted text expect.
        // Externa stands twice to show that a listed text need not be unique to be kept.
        const QStringList items{"Interna", "Externa", "Todo", "Externa"};
        QTest::newRow("an item is kept") << items << "Todo" << "Todo";
        QTest::newRow("a repeated item is kept") << items << "Externa" << "Externa";
        QTest::newRow("another case is not an item") << items << "todo" << "Interna";
        QTest::newRow("a text off the list becomes the first item") << items << "Nada" << "Interna";
        QTest::newRow("an empty text becomes the first item") << items << "" << "Interna";
        QTest::newRow("a box without items keeps the text") << QStringList() << "Nada" << "Nada";
    }
    void checkStringToList()
    {
        QFETCH(QStringList, items);
        QFETCH(QString, text);
        QFETCH(QString, result);
        QCOMPARE(gridrules::CheckStringToList(items, text), result);
    }

    // Text spreads from one other selected row on; a word number and a yes/no value from two.
    void spreadingThresholds_data()
    {
        // The current row is always 1 and is never among the others, while changed does include
        // it. With others {3} a text must end up in rows 1 and 3, but a number in row 1 alone.
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QList<int>>("others");
        QTest::addColumn<QList<int>>("changed");
        QTest::newRow("text, no other row") << "text" << QList<int>{} << QList<int>{1};
        QTest::newRow("text, one other row") << "text" << QList<int>{3} << QList<int>{1, 3};
        QTest::newRow("text, two other rows") << "text" << QList<int>{3, 5} << QList<int>{1, 3, 5};
        QTest::newRow("number, one other row") << "number" << QList<int>{3} << QList<int>{1};
        QTest::newRow("number, two other rows") << "number" << QList<int>{3, 5} << QList<int>{1, 3, 5};
        QTest::newRow("yes/no, one other row") << "check" << QList<int>{3} << QList<int>{1};
        QTest::newRow("yes/no, two other rows") << "check" << QList<int>{3, 5} << QList<int>{1, 3, 5};
    }
    void spreadingThresholds()
    {
        QFETCH(QString, kind);
        QFETCH(QList<int>, others);
        QFETCH(QList<int>, changed);
        Editing e;
        ds::DataSet &z = e.zones();
        // The rules look up a selection by grid name, so the bookmarks must go under the name that
        // the kind's rule will ask for. A selection stored under another grid would leave the rule
        // with no rows to spread to.
        const QString grid = kind == "text"     ? ctl::ZonePhonesGrid.toString()
                             : kind == "number" ? ctl::ZoneWordsGrid.toString()
                                                : ctl::ZoneFunctionsGrid.toString();
        for (int r : others) {
            z.setRecNo(r);
            e.grids[grid].SelectRow(z.bookmark());
        }
        z.setRecNo(1);
        if (kind == "text") {
            // DBComboBoxChange is given no grid name, unlike the two calls below, so the rule has
            // to find the grid from the box itself. The name passed here therefore has to fit the
            // grid filled above.
            Box box(ctl::ZoneCallTypeEditor.toString(), &z, "_TipoChiamataTel1", {"No configurdo", "Voz", "SMS"});
            box.choose(2);
            e.rules.DBComboBoxChange(box);
            QVERIFY(box.hidden);
        } else if (kind == "number") {
            // The number is posted before the rule runs, so row 1 holds 77 in any case and the
            // test measures the spreading alone.
            z.edit();
            z.fieldByName(u"_IMsg1").setAsInteger(77);
            z.post();
            e.rules.MultiSelectMessages(z.fieldByName(u"_IMsg1"), grid);
        } else {
            // Nothing is stored beforehand here: FlipCheck has to turn the value in row 1 itself,
            // even when there are too few other rows to spread to.
            e.rules.FlipCheck(z.fieldByName(u"_Test"), grid);
        }
        // Both checks come before the loop, because the read helpers move the current row. They
        // require the rule to return to row 1 after visiting the others and to leave no edit
        // pending.
        QCOMPARE(z.recNo(), 1);
        QCOMPARE(z.state(), ds::State::Browse);
        // Rows outside changed are checked too, so a value spread too far fails. This relies on
        // the fixture's rows not already holding SMS, 77 or a set _Test.
        for (int r = 1; r <= 6; ++r) {
            const bool want = changed.contains(r);
            if (kind == "text")
                QCOMPARE(textOf(z, r, u"_TipoChiamataTel1") == "SMS", want);
            else if (kind == "number")
                QCOMPARE(intOf(z, r, u"_IMsg1") == 77, want);
            else
                QCOMPARE(boolOf(z, r, u"_Test"), want);
        }
    }

    // All four zones get the word and the number of the word's own row, whatever the
    // word table's order, and a repeated word keeps the number of the row chosen.
    void messageWordOverFourZones_data()
    {
        QTest::addColumn<bool>("sorted");
        QTest::addColumn<bool>("repeated");
        QTest::newRow("words in table order") << false << false;
        QTest::newRow("words sorted on their text") << true << false;
        QTest::newRow("a repeated word, the second one chosen") << false << true;
    }
    void messageWordOverFourZones()
    {
        QFETCH(bool, sorted);
        QFETCH(bool, repeated);
        Editing e;
        ds::DataSet &words = *e.dm->CDSet_Messaggi;
        constexpr int Chosen = 40; // item index
        // Record 41 gets the text of record 12, so the same word stands at items 11 and 40. A rule
        // that searched for the word by its text would stop at item 11 and store the number of the
        // wrong row.
        if (repeated)
            testsupport::setAt(words, Chosen + 1, u"_Messaggio", textOf(words, 12, u"_Messaggio"));
        if (sorted)
            eventlog::SortClientDataSet(words, u"_Messaggio");
        // Fetched after the sort, so that item 40 and record 41 are the same word in the order now
        // in force.
        const QStringList items = e.words();
        if (repeated)
            QCOMPARE(items.indexOf(items.at(Chosen)), 11);
        // The expected number is read from the row's own _ID. Once the table is sorted, a rule
        // that took the item index for the number would store 40 and fail.
        const qint32 id = intOf(words, Chosen + 1, u"_ID");
        if (sorted)
            QVERIFY(id != Chosen); // the sort did move the word
        ds::DataSet &z = e.zones();
        // Three other rows are selected, enough for the number as well as the text to spread. Row
        // 3 lies among them unselected and must keep its number 0 and its "-".
        e.select(ctl::ZoneWordsGrid, z, {2, 4, 6}, 1);
        Box box(ctl::ZoneWordEditor.toString(), &z, "_Msg2", items);
        box.choose(Chosen);
        e.rules.DBComboBoxChange(box);
        for (int r : {1, 2, 4, 6}) {
            QCOMPARE(textOf(z, r, u"_Msg2"), items.at(Chosen));
            QCOMPARE(intOf(z, r, u"_IMsg2"), id);
        }
        QCOMPARE(intOf(z, 3, u"_IMsg2"), 0);
        QCOMPARE(textOf(z, 3, u"_Msg2"), QStringLiteral("-"));
        QVERIFY(box.hidden);
    }

    // The rule waits while the list is open; Enter closes it and applies all of it.
    void enterAppliesTheWholeMessageWordRule()
    {
        Editing e;
        ds::DataSet &z = e.zones();
        e.select(ctl::ZoneWordsGrid, z, {7, 8}, 5);
        const QStringList items = e.words();
        Box box(ctl::ZoneWordEditor.toString(), &z, "_Msg1", items);
        box.listOpen = true;
        // The box has now written the word into row 5, but the rule has not run. That is why the
        // checks below look at the number in row 5 and the text in row 7, which only the rule
        // would change.
        box.choose(9);
        e.rules.DBComboBoxChange(box);
        QCOMPARE(intOf(z, 5, u"_IMsg1"), 0);
        QCOMPARE(textOf(z, 7, u"_Msg1"), QStringLiteral("-"));
        // The read of row 7 moved the table there. Without this line Enter would act on row 7 and
        // not on the row being edited.
        z.setRecNo(5);
        e.rules.CommitShownItem(box);
        QVERIFY(!box.listOpen);
        QVERIFY(box.hidden);
        // Item 9 is record 10. With two other rows selected both thresholds are met, so rows 5, 7
        // and 8 must all hold the word together with this number.
        const qint32 id = intOf(*e.dm->CDSet_Messaggi, 10, u"_ID");
        for (int r : {5, 7, 8}) {
            QCOMPARE(textOf(z, r, u"_Msg1"), items.at(9));
            QCOMPARE(intOf(z, r, u"_IMsg1"), id);
        }
    }

    void enterOnABoxShowingNoItemStoresNothing()
    {
        Editing e;
        ds::DataSet &z = e.zones();
        z.setRecNo(2);
        // choose() is never called, so the index is still -1. Enter must hide the box all the same
        // and leave the field's "-" alone.
        Box box(ctl::ZoneWordEditor.toString(), &z, "_Msg1", e.words());
        e.rules.CommitShownItem(box);
        QVERIFY(box.hidden);
        QCOMPARE(textOf(z, 2, u"_Msg1"), QStringLiteral("-"));
    }

    // Leaving a box posts what was chosen and stores nothing else: a value off the list stays.
    void leavingABoxStoresNoValue()
    {
        Editing e;
        ds::DataSet &z = e.zones();
        // This text is not among the box's items. If leaving put it through CheckStringToList, it
        // would turn into Interna, the first item.
        testsupport::setAt(z, 3, u"_AttSirIngresso", QStringLiteral("Otra"));
        Box box(ctl::ZoneFunctionEditor.toString(), &z, "_AttSirIngresso", {"Interna", "Externa", "Todo"});
        z.setRecNo(3);
        e.rules.LeaveBox(box);
        QVERIFY(box.hidden);
        QCOMPARE(textOf(z, 3, u"_AttSirIngresso"), QStringLiteral("Otra"));
        // Cleared because the first LeaveBox set it. With the list open, leaving must not hide the
        // box, so it has to stay false this time.
        box.hidden = false;
        box.listOpen = true;
        e.rules.LeaveBox(box);
        QVERIFY(!box.hidden);
    }

    void zoneFunctionSwitchesPartitions()
    {
        Editing e;
        ds::DataSet &z = e.zones();
        e.select(ctl::ZoneFunctionsGrid, z, {5, 6}, 3);
        const QStringList functions = words().InputFunctionList.Items();
        // This test, leavingABoxStoresNoValue and wiringTwins give the box the same name but three
        // different fields. The rule to apply therefore has to be told by the field and not by the
        // box's name alone.
        Box box(ctl::ZoneFunctionEditor.toString(), &z, "_FuncIngresso", functions);
        box.choose(functions.indexOf("Solo Armar"));
        e.rules.DBComboBoxChange(box);
        for (int r : {3, 5, 6}) {
            QVERIFY(boolOf(z, r, u"_EnablePzX"));
            QCOMPARE(textOf(z, r, u"_FuncIngresso"), QStringLiteral("Solo Armar"));
        }
        QVERIFY(!boolOf(z, 4, u"_EnablePzX"));
        // The reads above ended on row 4, so the zone has to be made current again. Rows 5 and 6
        // are still selected, so choosing Robo must take the switch off in all three rows.
        z.setRecNo(3);
        box.choose(functions.indexOf("Robo"));
        e.rules.DBComboBoxChange(box);
        for (int r : {3, 5, 6})
            QVERIFY(!boolOf(z, r, u"_EnablePzX"));
    }

    void outputFunctionSwitchesTelephones_data()
    {
        QTest::addColumn<QString>("function");
        QTest::addColumn<bool>("phones");
        QTest::newRow("Pilot") << "Pilot" << true;
        QTest::newRow("Multifunction") << "Multifunction" << true;
        QTest::newRow("Alarma") << "Alarma" << false;
    }
    void outputFunctionSwitchesTelephones()
    {
        QFETCH(QString, function);
        QFETCH(bool, phones);
        Editing e;
        ds::DataSet &out = *e.dm->CDSet_Uscite;
        // The switch starts at the opposite of the expected value, so the test passes only if the
        // rule writes it. For Alarma it starts true and must become false.
        testsupport::setAt(out, 2, u"_EnableAssociaTelx", !phones);
        out.setRecNo(2);
        // The 3 has to match the panel type that Editing takes by default, so that the box offers
        // the functions of the panel under test.
        const QStringList functions = words().OutputFunctionListOf(3)->Items();
        Box box(ctl::OutputFunctionEditor.toString(), &out, "_FunzioneUscita", functions);
        box.choose(functions.indexOf(function));
        e.rules.DBComboBoxChange(box);
        QCOMPARE(boolOf(out, 2, u"_EnableAssociaTelx"), phones);
    }

    // The twins: a multi-zone wiring on zone k claims k+N (and k+2N); a twin is freed
    // only where a multi-zone wiring holds it, so a zone wired on its own keeps its wiring.
    void wiringTwins_data()
    {
        QTest::addColumn<int>("model");
        QTest::addColumn<bool>("expansion");
        QTest::addColumn<int>("zone");
        // Only the zones that matter are listed: before holds the wirings to set up and after
        // those to check, and other zones keep what the fixture gave them. Of the wirings named
        // below, two and three are the multi-zone ones; one and own are single-zone.
        QTest::addColumn<TypeMap>("before");
        QTest::addColumn<QString>("choice");
        QTest::addColumn<TypeMap>("after");
        const QString none = "No configurada", radio = "Inalámbrica", two = "2Zonas-4.7K-8.2K",
                      three = "3Z-4.7K-2.2K-1K", one = "1Resistencia-1K", own = "1Resistencia-2.2K";
        // With N = 4, zone 2 has the twins 2 + 4 = 6 and 2 + 8 = 10. A two-zone wiring needs only
        // zone 6, so zone 10, still marked as part of a three-zone wiring, goes back to none.
        QTest::newRow("type 1: two-zone on 2 claims 6 and frees a claimed 10")
            << 1 << false << 2 << TypeMap{{6, none}, {10, three}} << two << TypeMap{{6, two}, {10, none}};
        QTest::newRow("type 1: two-zone on 2 leaves a wireless 10")
            << 1 << false << 2 << TypeMap{{10, radio}} << two << TypeMap{{6, two}, {10, radio}};
        QTest::newRow("type 1: two-zone on 2 leaves 10 wired on its own")
            << 1 << false << 2 << TypeMap{{10, own}} << two << TypeMap{{6, two}, {10, own}};
        // Claiming is stronger than freeing: a three-zone wiring takes zone 10 even though it is
        // wireless, while the two-zone choice above leaves a wireless 10 as it was.
        QTest::newRow("type 1: three-zone on 2 claims 6 and 10")
            << 1 << false << 2 << TypeMap{{6, none}, {10, radio}} << three << TypeMap{{6, three}, {10, three}};
        QTest::newRow("type 1: one-zone on 2 frees 6 and 10 of a three-zone wiring")
            << 1 << false << 2 << TypeMap{{2, three}, {6, three}, {10, three}} << one
            << TypeMap{{6, none}, {10, none}};
        QTest::newRow("type 1: one-zone on 2 leaves 6 and 10 wired on their own")
            << 1 << false << 2 << TypeMap{{6, own}, {10, "Switch Alarm"}} << one
            << TypeMap{{6, own}, {10, "Switch Alarm"}};
        // A wireless first twin stops the freeing altogether. Zone 10 keeps its three-zone wiring
        // here, although the same choice frees it when zone 6 is wired as three-zone too.
        QTest::newRow("type 1: a wireless 6 keeps both twins")
            << 1 << false << 2 << TypeMap{{6, radio}, {10, three}} << one << TypeMap{{6, radio}, {10, three}};
        // Only zones 1 to N have twins. Adding 4 and 8 to zone 5 would give 9 and 13, and both
        // must stay as they were.
        QTest::newRow("type 1: zone 5 is beyond N = 4")
            << 1 << false << 5 << TypeMap{{9, none}, {13, three}} << two << TypeMap{{9, none}, {13, three}};
        // With N = 8 the twins of zone 2 are 10 and 18. Zone 6 is listed because it would be the
        // twin if N were 4, and it must not change.
        QTest::newRow("type 2: N = 8")
            << 2 << false << 2 << TypeMap{{6, none}, {10, none}, {18, three}} << two
            << TypeMap{{6, none}, {10, two}, {18, none}};
        QTest::newRow("type 2 with an input expansion: no twin changes")
            << 2 << true << 2 << TypeMap{{10, none}, {18, three}} << three << TypeMap{{10, none}, {18, three}};
        QTest::newRow("type 3 offers no multi-zone wiring: no twin changes")
            << 3 << false << 2 << TypeMap{{10, three}, {18, three}} << one << TypeMap{{10, three}, {18, three}};
    }
    void wiringTwins()
    {
        QFETCH(int, model);
        QFETCH(bool, expansion);
        QFETCH(int, zone);
        QFETCH(TypeMap, before);
        QFETCH(QString, choice);
        QFETCH(TypeMap, after);
        Editing e(model);
        ds::DataSet &z = e.zones();
        if (expansion)
            testsupport::setAt(*e.dm->CDSet_ExpIngressi, 1, u"_Enable", true);
        for (const auto &[rec, type] : before)
            setType(z, rec, type);
        // Confirms that the setup took effect before any wiring is chosen. Otherwise the expansion
        // row could fail or pass for the wrong reason.
        QCOMPARE(e.rules.ExpInActive(), expansion);
        z.setRecNo(zone);
        Box box(ctl::ZoneFunctionEditor.toString(), &z, "_TipoIngresso", words().InputTypeList.Items());
        box.choose(words().InputTypeList.IndexOf(choice));
        e.rules.DBComboBoxChange(box);
        QVERIFY(box.hidden);
        // The rule has to write to other zones and then come back: the table must be on the chosen
        // zone again with its edit posted. The check precedes textOf, which would itself move the
        // table.
        QCOMPARE(z.recNo(), zone);
        QCOMPARE(z.state(), ds::State::Browse);
        QCOMPARE(textOf(z, zone, u"_TipoIngresso"), choice);
        for (const auto &[rec, type] : after)
            QVERIFY2(textOf(z, rec, u"_TipoIngresso") == type, qPrintable(QStringLiteral("zone %1: %2").arg(rec).arg(textOf(z, rec, u"_TipoIngresso"))));
    }

    // Partition and group words: the number of the chosen word, no spreading.
    void partitionWordTakesItsNumberOnly()
    {
        Editing e;
        ds::DataSet &parts = *e.dm->CDSet_Parziali;
        // Two other partitions are selected, enough for both a text and a number to spread in the
        // zone grids. If partition 1 stays unchanged, it is not for want of selected rows.
        parts.setRecNo(1);
        e.grids[ctl::PartitionsGrid.toString()].SelectRow(parts.bookmark());
        parts.setRecNo(2);
        e.grids[ctl::PartitionsGrid.toString()].SelectRow(parts.bookmark());
        parts.setRecNo(3);
        const QStringList items = e.words();
        Box box(ctl::PartitionWordEditor.toString(), &parts, "_Msg1", items);
        box.choose(20);
        e.rules.DBComboBoxChange(box);
        QCOMPARE(intOf(parts, 3, u"_IMsg1"), intOf(*e.dm->CDSet_Messaggi, 21, u"_ID"));
        QCOMPARE(textOf(parts, 3, u"_Msg1"), items.at(20));
        QVERIFY(textOf(parts, 1, u"_Msg1") != items.at(20));
        QVERIFY(box.hidden);
    }

    // The 4+2 codes spread over their own grid.
    void codeBoxesSpreadOverTheirGrid()
    {
        Editing e;
        ds::DataSet &users = *e.dm->CDSet_Utenti;
        // One other row is enough, as for any text. User 3 lies between the two and is not
        // selected, so it must not receive the code.
        e.select(ctl::UserReportCodesGrid, users, {4}, 2);
        Box box(ctl::UserReportCodeEditor.toString(), &users, "_FPT_Ins", {"00", "01", "02"});
        box.choose(2);
        e.rules.DBComboBoxIDCChange(box);
        QCOMPARE(textOf(users, 2, u"_FPT_Ins"), QStringLiteral("02"));
        QCOMPARE(textOf(users, 4, u"_FPT_Ins"), QStringLiteral("02"));
        QVERIFY(textOf(users, 3, u"_FPT_Ins") != QStringLiteral("02"));
        QVERIFY(box.hidden);
    }

    void lookupSpreadsOnlyToZonesWithPartitions()
    {
        Editing e;
        ds::DataSet &z = e.zones();
        // Zones 3 and 4 are both selected but only 4 gets this switch, so the two differ in the
        // one condition that decides whether the user is passed on.
        testsupport::setAt(z, 4, u"_EnablePzX", true);
        e.select(ctl::ZonePartitionsGrid, z, {3, 4}, 2);
        // The box has no items, so choose() cannot be used. The value is put into the field
        // directly and the row left in edit state, as choose() would leave it.
        Box box(ctl::ZoneUserEditor.toString(), &z, "_LinkUser", {});
        z.edit();
        z.fieldByName(u"_LinkUser").setAsString(QStringLiteral("USUARIO N°5"));
        e.rules.MultiLookUpComboBox(box, ctl::ZonePartitionsGrid);
        QCOMPARE(textOf(z, 2, u"_LinkUser"), QStringLiteral("USUARIO N°5"));
        QCOMPARE(textOf(z, 4, u"_LinkUser"), QStringLiteral("USUARIO N°5"));
        QCOMPARE(textOf(z, 3, u"_LinkUser"), QStringLiteral("USUARIO N°1"));
        // The panel gets the user's number with the name.
        QCOMPARE(intOf(z, 2, u"_LinkUserID"), 5);
        // The name and the number have to travel together: zone 4 gets both and zone 3 keeps both
        // of its old values. A name without its number would leave the two fields naming different
        // users.
        QCOMPARE(intOf(z, 4, u"_LinkUserID"), 5);
        QCOMPARE(intOf(z, 3, u"_LinkUserID"), 1);
        QVERIFY(box.hidden);
    }

    void titleSortAlternates()
    {
        Editing e;
        ds::DataSet &words = *e.dm->CDSet_Messaggi;
        eventlog::SortClientDataSet(words, u"_Messaggio");
        const QStringList up = e.words();
        // A separate copy sorted by QString's own comparison supplies the expected first and last
        // word. Only the ends are compared, so the order of the words between them is not tested.
        QStringList sorted = up;
        std::sort(sorted.begin(), sorted.end());
        QCOMPARE(up.first(), sorted.first());
        // The same call on the same field now has to reverse the order, so the result depends on
        // how often it was called before. The message-word test sorts a fresh table just once and
        // so gets the ascending order.
        eventlog::SortClientDataSet(words, u"_Messaggio");
        QCOMPARE(e.words().first(), sorted.last());
    }
};

// The class uses Q_OBJECT inside a .cpp file, so the moc output has to be included here, after the
// full class definition.
TREMAVO_TEST(TstGridEditRules)
#include "tst_grideditrules.moc"

