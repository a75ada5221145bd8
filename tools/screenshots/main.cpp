// Renders every screen of the window into PNG files, taking the walk of the layout check: once
// with the stand-in unit's own data (the README's gallery), and once into the folder "stressed"
// with the widest names the image holds, and once more in English into the folder "en". Runs without
// a display (offscreen) and talks only to a stand-in unit on loopback.
//
//     zelr-screenshots <output folder> [<width> <height>]

#include "classRC.h"
#include "eventLoopWait.h"
#include "memoryVault.h"
#include "phoneStyle.h"
#include "screenWalk.h"
#include "workingFolder.h"
#include "zelSimUnit.h"

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>

namespace {

// The window with the message box open over it, where it would be on screen.
QPixmap render(TfrmMain& window) {
    QPixmap picture = window.grab();
    if (QWidget* box = zelrtest::OpenDialog(window)) {
        QPainter painter(&picture);
        painter.fillRect(picture.rect(), QColor(0, 0, 0, 90));
        const QPoint at = window.mapFromGlobal(box->mapToGlobal(QPoint(0, 0)));
        painter.drawPixmap(at, box->grab());
    }
    return picture;
}

bool save(TfrmMain& window, const QString& folder, const QString& name) {
    QApplication::processEvents();
    const QString file = QDir(folder).filePath(name + QStringLiteral(".png"));
    if (!render(window).save(file)) {
        qCritical("cannot write %s", qPrintable(file));
        return false;
    }
    qInfo("%s", qPrintable(file));
    return true;
}

bool renderAll(const QString& output, QSize size, zelrtest::Names names, const QString& language) {
    QDir().mkpath(output);
    zelrtest::WorkingFolder folder;
    TZelSimUnitConfig config;
    config.address = QHostAddress(QStringLiteral("127.0.0.77"));
    TZelSimUnit unit(config);
    if (!unit.Start()) {
        qCritical("stand-in unit: %s", qPrintable(unit.ErrorString()));
        return false;
    }
    MemoryVault vault;
    TfrmMain::Options options;
    options.language = language;
    options.vault = &vault;
    TfrmMain window(options);
    window.resize(size);
    window.show();

    auto login = [&] {
        window.SetAppState(asWaitLocalLogin);
        window.findChild<QLineEdit*>(QStringLiteral("edLocalIP"))->setText(config.address.toString());
        window.findChild<QLineEdit*>(QStringLiteral("edLocalPassword"))->setText(QStringLiteral("qarbeno507"));
        window.findChild<QPushButton*>(QStringLiteral("btLocalConnect"))->click();
        if (!zelrtest::waitUntil(
                [&] { return window.AppState() == asConnectedShowList && unit.PagesRequested().size() >= 1024; },
                20000))
            return false;
        window.RC().ChangeScene(2);                     // a running scene shows its mark
        zelrtest::waitUntil([] { return false; }, 500); // the status with the unit's clock and scene
        return true;
    };
    bool ok = true;
    const bool walked = zelrtest::WalkScreens(
        window, login,
        [&](const zelrtest::ScreenVisit& visit) {
            if (visit.name == QLatin1String("local"))
                zelrtest::waitUntil([] { return false; }, 300); // the discovery answer
            if (visit.name == QLatin1String("simulator"))
                zelrtest::waitUntil([] { return false; }, 300); // a few ticks of the scene
            ok = save(window, output, visit.name) && ok;
        },
        names);
    if (!walked)
        qCritical("the stand-in unit's scenes did not arrive");
    return walked && ok;
}

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    zel::ui::ApplyPhoneStyle(app);
    const QString output = QDir(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".")).absolutePath();
    const QSize size =
        argc > 3 ? QSize(atoi(argv[2]), atoi(argv[3])) : QSize(zel::ui::kWindowWidth, zel::ui::kWindowHeight);
    const QString portuguese = QStringLiteral("pt");
    const bool plain = renderAll(output, size, zelrtest::Names::AsTheUnitHasThem, portuguese);
    const bool stressed = renderAll(output + QStringLiteral("/stressed"), size, zelrtest::Names::Widest, portuguese);
    const bool english =
        renderAll(output + QStringLiteral("/en"), size, zelrtest::Names::AsTheUnitHasThem, QStringLiteral("en"));
    return plain && stressed && english ? 0 : 1;
}
