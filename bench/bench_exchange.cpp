// Exchanges per second against the simulated panel over a pseudo-terminal,
// paced as a line of the given speed, beside the limit the wire time of the
// request and reply frames sets (8N1: 10 bits a byte).
#include "sim/Pty.h"
#include "support/SimPanelLinkHost.h"
#include "link/LinkSession.h"
#include "link/PanelExchange.h"
#include "link/PanelFrame.h"

#include <QCoreApplication>
#include <benchmark/benchmark.h>
#include <chrono>

namespace {

void BM_SerialExchange(benchmark::State &state)
{
    const int baud = int(state.range(0));
    const bool write = state.range(1) != 0;
    const int blockBytes = int(state.range(2));

    sim::PtyPanel panel(baud);
    testsupport::SimPanelLinkHost host;
    host.choice = panel.devicePath();
    host.traceVisible = false;
    host.bar = TimeoutBarMin;
    LinkSession session;
    PanelExchange ex(host, session);
    session.SerialPort = std::make_unique<serial::BlockSerial>();
    session.SerialPort->Configure(baud);
    if (!panel.ok() || !session.SerialPort->Open(host.choice)) {
        state.SkipWithError("no pseudo-terminal");
        return;
    }
    const std::vector<std::uint8_t> block(std::size_t(blockBytes), 0x5A);
    const std::uint8_t readRequest[] = {0};
    const int section = blockBytes == 36 ? 28 : 2;
    if (!write)
        panel.sim().setBlock(section, 0, block);

    const int requestBytes = (write ? blockBytes : 1) + panelframe::Overhead;
    const int replyBytes = write ? panelframe::StatusReplySize : blockBytes + panelframe::Overhead;
    const double limit = double(baud) / (10.0 * (requestBytes + replyBytes));

    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        const TError r = write ? ex.ErrorSendData(section, 0, block, true, 1)
                               : ex.ErrorSendData(section, 0, readRequest, false, 64);
        if (r != SENDOK) {
            state.SkipWithError(TErrorName(r));
            break;
        }
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    const double rate = seconds > 0 ? double(state.iterations()) / seconds : 0;
    state.counters["exchanges_per_s"] = rate;
    state.counters["wire_limit_per_s"] = limit;
    state.counters["of_limit_pct"] = limit > 0 ? 100.0 * rate / limit : 0;
    state.counters["frame_bytes"] = requestBytes + replyBytes;
}

} // namespace

// Arguments: baud, write (1) or read (0), data bytes of the block.
BENCHMARK(BM_SerialExchange)
    ->ArgNames({"baud", "write", "block"})
    ->Args({115200, 0, 64})
    ->Args({115200, 1, 64})
    ->Args({115200, 0, 36})
    ->Args({19200, 0, 64})
    ->Args({19200, 1, 64})
    ->Args({19200, 0, 36})
    ->UseRealTime()
    ->MinTime(2.0)
    ->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    // QSerialPort's waits need an application object on the thread.
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
