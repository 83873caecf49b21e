// One installation added to a database of 10, 200 and 1 000 installations, as the user
// runs it: `tremavo-tool add-installation FILE MODEL`, a whole process from its start to
// its exit (load, add, save, and whatever the process does before it ends). The database
// is copied afresh before each run, outside the time taken.
//
// Counters: file_MB is the database's size before the run.
#include "BenchDatabases.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <benchmark/benchmark.h>

#include <stdexcept>

namespace {

void BM_AddInstallation(benchmark::State &state)
{
    const int installations = int(state.range(0));
    const QString path = bench::databaseFolder() + QStringLiteral("/add-installation.cds");
    bench::copyDatabase(installations, path);
    const double fileMb = double(QFileInfo(path).size()) / (1024.0 * 1024.0);
    for (auto _ : state) {
        bench::copyDatabase(installations, path);
        QProcess tool;
        tool.setProgram(QStringLiteral(TREMAVO_TOOL));
        tool.setArguments({QStringLiteral("add-installation"), path, QStringLiteral("3")});
        tool.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        QElapsedTimer clock;
        clock.start();
        tool.start();
        if (!tool.waitForFinished(600000) || tool.exitStatus() != QProcess::NormalExit || tool.exitCode() != 0)
            throw std::runtime_error("add-installation failed");
        state.SetIterationTime(double(clock.nsecsElapsed()) / 1e9);
        const QByteArray said = tool.readAllStandardOutput();
        if (!said.contains(QByteArray::number(installations + 1) + " installations"))
            throw std::runtime_error("add-installation did not add the installation");
    }
    state.counters["file_MB"] = fileMb;
    state.counters["installations"] = installations;
}

} // namespace

BENCHMARK(BM_AddInstallation)->ArgName("installations")->Arg(10)->Arg(200)->Arg(1000)->UseManualTime()
    ->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
