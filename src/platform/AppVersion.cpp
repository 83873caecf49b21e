/*
 * Hands the build's four version numbers to callers as one value.
 */
#include "platform/AppVersion.h"

#include "TremavoVersion.h"

namespace platform {

AppVersion appVersion()
{
    return {TREMAVO_VERSION_MAJOR, TREMAVO_VERSION_MINOR, TREMAVO_VERSION_RELEASE, TREMAVO_VERSION_BUILD};
}

} // namespace platform
