// The 433 MHz wireless devices: names (37), learned types (38), signal and
// battery (39), the zones on each device input (40) and supervision (41).
// Types, levels and supervision come from the panel; their writes carry no
// table data.
#include "codec/SectionsRadio433.h"

#include "codec/CodecCommon.h"
#include "codec/LayoutSection.h"
#include "codec/SectionCall.h"
#include "model/Lang.h"
#include "model/SystemLimits.h"
#include "model/TDM.h"

#include <array>
#include <set>

namespace codec {

namespace {

using model::TableId;

constexpr int DeviceNameSize = 16;

constexpr Slot kNameSlots[] = {
    {.field = "_Nome", .coding = Coding::TextSkipZeros, .offset = 0, .size = DeviceNameSize},
};

constexpr Slot kLevelSlots[] = {
    {.field = "_Segnale", .coding = Coding::Bits, .offset = 0, .size = 4, .bit = 4, .dir = Dir::Read},
    {.field = "_Batt", .coding = Coding::Bits, .offset = 0, .size = 4, .bit = 0, .dir = Dir::Read},
};

constexpr Slot kLinkSlots[] = {
    {.field = "_In1", .coding = Coding::Byte, .offset = 0},
    {.field = "_In2", .coding = Coding::Byte, .offset = 1},
    {.field = "_In3", .coding = Coding::Byte, .offset = 2},
    {.field = "_In4", .coding = Coding::Byte, .offset = 3},
    {.field = "_In5", .coding = Coding::Byte, .offset = 4},
};

constexpr Slot kSupervisionSlots[] = {
    {.field = "_Supervisione", .coding = Coding::Byte, .offset = 0, .dir = Dir::Read},
};

const std::array<const char *, 5> kCaptionFields = {"_Input1", "_Input2", "_Input3", "_Input4", "_Input5"};
const std::array<const char *, 5> kLinkFields = {"_In1", "_In2", "_In3", "_In4", "_In5"};

int zoneRecordsOf(const SectionCall &c)
{
    return model::IsPanelModel(c.model) ? ModelSystemLimits[c.model - 1].ZoneRecords : c.limits.ZoneRecords;
}

// Row n (by _ID) takes byte n - 1: the type, 0 for a byte that names no type;
// a device the panel has not learned (byte 0) loses its input captions.
void readTypes(SectionCall &c)
{
    ds::DataSet &t = *c.dm.CDSet_DeviceRadio;
    const std::span<const std::uint8_t> reply = ReceivedReply(c);
    for (int r = 1; r <= t.recordCount(); ++r) {
        t.setRecNo(r);
        const int n = t.field(u"_ID").asInteger();
        if (n < 1 || std::size_t(n) > reply.size())
            continue;
        const std::uint8_t b = reply[std::size_t(n - 1)];
        const int type = b < RadioDeviceTypeNames.size() ? b : 0;
        t.edit();
        t.field(u"_Tipo").setAsInteger(type);
        t.field(u"_NomeDevice").setAsString(RadioDeviceTypeNames[std::size_t(type)].toString());
        if (b == 0)
            for (const char *f : kCaptionFields)
                t.field(QLatin1String(f)).clear();
        t.post();
    }
}

// After the links are read: an input linked to a wireless zone is captioned
// with the zone and the input's name for the device's type.
void captionLinks(SectionCall &c)
{
    std::set<int> wireless;
    {
        const std::unique_ptr<ds::DataSet> z = c.dm.CDSet_ZoneRadio->clone();
        for (z->first(); !z->eof(); z->next())
            wireless.insert(z->field(u"_ID").asInteger());
    }
    const int zones = zoneRecordsOf(c);
    ds::DataSet &t = *c.dm.CDSet_DeviceRadio;
    for (int r = 1; r <= t.recordCount(); ++r) {
        t.setRecNo(r);
        const int type = t.field(u"_Tipo").asInteger();
        bool editing = false;
        for (std::size_t k = 0; k < kLinkFields.size(); ++k) {
            const int zone = t.field(QLatin1String(kLinkFields[k])).asInteger();
            if (zone < 1 || zone > zones || !wireless.count(zone))
                continue;
            if (!editing) {
                t.edit();
                editing = true;
            }
            t.field(QLatin1String(kCaptionFields[k]))
                .setAsString(QStringLiteral("ZONA %1 (%2)").arg(zone).arg(GetNameAssociateInput(type, int(k))));
        }
        if (editing)
            t.post();
    }
}

} // namespace

void InstallRadio433Sections(SectionBodySet &into)
{
    const Rows fourNamesPerPart = {.stride = DeviceNameSize, .perPart = 4};
    into.Add(LayoutSectionBody(37, {{.table = TableId::DeviceRadio, .rows = fourNamesPerPart, .slotList = kNameSlots}}));
    into.Add(LayoutSectionBody(38, {}, {.tables = {TableId::DeviceRadio}, .beforeRead = readTypes}));
    into.Add(LayoutSectionBody(39, {{.table = TableId::DeviceRadio, .slotList = kLevelSlots}}));
    SectionHooks links;
    links.tables = {TableId::ZoneRadio};
    links.afterRead = captionLinks;
    into.Add(LayoutSectionBody(
        40, {{.table = TableId::DeviceRadio, .rows = {.stride = 8, .perPart = 8}, .slotList = kLinkSlots}},
        std::move(links)));
    into.Add(LayoutSectionBody(41, {{.table = TableId::DeviceRadio, .slotList = kSupervisionSlots}}));
}

} // namespace codec
