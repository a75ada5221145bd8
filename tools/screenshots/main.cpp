// Renders the main screens into PNG files for the README: the start menu, the offline backups, the
// local connection page with a unit found, the scene list of a stand-in unit after its download, the
// settings and tables menus, the colour list, the scenes editor, the unit backup and restore
// screens, the DMX test and the scene simulator. Runs without a display (offscreen) and talks only to a stand-in unit on loopback.
//
//     zelr-screenshots <output folder>

#include "eventLoopWait.h"
#include "classOrvantaZELData.h"
#include "classRC.h"
#include "fixedText.h"
#include "frameEditItemScenes.h"
#include "frameSimulator.h"
#include "frMain.h"
#include "memoryVault.h"
#include "phoneStyle.h"
#include "workingFolder.h"
#include "zelSimUnit.h"

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>

namespace {

bool save(QWidget& window, const QString& folder, const QString& name) {
    QApplication::processEvents();
    const QString file = QDir(folder).filePath(name + QStringLiteral(".png"));
    if (!window.grab().save(file)) {
        qCritical("cannot write %s", qPrintable(file));
        return false;
    }
    qInfo("%s", qPrintable(file));
    return true;
}

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    zel::ui::ApplyPhoneStyle(app);
    const QString output = QDir(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".")).absolutePath();
    QDir().mkpath(output);

    zelrtest::WorkingFolder folder;
    TZelSimUnitConfig config;
    config.address = QHostAddress(QStringLiteral("127.0.0.77"));
    TZelSimUnit unit(config);
    if (!unit.Start()) {
        qCritical("stand-in unit: %s", qPrintable(unit.ErrorString()));
        return 1;
    }
    MemoryVault vault;
    TfrmMain::Options options;
    options.language = QStringLiteral("pt");
    options.vault = &vault;
    TfrmMain window(options);
    window.show();

    bool ok = save(window, output, QStringLiteral("menu"));
    window.SetAppState(asShowBackupList);
    ok = save(window, output, QStringLiteral("backups")) && ok;
    window.SetAppState(asWaitLocalLogin);
    window.findChild<QLineEdit*>(QStringLiteral("edLocalIP"))->setText(config.address.toString());
    window.findChild<QLineEdit*>(QStringLiteral("edLocalPassword"))->setText(QStringLiteral("qarbeno507"));
    zelrtest::waitUntil([] { return false; }, 300); // the discovery answer
    ok = save(window, output, QStringLiteral("local")) && ok;
    window.findChild<QPushButton*>(QStringLiteral("btLocalConnect"))->click();
    if (!zelrtest::waitUntil([&] { return window.AppState() == asConnectedShowList && unit.PagesRequested().size() >= 1024; },
                             20000)) {
        qCritical("the stand-in unit's scenes did not arrive");
        return 1;
    }
    window.RC().ChangeScene(2);                       // a running scene shows its mark
    zelrtest::waitUntil([] { return false; }, 500); // the status with the unit's clock and scene
    ok = save(window, output, QStringLiteral("scenes")) && ok;
    window.SetAppState(asConnectedEditHere);
    window.SetAppEditState(aesMenu1);
    ok = save(window, output, QStringLiteral("settings")) && ok;
    window.SetAppEditState(aesMenu2);
    ok = save(window, output, QStringLiteral("tables")) && ok;
    window.SetAppEditState(aesListColors);
    ok = save(window, output, QStringLiteral("colors")) && ok;
    window.SetAppEditState(aesItemScenes);
    window.fraEditItemScenes->PrepareForEdit(0);
    ok = save(window, output, QStringLiteral("sceneeditor")) && ok;
    window.SetAppEditState(aesBackup);
    ok = save(window, output, QStringLiteral("unitbackup")) && ok;
    window.SetAppEditState(aesRestore);
    ok = save(window, output, QStringLiteral("restore")) && ok;
    window.SetAppEditState(aesTestDMX);
    ok = save(window, output, QStringLiteral("dmxtest")) && ok;

    // The simulator playing the first scene over forty fixtures (added on screen only, never sent).
    zel::ZELDATA& image = window.Data().Data;
    for (int slot = 0; slot < 40; ++slot) {
        zel::WriteFixedText(QStringLiteral("Fix%1").arg(slot + 1), image.ZELFixtures[slot].Name);
        image.ZELFixtures[slot].FixtureType = 0;
    }
    window.SetAppEditState(aesSimulateScene);
    window.fraSimulator->SimulateScene(0);
    zelrtest::waitUntil([] { return false; }, 300); // a few ticks of the scene
    ok = save(window, output, QStringLiteral("simulator")) && ok;

    // The configuration check and the patch map over the same forty fixtures, patched one after
    // the other with two of them sharing channels, and a scheduler whose date never comes.
    for (int slot = 0; slot < 40; ++slot)
        zel::setFixtureAddress(image.ZELFixtures[slot], zel::encodeAddress(0, 1 + 3 * slot));
    zel::setFixtureAddress(image.ZELFixtures[6], zel::encodeAddress(0, 17));
    zel::setFixtureAddress(image.ZELFixtures[39], zel::encodeAddress(0, 511));
    zel::ZELSCHEDULER& never = image.ZELSchedulers[13];
    zel::WriteFixedText(QStringLiteral("Fevereiro-31"), never.Name);
    never.Day = 31, never.Month = 2, never.DayOfWeek = zel::kEveryValue, never.Hour = 20, never.Scene = 1;
    window.SetAppEditState(aesMenu2);
    window.SetAppEditState(aesCheckConfig);
    ok = save(window, output, QStringLiteral("check")) && ok;
    window.SetAppEditState(aesPatchMap);
    ok = save(window, output, QStringLiteral("patchmap")) && ok;
    return ok ? 0 : 1;
}
