#pragma once
// Runs the zelctl program as a user would: a separate process in a working folder of the test's own
// (whose data/ folder it takes as its data folder), with an environment that holds no password. The
// test's event loop keeps running meanwhile, so stand-ins started in the test answer it. Another
// program may run it (script, to give it a terminal).

#include "eventLoopWait.h"

#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

namespace zelrtest {

struct ZelctlResult {
    int exitCode = -1;
    QByteArray out;
    QByteArray err;
    bool finished = false;

    QString errText() const { return QString::fromUtf8(err); }
    QString outText() const { return QString::fromUtf8(out); }
};

// Gives process the environment and working folder zelctl runs in here.
inline void prepareZelctl(QProcess& process, const QString& workingFolder, const QProcessEnvironment& extra = {}) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("ZELR_PASSWORD"));
    // No secret store of the machine's user, unless the test runs its own.
    if (!extra.contains(QStringLiteral("DBUS_SESSION_BUS_ADDRESS")))
        environment.remove(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"));
    environment.insert(QStringLiteral("HOME"), workingFolder);
    environment.insert(QStringLiteral("XDG_DATA_HOME"), workingFolder + QStringLiteral("/xdg"));
    environment.insert(QStringLiteral("LANG"), QStringLiteral("C.UTF-8"));
    environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
    for (const QString& key : extra.keys())
        environment.insert(key, extra.value(key));
    process.setProcessEnvironment(environment);
    process.setWorkingDirectory(workingFolder);
}

inline ZelctlResult runZelctl(const QString& workingFolder, const QStringList& args,
                              const QProcessEnvironment& extra = {}, const QByteArray& input = {},
                              int timeoutMs = 30000, const QString& program = QStringLiteral(ZELCTL_PATH)) {
    QProcess process;
    prepareZelctl(process, workingFolder, extra);
    process.start(program, args);
    ZelctlResult result;
    if (!process.waitForStarted(10000))
        return result;
    process.write(input);
    process.closeWriteChannel();
    waitUntil([&] { return process.state() == QProcess::NotRunning; }, timeoutMs);
    if (process.state() != QProcess::NotRunning) {
        process.kill();
        process.waitForFinished(5000);
        return result;
    }
    result.finished = process.exitStatus() == QProcess::NormalExit;
    result.exitCode = process.exitCode();
    result.out = process.readAllStandardOutput();
    result.err = process.readAllStandardError();
    return result;
}

} // namespace zelrtest
