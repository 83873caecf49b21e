#pragma once
// A simulated control panel of one of the seven models: request bytes in, reply
// bytes out with a timing plan. What differs by model comes from the program's
// own tables: the section table (the sections answered, the length of a block
// never written) and the model's limits (the zones and outputs of the status
// image). It keeps one block per (section, part): a read returns what was last
// written there, zeros before. Any part of a section is answered (tests of the
// codec reach past a section's last part on purpose); a section the table does
// not have is refused. Section 0 answers the login with a status reply, section 1
// serves the status image, with the model's code in byte 60, and faults can be
// injected for the next replies. Every member is safe to call from several
// threads, so a serving thread and a test can share one panel.
#include <cstdint>
#include <deque>
#include <map>
#include <mutex>
#include <span>
#include <utility>
#include <vector>

namespace sim {

using Bytes = std::vector<std::uint8_t>;

// Bytes to write after a pause.
struct SimChunk {
    int delayMs = 0;
    Bytes bytes;
};
// What the panel does for one request; empty means it stays silent.
using SimReply = std::vector<SimChunk>;

// All the chunks of a reply, one after another.
Bytes flatten(const SimReply &reply);

enum class SimFault {
    Silence,          // no answer at all
    BadChecksum,      // CHKSUM off by one
    BadStart,         // first byte not STX
    BadEnd,           // last byte not ETX
    ForeignReply,     // a right frame for (command, part): -1 the next section, the same part
    SplitReply,       // the frame in two pieces with pauseMs between
    Delayed,          // the whole reply after pauseMs
    StatusReply,      // an 8-byte status reply with the byte `status`
    DamagedStatusReply, // the same with a wrong checksum
    LengthOverstated, // DATALENGTH says `extra` more bytes than are sent; checksum over what is sent
    Garbage,          // `extra` bytes of noise (0x55) before the right frame
};

struct SimFaultPlan {
    SimFault kind = SimFault::Silence;
    std::uint8_t status = 0;
    int pauseMs = 0;
    int extra = 0;
    int command = -1; // ForeignReply: the command to answer for; -1 the next section
    int part = -1;    // ForeignReply: the part to answer for; -1 the same part
};

struct SimRequest {
    int command = 0;
    int part = 0;
    bool write = false;
    Bytes data;
    Bytes frame;
};

class SimPanel {
public:
    static constexpr int StatusImageSize = 448;
    // The status byte of a refused request.
    static constexpr std::uint8_t RefusedStatus = 0x80;
    static constexpr int DefaultModel = 1;

    // A panel of model 1..7; any other number plays the default model.
    explicit SimPanel(int model = DefaultModel);

    // Plays another model: a fresh status image of that model; blocks written stay.
    void setModel(int model);
    int model() const;
    // The status image a panel of that model starts with.
    static Bytes seededStatusImage(int model);

    // One whole request frame in, the reply plan out. A damaged request gets no answer.
    SimReply answer(std::span<const std::uint8_t> request);

    // A byte stream in: collects request frames across calls, skipping bytes
    // before an STX; one reply plan per complete request, in order.
    std::vector<SimReply> feed(std::span<const std::uint8_t> bytes);
    // Bytes of an unfinished request held by feed().
    std::size_t pendingInput() const;

    void setLoginStatus(std::uint8_t status);
    void setWriteStatus(std::uint8_t status);
    void setStatusImage(std::span<const std::uint8_t> image);
    Bytes statusImage() const;

    // The block a read of (section, part) returns; the event log (section 50)
    // is keyed by the page number in the request's data byte.
    void setBlock(int section, int part, Bytes block);
    Bytes block(int section, int part) const;
    bool hasBlock(int section, int part) const;
    // Length of a read reply for a block never written: the section's block length for the model.
    int readLength(int section) const;
    // True for a section of the section table.
    static bool hasSection(int section);

    // The next `times` replies get this fault; times < 0: every reply until cleared.
    void injectFault(SimFaultPlan plan, int times = 1);
    void clearFaults();

    std::vector<SimRequest> requests() const;
    int requestCount() const;
    int damagedRequestCount() const;

    // A frame as the panel builds it.
    static Bytes frame(std::span<const std::uint8_t> data, int command, int part, bool write = false);
    static Bytes statusFrame(std::uint8_t status);

private:
    SimReply answerLocked(std::span<const std::uint8_t> request);
    Bytes normalReply(const SimRequest &req);
    SimReply applyFault(const SimFaultPlan &plan, const SimRequest &req, Bytes reply) const;

    mutable std::mutex m_;
    int model_ = DefaultModel;
    std::uint8_t loginStatus_ = 0x00;
    std::uint8_t writeStatus_ = 0x00;
    Bytes statusImage_;
    std::map<std::pair<int, int>, Bytes> blocks_;
    std::deque<std::pair<SimFaultPlan, int>> faults_;
    std::vector<SimRequest> requests_;
    int damaged_ = 0;
    Bytes input_;
};

} // namespace sim
