// zelctl backup of a full image from a stand-in unit on loopback, as a user runs it (a process of its
// own: start-up, login, status, 1024 pages, the file), next to its floor: 1024 plain request/answer
// round trips between two processes over the same loopback, measured in the same run against the
// same stand-in. The program's start-up alone is measured too: it is the part of the run that no
// link speed changes.

#include "configFixtures.h"
#include "configJson.h"
#include "roundTripFloor.h"
#include "workingFolder.h"
#include "zelImage.h"
#include "zelSimProcess.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QProcess>
#include <QTcpSocket>
#include <QTimer>

#include <benchmark/benchmark.h>

namespace {

const QString kUnitAddress = QStringLiteral("127.0.0.63");

// zel-sim in a process of its own, so both measurements cross between two processes.
struct StandIn {
    zelrtest::WorkingFolder folder;
    QProcess process;

    StandIn() {
        StartZelSim(process, {"--address", kUnitAddress, "--image", folder.path() + "/unit.image"}, kUnitAddress);
    }
    ~StandIn() {
        process.terminate();
        process.waitForFinished(5000);
    }
};

void BM_ZelctlBackup(benchmark::State& state) {
    StandIn standIn;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("ZELR_PASSWORD"), QStringLiteral("qarbeno507"));
    const QString lastData = standIn.folder.path() + QStringLiteral("/data/zel-a123456789");
    const QString backup = standIn.folder.path() + QStringLiteral("/unit.backup");
    for (auto _ : state) {
        QFile::remove(lastData); // nothing kept from the last run: every page comes from the unit
        QFile::remove(backup);
        QProcess zelctl;
        zelctl.setProcessEnvironment(environment);
        zelctl.setWorkingDirectory(standIn.folder.path());
        QElapsedTimer timer;
        timer.start();
        zelctl.start(QStringLiteral(ZELCTL_PATH), {"--host", kUnitAddress, "backup", backup});
        const bool finished = zelctl.waitForFinished(30000);
        state.SetIterationTime(timer.nsecsElapsed() / 1e9);
        if (!finished || zelctl.exitCode() != 0 || QFile(backup).size() != 131072) {
            state.SkipWithError(qPrintable(QString::fromUtf8(zelctl.readAllStandardError())));
            return;
        }
    }
}

// Times zelctl with these arguments as a process of its own, start to exit, once per iteration.
void timeZelctl(benchmark::State& state, const QStringList& arguments, const QString& workingFolder = QString()) {
    for (auto _ : state) {
        QProcess zelctl;
        zelctl.setWorkingDirectory(workingFolder);
        QElapsedTimer timer;
        timer.start();
        zelctl.start(QStringLiteral(ZELCTL_PATH), arguments);
        const bool finished = zelctl.waitForFinished(30000);
        state.SetIterationTime(timer.nsecsElapsed() / 1e9);
        if (!finished || zelctl.exitCode() != 0) {
            state.SkipWithError(qPrintable(arguments.join(' ') + QStringLiteral(": ") +
                                           QString::fromUtf8(zelctl.readAllStandardError())));
            return;
        }
    }
}

// What every zelctl run costs before it talks to anyone: loading the program and its libraries.
void BM_ZelctlStartUp(benchmark::State& state) { timeZelctl(state, {"--version"}); }

// A full image's backup and its document, side by side in a folder of their own.
struct FullImageFiles {
    zelrtest::WorkingFolder folder;
    FullImageFiles() {
        folder.write("full.backup", zelrtest::FullImage().Bytes());
        folder.write("full.json", zelconfig::ExportConfiguration(zelrtest::FullImage().Image()));
    }
};

// Export and import of a full image as a user runs them; the goal is at most twice BM_ZelctlStartUp.
void BM_ZelctlExportFullImage(benchmark::State& state) {
    FullImageFiles files;
    timeZelctl(state, {"export", "full.backup", "out.json"}, files.folder.path());
}

void BM_ZelctlImportFullImage(benchmark::State& state) {
    FullImageFiles files;
    timeZelctl(state, {"import", "full.json", "out.backup"}, files.folder.path());
}

// The floor: a bare socket asks for each page and waits for it, nothing else.
void BM_RoundTripFloor(benchmark::State& state) {
    StandIn standIn;
    MeasureRoundTripFloor(state, QHostAddress(kUnitAddress));
}

} // namespace

BENCHMARK(BM_RoundTripFloor)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_ZelctlStartUp)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_ZelctlBackup)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_ZelctlExportFullImage)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_ZelctlImportFullImage)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
