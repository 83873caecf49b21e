/*
 * Takes a screenshot of a built program on a virtual X server. It starts Xvfb, reads the display
 * number it reports, runs the program against that display and loads the picture the program
 * saved. A missing Xvfb sets `skipped`; later failures set `error` instead.
 */
#include "support/XvfbShot.h"

#include "support/ToolRunner.h"

#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace testsupport {

XvfbShot shootUnderXvfb(const QString &program, const QStringList &args, QSize screen)
{
    XvfbShot shot;
    const QString xvfb = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
    if (xvfb.isEmpty()) {
        shot.skipped = true;
        return shot;
    }
    const QString path = builtProgram(program);
    if (!QFileInfo(path).isExecutable()) {
        shot.error = QStringLiteral("not built: ") + path;
        return shot;
    }
    // Xvfb picks a free display itself and tells its number on stdout.
    QProcess server;
    server.start(xvfb, {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"), QStringLiteral("0"),
                        QStringLiteral("%1x%2x24").arg(screen.width()).arg(screen.height()),
                        QStringLiteral("-nolisten"), QStringLiteral("tcp")});
    if (!server.waitForStarted(5000)) {
        shot.error = QStringLiteral("Xvfb did not start");
        return shot;
    }
    QByteArray number;
    // The number may come in pieces, so the newline marks it as whole. The loop also ends when
    // Xvfb exits or stays silent for ten seconds.
    while (!number.contains('\n') && server.waitForReadyRead(10000))
        number += server.readAllStandardOutput();
    bool numeric = false;
    number.trimmed().toInt(&numeric);
    if (!numeric) {
        server.kill();
        server.waitForFinished(5000);
        shot.error = QStringLiteral("Xvfb gave no display: ") + QString::fromLocal8Bit(number);
        return shot;
    }

    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("shot.png"));
    QProcess app;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // An answer of "99" and a newline becomes DISPLAY ":99".
    env.insert(QStringLiteral("DISPLAY"), QStringLiteral(":") + QString::fromLatin1(number.trimmed()));
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    app.setProcessEnvironment(env);
    app.setProcessChannelMode(QProcess::MergedChannels);
    app.start(path, args + QStringList{QStringLiteral("--screenshot"), file});
    const bool finished = app.waitForFinished(30000);
    // Read before a hung program is killed, so its output can go into the error text.
    const QByteArray output = app.readAll();
    if (!finished) {
        app.kill();
        app.waitForFinished(5000);
    }
    // The server is stopped before the result is judged, so success and failure share this path.
    server.terminate();
    server.waitForFinished(5000);
    if (!finished || app.exitStatus() != QProcess::NormalExit || app.exitCode() != 0) {
        shot.error = QStringLiteral("%1 failed: %2").arg(program, QString::fromLocal8Bit(output));
        return shot;
    }
    // The image is loaded here because the temporary folder goes away on return.
    shot.image = QImage(file);
    if (shot.image.isNull())
        shot.error = QStringLiteral("no picture in ") + file;
    return shot;
}

} // namespace testsupport
