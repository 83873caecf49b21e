/*
 * Turns request bytes into timed reply chunks and keeps the panel's state. feed() cuts frames out
 * of a stream, while answer() takes one whole frame; both end in answerLocked(), which logs the
 * request, has normalReply() build the right answer and lets applyFault() spoil it if a fault is
 * queued. The mutex m_ guards the state and is not recursive: public methods lock it, and the
 * private ones run with it held, so they must not call a public method that locks.
 */
#include "sim/SimPanel.h"

#include "codec/SectionTable.h"
#include "link/PanelFrame.h"
#include "model/SystemLimits.h"

#include <algorithm>
#include <cstring>

namespace sim {

namespace {

constexpr int LoginSection = 0;
constexpr int StatusSection = 1;
constexpr int EventLogSection = 50;
constexpr int PartBytes = 64;
// What the status image has room for.
constexpr int StatusInputs = 64;
constexpr int StatusOutputs = 16;
constexpr int StatusDevices = 128;

// Keeps the index model - 1 into ModelSystemLimits within the table.
int playable(int model)
{
    return model::IsPanelModel(model) ? model : SimPanel::DefaultModel;
}

// A section missing from the table still gets a length, 64 bytes, because block() may be asked for
// one.
int blockLength(int section, int model)
{
    const codec::SectionDef *def = codec::FindSection(section);
    return def ? def->blockLengthFor(model) : PartBytes;
}

// The state bits of `bytes` bytes from `at` on: a fixed pattern (byte k is 0x11 * (k + 1)) for
// the first `count` inputs or outputs, off for those the model does not have.
void setStates(Bytes &image, int at, int bytes, int count)
{
    // k counts from the start of the image, not from at: byte 0 gets 0x11 and byte 8, the first
    // output byte, 0x99. With a count of 10, byte 1 keeps only its two lowest bits, so 0x22
    // becomes 0x02.
    for (int i = 0; i < bytes * 8 && i < count; ++i) {
        const int k = at + i / 8;
        const int pattern = 0x11 * (k + 1);
        if (pattern & (1 << (i % 8)))
            image[std::size_t(k)] = std::uint8_t(image[std::size_t(k)] | (1u << (i % 8)));
    }
}

} // namespace

Bytes SimPanel::seededStatusImage(int model)
{
    model = playable(model);
    const TSystemLimits &limits = ModelSystemLimits[model - 1];
    Bytes image(StatusImageSize, 0);
    setStates(image, 0, 8, std::min(StatusInputs, int(limits.SystemZones)));
    setStates(image, 8, 2, std::min(StatusOutputs, int(limits.OutputLimit())));
    // The size minus one leaves out the terminating zero, so only the six letters are copied.
    const char operatorName[] = "SIMTEL";
    std::memcpy(image.data() + 11, operatorName, sizeof operatorName - 1);
    std::memcpy(image.data() + 44, "012.50", 6);
    std::memcpy(image.data() + 50, "1.07", 4);
    std::memcpy(image.data() + 54, "H2.1", 4);
    image[58] = 0x35; // signal 5, mains fine, battery 3
    image[59] = 0x00;
    image[60] = std::uint8_t(model); // the first wireless variant
    const int devices = std::min(StatusDevices, int(limits.RadioDevicesZirel));
    for (int n = 0; n < devices; ++n) {
        // The values wrap at a byte: n = 36 gives 255 and n = 37 gives 6. The second table carries
        // the series on from 128, starting at 131. With 128 devices it ends at byte 447, the last
        // of the image.
        image[std::size_t(192 + n)] = std::uint8_t(n * 7 + 3);
        image[std::size_t(320 + n)] = std::uint8_t((n + 128) * 7 + 3);
    }
    return image;
}

// The delays are dropped; only the bytes and their order remain.
Bytes flatten(const SimReply &reply)
{
    Bytes out;
    for (const auto &c : reply)
        out.insert(out.end(), c.bytes.begin(), c.bytes.end());
    return out;
}

// model_ is declared before statusImage_ in the class and so is set first; the image is built from
// it.
SimPanel::SimPanel(int model)
    : model_(playable(model))
    , statusImage_(seededStatusImage(model_))
{
}

// An image given through setStatusImage() is lost here.
void SimPanel::setModel(int model)
{
    std::lock_guard lock(m_);
    model_ = playable(model);
    statusImage_ = seededStatusImage(model_);
}

int SimPanel::model() const
{
    std::lock_guard lock(m_);
    return model_;
}

// The part is cut to seven bits, as answerLocked() does when reading, so part 128 becomes 0.
Bytes SimPanel::frame(std::span<const std::uint8_t> data, int command, int part, bool write)
{
    return BuildPanelFrame(data, static_cast<std::uint16_t>(command), static_cast<std::uint8_t>(part & 0x7F), write);
}

// A status reply carries command 0 and part 0, whatever request it answers.
Bytes SimPanel::statusFrame(std::uint8_t status)
{
    const std::uint8_t data[] = {status};
    return frame(data, 0, 0);
}

int SimPanel::readLength(int section) const
{
    std::lock_guard lock(m_);
    return blockLength(section, model_);
}

bool SimPanel::hasSection(int section)
{
    return codec::FindSection(section) != nullptr;
}

// Bypasses the stream buffer, so a half request held by feed() is left untouched.
SimReply SimPanel::answer(std::span<const std::uint8_t> request)
{
    std::lock_guard lock(m_);
    return answerLocked(request);
}

std::vector<SimReply> SimPanel::feed(std::span<const std::uint8_t> bytes)
{
    std::lock_guard lock(m_);
    input_.insert(input_.end(), bytes.begin(), bytes.end());
    std::vector<SimReply> replies;
    for (;;) {
        // Without an STX the search ends at the end of the buffer, and the erase empties it.
        const auto stx = std::find(input_.begin(), input_.end(), STX);
        input_.erase(input_.begin(), stx);
        if (input_.size() < 3)
            break;
        const std::size_t total = input_[panelframe::OffsetDataLength] + std::size_t(panelframe::Overhead);
        if (input_.size() < total)
            break;
        const Bytes req(input_.begin(), input_.begin() + std::ptrdiff_t(total));
        if (!PanelFrameIntact(req)) {
            // Not a frame after all: resynchronise on the next STX.
            ++damaged_;
            // Only the STX goes, since a real frame may begin among the bytes after it. Each turn
            // of the loop removes at least one byte or leaves, so it ends.
            input_.erase(input_.begin());
            continue;
        }
        input_.erase(input_.begin(), input_.begin() + std::ptrdiff_t(total));
        replies.push_back(answerLocked(req));
    }
    return replies;
}

std::size_t SimPanel::pendingInput() const
{
    std::lock_guard lock(m_);
    return input_.size();
}

SimReply SimPanel::answerLocked(std::span<const std::uint8_t> request)
{
    if (!PanelFrameIntact(request)) {
        ++damaged_;
        return {};
    }
    SimRequest req;
    req.frame.assign(request.begin(), request.end());
    req.command = request[panelframe::OffsetCommand2];
    req.part = request[panelframe::OffsetCommand1] & 0x7F;
    req.write = (request[panelframe::OffsetCommand1] & panelframe::WriteBit) != 0;
    const auto data = PanelFrameData(request);
    req.data.assign(data.begin(), data.end());
    // Logged before any fault is applied, so requests() also shows requests that got silence.
    requests_.push_back(req);

    // Runs even when a fault follows: a write is stored although its answer may be lost or
    // damaged.
    Bytes reply = normalReply(req);
    if (faults_.empty())
        return {SimChunk{0, std::move(reply)}};
    // The plan is copied because pop_front() destroys the queued one. A count of 2 serves two
    // replies and is then removed; -1 is never counted down, so plans queued behind it wait until
    // clearFaults().
    const SimFaultPlan plan = faults_.front().first;
    if (faults_.front().second > 0 && --faults_.front().second == 0)
        faults_.pop_front();
    return applyFault(plan, req, std::move(reply));
}

Bytes SimPanel::normalReply(const SimRequest &req)
{
    if (!hasSection(req.command))
        return statusFrame(RefusedStatus);
    if (req.command == LoginSection)
        return statusFrame(loginStatus_);
    if (req.command == StatusSection) {
        // The 448-byte image fills parts 0 to 6; part 7 and above come back as zeros.
        Bytes part(PartBytes, 0);
        const std::size_t from = std::size_t(req.part) * PartBytes;
        for (std::size_t i = 0; i < part.size() && from + i < statusImage_.size(); ++i)
            part[i] = statusImage_[from + i];
        return frame(part, req.command, req.part);
    }
    const int key = req.command == EventLogSection && !req.data.empty() ? req.data[0] : req.part;
    if (req.write) {
        // The block is stored whatever writeStatus_ says, and replaces the former one whole,
        // length included.
        blocks_[{req.command, key}] = req.data;
        return statusFrame(writeStatus_);
    }
    // find() does not create an entry, so hasBlock() stays false after reading a block never
    // written.
    const auto it = blocks_.find({req.command, key});
    const Bytes data = it != blocks_.end() ? it->second : Bytes(std::size_t(blockLength(req.command, model_)), 0);
    return frame(data, req.command, req.part);
}

SimReply SimPanel::applyFault(const SimFaultPlan &plan, const SimRequest &req, Bytes reply) const
{
    const std::size_t n = reply.size();
    switch (plan.kind) {
    case SimFault::Silence:
        return {};
    case SimFault::BadChecksum:
        // The checksum is the byte before the last. The sum stays within seven bits, so 0x7F
        // becomes 0x00.
        reply[n - 2] = static_cast<std::uint8_t>((reply[n - 2] + 1) & 0x7F);
        break;
    case SimFault::BadStart:
        reply[0] = 0x12;
        break;
    case SimFault::BadEnd:
        reply[n - 1] = 0x13;
        break;
    case SimFault::ForeignReply: {
        // By default the next section answers, and 62 wraps to 0. The frame is rebuilt, so its
        // checksum fits the foreign command.
        const int other = plan.command >= 0 ? plan.command : (req.command + 1) % 63;
        const auto data = PanelFrameData(reply);
        reply = frame(Bytes(data.begin(), data.end()), other, plan.part >= 0 ? plan.part : req.part);
        break;
    }
    case SimFault::SplitReply: {
        // An odd byte goes to the second piece: 9 bytes split into 4 and 5.
        const std::size_t half = n / 2;
        return {SimChunk{0, Bytes(reply.begin(), reply.begin() + std::ptrdiff_t(half))},
                SimChunk{plan.pauseMs, Bytes(reply.begin() + std::ptrdiff_t(half), reply.end())}};
    }
    case SimFault::Delayed:
        return {SimChunk{plan.pauseMs, std::move(reply)}};
    case SimFault::StatusReply:
        reply = statusFrame(plan.status);
        break;
    case SimFault::DamagedStatusReply:
        reply = statusFrame(plan.status);
        // n still holds the length of the normal reply, so the checksum of the 8-byte status frame
        // is reached by its fixed index 6.
        reply[6] = static_cast<std::uint8_t>((reply[6] + 1) & 0x7F);
        break;
    case SimFault::LengthOverstated:
        reply[panelframe::OffsetDataLength] = static_cast<std::uint8_t>(reply[panelframe::OffsetDataLength] + plan.extra);
        // Recomputed after the length byte changed, so the length is the only thing wrong in the
        // frame.
        reply[n - 2] = CalchekByte(reply, int(n));
        break;
    case SimFault::Garbage: {
        // A negative extra counts as no noise.
        Bytes noisy(std::size_t(std::max(0, plan.extra)), 0x55);
        noisy.insert(noisy.end(), reply.begin(), reply.end());
        reply = std::move(noisy);
        break;
    }
    }
    return {SimChunk{0, std::move(reply)}};
}

void SimPanel::setLoginStatus(std::uint8_t status)
{
    std::lock_guard lock(m_);
    loginStatus_ = status;
}

void SimPanel::setWriteStatus(std::uint8_t status)
{
    std::lock_guard lock(m_);
    writeStatus_ = status;
}

void SimPanel::setStatusImage(std::span<const std::uint8_t> image)
{
    std::lock_guard lock(m_);
    // A shorter image is filled up with zeros and a longer one is cut at 448 bytes.
    statusImage_.assign(StatusImageSize, 0);
    std::copy_n(image.begin(), std::min<std::size_t>(image.size(), StatusImageSize), statusImage_.begin());
}

Bytes SimPanel::statusImage() const
{
    std::lock_guard lock(m_);
    return statusImage_;
}

// The length is not adjusted, so a read returns the block exactly as long as given.
void SimPanel::setBlock(int section, int part, Bytes block)
{
    std::lock_guard lock(m_);
    blocks_[{section, part}] = std::move(block);
}

Bytes SimPanel::block(int section, int part) const
{
    std::lock_guard lock(m_);
    const auto it = blocks_.find({section, part});
    return it != blocks_.end() ? it->second : Bytes(std::size_t(blockLength(section, model_)), 0);
}

bool SimPanel::hasBlock(int section, int part) const
{
    std::lock_guard lock(m_);
    return blocks_.count({section, part}) != 0;
}

void SimPanel::injectFault(SimFaultPlan plan, int times)
{
    std::lock_guard lock(m_);
    // Zero must not be queued: answerLocked() counts down only positive numbers, so such a plan
    // would never leave the queue.
    if (times != 0)
        faults_.emplace_back(plan, times < 0 ? -1 : times);
}

void SimPanel::clearFaults()
{
    std::lock_guard lock(m_);
    faults_.clear();
}

// Returns a copy, which the caller can walk through while the serving thread adds requests.
std::vector<SimRequest> SimPanel::requests() const
{
    std::lock_guard lock(m_);
    return requests_;
}

int SimPanel::requestCount() const
{
    std::lock_guard lock(m_);
    return int(requests_.size());
}

int SimPanel::damagedRequestCount() const
{
    std::lock_guard lock(m_);
    return damaged_;
}

} // namespace sim
