// The installed QLC+ fixture library (Debian's qlcplus-data, about 1,350 files): listing it from
// the head of each file, searching the list, and reading one whole definition, plus a hostile file
// that must be refused at once.
// Goal: the whole listing well under 300 ms, so the picker shows it at once even though it is
// listed off the window's thread. On the build machine (files in the page cache): about 60 ms of
// CPU for the listing (about 150 ms of time on a busy machine), 2.5 ms for a search, a quarter of a
// millisecond for a definition and for refusing the nested file.

#include "fixtureLibrary.h"

#include <QDir>

#include <benchmark/benchmark.h>

using namespace zel::fixturelib;

namespace {

const QString kInstalled = QStringLiteral("/usr/share/qlcplus/fixtures");

bool installed(benchmark::State& state) {
    if (QDir(kInstalled).exists())
        return true;
    state.SkipWithError("qlcplus-data is not installed (scripts/setup installs it)");
    return false;
}

void BM_ListLibrary(benchmark::State& state) {
    if (!installed(state))
        return;
    qsizetype entries = 0;
    for (auto _ : state)
        entries = ScanLibrary(kInstalled).size();
    state.counters["entries"] = double(entries);
}
BENCHMARK(BM_ListLibrary)->Unit(benchmark::kMillisecond);

void BM_SearchLibrary(benchmark::State& state) {
    if (!installed(state))
        return;
    const QList<TLibraryEntry> all = ScanLibrary(kInstalled);
    for (auto _ : state)
        benchmark::DoNotOptimize(SearchLibrary(all, QStringLiteral("led par rgbw")).size());
}
BENCHMARK(BM_SearchLibrary)->Unit(benchmark::kMicrosecond);

void BM_ReadDefinition(benchmark::State& state) {
    const QString path = kInstalled + QStringLiteral("/American_DJ/American-DJ-Mega-Hex-Par.qxf");
    if (!installed(state))
        return;
    for (auto _ : state)
        benchmark::DoNotOptimize(ReadDefinitionFile(path).definition.has_value());
}
BENCHMARK(BM_ReadDefinition)->Unit(benchmark::kMicrosecond);

// Two MiB of nested elements: refused at the nesting bound, long before the end of the file.
void BM_RefuseDeepFile(benchmark::State& state) {
    QByteArray deep = "<FixtureDefinition>";
    while (deep.size() < kMaxDefinitionBytes - 8)
        deep += "<a>";
    for (auto _ : state)
        benchmark::DoNotOptimize(ReadQxf(deep).definition.has_value());
}
BENCHMARK(BM_RefuseDeepFile)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
