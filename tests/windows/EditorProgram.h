#pragma once
// The started program for tests of the editor's pages: a folder of its own, recorded
// boxes, the data module with one opened installation, and pictures of its windows
// written to the build's test output (screens/).
#include "windows/RecordingDialogs.h"
#include "model/SharedState.h"
#include "model/TDM.h"
#include "model/TIni.h"
#include "windows/editor/TForm6.h"
#include "windows/shell/TremavoShell.h"

#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <set>

namespace editortest {

struct Program {
    QTemporaryDir dir;
    RecordingDialogs boxes;
    std::unique_ptr<TremavoShell> shell;
    explicit Program(int model = 3)
    {
        SetProgramFolder(dir.path());
        shell = std::make_unique<TremavoShell>();
        if (!shell->StartDataModule())
            qFatal("the data module did not start");
        DM->AddDataSet(model);
        DM->SelectSystem(model);
    }
    ~Program()
    {
        shell.reset();
        SetProgramFolder(QString());
        TransferBusy = false;
    }
    TForm6 &editor() { return *Form6; }
};

inline QString screensDir()
{
    const QByteArray build = qgetenv("TREMAVO_BUILD_DIR");
    const QString dir = (build.isEmpty() ? QDir::tempPath() : QString::fromLocal8Bit(build))
                        + QStringLiteral("/test-output/screens");
    QDir().mkpath(dir);
    return dir;
}

// The window's picture; one of few colours means nothing was drawn.
inline QImage snap(QWidget &w, const QString &name)
{
    w.show();
    QCoreApplication::processEvents();
    const QImage image = w.grab().toImage();
    std::set<QRgb> colours;
    for (int y = 0; y < image.height(); y += 7)
        for (int x = 0; x < image.width(); x += 7)
            colours.insert(image.pixel(x, y));
    if (colours.size() <= 3)
        qWarning("%s: a picture of %d colours", qPrintable(name), int(colours.size()));
    image.save(screensDir() + QLatin1Char('/') + name + QStringLiteral(".png"));
    return image;
}

} // namespace editortest
