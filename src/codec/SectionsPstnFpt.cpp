// The telephone-line options of the installation record (48) and the FPT
// report codes with the receivers' FPT settings (49).
#include "codec/SectionsPstnFpt.h"

#include "codec/LayoutLists.h"
#include "codec/LayoutSection.h"

namespace codec {

namespace {

using model::TableId;

// Texts that are none of the drop-down's items go out as 255 and read back empty.
constexpr Slot kPstnSlots[] = {
    {.field = "_PSTN_Notify", .coding = Coding::Bool, .offset = 0},
    {.field = "_PSTN_VoicePriority", .coding = Coding::Item, .offset = 1, .names = EditorList<ctl::VoicePriorityBox>},
    {.field = "_PSTN_ContactIdPriority", .coding = Coding::Item, .offset = 2,
     .names = EditorList<ctl::ContactIdPriorityBox>},
    {.field = "_PSTN_DialtoneControl", .coding = Coding::Bool, .offset = 3},
    {.field = "_PSTN_CtrlRingB", .coding = Coding::Bool, .offset = 4},
    {.field = "_PSTN_PauseRingB", .coding = Coding::Item, .offset = 5, .names = EditorList<ctl::RingbackPauseBox>},
    {.field = "_PSTN_LineControl", .coding = Coding::Bool, .offset = 6},
    {.field = "_PSTN_SkypSegretery", .coding = Coding::Byte, .offset = 7},
    {.field = "_PSTN_AmpDTMF", .coding = Coding::Byte, .offset = 8},
    {.field = "_PSTN_CallDelay", .coding = Coding::Item, .offset = 9, .names = EditorList<ctl::CallDelayBox>},
};

constexpr Slot kInsSlots[] = {{.field = "_FPT_Ins", .coding = Coding::Hex}};
constexpr Slot kDisSlots[] = {{.field = "_FPT_Dis", .coding = Coding::Hex}};
constexpr Slot kAlarmSlots[] = {{.field = "_FPT_AllZona", .coding = Coding::Hex}};
constexpr Slot kRestoreSlots[] = {{.field = "_FPT_RipAllZona", .coding = Coding::Hex}};
constexpr Slot kExclusionSlots[] = {{.field = "_FPT_CodEscZona", .coding = Coding::Hex}};
constexpr Slot kCodeSlots[] = {{.field = "_Code", .coding = Coding::Hex}};

// One code per row from byte 0, as far as the block reaches.
constexpr Layout hexCodes(TableId table, std::span<const Slot> slotList, int part, int count = 0)
{
    return {.table = table, .rows = {.count = count}, .slotList = slotList, .firstPart = part, .lastPart = part};
}

// Byte 15 of the part-5 block: receiver r's FPT switch is bit r - 1.
constexpr Slot kEnableSlots[] = {{.field = "_FPT_Enable", .coding = Coding::RowBit, .offset = 15}};
constexpr Slot kRestoreDelaySlots[] = {
    {.field = "_IDC_RitardoRipristino", .coding = Coding::Bits, .offset = 16, .bit = 0}};
// A text that is none of the items leaves the byte 0 ("CONTACT ID"); a position beyond them keeps the field.
constexpr Slot kFormatSlots[] = {{.field = "_FPT_Cod", .coding = Coding::Item,
                                  .names = EditorList<ctl::ReceiverProtocolEditor>, .unknown = Unknown::Keep,
                                  .absent = 0}};

} // namespace

void InstallPstnFptSections(SectionBodySet &into)
{
    const Rows current = {.key = RowKey::Current};
    into.Add(LayoutSectionBody(48, {{.table = TableId::Tremavo, .rows = current, .slotList = kPstnSlots}}));
    const Rows receivers = {.count = 8};
    into.Add(LayoutSectionBody(
        49, {
                hexCodes(TableId::Utenti, kInsSlots, 0),
                hexCodes(TableId::Utenti, kDisSlots, 1),
                hexCodes(TableId::Ingressi, kAlarmSlots, 2),
                hexCodes(TableId::Ingressi, kRestoreSlots, 3),
                hexCodes(TableId::Ingressi, kExclusionSlots, 4),
                hexCodes(TableId::FPT, kCodeSlots, 5, 15),
                {.table = TableId::ContactID, .rows = receivers, .slotList = kEnableSlots, .firstPart = 5, .lastPart = 5},
                {.table = TableId::ParVari, .rows = current, .slotList = kRestoreDelaySlots, .firstPart = 5,
                 .lastPart = 5},
                {.table = TableId::ContactID, .rows = receivers, .slotList = kFormatSlots, .firstPart = 6, .lastPart = 6},
            }));
}

} // namespace codec
