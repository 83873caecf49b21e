/*
 * Exercises data set cursors: clones that share rows but keep their own position and view, nested
 * tables that follow the parent's current row, bookmarks, throwing handlers and direct walks
 * through the store. For the notification tests, GridModel turns observer calls into Qt model
 * signals and patches a text mirror as it goes. A test changes the data through the cursor or a
 * clone, then compares the mirror with a fresh reading. Parent rows are added before their
 * children, because a nested table adds to whichever parent row is current.
 */
#include "Fixtures.h"
#include "support/TestRegistry.h"

#include <QAbstractItemModelTester>
#include <QAbstractTableModel>
#include <QTest>

using namespace fixtures;

namespace {

// A grid model over a cursor, as a view would build it; it keeps a mirror of the rows
// from the notifications alone, so a missed or wrong notification shows as a mismatch.
class GridModel : public QAbstractTableModel, public ds::DataSetObserver {
public:
    explicit GridModel(ds::DataSet &d) : m_d(d)
    {
        // Registration comes before the first reading, so the mirror starts from the cursor's
        // present rows and is then kept up by notifications.
        m_d.addObserver(this);
        m_mirror = fresh();
    }
    // The destructor uses the data set, so the data set must outlive the model. The tests declare
    // the data set first, and locals are destroyed in reverse order.
    ~GridModel() override { m_d.removeObserver(this); }

    int rowCount(const QModelIndex &parent = {}) const override { return parent.isValid() ? 0 : m_d.rowCount(); }
    int columnCount(const QModelIndex &parent = {}) const override { return parent.isValid() ? 0 : m_d.fieldCount(); }
    QVariant data(const QModelIndex &index, int role) const override
    {
        // Only the display role is answered. An empty QVariant tells a view or the model tester
        // that nothing is set for other roles.
        if (role != Qt::DisplayRole || !index.isValid())
            return {};
        return m_d.textAt(index.row(), index.column());
    }

    // Reads the rows straight from the cursor, without using the mirror, and so gives the
    // independent value that m_mirror is compared with.
    QStringList fresh() const
    {
        QStringList out;
        for (int r = 0; r < m_d.rowCount(); ++r)
            out << rowText(r);
        return out;
    }
    // Joins the cell texts of one row, so a difference in any column makes the whole string
    // differ.
    QString rowText(int r) const
    {
        QStringList cells;
        for (int c = 0; c < m_d.fieldCount(); ++c)
            cells << m_d.textAt(r, c);
        return cells.join(QLatin1Char('|'));
    }

    QStringList m_mirror;
    QStringList log;
    // Holds the row last reported by currentRowChanged. It stays -1 until the first report.
    int current = -1;

private:
    // Qt needs the begin call while the model still has its old row count and the matching end
    // call after the change, so each pair is split over two notifications.
    void rowsAboutToBeInserted(ds::DataSet &, int f, int l) override { beginInsertRows({}, f, l); }
    void rowsInserted(ds::DataSet &, int f, int l) override
    {
        endInsertRows();
        // Going upwards, each index already exists or is the next free one. For rows 2 to 3, the
        // text goes in at 2 and then at 3, which are the final positions.
        for (int r = f; r <= l; ++r)
            m_mirror.insert(r, rowText(r));
        // The log keeps only the first row of the span, not its length.
        log << QStringLiteral("insert %1").arg(f);
    }
    void rowsAboutToBeRemoved(ds::DataSet &, int f, int l) override { beginRemoveRows({}, f, l); }
    void rowsRemoved(ds::DataSet &, int f, int l) override
    {
        endRemoveRows();
        // Going downwards keeps the remaining indexes right. For rows 1 to 2, removing 1 first
        // would shift the old row 2 to index 1, and the next removal would hit the wrong row.
        for (int r = l; r >= f; --r)
            m_mirror.removeAt(r);
        log << QStringLiteral("remove %1").arg(f);
    }
    void rowAboutToBeMoved(ds::DataSet &, int from, int to) override
    {
        // Remembered so that rowMoved can check that a move is reported as a move and changes no
        // row count on the way.
        m_countBeforeMove = m_d.rowCount();
        // Qt counts the destination as the row to insert before, with the moved row still in
        // place. Moving row 1 down to 3 therefore passes 4, while moving 3 up to 1 passes 1. Qt
        // returns false for a move to the same place, so such a report fails the check.
        QVERIFY(beginMoveRows({}, from, from, {}, to > from ? to + 1 : to));
    }
    void rowMoved(ds::DataSet &, int from, int to) override
    {
        QCOMPARE(m_d.rowCount(), m_countBeforeMove);
        endMoveRows();
        // QList::move takes the final index, so there is no extra one here as there is for
        // beginMoveRows.
        m_mirror.move(from, to);
        // The text is read again because the edit that moved the row has usually changed its sort
        // key too.
        m_mirror[to] = rowText(to);
        log << QStringLiteral("move %1 %2").arg(from).arg(to);
    }
    void rowChanged(ds::DataSet &, int r) override
    {
        // The signal spans the first to the last column, since the notification names a row and
        // not a field.
        emit dataChanged(index(r, 0), index(r, columnCount() - 1));
        m_mirror[r] = rowText(r);
        log << QStringLiteral("change %1").arg(r);
    }
    void currentRowChanged(ds::DataSet &, int, int now) override { current = now; }
    void aboutToReset(ds::DataSet &, ds::ResetReason) override { beginResetModel(); }
    // A reset says nothing about single rows, so the mirror is rebuilt whole. The reason goes into
    // the log as a number, which lets a test tell one kind of reset from another.
    void reset(ds::DataSet &, ds::ResetReason why) override
    {
        endResetModel();
        m_mirror = fresh();
        log << QStringLiteral("reset %1").arg(int(why));
    }

    ds::DataSet &m_d;
    int m_countBeforeMove = -1;
};

} // namespace

// Qt Test runs each private slot as a test, and a slot ending in _data supplies the rows for the
// slot it is named after. Q_OBJECT in a .cpp file needs the .moc include at the end.
class TstDataSetCursors : public QObject {
    Q_OBJECT
private slots:
    void clonesMoveIndependently()
    {
        ds::DataSet d(flatDef());
        for (int id = 1; id <= 5; ++id)
            addRow(d, id, id);
        d.setRecNo(2);
        auto c = d.clone();
        QCOMPARE(c->recNo(), 2); // starts where the source stands
        // From the last row, 5, one step back gives 4, while the source stays on 2.
        c->last();
        c->prior();
        QCOMPARE(c->field(u"_ID").asInteger(), 4);
        QCOMPARE(d.recNo(), 2);
        QCOMPARE(d.field(u"_ID").asInteger(), 2);
        // Both see one set of rows.
        c->edit();
        c->field(u"_Nome").setAsString("cuatro");
        c->post();
        // The source moves to the row the clone has just posted and must read the new text there.
        d.setRecNo(4);
        QCOMPARE(d.field(u"_Nome").asString(), QStringLiteral("cuatro"));
        addRow(d, 6);
        QCOMPARE(c->recordCount(), 6);
        QCOMPARE(c->field(u"_ID").asInteger(), 4); // still on its row
        // Its own order, range and filter.
        c->setIndexFieldNames(QStringLiteral("_In1"));
        // The range applies to _In1, which equals the id for the first five rows, so rows 2 and 3
        // remain in the clone. The source keeps its six rows and has no range.
        c->setRange(2, 3);
        QCOMPARE(c->recordCount(), 2);
        QCOMPARE(d.recordCount(), 6);
        QVERIFY(!d.hasRange());
        // With true, the clone does not take over the source's position: it starts on record 1
        // although the source has just added row 6.
        auto fresh = d.clone(true);
        QCOMPARE(fresh->recNo(), 1);
        QCOMPARE(fresh->indexFieldNames(), QStringLiteral("_ID"));
    }

    void cloneOfANestedTableFollowsItsParent()
    {
        ds::DataSet root(installationDef());
        ds::DataSet &outs = root.nested(u"_Uscite");
        for (int inst = 1; inst <= 2; ++inst) {
            // The new parent row becomes current, so the rows added to outs in the inner loop
            // belong to it: 11 and 12 under the first, 21 to 23 under the second.
            addRow(root, inst);
            for (int o = 1; o <= inst + 1; ++o)
                addRow(outs, inst * 10 + o);
        }
        root.first();
        auto c = outs.clone();
        QCOMPARE(column(*c), (QList<int>{11, 12}));
        // Only the root moves here. The clone was made from the nested table and must still change
        // to the children of the second row.
        root.next();
        QCOMPARE(column(*c), (QList<int>{21, 22, 23}));
        c->last();
        // Moving the clone to its last row must not move the nested cursor it was made from.
        QCOMPARE(outs.recNo(), 1);
        // Deleting the parent row under the clone leaves it on the new parent's rows.
        root.remove();
        QCOMPARE(column(*c), (QList<int>{11, 12}));
    }

    void cloneChildrenRunTheSameChangeRules()
    {
        ds::DataSet root(installationDef());
        ds::DataSet &outs = root.nested(u"_Uscite");
        addRow(root, 1);
        addRow(outs, 1);
        QStringList seen;
        // The handler is set on the source's nested field only. The edit below goes through a
        // clone of the root, so hearing it shows that the rules reach the clone's children as
        // well.
        outs.field(u"_Nome").setOnChange([&](ds::Field &f) { seen << f.asString(); });
        auto c = root.clone();
        ds::DataSet &cOuts = c->nested(u"_Uscite");
        QCOMPARE(cOuts.recordCount(), 1);
        cOuts.edit();
        cOuts.field(u"_Nome").setAsString("SIRENA");
        cOuts.post();
        // A single entry shows that the handler ran once for the edit, and not again on post.
        QCOMPARE(seen, QStringList{"SIRENA"});
        QCOMPARE(outs.field(u"_Nome").asString(), QStringLiteral("SIRENA"));
    }

    void observersHearTheCursorGo()
    {
        // Records which data set announced its end. It is declared outside the inner block, so it
        // is still alive when the data set is destroyed.
        struct Watch : ds::DataSetObserver {
            ds::DataSet *seen = nullptr;
            void dataSetDestroyed(ds::DataSet &d) override { seen = &d; }
        } w;
        ds::DataSet *address = nullptr;
        {
            ds::DataSet d(flatDef());
            // Kept for the comparison after the block. By then the data set is gone, so the
            // pointer is only compared and never followed.
            address = &d;
            d.addObserver(&w);
        }
        QCOMPARE(w.seen, address);
    }

    void cloneOutlivingItsTableIsEmptyNotDangling()
    {
        // Declared outside the block so that the clone outlives the data set whose rows it shows.
        std::unique_ptr<ds::DataSet> c;
        {
            ds::DataSet d(flatDef());
            addRow(d, 1);
            c = d.clone();
            QCOMPARE(c->recordCount(), 1);
        }
        QCOMPARE(c->recordCount(), 0);
        // A field can still be asked for after the table has gone, and it reads as null.
        QVERIFY(c->field(0).isNull());
    }

    void bookmarksGoInvalidWhenTheirRowGoes()
    {
        ds::DataSet d(flatDef());
        for (int id = 1; id <= 4; ++id)
            addRow(d, id, id);
        d.setRecNo(3);
        // A bookmark names a row, not a position. Once row 3 is removed, row 4 stands at record 3,
        // and this bookmark must not lead to it.
        const ds::Bookmark three = d.bookmark();
        d.first();
        const ds::Bookmark one = d.bookmark();
        QVERIFY(d.bookmarkValid(three));
        d.gotoBookmark(three);
        QCOMPARE(d.field(u"_ID").asInteger(), 3);
        d.remove();
        QVERIFY(!d.bookmarkValid(three));
        QVERIFY(d.bookmarkValid(one));
        // Going to a bookmark whose row has gone throws, so callers that cannot be sure ask
        // bookmarkValid first.
        QVERIFY_THROWS_EXCEPTION(ds::Error, d.gotoBookmark(three));
        // A new row in the freed slot is another row.
        addRow(d, 9);
        QVERIFY(!d.bookmarkValid(three));
        // A row hidden by the filter is not reachable here.
        d.setFilter(QStringLiteral("_ID <> 1"));
        d.setFiltered(true);
        QVERIFY(!d.bookmarkValid(one));
        d.setFiltered(false);
        QVERIFY(d.bookmarkValid(one));
        QVERIFY(!d.bookmarkValid(ds::Bookmark{}));
        // Bookmarks of one table mean nothing to another.
        ds::DataSet other(flatDef());
        addRow(other, 1);
        QVERIFY(!other.bookmarkValid(one));
        // A clone shares the rows, so it shares the bookmarks.
        auto c = d.clone();
        QVERIFY(c->bookmarkValid(one));
    }

    void disableControlsCounts()
    {
        ds::DataSet d(flatDef());
        GridModel m(d);
        // Calls are counted, so two disables need two enables before the observers hear anything.
        d.disableControls();
        d.disableControls();
        QVERIFY(d.controlsDisabled());
        QCOMPARE(d.disableCount(), 2);
        addRow(d, 1);
        addRow(d, 2);
        d.first();
        d.enableControls();
        QVERIFY(d.controlsDisabled());
        QVERIFY(m.log.isEmpty()); // nothing heard while disabled
        d.enableControls();
        QVERIFY(!d.controlsDisabled());
        // Two added rows and a move to the first one arrive as a single reset, sent by the enable
        // that brings the count to zero.
        QCOMPARE(m.log, QStringList{QStringLiteral("reset %1").arg(int(ds::ResetReason::ControlsEnabled))});
        QCOMPARE(m.m_mirror, m.fresh());
        d.enableControls(); // an extra enable does not go below zero
        QCOMPARE(d.disableCount(), 0);
        // Nothing missed: no reset.
        m.log.clear();
        d.disableControls();
        d.enableControls();
        QVERIFY(m.log.isEmpty());
        // Events still run while controls are disabled.
        int scrolls = 0;
        d.afterScroll = [&](ds::DataSet &) { ++scrolls; };
        d.disableControls();
        // The cursor was left on the first of two rows, so this is a real move and runs the event
        // once.
        d.next();
        d.enableControls();
        QCOMPARE(scrolls, 1);
    }

    void observersHearEveryChange()
    {
        ds::DataSet d(flatDef());
        GridModel m(d);
        // Checks the rules of Qt's item models on each signal, such as matching begin and end
        // calls and right row counts, and reports a breach as a test failure.
        QAbstractItemModelTester tester(&m, QAbstractItemModelTester::FailureReportingMode::QtTest);
        // Compares both the rows and the current row after a step. QVERIFY2 returns only from the
        // lambda, so the test goes on after a failed step, and the step's name tells which one it
        // was.
        auto check = [&](const char *step) {
            QVERIFY2(m.m_mirror == m.fresh(), step);
            QVERIFY2(m.current == d.currentRow(), step);
        };
        for (int id : {10, 20, 30})
            addRow(d, id, id / 10);
        check("appends");
        // The new row opens at record 2, before 20. Given _ID 40, it moves on post to record 4,
        // behind 10, 20 and 30.
        d.setRecNo(2);
        d.insert();
        check("insert started");
        d.field(u"_ID").setAsInteger(40);
        check("typing in the new row");
        d.post();
        check("new row moves to its place");
        QCOMPARE(d.recNo(), 4);
        d.append();
        check("append started");
        d.cancel();
        check("append cancelled");
        d.first();
        d.edit();
        // Nothing is posted yet, so the model must already show the edit buffer, and the cancel
        // that follows must bring the old text back.
        d.field(u"_Nome").setAsString("x");
        check("edit buffer shown");
        d.cancel();
        check("edit cancelled");
        d.edit();
        // Row 10 becomes 35 and goes between 30 and 40, which leaves 20, 30, 35, 40.
        d.field(u"_ID").setAsInteger(35);
        d.post();
        check("edited row moves");
        // Made before the filter, the later order and the range, so the clone keeps seeing rows
        // that d hides. The steps below depend on that.
        auto c = d.clone();
        c->first();
        c->remove();
        check("a clone deletes");
        c->append();
        c->field(u"_ID").setAsInteger(1);
        c->post();
        check("a clone appends");
        d.setFilter(QStringLiteral("_ID > 10"));
        d.setFiltered(true);
        check("filter");
        // The clone's first row is 1, hidden from d by the filter. Changing it to 50 makes it
        // appear in d, and changing it to 2 takes it out again.
        c->first();
        c->edit();
        c->field(u"_ID").setAsInteger(50);
        c->post();
        check("a clone brings a row into the filter");
        c->edit();
        c->field(u"_ID").setAsInteger(2);
        c->post();
        check("a clone takes a row out of the filter");
        // The open row is visible while it is being typed. On post, _ID 3 fails the filter, so the
        // row must leave the view and the cursor must return to browsing.
        d.append();
        d.field(u"_ID").setAsInteger(3);
        d.post();
        check("a new row posted outside the filter");
        QCOMPARE(d.state(), ds::State::Browse);
        d.setIndexFieldNames(QStringLiteral("_In1"));
        check("re-sort");
        d.setRange(3, 4);
        check("range");
        d.append();
        // The clone deletes row 2, which d's filter hides, while d has an unposted row. The open
        // row must stay as it is.
        c->first();
        c->remove();
        check("a clone deletes while inserting");
        auto cloneAppends = [&](int id, int in1) {
            c->append();
            c->field(u"_ID").setAsInteger(id);
            c->field(u"_In1").setAsInteger(in1);
            c->post();
        };
        // An _In1 of 3 lies inside the range, so the row is shown, and it must be placed ahead of
        // d's open row at the end.
        cloneAppends(70, 3);
        check("a clone appends before the new row");
        d.field(u"_ID").setAsInteger(60);
        d.field(u"_In1").setAsInteger(3);
        d.post();
        check("insert posted");
        // Now the open row stands at the top, so a shared row that joins the view goes after it.
        // The row with _In1 0 falls outside the range of 3 to 4 and must not be reported as an
        // insert.
        d.first();
        d.insert();
        check("insert before the first row");
        cloneAppends(80, 4);
        check("a clone appends after the new row");
        cloneAppends(90, 0);
        check("a clone appends outside the range");
        d.cancel();
        check("insert cancelled");
        d.emptyDataSet();
        check("emptied");
        QCOMPARE(d.rowCount(), 0);
    }

    void nestedObserversHearParentMoves()
    {
        ds::DataSet root(installationDef());
        ds::DataSet &outs = root.nested(u"_Uscite");
        for (int inst = 1; inst <= 2; ++inst) {
            addRow(root, inst);
            for (int o = 1; o <= inst; ++o)
                addRow(outs, inst * 10 + o);
        }
        root.first();
        // Built while the first parent is current, so the mirror starts with the single child 11.
        GridModel m(outs);
        QAbstractItemModelTester tester(&m, QAbstractItemModelTester::FailureReportingMode::QtTest);
        root.next();
        // A parent move replaces the children as a whole: one reset, with no single removals or
        // inserts.
        QCOMPARE(m.log, QStringList{QStringLiteral("reset %1").arg(int(ds::ResetReason::ParentMoved))});
        QCOMPARE(m.m_mirror, m.fresh());
        QCOMPARE(m.m_mirror.size(), 2);
        // Removing the second parent puts the root back on the first, which has one child.
        root.remove();
        QCOMPARE(m.m_mirror, m.fresh());
        QCOMPARE(m.m_mirror.size(), 1);
    }

    // Rows loaded over others are new rows even in the slots the old ones had: the
    // nested cursors, at every depth, show the children of the row now current.
    void reloadedRowsShowTheirOwnChildren_data()
    {
        // The two rows differ in whether the old rows are removed before the load or replaced by
        // it.
        QTest::addColumn<bool>("emptiedFirst");
        QTest::newRow("loaded over the rows") << false;
        QTest::newRow("emptied, then loaded") << true;
    }
    void reloadedRowsShowTheirOwnChildren()
    {
        QFETCH(bool, emptiedFirst);
        ds::DataSet root(installationDef());
        ds::DataSet &outs = root.nested(u"_Uscite");
        ds::DataSet &days = root.nested(u"_TimeDay");
        ds::DataSet &timers = days.nested(u"_TTimers");
        addRow(root, 1);
        addRow(outs, 11);
        addRow(days, 101);
        addRow(timers, 1001);
        GridModel m(outs);
        QAbstractItemModelTester tester(&m, QAbstractItemModelTester::FailureReportingMode::QtTest);
        if (emptiedFirst)
            root.emptyDataSet();
        // The store addresses a nested table by field number, so the numbers are looked up once
        // before the load.
        const int outsField = root.fieldIndex(u"_Uscite");
        const int daysField = root.fieldIndex(u"_TimeDay");
        root.load([&](ds::Store &st) {
            for (int inst = 7; inst <= 8; ++inst) {
                const ds::RowId r = st.appendRow();
                st.setValue(r, 0, inst);
                ds::Store &o = st.nested(r, outsField);
                // The parent's key can be read off each child's: 71 to 73 belong to 7 and 81 to 83
                // to 8, so children shown under the wrong parent are noticed at once.
                for (int k = 1; k <= 3; ++k)
                    o.setValue(o.appendRow(), 0, inst * 10 + k);
                ds::Store &d = st.nested(r, daysField);
                const ds::RowId day = d.appendRow();
                d.setValue(day, 0, inst * 100);
                ds::Store &t = d.nested(day, d.def().indexOf(u"_TTimers"));
                t.setValue(t.appendRow(), 0, inst * 1000);
            }
        });
        // Read before the root's cursor moves: a move would bind them afresh anyway.
        QCOMPARE(root.recNo(), 1);
        QCOMPARE(root.field(u"_ID").asInteger(), 7);
        QCOMPARE(column(outs), (QList<int>{71, 72, 73}));
        QCOMPARE(column(days), QList<int>{700});
        // The deepest level has to follow two changes, the new root row and the new day under it.
        QCOMPARE(column(timers), QList<int>{7000});
        QCOMPARE(m.m_mirror, m.fresh());
        QCOMPARE(column(root), (QList<int>{7, 8}));
        root.next();
        QCOMPARE(column(outs), (QList<int>{81, 82, 83}));
        QCOMPARE(column(timers), QList<int>{8000});
    }

    void afterScrollRunsWhenTheRowChanges()
    {
        ds::DataSet d(flatDef());
        for (int id = 1; id <= 3; ++id)
            addRow(d, id);
        QList<int> seen;
        // Set after the rows were added, so only the moves below are recorded.
        d.afterScroll = [&](ds::DataSet &t) { seen << t.field(u"_ID").asInteger(); };
        d.first();
        d.next();
        d.next();
        d.next(); // at the end: no move
        d.setRecNo(1);
        d.remove();
        // The next at the end adds nothing. Removing row 1 adds 2, because the cursor lands on the
        // row that follows.
        QCOMPARE(seen, (QList<int>{1, 2, 3, 1, 2}));
    }

    void throwingHandlersLeaveAUsableCursor()
    {
        ds::DataSet d(flatDef());
        for (int id = 1; id <= 3; ++id)
            addRow(d, id);
        // Throws only on record 2, so the step to 2 fails while the steps to 1 and 3 go through.
        d.afterScroll = [](ds::DataSet &t) {
            if (t.recNo() == 2)
                throw ds::Error(QStringLiteral("scroll refused"));
        };
        d.first();
        QVERIFY_THROWS_EXCEPTION(ds::Error, d.next());
        QCOMPARE(d.recNo(), 2); // the move happened; the report came after it
        d.next();
        QCOMPARE(d.recNo(), 3);
        d.afterScroll = nullptr;
        d.beforeDelete = [](ds::DataSet &) { throw ds::Error(QStringLiteral("delete refused")); };
        QVERIFY_THROWS_EXCEPTION(ds::Error, d.remove());
        // The handler runs before the row is removed, so its exception leaves the three rows in
        // place.
        QCOMPARE(d.recordCount(), 3);
        d.beforeDelete = nullptr;
        d.beforeEdit = [](ds::DataSet &) { throw ds::Error(QStringLiteral("edit refused")); };
        QVERIFY_THROWS_EXCEPTION(ds::Error, d.edit());
        QCOMPARE(d.state(), ds::State::Browse);
        d.beforeEdit = nullptr;
        // Runs when the append has already begun. The state and row count below show that the
        // half-made row is taken back.
        d.onNewRecord = [](ds::DataSet &) { throw ds::Error(QStringLiteral("no defaults")); };
        QVERIFY_THROWS_EXCEPTION(ds::Error, d.append());
        QCOMPARE(d.state(), ds::State::Browse);
        QCOMPARE(d.rowCount(), 3);
        d.onNewRecord = nullptr;
        // The return type is written out because a lambda that only throws would otherwise be
        // deduced to return void.
        d.beforeInsert = [](ds::DataSet &) -> bool { throw ds::Error(QStringLiteral("no insert")); };
        QVERIFY_THROWS_EXCEPTION(ds::Error, d.append());
        QCOMPARE(d.state(), ds::State::Browse);
        QCOMPARE(column(d), (QList<int>{1, 2, 3}));
    }

    void lowLevelWalkReachesEveryParentsRows()
    {
        ds::DataSet root(installationDef());
        ds::DataSet &days = root.nested(u"_TimeDay");
        ds::DataSet &timers = days.nested(u"_TTimers");
        for (int inst = 1; inst <= 3; ++inst) {
            addRow(root, inst);
            for (int day = 1; day <= inst; ++day) {
                addRow(days, day);
                // Key 32 means day 2 of installation 3, so the list collected below also proves
                // the order of the walk.
                addRow(timers, inst * 10 + day);
            }
        }
        root.first();
        // Every timer of every day of every installation, without moving any cursor.
        QList<int> all;
        const ds::Store &s = *root.store();
        const int daysField = s.def().indexOf(u"_TimeDay");
        for (int i = 0; i < s.rowCount(); ++i) {
            // Gives a pointer that may be null. Each installation has days here, so null is a
            // failure, while the timers' loop below treats null as no rows.
            const ds::Store *ds_ = s.nestedIfAny(s.rowAt(i), daysField);
            QVERIFY(ds_);
            const int timersField = ds_->def().indexOf(u"_TTimers");
            for (int j = 0; j < ds_->rowCount(); ++j) {
                const ds::Store *ts = ds_->nestedIfAny(ds_->rowAt(j), timersField);
                for (int k = 0; ts && k < ts->rowCount(); ++k)
                    all << int(ts->intValue(ts->rowAt(k), 0));
            }
        }
        QCOMPARE(all, (QList<int>{11, 21, 22, 31, 32, 33}));
        QCOMPARE(root.recNo(), 1);
        // Building a tree through the store, with nulls, then browsing it.
        ds::DataSet copy(installationDef());
        copy.load([&](ds::Store &st) {
            for (int inst = 1; inst <= 2; ++inst) {
                const ds::RowId r = st.appendRow();
                st.setValue(r, 0, inst);
                // The field number found in the first table can be used here because both tables
                // are built from the same definition.
                ds::Store &dd = st.nested(r, daysField);
                const ds::RowId day = dd.appendRow();
                dd.setValue(day, 0, inst * 100);
                dd.setNull(day, 1);
            }
        });
        QCOMPARE(column(copy), (QList<int>{1, 2}));
        // The last row is installation 2, so the nested table must show its one day, 200.
        copy.last();
        QCOMPARE(column(copy.nested(u"_TimeDay")), QList<int>{200});
        QVERIFY(copy.nested(u"_TimeDay").field(u"_Nome").isNull());
    }
};

TREMAVO_TEST(TstDataSetCursors)
#include "tst_cursors.moc"
