#pragma once
// The compiled-in four-part version of the program.

namespace platform {

struct AppVersion {
    int major;
    int minor;
    int release;
    int build;
};

AppVersion appVersion();

} // namespace platform
