// Sections 13 to 18, the outputs: function and automatic reset, pulse duration
// and polarity, pulse delay and operating condition, telephone flags, message
// words and the users of each output.
#include "codec/SectionsOutputs.h"

#include "codec/LayoutCodec.h"
#include "codec/LayoutLists.h"
#include "codec/LayoutSection.h"
#include "codec/SectionCall.h"
#include "codec/SectionRows.h"
#include "model/TDM.h"

namespace codec {

namespace {

using model::TableId;

constexpr int Outputs = 17; // outputs sections 13 to 16 have room for
// This is 2 * 17, the room the two-byte values take before it. It is a number of its own, so a
// change of Outputs has to be repeated here.
constexpr int SecondHalf = 34; // sections 14 and 15: one byte per output from here

Layout outputLayout(std::span<const Slot> cells, Rows rows = {.count = Outputs}, int lastPart = 0)
{
    return Layout{.table = TableId::Uscite, .rows = rows, .slotList = cells, .lastPart = lastPart};
}

constexpr Rows twoBytesEach{.count = Outputs, .stride = 2};
// Eight outputs of 8 bytes make 64 bytes a part. Section 17 uses parts 0 to 2 and so has room for
// 24 outputs, not 17.
constexpr Rows eightOutputsPerPart{.key = RowKey::Id, .stride = 8, .perPart = 8};

// The model's own function list; without a panel model every function is "-".
constexpr Slot functionAndReset[] = {
    {.field = "_FunzioneUscita",
     .coding = Coding::Code,
     .names = ModelOutputFunctions,
     .codes = ModelOutputFunctionCodes,
     .absent = '-'},
    {.field = "_AutoReset", .coding = Coding::Bool, .offset = Outputs, .trueByte = '1', .falseByte = '0'},
};
constexpr Slot pulseDuration[] = {{.field = "_PulseDuration", .coding = Coding::Seconds}};
constexpr Slot polarity[] = {{.field = "_Polarita",
                              .coding = Coding::Code,
                              .offset = SecondHalf,
                              .names = VocabularyList<&model::Vocabulary::PolarityList>,
                              .codes = VocabularyList<&model::Vocabulary::PolarityCodeList>,
                              .unknown = Unknown::First,
                              .absent = '0'}};
constexpr Slot pulseDelay[] = {{.field = "_PulseDelay", .coding = Coding::Seconds, .shortPiecesZero = true}};
constexpr Slot condition[] = {{.field = "_CondFunzionamento",
                               .coding = Coding::Code,
                               .offset = SecondHalf,
                               .names = VocabularyList<&model::Vocabulary::OutputConditionList>,
                               .codes = VocabularyList<&model::Vocabulary::OutputConditionCodeList>,
                               .absent = 'D'}};
// One byte per output, with telephone n in bit n - 1: telephones 1 and 3 give 1 + 4 = 5.
constexpr Slot telephones[] = {
    {.field = "_AssociaTel1", .coding = Coding::Bits, .size = 1, .bit = 0},
    {.field = "_AssociaTel2", .coding = Coding::Bits, .size = 1, .bit = 1},
    {.field = "_AssociaTel3", .coding = Coding::Bits, .size = 1, .bit = 2},
    {.field = "_AssociaTel4", .coding = Coding::Bits, .size = 1, .bit = 3},
    {.field = "_AssociaTel5", .coding = Coding::Bits, .size = 1, .bit = 4},
    {.field = "_AssociaTel6", .coding = Coding::Bits, .size = 1, .bit = 5},
    {.field = "_AssociaTel7", .coding = Coding::Bits, .size = 1, .bit = 6},
    {.field = "_AssociaTel8", .coding = Coding::Bits, .size = 1, .bit = 7},
};

// The users of an output are rows of UserLink, not fields of the output's own row, so section 18
// goes through LinkSection instead of a slot layout.
const LinkLayout outputUsers{.parent = TableId::Uscite,
                             .links = TableId::UserLink,
                             .source = TableId::Utenti,
                             .perPart = 8};

} // namespace

// Ties the layouts to their section numbers. PresetSection gets the first and last byte to preset:
// in section 13 these are 17 to 33, the automatic reset flags, so with 12 outputs bytes 29 to 33
// keep the character '0'.
void InstallOutputSections(SectionBodySet &into)
{
    // Bytes no output fills keep what the panel expects there.
    into.Add(PresetSection(13, {outputLayout(functionAndReset)}, Outputs, 2 * Outputs - 1, '0'));
    // The preset covers bytes 34 to 50, the polarities, and leaves out the durations before them.
    into.Add(PresetSection(14, {outputLayout(pulseDuration, twoBytesEach), outputLayout(polarity)}, SecondHalf,
                           SecondHalf + Outputs - 1, '0'));
    into.Add(PresetSection(15, {outputLayout(condition), outputLayout(pulseDelay, twoBytesEach)}, SecondHalf,
                           SecondHalf + Outputs - 1, 'X'));
    into.Add(LayoutSectionBody(16, {outputLayout(telephones, {.key = RowKey::Id, .count = Outputs})}));
    into.Add(WordSection(17, outputLayout(MessageWordSlots, eightOutputsPerPart, 2)));
    into.Add(LinkSection(18, outputUsers));
}

} // namespace codec
