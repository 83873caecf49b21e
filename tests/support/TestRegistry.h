#pragma once
// Lets a test folder hold several QTest classes in one executable:
// each tst_*.cpp ends with TREMAVO_TEST(ClassName).
#include <QObject>
#include <functional>
#include <vector>

namespace testsupport {

struct TestEntry {
    const char *name;
    std::function<QObject *()> make;
};

std::vector<TestEntry> &testRegistry();

struct TestRegistrar {
    TestRegistrar(const char *name, std::function<QObject *()> make)
    {
        testRegistry().push_back({name, std::move(make)});
    }
};

} // namespace testsupport

#define TREMAVO_TEST(Class) \
    static testsupport::TestRegistrar tremavoRegistrar_##Class(#Class, [] { return new Class; });
