// The offline backup pages: the list of whole backup images, copying under a new name or keeping
// the chosen file, deleting, and the way into and out of the editors.

#include "classOrvantaZELData.h"
#include "frMain.h"
#include "memoryVault.h"
#include "messageService.h"
#include "tst_shellWidgets.h"
#include "workingFolder.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

namespace {

QByteArray image(char fill) { return QByteArray(131072, fill); }

QByteArray readFile(const QString& name) {
    QFile f(name);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

class TestBackupPages : public QObject {
    Q_OBJECT
    std::unique_ptr<zelrtest::WorkingFolder> folder;
    MemoryVault vault;
    std::unique_ptr<TfrmMain> window;

    template <typename T>
    T* onPage(const char* page, const char* name) const {
        return window->findChild<QWidget*>(page)->findChild<T*>(name);
    }
    QStringList listed() const {
        QStringList names;
        auto* list = onPage<QListWidget>("tbEditBackup", "lstBackup");
        for (int i = 0; i < list->count(); ++i)
            names << list->item(i)->text();
        names.sort();
        return names;
    }
    void choose(const QString& name) const {
        auto* list = onPage<QListWidget>("tbEditBackup", "lstBackup");
        QListWidgetItem* item = list->findItems(name, Qt::MatchExactly).value(0);
        QVERIFY(item);
        list->setCurrentItem(item);
        emit list->itemClicked(item);
    }
    void openAs(const QString& chosen, const QString& typed) const {
        window->SetAppState(asShowBackupList);
        choose(chosen);
        QTest::mouseClick(onPage<QPushButton>("tbEditBackup", "btEditBackup"), Qt::LeftButton);
        QCOMPARE(window->AppState(), asCopyBackupFile);
        auto* name = onPage<QLineEdit>("tbEditBackupNewName", "edBackupName");
        QCOMPARE(name->text(), chosen); // the chosen name is proposed
        name->setText(typed);
        QTest::mouseClick(onPage<QPushButton>("tbEditBackupNewName", "btEditBackupCopy"), Qt::LeftButton);
    }

private slots:
    void init() {
        folder = std::make_unique<zelrtest::WorkingFolder>();
        folder->write("data/x.backup", image(1));
        folder->write("data/other.backup", image(2));
        folder->write("data/short.backup", QByteArray(1000, 3));
        folder->write("data/notes.txt", image(4));
        TfrmMain::Options options;
        options.language = "pt";
        options.vault = &vault;
        window = std::make_unique<TfrmMain>(options);
    }
    void cleanup() {
        window.reset();
        folder.reset();
    }

    void listShowsWholeImagesOnly() {
        QTest::mouseClick(window->findChild<QPushButton*>("btEditLocalBackup"), Qt::LeftButton);
        QCOMPARE(window->AppState(), asShowBackupList);
        QCOMPARE(listed(), (QStringList{"Default", "other", "x"}));
        auto* edit = onPage<QPushButton>("tbEditBackup", "btEditBackup");
        auto* remove = onPage<QPushButton>("tbEditBackup", "btDelete");
        QVERIFY(!edit->isEnabled() && !remove->isEnabled());
        choose("x");
        QVERIFY(edit->isEnabled() && remove->isEnabled());
    }

    void removeDeletesAtOnce() {
        window->SetAppState(asShowBackupList);
        choose("other");
        QTest::mouseClick(onPage<QPushButton>("tbEditBackup", "btDelete"), Qt::LeftButton);
        QVERIFY(!QFile::exists("data/other.backup"));
        QCOMPARE(listed(), (QStringList{"Default", "x"}));
        QCOMPARE(window->Messages().OpenBox(), nullptr); // no question asked
    }

    void copyOrKeep_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("edited");      // the backup open afterwards; empty: none
        QTest::addColumn<QStringList>("backups"); // the list afterwards
        QTest::newRow("same name edits in place") << "x" << "x" << QStringList{"Default", "other", "x"};
        QTest::newRow("other letter case edits in place") << "X" << "x" << QStringList{"Default", "other", "x"};
        QTest::newRow("new name makes a copy") << "y" << "y" << QStringList{"Default", "other", "x", "y"};
        QTest::newRow("existing name is refused") << "other" << "" << QStringList{"Default", "other", "x"};
    }
    void copyOrKeep() {
        QFETCH(QString, typed);
        QFETCH(QString, edited);
        QFETCH(QStringList, backups);
        openAs("x", typed);
        if (edited.isEmpty()) {
            QCOMPARE(window->AppState(), asMenu);
            QCOMPARE(window->Messages().LastMessage(),
                     QString::fromUtf8("Não foi possível criar uma cópia do arquivo de backup."));
            QCOMPARE(readFile("data/other.backup"), image(2)); // untouched
        } else {
            QCOMPARE(window->AppState(), asEditBackup);
            QCOMPARE(window->AppEditState(), aesMenu1);
            QCOMPARE(window->Data().BackupFile(), edited);
            QCOMPARE(window->Data().GetByte(500), zel::Byte(1));
            QCOMPARE(readFile("data/" + edited + ".backup"), image(1));
        }
        QCOMPARE(readFile("data/x.backup"), image(1));
        window->SetAppState(asShowBackupList);
        QCOMPARE(listed(), backups);
    }

    void nameRule_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("enabled");
        QTest::newRow("plain") << "show 2" << true;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("slash") << "a/b" << false;
        QTest::newRow("colon") << "a:b" << false;
        QTest::newRow("question mark") << "a?" << false;
    }
    void nameRule() {
        QFETCH(QString, name);
        QFETCH(bool, enabled);
        window->SetAppState(asShowBackupList);
        choose("x");
        QTest::mouseClick(onPage<QPushButton>("tbEditBackup", "btEditBackup"), Qt::LeftButton);
        onPage<QLineEdit>("tbEditBackupNewName", "edBackupName")->setText(name);
        QCOMPARE(onPage<QPushButton>("tbEditBackupNewName", "btEditBackupCopy")->isEnabled(), enabled);
    }

    void editingEndsThroughTheList() {
        openAs("x", "x");
        QCOMPARE(window->AppState(), asEditBackup);
        // The first edit menu names the backup and returns to the list.
        auto* title = window->findChild<QWidget*>("tbEdit")->findChild<QLabel*>("lbHeader");
        QVERIFY(title);
        QCOMPARE(title->text(), QString("Backup: x"));
        QTest::mouseClick(window->findChild<QWidget*>("tbEdit")->findChild<QToolButton*>("btReturn"), Qt::LeftButton);
        QCOMPARE(window->AppState(), asShowBackupList);
        QCOMPARE(window->Data().BackupFile(), QString("x")); // still open until the start menu
        QTest::mouseClick(onPage<QToolButton>("tbEditBackup", "btReturnEditBackup"), Qt::LeftButton);
        QCOMPARE(window->AppState(), asMenu);
        QCOMPARE(window->Data().BackupFile(), QString());
    }

    void backupGoneBeforeOpening() {
        window->SetAppState(asShowBackupList);
        choose("x");
        QTest::mouseClick(onPage<QPushButton>("tbEditBackup", "btEditBackup"), Qt::LeftButton);
        QFile::remove("data/x.backup");
        QTest::mouseClick(onPage<QPushButton>("tbEditBackupNewName", "btEditBackupCopy"), Qt::LeftButton);
        QCOMPARE(window->AppState(), asShowBackupList);
        QCOMPARE(window->Data().BackupFile(), QString());
        QCOMPARE(listed(), (QStringList{"Default", "other"}));
    }
};

QObject* newBackupPagesTest() { return new TestBackupPages; }

#include "tst_backupPages.moc"
