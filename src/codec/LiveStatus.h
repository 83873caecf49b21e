#pragma once
// The panel's live state as the status read leaves it: plain data the live
// status frame paints, with a change signal after every complete read.
#include <QObject>
#include <QString>

#include <array>
#include <cstdint>

// Cell values of a LED record.
enum TLeds : std::uint8_t { ledOn, ledOff };
using TLedRecord = std::array<TLeds, 9>;

// The classes of 868 MHz devices, as the frame groups them.
enum class ZirelClass : std::uint8_t { Telec, Sirena, Device, Keyboard, Repeater };

struct ZirelSlot {
    ZirelClass cls;
    int entry; // index into that class's arrays
};
// Where 868 MHz device n (1..128) is shown; n outside 1..128 maps to Telec 0.
ZirelSlot ZirelDeviceSlot(int n);

// Percent values of a device's level byte: low nibble battery, high nibble signal.
int ZirelBatteryPercent(std::uint8_t level);
int ZirelSignalPercent(std::uint8_t level);

template <int N>
struct ZirelClassState {
    std::array<TLedRecord, N> leds;
    std::array<int, N> battery{};
    std::array<int, N> signal{};
    ZirelClassState()
    {
        for (auto &r : leds)
            r.fill(ledOff);
    }
};

struct LiveStatus {
    std::array<bool, 64> LEDInputs{};
    std::array<bool, 17> LEDOutputs{};   // the last one is never written by a read
    // System tamper, line tamper, peripheral tamper, mains failure.
    std::array<bool, 4> LEDStato{};

    int GsmSignalLevel = 0;              // percent, may exceed 100
    QString GsmSignalCaption;            // the level bar's caption
    int BatteryLevel = 0;
    QString BatteryCaption;
    QString NomeOperatore;               // Label_NomeOperatore
    QString Credito;                     // Label_Credito

    ZirelClassState<40> TELEC;
    ZirelClassState<8> SIRENA;
    ZirelClassState<64> DEVICE;
    ZirelClassState<8> KEYBOARD;
    ZirelClassState<8> REPEATER;
};

// The caption a level bar shows: the text, a blank and the value with one decimal.
QString LevelBarCaption(const QString &text, double value);

class LiveStatusModel : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    LiveStatus Data;
    // How many complete reads have been decoded.
    int Updates = 0;

    void Publish()
    {
        ++Updates;
        emit Changed();
    }

signals:
    void Changed();
};
