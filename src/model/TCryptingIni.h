#pragma once
// An ini file whose string values pass through a pair of cipher functions. Integer
// reads and writes go through the string ones, so every value is enciphered.
// Each write goes to disk at once (atomically); the object lives for one operation.
#include "platform/IniFile.h"
#include "platform/Result.h"

#include <QString>
#include <optional>

// Enciphers or deciphers one value. A decipher returns nullopt for a value that is
// not in the cipher's text form, or not all of it (a value cut short).
using CryptingProc = std::optional<QString> (*)(const QString &InString, quint16 Key);

// The built-in cipher. Values are enciphered as their UTF-8 bytes, each cipher byte
// written as "$hh$00" (six characters per byte). It keeps the file unreadable at a
// glance; it is obfuscation, not protection: anything secret is stored as a hash.
namespace SettingsCipher {
// One fixed set for every settings file; a change makes existing files unreadable.
constexpr quint16 Key = 0x6D2B;
constexpr quint16 Multiplier = 0x8A5B;
constexpr quint16 Addend = 0x3C17;
} // namespace SettingsCipher

std::optional<QString> InternalEncrypt(const QString &InString, quint16 Key);
std::optional<QString> InternalDecrypt(const QString &InString, quint16 Key);

// "$" and two upper-case hex digits per byte, and back. DollarHexToBytes returns nullopt
// for a token that is not "$hh", an incomplete last token included.
QString BytesToDollarHex(const QByteArray &bytes);
std::optional<QByteArray> DollarHexToBytes(QStringView text);

class TCryptingIni {
public:
    enum class ReadError { None, Missing, Malformed };
    // The deciphered value.
    using ReadResult = platform::Result<QString, ReadError>;

    // Reads the file when it exists. A file that exists but cannot be read refuses
    // every write, so it is never replaced by a file holding only the new key.
    explicit TCryptingIni(const QString &fileName);

    const QString &fileName() const { return m_fileName; }
    bool fileReadable() const { return m_readable; }
    QString errorString() const { return m_error; }

    // A missing key, or a value the decipher refuses, gives Default.
    QString ReadString(const QString &Section, const QString &Ident, const QString &Default) const;
    ReadResult ReadValue(const QString &Section, const QString &Ident) const;
    // The sections of the file and the keys of one, in file order.
    QStringList Sections() const { return m_ini.sections(); }
    QStringList Keys(const QString &Section) const { return m_ini.keys(Section); }
    // A missing key or a value that is not a whole number gives Default.
    qint32 ReadInteger(const QString &Section, const QString &Ident, qint32 Default) const;

    bool WriteString(const QString &Section, const QString &Ident, const QString &Value);
    bool WriteInteger(const QString &Section, const QString &Ident, qint32 Value);
    // Between the two, writes change the values held and EndUpdate saves them in one
    // replace: a file made this way is whole or not there at all.
    void BeginUpdate() { m_deferred = true; }
    bool EndUpdate();

    void SetCryptingData(CryptingProc aEncryptProc, CryptingProc aDecryptProc, quint16 aKey);
    void UseInternalVersion(quint16 aKey);

private:
    QString m_fileName;
    platform::IniFile m_ini;
    bool m_readable = true;
    bool m_deferred = false;
    QString m_error;
    CryptingProc FEncryptProc = nullptr;
    CryptingProc FDecryptProc = nullptr;
    quint16 FKey = 0;
};
