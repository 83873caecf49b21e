// The relay's answer to the upgrade request and the frames after it, as one byte stream
// fed in chunks whose sizes the input chooses, the way the relay client reads it: the
// answer reader until it decides, then the bytes it kept beyond the answer and every
// later chunk to the frame reader. Accepted, refused or still waiting, the kept bytes
// and the frames read do not depend on the chunking; an accepted answer is one that
// begins with the status line, and its blank line lies within the answer's limit.
#include "FuzzCheck.h"
#include "link/TWebSocketsFrame.h"
#include "link/TWebSocketsHandshake.h"

#include <QByteArray>

#include <cstdint>
#include <cstdlib>
#include <vector>

namespace {

struct Outcome {
    ws::HandshakeReader::State state = ws::HandshakeReader::State::Waiting;
    std::vector<ws::Frame> frames;
    std::size_t buffered = 0;
};

bool same(const ws::Frame &a, const ws::Frame &b)
{
    return a.opcode == b.opcode && a.fin == b.fin && a.reserved == b.reserved && a.masked == b.masked
           && a.longLength == b.longLength && a.length == b.length && a.payload == b.payload;
}

// As the client's receive handler does with each read.
class Client {
public:
    void Receive(std::span<const std::uint8_t> bytes)
    {
        QByteArray rest;
        if (m_handshaking) {
            const auto state = m_answer.Feed(bytes);
            if (state != ws::HandshakeReader::State::Accepted)
                return;
            m_handshaking = false;
            rest = m_answer.TakeRest();
            bytes = std::span(reinterpret_cast<const std::uint8_t *>(rest.constData()), std::size_t(rest.size()));
        }
        m_frames.Feed(bytes);
        while (std::optional<ws::Frame> f = m_frames.Next())
            m_outcome.frames.push_back(std::move(*f));
    }

    Outcome Result()
    {
        m_outcome.state = m_answer.state();
        m_outcome.buffered = m_frames.Buffered();
        return m_outcome;
    }

private:
    ws::HandshakeReader m_answer;
    bool m_handshaking = true;
    ws::FrameReader m_frames;
    Outcome m_outcome;
};

char lower(char c)
{
    return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size < 1)
        return 0;
    // The first byte says how many chunk sizes follow; the rest is the stream.
    const std::size_t nSizes = std::min<std::size_t>(data[0], size - 1);
    const std::uint8_t *sizes = data + 1;
    const std::span<const std::uint8_t> stream(data + 1 + nSizes, size - 1 - nSizes);

    Client whole;
    whole.Receive(stream);
    const Outcome expected = whole.Result();

    Client chunked;
    std::size_t at = 0;
    for (std::size_t i = 0; at < stream.size(); ++i) {
        // Sizes up to 64 KiB: two bytes each when the first has its top bit set.
        std::size_t n = nSizes ? sizes[i % nSizes] + 1 : 1;
        if (nSizes && (sizes[i % nSizes] & 0x80))
            n = (std::size_t(sizes[i % nSizes] & 0x7F) << 9) + 1;
        n = std::min(n, stream.size() - at);
        chunked.Receive(stream.subspan(at, n));
        at += n;
    }
    const Outcome got = chunked.Result();

    FUZZ_CHECK(got.state == expected.state);
    FUZZ_CHECK(got.buffered == expected.buffered);
    FUZZ_CHECK(got.frames.size() == expected.frames.size());
    for (std::size_t i = 0; i < got.frames.size(); ++i)
        FUZZ_CHECK(same(got.frames[i], expected.frames[i]));

    // What the answer reader decided, from the stream itself.
    const QByteArray text(reinterpret_cast<const char *>(stream.data()), qsizetype(stream.size()));
    static const QByteArray status("HTTP/1.1 101 Switching Protocols\r\n");
    qsizetype matching = 0;
    while (matching < std::min(status.size(), text.size()) && lower(text[matching]) == lower(status[matching]))
        ++matching;
    const qsizetype end = text.indexOf("\r\n\r\n");
    switch (expected.state) {
    case ws::HandshakeReader::State::Accepted:
        FUZZ_CHECK(matching == status.size());
        FUZZ_CHECK(end >= 0 && std::size_t(end) + 4 <= ws::HandshakeReader::kMaxAnswer);
        break;
    case ws::HandshakeReader::State::Waiting:
        FUZZ_CHECK(matching == text.size() || matching == status.size());
        FUZZ_CHECK(end < 0 && std::size_t(text.size()) <= ws::HandshakeReader::kMaxAnswer);
        FUZZ_CHECK(expected.frames.empty());
        break;
    case ws::HandshakeReader::State::Refused:
        FUZZ_CHECK(matching < std::min(status.size(), text.size())
                   || std::size_t(end >= 0 ? end + 4 : text.size()) > ws::HandshakeReader::kMaxAnswer);
        FUZZ_CHECK(expected.frames.empty());
        break;
    }
    return 0;
}
