#include "link/TWebSocketsHandshake.h"
#include "link/Tiny_base64.h"

#include <algorithm>

namespace ws {

std::optional<QByteArray> Credential(const QString &user, const QString &psw)
{
    const QString t = user + QLatin1Char(':') + psw;
    // The length is tested before the characters, so an overlong text gives an empty credential
    // even if it also holds a character above 0xFF.
    if (t.size() >= 64)
        return QByteArray();
    QByteArray raw;
    // Two bytes per character plus the zero at each end: "a:b" becomes 00 61 00 3A 00 62 00 00, 8
    // bytes.
    raw.reserve(2 * t.size() + 2);
    raw.append('\0');
    for (const QChar c : t) {
        if (c.unicode() > 0xFF)
            return std::nullopt;
        raw.append(char(c.unicode()));
        raw.append('\0');
    }
    raw.append('\0');
    return EncodeBase64Block(raw);
}

QByteArray WebSocketKey(std::uint32_t random)
{
    // The remainder keeps the number in range: 2147483647 gives 0 and 4294967295 gives 1.
    return EncodeBase64Block(QByteArray::number(random % 2147483647u));
}

bool IsValidPanelId(const QString &id)
{
    if (id.size() != 32)
        return false;
    for (const QChar c : id) {
        const char16_t u = c.unicode();
        // Explicit ranges admit ASCII only; accented letters and digits of other scripts fail.
        const bool ok = (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z') || (u >= '0' && u <= '9');
        if (!ok)
            return false;
    }
    return true;
}

bool IsValidHeaderValue(const QString &value)
{
    for (const QChar c : value) {
        if (c.unicode() < 0x21 || c.unicode() > 0x7E)
            return false;
    }
    return true;
}

QByteArray UpgradeRequest(const UpgradeFields &f)
{
    QByteArray r;
    const auto line = [&r](const QByteArray &text) { r += text + "\r\n"; };
    // toLatin1 cannot keep characters beyond Latin-1, one reason the fields must be checked before
    // this call.
    line("GET /ws/admin?centralID=" + f.id.toLatin1() + " HTTP/1.1");
    line("Pragma: no-cache");
    line("Cache-Control: no-cache");
    line("Host: " + f.host.toLatin1());
    line("Upgrade: websocket");
    line("Connection: Upgrade");
    line("Sec-WebSocket-Key: " + f.key);
    line("Origin: " + f.origin.toLatin1());
    line("Sec-WebSocket-Version: 13");
    line("Authorization: Basic " + f.credential);
    r += "\r\n";
    return r;
}

namespace {
constexpr char kSwitching[] = "HTTP/1.1 101 Switching Protocols\r\n";
// sizeof also counts the terminating zero, which the relay does not send.
constexpr std::size_t kSwitchingLen = sizeof kSwitching - 1; // 34

char lower(char c)
{
    return (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c;
}
} // namespace

HandshakeReader::State HandshakeReader::Feed(std::span<const std::uint8_t> bytes)
{
    if (m_state != State::Waiting) {
        if (m_state == State::Accepted)
            m_rest.append(reinterpret_cast<const char *>(bytes.data()), qsizetype(bytes.size()));
        return m_state;
    }
    // The blank line may begin in the bytes held already.
    const qsizetype from = std::max<qsizetype>(0, m_answer.size() - 3);
    m_answer.append(reinterpret_cast<const char *>(bytes.data()), qsizetype(bytes.size()));
    const std::size_t check = std::min<std::size_t>(kSwitchingLen, std::size_t(m_answer.size()));
    for (std::size_t i = 0; i < check; ++i) {
        if (lower(m_answer[qsizetype(i)]) != lower(kSwitching[i])) {
            m_state = State::Refused;
            return m_state;
        }
    }
    const qsizetype end = m_answer.indexOf("\r\n\r\n", from);
    if (end >= 0) {
        // The limit holds however the answer arrives: in one read or a byte at a time.
        if (std::size_t(end) + 4 > kMaxAnswer) {
            m_state = State::Refused;
            return m_state;
        }
        m_state = State::Accepted;
        m_rest = m_answer.mid(end + 4);
        m_answer.truncate(end + 4);
        return m_state;
    }
    if (std::size_t(m_answer.size()) > kMaxAnswer)
        m_state = State::Refused;
    return m_state;
}

HandshakeReader::State HandshakeReader::Feed(const QByteArray &bytes)
{
    return Feed(std::span(reinterpret_cast<const std::uint8_t *>(bytes.constData()), std::size_t(bytes.size())));
}

QByteArray HandshakeReader::TakeRest()
{
    QByteArray r;
    // Swapping with an empty array hands the bytes over and clears m_rest, so a second call does
    // not deliver them again.
    r.swap(m_rest);
    return r;
}

} // namespace ws
