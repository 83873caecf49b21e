#include "codec/SectionsNetwork.h"

#include "codec/CodecCommon.h"
#include "codec/LayoutLists.h"
#include "codec/LayoutSection.h"
#include "codec/SectionCall.h"
#include "model/TDM.h"

#include <array>

namespace codec {

namespace {

using model::TableId;

// Slot texts fill the whole block; terminated texts keep one byte for the zero.
constexpr int Block = 64;

// Ties a slot list to a single part by passing the same number as first and last part; the values
// come from the one installation record.
Layout onePart(std::span<const Slot> slotList, int part)
{
    return Layout{TableId::Tremavo, Rows{RowKey::Current}, slotList, part, part};
}

// Section 51.
const Slot kPassword[] = {{.field = "_Net_PSW", .coding = Coding::Text, .size = Block}};
const Slot kUserName[] = {{.field = "_Net_UserName", .coding = Coding::Text, .size = Block}};
const Slot kCloudName[] = {{.field = "_Net_CloudName", .coding = Coding::Text, .size = Block}};
const Slot kUrl1[] = {{.field = "_Net_URL1", .coding = Coding::Text, .size = Block}};
// The flags start at byte 20 because the five addresses take bytes 0 to 19 of the same part. A
// sixth address would land on _Net_DHCP.
const Slot kLanFlags[] = {
    {.field = "_Net_DHCP", .coding = Coding::Bool, .offset = 20},
    {.field = "_Net_Notify_Utenti", .coding = Coding::Bool, .offset = 21},
    {.field = "_NET_Notify_Ins", .coding = Coding::Bool, .offset = 22},
    {.field = "_Net_Notify_Allarmi", .coding = Coding::Bool, .offset = 23},
    {.field = "_Net_Cloud_Enable", .coding = Coding::Bool, .offset = 24},
};
const Slot kSystemName[] = {{.field = "_NomeSistema", .coding = Coding::Text, .size = Block}};
const Slot kToken[] = {{.field = "_Net_Token", .coding = Coding::Text, .size = Block}};

constexpr int LanPart = 4;
// The addresses of the LAN part, four bytes each from byte 0.
constexpr std::array<const char *, 5> kLanAddresses = {"_Net_LocalIPAddress", "_Net_LocalSubAddress",
                                                       "_Net_LocalGwAddress", "_Net_DNS1", "_Net_DNS2"};

// Section 53.
const Slot kGprsMode[] = {
    {.field = "_Net_GPRS_Enable", .coding = Coding::Bool, .offset = 0},
    {.field = "_Net_GPRS_SetNetwork", .coding = Coding::Item, .offset = 1, .names = EditorList<ctl::GprsNetworkBox>},
};
// TextZ, where section 51 uses Text: one of the 64 bytes is the closing zero, which leaves 63 for
// characters.
const Slot kGprsUser[] = {{.field = "_Net_GPRS_UserName", .coding = Coding::TextZ, .size = Block}};
const Slot kGprsPassword[] = {{.field = "_Net_GPRS_PSW", .coding = Coding::TextZ, .size = Block}};
const Slot kGprsApn[] = {{.field = "_Net_GPRS_APN", .coding = Coding::TextZ, .size = Block}};

// Section 54.
const Slot kMonitorTimeout[] = {{.field = "_Net_GPRS_Monitor_Timeout", .coding = Coding::Byte}};
const Slot kMonitorAddress[] = {{.field = "_Net_GPRS_MonitorAddress", .coding = Coding::TextZ, .size = Block}};
// The port is text, not a binary number, as are the two ports of section 55: 8080 travels as four
// characters and a zero.
const Slot kMonitorPort[] = {{.field = "_Net_GPRS_MonitorPort", .coding = Coding::TextZ, .size = Block}};
const Slot kMonitorId[] = {{.field = "_Net_GPRS_Monitor_ID", .coding = Coding::TextZ, .size = Block}};

// Section 55.
const Slot kIpLink[] = {
    {.field = "_Net_GPRS_Session_Timeout", .coding = Coding::Byte, .offset = 0},
    {.field = "_Net_ADEMCO_Codifica", .coding = Coding::Byte, .offset = 1},
    {.field = "_Net_GPRS_IP1Proto", .coding = Coding::Byte, .offset = 2},
    {.field = "_Net_GPRS_IP2Proto", .coding = Coding::Byte, .offset = 3},
};
const Slot kRemote1[] = {{.field = "_Net_GPRS_RemoteAddress1", .coding = Coding::TextZ, .size = Block}};
const Slot kRemote2[] = {{.field = "_Net_GPRS_RemoteAddress2", .coding = Coding::TextZ, .size = Block}};
const Slot kPort1[] = {{.field = "_Net_GPRS_RemotePort1", .coding = Coding::TextZ, .size = Block}};
const Slot kPort2[] = {{.field = "_Net_GPRS_RemotePort2", .coding = Coding::TextZ, .size = Block}};
const Slot kSms[] = {{.field = "_Net_GPRS_SMS", .coding = Coding::TextZ, .size = Block}};

// Section 56.
const Slot kPriorities[] = {
    {.field = "_Net_Priority1", .coding = Coding::Byte, .offset = 0},
    {.field = "_Net_Priority2", .coding = Coding::Byte, .offset = 1},
    {.field = "_Net_Priority3", .coding = Coding::Byte, .offset = 2},
    {.field = "_Net_Priority4", .coding = Coding::Byte, .offset = 3},
};

void writeAddresses(SectionCall &c)
{
    if (c.part != LanPart)
        return;
    const std::span<std::uint8_t> block(c.block);
    for (std::size_t k = 0; k < kLanAddresses.size(); ++k) {
        // A block too short for a whole address ends the loop: 18 bytes would take four addresses
        // and leave the last two bytes as they were.
        if ((k + 1) * 4 > block.size())
            return;
        // The edit box stores blanks for untyped positions, so they are removed before the text is
        // parsed. Address k goes to bytes 4k to 4k + 3, so _Net_DNS1, with k = 3, takes bytes 12
        // to 15.
        const QString text = c.dm.CDSet_Tremavo->field(QAnyStringView(kLanAddresses[k])).asString();
        IP4ToBytes(StringToIP4Addr(WithoutMaskBlanks(text)), block.subspan(k * 4).first<4>());
    }
}

void readAddresses(SectionCall &c)
{
    if (c.part != LanPart)
        return;
    const std::span<const std::uint8_t> reply = ReceivedReply(c);
    ds::DataSet &root = *c.dm.CDSet_Tremavo;
    root.edit();
    // Only whole addresses are taken; after a short reply the fields beyond it keep their earlier
    // text.
    for (std::size_t k = 0; k < kLanAddresses.size() && (k + 1) * 4 <= reply.size(); ++k) {
        const auto b = reply.subspan(k * 4, 4);
        root.field(QAnyStringView(kLanAddresses[k]))
            .setAsString(QStringLiteral("%1.%2.%3.%4").arg(b[0]).arg(b[1]).arg(b[2]).arg(b[3]));
    }
    root.post();
}

} // namespace

// The dots stay, so each number keeps its place and an untyped one becomes empty: "10. .0.1" gives
// "10..0.1". Characters other than blanks are left for the parser.
QString WithoutMaskBlanks(const QString &address)
{
    QStringList parts = address.split(QLatin1Char('.'));
    for (QString &p : parts)
        p.remove(QLatin1Char(' '));
    return parts.join(QLatin1Char('.'));
}

// The number given to onePart decides which part carries the setting, so changing it changes the
// exchange with the panel. Only section 51 needs hooks; slots alone describe the others.
void InstallNetworkSections(SectionBodySet &into)
{
    SectionHooks lan;
    lan.beforeRead = readAddresses;
    lan.beforeWrite = writeAddresses;
    into.Add(LayoutSectionBody(51,
                               {onePart(kPassword, 0), onePart(kUserName, 1), onePart(kCloudName, 2),
                                onePart(kUrl1, 3), onePart(kLanFlags, LanPart), onePart(kSystemName, 5),
                                onePart(kToken, 6)},
                               lan));
    into.Add(LayoutSectionBody(
        53, {onePart(kGprsMode, 0), onePart(kGprsUser, 1), onePart(kGprsPassword, 2), onePart(kGprsApn, 3)}));
    into.Add(LayoutSectionBody(54, {onePart(kMonitorTimeout, 0), onePart(kMonitorAddress, 1),
                                    onePart(kMonitorPort, 2), onePart(kMonitorId, 3)}));
    into.Add(LayoutSectionBody(55, {onePart(kIpLink, 0), onePart(kRemote1, 1), onePart(kRemote2, 2),
                                    onePart(kPort1, 3), onePart(kPort2, 4), onePart(kSms, 5)}));
    into.Add(LayoutSectionBody(56, {onePart(kPriorities, 0)}));
}

} // namespace codec
