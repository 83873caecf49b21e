/*
 * Converts between nested link rows and per-parent bit sets, sharing one calculation of a parent's
 * byte position. Both directions walk the parent table with its own cursor, and the nested link
 * table then stands for the current parent's rows, so the parent must be positioned before links
 * are touched. Encoding only sets bits and clears none, so the block's preset decides the rest.
 */
#include "codec/LinkBits.h"

#include "codec/CodecCommon.h"
#include "model/TDM.h"

namespace codec {

namespace {

// The byte width caps the limit, keeping bit numbers inside the parent's own bytes: one byte with
// maxLinks 64 gives 8.
int linksOf(const LinkLayout &l, int model)
{
    const int n = l.maxLinksFor ? l.maxLinksFor(model) : l.maxLinks;
    return std::min(n, l.bytesPerParent * 8);
}

// Byte of parent `id` within a block of part `part`; -1 when the part does not hold it.
int parentAt(const LinkLayout &l, int id, int part)
{
    // With perPart 10 and 8 bytes per parent, _ID 13 in part 1 gives 12 - 10 = 2, so byte 16; in
    // part 0 it gives -1.
    int j = id - 1;
    if (j < 0)
        return -1;
    if (l.perPart > 0) {
        j -= part * l.perPart;
        if (j < 0 || j >= l.perPart)
            return -1;
    }
    return j * l.bytesPerParent;
}

ds::DataSet &tableOf(TDM &dm, model::TableId id)
{
    // Count is the default of an unset table in LinkLayout, so it is refused before the lookup.
    if (id == model::TableId::Count)
        throw CodecError(QStringLiteral("link layout without its tables"));
    return *dm.table(id);
}

} // namespace

LayoutOutcome EncodeLinks(const LinkLayout &l, TDM &dm, int model, int part, std::span<std::uint8_t> block)
{
    ds::DataSet &parents = tableOf(dm, l.parent);
    ds::DataSet &links = tableOf(dm, l.links);
    const int max = linksOf(l, model);
    LayoutOutcome out;
    for (parents.first(); !parents.eof(); parents.next()) {
        const int at = parentAt(l, parents.field(u"_ID").asInteger(), part);
        if (at < 0)
            continue;
        // A parent must fit whole; one that is cut by the block's end gets no bits at all.
        if (std::size_t(at) + std::size_t(l.bytesPerParent) > block.size()) {
            ++out.skippedRows;
            continue;
        }
        ++out.rows;
        const std::span<std::uint8_t> bits = block.subspan(std::size_t(at), std::size_t(l.bytesPerParent));
        for (links.first(); !links.eof(); links.next()) {
            const int n = links.field(u"_ID").asInteger();
            if (n >= 1 && n <= max)
                SetBit(bits, n, true);
        }
    }
    return out;
}

LayoutOutcome DecodeLinks(const LinkLayout &l, TDM &dm, int model, std::span<const std::uint8_t> image)
{
    ds::DataSet &parents = tableOf(dm, l.parent);
    ds::DataSet &links = tableOf(dm, l.links);
    // Positioning by record number below moves the clone's cursor, not the table's own.
    const auto source = tableOf(dm, l.source).clone();
    const int max = linksOf(l, model);
    LayoutOutcome out;
    // The panel's bits alone say which links exist.
    for (parents.first(); !parents.eof(); parents.next())
        while (!links.isEmpty()) {
            // This pass covers every parent before decoding starts, so a parent the image is too
            // short for ends with no links.
            links.first();
            links.remove();
        }
    // The image holds the parts back to back: every parent at its place in the whole.
    LinkLayout whole = l;
    whole.perPart = 0;
    for (parents.first(); !parents.eof(); parents.next()) {
        const int at = parentAt(whole, parents.field(u"_ID").asInteger(), 0);
        if (at < 0 || std::size_t(at) + std::size_t(l.bytesPerParent) > image.size()) {
            ++out.skippedRows;
            continue;
        }
        ++out.rows;
        const std::span<const std::uint8_t> bits = image.subspan(std::size_t(at), std::size_t(l.bytesPerParent));
        for (int n = 1; n <= max; ++n) {
            // A bit for a row the source does not have adds nothing.
            if (!BitOf(bits, n) || n > source->recordCount())
                continue;
            // The bit selects by record number while the link stores the source's _ID; encoding
            // uses that _ID as the bit number, so a round trip relies on the two being equal.
            source->setRecNo(n);
            links.append();
            try {
                links.field(u"_ID").setAsInteger(source->field(u"_ID").asInteger());
                links.field(u"_Nome").setAsString(l.linkName ? l.linkName(*source) : source->field(u"_Nome").asString());
                links.post();
            } catch (...) {
                // Drops the half-filled row before the error travels on.
                links.cancel();
                throw;
            }
        }
    }
    return out;
}

} // namespace codec
