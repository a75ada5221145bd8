// Export, import, diff and check of the factory default image (/0) and of a full image (/1): every
// slot of every table in use, every scene with eight steps of six parts of eight colours.
// Goal: each well under 10 ms.

#include "configCheck.h"
#include "configDiff.h"
#include "configFixtures.h"
#include "configJson.h"

#include <benchmark/benchmark.h>

using namespace zel;
using namespace zelrtest;

namespace {

TImageBuilder fullImage() {
    TImageBuilder b = TImageBuilder::Default();
    for (int t = 0; t < kFixtureTypeCount; ++t)
        b.Type(t, QStringLiteral("RGBWAUYL").left(t + 1));
    for (int c = 0; c < kColorCount; ++c)
        b.Color(c, QStringLiteral("Cor %1").arg(c), c * 4, 255 - c, c);
    for (int f = 0; f < kFixtureCount; ++f)
        b.Fixture(f, QStringLiteral("Luminaria %1").arg(f), f % 3, f / 80, 1 + (f % 80) * 6);
    for (int g = 0; g < kGroupCount; ++g) {
        b.Group(g, QStringLiteral("Grupo %1").arg(g), {});
        for (int f = g; f < kFixtureCount; f += 3)
            setMember(b.Image().ZELGroups[g], f, true);
    }
    for (int s = 0; s < kSceneCount; ++s) {
        b.Scene(s, QStringLiteral("Cena %1").arg(s), 5);
        for (int step = 0; step < kStepCount; ++step) {
            if (step > 0)
                b.AddStep(s, 5);
            for (int part = 0; part < kPartCount; ++part) {
                if (part > 0)
                    b.AddPart(s, step);
                b.PartPaints(s, step, part, {0, 1, 2, 3, 4, 5, 6, 7}, {part, part + 6});
            }
        }
    }
    for (int k = usedCount(b.Image().ZELSchedulers); k < kSchedulerCount; ++k)
        b.Scheduler(QStringLiteral("Agendamento %1").arg(k), 255, 255, 1 + k % 7, k % 24, k % 60, k % kSceneCount);
    return b;
}

// Argument 0: the factory default image; 1: the full image.
TImageBuilder& image(const benchmark::State& state) {
    static TImageBuilder defaultImage = TImageBuilder::Default();
    static TImageBuilder full = fullImage();
    return state.range(0) == 0 ? defaultImage : full;
}

void BM_Export(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(
            zelconfig::ExportConfiguration(image(state).Image(), {.withPasswordDigests = true}).toJson());
}
BENCHMARK(BM_Export)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_Import(benchmark::State& state) {
    const QByteArray json =
        zelconfig::ExportConfiguration(image(state).Image(), {.withPasswordDigests = true}).toJson();
    for (auto _ : state) {
        const zelconfig::TImportResult result = zelconfig::ImportConfiguration(json);
        if (!result.ok())
            state.SkipWithError(qPrintable(result.error));
        benchmark::DoNotOptimize(result.image.get());
    }
}
BENCHMARK(BM_Import)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_Diff(benchmark::State& state) {
    // Every colour level and every step time changed: the diff writes thousands of lines.
    TImageBuilder changed = state.range(0) == 0 ? TImageBuilder::Default() : fullImage();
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
