#pragma once
// One test executable per subsystem, several test classes in it: run them all, fail if any fails.

#include <QCoreApplication>
#include <QTest>

#include <memory>
#include <vector>

namespace zelrtest {

template <typename App, typename... Tests>
int runAll(int argc, char** argv) {
    App app(argc, argv);
    int failures = 0;
    auto runOne = [&](auto test) { failures += QTest::qExec(test.get(), argc, argv); };
    (runOne(std::make_unique<Tests>()), ...);
    return failures == 0 ? 0 : 1;
}

} // namespace zelrtest
