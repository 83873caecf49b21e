/*
 * Checks how TDM deletes installations and how it stores or drops pending edits. fillInstallation
 * builds one root row with nested rows three levels deep, and countAll counts them again for the
 * current root row, so a test can compare the counts of the surviving installations before and
 * after a deletion. Both work through the TDM's own table cursors, so CDSet_Tremavo must stand on
 * the wanted row before a test counts or edits. Refusals come from beforeDelete and beforePost
 * hooks that throw ds::Error, which must reach the test as a TDMResult.
 */
#include "support/TestRegistry.h"
#include "model/TDM.h"

#include <QTest>

namespace {

// The new row stays current after the post, so the caller can go on to fill its nested tables.
// `_Nome` is looked up only when a name is given, which lets tables without that field be filled
// too.
void appendRow(ds::DataSet &t, int id, const QString &name = QString())
{
    t.append();
    t.field(0).setAsInteger(id);
    if (!name.isEmpty())
        t.fieldByName(u"_Nome").setAsString(name);
    t.post();
}

// One installation with rows in every table, nested ones included: `rows` per table.
void fillInstallation(TDM &dm, int id, int rows)
{
    appendRow(*dm.CDSet_Tremavo, id);
    // Only tables directly under the root are driven from here; deeper ones are reached through
    // the nested fields of the row just posted.
    for (const model::TableSpec &t : model::schemaTables()) {
        if (model::schemaDepth(t.id) != 1)
            continue;
        ds::DataSet *set = dm.table(t.id);
        for (int r = 1; r <= rows; ++r) {
            set->append();
            set->field(0).setAsInteger(r);
            // The row number doubles as the day of January 2024, so `rows` must not go above 31;
            // the tests here use 4 at most.
            if (t.id == model::TableId::Log)
                dm.CDSet_Log_DataOra1->setAsDateTime(QDateTime(QDate(2024, 1, r), QTime(8, 0)));
            set->post();
            for (size_t f = 0; f < t.fields.size(); ++f) {
                if (t.fields[f].kind != model::FieldKind::Nested)
                    continue;
                ds::DataSet *child = set->field(int(f)).nestedDataSet();
                // With `rows` = 2, a table with one nested field, whose child has one nested field
                // too, gets 2 rows, 2 * 2 = 4 child rows and 4 * 1 = 4 rows below those, so it
                // adds 10 to countAll.
                for (int c = 1; c <= rows; ++c) {
                    appendRow(*child, c);
                    for (int g = 0; g < child->fieldCount(); ++g)
                        if (child->field(g).type() == ds::FieldType::Nested)
                            appendRow(*child->field(g).nestedDataSet(), 1);
                }
            }
        }
    }
}

// Counts the rows below the current installation, not the installation row itself. The walk moves
// the nested cursors to eof, so select the wanted rows again afterwards.
int countAll(TDM &dm)
{
    int n = 0;
    for (const model::TableSpec &t : model::schemaTables()) {
        if (model::schemaDepth(t.id) != 1)
            continue;
        ds::DataSet *set = dm.table(t.id);
        for (set->first(); !set->eof(); set->next()) {
            ++n;
            for (int f = 0; f < set->fieldCount(); ++f) {
                if (set->field(f).type() != ds::FieldType::Nested)
                    continue;
                ds::DataSet *child = set->field(f).nestedDataSet();
                for (child->first(); !child->eof(); child->next()) {
                    ++n;
                    // This level is counted without a walk, so rows nested any deeper would be
                    // missed; fillInstallation makes none.
                    for (int g = 0; g < child->fieldCount(); ++g)
                        if (child->field(g).type() == ds::FieldType::Nested)
                            n += child->field(g).nestedDataSet()->recordCount();
                }
            }
        }
    }
    return n;
}

} // namespace

// Qt Test runs each private slot as a test, and a slot ending in _data feeds the one of the same
// name, once per row.
class TstDeleteMaster : public QObject {
    Q_OBJECT
private slots:
    void deletesOnlyTheCurrentInstallation_data()
    {
        QTest::addColumn<int>("victim");
        QTest::newRow("first") << 1;
        QTest::newRow("middle") << 2;
        QTest::newRow("last") << 3;
    }
    void deletesOnlyTheCurrentInstallation()
    {
        QFETCH(int, victim);
        TDM dm;
        QList<int> before;
        // The installations get 2, 3 and 4 rows per table, so their counts differ and rows removed
        // from the wrong one would show.
        for (int inst = 1; inst <= 3; ++inst)
            fillInstallation(dm, inst * 100, inst + 1);
        for (int inst = 1; inst <= 3; ++inst) {
            dm.CDSet_Tremavo->setRecNo(inst);
            before << countAll(dm);
        }
        // The counting loop ends on the third installation, so the victim has to be made current
        // again. The detail tables must then follow it: victim 2 was filled with 3 rows.
        dm.CDSet_Tremavo->setRecNo(victim);
        QCOMPARE(dm.CDSet_DeviceRadioZirel->recordCount(), victim + 1);
        QCOMPARE(dm.CDSet_Scenary->recordCount(), victim + 1);
        // a pending change is stored, not lost in the middle of the deletion
        dm.CDSet_Ingressi->edit();
        dm.CDSet_Ingressi_Nome->setAsString("pending");

        QVERIFY(dm.DeleteMasterRecord().ok());

        QCOMPARE(dm.CDSet_Tremavo->recordCount(), 2);
        QList<int> ids, after;
        for (int r = 1; r <= 2; ++r) {
            dm.CDSet_Tremavo->setRecNo(r);
            ids << dm.CDSet_Tremavo_ID->asInteger();
            after << countAll(dm);
        }
        QList<int> expectedIds{100, 200, 300};
        // Victim 2 leaves ids 100 and 300 with the first and third counts, so the survivors must
        // also keep their order.
        expectedIds.removeAt(victim - 1);
        before.removeAt(victim - 1);
        QCOMPARE(ids, expectedIds);
        QCOMPARE(after, before);
        // nothing of the deleted installation is left in the rows the root holds
        QCOMPARE(dm.CDSet_Tremavo->store()->rowCount(), 2);
    }

    void nothingToDelete()
    {
        TDM dm;
        // With no installation at all, the deletion succeeds and does nothing.
        QVERIFY(dm.DeleteMasterRecord().ok());
        QCOMPARE(dm.CDSet_Tremavo->recordCount(), 0);
        fillInstallation(dm, 1, 1);
        QVERIFY(dm.DeleteMasterRecord().ok());
        QVERIFY(dm.CDSet_Tremavo->isEmpty());
        QVERIFY(dm.CDSet_Ingressi->isEmpty());
        QVERIFY(dm.CDSet_Scenary->isEmpty());
        QCOMPARE(dm.CDSet_Tremavo->store()->rowCount(), 0);
    }

    // A refused deletion reaches the caller with the rule's words; nothing is thrown.
    void aRefusalComesBackAsAResult()
    {
        TDM dm;
        for (int inst = 1; inst <= 3; ++inst)
            fillInstallation(dm, inst, 1);
        // The table name, field and text given to ds::Error are the parts that message() joins
        // into "CDSet_Tremavo._ID: kept".
        dm.CDSet_Tremavo->beforeDelete = [](ds::DataSet &t) {
            if (t.fieldByName(u"_ID").asInteger() == 2)
                throw ds::Error(t.name(), QStringLiteral("_ID"), QStringLiteral("kept"));
        };
        dm.CDSet_Tremavo->setRecNo(2);
        const TDMResult one = dm.DeleteMasterRecord();
        QCOMPARE(one.code(), TDMError::Refused);
        QCOMPARE(one.message(), QStringLiteral("CDSet_Tremavo._ID: kept"));
        QCOMPARE(dm.CDSet_Tremavo->recordCount(), 3);

        // Every installation, first to last: the refusal stops it at the second.
        const TDMResult all = dm.DeleteAllInstallations();
        QCOMPARE(all.code(), TDMError::Refused);
        QCOMPARE(all.message(), QStringLiteral("CDSet_Tremavo._ID: kept"));
        // Id 1 was deleted before id 2 refused, and it is not brought back, so ids 2 and 3 remain.
        QCOMPARE(dm.CDSet_Tremavo->recordCount(), 2);
        dm.CDSet_Tremavo->beforeDelete = nullptr;
        QVERIFY(dm.DeleteAllInstallations().ok());
        QVERIFY(dm.CDSet_Tremavo->isEmpty());
        QCOMPARE(dm.CDSet_Tremavo->store()->rowCount(), 0);
        QVERIFY(dm.DeleteAllInstallations().ok());
    }

    // Post stores a row in Edit or Insert state as post() does; CheckBrowseMode drops an
    // unchanged one. A refused change stays pending and comes back as a result.
    void postPaths_data()
    {
        QTest::addColumn<bool>("viaCheckBrowseMode");
        QTest::addColumn<bool>("changed");
        QTest::addColumn<bool>("refused");
        // `posts` is how often beforePost must run and `pending` whether the row must still be in
        // Edit. A refused post counts as 1, because the hook counts before it throws.
        QTest::addColumn<int>("posts");
        QTest::addColumn<bool>("pending");
        QTest::newRow("post, changed") << false << true << false << 1 << false;
        QTest::newRow("post, unchanged") << false << false << false << 1 << false;
        QTest::newRow("post, refused") << false << true << true << 1 << true;
        QTest::newRow("check, changed") << true << true << false << 1 << false;
        QTest::newRow("check, unchanged: dropped") << true << false << false << 0 << false;
        QTest::newRow("check, refused") << true << true << true << 1 << true;
    }
    void postPaths()
    {
        QFETCH(bool, viaCheckBrowseMode);
        QFETCH(bool, changed);
        QFETCH(bool, refused);
        QFETCH(int, posts);
        QFETCH(bool, pending);
        TDM dm;
        fillInstallation(dm, 1, 1);
        int seen = 0;
        dm.CDSet_Tremavo->beforePost = [&](ds::DataSet &t) {
            ++seen;
            if (refused)
                throw ds::Error(t.name(), QStringLiteral("_NomeCliente"), QStringLiteral("no"));
        };
        dm.CDSet_Tremavo->edit();
        if (changed)
            dm.CDSet_Tremavo_NomeCliente->setAsString(QStringLiteral("Farmacia Soler"));
        const TDMResult r = viaCheckBrowseMode ? dm.CheckBrowseMode(*dm.CDSet_Tremavo) : dm.Post(*dm.CDSet_Tremavo);
        QCOMPARE(seen, posts);
        QCOMPARE(dm.CDSet_Tremavo->state(), pending ? ds::State::Edit : ds::State::Browse);
        QCOMPARE(r.ok(), !refused);
        // The data rows with `refused` set also have `changed` set, and the last check here relies
        // on that.
        if (refused) {
            QCOMPARE(r.code(), TDMError::Refused);
            QCOMPARE(r.message(), QStringLiteral("CDSet_Tremavo._NomeCliente: no"));
            QCOMPARE(dm.CDSet_Tremavo_NomeCliente->asString(), QStringLiteral("Farmacia Soler"));
        }
        // A table at rest: nothing to store.
        dm.CDSet_Tremavo->beforePost = nullptr;
        // Without the cancel the row would still be in Edit, and Post below would store it instead
        // of meeting a table at rest.
        if (refused)
            dm.CDSet_Tremavo->cancel();
        QVERIFY(dm.Post(*dm.CDSet_Tremavo).ok());
        QVERIFY(dm.CheckBrowseMode(*dm.CDSet_Tremavo).ok());
        QCOMPARE(dm.CDSet_Tremavo->state(), ds::State::Browse);
    }
};

// A Q_OBJECT class declared in a .cpp needs its .moc included in that same file, so the include
// that follows must stay and match the file name.
TREMAVO_TEST(TstDeleteMaster)
#include "tst_deletemaster.moc"
