/*
 * Photographs the demo window through the Xvfb helper and judges the picture by its size and
 * colours, with no stored image to compare against.
 */
#include "support/TestRegistry.h"
#include "support/XvfbShot.h"

#include <QDir>
#include <QImage>
#include <QSet>
#include <QTest>

// The demo window on a real X server (Xvfb), photographed from the screen.
class TstDemoScreenshot : public QObject {
    Q_OBJECT
private slots:
    void demoWindowOnARealServer()
    {
        const testsupport::XvfbShot shot = testsupport::shootUnderXvfb(QStringLiteral("widgets-demo"));
        // A machine without Xvfb skips the test; any other trouble arrives in error and fails it.
        if (shot.skipped)
            QSKIP("Xvfb is not installed");
        QVERIFY2(shot.error.isEmpty(), qPrintable(shot.error));

        const QImage &img = shot.image;
        QCOMPARE(img.size(), QSize(1024, 768));
        // Not blank: many colours, and the demo's owner-drawn rows in their yellow.
        QSet<QRgb> colours;
        int yellow = 0;
        // Every second pixel both ways gives 512 x 384 samples, so 500 yellow ones stand for
        // roughly 2000 pixels.
        for (int y = 0; y < img.height(); y += 2) {
            for (int x = 0; x < img.width(); x += 2) {
                const QRgb p = img.pixel(x, y);
                colours.insert(p);
                if (qRed(p) == 253 && qGreen(p) == 223 && qBlue(p) == 15)
                    ++yellow;
            }
        }
        QVERIFY2(colours.size() > 20, qPrintable(QString::number(colours.size())));
        QVERIFY2(yellow > 500, qPrintable(QString::number(yellow)));
        // Naming a directory in this variable keeps the picture for viewing.
        const QString keep = qEnvironmentVariable("TREMAVO_SCREENSHOT_DIR");
        if (!keep.isEmpty())
            img.save(QDir(keep).filePath(QStringLiteral("widgets-demo.png")));
    }
};

TREMAVO_TEST(TstDemoScreenshot)
#include "tst_demo.moc"
