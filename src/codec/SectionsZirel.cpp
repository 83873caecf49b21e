#include "codec/SectionsZirel.h"

#include "codec/CodecCommon.h"
#include "codec/LayoutCodec.h"
#include "codec/LayoutSection.h"
#include "codec/SectionCall.h"
#include "codec/TableRows.h"
#include "model/Lang.h"
#include "model/SystemLimits.h"
#include "model/TDM.h"

#include <QSet>

#include <algorithm>
#include <array>
#include <vector>

namespace codec {

namespace {

using model::TableId;

// The devices a block can hold, whatever the table holds.
constexpr int Devices = 128;
constexpr int HalfDevices = 64;

// The wireless page filters the table to one range of devices per sub-page:
// every device is reached while a section works, and the page's filter, text
// untouched, is on again afterwards.
class FilterOff {
public:
    // The table is held by reference and must outlive the guard. The previous filter state is not
    // remembered: the destructor turns the filter on even if it was off before.
    explicit FilterOff(ds::DataSet &t)
        : t_(t)
    {
        t_.setFiltered(false);
    }
    ~FilterOff()
    {
        // A destructor is noexcept by default, so an exception leaving it would end the program,
        // and it may also run while an error from the section itself is unwinding.
        try {
            t_.setFiltered(true);
        } catch (const std::exception &) {
            // A row that cannot be posted stays unposted; the frame reports the section.
        }
    }
    FilterOff(const FilterOff &) = delete;
    FilterOff &operator=(const FilterOff &) = delete;

private:
    ds::DataSet &t_;
};

// Both directions are wrapped as a whole, so layouts and hooks alike run inside the guard, and the
// filter comes back on when the section throws.
SectionBody withFilterOff(SectionBody body)
{
    auto wrap = [](SectionFn f) -> SectionFn {
        // An empty function stays empty. Wrapped, it would look callable and then throw
        // std::bad_function_call when run.
        if (!f)
            return f;
        return [f = std::move(f)](SectionCall &c) {
            FilterOff off(*c.dm.CDSet_DeviceRadioZirel);
            f(c);
        };
    };
    body.read = wrap(std::move(body.read));
    body.write = wrap(std::move(body.write));
    return body;
}

// Device rows in record order, at most the 128 a block holds.
template <class Fn>
void forEachDevice(ds::DataSet &t, Fn &&visit)
{
    // Record numbers start at 1 and double as the device's place in most blocks. The visitor must
    // leave the table on the same row, because next() goes on from wherever the cursor stands.
    for (t.first(); !t.eof() && t.recNo() <= Devices; t.next())
        visit(t.recNo());
}

// Section 57: four 16-byte names a part; zero bytes inside a name are skipped.
const Slot kName[] = {{.field = "_Nome", .coding = Coding::TextSkipZeros, .size = 16}};

// Section 58: one type byte per device, by _ID.
void readTypes(SectionCall &c)
{
    ds::DataSet &t = *c.dm.CDSet_DeviceRadioZirel;
    forEachDevice(t, [&](int) {
        const int id = t.field(u"_ID").asInteger();
        // The place comes from _ID here, not from the record number. The check stands before
        // edit(), so a row without a byte in the image is left untouched.
        if (id < 1 || id > Devices || std::size_t(id) > c.image.size())
            return;
        const std::uint8_t b = c.image[std::size_t(id - 1)];
        // A type byte past the end of the name list is stored as type 0, which also keeps the name
        // lookup below within the list.
        const int type = b < int(RadioDeviceTypeNamesZirel.size()) ? b : 0;
        t.edit();
        t.field(u"_Tipo").setAsInteger(type);
        t.field(u"_NomeDevice").setAsString(RadioDeviceTypeNamesZirel[std::size_t(type)].toString());
        // This tests the received byte, not the stored type: an unknown byte turned into type 0
        // keeps its input texts, and only a real 0 clears them.
        if (b == 0)
            for (const char16_t *f : {u"_Input1", u"_Input2", u"_Input3"})
                t.field(f).clear();
        t.post();
    });
}

// Section 59: signal level in the high nibble, battery in the low; read only.
const Slot kLevels[] = {
    {.field = "_Segnale", .coding = Coding::Bits, .size = 4, .bit = 4, .dir = Dir::Read},
    {.field = "_Batt", .coding = Coding::Bits, .size = 4, .bit = 0, .dir = Dir::Read},
};

// Section 60: eight bytes a device, the zone of each input. The read is the
// hook's, which names each input's zone too; the last two bytes are only sent
// (the option blocks bring them back).
constexpr int LinkRecord = 8;
// The first three entries must stay inputs 1 to 3 in this order, since readLinks pairs them by
// index with kInputTexts. The slots cover bytes 0 to 4 of the eight.
const Slot kLinks[] = {
    {.field = "_In1", .coding = Coding::Byte, .offset = 0, .dir = Dir::Write},
    {.field = "_In2", .coding = Coding::Byte, .offset = 1, .dir = Dir::Write},
    {.field = "_In3", .coding = Coding::Byte, .offset = 2, .dir = Dir::Write},
    {.field = "_In4", .coding = Coding::Byte, .offset = 3, .dir = Dir::Write},
    {.field = "_In5", .coding = Coding::Byte, .offset = 4, .dir = Dir::Write},
};
constexpr std::array<const char16_t *, 3> kInputTexts = {u"_Input1", u"_Input2", u"_Input3"};

void readLinks(SectionCall &c)
{
    QSet<int> wireless;
    {
        const auto zones = c.dm.CDSet_ZoneRadio->clone();
        for (zones->first(); !zones->eof(); zones->next())
            wireless.insert(zones->field(u"_ID").asInteger());
    }
    ds::DataSet &t = *c.dm.CDSet_DeviceRadioZirel;
    TableRows rows(t);
    forEachDevice(t, [&](int n) {
        const int at = LinkRecord * (n - 1);
        t.edit();
        const int type = t.field(u"_Tipo").asInteger();
        for (int k = 0; k < 3; ++k) {
            const Slot &s = kLinks[k];
            if (!DecodeSlot(s, rows, c.model, c.image, at + s.offset))
                continue;
            const int z = int(rows.Number(s.field));
            ds::Field &text = t.field(kInputTexts[std::size_t(k)]);
            if (z < 1 || z > c.limits.ZoneRecords)
                text.setAsString(QString());
            else if (wireless.contains(z))
                text.setAsString(QStringLiteral("ZONA %1 (%2)").arg(z).arg(GetNameAssociateInputZirel(type, k)));
        }
        t.post();
    });
}

// Section 61: ten-byte slots of terminated texts; a ten-character identifier's
// zero is overwritten by the next slot, and a read stops at ten characters.
const Slot kRadioId[] = {{.field = "_ID_Radio", .coding = Coding::TextZ, .size = 11}};

// Section 62: option block k travels in parts 2k (devices 1..64) and 2k + 1
// (devices 65 on), one byte per device.
constexpr int OptionBlocks = 40;
// Blocks 0 to 33 come from optionSlots(), 34 to 37 hold the scenarios, 38 the pulses and 39 the
// path. Both option hooks index optionSlots() with every number below this one, so the list there
// must hold exactly this many entries.
constexpr int FirstScenarioBlock = 34;
constexpr int Scenarios = 4;
constexpr int ScenarioRows = 8;
constexpr int PulseBlock = 38;
constexpr int PathBlock = 39;
constexpr int Paths = 4;

// The offset stays 0 in these slots, because the option hooks pass the device's byte position
// themselves.
Slot byteSlot(const char *field)
{
    return Slot{.field = field, .coding = Coding::Byte};
}
Slot bitSlot(const char *field, int bit)
{
    return Slot{.field = field, .coding = Coding::Bits, .size = 1, .bit = bit};
}
// The position in the list is the bit number, so the order of names is the wire format: a name put
// in the middle shifts every flag after it. One byte has room for eight.
std::vector<Slot> bits(std::initializer_list<const char *> fields)
{
    std::vector<Slot> v;
    int bit = 0;
    for (const char *f : fields)
        v.push_back(bitSlot(f, bit++));
    return v;
}

// Blocks 0..33 are plain fields; a flag is bit 0 of its byte.
const std::vector<std::vector<Slot>> &optionSlots()
{
    // The index in this list is the block number, so entries can't be reordered or dropped without
    // moving fields to other blocks. In the LED blocks the fifth name takes bit 4, after the four
    // LEDs.
    static const std::vector<std::vector<Slot>> blocks = {
        {byteSlot("_RemCrt_Switch")},
        {bitSlot("_RemCrt_Led", 0)},
        {byteSlot("_RemCrt_Sensibility")},
        {bitSlot("_RemCrt_TestMode", 0)},
        {bitSlot("_RemCrt_PanicOn", 0)},
        {bitSlot("_RemCrt_PanicOff", 0)},
        {byteSlot("_RemCrt_User")},
        bits({"_RemCrt_T1P1", "_RemCrt_T1P2", "_RemCrt_T1P3", "_RemCrt_T1P4", "_RemCrt_T1P5", "_RemCrt_T1P6",
              "_RemCrt_T1P7", "_RemCrt_T1P8"}),
        bits({"_RemCrt_T2P1", "_RemCrt_T2P2", "_RemCrt_T2P3", "_RemCrt_T2P4", "_RemCrt_T2P5", "_RemCrt_T2P6",
              "_RemCrt_T2P7", "_RemCrt_T2P8"}),
        bits({"_RemCrt_T3P1", "_RemCrt_T3P2", "_RemCrt_T3P3", "_RemCrt_T3P4", "_RemCrt_T3P5", "_RemCrt_T3P6",
              "_RemCrt_T3P7", "_RemCrt_T3P8"}),
        bits({"_RemCrt_T4P1", "_RemCrt_T4P2", "_RemCrt_T4P3", "_RemCrt_T4P4", "_RemCrt_T4P5", "_RemCrt_T4P6",
              "_RemCrt_T4P7", "_RemCrt_T4P8"}),
        {byteSlot("_RemCrt_ONOFF_PRG1")},
        {byteSlot("_RemCrt_ONOFF_PRG2")},
        {byteSlot("_RemCrt_ONOFF_PRG3")},
        {byteSlot("_RemCrt_ONOFF_PRG4")},
        {byteSlot("_RemCrt_OutT1")},
        {byteSlot("_RemCrt_OutT2")},
        {byteSlot("_RemCrt_OutT3")},
        {byteSlot("_RemCrt_OutT4")},
        {byteSlot("_RemCrt_ONOFF_OUT1")},
        {byteSlot("_RemCrt_ONOFF_OUT2")},
        {byteSlot("_RemCrt_ONOFF_OUT3")},
        {byteSlot("_RemCrt_ONOFF_OUT4")},
        bits({"_RemCrt_T1_Led1", "_RemCrt_T1_Led2", "_RemCrt_T1_Led3", "_RemCrt_T1_Led4", "_RemCrt_Supervision"}),
        bits({"_RemCrt_T2_Led1", "_RemCrt_T2_Led2", "_RemCrt_T2_Led3", "_RemCrt_T2_Led4", "_RemCrt_Tamper"}),
        bits({"_RemCrt_T3_Led1", "_RemCrt_T3_Led2", "_RemCrt_T3_Led3", "_RemCrt_T3_Led4"}),
        bits({"_RemCrt_T4_Led1", "_RemCrt_T4_Led2", "_RemCrt_T4_Led3", "_RemCrt_T4_Led4"}),
        {bitSlot("_RemCrt_WakeUp", 0)},
        {bitSlot("_RemCrt_DoubleImp", 0)},
        {bitSlot("_RemCrt_Buzzer", 0)},
        {bitSlot("_RemCrt_Sound_Exit", 0)},
        {bitSlot("_RemCrt_Sound_Input", 0)},
        {bitSlot("_RemCrt_Sound_Key", 0)},
        {bitSlot("_RemCrt_Sound_Rfid", 0)},
    };
    return blocks;
}

constexpr std::array<const char16_t *, Scenarios> kScenarios = {u"_Scenary1", u"_Scenary2", u"_Scenary3",
                                                                u"_Scenary4"};

// Bit j - 1 for scenario row j, the first eight rows in _ID order.
template <class Fn>
void forEachScenarioRow(ds::DataSet &s, Fn &&visit)
{
    // Nothing here selects a device, so the scenario table has to follow the device row that
    // forEachDevice stands on. The visitor gets a bit number from 0 to 7, one less than the record
    // number.
    for (s.first(); !s.eof() && s.recNo() <= ScenarioRows; s.next())
        visit(s.recNo() - 1);
}

void writeOptions(SectionCall &c)
{
    const int k = c.part / 2;
    if (k >= OptionBlocks)
        return;
    const bool upper = c.part % 2 == 1;
    const int limit = std::min(Devices, int(c.limits.RadioDevicesZirel));
    const int first = upper ? HalfDevices + 1 : 1;
    const int last = upper ? limit : std::min(HalfDevices, limit);
    const std::span<std::uint8_t> block(c.block);
    ds::DataSet &t = *c.dm.CDSet_DeviceRadioZirel;
    ds::DataSet &scenarios = *c.dm.CDSet_Scenary;
    TableRows rows(t);
    forEachDevice(t, [&](int n) {
        if (n < first || n > last)
            return;
        const int at = n - first;
        if (std::size_t(at) >= block.size())
            return;
        if (k < FirstScenarioBlock) {
            for (const Slot &s : optionSlots()[std::size_t(k)])
                EncodeSlot(s, rows, c.model, block, at);
        } else if (k < FirstScenarioBlock + Scenarios) {
            std::uint8_t b = 0;
            const char16_t *field = kScenarios[std::size_t(k - FirstScenarioBlock)];
            forEachScenarioRow(scenarios, [&](int j) {
                if (scenarios.field(field).asBoolean())
                    b = std::uint8_t(b | (1u << j));
            });
            block[std::size_t(at)] = b;
        } else if (k == PulseBlock) {
            // The panel counts the pulses from 0, the field from 1.
            const int pulses = t.field(u"_In4").asInteger();
            block[std::size_t(at)] = pulses > 1 ? std::uint8_t(pulses - 1) : 0;
        } else {
            const int path = t.field(u"_In5").asInteger();
            block[std::size_t(at)] = path >= 0 && path < Paths ? std::uint8_t(1u << path) : 0;
        }
    });
}

// Takes all 40 blocks from the image in one pass over the devices, and posts each device row
// before editing its scenario rows.
void readOptions(SectionCall &c)
{
    ds::DataSet &t = *c.dm.CDSet_DeviceRadioZirel;
    ds::DataSet &scenarios = *c.dm.CDSet_Scenary;
    TableRows rows(t);
    const std::span<const std::uint8_t> image = c.image;
    // Block k starts at 128 k, since its two parts of 64 bytes lie together: device 65 of block 1
    // is byte 192. The result is -1 past the end of a short image, which callers must tell apart
    // from a received 0.
    auto byteAt = [&](int k, int n) -> int {
        const std::size_t at = std::size_t(k) * Devices + std::size_t(n - 1);
        return at < image.size() ? image[at] : -1;
    };
    forEachDevice(t, [&](int n) {
        t.edit();
        for (int k = 0; k < FirstScenarioBlock; ++k)
            for (const Slot &s : optionSlots()[std::size_t(k)])
                DecodeSlot(s, rows, c.model, image, k * Devices + n - 1);
        // The panel's pulse count is one less than the field's.
        if (const int pulses = byteAt(PulseBlock, n); pulses >= 0)
            t.field(u"_In4").setAsInteger(pulses + 1);
        // The highest path bit set wins; none leaves the path as it was.
        if (const int paths = byteAt(PathBlock, n); paths > 0)
            for (int v = 0; v < Paths; ++v)
                if (paths & (1 << v))
                    t.field(u"_In5").setAsInteger(v);
        t.post();
        forEachScenarioRow(scenarios, [&](int j) {
            scenarios.edit();
            for (int q = 0; q < Scenarios; ++q)
                if (const int b = byteAt(FirstScenarioBlock + q, n); b >= 0)
                    scenarios.field(kScenarios[std::size_t(q)]).setAsBoolean((b >> j) & 1);
            scenarios.post();
        });
    });
}

} // namespace

void InstallZirelSections(SectionBodySet &into)
{
    constexpr TableId devices = TableId::DeviceRadioZirel;
    // Four names of 16 bytes in each of the parts 0 to 31 cover the 128 devices.
    into.Add(withFilterOff(LayoutSectionBody(57, {Layout{devices, Rows{RowKey::RecNo, 1, 0, 16, false, 4}, kName, 0, 31}})));

    SectionHooks types;
    // No layout names a table for this section, so the hook has to list it.
    types.tables = {devices};
    types.afterRead = readTypes;
    into.Add(withFilterOff(LayoutSectionBody(58, {}, types)));

    into.Add(withFilterOff(
        LayoutSectionBody(59, {Layout{devices, Rows{RowKey::RecNo, 1, 0, 1, false, HalfDevices}, kLevels, 0, 1}})));

    SectionHooks links;
    // The layout below already names the device table; this adds the one that only the hook reads.
    links.tables = {TableId::ZoneRadio};
    links.afterRead = readLinks;
    into.Add(withFilterOff(LayoutSectionBody(
        60, {Layout{devices, Rows{RowKey::RecNo, 1, 0, LinkRecord, false, 8}, kLinks, 0, 15}}, links)));

    into.Add(withFilterOff(
        LayoutSectionBody(61, {Layout{devices, Rows{RowKey::RecNo, 1, 0, 10, false, 4}, kRadioId, 0, 31}})));

    SectionHooks options;
    options.tables = {devices, TableId::Scenary};
    options.afterRead = readOptions;
    // With no layouts in this section, the two hooks do all the work in both directions.
    options.beforeWrite = writeOptions;
    into.Add(withFilterOff(LayoutSectionBody(62, {}, options)));
}

} // namespace codec
