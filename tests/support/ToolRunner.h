#pragma once
// The programs of this build, run from a test: found in the build's bin folder (the
// one TREMAVO_BUILD_DIR names, else the one beside the test's own folder).
#include <QByteArray>
#include <QString>
#include <QStringList>

namespace testsupport {

// The path of the built program `name`.
QString builtProgram(const QString &name);

struct ProgramRun {
    int exitCode = -1; // -1: it crashed, or was killed for not ending in time
    QByteArray out;
    QByteArray err;
};

// Runs the built program `name` to its end, for at most `timeoutMs`.
ProgramRun runBuiltProgram(const QString &name, const QStringList &args, int timeoutMs = 30000);

} // namespace testsupport
