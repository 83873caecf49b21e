// The data module with a database of realistic size: building the tables, saving and
// loading the file, deleting an installation.
#include "model/TDM.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

// Appends count rows numbered from 1 in the table's first field. children runs once a row is
// posted and gets its number, so a nested call fills the detail tables while that row is the
// current one.
void rows(ds::DataSet &t, int count, const std::function<void(int)> &children = {})
{
    for (int i = 1; i <= count; ++i) {
        t.append();
        t.field(0).setAsInteger(i);
        // Tables without a _Nome field are filled too; they just get no name.
        if (ds::Field *name = t.findField(u"_Nome"))
            name->setAsString(QStringLiteral("NOMBRE %1").arg(i));
        t.post();
        if (children)
            children(i);
    }
}

// Row counts of a large panel model.
void addInstallation(TDM &dm, int id)
{
    // rows numbers the new record 1 on each call, so the edit below gives it the caller's id;
    // otherwise 20 installations would all carry ID 1.
    rows(*dm.CDSet_Tremavo, 1);
    dm.CDSet_Tremavo->edit();
    dm.CDSet_Tremavo_ID->setAsInteger(id);
    dm.CDSet_Tremavo->post();
    rows(*dm.CDSet_Ingressi, 64);
    rows(*dm.CDSet_Uscite, 17);
    rows(*dm.CDSet_Utenti, 64);
    rows(*dm.CDSet_Parziali, 8, [&](int) { rows(*dm.CDSet_Zone, 8); });
    rows(*dm.CDSet_Group, 4, [&](int) { rows(*dm.CDSet_Partial, 8); });
    // The bulk of the data: 7 days of 8 timers make 56 timers, and each adds 17 + 8 + 64 rows,
    // 4984 in all.
    rows(*dm.CDSet_Time_Day, 7, [&](int) {
        rows(*dm.CDSet_Time_Timers, 8, [&](int) {
            rows(*dm.CDSet_Time_Uscite, 17);
            rows(*dm.CDSet_Time_Parziali, 8);
            rows(*dm.CDSet_Time_Utenti, 64);
        });
    });
    rows(*dm.CDSet_Messaggi, 187);
    rows(*dm.CDSet_DeviceRadio, 64);
    rows(*dm.CDSet_DeviceRadioZirel, 128, [&](int) { rows(*dm.CDSet_Scenary, 8); });
    rows(*dm.CDSet_ContactID_Eventi, 92);
    rows(*dm.CDSet_Prese, 8, [&](int) { rows(*dm.CDSet_Leds, 8); });
    rows(*dm.CDSet_ParVari, 1);
}

void BM_NewDataModule(benchmark::State &state)
{
    // A pass covers construction and destruction, as dm goes out of scope inside the loop.
    for (auto _ : state) {
        TDM dm;
        benchmark::DoNotOptimize(dm.CDSet_Tremavo);
    }
}
BENCHMARK(BM_NewDataModule)->Unit(benchmark::kMicrosecond);

void BM_SaveDatabase(benchmark::State &state)
{
    QTemporaryDir dir;
    TDM dm;
    for (int i = 1; i <= state.range(0); ++i)
        addInstallation(dm, i);
    const QString path = dir.filePath("base.cds");
    // From the second pass on, the save meets the file left by the one before.
    for (auto _ : state)
        if (!dm.SaveToFile(path))
            state.SkipWithError("save failed");
}
BENCHMARK(BM_SaveDatabase)->Arg(1)->Arg(20)->Unit(benchmark::kMillisecond);

void BM_LoadDatabase(benchmark::State &state)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("base.cds");
    {
        TDM dm;
        for (int i = 1; i <= state.range(0); ++i)
            addInstallation(dm, i);
        if (!dm.SaveToFile(path)) {
            state.SkipWithError("save failed");
            return;
        }
    }
    // One module serves all passes, so each load after the first replaces a database already held.
    TDM dm;
    for (auto _ : state)
        if (!dm.LoadFromFile(path))
            state.SkipWithError("load failed");
}
BENCHMARK(BM_LoadDatabase)->Arg(1)->Arg(20)->Unit(benchmark::kMillisecond);

void BM_DeleteMasterRecord(benchmark::State &state)
{
    for (auto _ : state) {
        // A delete uses up the installation, so each pass builds a new one with the clock stopped.
        state.PauseTiming();
        TDM dm;
        addInstallation(dm, 1);
        state.ResumeTiming();
        if (!dm.DeleteMasterRecord()) {
            state.SkipWithError("delete failed");
            return;
        }
    }
}
BENCHMARK(BM_DeleteMasterRecord)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
