#pragma once
// The one encoder and the one decoder of section layouts. Every read and write
// of a block goes through a span checked against the block's length: a slot
// that would reach past the end is refused (neither written nor read) and
// reported in the outcome; rows beyond what a block holds are skipped.
#include "codec/Layout.h"
#include "codec/RowTarget.h"

#include <QString>

#include <cstdint>
#include <span>

class TDM;

namespace codec {

struct LayoutOutcome {
    int rows = 0;         // rows that had at least one slot in the block
    int skippedRows = 0;  // rows the block holds no slot for
    int refusedSlots = 0; // slots past the block's end: neither written nor read
    QString refusal;      // the first refused slot, for the report

    void Add(const LayoutOutcome &other);
};

// Fills part `part`'s block from the rows. The block arrives preset (its
// filler); bytes no slot names keep it.
LayoutOutcome EncodeLayout(const Layout &layout, RowTarget &rows, int model, int part, std::span<std::uint8_t> block);
// Assigns the rows from part `part`'s reply: only its received bytes.
LayoutOutcome DecodeLayout(const Layout &layout, RowTarget &rows, int model, int part,
                           std::span<const std::uint8_t> reply);
// Assigns the rows from a multi-part image whose part q lies at q * partStride;
// each row is edited and posted once, whatever number of parts it spans.
LayoutOutcome DecodeLayoutImage(const Layout &layout, RowTarget &rows, int model, std::span<const std::uint8_t> image,
                                int partStride);

// The same on the layout's table of the open installation.
LayoutOutcome EncodeLayout(const Layout &layout, TDM &dm, int model, int part, std::span<std::uint8_t> block);
LayoutOutcome DecodeLayout(const Layout &layout, TDM &dm, int model, int part, std::span<const std::uint8_t> reply);
LayoutOutcome DecodeLayoutImage(const Layout &layout, TDM &dm, int model, std::span<const std::uint8_t> image,
                                int partStride);

// One slot on its own, for hooks: the slot's bytes at `at` (bit shift `shift`
// for Bits and RowBit) of block, from or into the target's current row.
// False when the slot does not fit the block (nothing is written or read).
bool EncodeSlot(const Slot &slot, RowTarget &row, int model, std::span<std::uint8_t> block, int at, int shift = 0);
bool DecodeSlot(const Slot &slot, RowTarget &row, int model, std::span<const std::uint8_t> block, int at,
                int shift = 0);

} // namespace codec
