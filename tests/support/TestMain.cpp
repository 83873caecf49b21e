// The main of every test executable: runs each registered class in turn.
// "-class Name" runs only that class; other arguments go to QTest. Built twice:
// with a widget application for the tests of widgets, a core one for the rest.
#include "TestRegistry.h"

#include "platform/HeadlessEnv.h"

#ifdef TREMAVO_TEST_WIDGETS
#include <QApplication>
using TestApplication = QApplication;
#else
#include <QCoreApplication>
using TestApplication = QCoreApplication;
#endif
#include <QTest>
#include <cstring>
#include <memory>
#include <vector>

int main(int argc, char **argv)
{
    platform::prepareHeadlessEnvironment();
    TestApplication app(argc, argv);

    const char *only = nullptr;
    std::vector<char *> args;
    for (int i = 0; i < argc; ++i) {
        if (std::strcmp(argv[i], "-class") == 0 && i + 1 < argc) {
            only = argv[++i];
            continue;
        }
        args.push_back(argv[i]);
    }

    int failed = 0;
    int ran = 0;
    for (const auto &entry : testsupport::testRegistry()) {
        if (only && std::strcmp(only, entry.name) != 0)
            continue;
        std::unique_ptr<QObject> test(entry.make());
        failed += QTest::qExec(test.get(), int(args.size()), args.data()) != 0 ? 1 : 0;
        ++ran;
    }
    if (ran == 0) {
        fprintf(stderr, "no test class ran\n");
        return 2;
    }
    return failed ? 1 : 0;
}
