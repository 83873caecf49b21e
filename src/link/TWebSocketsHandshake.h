#pragma once
// The opening of a relay session: the credential, the upgrade request and the
// check of the relay's answer. Pure functions on text and bytes.
#include <QByteArray>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

namespace ws {

// The Authorization credential of user:psw in the form the relay expects: a zero
// byte, each character's code followed by a zero byte, one more zero byte, all in
// Base64 on one line. Empty when user:psw has 64 characters or more; nothing when
// a character does not fit in one byte.
std::optional<QByteArray> Credential(const QString &user, const QString &psw);

// The Sec-WebSocket-Key: Base64 of the decimal digits of a number 0..2147483646
// taken from `random`.
QByteArray WebSocketKey(std::uint32_t random);

// 32 letters or digits.
bool IsValidPanelId(const QString &id);
// Visible ASCII only, so it cannot break the header it goes into.
bool IsValidHeaderValue(const QString &value);

struct UpgradeFields {
    QString id;
    QString host;
    QByteArray key;
    QString origin;
    QByteArray credential;
};

// The whole request, header lines ended by CR LF and the blank line after them.
// The caller has checked the fields (IsValidPanelId, a valid host, IsValidHeaderValue).
QByteArray UpgradeRequest(const UpgradeFields &fields);

// Reads the relay's answer to the upgrade request from the byte stream.
class HandshakeReader {
public:
    enum class State { Waiting, Accepted, Refused };
    static constexpr std::size_t kMaxAnswer = 16384;

    // Feeds received bytes. Once Accepted, the bytes after the answer's blank
    // line are the first frame bytes: they are left in Rest().
    State Feed(std::span<const std::uint8_t> bytes);
    State Feed(const QByteArray &bytes);
    State state() const { return m_state; }
    QByteArray TakeRest();

private:
    State m_state = State::Waiting;
    QByteArray m_answer;
    QByteArray m_rest;
};

} // namespace ws
