#include "transfer/TransferLists.h"

#include <algorithm>

// Leaves out 0, 1 and 63, which steer the sequence, but accepts 50, which everything() omits.
bool IsServiceSectionCode(int code)
{
    return code >= 2 && code <= 62;
}

namespace {

using List = std::vector<std::uint8_t>;

List everything()
{
    List l = {0, 1};
    for (std::uint8_t c = 2; c <= 62; ++c)
        if (c != 50)
            l.push_back(c);
    l.push_back(63);
    return l;
}

} // namespace

std::optional<std::vector<std::uint8_t>> CommandListFor(int tabCmd, bool messagesSynced,
                                                        std::span<const std::uint8_t> service)
{
    List l;
    bool dropsSyncedWords = false;
    switch (tabCmd) {
    case 0: l = {0, 1, 24, 25, 26, 27, 28, 63}; break;
    case 1:
        l = {0, 1, 2, 3, 4, 5, 7, 8, 9, 10, 11, 12, 40, 52, 57, 58, 59, 60, 61, 62, 63};
        dropsSyncedWords = true;
        break;
    case 2:
        l = {0, 1, 2, 6, 13, 14, 15, 16, 17, 18, 52, 63};
        dropsSyncedWords = true;
        break;
    case 3: l = {0, 1, 2, 63}; break;
    case 4: l = {0, 1, 30, 31, 63}; break;
    case 5: l = {0, 1, 29, 63}; break;
    case 6:
        l = {0, 1, 19, 20, 21, 52, 63};
        dropsSyncedWords = true;
        break;
    case 7: l = {0, 1, 22, 23, 52, 63}; break;
    case 8: l = {0, 1, 3, 37, 38, 39, 40, 41, 57, 58, 59, 60, 61, 62, 63}; break;
    case 9: l = {0, 1, 32, 63}; break;
    case 10: l = {0, 1, 33, 34, 35, 36, 48, 49, 54, 55, 63}; break;
    case 11: l = {0, 1, 42, 43, 44, 45, 46, 47, 63}; break;
    case 12: l = {0, 1, 29, 63}; break;
    case 14: l = {0, 1, 48, 63}; break;
    case 16: l = {0, 1, 51, 53, 63}; break;
    case 17: l = {0, 1, 52, 63}; break;
    case 18: l = {0, 1, 56, 63}; break;
    case 19: l = {0, 1, 53, 54, 55, 63}; break;
    case TabLiveMonitoringOn: l = {1, 63}; break;
    case TabLiveMonitoringOff: l = {63, 63}; break;
    case TabReadEventLog: l = {0, 1, 50, 63}; break;
    case TabReadAll:
    case TabWriteAll: l = everything(); break;
    case TabServiceRead:
    case TabServiceWrite: l.assign(service.begin(), service.end()); break;
    default: return std::nullopt;
    }
    if (dropsSyncedWords && messagesSynced)
        l.erase(std::remove(l.begin(), l.end(), std::uint8_t(52)), l.end());
    return l;
}
