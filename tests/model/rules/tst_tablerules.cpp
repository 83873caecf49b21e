/*
 * Checks the rules that the data module ties to its tables: which handlers are bound, when a grid
 * insert is refused, and what a delete takes with it. The first two tests compare a bare module
 * with the schema, while the others build their own fixture for a given model and work on its
 * rows. Because of this, rows removed by one case do not affect the next. Nested tables are
 * reached by first placing their parent tables on a row, so the order of cursor moves matters
 * throughout.
 */
#include "support/TestRegistry.h"
#include "RulesFixture.h"

#include <QTest>

using model::FieldRule;
using model::TableId;

// Qt Test runs each slot ending in _data first, then calls the slot of the same name once for each
// row it added. A failing QVERIFY or QCOMPARE returns from the slot at once, so the checks after
// it do not run for that row.
class TstTableRules : public QObject {
    Q_OBJECT

private slots:
    // Every field the structure marks with a rule has its handler, and no other field
    // has one: a rule hung on the wrong field, or forgotten, shows here.
    void rulesHangOnTheMarkedFields()
    {
        // Nothing is called on the module before the handlers are read, so they have to be bound
        // by the time its constructor returns.
        TDM dm;
        for (const model::TableSpec &t : model::schemaTables()) {
            ds::DataSet &set = *dm.table(t.id);
            for (size_t i = 0; i < t.fields.size(); ++i) {
                const bool marked = t.fields[i].rule != FieldRule::None;
                // The index runs over the schema's field list and is used directly on the data
                // set, so both must keep the same field order. Comparing the two flags for
                // equality catches a missing handler as well as an extra one.
                const bool bound = bool(set.field(int(i)).onChange());
                QVERIFY2(marked == bound, qPrintable(set.name() + u'.' + set.field(int(i)).name()));
            }
        }
    }

    void checksHangOnTheirTables()
    {
        TDM dm;
        // The list is exact in both directions: a table that gains or loses a beforeInsert handler
        // fails here until its name is added or removed.
        const QStringList inserts{
            "CDSet_Ingressi", "CDSet_Uscite", "CDSet_Utenti", "CDSet_ExpRadio", "CDSet_ContactID", "CDSet_Phone",
            "CDSet_ExpIngressi", "CDSet_ExpUscite", "CDSet_Tastiere", "CDSet_Prese", "CDSet_Parziali", "CDSet_Group",
            "CDSet_DeviceRadio", "CDSet_ContactID_Eventi", "CDSet_Time_Utenti", "CDSet_Time_Parziali",
            "CDSet_Time_Uscite", "CDSet_Time_Day", "CDSet_Time_Timers", "CDSet_Time_Esclusione_Data", "CDSet_ExpGSM",
            "CDSet_Messaggi", "CDSet_DeviceRadioZirel"};
        // These are tables whose rows own nested rows, such as a day with its timers. The delete
        // tests below exercise the cascade for each of them.
        const QStringList deletes{"CDSet_Group", "CDSet_Parziali", "CDSet_Prese", "CDSet_Time_Day",
                                  "CDSet_Time_Timers", "CDSet_Uscite"};
        for (const model::TableSpec &t : model::schemaTables()) {
            const QString name = QLatin1String(t.name);
            QVERIFY2(bool(dm.table(t.id)->beforeInsert) == inserts.contains(name), qPrintable(name));
            QVERIFY2(bool(dm.table(t.id)->beforeDelete) == deletes.contains(name), qPrintable(name));
        }
    }

    void gridInsertStopsAtTheLimit_data()
    {
        // The columns must match the order and types of the values streamed by the row helper,
        // because Qt Test asserts on a mismatch.
        QTest::addColumn<int>("model");
        QTest::addColumn<QString>("path");   // table positions leading to the table
        QTest::addColumn<QString>("table");
        QTest::addColumn<int>("deleteFirst"); // rows removed before the grid insert
        QTest::addColumn<bool>("refused");

        const auto row = [](const char *name, int model, const char *path, const char *table, int del, bool refused) {
            QTest::newRow(name) << model << QString::fromLatin1(path) << QString::fromLatin1(table) << del << refused;
        };
        // Where a row name reads "n of m", n is the number of rows present just before the grid
        // insert and m is the limit. The table can hold more rows than the limit allows, as here
        // with 64 against 4, and the insert is still refused.
        row("zones model 1, 64 of 4", 1, "", "CDSet_Ingressi", 0, true);
        row("zones model 3, 64 of 8", 3, "", "CDSet_Ingressi", 0, true);
        // This row and the next sit on either side of the boundary: 64 - 56 = 8 rows reach the
        // limit of 8 and are refused, while 64 - 57 = 7 leave room for one more.
        row("zones model 3, 8 of 8", 3, "", "CDSet_Ingressi", 56, true);
        row("zones model 3, 7 of 8", 3, "", "CDSet_Ingressi", 57, false);
        row("outputs model 4, 8 of 8", 4, "", "CDSet_Uscite", 0, true);
        row("outputs model 4, 7 of 8", 4, "", "CDSet_Uscite", 1, false);
        row("outputs model 1, 8 of 4", 1, "", "CDSet_Uscite", 0, true);
        row("outputs model 6, 16 of 17", 6, "", "CDSet_Uscite", 1, false);
        row("timer outputs model 7, 14 of 14", 7, "CDSet_Time_Day:3/CDSet_Time_Timers:2", "CDSet_Time_Uscite", 0, true);
        row("timer outputs model 6, 16 of 17", 6, "CDSet_Time_Day:3/CDSet_Time_Timers:2", "CDSet_Time_Uscite", 1, false);
        row("users model 2, 32 of 32", 2, "", "CDSet_Utenti", 0, true);
        row("users model 2, 31 of 32", 2, "", "CDSet_Utenti", 1, false);
        row("timer users, 64 of 64", 3, "CDSet_Time_Day:1/CDSet_Time_Timers:1", "CDSet_Time_Utenti", 0, true);
        row("partitions, 4 of 4", 4, "", "CDSet_Parziali", 0, true);
        row("timer partitions, 7 of 8", 3, "CDSet_Time_Day:7/CDSet_Time_Timers:8", "CDSet_Time_Parziali", 1, false);
        row("groups", 3, "", "CDSet_Group", 0, true);
        row("days", 3, "", "CDSet_Time_Day", 0, true);
        row("timers, 4 of 4", 1, "CDSet_Time_Day:2", "CDSet_Time_Timers", 0, true);
        row("timers, 3 of 4", 1, "CDSet_Time_Day:2", "CDSet_Time_Timers", 1, false);
        row("exclusion periods", 3, "", "CDSet_Time_Esclusione_Data", 0, true);
        row("telephones", 3, "", "CDSet_Phone", 0, true);
        row("input expansions", 2, "", "CDSet_ExpIngressi", 0, true);
        row("output expansions", 5, "", "CDSet_ExpUscite", 0, true);
        row("readers", 3, "", "CDSet_Prese", 0, true);
        row("radio expansions model 7", 7, "", "CDSet_ExpRadio", 0, true);
        // With a limit of zero, even an empty table refuses the insert.
        row("gsm model 7, 0 of 0", 7, "", "CDSet_ExpGSM", 0, true);
        row("gsm model 3, 0 of 1", 3, "", "CDSet_ExpGSM", 1, false);
        row("433 devices", 3, "", "CDSet_DeviceRadio", 0, true);
        row("receivers", 3, "", "CDSet_ContactID", 0, true);
        row("contact id events, 92 of 28", 3, "", "CDSet_ContactID_Eventi", 0, true);
        row("keypads", 3, "", "CDSet_Tastiere", 0, true);
        row("message words, 187", 3, "", "CDSet_Messaggi", 0, true);
        row("message words, 186", 3, "", "CDSet_Messaggi", 1, false);
        row("868 devices", 3, "", "CDSet_DeviceRadioZirel", 0, true);
        row("868 devices, 127 of 128", 3, "", "CDSet_DeviceRadioZirel", 1, false);
        // Tables without a limit.
        row("installations", 3, "", "CDSet_Tremavo", 0, false);
        // None of these tables appears in the insert list of checksHangOnTheirTables, so a grid
        // insert goes through with all rows still present.
        row("ip modules", 3, "", "CDSet_ExpIP", 0, false);
        row("event log", 3, "", "CDSet_Log", 0, false);
        row("system events", 3, "", "CDSet_Eventi_Sistema", 0, false);
        row("reader leds", 3, "CDSet_Prese:1", "CDSet_Leds", 0, false);
    }
    void gridInsertStopsAtTheLimit()
    {
        QFETCH(int, model);
        QFETCH(QString, path);
        QFETCH(QString, table);
        QFETCH(int, deleteFirst);
        QFETCH(bool, refused);
        RulesFixture f(model);
        // Splitting an empty string still gives one empty step, hence the guard. For
        // "CDSet_Time_Day:3/CDSet_Time_Timers:2" the day table moves to row 3 first, then the
        // timer table to row 2 within that day; the other order would pick a timer of the wrong
        // day.
        if (!path.isEmpty())
            for (const QString &step : path.split(u'/'))
                f->tableByName(step.section(u':', 0, 0))->setRecNo(step.section(u':', 1).toInt());
        ds::DataSet &t = *f->tableByName(table);
        // remove() acts on the current row, so the cursor is sent to the end before each removal.
        for (int i = 0; i < deleteFirst; ++i) {
            t.last();
            t.remove();
        }
        const int before = t.recordCount();
        // Refusable::Yes marks the insert as one the limit may turn down, as for a user typing in
        // a grid.
        t.append(ds::Refusable::Yes);
        QCOMPARE(t.lastInsertRefused(), refused);
        if (refused) {
            QCOMPARE(t.state(), ds::State::Browse);
            QCOMPARE(t.recordCount(), before);
        } else {
            // Cancelling drops the pending row, so the plain append below starts from the same row
            // count.
            QCOMPARE(t.state(), ds::State::Insert);
            t.cancel();
        }
        // Code is never refused.
        t.append();
        // At the same count, a plain append must succeed even where the grid insert was just
        // refused, and it must also clear the refused flag left by that attempt.
        QCOMPARE(t.state(), ds::State::Insert);
        QVERIFY(!t.lastInsertRefused());
        t.cancel();
    }

    // The limit counts every device of the installation, also those a page filter hides.
    void limitCountsRowsHiddenByAFilter()
    {
        RulesFixture f(3);
        ds::DataSet &t = *f->CDSet_DeviceRadioZirel;
        t.setFilter(QStringLiteral("_ID >= 17 and _ID <= 32"));
        t.setFiltered(true);
        // The filter shows 16 rows while the table is full at 128. A check based on the visible
        // count would accept the insert.
        QCOMPARE(t.recordCount(), 16);
        t.append(ds::Refusable::Yes);
        QVERIFY(t.lastInsertRefused());
    }

    // The limit follows the model of the installation selected last.
    void limitFollowsTheSelectedModel()
    {
        RulesFixture f(3);
        ds::DataSet &t = *f->CDSet_Utenti;
        for (int i = 0; i < 40; ++i) {
            t.last();
            t.remove();
        }
        // Model 3 starts with 64 users, so removing 40 leaves 24, which is below the limits of
        // both models used here.
        t.append(ds::Refusable::Yes); // 24 of 64
        QVERIFY(!t.lastInsertRefused());
        t.cancel();
        f->SelectSystem(1);           // 24 of 32
        t.append(ds::Refusable::Yes);
        QVERIFY(!t.lastInsertRefused());
        t.cancel();
        // Plain appends fill the table from 24 to 32 rows. The next grid insert is then refused at
        // 32, which would still be allowed under the limit of 64 of the model the fixture started
        // with.
        while (t.recordCount() < 32) {
            t.append();
            t.post();
        }
        t.append(ds::Refusable::Yes); // 32 of 32
        QVERIFY(t.lastInsertRefused());
    }

    // Deleting a row deletes its nested rows first, through their own tables, so their
    // own checks run: counted by the rows each nested table sees deleted.
    void deleteCascades_data()
    {
        QTest::addColumn<int>("model");
        QTest::addColumn<QString>("path");    // the row to delete, outermost first
        QTest::addColumn<QString>("watched"); // a nested table
        QTest::addColumn<int>("deleted");     // its rows deleted one by one
        const auto row = [](const char *name, int model, const char *path, const char *watched, int n) {
            QTest::newRow(name) << model << QString::fromLatin1(path) << QString::fromLatin1(watched) << n;
        };
        row("group: its partitions", 3, "CDSet_Group:2", "CDSet_Partial", 8);
        row("partition: its zones", 1, "CDSet_Parziali:3", "CDSet_Zone", 4);
        row("reader: its leds", 3, "CDSet_Prese:8", "CDSet_Leds", 8);
        row("day: its timers", 3, "CDSet_Time_Day:4", "CDSet_Time_Timers", 8);
        // Expected counts multiply down the levels: 8 timers with 64 users each give 512
        // deletions. Model 1 has only 4 timers a day and 4 partitions, so its row below expects
        // 16.
        row("day: users under its timers", 3, "CDSet_Time_Day:4", "CDSet_Time_Utenti", 8 * 64);
        row("day: partitions under its timers", 1, "CDSet_Time_Day:1", "CDSet_Time_Parziali", 4 * 4);
        row("day: outputs under its timers", 7, "CDSet_Time_Day:7", "CDSet_Time_Uscite", 8 * 14);
        row("timer: its users", 3, "CDSet_Time_Day:2/CDSet_Time_Timers:5", "CDSet_Time_Utenti", 64);
        row("timer: its partitions", 3, "CDSet_Time_Day:2/CDSet_Time_Timers:5", "CDSet_Time_Parziali", 8);
        row("timer: its outputs", 3, "CDSet_Time_Day:2/CDSet_Time_Timers:5", "CDSet_Time_Uscite", 17);
    }
    void deleteCascades()
    {
        QFETCH(int, model);
        QFETCH(QString, path);
        QFETCH(QString, watched);
        QFETCH(int, deleted);
        RulesFixture f(model);
        // After the loop this points to the table of the last step, placed on the row to delete;
        // the earlier steps only select its parents.
        ds::DataSet *victim = nullptr;
        for (const QString &step : path.split(u'/')) {
            victim = f->tableByName(step.section(u':', 0, 0));
            victim->setRecNo(step.section(u':', 1).toInt());
        }
        int seen = 0;
        // The hook fires only for rows deleted through the watched table itself, so rows dropped
        // directly from storage would leave the count short.
        f->tableByName(watched)->afterDelete = [&seen](ds::DataSet &) { ++seen; };
        const auto before = rowsOfCurrentInstallation(*f);
        const int victimRows = victim->recordCount();
        victim->remove();
        QCOMPARE(seen, deleted);
        QCOMPARE(victim->recordCount(), victimRows - 1);
        const auto after = rowsOfCurrentInstallation(*f);
        // The totals cover the whole installation, not just the current parent, so rows wrongly
        // taken from a sibling show up here even when the hook count is right.
        QCOMPARE(after.at(watched), before.at(watched) - deleted);
    }

    // The deleted day takes exactly its timers and their three copies.
    void deletingADayLeavesTheOtherDays()
    {
        RulesFixture f(3);
        const auto before = rowsOfCurrentInstallation(*f);
        f->CDSet_Time_Day->setRecNo(3);
        f->CDSet_Time_Day->remove();
        const auto after = rowsOfCurrentInstallation(*f);
        // Model 3 has 7 days of 8 timers. Six days remain, so 6 * 8 = 48 timers, each with 64
        // users, 8 partitions and 17 outputs.
        QCOMPARE(after.at("CDSet_Time_Day"), 6);
        QCOMPARE(after.at("CDSet_Time_Timers"), 48);
        QCOMPARE(after.at("CDSet_Time_Utenti"), 48 * 64);
        QCOMPARE(after.at("CDSet_Time_Parziali"), 48 * 8);
        QCOMPARE(after.at("CDSet_Time_Uscite"), 48 * 17);
        // The exclusion periods share the name prefix but do not hang under a day, so they are
        // compared with the unaffected tables.
        for (const auto &[table, n] : before)
            if (!table.startsWith(u"CDSet_Time_") || table == u"CDSet_Time_Esclusione_Data")
                QCOMPARE(after.at(table), n);
        QCOMPARE(f->CDSet_Time_Day_Nome->asString(), QStringLiteral("Miercoles")); // day 4 moved up
    }

    void deletingAnOutputDeletesItsLinks()
    {
        RulesFixture f(3);
        ds::DataSet &outs = *f->CDSet_Uscite;
        // Links belong to the current output, so output 2 has to be selected before they are
        // appended.
        outs.setRecNo(2);
        for (int z : {1, 2, 3}) {
            f->CDSet_InLink->append();
            f->CDSet_InLink_ID->setAsInteger(z);
            f->CDSet_InLink->post();
        }
        f->CDSet_UserLink->append();
        f->CDSet_UserLink_ID->setAsInteger(7);
        f->CDSet_UserLink->post();
        int zones = 0, users = 0;
        f->CDSet_InLink->afterDelete = [&zones](ds::DataSet &) { ++zones; };
        f->CDSet_UserLink->afterDelete = [&users](ds::DataSet &) { ++users; };
        outs.remove();
        QCOMPARE(zones, 3);
        QCOMPARE(users, 1);
        QCOMPARE(outs.recordCount(), 16);
    }

    // Deleting one installation leaves every row of the others.
    void deleteMasterRecordKeepsTheOthers_data()
    {
        QTest::addColumn<int>("victim");
        QTest::newRow("first") << 1;
        QTest::newRow("middle") << 2;
        QTest::newRow("last") << 3;
    }
    void deleteMasterRecordKeepsTheOthers()
    {
        QFETCH(int, victim);
        // The three installations use different models and so differ in size, for example 4 timers
        // a day in model 1 against 8 in model 3. Rows taken from the wrong one therefore change
        // the counts.
        RulesFixture f(1);
        QVERIFY(f->AddDataSet(3).ok());
        QVERIFY(f->AddDataSet(7).ok());
        // Something in the tables the rules tie together.
        f->CDSet_Tremavo->setRecNo(victim);
        // Both edits land in the installation to be deleted, which was selected just before.
        setAt(*f->CDSet_Ingressi, 2, u"_TipoIngresso", QStringLiteral("Inalámbrica"));
        setAt(*f->CDSet_DeviceRadioZirel, 5, u"_In3", 2);
        // Index 0 stays unused so that the indexes match the record positions 1 to 3.
        std::map<QString, int> rows[4];
        QString names[4];
        for (int i = 1; i <= 3; ++i) {
            f->CDSet_Tremavo->setRecNo(i);
            rows[i] = rowsOfCurrentInstallation(*f);
            names[i] = f->CDSet_Tremavo_TipoCentrale->asString();
        }
        // The snapshot loop leaves the third installation current, and DeleteMasterRecord works on
        // the current one.
        f->CDSet_Tremavo->setRecNo(victim);
        QVERIFY(f->DeleteMasterRecord().ok());
        QCOMPARE(f->CDSet_Tremavo->recordCount(), 2);
        // The store is checked as well as the data set, so a row that is merely hidden from view
        // does not pass.
        QCOMPARE(f->CDSet_Tremavo->store()->rowCount(), 2);
        // k is the position after the deletion. With victim 2, installation 1 stays at position 1
        // and installation 3 is found at position 2.
        int k = 1;
        for (int i = 1; i <= 3; ++i) {
            if (i == victim)
                continue;
            f->CDSet_Tremavo->setRecNo(k++);
            QCOMPARE(f->CDSet_Tremavo_TipoCentrale->asString(), names[i]);
            QCOMPARE(rowsOfCurrentInstallation(*f), rows[i]);
        }
        // The deletion has to run without raising a warning to the user.
        QVERIFY(f.windows.warnings.isEmpty());
    }
};

// The class uses Q_OBJECT inside a .cpp, so the generated moc code has to be included after it.
TREMAVO_TEST(TstTableRules)
#include "tst_tablerules.moc"
