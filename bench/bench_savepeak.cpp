// The most heap a save needs, beside the size of the file it writes, at 200 and 1 000
// installations, for the three ways a database is written:
// - convert: `tremavo-tool convert`'s calls, a packet read whole and written to a new file;
// - add-installation: `tremavo-tool add-installation`'s calls, the database loaded into the
//   data module, one installation added, the database saved;
// - program save: the program's save at exit, the data module holding the loaded database.
//
// Counters: peak_MB is the most heap held from the start of the operation (the load
// included) to its end, above what was held before it; file_MB the size of the file
// written; peak_per_file their ratio.
#include "BenchDatabases.h"
#include "HeapMeter.h"

#include "platform/dataset/DataPacket.h"

#include <QCoreApplication>
#include <benchmark/benchmark.h>

#include <memory>
#include <stdexcept>

namespace {

template <class Code>
void requireOk(const platform::Result<void, Code> &r)
{
    if (!r)
        throw std::runtime_error(r.message().toStdString());
}

void report(benchmark::State &state, double peak, const QString &written)
{
    const double fileMb = double(QFileInfo(written).size()) / (1024.0 * 1024.0);
    state.counters["peak_MB"] = peak;
    state.counters["file_MB"] = fileMb;
    state.counters["peak_per_file"] = fileMb > 0 ? peak / fileMb : 0;
    state.counters["installations"] = double(state.range(0));
}

void BM_ConvertPeak(benchmark::State &state)
{
    const QString in = bench::databaseOf(int(state.range(0)));
    const QString out = bench::databaseFolder() + QStringLiteral("/converted.cds");
    double peak = 0;
    for (auto _ : state) {
        QFile::remove(out);
        bench::PeakMeter m;
        {
            ds::Packet packet;
            requireOk(ds::DataPacket::readFile(in, packet));
            requireOk(ds::DataPacket::writeFile(packet, out));
        }
        peak = std::max(peak, m.mb());
    }
    report(state, peak, out);
}

void BM_AddInstallationPeak(benchmark::State &state)
{
    const int installations = int(state.range(0));
    const QString path = bench::databaseFolder() + QStringLiteral("/peak-add.cds");
    SetProgramFolder(bench::databaseFolder());
    double peak = 0;
    for (auto _ : state) {
        state.PauseTiming();
        bench::copyDatabase(installations, path);
        state.ResumeTiming();
        bench::PeakMeter m;
        {
            TDM dm;
            requireOk(dm.LoadFromFile(path));
            requireOk(dm.AddDataSet(3));
            requireOk(dm.SaveToFile(path));
        }
        peak = std::max(peak, m.mb());
    }
    SetProgramFolder(QString());
    report(state, peak, path);
}

void BM_ProgramSavePeak(benchmark::State &state)
{
    const int installations = int(state.range(0));
    const QString path = bench::databaseFolder() + QStringLiteral("/peak-save.cds");
    bench::copyDatabase(installations, path);
    double peak = 0;
    for (auto _ : state) {
        bench::PeakMeter m;
        {
            TDM dm;
            requireOk(dm.LoadFromFile(path));
            DatabasePath = path;
            requireOk(dm.DataModuleDestroy());
        }
        peak = std::max(peak, m.mb());
    }
    DatabasePath.clear();
    report(state, peak, path);
}

void sizes(benchmark::internal::Benchmark *b)
{
    b->ArgName("installations")->Arg(200)->Arg(1000)->Unit(benchmark::kMillisecond);
}

} // namespace

BENCHMARK(BM_ConvertPeak)->Apply(sizes);
BENCHMARK(BM_AddInstallationPeak)->Apply(sizes);
BENCHMARK(BM_ProgramSavePeak)->Apply(sizes);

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
