#pragma once
// The panel's identity from the last complete status read.
#include <QString>
#include <cstdint>

enum SPECIAL_VER : std::uint8_t {
    WIRELESS_Quaven = 0,
    WIRELESS_Zirel = 1,
};

struct SystemType {
    QString SystemSWver;     // firmware version, 4 characters
    QString SystemHWver;     // hardware version, 4 characters
    QString SystemName;
    std::int32_t System = 0; // panel model code, 0..15
    std::uint8_t SystemMod = WIRELESS_Quaven; // wireless variant (SPECIAL_VER), 0..15 as received
    bool SystemConfirm = false; // the operator accepted a panel of another model
};
