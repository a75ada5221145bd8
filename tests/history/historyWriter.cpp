// A second program writing the history at the same time as a test: adds COUNT numbered versions of
// ZELID to FILE, printing "added N" after each; with --stop-at K it stops inside the transaction of
// the K-th, printing "writing K", and waits there to be killed.

#include "historyImages.h"
#include "unitHistory.h"

#include <QCoreApplication>
#include <QStringList>
#include <QThread>

#include <cstdio>

using namespace zel::history;

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 4)
        return 2;
    const int count = args[3].toInt();
    const int stopAt = args.size() > 5 && args[4] == QLatin1String("--stop-at") ? args[5].toInt() : -1;
    THistoryStore store(args[1]);
    if (!store.IsOpen()) {
        std::fprintf(stderr, "%s\n", qPrintable(store.OpenError()));
        return 3;
    }
    int n = 0;
    store.SetBeforeCommit([&] {
        if (n != stopAt)
            return;
        std::printf("writing %d\n", n);
        std::fflush(stdout);
        for (;;)
            QThread::sleep(1);
    });
    for (n = 1; n <= count; ++n) {
        const TAddResult r = store.AddVersion({args[2], {}, {}}, *zelrtest::NumberedImage(n), TOrigin::Downloaded);
        if (r.kind != TAddResult::Added) {
            std::fprintf(stderr, "%s\n", qPrintable(r.error));
            return 1;
        }
        std::printf("added %d\n", n);
        std::fflush(stdout);
    }
    return 0;
}
