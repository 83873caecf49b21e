#include "model/TCryptingIni.h"

#include <QFileInfo>
#include <QStringDecoder>

namespace {

// The sum and product are unsigned 32-bit, so they wrap without undefined overflow, and the cast
// keeps the low 16 bits. Enciphering and deciphering must step through this same sequence.
quint16 nextState(quint16 cipher, quint16 state)
{
    return quint16((quint32(cipher) + state) * SettingsCipher::Multiplier + SettingsCipher::Addend);
}

int hexDigit(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= '0' && u <= '9')
        return u - '0';
    if (u >= 'A' && u <= 'F')
        return u - 'A' + 10;
    if (u >= 'a' && u <= 'f')
        return u - 'a' + 10;
    return -1;
}

QString decodeValueBytes(const QByteArray &bytes)
{
    // A leading U+FEFF is part of the value, not a byte order mark.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
    const QString text = utf8.decode(bytes);
    if (!utf8.hasError())
        return text;
    // A value written one byte per character by an older writer.
    return QString::fromLatin1(bytes);
}

} // namespace

QString BytesToDollarHex(const QByteArray &bytes)
{
    static const char digits[] = "0123456789ABCDEF";
    QString out;
    out.reserve(bytes.size() * 3);
    for (char ch : bytes) {
        const auto b = quint8(ch);
        out += QLatin1Char('$');
        out += QLatin1Char(digits[b >> 4]);
        out += QLatin1Char(digits[b & 15]);
    }
    return out;
}

std::optional<QByteArray> DollarHexToBytes(QStringView text)
{
    // A file cut short ends inside a token: what is left of it is no value.
    if (text.size() % 3 != 0)
        return std::nullopt;
    QByteArray out;
    out.reserve(text.size() / 3);
    for (qsizetype i = 0; i + 3 <= text.size(); i += 3) {
        const int hi = hexDigit(text[i + 1]);
        const int lo = hexDigit(text[i + 2]);
        if (text[i] != QLatin1Char('$') || hi < 0 || lo < 0)
            return std::nullopt;
        out += char(hi * 16 + lo);
    }
    return out;
}

// Each byte is XORed with the high byte of the state, and the resulting cipher byte moves the
// state on, so a changed character also affects what follows it. With key 0x1234, "A" (0x41)
// becomes 0x41 ^ 0x12 = 0x53 and is stored as "$53$00".
std::optional<QString> InternalEncrypt(const QString &InString, quint16 Key)
{
    if (InString.isEmpty())
        return QString();
    const QByteArray plain = InString.toUtf8();
    QByteArray units;
    units.reserve(plain.size() * 2);
    quint16 state = Key;
    for (char ch : plain) {
        const auto out = quint8(quint8(ch) ^ (state >> 8));
        units += char(out);
        units += char(0); // high byte of the 16-bit cipher character
        state = nextState(out, state);
    }
    return BytesToDollarHex(units);
}

std::optional<QString> InternalDecrypt(const QString &InString, quint16 Key)
{
    if (InString.isEmpty())
        return QString();
    const std::optional<QByteArray> units = DollarHexToBytes(InString);
    // Each cipher character is two bytes; a lone last byte is half of one.
    if (!units || units->size() % 2 != 0)
        return std::nullopt;
    QByteArray plain;
    plain.reserve(units->size() / 2);
    quint16 state = Key;
    for (qsizetype i = 0; i + 2 <= units->size(); i += 2) {
        const auto k = quint16(quint8(units->at(i)) | (quint8(units->at(i + 1)) << 8));
        plain += char(quint8(k & 0xFF) ^ (state >> 8));
        state = nextState(k, state);
    }
    return decodeValueBytes(plain);
}

TCryptingIni::TCryptingIni(const QString &fileName)
    : m_fileName(fileName)
{
    // A file that does not exist leaves m_readable true, so writes to a new file are accepted.
    if (QFileInfo::exists(fileName)) {
        const platform::IniFile::FileResult loaded = m_ini.load(fileName);
        m_readable = loaded.ok();
        m_error = loaded.message();
    }
}

TCryptingIni::ReadResult TCryptingIni::ReadValue(const QString &Section, const QString &Ident) const
{
    const std::optional<QString> stored = m_ini.value(Section, Ident);
    if (!stored)
        return ReadResult::failure(ReadError::Missing, QStringLiteral("%1/%2 is not in the file").arg(Section, Ident));
    if (!FDecryptProc)
        return *stored;
    std::optional<QString> plain = FDecryptProc(*stored, FKey);
    if (!plain)
        return ReadResult::failure(ReadError::Malformed, QStringLiteral("%1/%2 is not an enciphered value").arg(Section, Ident));
    return std::move(*plain);
}

QString TCryptingIni::ReadString(const QString &Section, const QString &Ident, const QString &Default) const
{
    return ReadValue(Section, Ident).valueOr(Default);
}

qint32 TCryptingIni::ReadInteger(const QString &Section, const QString &Ident, qint32 Default) const
{
    const ReadResult r = ReadValue(Section, Ident);
    if (!r)
        return Default;
    bool ok = false;
    const qint32 v = r->trimmed().toInt(&ok);
    // Empty text, "12a" or a number beyond 32 bits clears ok and gives Default.
    return ok ? v : Default;
}

bool TCryptingIni::WriteString(const QString &Section, const QString &Ident, const QString &Value)
{
    if (!m_readable)
        return false;
    QString stored = Value;
    if (FEncryptProc) {
        const std::optional<QString> cipher = FEncryptProc(Value, FKey);
        // Returning before setValue keeps the previous value in place.
        if (!cipher) {
            m_error = QStringLiteral("value of %1/%2 cannot be enciphered").arg(Section, Ident);
            return false;
        }
        stored = *cipher;
    }
    m_ini.setValue(Section, Ident, stored);
    if (m_deferred)
        return true;
    const platform::IniFile::FileResult saved = m_ini.save(m_fileName);
    if (!saved)
        m_error = saved.message();
    return saved.ok();
}

bool TCryptingIni::EndUpdate()
{
    // Deferral ends before anything can fail, so later writes save one by one again even after a
    // failed EndUpdate.
    m_deferred = false;
    if (!m_readable)
        return false;
    const platform::IniFile::FileResult saved = m_ini.save(m_fileName);
    if (!saved)
        m_error = saved.message();
    return saved.ok();
}

bool TCryptingIni::WriteInteger(const QString &Section, const QString &Ident, qint32 Value)
{
    return WriteString(Section, Ident, QString::number(Value));
}

// Values already held are not enciphered anew; they are deciphered with whatever pair and key are
// set at the time of the read.
void TCryptingIni::SetCryptingData(CryptingProc aEncryptProc, CryptingProc aDecryptProc, quint16 aKey)
{
    FEncryptProc = aEncryptProc;
    FDecryptProc = aDecryptProc;
    FKey = aKey;
}

void TCryptingIni::UseInternalVersion(quint16 aKey)
{
    SetCryptingData(InternalEncrypt, InternalDecrypt, aKey);
}
