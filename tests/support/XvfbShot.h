#pragma once
// A built program photographed on a real X server: Xvfb on a display of its own,
// the program run there with "--screenshot FILE", the picture read back.
#include <QImage>
#include <QString>
#include <QStringList>

namespace testsupport {

struct XvfbShot {
    bool skipped = false; // Xvfb is not installed
    QString error;        // empty when the picture was taken
    QImage image;
};

XvfbShot shootUnderXvfb(const QString &program, const QStringList &args = {}, QSize screen = {1024, 768});

} // namespace testsupport
