#pragma once
// Result of every panel exchange and of every codec call. The ordinals are fixed:
// the transfer state machine and stored traces rely on them.
#include <cstdint>

enum TError : std::uint8_t {
    LOGINADMIN = 0,
    LOGINUSER = 1,
    LOGOUT = 2,
    LOGTIMEOUT = 3,
    SENDOK = 4,
    SENDFAULT = 5,
    DATACORRUPT = 6,
    USER_KEYBOARD = 7,
    TELENABLE = 8,
    INVALID_PACKET = 9,
    REPLY = 10,
};

// The value's own name, for messages and test output; "?" outside the enumeration.
constexpr const char *TErrorName(TError e)
{
    constexpr const char *names[] = {"LOGINADMIN", "LOGINUSER", "LOGOUT", "LOGTIMEOUT",
                                     "SENDOK", "SENDFAULT", "DATACORRUPT", "USER_KEYBOARD",
                                     "TELENABLE", "INVALID_PACKET", "REPLY"};
    return unsigned(e) < sizeof(names) / sizeof(names[0]) ? names[e] : "?";
}
