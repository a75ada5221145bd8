// Uploads through the real main window against a stand-in unit that answers every packet after
// 20 ms, as a unit behind the cloud relay would: a restore of a backup that differs from the unit in
// about 5% of its pages and a one-colour edit, each beside the same upload with the unit's image
// unknown (the whole range, as an upload without a copy of the unit's image sends it), in the same
// run. The counter "pages" is what went to the unit per upload.

#include "classOrvantaZELData.h"
#include "classRC.h"
#include "eventLoopWait.h"
#include "frMain.h"
#include "memoryVault.h"
#include "qtBenchMain.h"
#include "workingFolder.h"
#include "zelSession.h"
#include "zelSimUnit.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include <benchmark/benchmark.h>
#include <functional>

namespace {

const QHostAddress kUnitAddress(QStringLiteral("127.0.0.62"));
constexpr int kAnswerDelayMs = 20;
constexpr int kRestoreChangedPages = 51; // about 5% of the 1022 pages between the marker pages

// The colours' range, as the colours editor names it.
constexpr int kColorsFirstPage = 4;
constexpr int kColorsPageCount = 8;

struct Fixture {
    zelrtest::WorkingFolder folder;
    MemoryVault vault;
    std::unique_ptr<TZelSimUnit> unit;
    std::unique_ptr<TfrmMain> window;

    // Logged in, the unit's image downloaded, edit mode on; only then does every answer wait.
    // Empty, or what went wrong.
    QString Start() {
        TZelSimUnitConfig config;
        config.address = kUnitAddress;
        unit = std::make_unique<TZelSimUnit>(config);
        if (!unit->Start())
            return unit->ErrorString();
        TfrmMain::Options options;
        options.language = QStringLiteral("pt");
        options.vault = &vault;
        window = std::make_unique<TfrmMain>(options);
        window->SetAppState(asWaitLocalLogin);
        window->findChild<QLineEdit*>(QStringLiteral("edLocalIP"))->setText(kUnitAddress.toString());
        window->findChild<QLineEdit*>(QStringLiteral("edLocalPassword"))->setText(QStringLiteral("qarbeno507"));
        window->findChild<QPushButton*>(QStringLiteral("btLocalConnect"))->click();
        // The scene list comes before the download, and again after it.
        if (!zelrtest::waitUntil(
                [&] { return window->AppState() == asConnectedShowList && window->StoreHoldsUnitImage(); }, 20000))
            return QStringLiteral("login and download failed: state %1, %2 pages asked for")
                .arg(window->AppState())
                .arg(unit->PagesRequested().size());
        window->SetAppState(asConnectedEditHere);
        if (!zelrtest::waitUntil([&] { return unit->IsEditing(); }, 5000))
            return QStringLiteral("the unit did not enter edit mode");
        TZelSimFaults faults;
        faults.answerDelayMs = kAnswerDelayMs;
        unit->SetFaults(faults);
        return {};
    }
    ~Fixture() {
        window.reset(); // the window's sockets go before the unit they talk to
        unit.reset();
    }

    // What an editor does once it changed the image: raise the counter, name the range, send back.
    // Timed until the unit's status confirmed the upload.
    bool Upload(benchmark::State& state, int startPage, int pageCount, bool unitImageKnown) {
        auto* session = window->findChild<TZelSession*>();
        if (!unitImageKnown)
            session->ReplacingUnitImage(); // the copy no longer stands for the unit: every page goes
        QEventLoop loop;
        bool done = false;
        const auto connection = QObject::connect(window.get(), &TfrmMain::appStateChanged, &loop, [&](TAppState s) {
            if (s != asSendData) {
                done = s == asConnectedEditHere;
                loop.quit();
            }
        });
        QTimer::singleShot(60000, &loop, &QEventLoop::quit);
        QElapsedTimer timer;
        timer.start();
        window->SendEdit(aesMenu1, [&] { return TEditPages{{startPage, startPage + pageCount}}; });
        loop.exec();
        state.SetIterationTime(timer.nsecsElapsed() / 1e9);
        QObject::disconnect(connection);
        state.counters["pages"] = session->UploadPageCount();
        return done;
    }
};

// Pages 1, 21, 41, ...: one byte in each of them, so each differs from the unit's copy.
void changeRestorePages(TOrvantaZELData& data) {
    for (int i = 0; i < kRestoreChangedPages; ++i)
        ++data.Bytes()[zel::pageOffset(1 + 20 * i) + 64];
}

// Each iteration changes the window's image, then uploads the range: the whole range, or only the
// pages that differ when range(0) says the session knows the unit's image.
void MeasureUploads(benchmark::State& state, const std::function<void(TOrvantaZELData&)>& change, int startPage,
                    int pageCount) {
    const bool unitImageKnown = state.range(0) != 0;
    Fixture fixture;
    if (const QString error = fixture.Start(); !error.isEmpty()) {
        state.SkipWithError(qPrintable(error));
        return;
    }
    for (auto _ : state) {
        change(fixture.window->Data());
        if (!fixture.Upload(state, startPage, pageCount, unitImageKnown)) {
            state.SkipWithError("upload did not finish");
            return;
        }
    }
}

void BM_Restore(benchmark::State& state) { MeasureUploads(state, changeRestorePages, 1, zel::kPageCount); }

void BM_OneColorEdit(benchmark::State& state) {
    MeasureUploads(
        state, [](TOrvantaZELData& data) { ++data.Data.ZELColors[3].Green; }, kColorsFirstPage, kColorsPageCount);
}

} // namespace

// range(0): 0 = the unit's image unknown (the whole range), 1 = known (the changed pages only).
BENCHMARK(BM_Restore)->ArgName("changedOnly")->Arg(0)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Restore)->ArgName("changedOnly")->Arg(1)->Iterations(3)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OneColorEdit)
    ->ArgName("changedOnly")
    ->Arg(0)
    ->Iterations(5)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OneColorEdit)
    ->ArgName("changedOnly")
    ->Arg(1)
    ->Iterations(5)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) { return RunWidgetBenchmarks(argc, argv); }
