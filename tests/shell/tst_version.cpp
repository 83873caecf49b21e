#include "support/TestRegistry.h"
#include "platform/AppVersion.h"

#include <QTest>

class TstVersion : public QObject {
    Q_OBJECT
private slots:
    void fourPartsFromTheBuild()
    {
        const auto v = platform::appVersion();
        QCOMPARE(v.major, 1);
        QCOMPARE(v.minor, 7);
        QCOMPARE(v.release, 7);
        QCOMPARE(v.build, 6);
    }
};

TREMAVO_TEST(TstVersion)
#include "tst_version.moc"
