// zelctl --all backup of 50 stand-in units that answer each packet after 2 ms, next to one unit's
// backup through the same path in the same run (zelctl --units with one ZEL ID). With K units
// connected at once the goal is: all 50 <= 1.5 x (50 / K) x one. Both as a user runs them: zelctl a
// process of its own, the 50 units one zel-sim process on 127.0.0.101 to 127.0.0.150.
//
//   unshare -rn bash -c 'ip link set lo up && build/bench/bench_fleet'

#include "unitFleet.h"
#include "workingFolder.h"
#include "zelImage.h"
#include "zelSimProcess.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QProcess>
#include <QStringList>
#include <QTcpSocket>
#include <QTimer>

#include <benchmark/benchmark.h>
#include <cstdio>

namespace {

constexpr int kUnits = 50;
constexpr int kAnswerDelayMs = 2;
const QString kFirstAddress = QStringLiteral("127.0.0.101");
const QString kLastAddress = QStringLiteral("127.0.0.150");
const QString kFirstId = QStringLiteral("a123450001");

double gOneUnitMs = 0;
double gAllUnitsMs = 0;

// The 50 units in one zel-sim process, every one known to zelctl by its address.
struct StandIns {
    zelrtest::WorkingFolder folder;
    QProcess process;

    StandIns() {
        QStringList known;
        for (int i = 0; i < kUnits; ++i)
            known << QStringLiteral("host:127.0.0.%1").arg(101 + i);
        folder.write("data/zelr.ini", "[units]\nbyhand=\"" + known.join(',').toUtf8() + "\"\n");
        StartZelSim(process,
                    {"--units", QString::number(kUnits), "--address", kFirstAddress, "--id", kFirstId, "--no-discovery",
                     "--delay-ms", QString::number(kAnswerDelayMs)},
                    kLastAddress, folder.path());
    }
    ~StandIns() {
        process.terminate();
        process.waitForFinished(5000);
    }
};

StandIns* gStandIns = nullptr;

// One zelctl run, start to exit; false (and the reason on the state) when it failed.
bool timeZelctl(benchmark::State& state, const QStringList& arguments, double& ms) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("ZELR_PASSWORD"), QStringLiteral("qarbeno507"));
    QProcess zelctl;
    zelctl.setProcessEnvironment(environment);
    zelctl.setWorkingDirectory(gStandIns->folder.path());
    QElapsedTimer timer;
    timer.start();
    zelctl.start(QStringLiteral(ZELCTL_PATH), arguments);
    const bool finished = zelctl.waitForFinished(600000);
    ms = double(timer.nsecsElapsed()) / 1e6;
    state.SetIterationTime(ms / 1000);
    if (!finished || zelctl.exitCode() != 0) {
        state.SkipWithError(
            qPrintable(arguments.join(' ') + QStringLiteral(": ") +
                       QString::fromUtf8(zelctl.readAllStandardError() + zelctl.readAllStandardOutput())));
        return false;
    }
    return true;
}

void BM_OneUnitBackup(benchmark::State& state) {
    double ms = 0;
    for (auto _ : state)
        if (!timeZelctl(state, {"--units", kFirstAddress, "backup"}, ms))
            return;
    gOneUnitMs = ms;
}

void BM_AllUnitsBackup(benchmark::State& state) {
    double ms = 0;
    for (auto _ : state)
        if (!timeZelctl(state, {"--all", "--at-once", QString::number(zel::fleet::kDefaultAtOnce), "backup"}, ms))
            return;
    gAllUnitsMs = ms;
}

} // namespace

BENCHMARK(BM_OneUnitBackup)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_AllUnitsBackup)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BM_OneUnitBackup)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    StandIns standIns;
    gStandIns = &standIns;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    const int atOnce = zel::fleet::kDefaultAtOnce;
    const double goal = 1.5 * (double(kUnits) / atOnce) * gOneUnitMs;
    std::printf("one unit %.0f ms; %d units, %d at once: %.0f ms; goal <= 1.5 x (%d / %d) x one = %.0f ms: %s\n",
                gOneUnitMs, kUnits, atOnce, gAllUnitsMs, kUnits, atOnce, goal,
                gAllUnitsMs > 0 && gOneUnitMs > 0 && gAllUnitsMs <= goal ? "met" : "NOT met");
    gStandIns = nullptr;
    return 0;
}
