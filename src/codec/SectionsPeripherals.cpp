// Section 2, the peripherals: part 0 the GSM module type and the enable,
// sound and LED bits of the expansions, keypads and readers; part 1 the two
// shortcut keys of each keypad, each naming a zone or an output.
#include "codec/SectionsPeripherals.h"

#include "codec/CodecCommon.h"
#include "codec/LayoutCodec.h"
#include "codec/LayoutLists.h"
#include "codec/LayoutSection.h"
#include "codec/SectionCall.h"
#include "codec/SectionRows.h"
#include "model/TDM.h"

namespace codec {

namespace {

using model::TableId;

constexpr int Enabled = 8; // rows of each table the block has bits for

constexpr Slot gsmType[] = {{.field = "_GSM_NetworkType",
                             .coding = Coding::Item,
                             .names = EditorList<ctl::GsmNetworkEditor>,
                             .models = PanelModels}};
constexpr Slot enableAt3[] = {{.field = "_Enable", .coding = Coding::RowBit, .offset = 3}};
constexpr Slot enableAt4[] = {{.field = "_Enable", .coding = Coding::RowBit, .offset = 4}};
constexpr Slot enableAt7[] = {{.field = "_Enable", .coding = Coding::RowBit, .offset = 7}};
constexpr Slot enableAt11[] = {{.field = "_Enable", .coding = Coding::RowBit, .offset = 11}};
constexpr Slot enableAt19[] = {{.field = "_Enable", .coding = Coding::RowBit, .offset = 19}};
constexpr Slot enableAt27[] = {{.field = "_Enable", .coding = Coding::RowBit, .offset = 27}};
// A keypad's nibble: _Sound1 .. _Sound4 from its lowest bit up.
constexpr Slot keypadSounds[] = {
    {.field = "_Sound1", .coding = Coding::Bits, .offset = 12, .size = 1, .bit = 0},
    {.field = "_Sound2", .coding = Coding::Bits, .offset = 12, .size = 1, .bit = 1},
    {.field = "_Sound3", .coding = Coding::Bits, .offset = 12, .size = 1, .bit = 2},
    {.field = "_Sound4", .coding = Coding::Bits, .offset = 12, .size = 1, .bit = 3},
};
constexpr Slot readerSounds[] = {
    {.field = "_Sound1", .coding = Coding::Bits, .offset = 20, .size = 1, .bit = 0},
    {.field = "_Sound2", .coding = Coding::Bits, .offset = 20, .size = 1, .bit = 1},
    {.field = "_Sound3", .coding = Coding::Bits, .offset = 20, .size = 1, .bit = 2},
};
// One reader's four bytes, one per LED, a bit per LED row.
constexpr Slot readerLeds[] = {
    {.field = "_Led1", .coding = Coding::RowBit, .offset = 0},
    {.field = "_Led2", .coding = Coding::RowBit, .offset = 1},
    {.field = "_Led3", .coding = Coding::RowBit, .offset = 2},
    {.field = "_Led4", .coding = Coding::RowBit, .offset = 3},
};

constexpr Rows firstEight{.count = Enabled};
constexpr Rows eightNibbles{.count = Enabled, .nibbles = true};

const Layout ledLayout{.table = TableId::Leds, .rows = firstEight, .slotList = readerLeds, .lastPart = 0};
constexpr int LedBytes = 28;  // reader k's LEDs from LedBytes + 4 (k - 1)
constexpr int KeyParts = 1;   // the part with the shortcut keys

// Each reader's LED rows, the reader current while they are coded.
template <class Code>
void forEachReader(TDM &dm, const Code &code)
{
    ds::DataSet &readers = *dm.CDSet_Prese;
    for (readers.first(); !readers.eof() && readers.recNo() <= Enabled; readers.next())
        code(LedBytes + 4 * (readers.recNo() - 1));
}

// Records beyond the block's eight read as disabled.
void disableBeyondEight(TDM &dm)
{
    for (TableId id : {TableId::ExpIP, TableId::ExpIngressi, TableId::ExpUscite, TableId::Tastiere, TableId::Prese,
                       TableId::ExpRadio}) {
        ds::DataSet &t = *dm.table(id);
        for (t.first(); !t.eof(); t.next()) {
            if (t.recNo() <= Enabled)
                continue;
            t.edit();
            t.field(u"_Enable").setAsBoolean(false);
            t.post();
        }
    }
}

// The name of a key byte: bit 7 an output, else a zone, bits 0..6 its record
// number; null when the byte names none of them.
QString keyName(TDM &dm, std::uint8_t b)
{
    const int n = b & 0x7F;
    ds::DataSet &table = (b & 0x80) ? *dm.CDSet_Uscite : *dm.CDSet_Ingressi;
    if (n == 0 || n > table.recordCount())
        return {};
    const auto rows = table.clone();
    rows->setRecNo(n);
    return rows->field(u"_Nome").asString();
}

void writeKeys(SectionCall &c)
{
    ds::DataSet &keypads = *c.dm.CDSet_Tastiere;
    for (keypads.first(); !keypads.eof(); keypads.next()) {
        const std::span<std::uint8_t> keys = Slice(std::span<std::uint8_t>(c.block), 2 * (keypads.recNo() - 1), 2);
        if (keys.size() < 2)
            continue;
        keys[0] = GetValM1M2(c.dm, c.dm.CDSet_Tastiere_M1->asString());
        keys[1] = GetValM1M2(c.dm, c.dm.CDSet_Tastiere_M2->asString());
    }
}

void readKeys(SectionCall &c)
{
    const std::span<const std::uint8_t> reply = ReceivedReply(c);
    ds::DataSet &keypads = *c.dm.CDSet_Tastiere;
    for (keypads.first(); !keypads.eof(); keypads.next()) {
        const std::span<const std::uint8_t> keys = Slice(reply, 2 * (keypads.recNo() - 1), 2);
        for (std::size_t k = 0; k < keys.size(); ++k) {
            const QString name = keyName(c.dm, keys[k]);
            if (name.isNull())
                continue;
            keypads.edit();
            (k == 0 ? c.dm.CDSet_Tastiere_M1 : c.dm.CDSet_Tastiere_M2)->setAsString(name);
            keypads.post();
        }
    }
}

SectionBody peripherals()
{
    auto layout = [](TableId t, Rows rows, std::span<const Slot> cells) {
        return Layout{.table = t, .rows = rows, .slotList = cells, .lastPart = 0};
    };
    std::vector<Layout> layouts = {
        // Every GSM module sends byte 0; the last one's type stands.
        layout(TableId::ExpGSM, Rows{.stride = 0}, gsmType),
        layout(TableId::ExpIP, firstEight, enableAt4),
        layout(TableId::ExpIngressi, firstEight, enableAt3),
        layout(TableId::ExpUscite, firstEight, enableAt7),
        layout(TableId::Tastiere, firstEight, enableAt11),
        layout(TableId::Tastiere, eightNibbles, keypadSounds),
        layout(TableId::Prese, firstEight, enableAt19),
        layout(TableId::Prese, eightNibbles, readerSounds),
        layout(TableId::ExpRadio, firstEight, enableAt27),
    };
    SectionHooks hooks;
    hooks.tables = {TableId::Leds};
    hooks.lookups = {TableId::Ingressi, TableId::Uscite};
    hooks.afterWrite = [](SectionCall &c) {
        if (c.part == KeyParts) {
            writeKeys(c);
        } else if (c.part == 0) {
            forEachReader(c.dm, [&](int at) {
                EncodeLayout(ledLayout, c.dm, c.model, 0, Slice(std::span<std::uint8_t>(c.block), at, 4));
            });
        }
    };
    hooks.afterRead = [](SectionCall &c) {
        if (c.part == KeyParts) {
            readKeys(c);
        } else if (c.part == 0) {
            disableBeyondEight(c.dm);
            forEachReader(c.dm, [&](int at) {
                DecodeLayout(ledLayout, c.dm, c.model, 0, Slice(ReceivedReply(c), at, 4));
            });
        }
    };
    return LayoutSectionBody(2, std::move(layouts), std::move(hooks));
}

} // namespace

void InstallPeripheralSections(SectionBodySet &into)
{
    into.Add(peripherals());
}

} // namespace codec
