// New installations and whole databases: the time of AddDataSet, the memory an
// installation takes, and opening and saving databases of 50 and 200 installations.
#include "model/Lang.h"
#include "model/TDM.h"
#include "model/TIni.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include <malloc.h>
#include <sys/resource.h>

#include <memory>

namespace {

// Heap in use now, in kB: resident memory hides what malloc keeps for reuse.
double heapKb()
{
    // uordblks covers the bytes handed out from malloc's arenas and hblkhd the bytes of large
    // blocks it maps on their own. A table's storage can land in either, so only the sum follows
    // its growth.
    const struct mallinfo2 m = mallinfo2();
    return double(m.uordblks + m.hblkhd) / 1024.0;
}

// The high-water mark of the whole process, in kB on Linux. It cannot fall, so a benchmark's
// counter includes whatever the benchmarks run before it in the same process reached.
double peakKb()
{
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return double(u.ru_maxrss);
}

// Created on the first call and kept until the program ends, so a database that databaseOf saved
// for one benchmark call is still there for the next.
QTemporaryDir &scratch()
{
    static QTemporaryDir dir;
    return dir;
}

void setUp()
{
    // The library may call a benchmark function several times while it looks for an iteration
    // count, so the global set-up is guarded to run once.
    static bool done = false;
    if (done)
        return;
    done = true;
    SetProgramFolder(scratch().path()); // no settings file: the built-in codes
    SetSeparatorLocale(QLocale(QLocale::Spanish, QLocale::Spain));
}

// A new installation; false, with the benchmark marked failed, when it is refused.
bool added(benchmark::State &state, TDM &dm, int model)
{
    if (const TDMResult r = dm.AddDataSet(model); !r) {
        state.SkipWithError(qPrintable(r.message()));
        return false;
    }
    return true;
}

void BM_AddDataSet(benchmark::State &state)
{
    setUp();
    const int model = int(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        auto dm = std::make_unique<TDM>();
        state.ResumeTiming();
        if (!added(state, *dm, model))
            return;
        state.PauseTiming();
        dm.reset();
        state.ResumeTiming();
    }
    // Memory of one installation: the heap growth over 20 of them in one data module.
    auto dm = std::make_unique<TDM>();
    if (!added(state, *dm, model))
        return;
    const double before = heapKb();
    for (int i = 0; i < 20; ++i)
        if (!added(state, *dm, model))
            return;
    state.counters["kB_per_installation"] = (heapKb() - before) / 20.0;
    state.counters["peak_rss_kB"] = peakKb();
}
BENCHMARK(BM_AddDataSet)->Arg(3)->Arg(1)->Arg(7)->Unit(benchmark::kMillisecond);

// A database of n installations of every model in turn, saved once.
QString databaseOf(int n)
{
    const QString path = QDir(scratch().path()).filePath(QStringLiteral("db%1.cds").arg(n));
    if (QFileInfo::exists(path))
        return path;
    TDM dm;
    for (int i = 0; i < n; ++i)
        if (!dm.AddDataSet(1 + i % 7))
            return QString();
    if (!dm.SaveToFile(path))
        return QString();
    return path;
}

void BM_SaveDatabase(benchmark::State &state)
{
    setUp();
    const int n = int(state.range(0));
    TDM dm;
    for (int i = 0; i < n; ++i)
        if (!added(state, dm, 1 + i % 7))
            return;
    const QString path = QDir(scratch().path()).filePath(QStringLiteral("save%1.cds").arg(n));
    for (auto _ : state) {
        const TDMResult r = dm.SaveToFile(path);
        if (!r) {
            state.SkipWithError(qPrintable(r.message()));
            return;
        }
    }
    state.counters["file_kB"] = double(QFileInfo(path).size()) / 1024.0;
    state.counters["heap_kB"] = heapKb();
    state.counters["peak_rss_kB"] = peakKb();
}
BENCHMARK(BM_SaveDatabase)->Arg(50)->Arg(200)->Unit(benchmark::kMillisecond);

void BM_OpenDatabase(benchmark::State &state)
{
    setUp();
    const int n = int(state.range(0));
    const QString path = databaseOf(n);
    if (path.isEmpty()) {
        state.SkipWithError("the database could not be saved");
        return;
    }
    for (auto _ : state) {
        // The module is built and destroyed inside the timed loop, so both are part of the time of
        // opening.
        TDM dm;
        const TDMResult r = dm.LoadFromFile(path);
        if (!r) {
            state.SkipWithError(qPrintable(r.message()));
            return;
        }
        benchmark::DoNotOptimize(dm.CDSet_Tremavo->recordCount());
        // Read while dm is still alive, since after the loop its tables are gone. The value of the
        // last pass is the one reported.
        state.counters["heap_kB"] = heapKb();
    }
    state.counters["file_kB"] = double(QFileInfo(path).size()) / 1024.0;
    state.counters["peak_rss_kB"] = peakKb();
}
BENCHMARK(BM_OpenDatabase)->Arg(50)->Arg(200)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
