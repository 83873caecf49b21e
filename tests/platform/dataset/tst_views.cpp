/*
 * Exercises what a data set shows and in which order: sort orders and named indexes, ranges on the
 * sort field, filter texts, and the cursor's place when an edit moves a row or takes it out of
 * view. Most tests fill a flat table, set an order, range or filter, and read a column back to
 * compare it with a list worked out by hand or by std::stable_sort. The order is set before the
 * range, since a range applies to the current sort field and a new order drops it. A filter needs
 * both its text and the switch that turns it on.
 */
#include "Fixtures.h"
#include "platform/dataset/Filter.h"
#include "support/TestRegistry.h"

#include <QTest>

#include <algorithm>

using namespace fixtures;

namespace {

// The editor's column sort: ascending on the first call, then alternating.
bool sortClientDataSet(ds::DataSet &d, const QString &field)
{
    // An unknown field is refused before any index is made, so the current order stays.
    if (!d.findField(field))
        return false;
    // The direction is read from the current index name, so no other state is kept. After
    // _Nome__IdxA comes _Nome__IdxD. Any other name, including another field's index, leads to
    // ascending.
    const bool wasAscending = d.indexName() == field + QLatin1String("__IdxA");
    const QString name = field + (wasAscending ? QLatin1String("__IdxD") : QLatin1String("__IdxA"));
    // Adding an index under a name already in use throws, so each direction is made once and then
    // reused. The flag passed on means descending, which is right exactly when the order was
    // ascending before.
    if (!d.hasIndex(name))
        d.addIndex(name, field, wasAscending);
    d.setIndexName(name);
    return true;
}

// Rows 1..128 whose _Arg1 names a zone.
void fillDevices(ds::DataSet &d)
{
    // The remainders decide the counts expected further down. Row 43, for example, gets _In1 3 and
    // the text ALARMA ZONA 3 (Reed).
    for (int id = 1; id <= 128; ++id)
        addRow(d, id, id % 5, QStringLiteral("D%1").arg(id), QStringLiteral("ALARMA ZONA %1 (Reed)").arg(id % 40));
}

// A key the row does not have.
constexpr int Null = -1000;

// Both ends are included, and a start above the end gives an empty list.
QList<int> range(int from, int to)
{
    QList<int> out;
    for (int i = from; i <= to; ++i)
        out << i;
    return out;
}

} // namespace

class TstDataSetViews : public QObject {
    Q_OBJECT
private slots:
    void resortIsStableAndKeepsDuplicates()
    {
        ds::DataSet d(flatDef());
        // (_ID, _In1)
        const QList<QPair<int, int>> rows{{1, 3}, {2, 1}, {3, 3}, {3, 2}, {4, 1}, {5, 3}};
        // _ID 3 is added twice with different _In1 values, so the two rows can be told apart after
        // sorting.
        for (auto [id, in] : rows)
            addRow(d, id, in);
        QCOMPARE(column(d), (QList<int>{1, 2, 3, 3, 4, 5}));
        d.setRecNo(4); // the second _ID 3 (with _In1 2)
        d.setIndexFieldNames(QStringLiteral("_In1"));
        QCOMPARE(d.field(u"_ID").asInteger(), 3); // the cursor stays on its row
        QCOMPARE(d.field(u"_In1").asInteger(), 2);
        // Two rows have _In1 1, so the row with _In1 2 comes third: the cursor kept its row while
        // its record number went from 4 to 3.
        QCOMPARE(d.recNo(), 3);
        // Equal keys keep the order in which the rows were added.
        QCOMPARE(column(d), (QList<int>{2, 4, 3, 1, 3, 5}));
        // The second key changes nothing here, because within each _In1 the rows were already
        // added by rising _ID.
        d.setIndexFieldNames(QStringLiteral("_In1;_ID"));
        QCOMPARE(column(d), (QList<int>{2, 4, 3, 1, 3, 5}));
        d.setIndexFieldNames(QStringLiteral("_ID"));
        QCOMPARE(column(d), (QList<int>{1, 2, 3, 3, 4, 5}));
        QCOMPARE(column(d, u"_In1"), (QList<int>{3, 1, 3, 2, 1, 3}));
        QVERIFY_THROWS_EXCEPTION(ds::Error, d.setIndexFieldNames(QStringLiteral("_Nope")));
        // The refused field name leaves the earlier order in force.
        QCOMPARE(d.indexFieldNames(), QStringLiteral("_ID"));
    }

    // Whatever order the rows come in (already in order, with ties, out of place only
    // at one end, with nulls), the view is the stable sort of them: on a re-sort, and on
    // a child's rows made again when its parent comes back to them.
    void resortMatchesAStableSort_data()
    {
        QTest::addColumn<QList<int>>("keys"); // in the order the rows are added; Null: no value
        QTest::addColumn<bool>("descending");
        const QList<QList<int>> cases{{1, 2, 3, 4}, {1, 2, 2, 3, 3, 3}, {1, 2, 3, 4, 0}, {5, 1, 2, 3, 4},
                                      {Null, Null, 1, 1, 2}, {1, Null, 2}, {4, 3, 3, 1}, {7}};
        const QStringList names{"in order", "in order with ties", "last out of place", "first out of place",
                                "nulls first", "a null among them", "reversed with a tie", "one row"};
        // Keys and names are matched by position, so a new case needs its name at the same place
        // in the other list.
        for (int i = 0; i < cases.size(); ++i) {
            QTest::addRow("%s, ascending", qPrintable(names[i])) << cases[i] << false;
            QTest::addRow("%s, descending", qPrintable(names[i])) << cases[i] << true;
        }
    }
    void resortMatchesAStableSort()
    {
        QFETCH(QList<int>, keys);
        QFETCH(bool, descending);
        // Nulls before every value, ascending; the reverse descending; ties as added.
        QList<int> expected; // row numbers, from 1
        for (int i = 0; i < keys.size(); ++i)
            expected << i + 1;
        auto before = [&](int a, int b) {
            // The sorted values are row numbers from 1, and the keys are counted from 0.
            const int x = keys[a - 1], y = keys[b - 1];
            // Testing x != y first makes two nulls equal, so they keep the order in which they
            // were added. For the keys 1, Null, 2, the ascending result is rows 2, 1, 3.
            const bool less = x != y && (x == Null || (y != Null && x < y));
            // Written out and not taken as the negation of less, which would be true for equal
            // keys too. std::stable_sort needs a strict order, and ties must stay as added in both
            // directions.
            const bool more = x != y && (y == Null || (x != Null && x > y));
            return descending ? more : less;
        };
        std::stable_sort(expected.begin(), expected.end(), before);

        ds::DataSet d(flatDef());
        for (int i = 0; i < keys.size(); ++i) {
            d.append();
            // _ID holds the row number, so reading that column after the sort gives the order of
            // the rows directly.
            d.field(u"_ID").setAsInteger(i + 1);
            // A null key is made by leaving the field unset.
            if (keys[i] != Null)
                d.field(u"_In1").setAsInteger(keys[i]);
            d.post();
        }
        d.addIndex(QStringLiteral("byIn1"), QStringLiteral("_In1"), descending);
        d.setIndexName(QStringLiteral("byIn1"));
        QCOMPARE(column(d), expected);

        if (descending)
            return; // a child's order is its table's own, ascending
        ds::DataSet root(installationDef());
        ds::DataSet &days = root.nested(u"_TimeDay");
        ds::DataSet &timers = days.nested(u"_TTimers");
        root.append();
        root.field(u"_ID").setAsInteger(1);
        root.post();
        // Two days get the same timers, so that moving between them leaves one day's children and
        // comes back to them later.
        for (int day = 1; day <= 2; ++day) {
            days.append();
            days.field(u"_ID").setAsInteger(day);
            days.post();
            for (int i = 0; i < keys.size(); ++i) {
                timers.append();
                if (keys[i] != Null)
                    timers.field(u"_ID").setAsInteger(keys[i]);
                // The sort key is in _ID here, so the row number travels in _Nome and is turned
                // back into a number when read.
                timers.field(u"_Nome").setAsString(QString::number(i + 1));
                timers.post();
            }
        }
        // The second pass returns to days already visited and must find the same order again.
        for (int pass = 0; pass < 2; ++pass)
            for (days.first(); !days.eof(); days.next()) {
                QList<int> seen;
                for (const QString &n : texts(timers, u"_Nome"))
                    seen << n.toInt();
                QCOMPARE(seen, expected);
            }
    }

    void postedRowsTakeTheirSortedPlace()
    {
        ds::DataSet d(flatDef());
        for (int id : {10, 20, 30})
            addRow(d, id);
        d.first();
        d.edit();
        // Changing 10 to 25 leaves 20, 25, 30, and the cursor goes with its row to record 2.
        d.field(u"_ID").setAsInteger(25);
        d.post();
        QCOMPARE(d.recNo(), 2);
        QCOMPARE(d.field(u"_ID").asInteger(), 25);
        addRow(d, 5);
        // The added row has the lowest key, so the cursor stands on record 1 after the post and
        // not at the end.
        QCOMPARE(d.recNo(), 1);
        QCOMPARE(column(d), (QList<int>{5, 20, 25, 30}));
    }

    void sortTogglesAscendingAndDescending()
    {
        ds::DataSet d(flatDef());
        const QStringList names{"C", "a", "B", "C", "A"};
        for (int i = 0; i < names.size(); ++i)
            addRow(d, i + 1, 0, names[i]);
        QVERIFY(!sortClientDataSet(d, QStringLiteral("_Missing")));
        QVERIFY(sortClientDataSet(d, QStringLiteral("_Nome")));
        QCOMPARE(d.indexName(), QStringLiteral("_Nome__IdxA"));
        // Case counts: capitals sort before small letters, so A, B, C, C come before a. The two
        // rows named C keep the order 1, 4.
        QCOMPARE(column(d), (QList<int>{5, 3, 1, 4, 2}));
        QVERIFY(sortClientDataSet(d, QStringLiteral("_Nome")));
        QCOMPARE(d.indexName(), QStringLiteral("_Nome__IdxD"));
        // Not the plain reverse of the ascending list: the equal names stay as 1, 4 in both
        // directions.
        QCOMPARE(column(d), (QList<int>{2, 1, 4, 3, 5}));
        QVERIFY(sortClientDataSet(d, QStringLiteral("_Nome")));
        QCOMPARE(d.indexName(), QStringLiteral("_Nome__IdxA"));
        QCOMPARE(column(d), (QList<int>{5, 3, 1, 4, 2}));
        // Three sorts have made two indexes, since the third went back to the ascending one.
        QCOMPARE(d.indexes().size(), size_t(2)); // made once, kept
        QVERIFY_THROWS_EXCEPTION(ds::Error, d.addIndex(QStringLiteral("_Nome__IdxA"), QStringLiteral("_Nome")));
        d.setIndexFieldNames(QStringLiteral("_ID"));
        // Sorting by field names directly leaves no named index selected, so the name is empty.
        QCOMPARE(d.indexName(), QString());
        QCOMPARE(column(d), (QList<int>{1, 2, 3, 4, 5}));
    }

    void textOrderAgreesBetweenSortAndPlacement_data()
    {
        QTest::addColumn<bool>("descending");
        QTest::newRow("ascending") << false;
        QTest::newRow("descending") << true;
    }
    void textOrderAgreesBetweenSortAndPlacement()
    {
        QFETCH(bool, descending);
        // Latin-1 and wider texts, and a null, sorted at once and then placed one by one.
        const QStringList names{"Zeta", "Ωmega", "Ábaco", "abc", "", "Ñu", "zeta", "Ω", "ZONA 10", "ZONA 9"};
        QStringList expected = names;
        // Descending swaps the operands, so equal texts still compare as not before each other.
        // The comparison goes by character code, which puts ZONA 10 before ZONA 9 and Ábaco after
        // zeta.
        std::stable_sort(expected.begin(), expected.end(), [&](const QString &a, const QString &b) {
            return descending ? b.compare(a) < 0 : a.compare(b) < 0;
        });
        ds::DataSet sorted(flatDef());
        for (int i = 0; i < names.size(); ++i)
            addRow(sorted, i, 0, names[i]);
        // The index is added when the rows are already there, so this table is sorted in one go.
        sorted.addIndex(QStringLiteral("byName"), QStringLiteral("_Nome"), descending);
        sorted.setIndexName(QStringLiteral("byName"));
        QCOMPARE(texts(sorted, u"_Nome"), expected);
        ds::DataSet placed(flatDef());
        // Here the index is active before the first row, so each post has to find its own place.
        // Both ways must agree, or a row edited later would land out of order.
        placed.addIndex(QStringLiteral("byName"), QStringLiteral("_Nome"), descending);
        placed.setIndexName(QStringLiteral("byName"));
        for (int i = 0; i < names.size(); ++i)
            addRow(placed, i, 0, names[i]);
        QCOMPARE(texts(placed, u"_Nome"), expected);
    }

    void rangeOnTheSortField()
    {
        ds::DataSet d(flatDef());
        for (int id = 1; id <= 10; ++id)
            addRow(d, id, id % 3);
        QVERIFY_THROWS_EXCEPTION(ds::Error, [&] {
            // Defined by a name alone, with no field to sort on, so there is nothing a range could
            // apply to. The lambda keeps this table local to the check.
            ds::DataSet unsorted(ds::TableDef(flatDef().name));
            unsorted.setRange(1, 2);
        }());
        d.setIndexFieldNames(QStringLiteral("_In1"));
        d.setRange(1, 1);
        QCOMPARE(d.recordCount(), 4);
        // The remainder by 3 is 1 for 1, 4, 7 and 10. Rows with the same key stay in the order
        // they were added.
        QCOMPARE(column(d), (QList<int>{1, 4, 7, 10}));
        QCOMPARE(d.recNo(), 1);
        d.setRange(1, 2);
        // Both limits are included. The rows with 1 come first and then those with 2, following
        // the sort field and not _ID.
        QCOMPARE(column(d), (QList<int>{1, 4, 7, 10, 2, 5, 8}));
        d.cancelRange();
        QCOMPARE(d.recordCount(), 10);
        d.setRange(1, 1);
        d.setIndexFieldNames(QStringLiteral("_ID")); // a new order drops the range
        QVERIFY(!d.hasRange());
        QCOMPARE(d.recordCount(), 10);
    }

    void loopsThatChangeTheRangeField_data()
    {
        QTest::addColumn<QString>("pattern");
        QTest::newRow("take first until empty") << "first";
        QTest::newRow("snapshot of bookmarks") << "bookmarks";
    }
    void loopsThatChangeTheRangeField()
    {
        QFETCH(QString, pattern);
        ds::DataSet d(flatDef());
        // Rows 3, 6, 9 and 12 get _In1 5 and the others 1, so the range of 5 to 5 holds four rows.
        for (int id = 1; id <= 12; ++id)
            addRow(d, id, id % 3 == 0 ? 5 : 1, QStringLiteral("ZONA 5"));
        d.setIndexFieldNames(QStringLiteral("_In1"));
        d.setRange(5, 5);
        QCOMPARE(d.recordCount(), 4);
        // Sets the field the range is on, so the post takes the current row out of the view and
        // the cursor moves to another row.
        auto unlink = [&] {
            d.edit();
            d.field(u"_Nome").clear();
            d.field(u"_In1").setAsInteger(0);
            d.post();
        };
        int visited = 0;
        if (pattern == QLatin1String("first")) {
            // Ends because each turn takes one row out of the range. Starting again from the first
            // row means that it does not matter where the post left the cursor.
            while (!d.isEmpty()) {
                d.first();
                unlink();
                ++visited;
            }
        } else {
            // The list is taken once, before any row leaves. Each bookmark stays valid until its
            // own turn, because unlinking one row leaves the others in the range.
            for (const ds::Bookmark &b : d.visibleBookmarks()) {
                d.gotoBookmark(b);
                unlink();
                ++visited;
            }
        }
        QCOMPARE(visited, 4);
        QVERIFY(d.isEmpty());
        d.cancelRange();
        d.setIndexFieldNames(QStringLiteral("_ID"));
        // Read by _ID, the zeros stand at 3, 6, 9 and 12: only the rows that were in the range
        // have changed.
        QCOMPARE(column(d, u"_In1"), (QList<int>{1, 1, 0, 1, 1, 0, 1, 1, 0, 1, 1, 0}));
    }

    void naiveLoopOverAShrinkingRangeSkipsRows()
    {
        // Why the patterns above exist: the row that leaves the view hands the cursor to its follower.
        ds::DataSet d(flatDef());
        for (int id = 1; id <= 4; ++id)
            addRow(d, id, 5);
        d.setIndexFieldNames(QStringLiteral("_In1"));
        d.setRange(5, 5);
        // Row 1 leaves and the cursor is on 2, then next goes to 3. Row 3 leaves, the cursor is on
        // 4, and next reaches the end. Rows 2 and 4 are never changed.
        for (d.first(); !d.eof(); d.next()) {
            d.edit();
            d.field(u"_In1").setAsInteger(0);
            d.post();
        }
        QCOMPARE(d.recordCount(), 2);
    }

    void filterTexts_data()
    {
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QList<int>>("ids");
        // And binds tighter than or, so this is two closed ranges of twenty rows each.
        QTest::newRow("two ranges, two blanks before or")
            << "_ID >= 1 and _ID <= 20  or _ID >= 65 and _ID <= 84" << (range(1, 20) + range(65, 84));
        QTest::newRow("sirens") << "_ID >= 21 and _ID <= 24 or _ID >= 85 and _ID <= 88" << (range(21, 24) + range(85, 88));
        // The blank after the 3 keeps out zones 30 to 39. What remains are the ids whose remainder
        // by 40 is 3.
        QTest::newRow("like with both wildcards") << "_Arg1 like '%ZONA 3 %'" << QList<int>{3, 43, 83, 123};
        // Without the blank, zones 30 to 39 match too. The keyword is in capitals here and in
        // small letters elsewhere.
        QTest::newRow("like prefix") << "_Arg1 LIKE '%ZONA 3%' and _ID < 40" << QList<int>{3, 30, 31, 32, 33, 34, 35, 36, 37, 38, 39};
        QTest::newRow("parentheses") << "(_ID < 3 or _ID > 126) and _In1 <> 0" << QList<int>{1, 2, 127, 128};
        QTest::newRow("not") << "not (_ID > 2)" << QList<int>{1, 2};
        QTest::newRow("equality with quoted text") << "_Nome = 'D7'" << QList<int>{7};
        QTest::newRow("field names ignore case") << "_nome = 'D7' OR _id = 9" << QList<int>{7, 9};
        // The underscore stands for exactly one character, so D1 to D9 match and D10 does not.
        QTest::newRow("underscore wildcard") << "_Nome like 'D_'" << range(1, 9);
        QTest::newRow("is null") << "_Nome is null" << QList<int>{};
        // Below 12, the rows 1, 10 and 11 have a zone that starts with 1 and drop out.
        QTest::newRow("not like") << "_Arg1 not like '%ZONA 1%' and _ID < 12" << QList<int>{2, 3, 4, 5, 6, 7, 8, 9};
        QTest::newRow("is not null") << "_Nome is not null and _ID <= 2" << QList<int>{1, 2};
    }
    void filterTexts()
    {
        QFETCH(QString, filter);
        QFETCH(QList<int>, ids);
        ds::DataSet d(flatDef());
        fillDevices(d);
        d.setFilter(filter);
        QCOMPARE(d.recordCount(), 128); // text alone filters nothing
        d.setFiltered(true);
        QCOMPARE(column(d), ids);
        d.setFiltered(false);
        // Switching the filter off keeps its text, so switching it on again gives the same rows
        // without setting the text anew.
        QCOMPARE(d.filter(), filter);
        QCOMPARE(d.recordCount(), 128);
        d.setFiltered(true);
        QCOMPARE(column(d), ids);
    }

    void escapedWildcardsMatchThemselves_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<bool>("matches");
        // Reads as anything, then 50, then a real percent sign, then anything.
        QTest::newRow("escaped percent in the middle") << "50% OFF" << "%50!%%" << true;
        QTest::newRow("escaped percent needs the sign") << "500 OFF" << "%50!%%" << false;
        QTest::newRow("escaped underscore needs an underscore") << "ZONA_1" << "%A!_1%" << true;
        QTest::newRow("escaped underscore is not any character") << "ZONA 1" << "%A!_1%" << false;
        QTest::newRow("escaped escape") << "a!b" << "%!!%" << true;
        // The underscore takes the first x, the next x matches itself, the escaped sign matches
        // the percent, and the last wildcard takes yy.
        QTest::newRow("wildcards still work beside") << "xx%yy" << "_x!%%" << true;
    }
    void escapedWildcardsMatchThemselves()
    {
        QFETCH(QString, text);
        QFETCH(QString, pattern);
        QFETCH(bool, matches);
        // The matcher is called directly first, so a failure here can be told from one in the
        // parsing of the filter text below.
        QCOMPARE(ds::likeMatch(text, pattern, QLatin1Char('!')), matches);
        // The same through a filter text.
        ds::TableDef def("CDSet_T", "_ID");
        def.integer("_ID");
        def.wideText("_Nome", 30);
        ds::DataSet d(def);
        d.append();
        d.field(0).setAsInteger(1);
        d.field(1).setAsString(text);
        d.post();
        // The argument is put in once and not scanned again, so percent signs inside the pattern
        // are left alone.
        d.setFilter(QStringLiteral("_Nome like '%1' escape '!'").arg(pattern));
        d.setFiltered(true);
        QCOMPARE(d.recordCount(), matches ? 1 : 0);
    }

    void filterOnDateTimeText()
    {
        ds::TableDef def("CDSet_Log", "_DataOra1");
        def.integer("_ID");
        def.dateTime("_DataOra1");
        ds::DataSet d(def);
        const QDateTime base(QDate(2023, 5, 6), QTime(10, 0, 0), Qt::UTC);
        for (int i = 0; i < 5; ++i) {
            d.append();
            d.field(0).setAsInteger(i);
            // The rows are one minute apart starting at 10:00, so the id is also the minute.
            d.field(1).setAsDateTime(base.addSecs(i * 60));
            d.post();
        }
        // The date in the text is day first: 06/05/2023 is the sixth of May.
        d.setFilter(QStringLiteral("_DataOra1 = '06/05/2023 10:02:00'"));
        d.setFiltered(true);
        QCOMPARE(column(d), QList<int>{2});
        // The filter is already on, so the new text takes effect at once and leaves minutes 3 and
        // 4.
        d.setFilter(QStringLiteral("_DataOra1 >= '06/05/2023 10:03:00'"));
        QCOMPARE(column(d), (QList<int>{3, 4}));
    }

    void badFilterTextsAreClearErrors_data()
    {
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QString>("says");
        // The second value is a part of the message and not the whole of it, so the wording around
        // it may change.
        QTest::newRow("unknown field") << "_Nope = 1" << "no field named '_Nope'";
        QTest::newRow("missing parenthesis") << "(_ID = 1" << "missing ')'";
        QTest::newRow("open quote") << "_Nome = 'abc" << "unterminated";
        QTest::newRow("dangling and") << "_ID = 1 and" << "ends too early";
        QTest::newRow("no operator") << "_ID 5" << "comparison is expected";
        QTest::newRow("like without text") << "_Nome like 5" << "quoted pattern";
        QTest::newRow("wrong constant type") << "_ID = 'abc'" << "does not fit";
        QTest::newRow("stray character") << "_ID = 1 ; drop" << "unexpected ';'";
        QTest::newRow("escape of two characters") << "_Nome like 'D%' escape '!!'" << "one quoted character";
    }
    void badFilterTextsAreClearErrors()
    {
        QFETCH(QString, filter);
        QFETCH(QString, says);
        ds::DataSet d(flatDef());
        fillDevices(d);
        // A good filter is set and switched on first, so that the end of the test can show that a
        // refused one did not replace it.
        d.setFilter(QStringLiteral("_ID <= 3"));
        d.setFiltered(true);
        try {
            // The error has to come from setting the text itself and not from a later reading of
            // rows.
            d.setFilter(filter);
            QFAIL("no error");
        } catch (const ds::Error &e) {
            QVERIFY2(e.message().contains(says), qPrintable(e.message()));
            // The message must also name the table, so that the reader knows which data set the
            // filter was meant for.
            QVERIFY2(e.message().contains(QLatin1String("CDSet_Flat")), qPrintable(e.message()));
        }
        // The old filter stays in force.
        QCOMPARE(d.filter(), QStringLiteral("_ID <= 3"));
        QCOMPARE(column(d), (QList<int>{1, 2, 3}));
    }

    void rangeAndFilterCombine()
    {
        ds::DataSet d(flatDef());
        fillDevices(d);
        d.setIndexFieldNames(QStringLiteral("_In1"));
        d.setRange(2, 2);
        // The ids with remainder 2 run from 2 to 127 in steps of 5, which makes 26.
        QCOMPARE(d.recordCount(), 26);
        d.setFilter(QStringLiteral("_ID < 30"));
        d.setFiltered(true);
        QCOMPARE(column(d), (QList<int>{2, 7, 12, 17, 22, 27}));
        d.cancelRange();
        // Without the range, the filter alone is left and shows ids 1 to 29.
        QCOMPARE(d.recordCount(), 29);
        d.setRange(2, 2);
        d.setFiltered(false);
        QCOMPARE(d.recordCount(), 26);
    }

    void recNoFollowsOrderRangeAndFilter_data()
    {
        QTest::addColumn<QString>("index");
        QTest::addColumn<int>("low");
        QTest::addColumn<int>("high");
        QTest::addColumn<QString>("filter");
        QTest::addColumn<int>("recNoOfId12");
        QTest::addColumn<int>("count");
        // A low limit of -1 means that no range is set, and an empty filter text means no filter.
        QTest::newRow("by _ID") << "_ID" << -1 << -1 << "" << 12 << 20;
        // Four rows with remainder 0 and four with 1 come first. Then 2, 7 and 12 follow, which
        // puts id 12 at 4 + 4 + 3 = 11.
        QTest::newRow("by _In1") << "_In1" << -1 << -1 << "" << 11 << 20;
        QTest::newRow("range on _In1") << "_In1" << 2 << 2 << "" << 3 << 4;
        QTest::newRow("filter") << "_ID" << -1 << -1 << "_ID > 10" << 2 << 10;
        // From id 10 on, remainders 2 to 4 leave 12, 17, 13, 18, 14, 19 in this order, so id 12 is
        // the first of six.
        QTest::newRow("range and filter") << "_In1" << 2 << 4 << "_ID >= 10" << 1 << 6;
    }
    void recNoFollowsOrderRangeAndFilter()
    {
        QFETCH(QString, index);
        QFETCH(int, low);
        QFETCH(int, high);
        QFETCH(QString, filter);
        QFETCH(int, recNoOfId12);
        QFETCH(int, count);
        ds::DataSet d(flatDef());
        for (int id = 1; id <= 20; ++id)
            addRow(d, id, id % 5);
        d.setIndexFieldNames(index);
        if (low >= 0)
            d.setRange(low, high);
        if (!filter.isEmpty()) {
            d.setFilter(filter);
            d.setFiltered(true);
        }
        QCOMPARE(d.recordCount(), count);
        // Record numbers start at 1, so 0 can only mean that id 12 was not in the view.
        int found = 0;
        for (int n = 1; n <= d.recordCount(); ++n) {
            d.setRecNo(n);
            // Each record number that is set must read back the same, whatever order, range or
            // filter is active.
            QCOMPARE(d.recNo(), n);
            if (d.field(u"_ID").asInteger() == 12)
                found = n;
        }
        QCOMPARE(found, recNoOfId12);
    }

    void rowsFollowEditsIntoAndOutOfTheView()
    {
        ds::DataSet d(flatDef());
        fillDevices(d);
        d.setFilter(QStringLiteral("_In1 = 0"));
        d.setFiltered(true);
        // The ids divisible by 5 from 5 to 125.
        QCOMPARE(d.recordCount(), 25);
        addRow(d, 200, 0);
        QCOMPARE(d.recordCount(), 26);
        QCOMPARE(d.field(u"_ID").asInteger(), 200);
        addRow(d, 201, 1); // posted outside the filter: not shown
        QCOMPARE(d.recordCount(), 26);
        d.first();
        d.edit();
        // The first visible row is 5. With _In1 3 it no longer fits the filter, so it leaves on
        // post and the cursor goes to the next visible row, 10.
        d.field(u"_In1").setAsInteger(3);
        d.post();
        QCOMPARE(d.recordCount(), 25);
        QCOMPARE(d.field(u"_ID").asInteger(), 10);
    }
};

TREMAVO_TEST(TstDataSetViews)
#include "tst_views.moc"
