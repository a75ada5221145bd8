// The offline backup pages: the list of whole backup images, copying under a new name or keeping
// the chosen file, deleting, and the way into and out of the editors.

#include "classOrvantaZELData.h"
#include "frMain.h"
#include "memoryVault.h"
#include "messageService.h"
#include "tst_shellWidgets.h"
#include "workingFolder.h"

#include <QDir>
#include <QLabel>
#include <QMessageBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

namespace {

// A whole-size image filled with one byte, so any byte read back, such as byte 500, tells which
// file it came from.
QByteArray image(char fill) { return QByteArray(131072, fill); }

// The factory image's row text: its name with a note that it is the factory image.
const QString kDefaultRow = QString::fromUtf8("Default (imagem de fábrica)");

// Gives an empty array when the file cannot be opened.
QByteArray readFile(const QString& name) {
    QFile f(name);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

// Each test function gets a fresh working folder holding two whole images, a short file and a text
// file of whole size, plus a new Portuguese window; cleanup removes the window before its folder.
class TestBackupPages : public QObject {
    Q_OBJECT
    std::unique_ptr<zelrtest::WorkingFolder> folder;
    // Shared by every test function; the window keeps its address.
    MemoryVault vault;
    std::unique_ptr<TfrmMain> window;

    template <typename T>
    T* onPage(const char* page, const char* name) const {
        return window->findChild<QWidget*>(page)->findChild<T*>(name);
    }
    // The rows as shown; the factory image's row says what it is.
    QStringList listed() const {
        auto* list = onPage<QListWidget>("tbEditBackup", "lstBackup");
        QStringList names;
        for (int i = 0; i < list->count(); ++i)
            names << list->item(i)->text();
        names.sort();
        return names;
    }
    // Matches the exact text, or the name followed by " (", so "Default" finds the factory row;
    // with several matches the last one wins. itemClicked is emitted by hand because
    // setCurrentItem does not emit it, and the page reacts to the click.
    void choose(const QString& name) const {
        auto* list = onPage<QListWidget>("tbEditBackup", "lstBackup");
        QListWidgetItem* item = nullptr;
        for (int i = 0; i < list->count(); ++i)
            if (list->item(i)->text() == name || list->item(i)->text().startsWith(name + " ("))
                item = list->item(i);
        QVERIFY2(item, qPrintable(name));
        list->setCurrentItem(item);
        emit list->itemClicked(item);
    }
    void clickOnList(const char* button) const {
        QTest::mouseClick(onPage<QPushButton>("tbEditBackup", button), Qt::LeftButton);
    }
    void answer(QMessageBox::StandardButton which) const {
        QMessageBox* box = window->Messages().OpenBox();
        QVERIFY(box);
        QTest::mouseClick(box->button(which), Qt::LeftButton);
    }
    // From the list: chooses a backup, opens the name page, checks that the chosen name is
    // proposed, types a name and presses copy; the resulting state is left for the caller to
    // check.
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
        // x is filled with 1 and other with 2; the short file and the .txt file must never be
        // listed.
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
        // The 1000-byte file and notes.txt are not rows; only whole .backup images and the factory
        // row are.
        QCOMPARE(listed(), (QStringList{kDefaultRow, "other", "x"}));
        auto* edit = onPage<QPushButton>("tbEditBackup", "btEditBackup");
        auto* remove = onPage<QPushButton>("tbEditBackup", "btDelete");
        // Edit and delete stay off until a row is chosen.
        QVERIFY(!edit->isEnabled() && !remove->isEnabled());
        choose("x");
        QVERIFY(edit->isEnabled() && remove->isEnabled());
    }

    void removeAsksNamingTheBackup() {
        window->SetAppState(asShowBackupList);
        choose("other");
        clickOnList("btDelete");
        // The question comes before removal, and the file is still there while it is open.
        QCOMPARE(window->Messages().LastMessage(), QString("Remover o backup \"other\"?"));
        QVERIFY(QFile::exists("data/other.backup"));
        answer(QMessageBox::No);
        QVERIFY(QFile::exists("data/other.backup"));
        clickOnList("btDelete");
        answer(QMessageBox::Yes);
        QVERIFY(!QFile::exists("data/other.backup"));
        QCOMPARE(listed(), (QStringList{kDefaultRow, "x"}));
        // Once the removed row is gone nothing is chosen, so delete turns off again.
        QVERIFY(!onPage<QPushButton>("tbEditBackup", "btDelete")->isEnabled());
    }

    // Names that contain the ending: each row leads to its own file, for opening and removing.
    void namesLeadToTheirOwnFiles_data() {
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<QString>("file");
        QTest::newRow("plain name") << "semana" << "semana.backup";
        QTest::newRow("name with the ending in it") << "semana.backup" << "semana.backup.backup";
        QTest::newRow("ending inside the name") << "a.backup.b" << "a.backup.b.backup";
    }
    void namesLeadToTheirOwnFiles() {
        QFETCH(QString, chosen);
        QFETCH(QString, file);
        const QStringList files{"semana.backup", "semana.backup.backup", "a.backup.b.backup"};
        // Fill bytes 10, 11 and 12 make each of the three files distinguishable.
        for (int i = 0; i < files.size(); ++i)
            folder->write("data/" + files[i], image(char(10 + i)));
        const QByteArray content = readFile("data/" + file);

        // Typing the chosen name itself opens that backup in place; byte 500 then shows which file
        // was loaded.
        openAs(chosen, chosen);
        QCOMPARE(window->AppState(), asEditBackup);
        QCOMPARE(window->Data().BackupFile(), chosen);
        QCOMPARE(window->Data().GetByte(500), zel::Byte(content.at(500)));

        window->SetAppState(asShowBackupList);
        choose(chosen);
        clickOnList("btDelete");
        answer(QMessageBox::Yes);
        // Only the chosen row's file is removed; the two with similar names remain.
        for (const QString& f : files)
            QCOMPARE(QFile::exists("data/" + f), f != file);
        QVERIFY(!listed().contains(chosen));
    }

    // A name typed with the ending gets no second one.
    void typedEndingIsNotDoubled() {
        // A new name with the ending makes one copy named "copia", not "copia.backup".
        openAs("x", "copia.backup");
        QCOMPARE(window->AppState(), asEditBackup);
        QCOMPARE(window->Data().BackupFile(), QString("copia"));
        QVERIFY(QFile::exists("data/copia.backup"));
        QVERIFY(!QFile::exists("data/copia.backup.backup"));
    }

    // The factory image is rebuilt at every start: it is edited only as a copy with a new name.
    void factoryImageIsEditedAsACopy() {
        window->SetAppState(asShowBackupList);
        choose("Default");
        clickOnList("btEditBackup");
        auto* name = onPage<QLineEdit>("tbEditBackupNewName", "edBackupName");
        auto* copy = onPage<QPushButton>("tbEditBackupNewName", "btEditBackupCopy");
        // The hint label appears only when the factory image is chosen; isVisibleTo works while
        // the window is hidden.
        QVERIFY(onPage<QLabel>("tbEditBackupNewName", "lbFactoryHint")->isVisibleTo(window.get()));
        // "Default" is refused in any letter case and with the ending typed.
        for (const char* refused : {"Default", "default", "DEFAULT.backup"}) {
            name->setText(refused);
            QVERIFY2(!copy->isEnabled(), refused);
        }
        const QByteArray factory = readFile("data/Default.backup");
        name->setText("meu show");
        QTest::mouseClick(copy, Qt::LeftButton);
        QCOMPARE(window->Data().BackupFile(), QString("meu show"));
        // The copy holds exactly the factory bytes.
        QCOMPARE(readFile("data/meu show.backup"), factory);
        // Another backup shows no hint.
        window->SetAppState(asShowBackupList);
        choose("x");
        clickOnList("btEditBackup");
        QVERIFY(!onPage<QLabel>("tbEditBackupNewName", "lbFactoryHint")->isVisibleTo(window.get()));
    }

    // Gone since the list was made: opening or removing it says so and lists again.
    void backupGoneSinceListed_data() {
        QTest::addColumn<QString>("button");
        QTest::newRow("open") << "btEditBackup";
        QTest::newRow("remove") << "btDelete";
    }
    void backupGoneSinceListed() {
        QFETCH(QString, button);
        window->SetAppState(asShowBackupList);
        choose("x");
        QFile::remove("data/x.backup");
        // For delete, the question comes first and the file's absence is found after Yes; either
        // way the list is read again without x.
        clickOnList(qPrintable(button));
        if (button == "btDelete")
            answer(QMessageBox::Yes);
        QCOMPARE(window->AppState(), asShowBackupList);
        QCOMPARE(window->Messages().LastMessage(), QString::fromUtf8("O backup \"x\" não existe mais."));
        QCOMPARE(listed(), (QStringList{kDefaultRow, "other"}));
    }

    // A backup that cannot be read is not opened, so no save can overwrite it with another image.
    void unreadableBackupIsNotOpened() {
        window->SetAppState(asShowBackupList);
        choose("x");
        clickOnList("btEditBackup");
        QFile::remove("data/x.backup");
        // A directory under the backup's file name: the name exists but cannot be read as an
        // image.
        QVERIFY(QDir().mkpath("data/x.backup")); // there, and unreadable
        QTest::mouseClick(onPage<QPushButton>("tbEditBackupNewName", "btEditBackupCopy"), Qt::LeftButton);
        QCOMPARE(window->AppState(), asShowBackupList);
        // Nothing is open afterwards, so no later save can write to x.
        QCOMPARE(window->Data().BackupFile(), QString());
        QVERIFY(window->Messages().LastMessage().contains("x.backup"));
    }

    // A full disk is said so, in the program's language, naming the file.
    void fullDiskIsToldInPortuguese() {
        // RunFileAction returns false when the action throws TFileError; the message comes from
        // the error kind and file name, while the system's "Unknown error" text is not shown.
        QVERIFY(!window->RunFileAction([] {
            throw TFileError(TFileError::Kind::DiskFull, "data/x.backup", "Unknown error");
        }));
        QCOMPARE(window->Messages().LastMessage(),
                 QString::fromUtf8("Não foi possível gravar o arquivo \"data/x.backup\": o disco está cheio."));
    }

    void linksAreNotListed() {
        // A symbolic link to a listed image is not a row of its own.
        QVERIFY(QFile::link(QDir::current().absoluteFilePath("data/x.backup"), "data/link.backup"));
        window->SetAppState(asShowBackupList);
        QVERIFY(!listed().contains("link"));
    }

    // Typing the chosen name, even in another letter case, edits x itself; a new name copies x
    // first; a name already taken is refused.
    void copyOrKeep_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("edited");      // the backup open afterwards; empty: none
        QTest::addColumn<QStringList>("backups"); // the list afterwards
        QTest::newRow("same name edits in place") << "x" << "x" << QStringList{kDefaultRow, "other", "x"};
        QTest::newRow("other letter case edits in place") << "X" << "x" << QStringList{kDefaultRow, "other", "x"};
        QTest::newRow("new name makes a copy") << "y" << "y" << QStringList{kDefaultRow, "other", "x", "y"};
        QTest::newRow("existing name is refused") << "other" << "" << QStringList{kDefaultRow, "other", "x"};
    }
    void copyOrKeep() {
        QFETCH(QString, typed);
        QFETCH(QString, edited);
        QFETCH(QStringList, backups);
        openAs("x", typed);
        if (edited.isEmpty()) {
            // A refused copy ends at the start menu with a message, and the backup already using
            // the name stays unchanged.
            QCOMPARE(window->AppState(), asMenu);
            QCOMPARE(window->Messages().LastMessage(),
                     QString::fromUtf8("Não foi possível criar uma cópia do arquivo de backup."));
            QCOMPARE(readFile("data/other.backup"), image(2)); // untouched
        } else {
            QCOMPARE(window->AppState(), asEditBackup);
            QCOMPARE(window->AppEditState(), aesMenu1);
            QCOMPARE(window->Data().BackupFile(), edited);
            // Byte 500 is 1, x's fill, whether x itself or its copy is open.
            QCOMPARE(window->Data().GetByte(500), zel::Byte(1));
            QCOMPARE(readFile("data/" + edited + ".backup"), image(1));
        }
        // x is unchanged in every row, whether it was copied or edited in place.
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
        // The copy button is enabled only for a name the rule accepts: an empty name, a slash, a
        // colon or a question mark disables it.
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
        // The backup stays open on the list and closes only at the start menu.
        QCOMPARE(window->Data().BackupFile(), QString("x")); // still open until the start menu
        QTest::mouseClick(onPage<QToolButton>("tbEditBackup", "btReturnEditBackup"), Qt::LeftButton);
        QCOMPARE(window->AppState(), asMenu);
        QCOMPARE(window->Data().BackupFile(), QString());
    }

    void backupGoneBeforeCopying() {
        window->SetAppState(asShowBackupList);
        choose("x");
        QTest::mouseClick(onPage<QPushButton>("tbEditBackup", "btEditBackup"), Qt::LeftButton);
        // Removed after the name page opened but before copy is pressed.
        QFile::remove("data/x.backup");
        QTest::mouseClick(onPage<QPushButton>("tbEditBackupNewName", "btEditBackupCopy"), Qt::LeftButton);
        QCOMPARE(window->AppState(), asShowBackupList);
        // Nothing is open, the list is read again without x, and the message names it.
        QCOMPARE(window->Data().BackupFile(), QString());
        QCOMPARE(listed(), (QStringList{kDefaultRow, "other"}));
        QCOMPARE(window->Messages().LastMessage(), QString::fromUtf8("O backup \"x\" não existe mais."));
    }
};

QObject* newBackupPagesTest() { return new TestBackupPages; }

#include "tst_backupPages.moc"
