#pragma once
// What the zone and output sections share beyond their layouts: presets over
// a stated range of a block, message words that follow their numbers, and the
// link tables of an output (its zones, its users) carried as bit sets.
#include "codec/TableRows.h"

#include <cstdint>
#include <memory>
#include <span>

class TDM;

namespace ds {
class DataSet;
}

namespace codec {

// Bytes from..to of the block become `byte`; bounded by the block.
void PresetBytes(std::span<std::uint8_t> block, int from, int to, std::uint8_t byte);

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

// An output's link table as eight bytes per output, output _ID u at 8 (u - 1)
// of the part's rows 8 p + 1 .. 8 p + 8: bit b of byte k set when row 8 k + b + 1
// of the source table is linked. `links` is the link table nested in the outputs.
void EncodeOutputLinks(TDM &dm, ds::DataSet &links, int part, std::span<std::uint8_t> block);
// Empties every output's link table and appends one row per set bit of the
// image whose source row exists, with that row's _ID and _Nome.
void RebuildOutputLinks(TDM &dm, ds::DataSet &links, ds::DataSet &source, std::span<const std::uint8_t> image);

} // namespace codec
