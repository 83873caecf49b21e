#pragma once
// The 63 sections of a panel's programming as table entries: how many parts a
// section has, the progress label of each part, its block lengths and filler,
// and whether its reads assemble an image; and, separately, the bodies that
// encode and decode a section. Section families add their bodies in
// SectionBodies.cpp; the frame and the transfer state machine only read here.
#include "link/TransferTexts.h"
#include "model/Schema.h"
#include "model/SystemLimits.h"

#include <QStringView>

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace codec {

inline constexpr int FirstTableSection = 2;
inline constexpr int LastSection = 62;
inline constexpr int SectionCount = 63;

enum class ModelNeed : std::uint8_t {
    Any,
    SkipWithout, // skipped, no exchange
    StopWithout, // the transfer ends with a warning
};

struct SectionDef {
    int code;
    int parts;                 // exchanged as parts 0 .. parts-1
    QStringView label;         // progress line: label + part count
    int blockLength;           // write block, and the useful length of a read reply
    std::uint8_t filler;       // every byte of a write block starts as this
    int imageStride;           // > 0: reads store each part in the session's PanelImage at part * stride
    int writeRecvLen;          // what a write hands the exchange as PacketRecvLen
    // What the transfer does with it for an installation without a panel model 1..7.
    ModelNeed model = ModelNeed::Any;
    bool readOnly = false;          // a write transfer skips it
    bool writeSendsNothing = false; // a write exchanges nothing, runs no encoder and succeeds
    std::uint8_t failStop = STOP_REFUSED; // the stop code after a failed exchange
    int noModelLength = 0;          // > 0: block and reply length without a panel model 1..7

    // Only completes for an installation of a panel model 1..7.
    bool needsModel() const { return model == ModelNeed::StopWithout; }
    // The block length for the installation's panel model.
    int blockLengthFor(int panelModel) const
    {
        return noModelLength > 0 && !model::IsPanelModel(panelModel) ? noModelLength : blockLength;
    }
};

// The entry of section 0..62; null for any other code.
const SectionDef *FindSection(int code);

struct SectionCall;
using SectionFn = std::function<void(SectionCall &)>;

struct SectionBody {
    int code = -1;
    // Tables the section reads or writes, in the order the frame notes them.
    std::vector<model::TableId> tables;
    // Tables only consulted for names: their controls are disabled, nothing more.
    std::vector<model::TableId> lookups;
    // Decodes call.reply (or call.image at the last part of an image section).
    SectionFn read;
    // Encodes into call.block, which arrives at blockLength bytes of filler.
    SectionFn write;
    // Optional: changes the read request (call.request, call.wirePart).
    SectionFn prepareRead;
    // Optional: runs after a write's exchange succeeded.
    SectionFn sent;
};

// The body of a section; null when none has been written yet.
const SectionBody *FindSectionBody(int code);
// True when the section has a body for that direction (a write that sends
// nothing needs only the body).
bool HasSectionBody(int code, bool rw);
// Adds or replaces the body of a section 2..62; returns the body it replaced.
std::optional<SectionBody> RegisterSectionBody(SectionBody body);
// Takes the body of a section away; returns it.
std::optional<SectionBody> RemoveSectionBody(int code);

// What a family's installer adds its bodies to.
class SectionBodySet {
public:
    virtual ~SectionBodySet() = default;
    virtual void Add(SectionBody body) = 0;
};

// Runs once, before the first lookup: every family adds its bodies.
void InstallSectionBodies(SectionBodySet &into);

} // namespace codec
