// A full download of the 1024 pages of an image through the real main window and its state
// machine, against a stand-in unit on loopback, next to its floor: 1024 plain request/answer round
// trips over the same loopback with a minimal client, measured in the same run.

#include "classOrvantaZELData.h"
#include "classRC.h"
#include "classRCPacketCutter.h"
#include "frMain.h"
#include "qtBenchMain.h"
#include "roundTripFloor.h"
#include "memoryVault.h"
#include "rcCommandBuilders.h"
#include "workingFolder.h"
#include "zelSimUnit.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPushButton>
#include <QTcpSocket>
#include <QEventLoop>
#include <QTest>
#include <QTimer>

#include <benchmark/benchmark.h>

namespace {

const QHostAddress kUnitAddress(QStringLiteral("127.0.0.61"));

struct Fixture {
    zelrtest::WorkingFolder folder;
    std::unique_ptr<TZelSimUnit> unit;

    Fixture() {
        TZelSimUnitConfig config;
        config.address = kUnitAddress;
        unit = std::make_unique<TZelSimUnit>(config);
        if (!unit->Start())
            qFatal("stand-in unit: %s", qPrintable(unit->ErrorString()));
    }
};

// Connected state of the window, or nullptr when the login failed.
std::unique_ptr<TfrmMain> loggedInWindow(MemoryVault& vault) {
    TfrmMain::Options options;
    options.language = QStringLiteral("pt");
    options.vault = &vault;
    auto window = std::make_unique<TfrmMain>(options);
    window->SetAppState(asWaitLocalLogin);
    window->findChild<QLineEdit*>(QStringLiteral("edLocalIP"))->setText(kUnitAddress.toString());
    window->findChild<QLineEdit*>(QStringLiteral("edLocalPassword"))->setText(QStringLiteral("qarbeno507"));
    window->findChild<QPushButton*>(QStringLiteral("btLocalConnect"))->click();
    if (!QTest::qWaitFor([&] { return window->AppState() == asConnectedShowList; }, 10000))
        return nullptr;
    return window;
}

void BM_FullDownloadThroughTheWindow(benchmark::State& state) {
    Fixture fixture;
    MemoryVault vault;
    auto window = loggedInWindow(vault);
    if (!window) {
        state.SkipWithError("login failed");
        return;
    }
    for (auto _ : state) {
        // The unit's image changes: its next status makes the window fetch all pages again.
        fixture.unit->Store().IncreaseBaseVersion();
        QEventLoop loop;
        QElapsedTimer timer;
        bool done = false;
        // Timed from the state that asks for page 0 to the scene list after page 1023: the status
        // that starts it is polled by the tick and is no part of the download.
        QObject::connect(window.get(), &TfrmMain::appStateChanged, &loop, [&](TAppState s) {
            if (s == asNeedNewData) {
                timer.start();
            } else if (timer.isValid() && s == asConnectedShowList) {
                done = true;
                loop.quit();
            }
        });
        QTimer::singleShot(30000, &loop, &QEventLoop::quit);
        window->RC().HelloAndGetStatus();
        loop.exec();
        state.SetIterationTime(timer.nsecsElapsed() / 1e9);
        if (!done) {
            state.SkipWithError("download did not finish");
            return;
        }
    }
}

// The floor: a bare socket asks for each page and waits for it, nothing else.
void BM_RoundTripFloor(benchmark::State& state) {
    Fixture fixture;
    MeasureRoundTripFloor(state, kUnitAddress);
}

} // namespace

BENCHMARK(BM_RoundTripFloor)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_FullDownloadThroughTheWindow)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

int main(int argc, char** argv) { return RunWidgetBenchmarks(argc, argv); }
