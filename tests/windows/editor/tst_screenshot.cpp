// The status demo on a real X server: the frame with a sample status, photographed.
// The picture is kept in the build tree (screenshots/status-frame.png) to be looked at.
#include "support/TestRegistry.h"
#include "support/XvfbShot.h"

#include "windows/editor/LevelBar.h"

#include <QDir>
#include <QTest>

class TstStatusScreenshot : public QObject {
    Q_OBJECT
private slots:
    void frameWithASampleStatus_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("name");
        QTest::newRow("868 MHz page") << QStringList{} << QStringLiteral("status-frame.png");
        QTest::newRow("433 MHz page") << QStringList{QStringLiteral("--radio433")}
                                      << QStringLiteral("status-frame-433.png");
    }
    void frameWithASampleStatus()
    {
        QFETCH(QStringList, args);
        QFETCH(QString, name);
        const testsupport::XvfbShot shot = testsupport::shootUnderXvfb(QStringLiteral("status-demo"), args);
        if (shot.skipped)
            QSKIP("Xvfb is not installed");
        QVERIFY2(shot.error.isEmpty(), qPrintable(shot.error));
        const QImage &img = shot.image;
        QCOMPARE(img.size(), QSize(1024, 768));
        const QString build = qEnvironmentVariable("TREMAVO_BUILD_DIR");
        if (!build.isEmpty()) {
            QDir(build).mkpath(QStringLiteral("screenshots"));
            img.save(QDir(build).filePath(QStringLiteral("screenshots/") + name));
        }
        // The sample lights some inputs and the line tamper in red, two outputs in
        // yellow, and its levels fill bars.
        int red = 0;
        int yellow = 0;
        int fill = 0;
        for (int y = 0; y < img.height(); ++y) {
            for (int x = 0; x < img.width(); ++x) {
                const QRgb p = img.pixel(x, y);
                red += p == qRgb(255, 0, 0);
                yellow += p == qRgb(255, 255, 0);
                fill += p == levelbar::FillColor.rgb();
            }
        }
        QVERIFY2(red >= 5 * 40, qPrintable(QString::number(red)));
        QVERIFY2(yellow >= 3 * 40, qPrintable(QString::number(yellow)));
        QVERIFY2(fill >= 2000, qPrintable(QString::number(fill)));
    }
};

TREMAVO_TEST(TstStatusScreenshot)
#include "tst_screenshot.moc"
