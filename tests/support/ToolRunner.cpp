/*
 * Finds and runs programs from the build's bin folder. runBuiltProgram() runs one to its end,
 * while PanelSimProcess keeps one alive until it is destroyed.
 */
#include "ToolRunner.h"

#include <QCoreApplication>
#include <QDir>
#include <QProcess>

namespace testsupport {

QString builtProgram(const QString &name)
{
    const QString build = qEnvironmentVariable("TREMAVO_BUILD_DIR");
    // An unset variable and an empty one both lead to the folder beside the test's own.
    const QString base = build.isEmpty() ? QCoreApplication::applicationDirPath() + QStringLiteral("/..") : build;
    return QDir::cleanPath(base + QStringLiteral("/bin/") + name);
}

ProgramRun runBuiltProgram(const QString &name, const QStringList &args, int timeoutMs)
{
    QProcess p;
    p.start(builtProgram(name), args);
    ProgramRun r;
    // Also false when the program could not start; the result then keeps exit code -1 and empty
    // outputs.
    if (!p.waitForFinished(timeoutMs)) {
        p.kill();
        p.waitForFinished();
        return r;
    }
    r.exitCode = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    r.out = p.readAllStandardOutput();
    r.err = p.readAllStandardError();
    return r;
}

bool PanelSimProcess::start(const QStringList &args)
{
    process_.start(builtProgram(QStringLiteral("panel-sim")), args);
    // The first line of output must be the device path, so start() waits for output as well.
    if (!process_.waitForStarted(5000) || !process_.waitForReadyRead(5000))
        return false;
    device_ = QString::fromLocal8Bit(process_.readLine()).trimmed();
    return device_.startsWith(QStringLiteral("/dev/"));
}

PanelSimProcess::~PanelSimProcess()
{
    if (process_.state() == QProcess::NotRunning)
        return;
    // Its stdin closing ends it.
    process_.closeWriteChannel();
    if (!process_.waitForFinished(5000)) {
        process_.kill();
        process_.waitForFinished();
    }
}

} // namespace testsupport
