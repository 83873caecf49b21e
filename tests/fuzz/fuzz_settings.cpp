// Any bytes as a settings file: read, written and read again to the same text, and
// every value through the decipherer; a value it takes enciphers and deciphers back
// to itself.
#include "FuzzCheck.h"
#include "model/TCryptingIni.h"
#include "platform/IniFile.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    platform::IniFile ini;
    ini.parse(QByteArray(reinterpret_cast<const char *>(data), qsizetype(size)));
    const QByteArray once = ini.serialize();
    platform::IniFile again;
    again.parse(once);
    FUZZ_CHECK(again.serialize() == once);
    FUZZ_CHECK(again.sections() == ini.sections());
    for (const QString &section : ini.sections()) {
        for (const QString &key : ini.keys(section)) {
            const QString stored = ini.value(section, key, QString());
            FUZZ_CHECK(again.value(section, key) == std::optional<QString>(stored));
            const std::optional<QString> plain = InternalDecrypt(stored, SettingsCipher::Key);
            if (!plain)
                continue;
            const std::optional<QString> cipher = InternalEncrypt(*plain, SettingsCipher::Key);
            FUZZ_CHECK(cipher && InternalDecrypt(*cipher, SettingsCipher::Key) == plain);
        }
    }
    return 0;
}
