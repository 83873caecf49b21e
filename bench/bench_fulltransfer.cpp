// The whole programming of one installation written to and read from the
// simulated panel at 115200 baud, the line paced at that speed, through the
// transfer state machine and its 50 ms tick: wall time beside the floor the
// tick and the wire set (exchanges x tick + the frames' time on the wire).
#include "codec/MissingSections.h"
#include "codec/RecordingWindows.h"
#include "sim/Pty.h"

#include "codec/SectionTable.h"
#include "link/PanelFrame.h"
#include "model/TDM.h"
#include "model/TIni.h"
#include "transfer/TComSet.h"
#include "transfer/TransferLists.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <chrono>

namespace {

constexpr int Baud = 115200;
constexpr int Model = 3;

// Bytes on the line for every exchange the panel saw: request frames and replies.
long long wireBytes(const sim::SimPanel &panel)
{
    long long n = 0;
    for (const sim::SimRequest &r : panel.requests()) {
        n += qsizetype(r.frame.size());
        if (r.write || r.command == 0) {
            n += panelframe::StatusReplySize;
        } else {
            const int key = r.command == 50 && !r.data.empty() ? r.data[0] : r.part;
            const std::size_t data = panel.hasBlock(r.command, key) ? panel.block(r.command, key).size()
                                                                     : std::size_t(panel.readLength(r.command));
            n += qsizetype(data) + panelframe::Overhead;
        }
    }
    return n;
}

struct Transfer {
    bool ok = false;
    double seconds = 0;
    QString message;
};

Transfer run(TComSet &com, int command, bool write)
{
    Transfer t;
    QEventLoop loop;
    const auto c = QObject::connect(&com, &TComSet::TransferEnded, &loop, [&](bool ok, const QString &message) {
        t.ok = ok;
        t.message = message;
        loop.quit();
    });
    const auto start = std::chrono::steady_clock::now();
    if (com.RecicleCommand(command, write) && com.TransferRunning())
        loop.exec();
    t.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    QObject::disconnect(c);
    return t;
}

// One installation, the paced panel and the connection window between them.
struct Line {
    QTemporaryDir dir;
    TDM dm;
    sim::PtyPanel panel{Baud};
    testsupport::RecordingWindows windows;
    TComSet com;

    Line()
    {
        SetProgramFolder(dir.path());
        if (const TDMResult r = dm.AddDataSet(Model); !r)
            qFatal("no installation: %s", qPrintable(r.message()));
        dm.SelectSystem(Model);
        windows.answer = true; // a panel of another model is accepted
        com.SetDataModule(&dm);
        com.SetWindows(&windows);
        com.SetLinkChoice(panel.devicePath());
        com.SetFast(true);
        com.ConnectClick();
    }
    ~Line()
    {
        com.Session().SerialPort.reset();
        SetProgramFolder(QString());
    }
    bool ok() const { return panel.ok() && com.Session().SerialPort && com.Session().SerialPort->IsOpen(); }
};

// Runs the commands one after another; the time of those measured (the others
// prepare the panel), with the exchanges and the floor beside it.
void measure(benchmark::State &state, Line &line, const std::vector<std::pair<int, bool>> &prepare,
             const std::vector<std::pair<int, bool>> &measured)
{
    for (auto _ : state) {
        for (const auto &[command, write] : prepare) {
            if (const Transfer t = run(line.com, command, write); !t.ok) {
                state.SkipWithError(("preparing the panel failed: " + t.message.toStdString()).c_str());
                return;
            }
        }
        const int before = line.panel.sim().requestCount();
        const long long bytesBefore = wireBytes(line.panel.sim());
        double seconds = 0;
        for (const auto &[command, write] : measured) {
            const Transfer t = run(line.com, command, write);
            if (!t.ok) {
                state.SkipWithError(("the transfer failed: " + t.message.toStdString()).c_str());
                return;
            }
            seconds += t.seconds;
        }
        state.SetIterationTime(seconds);
        const int exchanges = line.panel.sim().requestCount() - before;
        const double wire = double(sim::wireTimeUs(wireBytes(line.panel.sim()) - bytesBefore, Baud)) / 1e6;
        const double floor = exchanges * TransferTickMs / 1000.0 + wire;
        state.counters["exchanges"] = exchanges;
        state.counters["wall_s"] = seconds;
        state.counters["floor_s"] = floor;
        state.counters["wire_s"] = wire;
        state.counters["over_floor_pct"] = floor > 0 ? 100.0 * (seconds - floor) / floor : 0;
    }
}

// Arguments: 1 the full write (104), 0 the full read (103) of what a full write left in the panel.
void BM_FullTransfer(benchmark::State &state)
{
    const bool write = state.range(0) != 0;
    if (const QString missing = testsupport::MissingFullTransferSections(); !missing.isEmpty()) {
        state.SkipWithError(("sections without a body: " + missing.toStdString()).c_str());
        return;
    }
    Line line;
    if (!line.ok()) {
        state.SkipWithError("no pseudo-terminal");
        return;
    }
    if (write)
        measure(state, line, {}, {{TabWriteAll, true}});
    else
        measure(state, line, {{TabWriteAll, true}}, {{TabReadAll, false}});
}

// The network and message-word pages (tab commands 16 to 19), the same way.
void BM_NetworkPages(benchmark::State &state)
{
    const bool write = state.range(0) != 0;
    Line line;
    if (!line.ok()) {
        state.SkipWithError("no pseudo-terminal");
        return;
    }
    std::vector<std::pair<int, bool>> writes;
    std::vector<std::pair<int, bool>> reads;
    for (int page = 16; page <= 19; ++page) {
        writes.push_back({page, true});
        reads.push_back({page, false});
    }
    if (write)
        measure(state, line, {}, writes);
    else
        measure(state, line, writes, reads);
}

} // namespace

BENCHMARK(BM_FullTransfer)->ArgName("write")->Arg(1)->Arg(0)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);
BENCHMARK(BM_NetworkPages)->ArgName("write")->Arg(1)->Arg(0)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);

int main(int argc, char **argv)
{
    // The transfer's timer and the serial waits need an application object on the thread.
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
