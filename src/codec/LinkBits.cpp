#include "codec/LinkBits.h"

#include "codec/CodecCommon.h"
#include "platform/dataset/DataSet.h"

#include <algorithm>

namespace codec {

int EncodeLinkBits(ds::DataSet &links, std::span<std::uint8_t> bytes)
{
    const int bits = int(bytes.size()) * 8;
    ds::Field &id = links.fieldByName(u"_ID");
    int skipped = 0;
    for (links.first(); !links.eof(); links.next()) {
        const int n = id.asInteger();
        if (n < 1 || n > bits) {
            ++skipped;
            continue;
        }
        SetBit(bytes, n, true);
    }
    return skipped;
}

void EmptyLinkLists(ds::DataSet &parent, ds::DataSet &links)
{
    for (parent.first(); !parent.eof(); parent.next()) {
        while (!links.isEmpty()) {
            links.first();
            links.remove();
        }
    }
}

int AppendLinkRows(ds::DataSet &links, std::span<const std::uint8_t> bytes, int bits,
                   const std::function<std::optional<LinkRow>(int n)> &row)
{
    const int last = std::min(bits, int(bytes.size()) * 8);
    int added = 0;
    for (int n = 1; n <= last; ++n) {
        if (!BitOf(bytes, n))
            continue;
        const std::optional<LinkRow> r = row(n);
        if (!r)
            continue;
        links.append();
        links.fieldByName(u"_ID").setAsInteger(r->id);
        links.fieldByName(u"_Nome").setAsString(r->name);
        links.post();
        ++added;
    }
    return added;
}

} // namespace codec
