// Sections 3 to 12, the zones: wiring type, function, partitions and linked
// user, the zones of each output, call types, message words, siren mode, zone
// time and exclusion cycles, option bits with the adaptation values, and the
// alarm pulse count. Every zone travels whatever the panel model.
#include "codec/SectionsZones.h"

#include "codec/CodecCommon.h"
#include "codec/LayoutCodec.h"
#include "codec/LayoutLists.h"
#include "codec/LayoutSection.h"
#include "codec/SectionCall.h"
#include "codec/SectionRows.h"
#include "model/TDM.h"

#include <cstring>

namespace codec {

namespace {

using model::TableId;

constexpr int Zones = 64;
constexpr int PartBytes = 64;

constexpr Rows everyZone{.count = Zones};
// Sections 7 and 8: eight bytes per zone _ID, eight zones per part.
constexpr Rows eightZonesPerPart{.key = RowKey::Id, .stride = 8, .perPart = 8};

Layout zoneLayout(std::span<const Slot> cells, Rows rows = everyZone, int firstPart = 0, int lastPart = 0)
{
    return Layout{
        .table = TableId::Ingressi, .rows = rows, .slotList = cells, .firstPart = firstPart, .lastPart = lastPart};
}

// Section 3: a text beyond the list goes out as 0; a byte beyond it reads as the first.
constexpr Slot wiringType[] = {{.field = "_TipoIngresso",
                                .coding = Coding::Item,
                                .names = VocabularyList<&model::Vocabulary::InputTypeList>,
                                .unknown = Unknown::First,
                                .absent = 0}};
constexpr Slot zoneFunction[] = {{.field = "_FuncIngresso",
                                  .coding = Coding::Code,
                                  .names = VocabularyList<&model::Vocabulary::InputFunctionList>,
                                  .codes = VocabularyList<&model::Vocabulary::InputFunctionCodeList>}};
constexpr Slot sirenMode[] = {{.field = "_AttSirIngresso",
                               .coding = Coding::Code,
                               .names = VocabularyList<&model::Vocabulary::SirenModeList>,
                               .codes = VocabularyList<&model::Vocabulary::SirenModeCodeList>}};

constexpr Slot partitions[] = {
    {.field = "_Pz1", .coding = Coding::Bits, .size = 1, .bit = 0},
    {.field = "_Pz2", .coding = Coding::Bits, .size = 1, .bit = 1},
    {.field = "_Pz3", .coding = Coding::Bits, .size = 1, .bit = 2},
    {.field = "_Pz4", .coding = Coding::Bits, .size = 1, .bit = 3},
    {.field = "_Pz5", .coding = Coding::Bits, .size = 1, .bit = 4},
    {.field = "_Pz6", .coding = Coding::Bits, .size = 1, .bit = 5},
    {.field = "_Pz7", .coding = Coding::Bits, .size = 1, .bit = 6},
    {.field = "_Pz8", .coding = Coding::Bits, .size = 1, .bit = 7},
};
constexpr Slot linkedUser[] = {{.field = "_LinkUserID", .coding = Coding::Byte}};
// The read sees both parts of section 5 at once, the users 64 bytes on.
constexpr Slot partitionsAndUser[] = {
    partitions[0], partitions[1], partitions[2], partitions[3], partitions[4], partitions[5], partitions[6],
    partitions[7], {.field = "_LinkUserID", .coding = Coding::Byte, .offset = PartBytes},
};

// The call types are the texts of the editor's call type box, compared exactly.
constexpr const char *callFields[] = {"_TipoChiamataTel1", "_TipoChiamataTel2", "_TipoChiamataTel3",
                                      "_TipoChiamataTel4", "_TipoChiamataTel5", "_TipoChiamataTel6",
                                      "_TipoChiamataTel7", "_TipoChiamataTel8"};
constexpr Slot callType(int t)
{
    return {.field = callFields[t - 1],
            .coding = Coding::Code,
            .offset = t - 1,
            .names = EditorList<ctl::ZoneCallTypeEditor>,
            .codeChars = u"-SVT",
            .exact = true,
            .unknown = Unknown::First,
            .absent = '-'};
}
constexpr Slot callTypes[] = {callType(1), callType(2), callType(3), callType(4),
                              callType(5), callType(6), callType(7), callType(8)};


constexpr Slot zoneTime[] = {{.field = "_TimeInIngresso", .coding = Coding::Byte}};
constexpr Slot exclusionCycles[] = {{.field = "_CicliEsclusione", .coding = Coding::Byte}};
constexpr Slot pulseCount[] = {{.field = "_ImpulsiIngresso", .coding = Coding::Byte}};

// Section 11: a bit per zone _ID in each array of eight bytes.
constexpr Slot optionBits[] = {
    {.field = "_BloccoEx", .coding = Coding::RowBit, .offset = 0},
    {.field = "_Test", .coding = Coding::RowBit, .offset = 8},
    {.field = "_BuzzTast", .coding = Coding::RowBit, .offset = 16},
    {.field = "_AutoEx", .coding = Coding::RowBit, .offset = 24},
    {.field = "_TipoNc", .coding = Coding::RowBit, .offset = 32, .models = PanelModels},
    {.field = "_Reinclusion", .coding = Coding::RowBit, .offset = 40, .dir = Dir::Write, .models = PanelModels},
    {.field = "_Reinclusion", .coding = Coding::RowBit, .offset = 40, .dir = Dir::Read},
};
constexpr Slot adaptation[] = {
    {.field = "_Adattamento", .coding = Coding::SignedTenths, .offset = 48, .dir = Dir::Write, .models = PanelModels},
    {.field = "_Adattamento", .coding = Coding::SignedTenths, .offset = 48, .dir = Dir::Read},
};
const Layout optionLayout = zoneLayout(optionBits, Rows{.key = RowKey::Id, .count = Zones});
const Layout adaptationLayout{
    .table = TableId::Adattamento, .rows = {.count = 8}, .slotList = adaptation, .lastPart = 0};

// The contact type as a bit: "N.O." set, "N.C." clear.
class ContactTypeRows : public TableRows {
public:
    using TableRows::TableRows;
    qint64 Number(const char *field) override
    {
        if (!isContactType(field))
            return TableRows::Number(field);
        return model::Vocabulary::Get().ContactTypeList.IndexOf(Text(field)) == 1 ? 1 : 0;
    }
    void SetNumber(const char *field, qint64 value) override
    {
        if (!isContactType(field))
            return TableRows::SetNumber(field, value);
        SetText(field, model::Vocabulary::Get().ContactTypeList[value != 0 ? 1 : 0]);
    }

private:
    static bool isContactType(const char *field) { return std::strcmp(field, "_TipoNc") == 0; }
};

// The linked user by its number: 1..64 names the user at that record, and a
// number with no user row there is corrupt data; any other number leaves the
// zone's user as it was.
class LinkedUserRows : public TableRows {
public:
    LinkedUserRows(TDM &dm, ds::DataSet &zones)
        : TableRows(zones)
        , m_users(dm.CDSet_Utenti->clone())
    {
    }
    void SetNumber(const char *field, qint64 value) override
    {
        if (std::strcmp(field, "_LinkUserID") != 0)
            return TableRows::SetNumber(field, value);
        if (value < 1 || value > 64)
            return;
        if (value > m_users->recordCount())
            throw CodecError(QStringLiteral("zone user %1 has no user row").arg(value));
        m_users->setRecNo(int(value));
        SetText("_LinkUser", m_users->field(u"_Nome").asString());
        TableRows::SetNumber(field, value);
    }

private:
    std::unique_ptr<ds::DataSet> m_users;
};

SectionBody partitionsAndUsers()
{
    SectionHooks hooks;
    hooks.lookups = {TableId::Utenti};
    SectionBody b = LayoutSectionBody(5, {zoneLayout(partitions), zoneLayout(linkedUser, everyZone, 1, 1)}, hooks);
    b.read = [](SectionCall &c) {
        LinkedUserRows rows(c.dm, *c.dm.CDSet_Ingressi);
        DecodeLayout(zoneLayout(partitionsAndUser), rows, c.model, 0, c.image);
    };
    return b;
}

const LinkLayout outputZones{.parent = TableId::Uscite,
                             .links = TableId::InLink,
                             .source = TableId::Ingressi,
                             .perPart = 8};

SectionBody options()
{
    SectionBody b = LayoutSectionBody(11, {optionLayout, adaptationLayout});
    b.write = [](SectionCall &c) {
        ContactTypeRows zones(*c.dm.CDSet_Ingressi);
        EncodeLayout(optionLayout, zones, c.model, 0, c.block);
        EncodeLayout(adaptationLayout, c.dm, c.model, 0, c.block);
    };
    // A short reply (the 32 bytes without a panel model) reads as zeros beyond it.
    b.read = [](SectionCall &c) {
        const auto block = std::span<const std::uint8_t>(c.reply).first(PartBytes);
        ContactTypeRows zones(*c.dm.CDSet_Ingressi);
        DecodeLayout(optionLayout, zones, c.model, 0, block);
        DecodeLayout(adaptationLayout, c.dm, c.model, 0, block);
    };
    return b;
}

} // namespace

void InstallZoneSections(SectionBodySet &into)
{
    into.Add(LayoutSectionBody(3, {zoneLayout(wiringType)}));
    into.Add(LayoutSectionBody(4, {zoneLayout(zoneFunction)}));
    into.Add(partitionsAndUsers());
    into.Add(LinkSection(6, outputZones));
    into.Add(LayoutSectionBody(7, {zoneLayout(callTypes, eightZonesPerPart, 0, 7)}));
    into.Add(WordSection(8, zoneLayout(MessageWordSlots, eightZonesPerPart, 0, 7)));
    into.Add(LayoutSectionBody(9, {zoneLayout(sirenMode)}));
    into.Add(LayoutSectionBody(10, {zoneLayout(zoneTime, everyZone, 0, 0),
                                    zoneLayout(exclusionCycles, everyZone, 1, 1)}));
    into.Add(options());
    // Zone positions without a row: 1 in the first half, 0 after.
    into.Add(PresetSection(12, {zoneLayout(pulseCount)}, 0, 31, 1));
}

} // namespace codec
