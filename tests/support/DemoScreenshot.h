#pragma once
// For the demo programs' "--screenshot FILE": once the window has been up a moment,
// a picture of the screen (of the window alone where the screen gives none) is
// saved and the program quits, with exit code 0 when the file was written.
#include <QCommandLineOption>
#include <QString>

class QWidget;

namespace testsupport {

// The "--screenshot FILE" option itself.
QCommandLineOption ScreenshotOption();

void SaveScreenshotAndQuit(QWidget &window, const QString &file, int afterMs = 800);

} // namespace testsupport
