#pragma once
// The editors inside the real main window. A backup session edits the factory default backup
// offline, with no unit anywhere; a unit session logs in to a stand-in unit through the connection
// page and opens the edit page with the window's own edit button.

#include "classOrvantaZELData.h"
#include "classRC.h"
#include "e2eSession.h"
#include "fakeFileDialogs.h"
#include "frameEdit.h"
#include "itemList.h"
#include "memoryVault.h"
#include "messageService.h"
#include "workingFolder.h"

#include <QFile>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include <memory>

namespace zelrtest {

template <typename T>
T* childOf(const QObject* parent, const char* name) {
    return parent ? parent->findChild<T*>(QString::fromLatin1(name)) : nullptr;
}

// What a screen on the edit page looks like from outside.
inline TItemList* listOf(const TfrmMain& window) { return childOf<TItemList>(window.FrameEdit(), "lst"); }
inline QString titleOf(const TfrmMain& window) { return childOf<QLabel>(window.FrameEdit(), "lbHeader")->text(); }
inline QStringList detailsOf(const TItemList* list) {
    QStringList details;
    for (int row = 0; row < list->count(); ++row)
        details << TItemList::Detail(list->item(row));
    return details;
}
inline QStringList textsOf(const TItemList* list) {
    QStringList texts;
    for (int row = 0; row < list->count(); ++row)
        texts << list->item(row)->text();
    return texts;
}
inline void clickRow(TItemList* list, QListWidgetItem* item) {
    QVERIFY(item);
    list->scrollToItem(item);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(item).center());
}
inline void clickTool(const TfrmMain& window, const char* name) {
    auto* button = childOf<QToolButton>(window.FrameEdit(), name);
    QVERIFY2(button, name);
    QTest::mouseClick(button, Qt::LeftButton);
}
// Presses a button of the open message box.
inline void answerBox(const TfrmMain& window, QMessageBox::StandardButton which) {
    QMessageBox* box = window.Messages().OpenBox();
    QVERIFY(box);
    QTest::mouseClick(box->button(which), Qt::LeftButton);
}
// Answers the unsaved-changes question: "btAnswerSave", "btAnswerDiscard" or "btAnswerContinue".
inline void answerUnsaved(const TfrmMain& window, const char* answer) {
    QMessageBox* box = window.Messages().OpenBox();
    QVERIFY(box);
    auto* button = box->findChild<QPushButton*>(QString::fromLatin1(answer));
    QVERIFY2(button, answer);
    QTest::mouseClick(button, Qt::LeftButton);
}

inline QByteArray imageBytes(const TOrvantaZELData& data) {
    return QByteArray(reinterpret_cast<const char*>(data.Bytes()), zel::kImageSize);
}
inline QByteArray fileBytes(const QString& name) {
    QFile file(name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The factory default backup, edited offline.
class BackupSession {
public:
    BackupSession() {
        TfrmMain::Options options;
        options.language = QStringLiteral("pt");
        options.vault = &vault;
        options.fileDialogs = &fileDialogs;
        window = std::make_unique<TfrmMain>(options);
        window->show();
    }
    // Opens the backup as the copy page does when the name is kept, and shows the device menu.
    void openBackup(const QString& name = QStringLiteral("Default")) const {
        window->Data().SetBackupFile(name);
        window->SetAppState(asEditBackup);
    }
    QString backupFile(const QString& name = QStringLiteral("Default")) const {
        return window->Data().BackupFileName(name);
    }

    WorkingFolder folder;
    MemoryVault vault;
    FakeFileDialogs fileDialogs;
    std::unique_ptr<TfrmMain> window;
};

// A stand-in unit on a loopback address of the test's own, logged in with the admin password.
class UnitSession : public E2eSession {
public:
    explicit UnitSession(const QString& address, const QByteArray& extraSettings = {})
        : E2eSession(address, {}, extraSettings) {
        window->show();
    }

    // Login, download, then the scene list's edit button.
    bool enterEdit() {
        if (!startedUnit || !loginAndDownload())
            return false;
        QTest::mouseClick(child<QToolButton>("btEdit"), Qt::LeftButton);
        return window->AppState() == asConnectedEditHere && window->AppEditState() == aesMenu1;
    }
    // Everything the window sent before this call has reached the unit when it returns true. The
    // marker is a command that no screen under test sends, so nothing else can be taken for it.
    bool syncWithUnit() const {
        const auto markers = commandCount(zel::rc::appcmd::kStartDMXTest);
        window->RC().StartDMXTest();
        return QTest::qWaitFor([&] { return commandCount(zel::rc::appcmd::kStartDMXTest) > markers; }, 5000);
    }
    qsizetype commandCount(zel::rc::Byte code) const { return unit->CommandsWithCode(code).size(); }
};

} // namespace zelrtest
