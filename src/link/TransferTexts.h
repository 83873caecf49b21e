#pragma once
// The texts a transfer shows: its end messages, its question, its status-bar entries.
#include <QString>

#include <cstdint>

inline constexpr std::uint8_t END_OF_SEQUENCE = 63;
inline constexpr std::uint8_t STOP_KEYPAD_USER = 250;
inline constexpr std::uint8_t STOP_BAD_DATA = 251;
inline constexpr std::uint8_t STOP_NOT_ENABLED = 252;
inline constexpr std::uint8_t STOP_TIMEOUT = 253;
inline constexpr std::uint8_t STOP_REFUSED = 254;
inline constexpr std::uint8_t STOP_BAD_PACKET = 255;

inline bool IsStopCode(int code)
{
    return code >= STOP_KEYPAD_USER && code <= STOP_BAD_PACKET;
}

QString TransferSuccessText();
// The warning of a stop code 250..255; the 253 text depends on the link.
QString StopCodeText(std::uint8_t code, bool relay);
QString DifferentModelQuestion();
// The end of a transfer whose panel, of another model, the user did not accept.
QString OtherModelRefusedText();

// Ends that the built-in lists never reach but a transfer must not hang on.
QString MissingSectionText(int section, bool rw);
QString SectionNeedsModelText(int section);
QString InvalidEntryText(int entry);
QString EmptyListText();
// The list ran out before its end code.
QString UnendedListText();
QString InternalErrorText(const QString &what);

QString ConnectedText();    // "CONECTADO"
QString DisconnectedText(); // "DESCONECTADO"
// Status bar panel 3 after a status read: the panel's model as far as it is named.
QString PanelModelStatusText(int system);
