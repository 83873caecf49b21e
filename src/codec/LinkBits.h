#pragma once
// Link tables as bit sets: a parent row (an output, a partition, a group) owns
// nested link rows naming rows of a source table (zones, users, partitions);
// on the wire each parent has a few bytes where bit n - 1 stands for source
// row n. A write sets the bits of the links present; a read empties every
// parent's links and appends one per set bit whose source row exists.
#include "codec/LayoutCodec.h"
#include "model/Schema.h"

#include <QString>

#include <cstdint>
#include <span>

class TDM;

namespace ds {
class DataSet;
}

namespace codec {

struct LinkLayout {
    model::TableId parent = model::TableId::Count; // placed by _ID: parent u at (u - 1) * bytesPerParent
    model::TableId links = model::TableId::Count;  // nested in parent; rows carry _ID and _Nome
    model::TableId source = model::TableId::Count; // bit n - 1 is source row n (record number)
    int bytesPerParent = 8;
    int perPart = 0;                       // parents per part of a write; 0: every parent in one block
    int maxLinks = 64;                     // bits a parent has
    int (*maxLinksFor)(int model) = nullptr; // when the model decides how many
    // The link row's _Nome from the source row; null: the source's _Nome.
    QString (*linkName)(ds::DataSet &source) = nullptr;
};

// Part `part`'s block from the link rows present; links beyond the parent's
// bits are skipped.
LayoutOutcome EncodeLinks(const LinkLayout &layout, TDM &dm, int model, int part, std::span<std::uint8_t> block);
// Rebuilds every parent's links from the image (parts back to back, or one block).
LayoutOutcome DecodeLinks(const LinkLayout &layout, TDM &dm, int model, std::span<const std::uint8_t> image);

} // namespace codec
