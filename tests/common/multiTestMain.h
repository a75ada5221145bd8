#pragma once
// One test executable per subsystem, several test classes in it: run them all, fail if any fails.

#include <QTest>

#include <initializer_list>
#include <memory>

namespace zelrtest {

using TestFactory = QObject* (*)();

// Runs each test object made by the factories; the application object must exist already.
inline int runTests(int argc, char** argv, std::initializer_list<TestFactory> factories) {
    int failures = 0;
    for (TestFactory make : factories) {
        std::unique_ptr<QObject> test(make());
        failures += QTest::qExec(test.get(), argc, argv);
    }
    return failures == 0 ? 0 : 1;
}

template <typename... Tests>
int runAll(int argc, char** argv) {
    return runTests(argc, argv, {[]() -> QObject* { return new Tests; }...});
}

} // namespace zelrtest
