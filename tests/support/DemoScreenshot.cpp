/*
 * Defines the screenshot option and a one-shot job that runs from the event loop, so the caller
 * must still enter it.
 */
#include "support/DemoScreenshot.h"

#include <QApplication>
#include <QPixmap>
#include <QScreen>
#include <QTimer>
#include <QWidget>

#include <cstdio>

namespace testsupport {

QCommandLineOption ScreenshotOption()
{
    return {QStringLiteral("screenshot"), QStringLiteral("Save a picture of the screen and quit."),
            QStringLiteral("file")};
}

void SaveScreenshotAndQuit(QWidget &window, const QString &file, int afterMs)
{
    // With the window as context, the shot is dropped if the window is destroyed first, which
    // keeps the captured reference valid.
    QTimer::singleShot(afterMs, &window, [&window, file] {
        QPixmap pic;
        if (QScreen *screen = window.screen())
            pic = screen->grabWindow(0);
        if (pic.isNull() || pic.toImage().allGray())
            pic = window.grab();
        const bool ok = pic.save(file, "PNG");
        std::fprintf(stderr, "%s %s\n", ok ? "saved" : "could not save", qPrintable(file));
        QApplication::exit(ok ? 0 : 1);
    });
}

} // namespace testsupport
