// "Todos os ZEL" against several stand-in units, driven as a user does: the menu's entry, the tick
// boxes and the buttons clicked where they are seen, the boxes answered by their buttons.

#include "classOrvantaZELData.h"
#include "eventLoopWait.h"
#include "fakeFileDialogs.h"
#include "frMain.h"
#include "frameAllUnits.h"
#include "historyRecorder.h"
#include "knownUnits.h"
#include "memoryVault.h"
#include "messageService.h"
#include "standInUnits.h"
#include "unitHistory.h"
#include "unitRow.h"
#include "workingFolder.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QSettings>
#include <QTest>

using namespace zelrtest;
using zel::units::TfraAllUnits;
using zel::units::TUnitRow;

namespace {

const QString kAdmin = QStringLiteral("qarbeno507");

// The window in a fresh working folder, with stand-in units beside it and the relay they use.
struct Overview {
    explicit Overview(int unitCount)
        : folder("[units]\natonce=3\n"),
          // The relay where the window's settings look for it.
          units(unitCount, folder.path(), QStringLiteral("127.0.0.81"), QStringLiteral("127.0.0.254")) {
        TfrmMain::Options options;
        options.language = QStringLiteral("pt");
        options.vault = &vault;
        options.fileDialogs = &dialogs;
        window = std::make_unique<TfrmMain>(options);
        window->show();
        activate();
    }
    // Offscreen, nothing activates the window again once it lost the focus; only the active
    // window's controls take it.
    void activate() const {
        QApplication::setActiveWindow(window.get());
        (void)QTest::qWaitForWindowActive(window.get());
    }
    ~Overview() { window.reset(); }

    // Adds unit i by its address (or, throughRelay, by its ZEL ID only) with this password kept.
    void addUnit(int i, const QString& password, bool throughRelay = false) {
        const zel::fleet::TUnitAddress address =
            throughRelay ? zel::fleet::TUnitAddress{{}, units.id(i)} : zel::fleet::TUnitAddress{units.address(i), {}};
        zel::fleet::AddUnitByHand(window->IniFile(), address);
        if (!password.isEmpty())
            vault.secrets.insert(throughRelay ? units.id(i) : "host:" + units.address(i), password);
    }
    TfraAllUnits* screen() const { return window->findChild<TfraAllUnits*>(); }
    void click(const char* name) const {
        auto* button = window->findChild<QAbstractButton*>(QString::fromLatin1(name));
        QVERIFY2(button && button->isVisible() && button->isEnabled(), name);
        activate();
        QTest::mouseClick(button, Qt::LeftButton);
    }
    void openOverview() const {
        window->SetAppState(asMenu);
        click("btAllUnits");
    }
    // The row of unit i, whether it is known by its address or (once in the history) its ZEL ID.
    TUnitRow* row(int i) const {
        for (TUnitRow* r : screen()->Rows())
            if (r->Unit().address == units.address(i) || r->Unit().zelId == units.id(i) ||
                r->Unit().cloudId == units.id(i))
                return r;
        return nullptr;
    }
    static QString text(const TUnitRow* row, const char* label) {
        return row->findChild<QLabel*>(QString::fromLatin1(label))->text();
    }
    // Every row has its answer; while waiting, the window's events keep flowing (a 20 ms timer
    // is never held up for long).
    bool waitForRows(int timeoutMs = 60000) {
        QTimer beat;
        QElapsedTimer sinceBeat;
        sinceBeat.start();
        QObject::connect(&beat, &QTimer::timeout, [&] {
            longestGap = std::max(longestGap, sinceBeat.elapsed());
            sinceBeat.restart();
        });
        beat.start(20);
        return waitUntil(
            [&] {
                if (screen()->Busy())
                    return false;
                for (const TUnitRow* r : screen()->Rows())
                    if (!r->LastStatus())
                        return false;
                return true;
            },
            timeoutMs);
    }
    // Answers the box open now with its button named name (Yes and No by their captions).
    void answer(const QString& name) const {
        QMessageBox* box = window->Messages().OpenBox();
        QVERIFY(box && box->isVisible());
        for (QAbstractButton* button : box->buttons())
            if (button->objectName() == name || button->text() == name) {
                QTest::mouseClick(button, Qt::LeftButton);
                return;
            }
        QFAIL(qPrintable("no button " + name));
    }

    WorkingFolder folder;
    StandInUnits units;
    MemoryVault vault;
    FakeFileDialogs dialogs;
    std::unique_ptr<TfrmMain> window;
    qint64 longestGap = 0;
};

} // namespace

class TestAllUnits : public QObject {
    Q_OBJECT
private slots:
    void eachRowSaysWhatItsUnitIs();
    void actionsRunOnTheTickedUnitsOnly();
    void switchingOffAsksFirst();
    void aUnitAddedByHandGetsItsPasswordInTheVault();
};

// Five units: fine, silent, a wrong password, another remote editing, and one only through the relay.
void TestAllUnits::eachRowSaysWhatItsUnitIs() {
    Overview o(5);
    QVERIFY(o.units.started);
    TZelSimFaults silent;
    silent.silentAfterPackets = 0;
    o.units.unit(1).SetFaults(silent);
    TZelSimFaults editing;
    editing.otherEditor = TZelSimFaults::OtherEditor::Local;
    o.units.unit(3).SetFaults(editing);
    o.addUnit(0, kAdmin);
    o.addUnit(1, kAdmin);
    o.addUnit(2, QStringLiteral("errada"));
    o.addUnit(3, kAdmin);
    o.addUnit(4, kAdmin, true);

    o.openOverview();
    QCOMPARE(o.window->AppState(), asAllUnits);
    QCOMPARE(o.screen()->Rows().size(), 5);
    QVERIFY(o.waitForRows());
    QVERIFY2(o.longestGap < 500, qPrintable(QString::number(o.longestGap)));

    struct Expected {
        QString state, says;
    };
    const QList<Expected> expected{
        {"Online", "Relógio"},
        {"Offline", "nenhum ZEL respondeu em " + o.units.address(1)},
        {"Senha recusada", "senha incorreta"},
        {"Online", "outro controle remoto está editando"},
        {"Online", "Nimbora"},
    };
    for (int i = 0; i < expected.size(); ++i) {
        const Expected& want = expected[i];
        const TUnitRow* row = o.row(i);
        QVERIFY(row);
        QCOMPARE(Overview::text(row, "lbUnitState"), want.state);
        const QString said = Overview::text(row, "lbUnitFacts") + " | " + Overview::text(row, "lbUnitWhy");
        QVERIFY2(said.contains(want.says), qPrintable(QString::number(i) + ": " + said));
    }
    // Online units tell their clock and that the history has no version of them yet.
    const QString facts = Overview::text(o.row(0), "lbUnitFacts");
    QVERIFY2(facts.contains("Relógio: em dia") && facts.contains("Nenhuma versão no histórico"), qPrintable(facts));
    // Only the refused unit offers to take its password again.
    QVERIFY(o.row(2)->findChild<QWidget*>("btUnitPassword")->isVisibleTo(o.window.get()));
    QVERIFY(!o.row(0)->findChild<QWidget*>("btUnitPassword")->isVisibleTo(o.window.get()));
    QCOMPARE(o.screen()->findChild<QLabel*>("lbUnitsSummary")->text(), QStringLiteral("3 de 5 online"));
    // Leaving the screen stops the checks.
    o.activate();
    o.row(0)->TickBox()->setFocus(Qt::TabFocusReason);
    QTest::keyClick(o.row(0)->TickBox(), Qt::Key_Escape);
    QCOMPARE(o.window->AppState(), asMenu);
    QVERIFY(!o.screen()->findChild<QTimer*>("tmrRefreshUnits")->isActive());
}

void TestAllUnits::actionsRunOnTheTickedUnitsOnly() {
    Overview o(3);
    QVERIFY(o.units.started);
    for (int i = 0; i < 3; ++i)
        o.addUnit(i, kAdmin);
    o.openOverview();
    QVERIFY(o.waitForRows());
    // No tick, no action.
    QVERIFY(!o.window->findChild<QWidget*>("btBackupUnits")->isEnabled());
    // The keys: Tab from "Selecionar todos" goes down the rows, Space ticks the one it is on.
    auto* all = o.window->findChild<QCheckBox*>("ckAllUnits");
    o.activate();
    all->setFocus(Qt::TabFocusReason);
    QTest::keyClick(all, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), o.row(0)->TickBox());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    QVERIFY(o.row(0)->Ticked());
    QTest::mouseClick(o.row(2)->TickBox(), Qt::LeftButton, {}, QPoint(8, 8));
    QCOMPARE(o.window->findChild<QCheckBox*>("ckAllUnits")->checkState(), Qt::PartiallyChecked);

    // A backup into the history and a file each, in the folder chosen.
    o.dialogs.answer = o.folder.path();
    o.click("btBackupUnits");
    o.answer("btBackupToFiles");
    QVERIFY(o.waitForRows());
    zel::history::THistoryStore& store = o.window->History().Store();
    for (int i = 0; i < 3; ++i) {
        const bool ticked = i != 1;
        QCOMPARE(store.Versions(o.units.id(i)).size(), ticked ? 1 : 0);
        QCOMPARE(QFile::exists(o.folder.path() + "/" + o.units.id(i) + ".backup"), ticked);
        QCOMPARE(o.row(i)->ActionNote(), ticked ? QStringLiteral("Backup: feito") : QString());
    }
    // The rows were checked again after the backup: the history now has the ticked ones' version.
    QVERIFY(Overview::text(o.row(0), "lbUnitFacts").contains("Igual à última versão"));

    // A unit edited elsewhere since: its row says so at the next check.
    zel::ZELDATA& image = o.units.unit(0).Store().Data;
    image.ZELBegin.BaseVersion = zel::Byte(image.ZELBegin.BaseVersion + 1);
    image.ZELEnd.BaseVersion = image.ZELBegin.BaseVersion;
    o.units.unit(0).PublishStatusIfChanged();
    o.click("btReturnAllUnits");
    o.openOverview();
    QVERIFY(o.waitForRows());
    QVERIFY2(Overview::text(o.row(0), "lbUnitFacts").contains("Alterado desde a última versão"),
             qPrintable(Overview::text(o.row(0), "lbUnitFacts")));

    // A scene by a name the units' versions hold; a name none has fails in each ticked row.
    auto* scene = o.window->findChild<QComboBox*>("cbUnitScene");
    QVERIFY(scene->findText("Azul claro") >= 0);
    scene->setCurrentText("Nada");
    o.click("btPlayUnitsScene");
    QVERIFY(o.waitForRows());
    QVERIFY2(o.row(0)->ActionNote().contains("\"Nada\""), qPrintable(o.row(0)->ActionNote()));
    scene->setCurrentText("Azul claro");
    o.click("btPlayUnitsScene");
    QVERIFY(o.waitForRows());
    QCOMPARE(o.row(2)->ActionNote(), QStringLiteral("Cena Azul claro: feito"));
    QVERIFY(Overview::text(o.row(2), "lbUnitFacts").contains("Cena: Azul claro"));
}

void TestAllUnits::switchingOffAsksFirst() {
    Overview o(2);
    QVERIFY(o.units.started);
    for (int i = 0; i < 2; ++i)
        o.addUnit(i, kAdmin);
    o.openOverview();
    QVERIFY(o.waitForRows());
    o.click("ckAllUnits");
    o.click("btUnitsOff");
    QVERIFY(o.window->Messages().OpenBox()->text().contains("Desligar"));
    QStringList said;
    for (const QLabel* label : o.window->Messages().OpenBox()->findChildren<QLabel*>())
        said << label->text();
    QVERIFY2(said.join(' ').contains("2 ZEL marcados"), qPrintable(said.join(' ')));
    o.answer("Não");
    QVERIFY(!o.screen()->Busy());
    QCOMPARE(o.row(0)->ActionNote(), QString());
    o.click("btUnitsOff");
    o.answer("Sim");
    QVERIFY(o.waitForRows());
    for (int i = 0; i < 2; ++i)
        QCOMPARE(o.row(i)->ActionNote(), QStringLiteral("Desligar: feito"));
}

void TestAllUnits::aUnitAddedByHandGetsItsPasswordInTheVault() {
    Overview o(1);
    QVERIFY(o.units.started);
    o.openOverview();
    QVERIFY(o.screen()->Rows().isEmpty());
    QVERIFY(o.window->findChild<QLabel*>("lbNoUnits")->isVisible());

    o.click("btAddUnit");
    auto* address = o.window->findChild<QLineEdit*>("edAddUnit");
    QVERIFY(address->hasFocus());
    for (const char* typed : {"999.1.1.1", "127.0.81", "b123"}) {
        address->clear();
        QTest::keyClicks(address, typed);
        QVERIFY2(!o.window->findChild<QWidget*>("btAddUnitSave")->isEnabled(), typed);
        QVERIFY(!o.window->findChild<QLabel*>("lbAddUnitHint")->text().isEmpty());
    }
    address->clear();
    QTest::keyClicks(address, o.units.address(0));
    o.click("btAddUnitSave"); // no password yet
    QVERIFY(o.waitForRows());
    TUnitRow* row = o.row(0);
    QVERIFY(row);
    QCOMPARE(Overview::text(row, "lbUnitState"), QStringLiteral("Senha necessária"));

    o.activate();
    QTest::mouseClick(row->findChild<QAbstractButton*>("btUnitPassword"), Qt::LeftButton);
    auto* password = o.window->findChild<QLineEdit*>("edUnitPassword");
    QVERIFY2(password->hasFocus(),
             qPrintable(QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString("none")));
    QTest::keyClicks(password, kAdmin);
    QTest::keyClick(password, Qt::Key_Return);
    QCOMPARE(o.vault.secrets.value("host:" + o.units.address(0)), kAdmin);
    QVERIFY(o.waitForRows());
    QCOMPARE(Overview::text(o.row(0), "lbUnitState"), QStringLiteral("Online"));
    // The password lives in the vault only, never in the settings.
    o.window->IniFile().sync();
    QFile ini(o.window->IniFile().fileName());
    QVERIFY(ini.open(QIODevice::ReadOnly));
    QVERIFY(!ini.readAll().contains(kAdmin.toUtf8()));

    QTest::mouseClick(o.row(0)->findChild<QAbstractButton*>("btUnitRemove"), Qt::LeftButton);
    o.answer("Sim");
    QVERIFY(o.screen()->Rows().isEmpty());
    QVERIFY(!o.vault.secrets.contains("host:" + o.units.address(0)));
}

QTEST_MAIN(TestAllUnits)
#include "tst_e2eAllUnits.moc"
