/*
 * Checks that a store listener removed in the middle of a notice is not called afterwards. Two
 * listeners are registered on one store, the first removes the second on the first notice it gets,
 * and the test triggers that notice by a reset, an edit, an insert or a delete.
 */
#include "Fixtures.h"
#include "platform/dataset/Store.h"
#include "support/TestRegistry.h"

#include <QTest>

namespace {

// Counts what it hears; on its first notice of the watched kind it unregisters a neighbour.
struct Listener : ds::StoreListener {
    // Has to be set before a notice arrives if drop is set, because the removal goes through it.
    ds::Store *store = nullptr;
    // The neighbour to remove, not owned.
    Listener *drop = nullptr;
    int heard = 0;
    void dropNeighbour()
    {
        ++heard;
        if (drop) {
            store->removeListener(drop);
            // Cleared so that later notices of the same operation count but do not remove the
            // neighbour twice.
            drop = nullptr;
        }
    }
    void storeRowInserted(ds::Store &, ds::RowId) override { dropNeighbour(); }
    void storeRowAboutToBeRemoved(ds::Store &, ds::RowId) override { dropNeighbour(); }
    void storeRowAboutToChange(ds::Store &, ds::RowId) override { dropNeighbour(); }
    void storeRowChanged(ds::Store &, ds::RowId) override { dropNeighbour(); }
    void storeReset(ds::Store &) override { dropNeighbour(); }
    // Not counted, so heard covers row changes and resets only.
    void storeDestroyed(ds::Store &) override {}
};

} // namespace

class TstStoreListeners : public QObject {
    Q_OBJECT
private slots:
    // A listener removed by another one's call (a grid closed from a handler) must not be
    // called afterwards: it may already be gone.
    void removedDuringANoticeIsNotCalled_data()
    {
        QTest::addColumn<QString>("op");
        QTest::newRow("reset") << "reset";
        QTest::newRow("row about to change") << "edit";
        QTest::newRow("row inserted") << "append";
        QTest::newRow("row removed") << "delete";
    }
    // The two rows are added before the listeners are registered, so heard starts from the tested
    // operation.
    void removedDuringANoticeIsNotCalled()
    {
        QFETCH(QString, op);
        ds::DataSet d(fixtures::flatDef());
        fixtures::addRow(d, 1);
        fixtures::addRow(d, 2);
        ds::Store *store = d.store();
        Listener first, second;
        first.store = second.store = store;
        first.drop = &second;
        // Order matters: first has to hear the notice before second, or second would already have
        // been called when it is removed.
        store->addListener(&first);
        store->addListener(&second);
        if (op == "reset") {
            d.emptyDataSet();
        } else if (op == "edit") {
            d.first();
            d.edit();
            d.field(u"_Nome").setAsString(QStringLiteral("OTRO"));
            d.post();
        } else if (op == "append") {
            fixtures::addRow(d, 3);
        } else {
            d.first();
            d.remove();
        }
        // Without this the test would also pass when the operation sent no notice at all.
        QVERIFY(first.heard > 0);
        QCOMPARE(second.heard, 0);
        // Only first is still registered; both listeners are locals that end before the data set.
        store->removeListener(&first);
    }
};

TREMAVO_TEST(TstStoreListeners)
#include "tst_listeners.moc"
