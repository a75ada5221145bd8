#pragma once
// The floor of a full download: a bare socket asks a unit on loopback for each of the 1024 pages and
// waits for each, nothing else. Benchmarks of the real download measure it beside themselves.

#include "classRCPacketCutter.h"
#include "rcCommandBuilders.h"
#include "zelImage.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QHostAddress>
#include <QTcpSocket>
#include <QTimer>

#include <benchmark/benchmark.h>

inline void MeasureRoundTripFloor(benchmark::State& state, const QHostAddress& unit) {
    QTcpSocket socket;
    socket.setSocketOption(QAbstractSocket::LowDelayOption, 1);
    socket.connectToHost(unit, zel::rc::kLocalPort);
    if (!socket.waitForConnected(5000)) {
        state.SkipWithError("connect failed");
        return;
    }
    TRCPacketCutter cutter;
    TRCDataObject send;
    QEventLoop loop;
    bool greeted = false;
    int page = 0;
    auto request = [&](int p) {
        zel::rc::WriteRequestPage(*send.a, p);
        socket.write(send.toByteArray());
    };
    QObject::connect(&socket, &QTcpSocket::readyRead, [&] {
        cutter.Feed(socket.readAll(), [&](TRCDataObject& packet) {
            const auto code = packet.a->Command;
            if (!greeted) { // the first packet greets: answer with the password
                greeted = true;
                zel::rc::AdoptGreeting(*send.a, *packet.a);
                zel::rc::WriteSendPassword(*send.a, QStringLiteral("qarbeno507"));
                socket.write(send.toByteArray());
            } else if (code == zel::rc::unitcmd::kLoginCanEdit) {
                loop.quit();
            } else if (code == zel::rc::unitcmd::kPage) {
                if (++page < zel::kPageCount)
                    request(page);
                else
                    loop.quit();
            }
        });
    });
    QTimer::singleShot(5000, &loop, &QEventLoop::quit);
    loop.exec();
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        page = 0;
        request(0);
        loop.exec();
        state.SetIterationTime(timer.nsecsElapsed() / 1e9);
        if (page < zel::kPageCount) {
            state.SkipWithError("pages went missing");
            return;
        }
    }
}

