// Export, import, diff and check of the factory default image (/0) and of a full image (/1): every
// slot of every table in use, every scene with eight steps of six parts of eight colours; export
// and import also of the full image with every part's fields at their widest (/2).
// Goal: each well under 10 ms, and a full image's document at most 2 MB (BM_Export reports its
// bytes and lines, and fails past 2 MB). On the build machine, full image: export about 5 ms and
// import about 7 ms of CPU, of which QJsonDocument's parsing (BM_DocumentFromJson/1) is about 3;
// 487 KB in 8,305 lines (the first form of the document: 13.4 MB in 326,770 lines, with 35 and
// 42 ms in QJsonDocument alone).

#include "configCheck.h"
#include "configDiff.h"
#include "configFixtures.h"
#include "configJson.h"

#include <benchmark/benchmark.h>

using namespace zel;
using namespace zelrtest;

namespace {

constexpr qsizetype kMostFullImageDocumentBytes = 2 * 1024 * 1024;

// Argument 0: the factory default image; 1: the full image; 2: the full image with every part's
// fields at their widest.
TImageBuilder& image(const benchmark::State& state) {
    static TImageBuilder defaultImage = TImageBuilder::Default();
    static TImageBuilder full = FullImage();
    static TImageBuilder widest = WidestImage();
    return state.range(0) == 0 ? defaultImage : state.range(0) == 1 ? full : widest;
}

// The document written, with its size and lines as counters; a full image's document past 2 MB
// fails the run.
void BM_Export(benchmark::State& state) {
    QByteArray document;
    for (auto _ : state) {
        document = zelconfig::ExportConfiguration(image(state).Image(), {.withPasswordDigests = true});
        benchmark::DoNotOptimize(document.data());
    }
    state.counters["bytes"] = double(document.size());
    state.counters["lines"] = double(document.count('\n'));
    if (document.size() > kMostFullImageDocumentBytes)
        state.SkipWithError("the document is larger than 2 MB");
}
BENCHMARK(BM_Export)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

void BM_Import(benchmark::State& state) {
    const QByteArray json = zelconfig::ExportConfiguration(image(state).Image(), {.withPasswordDigests = true});
    for (auto _ : state) {
        const zelconfig::TImportResult result = zelconfig::ImportConfiguration(json);
        if (!result.ok())
            state.SkipWithError(qPrintable(result.error));
        benchmark::DoNotOptimize(result.image.get());
    }
}
BENCHMARK(BM_Import)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

// The part of the import that is QJsonDocument's alone: parsing the text, the floor under BM_Import.
void BM_DocumentFromJson(benchmark::State& state) {
    const QByteArray json = zelconfig::ExportConfiguration(image(state).Image(), {.withPasswordDigests = true});
    for (auto _ : state)
        benchmark::DoNotOptimize(QJsonDocument::fromJson(json));
}
BENCHMARK(BM_DocumentFromJson)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_Diff(benchmark::State& state) {
    // Every colour level and every step time changed: the diff writes thousands of lines.
    TImageBuilder changed = state.range(0) == 0 ? TImageBuilder::Default() : FullImage();
    for (ZELCOLOR& c : changed.Image().ZELColors)
        c.Blue ^= 0x55;
    for (ZELSCENE& s : changed.Image().ZELScenes)
        for (ZELSCENESTEP& st : s.Steps)
            st.StepTime = 9;
    changed.Store().ReplaceScheduler(10, 20);
    for (auto _ : state)
        benchmark::DoNotOptimize(zelconfig::DiffConfigurations(image(state).Image(), changed.Image()).changes.size());
}
BENCHMARK(BM_Diff)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_Check(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(zelconfig::CheckConfiguration(image(state).Image()).size());
}
BENCHMARK(BM_Check)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
