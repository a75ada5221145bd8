// The history screens in the window: the versions a download and a save add, one put back on the
// unit from the history screen or by "Desfazer" right after the save (only the pages that differ
// go), a history the program refuses, and the history read offline with a backup open.

#include "actionNote.h"
#include "backupFiles.h"
#include "changeList.h"
#include "editSession.h"
#include "emptyState.h"
#include "historyRecorder.h"
#include "tst_settings.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>

using namespace zelrtest;
using namespace zel::history;

namespace {

QByteArray imageOf(const zel::ZELDATA& image) {
    return QByteArray(reinterpret_cast<const char*>(&image), sizeof image);
}
void setCounter(zel::ZELDATA& image, zel::Byte counter) {
    image.ZELBegin.BaseVersion = counter;
    image.ZELEnd.BaseVersion = counter;
}
QPushButton* buttonOf(const TfrmMain& w, const char* name) { return childOf<QPushButton>(w.FrameEdit(), name); }

void openFromMenu(const TfrmMain& w, const char* tag, TAppEditState expected) {
    clickRow(listOf(w), listOf(w)->ItemWithTag(QString::fromLatin1(tag)));
    QCOMPARE(w.AppEditState(), expected);
}

// A save through a settings page: the first DMX universe's Art-Net output turned over.
void saveUniverses(UnitSession& s) {
    TfrmMain& w = *s.window;
    w.SetAppEditState(aesUDMX);
    auto* box = w.FrameEdit()->findChild<QCheckBox*>(QStringLiteral("ckArtNet1"));
    QVERIFY(box);
    box->setChecked(!box->isChecked());
    QVERIFY(s.syncWithUnit());
    s.unit->ClearRecords();
    QTest::mouseClick(buttonOf(w, "btSend"), Qt::LeftButton);
    QTRY_COMPARE_WITH_TIMEOUT(w.AppEditState(), aesMenu1, 10000);
}

QString historyFile(const TfrmMain& w) { return THistoryStore::FileIn(w.DataPath()); }

} // namespace

void TestUnitHistory::revertBringsTheVersionBack_data() {
    QTest::addColumn<bool>("byUndo"); // "Desfazer" on the note, else the history screen
    QTest::addColumn<bool>("byKey");  // Ctrl+Z while the note stands, else a click on it
    QTest::newRow("from the history screen") << false << false;
    QTest::newRow("Desfazer right after the save") << true << false;
    QTest::newRow("Ctrl+Z right after the save") << true << true;
}

void TestUnitHistory::revertBringsTheVersionBack() {
    QFETCH(bool, byUndo);
    QFETCH(bool, byKey);
    UnitSession s(byKey    ? QStringLiteral("127.0.0.224")
                  : byUndo ? QStringLiteral("127.0.0.221")
                           : QStringLiteral("127.0.0.222"));
    QVERIFY(s.enterEdit());
    TfrmMain& w = *s.window;
    const zel::ZELDATA downloaded = w.Data().Data;
    saveUniverses(s);
    QCOMPARE(s.unit->PagesReceived(), QList<int>({0, 124, 1023}));
    TActionNote& note = w.UndoNote();
    QVERIFY(note.isVisible());
    QCOMPARE(note.Button()->text(), QStringLiteral("Desfazer"));

    if (byUndo) {
        s.unit->ClearRecords();
        if (byKey)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Z, Qt::ControlModifier);
        else
            QTest::mouseClick(note.Button(), Qt::LeftButton);
        QVERIFY(!note.isVisible());
        QCOMPARE(w.AppEditState(), aesHistoryVersion);
    } else {
        openFromMenu(w, "history", aesHistory);
        // Any move to another screen takes the note away.
        QVERIFY(!note.isVisible());
        TItemList* versions = listOf(w);
        QCOMPARE(versions->count(), 2);
        QVERIFY(versions->item(0)->text().endsWith(QStringLiteral("enviada por este programa")));
        QVERIFY(versions->item(1)->text().endsWith(QStringLiteral("lida do ZEL")));
        QCOMPARE(TItemList::Detail(versions->item(1)), QString::fromUtf8("Primeira versão guardada"));
        QVERIFY(!TItemList::Detail(versions->item(0)).isEmpty());
        clickRow(versions, versions->item(1));
        QTest::mouseClick(buttonOf(w, "btOpenVersion"), Qt::LeftButton);
        QCOMPARE(w.AppEditState(), aesHistoryVersion);
        // Compared with the save after it: the one universe that changed.
        const TChangeList* changes = childOf<TChangeList>(w.FrameEdit(), "lstChanges");
        QVERIFY(!changes->Lines().isEmpty());
        s.unit->ClearRecords();
        QTest::mouseClick(buttonOf(w, "btRestore"), Qt::LeftButton);
    }
    // The question names what changes; "Sim" sends it.
    QVERIFY(w.Messages().OpenBox());
    answerBox(w, QMessageBox::Yes);
    QTRY_COMPARE_WITH_TIMEOUT(w.AppEditState(), aesHistory, 10000);
    QCOMPARE(w.AppState(), asConnectedEditHere);

    // Only the page that differs went, and the unit holds the downloaded image again, under a
    // counter that moved on.
    QCOMPARE(s.unit->PagesReceived(), QList<int>({0, 124, 1023}));
    zel::ZELDATA expected = downloaded;
    setCounter(expected, s.unit->Image().ZELBegin.BaseVersion);
    QVERIFY(expected.ZELBegin.BaseVersion != downloaded.ZELBegin.BaseVersion);
    QCOMPARE(imageOf(s.unit->Image()), imageOf(expected));
    // Recorded as reverted, newest first, and no "Desfazer" after a revert.
    TItemList* versions = listOf(w);
    QCOMPARE(versions->count(), 3);
    QVERIFY(versions->item(0)->text().endsWith(QString::fromUtf8("versão anterior restaurada")));
    QVERIFY(!note.isVisible());
}

// A history file that is not one: the screen says the store's own words, saves go on.
void TestUnitHistory::refusedHistoryTold() {
    UnitSession s(QStringLiteral("127.0.0.223"));
    TfrmMain& w = *s.window;
    {
        QFile junk(historyFile(w));
        QVERIFY(junk.open(QIODevice::WriteOnly));
        junk.write(QByteArray(4096, 'x'));
    }
    QVERIFY(s.enterEdit());
    const QString why = w.History().Store().OpenError();
    QVERIFY(!why.isEmpty());
    w.Messages().Forget();
    openFromMenu(w, "history", aesHistory);
    QCOMPARE(childOf<TEmptyState>(w.FrameEdit(), "pnEmpty")->Text(), why);
    QVERIFY(!buttonOf(w, "btOpenVersion")->isEnabled());

    clickTool(w, "btReturn");
    saveUniverses(s);
    QCOMPARE(s.unit->PagesReceived(), QList<int>({0, 124, 1023}));
    QVERIFY(!w.UndoNote().isVisible());
    QCOMPARE(fileBytes(historyFile(w)), QByteArray(4096, 'x'));
}

// With a backup open and no unit at hand: any unit of the history, its versions, one exported as
// a backup; putting one back is not offered.
void TestUnitHistory::offlineHistoryOfAnyUnit() {
    BackupSession offline;
    TfrmMain& w = *offline.window;
    zel::ZELDATA first = w.Data().Data;
    zel::ZELDATA second = first;
    ++second.ZELColors[0].Name[0];
    {
        THistoryStore store(historyFile(w));
        QVERIFY(store.IsOpen());
        const QDateTime start = QDateTime::currentDateTimeUtc().addDays(-1);
        QCOMPARE(store.AddVersion({QStringLiteral("a000000001"), {}, {}}, first, TOrigin::Downloaded, start).kind,
                 TAddResult::Added);
        QCOMPARE(
            store.AddVersion({QStringLiteral("a000000001"), {}, {}}, second, TOrigin::Sent, start.addSecs(60)).kind,
            TAddResult::Added);
        QCOMPARE(store.AddVersion({QStringLiteral("b000000002"), {}, {}}, first, TOrigin::Imported, start).kind,
                 TAddResult::Added);
    }
    offline.openBackup();
    openFromMenu(w, "history", aesHistory);
    auto* units = childOf<QComboBox>(w.FrameEdit(), "cbUnit");
    QVERIFY(units->isVisible());
    QCOMPARE(units->count(), 2);
    units->setCurrentIndex(units->findData(QStringLiteral("a000000001")));
    emit units->activated(units->currentIndex());
    QCOMPARE(listOf(w)->count(), 2);
    units->setCurrentIndex(units->findData(QStringLiteral("b000000002")));
    emit units->activated(units->currentIndex());
    QCOMPARE(listOf(w)->count(), 1);
    units->setCurrentIndex(units->findData(QStringLiteral("a000000001")));
    emit units->activated(units->currentIndex());

    clickRow(listOf(w), listOf(w)->item(0));
    QTest::keyClick(listOf(w), Qt::Key_Return);
    QCOMPARE(w.AppEditState(), aesHistoryVersion);
    QVERIFY(!buttonOf(w, "btRestore")->isVisible());
    // Compared with the version before it: the colour's name.
    QCOMPARE(childOf<TChangeList>(w.FrameEdit(), "lstChanges")->Lines().size(), 1);

    childOf<QLineEdit>(w.FrameEdit(), "edName")->setText(QStringLiteral("from-history"));
    QTest::mouseClick(buttonOf(w, "btExport"), Qt::LeftButton);
    const auto exported = zel::ReadWholeImageFile(w.Data().BackupFileName(QStringLiteral("from-history")));
    QVERIFY(exported);
    QCOMPARE(exported->ZELColors[0].Name[0], second.ZELColors[0].Name[0]);
    QCOMPARE(exported->ZELScenes[0].Name[0], second.ZELScenes[0].Name[0]);
}
