#pragma once
// zel-sim started as a process of its own for a benchmark: waits until it listens.

#include "rcProtocol.h"

#include <QEventLoop>
#include <QProcess>
#include <QTcpSocket>
#include <QTimer>

// Starts zel-sim with arguments in workingFolder and returns once a unit listens at address (the
// last one it starts); ends the benchmark when it does not.
inline void StartZelSim(QProcess& process, const QStringList& arguments, const QString& address,
                        const QString& workingFolder = QString()) {
    process.setWorkingDirectory(workingFolder);
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.start(QStringLiteral(ZELSIM_PATH), arguments);
    if (!process.waitForStarted(5000))
        qFatal("zel-sim did not start");
    for (int attempt = 0; attempt < 100; ++attempt) {
        QTcpSocket probe;
        probe.connectToHost(address, zel::rc::kLocalPort);
        if (probe.waitForConnected(100))
            return;
        QEventLoop wait;
        QTimer::singleShot(50, &wait, &QEventLoop::quit);
        wait.exec();
    }
    qFatal("zel-sim does not listen");
}
