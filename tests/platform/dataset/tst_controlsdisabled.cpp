#include "Fixtures.h"
#include "platform/dataset/ControlsDisabled.h"
#include "support/TestRegistry.h"

#include <QTest>

#include <stdexcept>

namespace {

// Hears only the resets, by reason.
struct Resets : ds::DataSetObserver {
    explicit Resets(ds::DataSet &d) : m_d(d) { m_d.addObserver(this); }
    ~Resets() override { m_d.removeObserver(this); }
    void rowsInserted(ds::DataSet &, int, int) override { ++inserts; }
    void reset(ds::DataSet &, ds::ResetReason r) override
    {
        if (r == ds::ResetReason::ControlsEnabled)
            ++resets;
    }
    ds::DataSet &m_d;
    int inserts = 0;
    int resets = 0;
};

} // namespace

class TstControlsDisabled : public QObject {
    Q_OBJECT
private slots:
    // Every cursor named, also one added later, is disabled for the scope and back to
    // where it was after it, however the scope is left.
    void everyCursorForTheScope_data()
    {
        QTest::addColumn<bool>("throws");
        QTest::addColumn<int>("alreadyDisabled");
        QTest::newRow("normal end") << false << 0;
        QTest::newRow("left by an exception") << true << 0;
        QTest::newRow("inside a disabled scope") << false << 1;
        QTest::newRow("inside a disabled scope, exception") << true << 2;
    }
    void everyCursorForTheScope()
    {
        QFETCH(bool, throws);
        QFETCH(int, alreadyDisabled);
        ds::DataSet a(fixtures::flatDef()), b(fixtures::flatDef()), c(fixtures::flatDef());
        for (int i = 0; i < alreadyDisabled; ++i)
            a.disableControls();
        try {
            ds::ControlsDisabled quiet{&a, &b};
            QCOMPARE(a.disableCount(), alreadyDisabled + 1);
            QCOMPARE(b.disableCount(), 1);
            QCOMPARE(c.disableCount(), 0);
            quiet.add(c);
            QCOMPARE(c.disableCount(), 1);
            if (throws)
                throw std::runtime_error("rule failed");
        } catch (const std::runtime_error &) {
            QVERIFY(throws);
        }
        QCOMPARE(a.disableCount(), alreadyDisabled);
        QCOMPARE(b.disableCount(), 0);
        QCOMPARE(c.disableCount(), 0);
    }

    // The same cursor named twice counts twice and is enabled twice.
    void oneCursorTwice()
    {
        ds::DataSet a(fixtures::flatDef());
        {
            ds::ControlsDisabled quiet{&a, &a};
            QCOMPARE(a.disableCount(), 2);
        }
        QVERIFY(!a.controlsDisabled());
    }

    // A view hears nothing while the guard stands and one reset when it goes, only if it
    // missed a change.
    void viewHearsOneResetAtTheEnd()
    {
        ds::DataSet changed(fixtures::flatDef()), untouched(fixtures::flatDef());
        Resets onChanged(changed), onUntouched(untouched);
        {
            ds::ControlsDisabled quiet{&changed, &untouched};
            fixtures::addRow(changed, 1);
            fixtures::addRow(changed, 2);
            QCOMPARE(onChanged.inserts, 0);
            QCOMPARE(onChanged.resets, 0);
        }
        QCOMPARE(onChanged.resets, 1);
        QCOMPARE(onUntouched.resets, 0);
        fixtures::addRow(changed, 3);
        QCOMPARE(onChanged.inserts, 1);
    }
};

TREMAVO_TEST(TstControlsDisabled)
#include "tst_controlsdisabled.moc"
