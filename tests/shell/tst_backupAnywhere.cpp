// The offline backups beyond the data folder and beside each other: the list's order and dates,
// importing from any folder and exporting to one through the (replaced) file dialog, and the page
// that compares the chosen backup with another backup or with a unit's last data.

#include "backupList.h"
#include "changeList.h"
#include "classOrvantaZELData.h"
#include "dateTimeText.h"
#include "fakeFileDialogs.h"
#include "frMain.h"
#include "memoryVault.h"
#include "messageService.h"
#include "tst_shellWidgets.h"
#include "workingFolder.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

namespace {

// Gives an empty array when the file cannot be opened, so a missing file compares as empty content
// instead of failing here.
QByteArray readFile(const QString& name) {
    QFile f(name);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}
// QVERIFY and QCOMPARE return only from this helper: a failed open or short write is recorded as a
// failure, but the calling test goes on to its next line.
void writeFile(const QString& name, const QByteArray& bytes) {
    QFile f(name);
    QVERIFY(f.open(QIODevice::WriteOnly));
    QCOMPARE(f.write(bytes), bytes.size());
}
// The factory image with one colour level changed: colour 3 ("Azul cl") has blue 200, not 255.
QByteArray paleBlueImage() {
    // Starts from the factory image in the working folder that init sets up and edits it in place
    // through the image layout; the array keeps its length, so the result is still a whole image
    // and differs from the factory one in that single field.
    QByteArray bytes = readFile("data/Default.backup");
    auto* image = reinterpret_cast<zel::ZELDATA*>(bytes.data());
    image->ZELColors[3].Blue = 200;
    return bytes;
}

} // namespace

// Each test function gets a fresh working folder, a fresh folder outside it, cleared file dialogs
// and a new Portuguese window from init, and cleanup tears them down, so no backup written in one
// test is seen by the next.
class TestBackupAnywhere : public QObject {
    Q_OBJECT
    std::unique_ptr<zelrtest::WorkingFolder> folder;
    // A folder outside the data folder, standing for wherever the user imports from or exports to.
    std::unique_ptr<QTemporaryDir> elsewhere;
    // The same object for every test function; the window keeps only its address, which stays
    // valid because the window is destroyed first.
    MemoryVault vault;
    // The window is given this object's address, so init reassigns it instead of replacing it:
    // answer is what the next dialog returns (empty for cancel), and captions, proposedFile and
    // defaultSuffix record what the window asked.
    FakeFileDialogs dialogs;
    std::unique_ptr<TfrmMain> window;

    // Looks up the page by object name first, so a child name used on two pages is found only on
    // the page asked for.
    template <typename T>
    T* onPage(const char* page, const char* name) const {
        return window->findChild<QWidget*>(page)->findChild<T*>(name);
    }
    TBackupList* list() const { return onPage<TBackupList>("tbEditBackup", "lstBackup"); }
    // The rows' tags in display order, not their visible text, so the order checks test the list's
    // sorting and the names behind the rows.
    QStringList tags() const {
        QStringList names;
        for (int i = 0; i < list()->count(); ++i)
            names << TItemList::Tag(list()->item(i));
        return names;
    }
    // Fails when the button is missing or disabled, so a test cannot pass by clicking a greyed-out
    // button that does nothing.
    void click(const char* page, const char* button) const {
        auto* b = onPage<QPushButton>(page, button);
        QVERIFY2(b && b->isEnabled(), button);
        QTest::mouseClick(b, Qt::LeftButton);
    }
    // Requires a question box that is open and visible, then presses the chosen standard button on
    // it.
    void answer(QMessageBox::StandardButton which) const {
        QMessageBox* box = window->Messages().OpenBox();
        QVERIFY(box && box->isVisible());
        QTest::mouseClick(box->button(which), Qt::LeftButton);
    }
    QString outside(const QString& name) const { return elsewhere->filePath(name); }
    // The list page entered afresh, so it lists the files written since.
    void showList() const {
        // Leaving for the menu first makes the next call a real change of page, instead of setting
        // the state the window already has.
        window->SetAppState(asMenu);
        window->SetAppState(asShowBackupList);
    }

private slots:
    // The working folder comes first so the window finds its data folder inside it; the window is
    // built last, with the vault and dialogs, and the test then starts on the backup list.
    void init() {
        folder = std::make_unique<zelrtest::WorkingFolder>();
        elsewhere = std::make_unique<QTemporaryDir>();
        dialogs = FakeFileDialogs();
        TfrmMain::Options options;
        options.language = "pt";
        options.vault = &vault;
        options.fileDialogs = &dialogs;
        window = std::make_unique<TfrmMain>(options);
        showList();
    }
    // The window goes before the folders it reads and writes.
    void cleanup() {
        window.reset();
        elsewhere.reset();
        folder.reset();
    }

    // Every list: "Default" first, the rest by name whatever the letter case, whatever order the
    // folder lists them in.
    void listIsSortedWithDefaultFirst() {
        // Whole-size images under mixed-case names; "Alfa 10" is expected before "alfa 2" because
        // the order is plain text ignoring case ('1' before '2'), not by number, and "B" before
        // "b" fixes the order of names equal but for case.
        for (const char* name : {"b", "Zeta", "a", "B", "alfa 2", "Alfa 10"})
            writeFile(QStringLiteral("data/%1.backup").arg(name), QByteArray(zel::kImageSize, 1));
        showList();
        const QStringList expected{"Default", "a", "Alfa 10", "alfa 2", "B", "b", "Zeta"};
        QCOMPARE(tags(), expected);
        // The compare page offers the others in the same order.
        list()->Choose("b");
        click("tbEditBackup", "btCompareBackup");
        auto* choices = onPage<QComboBox>("tbCompareBackup", "cbCompareWith");
        QStringList offered;
        for (int i = 0; i < choices->count(); ++i)
            offered << choices->itemText(i);
        QCOMPARE(offered, QStringList({"Default", "a", "Alfa 10", "alfa 2", "B", "Zeta"}));
    }

    void rowsShowTheFilesDate() {
        writeFile("data/show.backup", QByteArray(zel::kImageSize, 1));
        // A fixed modification time, so the expected row detail is known in advance.
        const QDateTime written(QDate(2025, 11, 3), QTime(21, 40));
        QFile file("data/show.backup");
        // The file is opened because setFileTime works only on an open file.
        QVERIFY(file.open(QIODevice::ReadWrite));
        QVERIFY(file.setFileTime(written, QFileDevice::FileModificationTime));
        file.close();
        showList();
        QListWidgetItem* row = list()->ItemWithTag("show");
        QVERIFY(row);
        // The same form as every other date on screen, in the program's language.
        QCOMPARE(TItemList::Detail(row), zel::ui::DateTimeText(written, window->Language().Locale()));
        // The factory row carries a date as well.
        QVERIFY(!TItemList::Detail(list()->ItemWithTag("Default")).isEmpty());
    }

    void importCopiesIntoTheDataFolder() {
        writeFile(outside("semana.backup"), paleBlueImage());
        dialogs.answer = outside("semana.backup");
        click("tbEditBackup", "btImportBackup");
        // Exactly one dialog was shown, and it had the import caption.
        QCOMPARE(dialogs.captions, QStringList{"Importar backup"});
        QCOMPARE(readFile("data/semana.backup"), paleBlueImage());
        QVERIFY(QFile::exists(outside("semana.backup"))); // a copy, not a move
        // The imported backup is chosen at once, so editing it needs no further click.
        QCOMPARE(list()->ChosenName(), QString("semana"));
        QVERIFY(onPage<QPushButton>("tbEditBackup", "btEditBackup")->isEnabled());
        QVERIFY(window->Messages().LastMessage().isEmpty());
    }

    // Three sizes around kImageSize, one each side and zero, then two whole-size files whose names
    // the list cannot take.
    void importRefusesWhatIsNoBackup_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<int>("size");
        QTest::addColumn<QString>("message");
        const QString notAnImage = QString::fromUtf8("não é um backup: um backup tem exatamente 131072 bytes");
        QTest::newRow("one byte short") << "short.backup" << zel::kImageSize - 1 << notAnImage;
        QTest::newRow("one byte long") << "long.backup" << zel::kImageSize + 1 << notAnImage;
        QTest::newRow("empty") << "empty.backup" << 0 << notAnImage;
        QTest::newRow("the factory name")
            << "Default.backup" << zel::kImageSize << QString::fromUtf8("\"Default\" não pode ser o nome de um backup");
        QTest::newRow("a name no list can show")
            << "a:b.backup" << zel::kImageSize << QString::fromUtf8("\"a:b\" não pode ser o nome de um backup");
    }
    void importRefusesWhatIsNoBackup() {
        QFETCH(QString, file);
        QFETCH(int, size);
        QFETCH(QString, message);
        // Kept before the import, to show below that a file named like the factory image did not
        // replace it.
        const QByteArray factory = readFile("data/Default.backup");
        writeFile(outside(file), QByteArray(size, 7));
        dialogs.answer = outside(file);
        click("tbEditBackup", "btImportBackup");
        QVERIFY2(window->Messages().LastMessage().contains(message), qPrintable(window->Messages().LastMessage()));
        // Only the factory row is listed: no refused file was added.
        QCOMPARE(tags(), QStringList{"Default"});
        QCOMPARE(readFile("data/Default.backup"), factory);
    }

    void importAsksBeforeReplacing() {
        writeFile("data/semana.backup", QByteArray(zel::kImageSize, 1));
        writeFile(outside("semana.backup"), paleBlueImage());
        showList();
        dialogs.answer = outside("semana.backup");
        click("tbEditBackup", "btImportBackup");
        // The question names the existing backup before anything is written.
        QCOMPARE(window->Messages().LastMessage(),
                 QString::fromUtf8("Já existe um backup \"semana\". Substituí-lo pelo arquivo importado?"));
        answer(QMessageBox::No);
        QCOMPARE(readFile("data/semana.backup"), QByteArray(zel::kImageSize, 1));
        // dialogs.answer still holds the same path, so the second import picks the same file.
        click("tbEditBackup", "btImportBackup");
        answer(QMessageBox::Yes);
        QCOMPARE(readFile("data/semana.backup"), paleBlueImage());
        QCOMPARE(list()->ChosenName(), QString("semana"));
    }

    // A file of the right size that no unit could use never enters the list.
    void importRefusesAnUnsoundImage_data() {
        QTest::addColumn<QString>("fault");
        QTest::newRow("format number 1") << "format";
        QTest::newRow("upper-case digest") << "digest";
        QTest::newRow("random bytes") << "random";
    }
    void importRefusesAnUnsoundImage() {
        QFETCH(QString, fault);
        QByteArray bytes = paleBlueImage();
        auto* image = reinterpret_cast<zel::ZELDATA*>(bytes.data());
        if (fault == "format")
            image->ZELBegin.ZELVersion = 1;
        if (fault == "digest")
            image->ZELConfigs.PasswordExec[0] = 'A';
        // A fixed sequence from seed 3, taking the top eight bits of each 32-bit state, so every
        // run writes the same bytes.
        if (fault == "random") {
            quint32 seed = 3;
            for (char& b : bytes)
                b = char((seed = seed * 1103515245u + 12345u) >> 24);
        }
        writeFile(outside("weird.backup"), bytes);
        showList();
        dialogs.answer = outside("weird.backup");
        click("tbEditBackup", "btImportBackup");
        QVERIFY2(window->Messages().LastMessage().contains(QString::fromUtf8("não pode ser um backup")),
                 qPrintable(window->Messages().LastMessage()));
        // The refused file is not copied into the data folder.
        QVERIFY(!QFile::exists("data/weird.backup"));
    }

    // A file picked from the data folder itself is the backup already: chosen, not copied over itself.
    void importFromTheDataFolderChoosesIt() {
        writeFile("data/semana.backup", paleBlueImage());
        showList();
        // An absolute path into the data folder, so the program must see it is the same file it
        // already lists.
        dialogs.answer = QDir::current().absoluteFilePath("data/semana.backup");
        click("tbEditBackup", "btImportBackup");
        // No replace question: the file is not imported over itself.
        QVERIFY(window->Messages().OpenBox() == nullptr);
        QCOMPARE(list()->ChosenName(), QString("semana"));
        QCOMPARE(readFile("data/semana.backup"), paleBlueImage());
    }

    void cancelledDialogDoesNothing() {
        // An empty answer stands for a cancelled dialog.
        dialogs.answer.clear();
        click("tbEditBackup", "btImportBackup");
        // Choosing a backup enables the export button, which click requires.
        list()->Choose("Default");
        click("tbEditBackup", "btExportBackup");
        QCOMPARE(dialogs.captions, QStringList({"Importar backup", "Exportar backup"}));
        QCOMPARE(tags(), QStringList{"Default"});
        QVERIFY(window->Messages().OpenBox() == nullptr);
        // Both dialogs were shown, yet nothing was imported, asked or written outside.
        QCOMPARE(QDir(elsewhere->path()).entryList(QDir::Files), QStringList());
    }

    void exportWritesACopyWhereChosen() {
        writeFile("data/semana.backup", paleBlueImage());
        showList();
        // Export stays disabled until a backup is chosen.
        QVERIFY(!onPage<QPushButton>("tbEditBackup", "btExportBackup")->isEnabled());
        list()->Choose("semana");
        // Replacing a file there was agreed in the dialog.
        writeFile(outside("copia.backup"), "old");
        dialogs.answer = outside("copia.backup");
        click("tbEditBackup", "btExportBackup");
        // The dialog is offered the backup's own file name and the backup suffix.
        QCOMPARE(QFileInfo(dialogs.proposedFile).fileName(), QString("semana.backup"));
        QCOMPARE(dialogs.defaultSuffix, QString("backup"));
        QCOMPARE(readFile(outside("copia.backup")), paleBlueImage());
        // Exporting leaves the source untouched.
        QCOMPARE(readFile("data/semana.backup"), paleBlueImage());
        QVERIFY(window->Messages().LastMessage().startsWith(QString::fromUtf8("Backup \"semana\" exportado para")));
    }

    void exportOfABackupGoneSinceListed() {
        writeFile("data/semana.backup", paleBlueImage());
        showList();
        list()->Choose("semana");
        QFile::remove("data/semana.backup");
        dialogs.answer = outside("copia.backup");
        click("tbEditBackup", "btExportBackup");
        QCOMPARE(window->Messages().LastMessage(), QString::fromUtf8("O backup \"semana\" não existe mais."));
        // Nothing is written at the target, and the list is read again without the missing backup.
        QVERIFY(!QFile::exists(outside("copia.backup")));
        QCOMPARE(tags(), QStringList{"Default"});
    }

    // The chosen backup against another, line by line in the words of the screens.
    void compareWithAnotherBackup() {
        writeFile("data/azul.backup", paleBlueImage());
        showList();
        list()->Choose("Default");
        click("tbEditBackup", "btCompareBackup");
        QCOMPARE(window->AppState(), asCompareBackup);
        QCOMPARE(onPage<QLabel>("tbCompareBackup", "lbCompareWith")->text(), QString("Comparar \"Default\" com"));
        auto* changes = onPage<TChangeList>("tbCompareBackup", "lstChanges");
        QCOMPARE(onPage<QComboBox>("tbCompareBackup", "cbCompareWith")->currentText(), QString("azul"));
        // ZELColors[3] shows as "Cor 4": the screen counts colours from one. The arrow runs from
        // the chosen backup's value (255) to the other's (200).
        QCOMPARE(changes->Lines(), QStringList{u"Cor 4 'Azul cl': Azul 255 → 200"_qs});
        QCOMPARE(changes->Summary(), QString::fromUtf8("1 alteração: Cores (1)"));
        // Back leads to the list.
        QTest::mouseClick(onPage<QToolButton>("tbCompareBackup", "btReturnCompare"), Qt::LeftButton);
        QCOMPARE(window->AppState(), asShowBackupList);
    }

    void compareWithAUnitsLastData() {
        QByteArray unit = paleBlueImage();
        // Changes the first scene's name, so the unit data differs from azul only there; the
        // colour change is in both and does not show.
        reinterpret_cast<zel::ZELDATA*>(unit.data())->ZELScenes[0].Name[0] = 'X';
        writeFile("data/zel-a123456789", unit);
        // A name after "zel-" that is no ZEL ID keeps the file out of the choices.
        writeFile("data/zel-short", unit); // no ZEL ID: not a unit's last data
        writeFile("data/azul.backup", paleBlueImage());
        showList();
        list()->Choose("azul");
        click("tbEditBackup", "btCompareBackup");
        auto* choices = onPage<QComboBox>("tbCompareBackup", "cbCompareWith");
        // Two choices: Default and the unit's last data; azul itself and zel-short are not
        // offered.
        QCOMPARE(choices->count(), 2);
        choices->setCurrentIndex(1);
        QCOMPARE(choices->currentText(), QString::fromUtf8("Últimos dados do ZEL a123456789"));
        const QStringList lines = onPage<TChangeList>("tbCompareBackup", "lstChanges")->Lines();
        QCOMPARE(lines.size(), 1);
        QVERIFY2(lines[0].startsWith(u"Cena 1 'XGB Teste': Nome 'RGB Teste' → 'XGB Teste'"_qs), qPrintable(lines[0]));
        // Against the factory image the colour line returns, now from azul's 200 to the factory's
        // 255.
        choices->setCurrentIndex(0); // the factory image
        QCOMPARE(onPage<TChangeList>("tbCompareBackup", "lstChanges")->Lines(),
                 QStringList{u"Cor 4 'Azul cl': Azul 200 → 255"_qs});
    }

    // Two backups that hold the same configuration: a sentence where the card of changes was.
    void compareWithAnEqualBackup() {
        QFile factory("data/Default.backup");
        QVERIFY(factory.open(QIODevice::ReadOnly));
        writeFile("data/copia.backup", factory.readAll());
        writeFile("data/azul.backup", paleBlueImage());
        showList();
        list()->Choose("Default");
        click("tbEditBackup", "btCompareBackup");
        auto* changes = onPage<TChangeList>("tbCompareBackup", "lstChanges");
        auto* choices = onPage<QComboBox>("tbCompareBackup", "cbCompareWith");
        // Either the card of changes or the no-changes panel shows; isVisibleTo checks this
        // relative to the list even though the window is never shown.
        auto* card = changes->findChild<QWidget*>("txChanges");
        auto* nothing = changes->findChild<QWidget*>("pnNoChanges");
        choices->setCurrentIndex(choices->findText("copia"));
        QCOMPARE(changes->Lines(), QStringList());
        QCOMPARE(changes->Summary(), QString::fromUtf8("Nenhuma alteração"));
        QVERIFY(nothing->isVisibleTo(changes) && !card->isVisibleTo(changes));
        QCOMPARE(nothing->findChild<QLabel*>("pnNoChangesText")->text(),
                 QString::fromUtf8("Nada muda entre os dois: a configuração é a mesma."));
        // A backup that differs brings the card back and hides the sentence.
        choices->setCurrentIndex(choices->findText("azul"));
        QVERIFY(!nothing->isVisibleTo(changes) && card->isVisibleTo(changes));
    }

    // Only the factory image exists, so there is nothing to pick: the choice box is disabled and
    // the summary says why.
    void compareWithNothingElse() {
        list()->Choose("Default");
        click("tbEditBackup", "btCompareBackup");
        QVERIFY(!onPage<QComboBox>("tbCompareBackup", "cbCompareWith")->isEnabled());
        QCOMPARE(onPage<TChangeList>("tbCompareBackup", "lstChanges")->Summary(),
                 QString::fromUtf8("Não há outro backup nem dados de um Orvanta ZEL para comparar."));
    }
};

// Creates the test object for the widget test runner.
QObject* newBackupAnywhereTest() { return new TestBackupAnywhere; }

#include "tst_backupAnywhere.moc"
