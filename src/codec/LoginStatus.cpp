#include "codec/LoginStatus.h"

#include "codec/LiveStatus.h"
#include "codec/SectionLink.h"
#include "link/LinkGlobals.h"
#include "link/TransferTexts.h"
#include "link/TransferWindows.h"
#include "model/SharedState.h"
#include "model/TDM.h"

#include <algorithm>
#include <array>

namespace codec {

namespace {

constexpr int PartBytes = 64;

// One character per byte (code = byte value); a zero byte shows as nothing.
QString imageChars(std::span<const std::uint8_t> bytes)
{
    QString out;
    for (std::uint8_t b : bytes)
        if (b != 0)
            out += QChar(char16_t(b));
    return out;
}

void accepted(TransferWindows &w, bool withTransfers)
{
    w.SetActionEnabled(EditorAction::Action7, false);
    w.SetStatusText(0, ConnectedText());
    w.RepaintToolBar();
    if (withTransfers) {
        w.SetActionEnabled(EditorAction::Action5, true);
        w.SetActionEnabled(EditorAction::Action6, true);
    }
    w.SetActionEnabled(EditorAction::Action19, false);
    w.SetActionEnabled(EditorAction::Action13, false);
    PanelConnected = true;
}

void refused(TransferWindows &w)
{
    w.SetActionEnabled(EditorAction::Action1, true);
    w.SetActionEnabled(EditorAction::Action7, true);
    w.SetStatusText(0, DisconnectedText());
    w.RepaintToolBar();
    w.SetActionEnabled(EditorAction::Action19, true);
    w.SetActionEnabled(EditorAction::Action13, true);
    w.RepaintWindow();
    PanelConnected = false;
}

void decodeState(std::uint8_t state, TLedRecord &leds)
{
    if (state == 0xFF) {
        std::fill(leds.begin(), leds.begin() + 7, ledOff);
        return;
    }
    auto cell = [&](int c, int bit) { leds[std::size_t(c)] = (state >> bit) & 1 ? ledOn : ledOff; };
    cell(0, 7); // "T"
    cell(1, 6); // "S"
    cell(2, 0); // "C1"
    cell(3, 1); // "C2"
    cell(4, 2); // "C3"
    cell(5, 3);
    cell(6, 4);
}

template <int N>
void setLevel(ZirelClassState<N> &cls, int entry, std::uint8_t level)
{
    cls.battery[std::size_t(entry)] = ZirelBatteryPercent(level);
    cls.signal[std::size_t(entry)] = ZirelSignalPercent(level);
}

} // namespace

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
    TransferWindows &w = link.Windows();
    if (r == LOGINADMIN || r == LOGINUSER)
        accepted(w, r == LOGINADMIN);
    else
        refused(w);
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
    PanelConnected = true;

    LiveStatusModel &live = link.LiveStatus();
    DecodeStatusImage(image.first<StatusImageSize>(), live.Data, PanelSystem);
    w.SetStatusText(2, VersionStatusText(PanelSystem));
    live.Publish();
    return LOGINADMIN;
}

void DecodeStatusImage(std::span<const std::uint8_t, StatusImageSize> img, LiveStatus &live, SystemType &system)
{
    for (int i = 0; i < 64; ++i)
        live.LEDInputs[std::size_t(i)] = (img[std::size_t(i / 8)] >> (i % 8)) & 1;
    for (int i = 0; i < 16; ++i)
        live.LEDOutputs[std::size_t(i)] = (img[std::size_t(8 + i / 8)] >> (i % 8)) & 1;

    const std::uint8_t b58 = img[58];
    const std::uint8_t b59 = img[59];
    live.GsmSignalLevel = (b58 & 7) * 25;
    live.GsmSignalCaption = LevelBarCaption(QStringLiteral("%"), live.GsmSignalLevel);
    live.BatteryLevel = ((b58 >> 4) & 7) * 20;
    live.BatteryCaption = LevelBarCaption(QString(), live.BatteryLevel);
    live.NomeOperatore = imageChars(img.subspan(11, 33));
    live.Credito = imageChars(img.subspan(44, 6)) + QStringLiteral(" €");

    system.SystemSWver = imageChars(img.subspan(50, 4));
    system.SystemHWver = imageChars(img.subspan(54, 4));
    system.System = img[60] & 15;
    system.SystemMod = static_cast<std::uint8_t>(img[60] >> 4);

    live.LEDStato[0] = b59 & 1;
    live.LEDStato[1] = (b59 >> 1) & 1;
    live.LEDStato[2] = (b59 >> 2) & 1;
    live.LEDStato[3] = (b58 >> 3) & 1;

    for (int n = 1; n <= 128; ++n) {
        const ZirelSlot slot = ZirelDeviceSlot(n);
        const std::uint8_t state = img[std::size_t(191 + n)];
        const std::uint8_t level = img[std::size_t(319 + n)];
        auto stateAndLevel = [&](auto &group) {
            decodeState(state, group.leds[std::size_t(slot.entry)]);
            setLevel(group, slot.entry, level);
        };
        switch (slot.cls) {
        case ZirelClass::Telec: setLevel(live.TELEC, slot.entry, level); break;
        case ZirelClass::Sirena: stateAndLevel(live.SIRENA); break;
        case ZirelClass::Device: stateAndLevel(live.DEVICE); break;
        case ZirelClass::Keyboard: stateAndLevel(live.KEYBOARD); break;
        case ZirelClass::Repeater: stateAndLevel(live.REPEATER); break;
        }
    }
}

QString VersionStatusText(const SystemType &system)
{
    return QStringLiteral("Ver. FW: ") + system.SystemSWver + QStringLiteral(" HW: ") + system.SystemHWver;
}

} // namespace codec
