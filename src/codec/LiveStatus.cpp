/*
 * Pure conversions from device numbers and level bytes to what the live status shows, with
 * out-of-range input mapped to a fixed result.
 */
#include "codec/LiveStatus.h"

ZirelSlot ZirelDeviceSlot(int n)
{
    if (n < 1 || n > 128)
        return {ZirelClass::Telec, 0};
    // The second half repeats the first's grouping, 20 entries further on for
    // remote controls, 4 for sirens, keypads and repeaters, 32 for devices.
    const bool second = n > 64;
    // Device 70 folds to k = 6, a remote control, and lands at entry 5 + 20 = 25.
    const int k = second ? n - 64 : n;
    if (k <= 20)
        return {ZirelClass::Telec, k - 1 + (second ? 20 : 0)};
    if (k <= 24)
        return {ZirelClass::Sirena, k - 21 + (second ? 4 : 0)};
    if (k <= 56)
        return {ZirelClass::Device, k - 25 + (second ? 32 : 0)};
    if (k <= 60)
        return {ZirelClass::Keyboard, k - 57 + (second ? 4 : 0)};
    return {ZirelClass::Repeater, k - 61 + (second ? 4 : 0)};
}

int ZirelBatteryPercent(std::uint8_t level)
{
    // Nibbles 0 to 9 give 10 to 100, 10 also gives 100, and 11 to 15 give 0.
    const int v = level & 0x0F;
    if (v == 0)
        return 10;
    if (v <= 9)
        return 10 * (v + 1);
    return v == 10 ? 100 : 0;
}

int ZirelSignalPercent(std::uint8_t level)
{
    // Unlike the battery scale this starts at 0: nibble 9 gives 90.
    const int v = level >> 4;
    if (v <= 9)
        return 10 * v;
    return v == 10 ? 100 : 0;
}

QString LevelBarCaption(const QString &text, double value)
{
    return text + QLatin1Char(' ') + QString::number(value, 'f', 1);
}
