#pragma once
// Waits in a real event loop until a condition holds. QTest::qWaitFor and the QTRY_ macros sleep
// 10 ms between rounds of events, which turns each of a download's 1024 round trips into tens of
// milliseconds; this loop wakes as soon as a socket has data.

#include <QEventLoop>
#include <QTimer>

#include <functional>

namespace zelrtest {

inline bool waitUntil(const std::function<bool()>& done, int timeoutMs) {
    if (done())
        return true;
    QEventLoop loop;
    QTimer poll;
    poll.setInterval(1);
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        if (done())
            loop.quit();
    });
    QTimer::singleShot(timeoutMs, &loop, &QEventLoop::quit);
    poll.start();
    loop.exec();
    return done();
}

} // namespace zelrtest
