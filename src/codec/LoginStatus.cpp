#include "codec/LoginStatus.h"

#include "codec/LayoutCodec.h"
#include "codec/LiveStatus.h"
#include "codec/LiveStatusRows.h"
#include "codec/SectionLink.h"
#include "link/TransferTexts.h"
#include "link/TransferWindows.h"
#include "model/TDM.h"

#include <algorithm>
#include <array>

namespace codec {

namespace {

constexpr int PartBytes = 64;

void accepted(SectionLink &link, bool withTransfers)
{
    TransferWindows &w = link.Windows();
    w.SetActionEnabled(EditorAction::Action7, false);
    w.SetStatusText(0, ConnectedText());
    w.RepaintToolBar();
    if (withTransfers) {
        w.SetActionEnabled(EditorAction::Action5, true);
        w.SetActionEnabled(EditorAction::Action6, true);
    }
    w.SetActionEnabled(EditorAction::Action19, false);
    w.SetActionEnabled(EditorAction::Action13, false);
    link.Flags().PanelConnected = true;
}

void refused(SectionLink &link)
{
    TransferWindows &w = link.Windows();
    w.SetActionEnabled(EditorAction::Action1, true);
    w.SetActionEnabled(EditorAction::Action7, true);
    w.SetStatusText(0, DisconnectedText());
    w.RepaintToolBar();
    w.SetActionEnabled(EditorAction::Action19, true);
    w.SetActionEnabled(EditorAction::Action13, true);
    w.RepaintWindow();
    link.Flags().PanelConnected = false;
}

// The status image as layouts over one block of StatusImageSize bytes.
constexpr Slot kInputs[] = {{.field = "LEDInputs", .coding = Coding::RowBit, .offset = 0}};
constexpr Slot kOutputs[] = {{.field = "LEDOutputs", .coding = Coding::RowBit, .offset = 8}};
// Zero bytes inside the texts show as nothing.
constexpr Slot kPanel[] = {
    {.field = "NomeOperatore", .coding = Coding::TextSkipZeros, .offset = 11, .size = 33},
    {.field = "Credito", .coding = Coding::TextSkipZeros, .offset = 44, .size = 6},
    {.field = "SystemSWver", .coding = Coding::TextSkipZeros, .offset = 50, .size = 4},
    {.field = "SystemHWver", .coding = Coding::TextSkipZeros, .offset = 54, .size = 4},
    {.field = "GsmSignalLevel", .coding = Coding::Bits, .offset = 58, .size = 3, .bit = 0, .scale = 25},
    {.field = "MainsFailure", .coding = Coding::Bits, .offset = 58, .size = 1, .bit = 3},
    {.field = "BatteryLevel", .coding = Coding::Bits, .offset = 58, .size = 3, .bit = 4, .scale = 20},
    {.field = "SystemTamper", .coding = Coding::Bits, .offset = 59, .size = 1, .bit = 0},
    {.field = "LineTamper", .coding = Coding::Bits, .offset = 59, .size = 1, .bit = 1},
    {.field = "PeripheralTamper", .coding = Coding::Bits, .offset = 59, .size = 1, .bit = 2},
    {.field = "System", .coding = Coding::Bits, .offset = 60, .size = 4, .bit = 0},
    {.field = "SystemMod", .coding = Coding::Bits, .offset = 60, .size = 4, .bit = 4},
};
// One byte per device: the states of 128 devices end at byte 319 and the levels at byte 447, the
// last of the image.
constexpr Slot kDevices[] = {
    {.field = "DeviceState", .coding = Coding::Byte, .offset = 192},
    {.field = "DeviceLevel", .coding = Coding::Byte, .offset = 320},
};
const Layout kStatusLayouts[] = {
    {.rows = {.count = 64}, .slotList = kInputs},
    {.rows = {.count = 16}, .slotList = kOutputs},
    {.rows = {.key = RowKey::Current}, .slotList = kPanel},
    {.rows = {.count = 128}, .slotList = kDevices},
};

} // namespace

// 128 and a value not listed, such as 7, both end as LOGOUT, so an unknown reply counts as a
// refusal.
TError LoginReplyResult(std::uint8_t reply)
{
    switch (reply) {
    case 0: return LOGINADMIN;
    case 1: return LOGINUSER;
    case 128: return LOGOUT;
    case 129: return USER_KEYBOARD;
    case 130: return TELENABLE;
    case 131: return INVALID_PACKET;
    default: return LOGOUT;
    }
}

TError LoginExchangeResult(TError exchange)
{
    switch (exchange) {
    case SENDOK: return LOGINADMIN;
    case SENDFAULT: return LOGTIMEOUT;
    case TELENABLE: return TELENABLE;
    case REPLY: return REPLY;
    default: return DATACORRUPT;
    }
}

// Unlike at login, SENDFAULT becomes LOGOUT instead of LOGTIMEOUT, and USER_KEYBOARD is passed on
// rather than turned into DATACORRUPT.
TError StatusExchangeResult(TError exchange)
{
    switch (exchange) {
    case SENDOK: return LOGINADMIN;
    case SENDFAULT: return LOGOUT;
    case USER_KEYBOARD:
    case TELENABLE:
    case REPLY: return exchange;
    default: return DATACORRUPT;
    }
}

void LoginRequest(const QString &code, std::span<std::uint8_t, LoginCodeLength> out)
{
    std::fill(out.begin(), out.end(), std::uint8_t(0));
    // A longer code is cut to six characters; a shorter one leaves the zeros just filled in, so
    // 1234 gives 0x31 0x32 0x33 0x34 0 0.
    const int n = std::min<int>(int(code.size()), LoginCodeLength);
    for (int i = 0; i < n; ++i)
        out[std::size_t(i)] = static_cast<std::uint8_t>(code[i].unicode() & 0xFF);
}

TError LoginSection(SectionLink &link, bool rw)
{
    if (rw)
        return LOGINADMIN;
    QString code;
    if (const TDM *dm = link.DataModule(); dm && !dm->CDSet_Tremavo->isEmpty())
        code = dm->CDSet_Tremavo_PswTeleGestione->asString();
    std::array<std::uint8_t, LoginCodeLength> request{};
    LoginRequest(code, request);
    const TError e = link.Exchange(0, 0, request, false, 1);
    if (e != SENDOK)
        return LoginExchangeResult(e);

    // A reply without data accepts nothing.
    const std::span<const std::uint8_t> reply = link.Reply();
    const TError r = !reply.empty() ? LoginReplyResult(reply[0]) : LOGOUT;
    if (r == LOGINADMIN || r == LOGINUSER)
        accepted(link, r == LOGINADMIN);
    else
        refused(link);
    return r;
}

TError StatusSection(SectionLink &link, std::uint8_t part)
{
    const std::uint8_t request[] = {0};
    const TError e = link.Exchange(1, part, request, false, PartBytes);
    if (e != SENDOK)
        return StatusExchangeResult(e);

    std::array<std::uint8_t, PartBytes> data{};
    const std::span<const std::uint8_t> reply = link.Reply();
    std::copy_n(reply.begin(), std::min<std::size_t>(reply.size(), PartBytes), data.begin());
    const std::span<std::uint8_t> image = link.Image();
    const std::size_t at = std::size_t(part) * PartBytes;
    if (at + PartBytes <= image.size())
        std::copy(data.begin(), data.end(), image.begin() + std::ptrdiff_t(at));
    if (part != StatusParts - 1 || image.size() < std::size_t(StatusImageSize))
        return LOGINADMIN;

    TransferWindows &w = link.Windows();
    w.SetActionEnabled(EditorAction::Action7, false);
    w.SetStatusText(0, ConnectedText());
    w.RepaintToolBar();
    w.SetActionEnabled(EditorAction::Action19, false);
    w.SetActionEnabled(EditorAction::Action13, false);
    link.Flags().PanelConnected = true;

    LiveStatusModel &live = link.LiveStatus();
    DecodeStatusImage(image.first<StatusImageSize>(), live.Data, link.PanelSystem());
    w.SetStatusText(2, VersionStatusText(link.PanelSystem()));
    live.Publish();
    return LOGINADMIN;
}

void DecodeStatusImage(std::span<const std::uint8_t, StatusImageSize> img, LiveStatus &live, SystemType &system)
{
    LiveStatusRows rows(live, system);
    for (const Layout &l : kStatusLayouts)
        DecodeLayout(l, rows, 0, 0, img);
    // The captions are built from the levels just decoded, so they must follow the layouts.
    live.GsmSignalCaption = LevelBarCaption(QStringLiteral("%"), live.GsmSignalLevel);
    live.BatteryCaption = LevelBarCaption(QString(), live.BatteryLevel);
    // Relies on the decode having assigned Credito afresh; appending to the old text would add one
    // more sign on each call.
    live.Credito += QStringLiteral(" €");
}

QString VersionStatusText(const SystemType &system)
{
    return QStringLiteral("Ver. FW: ") + system.SystemSWver + QStringLiteral(" HW: ") + system.SystemHWver;
}

} // namespace codec
