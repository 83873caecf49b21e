// Any bytes as the panel's status image (cut or padded to its size): decoded into the
// live status and the panel identity without reaching outside them, twice to the same
// texts, and every level shown within 0..100 %.
#include "FuzzCheck.h"
#include "codec/LoginStatus.h"
#include "codec/LiveStatus.h"
#include "link/SystemType.h"

#include <array>
#include <cstdint>
#include <cstdlib>
#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    std::array<std::uint8_t, codec::StatusImageSize> image{};
    std::memcpy(image.data(), data, std::min(size, image.size()));
    LiveStatus live;
    SystemType system;
    codec::DecodeStatusImage(image, live, system);
    const QString version = codec::VersionStatusText(system);
    LiveStatus live2;
    SystemType system2;
    codec::DecodeStatusImage(image, live2, system2);
    FUZZ_CHECK(codec::VersionStatusText(system2) == version && system2.SystemName == system.SystemName);
    FUZZ_CHECK(version.size() <= 512);
    for (std::size_t i = 0; i < size; ++i) {
        const int battery = ZirelBatteryPercent(data[i]);
        const int signal = ZirelSignalPercent(data[i]);
        FUZZ_CHECK(battery >= 0 && battery <= 100 && signal >= 0 && signal <= 100);
    }
    return 0;
}
