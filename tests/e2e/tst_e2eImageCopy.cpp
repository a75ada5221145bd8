// A copy of the unit's image that carries the unit's change counter but not its content (the
// counter is one byte and wraps; a unit can come back with another image under the same counter)
// never ends up on the unit or in a backup; a restore keeps the unit's passwords unless the user
// chooses the backup's; a backup the unit could not use never goes to it. Each case compares the
// unit's image byte for byte with what the user asked for.

#include "backupList.h"
#include "classOrvantaZELData.h"
#include "e2eSession.h"
#include "frameEdit.h"
#include "passwordDigest.h"
#include "unitHistory.h"

#include <QCheckBox>
#include <QListWidget>
#include <QMessageBox>

#include <cctype>
#include <cstddef>
#include <cstring>

using namespace zelrtest;

namespace {

constexpr int kColorsFirstPage = zel::pageOfOffset(int(offsetof(zel::ZELDATA, ZELColors)));
constexpr int kColorsPageCount =
    zel::pageOfOffset(int(offsetof(zel::ZELDATA, ZELColors) + sizeof(zel::ZELDATA::ZELColors) - 1)) - kColorsFirstPage;

QByteArray bytesOf(const zel::ZELDATA& image) {
    return QByteArray(reinterpret_cast<const char*>(&image), sizeof image);
}

void answerBox(const TfrmMain& window, QMessageBox::StandardButton which) {
    QMessageBox* box = window.Messages().OpenBox();
    QVERIFY(box);
    QVERIFY(box->button(which));
    QTest::mouseClick(box->button(which), Qt::LeftButton);
}

void setCounter(zel::ZELDATA& image, int counter) {
    image.ZELBegin.BaseVersion = zel::Byte(counter);
    image.ZELEnd.BaseVersion = zel::Byte(counter);
}

// Logs in once so that the unit's image is stored as its last data, logs out, and changes the unit
// behind the program's back without moving its counter (as 246 edits by another remote would, or
// a replaced unit); then logs in again. The program finds a last data file of the unit's counter.
bool loginOverAStaleCopy(E2eSession& s) {
    if (!s.loginAndDownload())
        return false;
    s.window->StartAgain();
    zel::ZELDATA& unit = s.unit->Store().Data;
    unit.ZELColors[1].Red = 77;         // page 4
    unit.ZELScenes[5].StepFade ^= 0x5A; // a scene page
    s.unit->SaveImage();
    s.unit->ClearRecords();
    s.startLocalLogin(kAdminPassword);
    // The edit button shows once the unit's status named the stored copy's counter.
    return s.waitForState(asConnectedShowList) && waitUntil([&] { return s.window->StoreHoldsUnitImage(); }, 10000) &&
           s.unit->PagesRequested().isEmpty();
}

void writeBackup(const E2eSession& s, const QString& name, const zel::ZELDATA& image) {
    QFile file(s.window->Data().BackupFileName(name));
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytesOf(image)), qint64(sizeof image));
}

// The upload after a restore or an edit is through: the window is back on the edit menu.
bool waitForUploadDone(const E2eSession& s) {
    return waitUntil(
        [&] {
            return !s.unit->PagesReceived().isEmpty() && s.window->AppState() == asConnectedEditHere &&
                   s.window->AppEditState() == aesMenu1;
        },
        20000);
}

void restoreFromScreen(E2eSession& s, const QString& name, bool backupPasswords) {
    s.window->SetAppState(asConnectedEditHere);
    s.window->SetAppEditState(aesRestore);
    QWidget* screen = s.window->FrameEdit();
    auto* list = screen->findChild<TBackupList*>(QStringLiteral("lst"));
    QVERIFY(list);
    QVERIFY2(list->Choose(name), qPrintable(name));
    screen->findChild<QCheckBox*>(QStringLiteral("ckBackupPasswords"))->setChecked(backupPasswords);
    QTest::mouseClick(screen->findChild<QPushButton*>(QStringLiteral("btRestore")), Qt::LeftButton);
}

class TestImageCopy : public QObject {
    Q_OBJECT
private slots:
    // The user changes colour 1's green in the colour editor; the program's copy still has the red
    // another remote changed. The unit ends with the other remote's red and the user's green.
    void editOverAStaleCopyKeepsWhatOthersChanged() {
        E2eSession s("127.0.0.91");
        QVERIFY(loginOverAStaleCopy(s));
        QByteArray expected = s.unitImage();
        s.window->Data().Data.ZELColors[1].Green = 123;
        s.saveLikeAnEditor(kColorsFirstPage, kColorsPageCount);
        QVERIFY2(waitForUploadDone(s), qPrintable(s.lastMessage()));
        QCOMPARE(s.lastMessage(), QString());
        zel::ZELDATA want;
        std::memcpy(&want, expected.constData(), sizeof want);
        want.ZELColors[1].Green = 123;
        setCounter(want, s.window->Data().Data.ZELBegin.BaseVersion);
        QCOMPARE(s.unitImage(), bytesOf(want));
        // The copy was found stale: once the unit is free again, its image is read again.
        s.window->SetAppState(asConnectedEndEdit);
        QVERIFY(waitUntil([&] { return s.unit->PagesRequested().size() >= zel::kPageCount; }, 20000));
        QVERIFY(s.waitForState(asConnectedShowList, 20000));
        QCOMPARE(bytesOf(s.window->Data().Data), s.unitImage());
    }

    // A restore over a copy it cannot vouch for reads the unit first: the question tells what really
    // changes, only those pages go, and the unit holds the backup whole.
    void restoreOverAStaleCopyReadsTheUnitFirst() {
        E2eSession s("127.0.0.92");
        QVERIFY(loginOverAStaleCopy(s));
        zel::ZELDATA backup;
        std::memcpy(&backup, s.unitImage().constData(), sizeof backup);
        backup.ZELColors[1].Red = 0; // what the program's stale copy has
        backup.ZELScenes[9].StepFade ^= 0x11;
        writeBackup(s, QStringLiteral("show"), backup);
        const int counter = s.unit->Image().ZELBegin.BaseVersion;
        restoreFromScreen(s, QStringLiteral("show"), false);
        QVERIFY(waitUntil([&] { return s.window->Messages().OpenBox() != nullptr; }, 20000));
        QCOMPARE(s.unit->PagesRequested().size(), zel::kPageCount);
        const QString summary = s.window->Messages().OpenBox()->informativeText();
        QVERIFY2(summary.contains(QString::fromUtf8("Cores")), qPrintable(summary));
        answerBox(*s.window, QMessageBox::Yes);
        s.window->Messages().Forget();
        QVERIFY(waitForUploadDone(s));
        QCOMPARE(s.lastMessage(), QString());
        // Colour 1 (page 4) and scene 9, between the marker pages.
        QCOMPARE(s.unit->PagesReceived().size(), 4);
        zel::ZELDATA want = backup;
        setCounter(want, counter == 255 ? 9 : counter + 1);
        QCOMPARE(s.unitImage(), bytesOf(want));
    }

    // The window's download, an editor's save and a restore each add a version of what the unit holds,
    // with the window's own words for how it came; a history that cannot be used is told once.
    void historyRecordsEveryImageLearnt_data() {
        QTest::addColumn<bool>("damaged");
        QTest::newRow("history") << false;
        QTest::newRow("damaged history") << true;
    }
    void historyRecordsEveryImageLearnt() {
        QFETCH(bool, damaged);
        E2eSession s("127.0.0.95");
        const QString file = s.window->DataPath() + QStringLiteral("history.sqlite");
        if (damaged) {
            QFile garbage(file);
            QVERIFY(garbage.open(QIODevice::WriteOnly));
            garbage.write(QByteArray(8192, 'z'));
        }
        const auto origins = [&] {
            QStringList keys;
            for (const zel::history::TVersionEntry& v : zel::history::THistoryStore(file).Versions(kUnitId))
                keys.append(zel::history::OriginKey(v.origin));
            return keys;
        };
        QVERIFY(s.loginAndDownload());
        QCOMPARE(s.lastMessage().contains(QString::fromUtf8("danificado")), damaged);
        s.window->Messages().Forget();
        s.changeStorePages(kColorsFirstPage, kColorsFirstPage);
        s.saveLikeAnEditor(kColorsFirstPage, 1);
        QVERIFY(waitForUploadDone(s));
        zel::ZELDATA backup;
        std::memcpy(&backup, s.unitImage().constData(), sizeof backup);
        backup.ZELScenes[9].StepFade ^= 0x11;
        writeBackup(s, QStringLiteral("show"), backup);
        s.unit->ClearRecords();
        restoreFromScreen(s, QStringLiteral("show"), false);
        QVERIFY(waitUntil([&] { return s.window->Messages().OpenBox() != nullptr; }, 20000));
        answerBox(*s.window, QMessageBox::Yes);
        s.window->Messages().Forget();
        QVERIFY(waitForUploadDone(s));
        // Told once: nothing more after the first time.
        QCOMPARE(s.lastMessage(), QString());
        if (damaged) {
            QCOMPARE(QFile(file).size(), 8192);
            return;
        }
        QCOMPARE(origins(), (QStringList{"restored", "sent", "downloaded"}));
        const zel::history::THistoryStore store(file);
        QCOMPARE(bytesOf(*store.LoadImage(store.Versions(kUnitId).first().id)), s.unitImage());
        QCOMPARE(store.Unit(kUnitId)->lastAddress, QStringLiteral("127.0.0.95"));
    }

    // A backup made over a stored copy reads the unit first.
    void backupReadsTheUnit() {
        E2eSession s("127.0.0.93");
        QVERIFY(loginOverAStaleCopy(s));
        s.window->SetAppState(asConnectedEditHere);
        s.window->SetAppEditState(aesBackup);
        s.child<QLineEdit>("edbackupName")->setText(QStringLiteral("tonight"));
        QTest::mouseClick(s.child<QPushButton>("btDoBackup"), Qt::LeftButton);
        QVERIFY(waitUntil([&] { return s.window->Messages().LastMessage().contains(QString::fromUtf8("sucesso")); },
                          20000));
        QCOMPARE(s.unit->PagesRequested().size(), zel::kPageCount);
        QFile file(s.window->Data().BackupFileName(QStringLiteral("tonight")));
        QVERIFY(file.open(QIODevice::ReadOnly));
        TOrvantaZELData want;
        std::memcpy(&want.Data, s.unitImage().constData(), sizeof want.Data);
        want.WriteDefaultPasswords();
        QCOMPARE(file.readAll(), bytesOf(want.Data));
        QCOMPARE(s.window->AppEditState(), aesMenu1);
    }

    // By default the unit keeps its own passwords; the backup's only when the user ticks them.
    void restoreKeepsTheUnitsPasswords_data() {
        QTest::addColumn<bool>("backupPasswords");
        QTest::newRow("unit's passwords kept") << false;
        QTest::newRow("backup's passwords chosen") << true;
    }
    void restoreKeepsTheUnitsPasswords() {
        QFETCH(bool, backupPasswords);
        E2eSession s("127.0.0.94");
        const QString secret = QStringLiteral("secret-admin-1");
        zel::ZELDATA& unit = s.unit->Store().Data;
        std::memcpy(unit.ZELConfigs.PasswordAdmin, zel::PasswordDigest(secret).constData(), zel::kPasswordDigestWidth);
        s.unit->SaveImage();
        QVERIFY(s.loginAndDownload(secret));
        const QByteArray unitBefore = s.unitImage();
        TOrvantaZELData backup; // factory image: the default passwords
        backup.WriteDefaultPasswords();
        backup.Data.ZELColors[2].Blue = 11;
        writeBackup(s, QStringLiteral("factory"), backup.Data);
        restoreFromScreen(s, QStringLiteral("factory"), backupPasswords);
        QMessageBox* box = s.window->Messages().OpenBox();
        QVERIFY(box);
        QCOMPARE(box->informativeText().contains(QString::fromUtf8("continuam valendo")), !backupPasswords);
        answerBox(*s.window, QMessageBox::Yes);
        QVERIFY(waitForUploadDone(s));
        QCOMPARE(s.unit->Image().ZELColors[2].Blue, zel::Byte(11));
        const zel::ZELCONFIG& after = s.unit->Image().ZELConfigs;
        zel::ZELDATA before;
        std::memcpy(&before, unitBefore.constData(), sizeof before);
        const zel::ZELCONFIG& want = backupPasswords ? backup.Data.ZELConfigs : before.ZELConfigs;
        QCOMPARE(QByteArray(reinterpret_cast<const char*>(after.PasswordAdmin), zel::kPasswordDigestWidth),
                 QByteArray(reinterpret_cast<const char*>(want.PasswordAdmin), zel::kPasswordDigestWidth));
        QCOMPARE(QByteArray(reinterpret_cast<const char*>(after.PasswordExec), zel::kPasswordDigestWidth),
                 QByteArray(reinterpret_cast<const char*>(want.PasswordExec), zel::kPasswordDigestWidth));
    }

    // Nothing the program would refuse to read, and nothing no password logs in to, goes to a unit.
    void unsoundBackupIsNeverRestored_data() {
        QTest::addColumn<QString>("fault");
        QTest::newRow("format number 1") << "format";
        QTest::newRow("markers differ") << "markers";
        QTest::newRow("upper-case digest") << "digest";
        QTest::newRow("random bytes") << "random";
    }
    void unsoundBackupIsNeverRestored() {
        QFETCH(QString, fault);
        E2eSession s("127.0.0.95");
        QVERIFY(s.loginAndDownload());
        TOrvantaZELData backup;
        backup.WriteDefaultPasswords();
        if (fault == "format")
            backup.Data.ZELBegin.ZELVersion = 1;
        if (fault == "markers")
            ++backup.Data.ZELEnd.BaseVersion;
        if (fault == "digest")
            for (zel::Byte& c : backup.Data.ZELConfigs.PasswordAdmin)
                c = zel::Byte(std::toupper(c));
        if (fault == "random") {
            quint32 seed = 7;
            for (zel::Byte* b = reinterpret_cast<zel::Byte*>(&backup.Data); b < backup.Bytes() + zel::kImageSize; ++b)
                *b = zel::Byte((seed = seed * 1103515245u + 12345u) >> 24);
        }
        writeBackup(s, QStringLiteral("bad"), backup.Data);
        const QByteArray before = s.unitImage();
        s.unit->ClearRecords();
        restoreFromScreen(s, QStringLiteral("bad"), true);
        QVERIFY2(s.lastMessage().contains(QString::fromUtf8("não pode ser restaurado")), qPrintable(s.lastMessage()));
        // Refused before any question: nothing is under way.
        QCOMPARE(s.window->AppState(), asConnectedEditHere);
        QVERIFY(s.unit->PagesReceived().isEmpty());
        QCOMPARE(s.unitImage(), before);
    }
};

} // namespace

QTEST_MAIN(TestImageCopy)

#include "tst_e2eImageCopy.moc"
