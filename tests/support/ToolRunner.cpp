#include "ToolRunner.h"

#include <QCoreApplication>
#include <QDir>
#include <QProcess>

namespace testsupport {

QString builtProgram(const QString &name)
{
    const QString build = qEnvironmentVariable("TREMAVO_BUILD_DIR");
    const QString base = build.isEmpty() ? QCoreApplication::applicationDirPath() + QStringLiteral("/..") : build;
    return QDir::cleanPath(base + QStringLiteral("/bin/") + name);
}

ProgramRun runBuiltProgram(const QString &name, const QStringList &args, int timeoutMs)
{
    QProcess p;
    p.start(builtProgram(name), args);
    ProgramRun r;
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

} // namespace testsupport
