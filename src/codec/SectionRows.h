#pragma once
// What the zone and output sections share beyond their layouts: presets over
// a stated range of a block, message words that follow their numbers, and the
// sections that carry an output's link table.
#include "codec/LinkBits.h"
#include "codec/SectionTable.h"
#include "codec/TableRows.h"

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

class TDM;

namespace ds {
class DataSet;
}

namespace codec {

// Bytes from..to of the block become `byte`; bounded by the block.
void PresetBytes(std::span<std::uint8_t> block, int from, int to, std::uint8_t byte);
// A section of layouts whose writes start with bytes from..to preset to `byte`
// over the block's filler.
SectionBody PresetSection(int code, std::vector<Layout> layouts, int from, int to, std::uint8_t byte);

// At most n bytes of `bytes` from `at`; empty when `at` lies beyond them.
std::span<const std::uint8_t> Slice(std::span<const std::uint8_t> bytes, int at, int n);
std::span<std::uint8_t> Slice(std::span<std::uint8_t> bytes, int at, int n);

// Rows whose words follow their numbers: assigning _IMsg1.._IMsg4 also gives
// _Msg1.._Msg4 the text of that word, when the number names one (the word
// with that _ID); otherwise the text stays.
class WordRows : public TableRows {
public:
    WordRows(TDM &dm, ds::DataSet &table);
    void SetNumber(const char *field, qint64 value) override;

private:
    std::unique_ptr<ds::DataSet> m_words; // a cursor of its own: the table keeps its row
};

// Four message word numbers per row, high byte first.
inline constexpr Slot MessageWordSlots[] = {
    {.field = "_IMsg1", .coding = Coding::U16BE, .offset = 0},
    {.field = "_IMsg2", .coding = Coding::U16BE, .offset = 2},
    {.field = "_IMsg3", .coding = Coding::U16BE, .offset = 4},
    {.field = "_IMsg4", .coding = Coding::U16BE, .offset = 6},
};

// A section of four message words per row: the layout both ways, each text
// following its number on a read.
SectionBody WordSection(int code, const Layout &layout);

// A section that carries a link table as bits, rebuilt from them on a read.
SectionBody LinkSection(int code, const LinkLayout &layout);

} // namespace codec
