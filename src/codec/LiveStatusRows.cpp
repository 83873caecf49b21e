/*
 * Lets the layout decoder write into the live status as if it were a table. ForEachRow sets the
 * current row in m_row and calls the visitor, which assigns values by field name; SetNumber and
 * SetText route each name to a LiveStatus member or to the SystemType. Per-row fields take their
 * index from m_row, so they need a row visit around them, while the others ignore it. Reading a
 * value back throws, as does assigning an unknown name.
 */
#include "codec/LiveStatusRows.h"

#include "codec/CodecCommon.h"
#include "codec/LiveStatus.h"
#include "link/SystemType.h"

#include <algorithm>
#include <cstring>

namespace codec {

namespace {

// Compares the characters, since equal literals from different source files may have different
// addresses.
bool is(const char *a, const char *b)
{
    return std::strcmp(a, b) == 0;
}

// Fills cells 0 to 6 and leaves the last two of the record alone. State 0x81 has bits 7 and 0 set,
// so it lights cells 0 and 2 and turns the other five off.
void decodeState(std::uint8_t state, TLedRecord &leds)
{
    // Must come before the bit tests, which would light all seven cells for this value.
    if (state == 0xFF) {
        std::fill(leds.begin(), leds.begin() + 7, ledOff);
        return;
    }
    // ledOn is 0 and ledOff is 1, so the bit has to be mapped and cannot be stored as it is.
    auto cell = [&](int c, int bit) { leds[std::size_t(c)] = (state >> bit) & 1 ? ledOn : ledOff; };
    cell(0, 7); // "T"
    cell(1, 6); // "S"
    cell(2, 0); // "C1"
    cell(3, 1); // "C2"
    cell(4, 2); // "C3"
    cell(5, 3);
    cell(6, 4);
}

// Both values come from the one byte: 0x73 gives battery 40 and signal 70.
template <int N>
void setLevel(ZirelClassState<N> &cls, int entry, std::uint8_t level)
{
    cls.battery[std::size_t(entry)] = ZirelBatteryPercent(level);
    cls.signal[std::size_t(entry)] = ZirelSignalPercent(level);
}

// The remote controls show a level but no state.
void setDeviceState(LiveStatus &live, int device, std::uint8_t state)
{
    // A number outside 1..128 comes back as Telec 0 and so changes nothing here.
    const ZirelSlot slot = ZirelDeviceSlot(device);
    auto leds = [&](auto &group) { decodeState(state, group.leds[std::size_t(slot.entry)]); };
    switch (slot.cls) {
    case ZirelClass::Telec: break;
    case ZirelClass::Sirena: leds(live.SIRENA); break;
    case ZirelClass::Device: leds(live.DEVICE); break;
    case ZirelClass::Keyboard: leds(live.KEYBOARD); break;
    case ZirelClass::Repeater: leds(live.REPEATER); break;
    }
}

// Here remote controls are stored too, so the number must stay within 1..128: anything else would
// overwrite the first remote control's level.
void setDeviceLevel(LiveStatus &live, int device, std::uint8_t level)
{
    const ZirelSlot slot = ZirelDeviceSlot(device);
    switch (slot.cls) {
    case ZirelClass::Telec: setLevel(live.TELEC, slot.entry, level); break;
    case ZirelClass::Sirena: setLevel(live.SIRENA, slot.entry, level); break;
    case ZirelClass::Device: setLevel(live.DEVICE, slot.entry, level); break;
    case ZirelClass::Keyboard: setLevel(live.KEYBOARD, slot.entry, level); break;
    case ZirelClass::Repeater: setLevel(live.REPEATER, slot.entry, level); break;
    }
}

template <std::size_t N>
void setFlag(std::array<bool, N> &flags, int row, qint64 value)
{
    // Rows are 1-based, so row 1 is flags[0]. Row 0, meaning no row is being visited, and rows
    // past the array are ignored, which lets arrays of different lengths share one row range.
    if (row >= 1 && std::size_t(row) <= N)
        flags[std::size_t(row - 1)] = value != 0;
}

// Makes a misspelt field name in a layout fail loudly instead of losing its value.
[[noreturn]] void unknown(const char *field)
{
    throw CodecError(QStringLiteral("the live status has no value %1").arg(QLatin1String(field)));
}

} // namespace

// Only references are kept, so both objects must outlive this one.
LiveStatusRows::LiveStatusRows(LiveStatus &live, SystemType &system)
    : m_live(live)
    , m_system(system)
{
}

// Current makes a single visit with row 0, for values that belong to no row; any other key visits
// rows 1 to MaxRows, passing the row number as the key.
void LiveStatusRows::ForEachRow(RowKey key, const std::function<void(int key)> &visit)
{
    if (key == RowKey::Current) {
        m_row = 0;
        visit(0);
        return;
    }
    for (m_row = 1; m_row <= MaxRows; ++m_row)
        visit(m_row);
    // The loop leaves m_row one past the last row, so it is put back to the no-row value.
    m_row = 0;
}

// The live status comes from the panel and goes nowhere: nothing encodes it.
qint64 LiveStatusRows::Number(const char *field)
{
    throw CodecError(QStringLiteral("the live status is only read (%1)").arg(QLatin1String(field)));
}

QString LiveStatusRows::Text(const char *field)
{
    throw CodecError(QStringLiteral("the live status is only read (%1)").arg(QLatin1String(field)));
}

void LiveStatusRows::SetNumber(const char *field, qint64 value)
{
    // Only the low eight bits survive, so 0x1A5 becomes 0xA5; the fields that need more use value
    // itself.
    const auto byte = std::uint8_t(value);
    if (is(field, "LEDInputs"))
        setFlag(m_live.LEDInputs, m_row, value);
    else if (is(field, "LEDOutputs"))
        setFlag(m_live.LEDOutputs, m_row, value);
    else if (is(field, "GsmSignalLevel"))
        m_live.GsmSignalLevel = int(value);
    else if (is(field, "BatteryLevel"))
        m_live.BatteryLevel = int(value);
    else if (is(field, "SystemTamper"))
        m_live.LEDStato[0] = value != 0;
    else if (is(field, "LineTamper"))
        m_live.LEDStato[1] = value != 0;
    else if (is(field, "PeripheralTamper"))
        m_live.LEDStato[2] = value != 0;
    else if (is(field, "MainsFailure"))
        m_live.LEDStato[3] = value != 0;
    else if (is(field, "System"))
        m_system.System = std::int32_t(value);
    else if (is(field, "SystemMod"))
        m_system.SystemMod = byte;
    else if (is(field, "DeviceState"))
        setDeviceState(m_live, m_row, byte);
    else if (is(field, "DeviceLevel"))
        setDeviceLevel(m_live, m_row, byte);
    else
        unknown(field);
}

// These texts exist once for the whole panel, so the current row plays no part.
void LiveStatusRows::SetText(const char *field, const QString &value)
{
    if (is(field, "NomeOperatore"))
        m_live.NomeOperatore = value;
    else if (is(field, "Credito"))
        m_live.Credito = value;
    else if (is(field, "SystemSWver"))
        m_system.SystemSWver = value;
    else if (is(field, "SystemHWver"))
        m_system.SystemHWver = value;
    else
        unknown(field);
}

} // namespace codec
