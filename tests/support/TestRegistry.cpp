/*
 * Keeps the test list in a function-local static, built on first call, so registrars in other
 * files can append during static initialisation.
 */
#include "TestRegistry.h"

namespace testsupport {

std::vector<TestEntry> &testRegistry()
{
    static std::vector<TestEntry> entries;
    return entries;
}

} // namespace testsupport
