// Cost of the relay client's byte work per exchange: Base64 of an envelope,
// the masked client frame, and reading the relay's frames from the stream.
#include "link/TWebSocketsFrame.h"
#include "link/Tiny_base64.h"

#include <benchmark/benchmark.h>

namespace {

QByteArray envelope()
{
    QByteArray e(263, '\0');
    // Each byte is the low 8 bits of i * 31 + 7. As 31 is odd, the first 256 bytes take every
    // value once.
    for (int i = 0; i < e.size(); ++i)
        e[i] = char(i * 31 + 7);
    return e;
}

void BM_EncodeEnvelope(benchmark::State &state)
{
    const QByteArray e = envelope();
    for (auto _ : state)
        benchmark::DoNotOptimize(EncodeBase64Block(e));
}
BENCHMARK(BM_EncodeEnvelope);

void BM_DecodeEnvelope(benchmark::State &state)
{
    const QByteArray text = EncodeBase64Block(envelope());
    for (auto _ : state)
        benchmark::DoNotOptimize(DecodeBase64Block(text));
}
BENCHMARK(BM_DecodeEnvelope);

void BM_ClientFrame(benchmark::State &state)
{
    const QByteArray text = EncodeBase64Block(envelope());
    const std::array<std::uint8_t, 4> mask{1, 2, 3, 4};
    for (auto _ : state)
        benchmark::DoNotOptimize(ws::EncodeClientFrame(TEXT_OP, text, mask));
}
BENCHMARK(BM_ClientFrame);

// A reply arriving in reads of `range(0)` bytes.
void BM_ReadReply(benchmark::State &state)
{
    const QByteArray text = EncodeBase64Block(envelope());
    QByteArray frame;
    frame.append(char(0x81));
    // 0x81 is a final text frame, and 126 says that the length follows in two bytes, high byte
    // first. That form is needed above 125 bytes, and 263 bytes take at least 351 Base64
    // characters. The mask bit stays clear, as in frames a server sends.
    frame.append(char(126));
    frame.append(char(text.size() >> 8));
    frame.append(char(text.size() & 0xFF));
    frame += text;
    const int step = int(state.range(0));
    for (auto _ : state) {
        ws::FrameReader reader;
        ws::Reassembler whole;
        for (int at = 0; at < frame.size(); at += step) {
            // With a step of 1 even the header arrives in pieces, so the reader has to keep
            // incomplete frames between calls. The last mid returns whatever is left, and the
            // inner loop empties the reader before more bytes go in.
            reader.Feed(frame.mid(at, step));
            while (auto f = reader.Next())
                benchmark::DoNotOptimize(whole.Add(*DecodeBase64Block(f->payload)));
        }
    }
}
BENCHMARK(BM_ReadReply)->Arg(1)->Arg(64)->Arg(4096);

} // namespace

BENCHMARK_MAIN();
