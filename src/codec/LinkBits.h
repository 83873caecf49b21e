#pragma once
// Link tables (the zones of a partition, the partitions of a group, the zones
// and users of an output) travel as sets of bits: the row with _ID n is bit
// (n - 1) mod 8 of byte (n - 1) div 8. A write sets one bit per row; a read
// empties every list and appends one row per set bit, so the lists end up as
// the panel holds them.
#include <QString>

#include <cstdint>
#include <functional>
#include <optional>
#include <span>

namespace ds {
class DataSet;
} // namespace ds

namespace codec {

// Sets the bit of every row of `links` (the list under its parent's current
// row). A row whose _ID has no bit in `bytes` is skipped; returns how many were.
int EncodeLinkBits(ds::DataSet &links, std::span<std::uint8_t> bytes);

// Deletes every row of the list under each row of `parent`.
void EmptyLinkLists(ds::DataSet &parent, ds::DataSet &links);

struct LinkRow {
    int id = 0;
    QString name;
};
// Appends to the list under the parent's current row one posted row per set
// bit n (1..bits, as far as `bytes` reaches), with what `row(n)` gives; a bit
// for which it gives nothing adds no row. Returns the rows added.
int AppendLinkRows(ds::DataSet &links, std::span<const std::uint8_t> bytes, int bits,
                   const std::function<std::optional<LinkRow>(int n)> &row);

} // namespace codec
