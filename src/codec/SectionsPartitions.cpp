// Partitions and groups: the zones of each partition (19), exit times (20),
// the first message word of each partition (21), the partitions of each group
// (22) and the first message word of each group (23).
#include "codec/SectionsPartitions.h"

#include "codec/CodecCommon.h"
#include "codec/LayoutSection.h"
#include "codec/LinkBits.h"
#include "codec/SectionCall.h"
#include "model/TDM.h"

namespace codec {

namespace {

using model::TableId;

constexpr int MaxPartitions = 8;
constexpr int MaxGroups = 4;
// Bytes per partition in section 19, and per partition or group in 21 and 23.
constexpr int RowBytes = 8;

int idOf(ds::DataSet &t)
{
    return t.fieldByName(u"_ID").asInteger();
}

// The name a partition's zone row shows: the zone's name and its four words.
QString composedZoneName(ds::DataSet &zones)
{
    QStringList parts{zones.fieldByName(u"_Nome").asString()};
    for (const char16_t *w : {u"_Msg1", u"_Msg2", u"_Msg3", u"_Msg4"})
        parts << zones.fieldByName(w).asString();
    return parts.join(u' ');
}

// Section 19: eight bytes of zone bits per partition _ID 1..8.
const LinkLayout kZonesOfPartitions{.parent = TableId::Parziali,
                                    .links = TableId::Zone,
                                    .source = TableId::Ingressi,
                                    .bytesPerParent = RowBytes,
                                    .linkName = composedZoneName};

// Models with four partitions leave bits 4..7 of each group byte unread.
int partitionsOfModel(int model)
{
    return model == 1 || model == 2 || model == 4 || model == 5 ? 4 : 8;
}

// Section 22: one byte of partition bits per group. A bit for a partition the
// installation lacks adds nothing, and the other groups are still read.
const LinkLayout kPartitionsOfGroups{.parent = TableId::Group,
                                     .links = TableId::Partial,
                                     .source = TableId::Parziali,
                                     .bytesPerParent = 1,
                                     .maxLinksFor = partitionsOfModel};

SectionBody linkSection(int code, const LinkLayout &links, bool image)
{
    SectionHooks hooks;
    hooks.tables = {links.parent, links.links};
    hooks.lookups = {links.source};
    hooks.afterRead = [&links, image](SectionCall &c) {
        DecodeLinks(links, c.dm, c.model, image ? c.image : ReceivedReply(c));
    };
    hooks.afterWrite = [&links](SectionCall &c) { EncodeLinks(links, c.dm, c.model, c.part, c.block); };
    return LayoutSectionBody(code, {}, std::move(hooks));
}

// _Msg1 follows _IMsg1 on a read: the text of the word with that number; a
// number beyond the words leaves the text.
void readFirstWordTexts(ds::DataSet &t, TDM &dm, std::span<const std::uint8_t> reply, int rows)
{
    const auto words = dm.CDSet_Messaggi->clone();
    for (t.first(); !t.eof(); t.next()) {
        const int u = idOf(t);
        const auto b = ReplySlice(reply, RowBytes * (u - 1), 2);
        if (u < 1 || u > rows || b.size() < 2)
            continue;
        const int v = BigEndian16(b.first<2>());
        if (v >= words->recordCount())
            continue;
        words->setRecNo(v + 1);
        t.edit();
        t.fieldByName(u"_Msg1").setAsString(words->fieldByName(u"_Messaggio").asString());
        t.post();
    }
}

constexpr Slot kExitTimeWrite[] = {{.field = "_TempoUscita", .dir = Dir::Write}};
constexpr Slot kExitTimeRead[] = {{.field = "_TempoUscita", .dir = Dir::Read}};
constexpr Slot kFirstWordWrite[] = {{.field = "_IMsg1", .coding = Coding::U16BE, .dir = Dir::Write}};
constexpr Slot kFirstWordRead[] = {{.field = "_IMsg1", .coding = Coding::U16BE, .dir = Dir::Read}};

// A write places a row by one key and a read by the other; both agree while
// _ID equals the record position, as the installation makes them.
std::vector<Layout> placedBoth(TableId table, RowKey write, RowKey read, int count, int stride,
                               std::span<const Slot> writeSlots, std::span<const Slot> readSlots)
{
    return {Layout{table, Rows{.key = write, .first = 1, .count = count, .stride = stride}, writeSlots},
            Layout{table, Rows{.key = read, .first = 1, .count = count, .stride = stride}, readSlots}};
}

SectionBody firstWordSection(int code, TableId table, int rows)
{
    SectionHooks hooks;
    hooks.lookups = {TableId::Messaggi};
    hooks.afterRead = [table, rows](SectionCall &c) {
        readFirstWordTexts(*c.dm.table(table), c.dm, ReceivedReply(c), rows);
    };
    return LayoutSectionBody(code, placedBoth(table, RowKey::RecNo, RowKey::Id, rows, RowBytes, kFirstWordWrite,
                                              kFirstWordRead),
                             std::move(hooks));
}

} // namespace

void InstallPartitionSections(SectionBodySet &into)
{
    into.Add(linkSection(19, kZonesOfPartitions, true));

    into.Add(LayoutSectionBody(20, placedBoth(TableId::Parziali, RowKey::Id, RowKey::RecNo, MaxPartitions, 1,
                                              kExitTimeWrite, kExitTimeRead)));

    into.Add(firstWordSection(21, TableId::Parziali, MaxPartitions));

    into.Add(linkSection(22, kPartitionsOfGroups, false));

    into.Add(firstWordSection(23, TableId::Group, MaxGroups));
}

} // namespace codec
