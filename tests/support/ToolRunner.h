#pragma once
// The programs of this build, run from a test: found in the build's bin folder (the
// one TREMAVO_BUILD_DIR names, else the one beside the test's own folder).
#include <QByteArray>
#include <QProcess>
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

// The built panel-sim serving on a pseudo-terminal of its own until this ends.
class PanelSimProcess {
public:
    PanelSimProcess() = default;
    ~PanelSimProcess();
    PanelSimProcess(const PanelSimProcess &) = delete;
    PanelSimProcess &operator=(const PanelSimProcess &) = delete;

    // False when it does not start or names no device.
    bool start(const QStringList &args = {});
    // The device path to open as the serial port.
    QString device() const { return device_; }

private:
    QProcess process_;
    QString device_;
};

} // namespace testsupport
