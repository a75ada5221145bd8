// A burst of discovery answers from tens of thousands of loopback addresses while the real main
// window waits on its local connection page: the longest stall of its event loop during the burst
// (a 1 ms timer that should keep firing), how many answers it took and how many rows it listed.
// Run it in a network namespace of its own: it binds the discovery port on every address.

#include "frMain.h"
#include "lanDiscovery.h"
#include "qtBenchMain.h"
#include "memoryVault.h"
#include "rcProtocol.h"
#include "workingFolder.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QListWidget>
#include <QTimer>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <thread>

#include <benchmark/benchmark.h>

namespace {

constexpr int kSenders = 60000;

// One "A" from each of kSenders addresses 127.1.0.1 and up. A short breath every 128 datagrams
// keeps the kernel's default receive buffer from dropping most of them, so the window really gets
// tens of thousands of answers within a second or two.
void sendBurst(std::atomic<bool>& finished) {
    for (int i = 0; i < kSenders; ++i) {
        if (i % 128 == 127)
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        const int fd = ::socket(AF_INET, SOCK_DGRAM, 0);
        if (fd < 0)
            continue;
        sockaddr_in from{};
        from.sin_family = AF_INET;
        from.sin_addr.s_addr = htonl((127u << 24) | (1u << 16) | quint32(i + 1));
        sockaddr_in to{};
        to.sin_family = AF_INET;
        to.sin_port = htons(zel::rc::kDiscoveryPort);
        to.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        const char answer = zel::rc::kDiscoveryAnswer;
        if (::bind(fd, reinterpret_cast<sockaddr*>(&from), sizeof from) == 0)
            ::sendto(fd, &answer, 1, 0, reinterpret_cast<sockaddr*>(&to), sizeof to);
        ::close(fd);
    }
    finished = true;
}

void BM_DiscoveryBurstStall(benchmark::State& state) {
    zelrtest::WorkingFolder folder;
    MemoryVault vault;
    TfrmMain::Options options;
    options.language = QStringLiteral("pt");
    options.vault = &vault;
    TfrmMain window(options);
    window.SetAppState(asWaitLocalLogin); // binds the discovery port (a probe goes to loopback)
    auto* found = window.findChild<QListWidget*>(QStringLiteral("lstLocal"));
    int answersTaken = 0;
    QObject::connect(window.findChild<TLanDiscovery*>(), &TLanDiscovery::unitAnswered, [&] { ++answersTaken; });
    for (auto _ : state) {
        std::atomic<bool> finished = false;
        QElapsedTimer sinceTick;
        qint64 longestStallMs = 0;
        QTimer heartbeat;
        heartbeat.setInterval(1);
        QObject::connect(&heartbeat, &QTimer::timeout, [&] {
            longestStallMs = std::max(longestStallMs, sinceTick.elapsed());
            sinceTick.restart();
        });
        QEventLoop loop;
        QTimer done;
        QObject::connect(&done, &QTimer::timeout, [&] {
            if (finished)
                QTimer::singleShot(500, &loop, &QEventLoop::quit); // let the last datagrams be read
        });
        QElapsedTimer total;
        total.start();
        sinceTick.start();
        heartbeat.start();
        done.start(50);
        std::thread sender(sendBurst, std::ref(finished));
        loop.exec();
        sender.join();
        state.SetIterationTime(total.nsecsElapsed() / 1e9);
        state.counters["longest_stall_ms"] = double(longestStallMs);
        state.counters["rows_listed"] = found->count();
        state.counters["answers_taken"] = answersTaken;
    }
}

} // namespace

BENCHMARK(BM_DiscoveryBurstStall)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);

int main(int argc, char** argv) { return RunWidgetBenchmarks(argc, argv); }
