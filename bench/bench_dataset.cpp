// Speed and memory of the dataset engine on large flat tables: appending rows with a
// change handler on a field, re-sorting, ranges and filters.
#include "platform/dataset/DataSet.h"

#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <QFile>
#include <cstdio>
#include <map>
#include <memory>

namespace {

// fill() takes the fields by position, 0 to 9 in this order, and BM_WalkAndEdit uses field 2, so a
// new field belongs at the end.
ds::TableDef tenFields()
{
    ds::TableDef t("CDSet_Bench", "_ID");
    t.integer("_ID");
    t.integer("_In1");
    t.integer("_In2");
    t.integer("_In3");
    t.boolean("_Enable");
    t.dateTime("_DataOra1");
    t.wideText("_Nome", 16);
    t.wideText("_Arg1", 40);
    t.text("_Code", 6);
    t.wideText("_Note", 30);
    return t;
}

// Resident memory now, in MB (VmRSS).
double residentMb()
{
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    // The line gives kilobytes: "VmRSS: 204800 kB" loses its 6-character label, is cut at the
    // space and becomes 200 MB. Where the file cannot be read or has no such line the result is 0.
    for (const QByteArray &line : f.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toDouble() / 1024.0;
    return 0;
}

double peakMb()
{
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    // Linux gives this in kilobytes. It is the highest level since the process started and never
    // falls, so a benchmark's peak_MB also reflects those that ran before it.
    return double(u.ru_maxrss) / 1024.0;
}

long g_changes = 0;

void fill(ds::DataSet &d, int n)
{
    // The references are taken once, so the loop does not look up a field for each value.
    ds::Field &id = d.field(0);
    ds::Field &in1 = d.field(1);
    ds::Field &in2 = d.field(2);
    ds::Field &in3 = d.field(3);
    ds::Field &en = d.field(4);
    ds::Field &when = d.field(5);
    ds::Field &name = d.field(6);
    ds::Field &arg = d.field(7);
    ds::Field &code = d.field(8);
    ds::Field &note = d.field(9);
    // Makes the handler call on _Nome part of the cost of each appended row.
    name.setOnChange([](ds::Field &) { ++g_changes; });
    const QDateTime base(QDate(2024, 1, 1), QTime(0, 0, 1), Qt::UTC);
    // Texts come from small pools, so the run measures the table, not text formatting.
    static std::vector<QString> names, args, codes, notes;
    // Filled on the first call and kept for later ones.
    if (names.empty()) {
        const QString forms[4] = {QStringLiteral("ZONA %1"), QStringLiteral("PUERTA %1"), QStringLiteral("VENTANA %1"),
                                  QStringLiteral("Ωmega %1")};
        for (int i = 0; i < 4096; ++i) {
            names.push_back(forms[i & 3].arg(i));
            // Only 128 different texts, zones 0 to 127, whereas the names are all distinct. The
            // filter in BM_Filter depends on this wording.
            args.push_back(QStringLiteral("ALARMA ZONA %1 (Reed)").arg(i % 128));
            codes.push_back(QStringLiteral("C%1").arg(i % 1000));
            notes.push_back(QStringLiteral("nota %1").arg(i));
        }
    }
    for (int i = 0; i < n; ++i) {
        d.append();
        id.setAsInteger(i + 1);
        in1.setAsInteger((i * 7919) % 1000);
        in2.setAsInteger(i % 64);
        in3.setAsInteger(-i);
        en.setAsBoolean(i & 1);
        when.setAsDateTime(base.addSecs(i));
        name.setAsString(names[size_t(i) % 4096]);
        arg.setAsString(args[size_t(i) % 4096]);
        code.setAsString(codes[size_t(i) % 4096]);
        // Three rows in four are posted without a note.
        if (i % 4 == 0)
            note.setAsString(notes[size_t(i) % 4096]);
        d.post();
    }
}

void BM_Append(benchmark::State &state)
{
    const int n = int(state.range(0));
    double delta = 0;
    for (auto _ : state) {
        // Building the empty table, reading the memory and destroying the table are kept off the
        // clock; only fill() is timed.
        state.PauseTiming();
        const double before = residentMb();
        auto d = std::make_unique<ds::DataSet>(tenFields());
        state.ResumeTiming();
        fill(*d, n);
        state.PauseTiming();
        // Overwritten on each pass, so the counter shows the last table only.
        delta = residentMb() - before;
        benchmark::DoNotOptimize(d->recordCount());
        // Destroyed while the clock is stopped, and before the next pass takes its starting level.
        d.reset();
        state.ResumeTiming();
    }
    state.counters["table_MB"] = delta;
    state.counters["peak_MB"] = peakMb();
    state.SetItemsProcessed(state.iterations() * n);
}

// One filled table per size, shared by the view benchmarks.
ds::DataSet &table(int n)
{
    // As the tables outlive each benchmark, every user has to put back the _ID order and switch
    // off its range and filter, or the next one would measure a different view.
    static std::map<int, std::unique_ptr<ds::DataSet>> tables;
    auto &t = tables[n];
    if (!t) {
        t = std::make_unique<ds::DataSet>(tenFields());
        fill(*t, n);
    }
    return *t;
}

void BM_Resort(benchmark::State &state)
{
    ds::DataSet &d = table(int(state.range(0)));
    bool flip = false;
    for (auto _ : state) {
        // Alternates between two fields so that each pass really changes the order; the time is
        // the mean of sorting by _In1 and by _ID.
        d.setIndexFieldNames(flip ? QStringLiteral("_ID") : QStringLiteral("_In1"));
        flip = !flip;
        benchmark::DoNotOptimize(d.recNo());
    }
    d.setIndexFieldNames(QStringLiteral("_ID"));
    state.counters["peak_MB"] = peakMb();
}

void BM_ResortText(benchmark::State &state)
{
    ds::DataSet &d = table(int(state.range(0)));
    for (auto _ : state) {
        d.setIndexFieldNames(QStringLiteral("_Nome"));
        benchmark::DoNotOptimize(d.recNo());
        state.PauseTiming();
        // Going back to _ID is not timed, so only the sort by text counts, and each pass starts
        // from the same order.
        d.setIndexFieldNames(QStringLiteral("_ID"));
        state.ResumeTiming();
    }
}

void BM_Range(benchmark::State &state)
{
    ds::DataSet &d = table(int(state.range(0)));
    // The range applies to the field of the current order, so this has to come before setRange.
    d.setIndexFieldNames(QStringLiteral("_In1"));
    int lo = 0;
    for (auto _ : state) {
        d.setRange(lo, lo + 99); // a tenth of the rows
        benchmark::DoNotOptimize(d.recordCount());
        // Moves through nine windows, 0-99 up to 800-899, then returns to 0, so successive passes
        // do not ask for the same range.
        lo = (lo + 100) % 900;
    }
    d.cancelRange();
    d.setIndexFieldNames(QStringLiteral("_ID"));
}

void BM_Filter(benchmark::State &state)
{
    ds::DataSet &d = table(int(state.range(0)));
    // Set once, so the loop times only switching it on and counting. The space after the 3
    // matters: "ALARMA ZONA 3 (Reed)" matches, "ALARMA ZONA 30 (Reed)" does not.
    d.setFilter(QStringLiteral("_In1 >= 100 and _In1 <= 199  or _Arg1 like '%ZONA 3 %'"));
    for (auto _ : state) {
        d.setFiltered(true);
        benchmark::DoNotOptimize(d.recordCount());
        state.PauseTiming();
        d.setFiltered(false);
        state.ResumeTiming();
    }
}

void BM_RangeAndFilter(benchmark::State &state)
{
    ds::DataSet &d = table(int(state.range(0)));
    d.setIndexFieldNames(QStringLiteral("_In1"));
    d.setFilter(QStringLiteral("_Enable = true"));
    // The filter stays on throughout; each timed step sets a range on top of it and counts what
    // passes both.
    d.setFiltered(true);
    for (auto _ : state) {
        d.setRange(200, 299);
        benchmark::DoNotOptimize(d.recordCount());
        state.PauseTiming();
        d.cancelRange();
        state.ResumeTiming();
    }
    d.setFiltered(false);
    d.setIndexFieldNames(QStringLiteral("_ID"));
}

void BM_WalkAndEdit(benchmark::State &state)
{
    ds::DataSet &d = table(int(state.range(0)));
    for (auto _ : state) {
        for (d.first(); !d.eof(); d.next()) {
            d.edit();
            // _In2 is not a field any benchmark here sorts by, so posting does not move the row
            // and the walk meets each one once.
            d.field(2).setAsInteger(d.field(2).asInteger() + 1);
            d.post();
        }
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

} // namespace

// Registered first, so it runs before table() has built anything and its memory figures are free
// of the shared tables. The fixed count keeps the library from repeating so long a run.
BENCHMARK(BM_Append)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BM_Resort)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ResortText)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Range)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Filter)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RangeAndFilter)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);
// Comes last with a single pass because it changes the shared table: each _In2 goes up by 1.
BENCHMARK(BM_WalkAndEdit)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(1);

// Written out instead of using BENCHMARK_MAIN so that the peak of the whole run can be printed
// after the last benchmark.
int main(int argc, char **argv)
{
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::printf("peak resident memory: %.1f MB\n", peakMb());
    return 0;
}
