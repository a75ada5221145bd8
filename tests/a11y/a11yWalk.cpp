// Shows every screen of the walk in the real window against a stand-in unit, for a screen reader
// on the accessibility bus to read. For each screen it writes what the screen holds (one line per
// control the keyboard reaches: its accessible name, role and widget) to <dir>/NN-name.screen, then
// keeps the window answering the bus until the reader has written <dir>/NN-name.read.
//   zelr-a11y-walk <dir>

#include "accessibilityCheck.h"
#include "e2eSession.h"
#include "phoneStyle.h"
#include "screenWalk.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QFileInfo>
#include <QTest>
#include <QThread>
#include <QTimer>

using namespace zelrtest;

namespace {

constexpr int kReaderTimeoutMs = 60000;

// Keeps the window's event loop (and so its answers on the bus) running until the file is there.
bool waitForFile(const QString& path) {
    QDeadlineTimer deadline(kReaderTimeoutMs);
    while (!QFileInfo::exists(path)) {
        if (deadline.hasExpired())
            return false;
        QApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(5);
    }
    return true;
}

bool writeScreen(const QString& path, QWidget* screen) {
    QFile file(path + QStringLiteral(".part"));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text))
        return false;
    for (const AccessibleControl& control : AccessibleControls(screen)) {
        // Tabs and line ends inside a name would break the line: they cannot be in a caption.
        QString name = control.name;
        name.replace(QLatin1Char('\t'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
        file.write((name + QLatin1Char('\t') + control.role + QLatin1Char('\t') + control.object + QLatin1Char('\n'))
                       .toUtf8());
    }
    file.close();
    return QFile::rename(file.fileName(), path);
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("zelr-a11y-walk"));
    zel::ui::ApplyPhoneStyle(app);
    if (argc != 2) {
        qCritical("usage: zelr-a11y-walk <dir>");
        return 2;
    }
    const QString dir = QString::fromLocal8Bit(argv[1]);

    E2eSession session(QStringLiteral("127.0.0.64"));
    if (!session.startedUnit) {
        qCritical("the stand-in unit did not start");
        return 1;
    }
    TfrmMain& window = *session.window;
    window.resize(zel::ui::kWindowWidth, zel::ui::kWindowHeight);
    window.show();
    if (!QTest::qWaitForWindowExposed(&window)) {
        qCritical("the window was never shown");
        return 1;
    }

    int number = 0;
    bool answered = true;
    const bool walked = WalkScreens(
        window, [&] { return session.loginAndDownload(); },
        [&](const ScreenVisit& visit) {
            if (!answered)
                return;
            // The window's clock stands still while the screen is read: a tick could move the page
            // on (the cloud page starts its search for the relay) under the reader.
            auto* tick = window.findChild<QTimer*>(QStringLiteral("tmrTick"));
            const bool ticking = tick && tick->isActive();
            if (tick)
                tick->stop();
            const QString path =
                QStringLiteral("%1/%2-%3").arg(dir).arg(++number, 2, 10, QLatin1Char('0')).arg(visit.name);
            answered = writeScreen(path + QStringLiteral(".screen"), ScreenShown(window)) &&
                       waitForFile(path + QStringLiteral(".read"));
            if (!answered)
                qCritical("no screen reader read the screen %s", qPrintable(visit.name));
            if (ticking)
                tick->start();
        },
        // The names the unit has: the widest names fill the lists with hundreds of rows, which is
        // the layout's test, not the reader's, and take minutes to read over the bus.
        Names::AsTheUnitHasThem);
    QFile end(dir + QStringLiteral("/end"));
    end.open(QIODevice::WriteOnly);
    end.close();
    if (!walked)
        qCritical("the walk stopped at the login");
    return walked && answered ? 0 : 1;
}
