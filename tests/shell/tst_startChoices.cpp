// What the window keeps in its data folder and when it reaches out: the settings file never
// written through a link, a "data" folder that is not the user's passed over, and the start menu's
// choice to contact the cloud relay only for a cloud login.

#include "classRC.h"
#include "classRCProxyClientRemote.h"
#include "elidedLabel.h"
#include "eventLoopWait.h"
#include "frMain.h"
#include "memoryVault.h"
#include "messageService.h"
#include "scopedEnvironment.h"
#include "tst_shellWidgets.h"
#include "workingFolder.h"
#include "zelSimRelay.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <sys/stat.h>

namespace {

const QString kRelayAddress = QStringLiteral("127.0.0.190");

std::unique_ptr<TfrmMain> newWindow(MemoryVault& vault) {
    TfrmMain::Options options;
    options.language = QStringLiteral("pt");
    options.vault = &vault;
    auto window = std::make_unique<TfrmMain>(options);
    window->show();
    return window;
}

template <typename T>
T* child(const QWidget& window, const char* name) {
    return window.findChild<T*>(QString::fromLatin1(name));
}

QByteArray readFile(const QString& name) {
    QFile f(name);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QByteArray relaySettings(const QByteArray& onStart) {
    QByteArray text = "[network]\nrelayhost=" + kRelayAddress.toUtf8() + "\ndiscoverybroadcast=127.255.255.255\n";
    if (!onStart.isEmpty())
        text += "relayonstart=" + onStart + "\n";
    return text;
}

// A stand-in relay where the window's settings point, with the relay choice given ("" for none).
struct RelayRig {
    RelayRig(const zelrtest::WorkingFolder& folder, const QByteArray& onStart) : relay(config()) {
        folder.write("data/zelr.ini", relaySettings(onStart));
    }
    static TZelSimRelayConfig config() {
        TZelSimRelayConfig c;
        c.address = QHostAddress(kRelayAddress);
        return c;
    }
    TZelSimRelay relay;
    MemoryVault vault;
};

QTimer& relayAttempts(const TfrmMain& window) {
    return *window.RC().RCProxyClientRemote().findChild<QTimer*>(QStringLiteral("FTimerReconnect"));
}

} // namespace

class TestStartChoices : public QObject {
    Q_OBJECT
    std::unique_ptr<zelrtest::WorkingFolder> folder;

private slots:
    void init() { folder = std::make_unique<zelrtest::WorkingFolder>(); }
    void cleanup() { folder.reset(); }

    // A link named zelr.ini: the window reads through it but never writes through it, whatever it
    // changes (the language, the relay choice, its size when it closes), and says so.
    void linkedSettingsFileIsLeftAlone() {
        QTemporaryDir elsewhere;
        const QString precious = elsewhere.filePath("precious.ini");
        QVERIFY(QFile::rename("data/zelr.ini", precious));
        const QByteArray before = readFile(precious);
        QVERIFY(QFile::link(precious, "data/zelr.ini"));
        MemoryVault vault;
        auto window = newWindow(vault);

        auto* language = child<QComboBox>(*window, "cbLanguage");
        language->setFocus();
        QTest::keyClick(language, Qt::Key_Down);
        QVERIFY2(window->Messages().LastMessage().contains("zelr.ini") &&
                     window->Messages().LastMessage().contains("link"),
                 qPrintable(window->Messages().LastMessage()));
        window->Messages().Forget();
        QTest::mouseClick(child<QCheckBox>(*window, "chRelayOnStart"), Qt::LeftButton);
        QVERIFY(window->Messages().LastMessage().contains("zelr.ini"));
        window->Messages().Forget();
        window->close();
        window.reset();

        QCOMPARE(readFile(precious), before);
        QVERIFY(QFileInfo("data/zelr.ini").isSymLink());
        QCOMPARE(QDir(elsewhere.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"precious.ini"});
        QCOMPARE(QDir("data").entryList({"zelr.ini*"}, QDir::Files | QDir::Hidden | QDir::System),
                 QStringList{"zelr.ini"});
    }

    // A "data" folder others may write to (a shared folder such as /tmp): its settings could point
    // the relay elsewhere, so the user's own folder is used, and the start menu says why.
    void sharedDataFolderIsPassedOver() {
        QTemporaryDir userData;
        const zelrtest::ScopedEnvironment dataHome("XDG_DATA_HOME", userData.path().toUtf8());
        QCOMPARE(::chmod("data", 01777), 0);
        MemoryVault vault;
        auto window = newWindow(vault);

        QCOMPARE(window->DataPath(), userData.path() + "/zelr/");
        auto* note = child<TElidedLabel>(*window, "lbDataFolderNote");
        QVERIFY(note->isVisible());
        QVERIFY2(note->toolTip().contains(QDir::currentPath() + "/data/") && note->toolTip().contains("podem gravar"),
                 qPrintable(note->toolTip()));
        QCOMPARE(QDir("data").entryList(QDir::Files), QStringList{"zelr.ini"}); // nothing written there
        QVERIFY(QFileInfo(userData.path() + "/zelr/Default.backup").isFile());
    }

    void ownDataFolderHasNoNote() {
        MemoryVault vault;
        auto window = newWindow(vault);
        QCOMPARE(window->DataPath(), QDir::currentPath() + "/data/");
        QVERIFY(!child<QLabel>(*window, "lbDataFolderNote")->isVisible());
    }

    // As designed the relay is contacted a few seconds after start-up.
    void relayIsContactedFromStartUp() {
        RelayRig rig(*folder, {});
        QVERIFY2(rig.relay.Start(), qPrintable(rig.relay.ErrorString()));
        auto window = newWindow(rig.vault);
        TZelSimRelay& relay = rig.relay;
        QVERIFY(child<QCheckBox>(*window, "chRelayOnStart")->isChecked());
        QTimer& attempts = relayAttempts(*window);
        QVERIFY(attempts.isActive());
        QCOMPARE(attempts.interval(), zel::rc::kRelayFirstAttemptMs);
        attempts.start(0); // the start delay, passed at once
        QTRY_COMPARE_WITH_TIMEOUT(relay.ConnectionCount(), 1, 3000);
    }

    // With the choice off nothing reaches the relay, during the start delay or after, until the
    // user opens the cloud login page.
    void relayWaitsForACloudLogin() {
        RelayRig rig(*folder, "false");
        QVERIFY2(rig.relay.Start(), qPrintable(rig.relay.ErrorString()));
        auto window = newWindow(rig.vault);
        TZelSimRelay& relay = rig.relay;
        QVERIFY(!child<QCheckBox>(*window, "chRelayOnStart")->isChecked());
        QVERIFY(!relayAttempts(*window).isActive());
        // The window ticks on meanwhile: nothing it does on its own may open the relay.
        QVERIFY(!zelrtest::waitUntil([&] { return relay.ConnectionCount() > 0; }, zel::rc::kRelayFirstAttemptMs + 700));

        QTest::mouseClick(child<QPushButton>(*window, "btConnectCloud"), Qt::LeftButton);
        QTRY_COMPARE_WITH_TIMEOUT(relay.ConnectionCount(), 1, zel::rc::kRelayOpenMs + 2000);
    }

    // The choice on the start menu is kept in zelr.ini and put in force at once.
    void relayChoiceOnTheStartMenu() {
        RelayRig rig(*folder, {});
        QVERIFY2(rig.relay.Start(), qPrintable(rig.relay.ErrorString()));
        auto window = newWindow(rig.vault);
        TZelSimRelay& relay = rig.relay;
        auto* choice = child<QCheckBox>(*window, "chRelayOnStart");

        QTest::mouseClick(choice, Qt::LeftButton);
        QVERIFY(!choice->isChecked());
        QVERIFY(!relayAttempts(*window).isActive());
        QCOMPARE(QSettings("data/zelr.ini", QSettings::IniFormat).value("network/relayonstart").toString(),
                 QString("false"));

        QTest::mouseClick(choice, Qt::LeftButton);
        QVERIFY(choice->isChecked());
        QCOMPARE(QSettings("data/zelr.ini", QSettings::IniFormat).value("network/relayonstart").toString(),
                 QString("true"));
        QTRY_COMPARE_WITH_TIMEOUT(relay.ConnectionCount(), 1, zel::rc::kRelayOpenMs + 2000);
    }
};

QObject* newStartChoicesTest() { return new TestStartChoices; }

#include "tst_startChoices.moc"
