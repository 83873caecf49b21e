/*
 * Checks that TableModel shows the rows of a DataSet cursor and stays in step with it. A change
 * travels from the data set through a DataSource to the model, which answers with row signals or a
 * reset; in the other direction setData() writes through the same cursor. The cases share the
 * Setup fixture, a root table with nested zones, and mostly act on the cursor directly, then
 * compare what the model reports. A QAbstractItemModelTester is attached to every model here, so
 * an inconsistent signal or index fails the test even where no comparison looks for it.
 */
#include "support/TestRegistry.h"
#include "WidgetFixtures.h"
#include "platform/widgets/DataSource.h"
#include "platform/widgets/TableModel.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QTest>

using widgets::DataSource;
using widgets::GridColumn;
using widgets::TableModel;

namespace {

// One model wired to the zones nested in the root's current row. Members are destroyed in reverse
// order, so the tester goes before the model, the model before its source, and the source before
// the data set it points to.
struct Setup {
    ds::DataSet root{wfix::treeDef()};
    ds::DataSet &zones = root.nested(u"_Ingressi");
    DataSource source{QStringLiteral("DataSource_Ingressi"), &zones};
    TableModel model;
    std::unique_ptr<QAbstractItemModelTester> tester;

    // The rows are filled first and the tester is made last, so it begins with a populated model
    // and watches only what the test itself does. Every test that uses the default gets three
    // installations, the first of them holding zones 1, 2 and 3.
    explicit Setup(int installations = 3)
    {
        wfix::fill(root, installations);
        model.setDataSource(&source);
        model.setColumns({GridColumn(QStringLiteral("_ID")), GridColumn(QStringLiteral("_Nome"), QStringLiteral("NOMBRE")),
                          GridColumn(QStringLiteral("_EnablePzX")), GridColumn(QStringLiteral("_Code"))});
        tester = std::make_unique<QAbstractItemModelTester>(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    }

    // Reads the key column through the model, while cursorIds() reads the same field through the
    // data set; comparing the two shows whether the model's row order matches the cursor's.
    QStringList ids() const { return wfix::modelColumn(model, 0, Qt::EditRole); }
    QStringList cursorIds() { return wfix::cursorColumn(zones, u"_ID"); }
};

} // namespace

// Each slot builds its own data, so no test depends on what another one left behind.
class TstTableModel : public QObject {
    Q_OBJECT
private slots:
    // Goes through the roles of a text column and a Boolean column, then through the conditions
    // that make a cell editable.
    void rolesAndColumns()
    {
        Setup s;
        QCOMPARE(s.model.rowCount(), 3);
        QCOMPARE(s.model.columnCount(), 4);
        // A column made with a title shows it as its header; one made with the field name alone
        // falls back to that name.
        QCOMPARE(s.model.headerData(1, Qt::Horizontal).toString(), QStringLiteral("NOMBRE"));
        QCOMPARE(s.model.headerData(0, Qt::Horizontal).toString(), QStringLiteral("_ID"));
        const QModelIndex name = s.model.index(1, 1);
        // The display text is filled up with underscores by the field's mask, while the edit and
        // raw roles give the bare value. Code that compares or stores values must therefore not
        // read DisplayRole.
        QCOMPARE(name.data(Qt::DisplayRole).toString(), QStringLiteral("ZONA1-2_________"));
        QCOMPARE(name.data(Qt::EditRole).toString(), QStringLiteral("ZONA1-2"));
        QCOMPARE(name.data(TableModel::RawValueRole), QVariant(QStringLiteral("ZONA1-2")));
        QCOMPARE(name.data(TableModel::FieldIndexRole).toInt(), 1);
        // A check state exists for the Boolean column alone; a text cell returns an invalid
        // QVariant, which keeps a view from drawing a box there.
        QVERIFY(!name.data(Qt::CheckStateRole).isValid());
        QCOMPARE(s.model.index(0, 2).data(Qt::CheckStateRole).toInt(), int(Qt::Checked));
        QCOMPARE(s.model.index(1, 2).data(Qt::CheckStateRole).toInt(), int(Qt::Unchecked));
        QCOMPARE(s.model.index(1, 2).data(TableModel::RawValueRole).toBool(), false);
        // The lookup ignores case, so _enablepzx finds _EnablePzX in column 2. A field with no
        // column gives -1, even though the table does have it.
        QCOMPARE(s.model.columnOfField(u"_enablepzx"), 2);
        QCOMPARE(s.model.columnOfField(u"_Ritardo"), -1);

        // Typing is off until the grid allows it; then read-only fields stay closed.
        QVERIFY(!(s.model.flags(name) & Qt::ItemIsEditable));
        s.model.setEditable(true);
        QVERIFY(s.model.flags(name) & Qt::ItemIsEditable);
        // Column 3, _Code, stays closed although its GridColumn sets no readOnly, so the refusal
        // comes from the field and not from the column.
        QVERIFY(!(s.model.flags(s.model.index(0, 3)) & Qt::ItemIsEditable));
        // column() is copied into a local here, so the changed flag takes effect only once
        // setColumn() hands it back.
        GridColumn ro = s.model.column(1);
        ro.readOnly = true;
        s.model.setColumn(1, ro);
        QVERIFY(!(s.model.flags(name) & Qt::ItemIsEditable));
    }

    // Without a setColumns() call the model makes its columns from the table's fields. Two fields
    // of the root get none, hence fieldCount() - 2, and the last column made is _Nota.
    void automaticColumnsLeaveOutNestedFields()
    {
        ds::DataSet root{wfix::treeDef()};
        wfix::fill(root, 1);
        DataSource source(&root);
        TableModel model;
        // Attached before the data source, so the reset that brings in the first rows and columns
        // is checked as well.
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        model.setDataSource(&source);
        QCOMPARE(model.columnCount(), root.fieldCount() - 2);
        QCOMPARE(model.column(model.columnCount() - 1).fieldName, QStringLiteral("_Nota"));
        // The masked address shows its blanks even when empty.
        QCOMPARE(model.index(0, model.columnOfField(u"_Net_LocalIPAddress")).data().toString(),
                 QStringLiteral("   .   .   .   "));
    }

    void followsTheCursor_data()
    {
        QTest::addColumn<QString>("op");
        QTest::addColumn<QStringList>("ids");
        QTest::addColumn<int>("current");
        QTest::addColumn<QString>("indicator");
        // The pending row already counts: three zones plus the new one put the cursor on row 3.
        QTest::newRow("append shown at the end") << "append" << QStringList{"1", "2", "3", ""} << 3 << "*";
        QTest::newRow("insert before the current row") << "insert" << QStringList{"1", "", "2", "3"} << 1 << "*";
        QTest::newRow("insert then cancel") << "insert-cancel" << QStringList{"1", "2", "3"} << 1 << "\u25B6";
        // Rows are ordered by _ID, so the new key 0 sorts ahead of 1 and the posted row goes from
        // the end to row 0, taking the cursor with it.
        QTest::newRow("append then post moves to its place") << "append-post" << QStringList{"0", "1", "2", "3"} << 0
                                                             << "\u25B6";
        QTest::newRow("edit shows the buffer") << "edit" << QStringList{"1", "2", "3"} << 1 << "I";
        // Zone 2 becomes 9, which turns 1, 2, 3 into 1, 3, 9; the cursor follows its record from
        // row 1 to row 2.
        QTest::newRow("a new key moves the row") << "edit-key" << QStringList{"1", "3", "9"} << 2 << "\u25B6";
        // The row after the deleted one moves up under the cursor, so it stays at row 1, now on
        // zone 3. With nothing after it, as in the next case, it steps back to the new last row.
        QTest::newRow("delete") << "delete" << QStringList{"1", "3"} << 1 << "\u25B6";
        QTest::newRow("delete the last row") << "delete-last" << QStringList{"1", "2"} << 1 << "\u25B6";
        // The cursor keeps its record, not its position; zone 2 is in the middle in either
        // direction, so the row number is 1 both times.
        QTest::newRow("descending order") << "sort" << QStringList{"3", "2", "1"} << 1 << "\u25B6";
        QTest::newRow("range") << "range" << QStringList{"2", "3"} << 0 << "\u25B6";
        // Zone 2 does not pass the filter, so the cursor cannot stay on its record and ends on row
        // 0, zone 1.
        QTest::newRow("filter") << "filter" << QStringList{"1", "3"} << 0 << "\u25B6";
        QTest::newRow("posted row leaves the filter") << "filter-leave" << QStringList{"3"} << 0 << "\u25B6";
        // The posted row 8 is hidden at once, leaving 1 and 3, and the cursor lands on zone 3 at
        // row 1. The model has to drop a row it was showing while that row was pending.
        QTest::newRow("posted new row the filter hides") << "filter-append" << QStringList{"1", "3"} << 1
                                                         << "\u25B6";
        QTest::newRow("posted row inserted mid-view the filter hides") << "filter-insert" << QStringList{"1", "3"}
                                                                        << 1 << "\u25B6";
        // The last installation has five zones. Moving the root cursor swaps the whole set of
        // nested rows, and the zones' cursor starts again at row 0.
        QTest::newRow("parent moves") << "parent" << QStringList{"1", "2", "3", "4", "5"} << 0 << "\u25B6";
        QTest::newRow("parent moves twice") << "parent2" << QStringList{"1", "2", "3"} << 0 << "\u25B6";
        // Rows added or removed by a clone show up here too, but this cursor stays on zone 2:
        // still row 1 after the append, and row 0 once zone 1 is deleted.
        QTest::newRow("another cursor appends") << "clone-append" << QStringList{"1", "2", "3", "7"} << 1
                                                << "\u25B6";
        QTest::newRow("another cursor deletes") << "clone-delete" << QStringList{"2", "3"} << 0 << "\u25B6";
        QTest::newRow("new parent without rows, then a first row") << "empty-parent" << QStringList{"1"} << 0
                                                                   << "\u25B6";
        QTest::newRow("rows replaced") << "reload" << QStringList{"5"} << 0 << "\u25B6";
    }
    void followsTheCursor()
    {
        QFETCH(QString, op);
        Setup s;
        ds::DataSet &z = s.zones;
        // recNo() counts from 1 and currentRow() from 0, so each case begins on zone 2, which is
        // row 1 of the model.
        z.setRecNo(2);
        if (op == "append") {
            z.append();
        } else if (op == "insert") {
            z.insert();
        } else if (op == "insert-cancel") {
            z.insert();
            z.cancel();
        } else if (op == "append-post") {
            z.append();
            z.field(u"_ID").setAsInteger(0);
            z.post();
        } else if (op == "edit") {
            z.edit();
            z.field(u"_Nome").setAsString(QStringLiteral("OTRA"));
            // Checked before any post: the model must read the current row from the edit buffer
            // and not from the stored record.
            QCOMPARE(s.model.index(1, 1).data(Qt::EditRole).toString(), QStringLiteral("OTRA"));
        } else if (op == "edit-key") {
            z.edit();
            z.field(u"_ID").setAsInteger(9);
            z.post();
        } else if (op == "delete") {
            z.remove();
        } else if (op == "delete-last") {
            z.last();
            z.remove();
        } else if (op == "sort") {
            z.addIndex(QStringLiteral("_ID__IdxD"), QStringLiteral("_ID"), true);
            z.setIndexName(QStringLiteral("_ID__IdxD"));
        } else if (op == "range") {
            z.setRange(2, 3);
        } else if (op == "filter") {
            z.setFilter(QStringLiteral("_FuncIngresso = 'Robo'"));
            z.setFiltered(true);
        } else if (op == "filter-leave") {
            z.setFilter(QStringLiteral("_FuncIngresso = 'Robo'"));
            z.setFiltered(true);
            // Zone 1 is the first row that passes the filter; once its _FuncIngresso is changed
            // and posted only zone 3 is left, at row 0.
            z.first();
            z.edit();
            z.field(u"_FuncIngresso").setAsString(QStringLiteral("Fuego"));
            z.post();
        } else if (op == "filter-append") {
            z.setFilter(QStringLiteral("_FuncIngresso = 'Robo'"));
            z.setFiltered(true);
            z.append();
            z.field(u"_ID").setAsInteger(8);
            z.field(u"_FuncIngresso").setAsString(QStringLiteral("Fuego"));
            z.post();
        } else if (op == "filter-insert") {
            z.setFilter(QStringLiteral("_FuncIngresso = 'Robo'"));
            z.setFiltered(true);
            // Inserting from the last row puts the pending row between zones 1 and 3, so its
            // removal is tested in mid-view and not just at the end.
            z.last();
            z.insert();
            z.field(u"_ID").setAsInteger(8);
            z.field(u"_FuncIngresso").setAsString(QStringLiteral("Fuego"));
            z.post();
        } else if (op == "parent") {
            s.root.last();
        } else if (op == "parent2") {
            s.root.last();
            s.root.first();
        } else if (op == "clone-append") {
            auto c = z.clone();
            c->append();
            c->field(u"_ID").setAsInteger(7);
            c->post();
        } else if (op == "clone-delete") {
            auto c = z.clone();
            c->first();
            c->remove();
        } else if (op == "empty-parent") {
            // The new installation has no zones yet, so the model must first go down to no rows
            // and then accept a first row under the new parent.
            s.root.append();
            s.root.field(u"_ID").setAsInteger(4);
            s.root.post();
            QCOMPARE(s.model.rowCount(), 0);
            z.append();
            z.field(u"_ID").setAsInteger(1);
            z.post();
        } else if (op == "reload") {
            z.emptyDataSet();
            z.append();
            z.field(u"_ID").setAsInteger(5);
            z.post();
        }
        QTEST(s.ids(), "ids");
        QCOMPARE(s.model.rowCount(), z.rowCount());
        QTEST(z.currentRow(), "current");
        QTEST(s.model.headerData(z.currentRow(), Qt::Vertical).toString(), "indicator");
        // The mark belongs to the current row alone; one left behind on another row would mean the
        // model did not refresh the header the cursor had moved away from.
        for (int r = 0; r < s.model.rowCount(); ++r) {
            if (r != z.currentRow())
                QCOMPARE(s.model.headerData(r, Qt::Vertical).toString(), QString());
        }
        // append, insert and edit finish with a row still pending, and a cursor move would post
        // it, so the two orders are compared only for the cases that end in Browse.
        if (z.state() == ds::State::Browse)
            QCOMPARE(s.ids(), s.cursorIds());
    }

    // The spies are made after Setup, so the resets caused by wiring the model are not counted.
    void quietWhileControlsDisabled()
    {
        Setup s;
        QSignalSpy resets(&s.model, &QAbstractItemModel::modelReset);
        QSignalSpy inserts(&s.model, &QAbstractItemModel::rowsInserted);
        QSignalSpy removes(&s.model, &QAbstractItemModel::rowsRemoved);
        QSignalSpy changes(&s.model, &QAbstractItemModel::dataChanged);
        ds::DataSet &z = s.zones;
        // The calls nest: after two disables the first enable must stay silent, and only the
        // second may let the model refresh.
        z.disableControls();
        z.disableControls();
        for (int id : {10, 11}) {
            z.append();
            z.field(u"_ID").setAsInteger(id);
            z.post();
        }
        z.first();
        z.edit();
        z.field(u"_Nome").setAsString(QStringLiteral("CAMBIADA"));
        z.post();
        // The last row is 11, added just above, so 1, 2, 3 and 10 remain after the removal.
        z.last();
        z.remove();
        z.enableControls();
        QCOMPARE(resets.size() + inserts.size() + removes.size() + changes.size(), 0);
        z.enableControls();
        // Two appends, an edit and a delete are folded into a single reset, with no row or data
        // signals beside it.
        QCOMPARE(resets.size(), 1);
        QCOMPARE(inserts.size() + removes.size() + changes.size(), 0);
        QCOMPARE(s.ids(), (QStringList{"1", "2", "3", "10"}));
        QCOMPARE(s.model.index(0, 1).data(Qt::EditRole).toString(), QStringLiteral("CAMBIADA"));
        // Nothing happened while disabled: no refresh at all.
        z.disableControls();
        z.enableControls();
        QCOMPARE(resets.size(), 1);
    }

    // setData() moves the cursor to the row, puts it into Edit and fills the field; posting is
    // left to the next cursor move or an explicit post().
    void setDataStoresThroughTheCursor()
    {
        Setup s;
        QSignalSpy errors(&s.model, &TableModel::errorRaised);
        s.model.setEditable(true);
        QVERIFY(s.model.setData(s.model.index(2, 1), QStringLiteral("PUERTA")));
        // Model row 2 is record number 3.
        QCOMPARE(s.zones.recNo(), 3);
        QCOMPARE(s.zones.state(), ds::State::Edit);
        QCOMPARE(s.zones.field(u"_Nome").asString(), QStringLiteral("PUERTA"));
        QCOMPARE(s.model.index(2, 1).data(Qt::EditRole).toString(), QStringLiteral("PUERTA"));
        // Moving away posts it.
        s.zones.first();
        QCOMPARE(s.zones.state(), ds::State::Browse);
        QCOMPARE(s.model.index(2, 1).data(Qt::EditRole).toString(), QStringLiteral("PUERTA"));

        // A read-only field and a non-editable role are refused without touching the row.
        QVERIFY(!s.model.setData(s.model.index(1, 3), QStringLiteral("X")));
        // _EnablePzX has a check state to show, but its column is not checkable yet, so an attempt
        // to tick it is refused. Neither this refusal nor the one before raises errorRaised, which
        // the count of 1 further down confirms.
        QVERIFY(!s.model.setData(s.model.index(1, 2), Qt::Checked, Qt::CheckStateRole));
        QCOMPARE(s.zones.state(), ds::State::Browse);

        // A value the field refuses comes back as an error, the old value kept.
        s.model.setColumns({GridColumn(QStringLiteral("_Ritardo")), GridColumn(QStringLiteral("_EnablePzX"))});
        // Unlike the refusals above, this one comes from the field itself, so it is reported
        // through errorRaised with a text that names the field.
        QVERIFY(!s.model.setData(s.model.index(0, 0), QStringLiteral("300")));
        QCOMPARE(errors.size(), 1);
        QVERIFY(errors.at(0).at(0).toString().contains(QStringLiteral("_Ritardo")));
        QVERIFY(s.zones.field(u"_Ritardo").isNull());

        // A checkable Boolean column flips through its check state.
        GridColumn check = s.model.column(1);
        check.checkable = true;
        s.model.setColumn(1, check);
        QVERIFY(s.model.flags(s.model.index(0, 1)) & Qt::ItemIsUserCheckable);
        // Row 0 starts out checked, so Unchecked is a real change; the post() that follows stores
        // it before it is read back.
        QVERIFY(s.model.setData(s.model.index(0, 1), Qt::Unchecked, Qt::CheckStateRole));
        s.zones.post();
        QCOMPARE(s.model.index(0, 1).data(Qt::CheckStateRole).toInt(), int(Qt::Unchecked));
    }

    // Swaps the data set under a connected source: another table, none, a closed one, and the same
    // one once it opens.
    void anotherCursorOrNone()
    {
        Setup s;
        QSignalSpy resets(&s.model, &QAbstractItemModel::modelReset);
        ds::DataSet &users = s.root.nested(u"_Utenti");
        s.source.setDataSet(&users);
        QCOMPARE(resets.size(), 1);
        QCOMPARE(s.model.rowCount(), 2);
        QCOMPARE(s.model.index(0, 1).data(Qt::EditRole).toString(), QStringLiteral("USUARIO11"));
        // Columns of fields the table lacks stay, empty.
        QVERIFY(!s.model.index(0, 2).data().isValid());
        s.source.setDataSet(nullptr);
        QCOMPARE(s.model.rowCount(), 0);
        // A closed data set may be attached and counts as having no rows; opening the root
        // afterwards brings the three zones in without another setDataSet() call.
        s.root.close();
        s.source.setDataSet(&s.zones);
        QCOMPARE(s.model.rowCount(), 0);
        s.root.open();
        QCOMPARE(s.model.rowCount(), 3);
    }
};

TREMAVO_TEST(TstTableModel)
#include "tst_tablemodel.moc"
