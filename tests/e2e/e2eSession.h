#pragma once
// The whole program against stand-ins: a main window in a fresh working folder and a stand-in unit
// on a loopback address of its own, logged in through the real connection page.

#include "appStates.h"
#include "classRC.h"
#include "classRCCommandRouterRemote.h"
#include "eventLoopWait.h"
#include "fakeFileDialogs.h"
#include "frMain.h"
#include "memoryVault.h"
#include "messageService.h"
#include "workingFolder.h"
#include "zelClock.h"
#include "zelSession.h"
#include "zelSimUnit.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSize>
#include <QTest>

#include <memory>

namespace zelrtest {

// Admin and run-only passwords of the factory default image.
inline const QString kAdminPassword = QStringLiteral("qarbeno507");
inline const QString kExecPassword = QStringLiteral("qarbeno");
inline const QString kUnitId = QStringLiteral("a123456789");

// The size each session's window starts with; empty: the window's own (the portrait size). A test
// program sets it to run its tests again in the window's other arrangement.
inline QSize& SessionWindowSize() {
    static QSize size;
    return size;
}
// The language of a session that names none.
inline QString& SessionLanguage() {
    static QString language = QStringLiteral("pt");
    return language;
}

class E2eSession {
public:
    // unitAddress: a loopback address only this test uses; extraSettings go into zelr.ini.
    explicit E2eSession(const QString& unitAddress, TZelSimUnitConfig unitConfig = {},
                        const QByteArray& extraSettings = {}, const QString& language = {})
        : folder(extraSettings) {
        unitConfig.address = QHostAddress(unitAddress);
        unitConfig.imageFile = folder.path() + QStringLiteral("/unit.image");
        unitConfig.restartDelayMs = 200;
        unit = std::make_unique<TZelSimUnit>(unitConfig);
        startedUnit = unit->Start();
        TfrmMain::Options options;
        options.language = language.isEmpty() ? SessionLanguage() : language;
        options.vault = &vault;
        options.fileDialogs = &fileDialogs;
        window = std::make_unique<TfrmMain>(options);
        if (SessionWindowSize().isValid())
            window->resize(SessionWindowSize());
    }
    ~E2eSession() {
        window.reset(); // the window's sockets go before the unit they talk to
        unit.reset();
    }

    template <typename T>
    T* child(const char* name) const {
        return window->findChild<T*>(QString::fromLatin1(name));
    }
    QString waitText() const { return child<QLabel>("lbWaitMessage")->text(); }
    QString lastMessage() const { return window->Messages().LastMessage(); }

    // Types the unit's address and a password on the local page and presses "Conectar".
    void startLocalLogin(const QString& password) {
        window->SetAppState(asWaitLocalLogin);
        child<QLineEdit>("edLocalIP")->setText(unit->Config().address.toString());
        child<QLineEdit>("edLocalPassword")->setText(password);
        QTest::mouseClick(child<QPushButton>("btLocalConnect"), Qt::LeftButton);
    }

    bool waitForState(TAppState state, int timeoutMs = 10000) const {
        return waitUntil([&] { return window->AppState() == state; }, timeoutMs);
    }

    // Logs in with the admin password and waits for the scene list after the first download.
    bool loginAndDownload(const QString& password = kAdminPassword) {
        startLocalLogin(password);
        const bool ok = waitUntil(
            [&] { return window->AppState() == asConnectedShowList && unit->PagesRequested().size() >= 1024; }, 20000);
        if (!ok)
            qWarning() << "login and download stopped in state" << window->AppState() << "after"
                       << unit->PagesRequested().size() << "pages; last message:" << lastMessage();
        return ok;
    }

    // What an editor does after its save: send back the pages startPage to startPage + pageCount,
    // under a raised counter.
    void saveLikeAnEditor(int startPage, int pageCount) const {
        window->SetAppState(asConnectedEditHere);
        window->SendEdit(aesMenu1, [&] { return TEditPages{{startPage, startPage + pageCount}}; });
    }

    // Changes one byte of each page from first to last in the store's image, as edits there would,
    // so that an upload has those pages to send.
    void changeStorePages(int first, int last) const {
        auto* bytes = window->Data().Bytes();
        for (int page = first; page <= last; ++page)
            ++bytes[zel::pageOffset(page) + zel::kPageSize / 2];
    }

    QByteArray unitImage() const {
        return QByteArray(reinterpret_cast<const char*>(&unit->Image()), sizeof unit->Image());
    }

    // A state is entered with its tick counter at -1, so a time-out of "more than N ticks" needs
    // N + 2 ticks after the entry.
    void playTicks(int count) const {
        for (int i = 0; i < count; ++i)
            window->tmrTickTimer();
    }

    // Asks the unit for its status and waits until it is in and a tick has taken it. The unit
    // answers in order, so whatever it was sent before has been handled by then, and whatever the
    // window does on a status has been done.
    bool takeNextStatus() const {
        const auto& router = window->RC().RCCommandRouterRemote();
        const int before = router.StatusesReceived();
        if (!window->RC().HelloAndGetStatus())
            return false;
        if (!waitUntil([&] { return router.StatusesReceived() > before; }, 5000))
            return false;
        playTicks(1);
        return true;
    }

    // Moves the program's clock on by ms (it stays frozen there until the test's cleanup) and plays
    // one tick: the session's time-outs run on that clock.
    void passTime(qint64 ms) const {
        zel::clock::freezeAt(zel::clock::now().addMSecs(ms));
        playTicks(1);
    }

    WorkingFolder folder;
    MemoryVault vault;
    FakeFileDialogs fileDialogs;
    std::unique_ptr<TZelSimUnit> unit;
    std::unique_ptr<TfrmMain> window;
    bool startedUnit = false;
};

} // namespace zelrtest
