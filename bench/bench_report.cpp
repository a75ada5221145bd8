// The report of the full image (every table full, every scene eight steps of six parts of eight
// colours) laid out as a PDF, sheet by sheet and whole (/0 patch, /1 scenes, /2 schedule, /3 device,
// /4 all); counters: pages and bytes. Goal: the whole report of a full image in under 2 s, so the
// window's progress bar and zelctl need no more than that.

#include "configFixtures.h"
#include "reportPages.h"

#include <QGuiApplication>

#include <benchmark/benchmark.h>

using namespace zelrtest;
using namespace zelreports;

namespace {

void BM_ReportPdf(benchmark::State& state) {
    static TImageBuilder full = FullImage();
    QList<TReportSheet> sheets;
    if (state.range(0) < 4)
        sheets << zelconfig::kReportSheets[state.range(0)];
    else
        sheets = QList<TReportSheet>(std::begin(zelconfig::kReportSheets), std::end(zelconfig::kReportSheets));
    QByteArray pdf;
    int pages = 0;
    for (auto _ : state) {
        pdf = ReportPdf(full.Image(), HeadingOf(full.Image(), "a123456789", "2026-12-13 21:30"), sheets, TPaper::A4,
                        [&pages](int, int count) { pages = count; });
        benchmark::DoNotOptimize(pdf.data());
    }
    state.counters["pages"] = pages;
    state.counters["bytes"] = double(pdf.size());
}
BENCHMARK(BM_ReportPdf)->DenseRange(0, 4)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
