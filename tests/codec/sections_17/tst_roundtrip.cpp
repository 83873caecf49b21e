// Every model: sections 51..62 written from a new installation with changed
// values into the simulated panel, read back into a fresh installation, and
// the two compared field by field.
#include "Carried.h"
#include "SectionsRig.h"
#include "support/TestRegistry.h"

#include "model/SystemLimits.h"

using namespace sections17;

class TstRoundTrip : public QObject {
    Q_OBJECT
private slots:
    void everyModel_data()
    {
        QTest::addColumn<int>("model");
        for (int m = 1; m <= 7; ++m)
            QTest::newRow(qPrintable(PanelModelNames[m])) << m;
    }
    void everyModel()
    {
        QFETCH(int, model);
        Rig r(model);
        changeCarriedValues(r.dm, model);
        const int written = r.dm.CDSet_Tremavo->recNo();
        for (int s = 51; s <= 62; ++s)
            QVERIFY2(r.run(s, true) == LOGINADMIN, qPrintable(QStringLiteral("write of section %1").arg(s)));
        const std::vector<std::uint8_t> types = deviceTypes(r.dm);
        r.sim().setBlock(58, 0, Bytes(types.begin(), types.begin() + 64));
        r.sim().setBlock(58, 1, Bytes(types.begin() + 64, types.end()));
        const Snapshot sent = carriedSnapshot(r.dm);

        r.addInstallation(model);
        QVERIFY(r.dm.CDSet_Tremavo->recNo() != written);
        // The fresh installation differs from the one written in nearly every value carried.
        const Snapshot fresh = carriedSnapshot(r.dm);
        int differing = 0;
        for (auto it = sent.cbegin(); it != sent.cend(); ++it)
            differing += fresh.value(it.key()) != it.value() ? 1 : 0;
        QVERIFY2(differing > 4000, qPrintable(QString::number(differing)));

        for (int s = 51; s <= 62; ++s)
            QVERIFY2(r.run(s, false) == LOGINADMIN, qPrintable(QStringLiteral("read of section %1").arg(s)));
        const QStringList wrong = differences(sent, carriedSnapshot(r.dm));
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.mid(0, 20).join(u'\n')));
    }
};

TREMAVO_TEST(TstRoundTrip)
#include "tst_roundtrip.moc"
