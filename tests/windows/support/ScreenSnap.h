#pragma once
// Pictures of windows as a user sees them, written to the build's test output
// (test-output/screens/NAME.png) to be looked at; a picture of one flat colour
// means nothing was drawn and fails the test.
#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QTest>
#include <QWidget>

#include <set>

namespace screensnap {

inline QString screensDir()
{
    const QByteArray build = qgetenv("TREMAVO_BUILD_DIR");
    const QString dir = (build.isEmpty() ? QDir::tempPath() : QString::fromLocal8Bit(build))
                        + QStringLiteral("/test-output/screens");
    QDir().mkpath(dir);
    return dir;
}

inline void snap(QWidget &w, const QString &name)
{
    w.show();
    QCoreApplication::processEvents();
    const QImage image = w.grab().toImage();
    QVERIFY(!image.isNull());
    std::set<QRgb> colours;
    for (int y = 0; y < image.height(); y += 7)
        for (int x = 0; x < image.width(); x += 7)
            colours.insert(image.pixel(x, y));
    QVERIFY2(colours.size() > 3, qPrintable(name));
    QVERIFY(image.save(screensDir() + QLatin1Char('/') + name + QStringLiteral(".png")));
}

} // namespace screensnap
