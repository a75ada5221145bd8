// The history of a unit: 1000 versions, each differing from the one before in one page (the factory
// image, one page after another filled with the version's number).
// Goal: the file (with its write-ahead log) under 2 MB, adding a version under 20 ms, listing the
// 1000 versions under 50 ms. BM_AddVersion reports the file's bytes after 1000 versions and fails
// past 2 MB; BM_ListVersions and BM_LoadImage read that file.
// On the build machine (busy): 0.73 MB closed, 1.25 MB with its log while open, 3 to 4 ms a version added
// (1.4 ms of CPU), 6 to 8 ms for the list of 1000, 0.5 ms to read the oldest image.

#include "classOrvantaZELData.h"
#include "defaultData.h"
#include "unitHistory.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <memory>

using namespace zel;
using namespace zel::history;

namespace {

constexpr int kVersions = 1000;
constexpr qint64 kMostBytes = 2 * 1024 * 1024;
const QString kUnit = QStringLiteral("a123456789");

std::unique_ptr<ZELDATA> factoryImage() {
    TOrvantaZELData store;
    FillDefaultData(store);
    return std::make_unique<ZELDATA>(store.Data);
}

// Version n: the factory image with page 1 + n % 1022 filled with n's bytes.
void numberImage(ZELDATA& image, const ZELDATA& factory, int n) {
    image = factory;
    auto* bytes = reinterpret_cast<Byte*>(&image);
    const int page = 1 + n % (kPageCount - 2);
    for (int i = 0; i < kPageSize; ++i)
        bytes[page * kPageSize + i] = Byte((n >> (8 * (i % 4))) + i);
}

// One history of kVersions versions, made once for the readers.
struct TFilledHistory {
    QTemporaryDir dir;
    QString file = THistoryStore::FileIn(dir.path() + QLatin1Char('/'));
    TFilledHistory() {
        THistoryStore store(file);
        const auto factory = factoryImage();
        auto image = std::make_unique<ZELDATA>();
        for (int n = 0; n < kVersions; ++n) {
            numberImage(*image, *factory, n);
            store.AddVersion({kUnit, {}, {}}, *image, TOrigin::Sent);
        }
    }
};

TFilledHistory& filledHistory() {
    static TFilledHistory history;
    return history;
}

// Each iteration: kVersions versions into a new file; the time a version is the figure.
void BM_AddVersion(benchmark::State& state) {
    const auto factory = factoryImage();
    auto image = std::make_unique<ZELDATA>();
    qint64 bytes = 0;
    qint64 bytesClosed = 0;
    qint64 addingNs = 0;
    for (auto _ : state) {
        state.PauseTiming();
        QTemporaryDir dir;
        const QString file = THistoryStore::FileIn(dir.path() + QLatin1Char('/'));
        {
            THistoryStore store(file);
            state.ResumeTiming();
            QElapsedTimer clock;
            clock.start();
            for (int n = 0; n < kVersions; ++n) {
                numberImage(*image, *factory, n);
                if (store.AddVersion({kUnit, {}, {}}, *image, TOrigin::Sent).kind != TAddResult::Added)
                    state.SkipWithError("a version was not added");
            }
            addingNs += clock.nsecsElapsed();
            state.PauseTiming();
            bytes = store.RoomUsed();
        }
        bytesClosed = QFileInfo(file).size() + QFileInfo(file + QStringLiteral("-wal")).size();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * kVersions);
    state.counters["ms_per_version"] = double(addingNs) / 1e6 / double(state.iterations() * kVersions);
    state.counters["bytes_open"] = double(bytes);
    state.counters["bytes_closed"] = double(bytesClosed);
    if (bytes > kMostBytes || bytesClosed > kMostBytes)
        state.SkipWithError("1000 versions take more than 2 MB");
}
BENCHMARK(BM_AddVersion)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_ListVersions(benchmark::State& state) {
    THistoryStore store(filledHistory().file);
    for (auto _ : state) {
        const QList<TVersionEntry> versions = store.Versions(kUnit);
        if (versions.size() != kVersions)
            state.SkipWithError("not every version listed");
        benchmark::DoNotOptimize(versions.data());
    }
}
BENCHMARK(BM_ListVersions)->Unit(benchmark::kMillisecond);

// The oldest version reads through the longest chain of changed pages.
void BM_LoadImage(benchmark::State& state) {
    THistoryStore store(filledHistory().file);
    const qint64 id = store.Versions(kUnit).last().id;
    for (auto _ : state) {
        const auto image = store.LoadImage(id);
        benchmark::DoNotOptimize(image.get());
    }
}
BENCHMARK(BM_LoadImage)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
