// Edit navigation: frames made once and reused, the unit told about each screen, and the send-back
// that goes to the unit or, with a backup open, only into the backup file.

#include "editSession.h"
#include "fixedText.h"
#include "frameEditItemFixtureTypes.h"
#include "frameEditList.h"
#include "frameEditMenu1.h"
#include "frameEditMenu2.h"
#include "tst_editors.h"

#include <QLineEdit>

using namespace zelrtest;
using namespace zel;
using zel::rc::appcmd::kEndEdit;
using zel::rc::appcmd::kSendPage;
using zel::rc::appcmd::kStartEdit;
using zel::rc::appcmd::kStartEditColor;
using zel::rc::appcmd::kStartEditScene;

void TestEditNavigation::sameStateTwiceDoesNothing() {
    BackupSession s;
    s.openBackup();
    TfrmMain& w = *s.window;
    w.SetAppEditState(aesMenu2);
    w.SetAppEditState(aesListFixtureTypes);
    QCOMPARE(listOf(w)->count(), 1);

    // A second type appears in memory; choosing the same state again must not rebuild the list.
    ZELFIXTURETYPE& type = w.Data().Data.ZELFixtureTypes[1];
    WriteFixedText(QStringLiteral("RGBW"), type.Channels);
    type.ChannelCount = 4;
    w.SetAppEditState(aesListFixtureTypes);
    QCOMPARE(listOf(w)->count(), 1);

    w.SetAppEditState(aesMenu2);
    w.SetAppEditState(aesListFixtureTypes);
    QCOMPARE(listOf(w)->count(), 2);
}

void TestEditNavigation::framesMadeOnceAndKept() {
    BackupSession s;
    TfrmMain& w = *s.window;
    QCOMPARE(w.FrameEdit(), nullptr);
    s.openBackup();
    QVERIFY(w.Screens().Made<TfraEditMenu1>());
    QCOMPARE(w.FrameEdit(), w.Screens().Made<TfraEditMenu1>());
    QCOMPARE(w.Screens().Made<TfraEditList>(), nullptr); // nothing is made before it is needed

    auto* page = childOf<QWidget>(&w, "tbEdit");
    w.SetAppEditState(aesMenu2);
    w.SetAppEditState(aesListFixtures);
    TfraEditList* list = w.Screens().Made<TfraEditList>();
    QVERIFY(list);
    QCOMPARE(titleOf(w), QString("Luminárias"));
    w.SetAppEditState(aesMenu2);
    w.SetAppEditState(aesListColors);
    QCOMPARE(w.Screens().Made<TfraEditList>(), list); // one list for every table
    QCOMPARE(titleOf(w), QString("Cores"));

    // Exactly one frame on the page; the others are hidden, and all belong to the window.
    QVERIFY(page->isAncestorOf(list));
    QVERIFY(list->isVisible());
    QVERIFY(!w.Screens().Made<TfraEditMenu1>()->isVisible());
    QVERIFY(!w.Screens().Made<TfraEditMenu2>()->isVisible());
    QVERIFY(w.isAncestorOf(w.Screens().Made<TfraEditMenu1>()));

    // Leaving the backup sets no frame; the last one stays put until the next entry.
    w.SetAppState(asShowBackupList);
    QCOMPARE(w.AppEditState(), aesNone);
    QCOMPARE(w.FrameEdit(), list);
    TfraEditMenu1* menu = w.Screens().Made<TfraEditMenu1>();
    s.openBackup();
    QCOMPARE(w.Screens().Made<TfraEditMenu1>(), menu);
    QCOMPARE(w.FrameEdit(), menu);
}

void TestEditNavigation::startEditOnEveryEntryOnline() {
    UnitSession s(QStringLiteral("127.0.0.21"));
    QVERIFY(s.enterEdit());
    QVERIFY(s.syncWithUnit());
    // The edit state's own StartEdit and the device menu's.
    QCOMPARE(s.commandCount(kStartEdit), 2);

    struct Step {
        TAppEditState state;
        int startEdits;
    };
    const Step walk[] = {
        {aesMenu2, 0},
        {aesListFixtureTypes, 1},
        {aesListFixtureTypes, 0},
        {aesMenu2, 0},
        {aesListFixtures, 1},
        {aesMenu2, 0},
        {aesListColors, 1},
        {aesMenu2, 0},
        {aesListScenes, 1},
        {aesMenu2, 0},
        {aesListScheduler, 1},
        {aesMenu2, 0},
        {aesMenu1, 1},
        {aesMenu1, 0},
    };
    for (const Step& step : walk) {
        const auto before = s.commandCount(kStartEdit);
        s.window->SetAppEditState(step.state);
        QVERIFY(s.syncWithUnit());
        QVERIFY2(s.commandCount(kStartEdit) - before == step.startEdits,
                 qPrintable(QStringLiteral("edit state %1").arg(int(step.state))));
    }
    QCOMPARE(s.commandCount(kStartEditColor), 0);
    QCOMPARE(s.commandCount(kStartEditScene), 0);
    QVERIFY(s.unit->IsEditing());
}

void TestEditNavigation::backupOpenSendsNothingAndSavesTheFile() {
    UnitSession s(QStringLiteral("127.0.0.23"));
    QVERIFY(s.startedUnit);
    QVERIFY(s.loginAndDownload());
    TfrmMain& w = *s.window;
    const QString lastDataFile = w.Data().LastDataFileName();
    const QByteArray lastData = fileBytes(lastDataFile);
    QCOMPARE(lastData.size(), kImageSize);

    // The connection stays up behind the start menu; nothing of the backup may reach the unit.
    w.SetAppState(asMenu);
    w.Data().SetBackupFile(QStringLiteral("Default"));
    w.SetAppState(asEditBackup);
    QCOMPARE(w.AppEditState(), aesMenu1);
    QCOMPARE(titleOf(w), QString("Backup: Default"));
    w.SetAppEditState(aesMenu2);
    w.SetAppEditState(aesListFixtureTypes);
    clickTool(w, "btAdd");
    QCOMPARE(w.AppEditState(), aesItemFixtureTypes);
    QTest::keyClicks(childOf<QLineEdit>(w.FrameEdit(), "edName"), "rgbw");
    const Byte version = w.Data().Data.ZELBegin.BaseVersion;
    clickTool(w, "btSave");

    QCOMPARE(w.AppState(), asEditBackup);
    QCOMPARE(w.AppEditState(), aesListFixtureTypes);
    QCOMPARE(textsOf(listOf(w)), QStringList({"RGB", "RGBW"}));
    QVERIFY(w.Data().Data.ZELBegin.BaseVersion != version);
    const QByteArray backup = fileBytes(w.Data().BackupFileName(QStringLiteral("Default")));
    QCOMPARE(backup, imageBytes(w.Data()));
    QCOMPARE(fileBytes(lastDataFile), lastData);

    clickTool(w, "btReturn");
    clickTool(w, "btReturn");
    clickTool(w, "btReturn");
    QCOMPARE(w.AppState(), asShowBackupList);
    QVERIFY(s.syncWithUnit());
    QCOMPARE(s.commandCount(kStartEdit), 0);
    QCOMPARE(s.commandCount(kSendPage), 0);
    QCOMPARE(s.commandCount(kEndEdit), 0);
    QVERIFY(s.unit->PagesReceived().isEmpty());
}
