// Backups of a connected unit: the proposed name and the name rule, what the backup file holds,
// failures that must leave no file behind, the list of backups, restoring one onto the unit and
// removing one.

#include "backupList.h"
#include "changeList.h"
#include "editSession.h"
#include "frameEditBackup.h"
#include "frameEditRestoreChanges.h"
#include "passwordDigest.h"
#include "tst_settings.h"
#include "zelClock.h"

#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QTemporaryDir>

#include <cstring>
#include <functional>

using namespace zelrtest;

namespace {

std::unique_ptr<UnitSession> shared;

// Not the built-in defaults, so a backup shows that it takes them from the settings.
const QString kDefaultAdmin = QStringLiteral("show507");
const QString kDefaultExec = QStringLiteral("show");
const QByteArray kDefaultPasswordSettings = "[defaultpasswords]\nadmin=show507\nexec=show\n";

const QString kMsgDone = QStringLiteral("Backup criado com sucesso.");
const QString kMsgFailed = QString::fromUtf8("Não foi possível criar o arquivo de backup.");
const QString kMsgDeleteFailed = QString::fromUtf8("Não foi possível excluir o backup.");

QByteArray imageOf(const zel::ZELDATA& image) {
    return QByteArray(reinterpret_cast<const char*>(&image), sizeof image);
}
void setDigest(zel::Byte (&field)[zel::kPasswordDigestWidth], const QString& password) {
    std::memcpy(field, zel::PasswordDigest(password).constData(), zel::kPasswordDigestWidth);
}
void setVersion(zel::ZELDATA& image, int version) {
    image.ZELBegin.BaseVersion = zel::Byte(version);
    image.ZELEnd.BaseVersion = zel::Byte(version);
}

QString dataFile(const QString& name) { return shared->window->Data().DataPath() + name; }
void writeData(const QString& name, const QByteArray& bytes) {
    QFile file(dataFile(name));
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}
// A folder with a file in it, where the program expects a file: neither replaced nor removed,
// whoever runs the test.
void blockWithFolder(const QString& name) { QVERIFY(QDir().mkpath(dataFile(name) + QStringLiteral("/inside"))); }
void removeEntry(const QString& path) {
    if (QFileInfo(path).isDir())
        QDir(path).removeRecursively();
    else
        QFile::remove(path);
}
// Everything in the data folder whose name starts with prefix, files and folders.
QStringList entriesStartingWith(const QString& prefix) {
    return QDir(shared->window->Data().DataPath())
        .entryList({prefix + QLatin1Char('*')}, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
}

QLineEdit* nameEdit(const TfrmMain& w) { return childOf<QLineEdit>(w.FrameEdit(), "edbackupName"); }
QPushButton* buttonOf(const TfrmMain& w, const char* name) { return childOf<QPushButton>(w.FrameEdit(), name); }
TBackupList* backupList(const TfrmMain& w) { return childOf<TBackupList>(w.FrameEdit(), "lst"); }

const QString kDefaultRow = QString::fromUtf8("Default (imagem de fábrica)");

QStringList listed(const TfrmMain& w) {
    QStringList names;
    for (int row = 0; row < backupList(w)->count(); ++row)
        names << backupList(w)->item(row)->text();
    names.sort();
    return names;
}
void choose(const TfrmMain& w, const QString& name) {
    TBackupList* list = backupList(w);
    QListWidgetItem* item = list->findItems(name, Qt::MatchExactly).value(0);
    if (!item)
        item = list->findItems(name + " (", Qt::MatchStartsWith).value(0);
    QVERIFY2(item, qPrintable(name));
    list->scrollToItem(item);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(item).center());
}
void openFromMenu(const TfrmMain& w, const char* tag, TAppEditState expected) {
    clickRow(listOf(w), listOf(w)->ItemWithTag(QString::fromLatin1(tag)));
    QCOMPARE(w.AppEditState(), expected);
}

// Changes what the unit holds as another program would, under the next change counter, and waits
// until the window heard of it: its copy of the unit's image is stale then.
void changeUnit(const std::function<void(zel::ZELDATA&)>& change) {
    change(shared->unit->Store().Data);
    shared->unit->Store().IncreaseBaseVersion();
    QVERIFY(shared->unit->SaveImage());
    shared->unit->PublishStatusIfChanged();
    QTRY_VERIFY_WITH_TIMEOUT(!shared->window->Session().VouchedUnitImage(), 5000);
}

void makeBackup(const TfrmMain& w, const QString& name) {
    nameEdit(w)->setText(name);
    QTest::mouseClick(buttonOf(w, "btDoBackup"), Qt::LeftButton);
}

} // namespace

void TestUnitBackup::initTestCase() {
    shared = std::make_unique<UnitSession>(QStringLiteral("127.0.0.150"), kDefaultPasswordSettings);
    QVERIFY(shared->enterEdit());
}

void TestUnitBackup::cleanupTestCase() {
    zel::clock::useSystemTime();
    shared.reset();
}

void TestUnitBackup::init() {
    TfrmMain& w = *shared->window;
    // Only the factory default backup stays from one test to the next, and the unit's last data
    // is again what the store holds.
    const QDir data(w.Data().DataPath());
    const QFileInfoList left =
        data.entryInfoList({QStringLiteral("*.backup*")}, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    for (const QFileInfo& entry : left)
        if (entry.fileName() != QStringLiteral("Default.backup"))
            removeEntry(entry.filePath());
    removeEntry(w.Data().LastDataFileName());
    w.Data().SaveData();
    w.SetAppEditState(aesMenu1);
    QVERIFY(shared->syncWithUnit());
    shared->unit->ClearRecords();
    w.Messages().Forget();
}

void TestUnitBackup::proposedNameFollowsTheDay() {
    TfrmMain& w = *shared->window;
    // Days before the session's last status, so the frozen clock never makes the unit look silent.
    zel::clock::freezeAt(QDateTime(QDate(2024, 3, 7), QTime(23, 59)));
    openFromMenu(w, "backup", aesBackup);
    QCOMPARE(titleOf(w), QString("Backup"));
    QCOMPARE(nameEdit(w)->text(), QString("a123456789-20240307"));
    QVERIFY(buttonOf(w, "btDoBackup")->isEnabled());

    // A name typed on an earlier visit is not kept.
    nameEdit(w)->setText(QString());
    clickTool(w, "btReturn");
    QCOMPARE(w.AppEditState(), aesMenu1);
    zel::clock::freezeAt(QDateTime(QDate(2024, 3, 8), QTime(0, 0)));
    openFromMenu(w, "backup", aesBackup);
    zel::clock::useSystemTime();
    QCOMPARE(nameEdit(w)->text(), QString("a123456789-20240308"));
    QVERIFY(buttonOf(w, "btDoBackup")->isEnabled());
}

void TestUnitBackup::nameRule_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<bool>("enabled");
    QTest::newRow("capitals become small letters") << "Show 2024"
                                                   << "show 2024" << true;
    QTest::newRow("latin-1 accents") << QString::fromUtf8("PROMOÇÃO") << QString::fromUtf8("promoção") << true;
    QTest::newRow("dots inside") << "show.v2"
                                 << "show.v2" << true;
    QTest::newRow("empty") << ""
                           << "" << false;
    QTest::newRow("colon") << "a:b"
                           << "a:b" << false;
    QTest::newRow("question mark") << "show?"
                                   << "show?" << false;
    QTest::newRow("slash, another folder") << "../show"
                                           << "../show" << false;
    QTest::newRow("backslash") << "a\\b"
                               << "a\\b" << false;
    QTest::newRow("leading dot, a hidden file") << ".show"
                                                << ".show" << false;
}

void TestUnitBackup::nameRule() {
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    QFETCH(bool, enabled);
    TfrmMain& w = *shared->window;
    w.SetAppEditState(aesBackup);
    nameEdit(w)->clear();
    QTest::keyClicks(nameEdit(w), typed);
    QCOMPARE(nameEdit(w)->text(), shown);
    QCOMPARE(buttonOf(w, "btDoBackup")->isEnabled(), enabled);
}

void TestUnitBackup::noteNamesTheDefaultPasswords_data() {
    QTest::addColumn<QByteArray>("settings");
    QTest::addColumn<QString>("note");
    QTest::newRow("built-in defaults")
        << QByteArray()
        << QString::fromUtf8("Todas os backups são armazendos com a senha padrão: 'qarbeno' e 'qarbeno507'.");
    QTest::newRow("set in zelr.ini") << QByteArray("[defaultpasswords]\nadmin=Luz 1\nexec=luz\n")
                                     << QString::fromUtf8(
                                            "Todas os backups são armazendos com a senha padrão: 'luz' e 'Luz 1'.");
}

void TestUnitBackup::noteNamesTheDefaultPasswords() {
    QFETCH(QByteArray, settings);
    QFETCH(QString, note);
    WorkingFolder folder(settings);
    MemoryVault vault;
    TfrmMain::Options options;
    options.language = QStringLiteral("pt");
    options.vault = &vault;
    TfrmMain window(options);
    const auto* frame = new TfraEditBackup(window);
    QCOMPARE(childOf<QLabel>(frame, "Label1")->text(), note);
}

void TestUnitBackup::backupHasDefaultPasswordsAndTheUnitsImage() {
    TfrmMain& w = *shared->window;
    TOrvantaZELData& data = w.Data();
    // The unit answers to passwords of its own; the program's copy of its image is stale, and the
    // stored last data is gone: the backup reads the unit first.
    changeUnit([](zel::ZELDATA& unit) {
        setDigest(unit.ZELConfigs.PasswordAdmin, QStringLiteral("unit admin"));
        setDigest(unit.ZELConfigs.PasswordExec, QStringLiteral("unit user"));
    });
    QVERIFY(QFile::remove(data.LastDataFileName()));
    const QByteArray unitImage = imageOf(shared->unit->Image());

    w.SetAppEditState(aesBackup);
    makeBackup(w, QStringLiteral("show"));
    QTRY_COMPARE_WITH_TIMEOUT(shared->lastMessage(), kMsgDone, 10000);
    QCOMPARE(w.AppEditState(), aesMenu1);
    zel::ZELDATA expected = shared->unit->Image();
    setDigest(expected.ZELConfigs.PasswordAdmin, kDefaultAdmin);
    setDigest(expected.ZELConfigs.PasswordExec, kDefaultExec);
    QCOMPARE(fileBytes(data.BackupFileName(QStringLiteral("show"))), imageOf(expected));
    QCOMPARE(entriesStartingWith(QStringLiteral("show")), QStringList({"show.backup"}));
    // The image of the unit keeps the unit's passwords.
    QCOMPARE(imageBytes(data), unitImage);

    // The same name again replaces the backup with the unit's newer image.
    changeUnit([](zel::ZELDATA& unit) { unit.ZELConfigs.Name[0] = 'N'; });
    shared->window->Messages().Forget();
    w.SetAppEditState(aesBackup);
    makeBackup(w, QStringLiteral("show"));
    QTRY_COMPARE_WITH_TIMEOUT(shared->lastMessage(), kMsgDone, 10000);
    QCOMPARE(w.AppEditState(), aesMenu1);
    expected = shared->unit->Image();
    setDigest(expected.ZELConfigs.PasswordAdmin, kDefaultAdmin);
    setDigest(expected.ZELConfigs.PasswordExec, kDefaultExec);
    QCOMPARE(fileBytes(data.BackupFileName(QStringLiteral("show"))), imageOf(expected));
}

void TestUnitBackup::failedBackupLeavesNoFile_data() {
    QTest::addColumn<QString>("fault");
    QTest::addColumn<bool>("olderBackup"); // a backup of that name exists already
    QTest::addColumn<QStringList>("left"); // what the data folder holds of the name afterwards
    QTest::newRow("a folder where the backup goes") << "folder for backup" << false << QStringList({"fail.backup"});
}

void TestUnitBackup::failedBackupLeavesNoFile() {
    QFETCH(QString, fault);
    QFETCH(bool, olderBackup);
    QFETCH(QStringList, left);
    TfrmMain& w = *shared->window;
    const QByteArray older(zel::kImageSize, 7);
    if (olderBackup)
        writeData(QStringLiteral("fail.backup"), older);
    if (fault == "folder for backup")
        blockWithFolder(QStringLiteral("fail.backup"));

    w.SetAppEditState(aesBackup);
    makeBackup(w, QStringLiteral("fail"));
    QCOMPARE(shared->lastMessage(), kMsgFailed);
    QCOMPARE(w.AppEditState(), aesBackup);
    QVERIFY(buttonOf(w, "btDoBackup")->isEnabled());
    // Neither a temporary copy nor a half backup is left, and an older backup stays as it was.
    QCOMPARE(entriesStartingWith(QStringLiteral("fail")), left);
    if (olderBackup)
        QCOMPARE(fileBytes(w.Data().BackupFileName(QStringLiteral("fail"))), older);
    QVERIFY(!QFileInfo(dataFile(QStringLiteral("fail.backup.temp"))).isFile());
}

void TestUnitBackup::listShowsWholeBackups() {
    TfrmMain& w = *shared->window;
    const QByteArray whole(zel::kImageSize, 1);
    writeData(QStringLiteral("x.backup"), whole);
    writeData(QStringLiteral("a.backup.backup"), whole);
    writeData(QStringLiteral("short.backup"), QByteArray(zel::kImageSize - 1, 1));
    writeData(QStringLiteral("long.backup"), QByteArray(zel::kImageSize + 1, 1));
    writeData(QStringLiteral("left.backup.temp"), whole);
    writeData(QStringLiteral("notes.txt"), whole);
    writeData(QStringLiteral("upper.BACKUP"), whole); // not a backup: its name could not be found again
    blockWithFolder(QStringLiteral("folder.backup"));

    openFromMenu(w, "restore", aesRestore);
    QCOMPARE(titleOf(w), QString("Restaurar backup"));
    QCOMPARE(childOf<QLabel>(w.FrameEdit(), "lbRestore")->text(), QString("Arquivos de backup encontrados"));
    // Only the ending goes: "a.backup.backup" is the backup "a.backup".
    QCOMPARE(listed(w), QStringList({kDefaultRow, "a.backup", "x"}));
    QVERIFY(!buttonOf(w, "btRestore")->isEnabled());
    QVERIFY(!buttonOf(w, "btDelete")->isEnabled());
    choose(w, QStringLiteral("x"));
    QVERIFY(buttonOf(w, "btRestore")->isEnabled());
    QVERIFY(buttonOf(w, "btDelete")->isEnabled());

    // Every visit lists the folder again, and nothing is chosen.
    writeData(QStringLiteral("y.backup"), whole);
    clickTool(w, "btReturn");
    openFromMenu(w, "restore", aesRestore);
    QCOMPARE(listed(w), QStringList({kDefaultRow, "a.backup", "x", "y"}));
    QVERIFY(!buttonOf(w, "btRestore")->isEnabled());
}

void TestUnitBackup::restoreSendsTheChangedPages_data() {
    QTest::addColumn<int>("previous"); // the change counter of the image before the restore
    QTest::addColumn<int>("restored");
    QTest::newRow("one more") << 41 << 42;
    QTest::newRow("after 255 comes 9") << 255 << 9;
}

void TestUnitBackup::restoreSendsTheChangedPages() {
    QFETCH(int, previous);
    QFETCH(int, restored);
    TfrmMain& w = *shared->window;
    TOrvantaZELData& data = w.Data();
    zel::ZELDATA backup = data.Data;
    setVersion(backup, 77);
    setDigest(backup.ZELConfigs.PasswordAdmin, kDefaultAdmin);
    // A handful of pages differ from the unit's image (whatever an earlier row left on it): only
    // those go, between the marker pages.
    ++backup.ZELColors[0].Name[0];                    // page 4
    ++backup.ZELFixtures[100].Address[0];             // page 24
    ++backup.ZELConfigs.Name[0];                      // page 124, with the admin digest
    ++backup.ZELScenes[50].StepFade;                  // page 535
    ++backup.ZELScenes[110].Name[0];                  // page 1015, far from the first pages
    ++backup.ZELScenes[zel::kSceneCount - 1].Name[0]; // page 1023, which goes last anyway
    // "a.backup.backup" is listed as "a.backup": choosing "a" restores the file "a.backup".
    writeData(QStringLiteral("a.backup"), imageOf(backup));
    writeData(QStringLiteral("a.backup.backup"), QByteArray(zel::kImageSize, 0x11));
    setVersion(data.Data, previous);

    w.SetAppEditState(aesRestore);
    QCOMPARE(listed(w), QStringList({kDefaultRow, "a", "a.backup"}));
    choose(w, QStringLiteral("a"));
    // The backup's admin digest goes too.
    childOf<QCheckBox>(w.FrameEdit(), "ckBackupPasswords")->setChecked(true);
    QTest::mouseClick(buttonOf(w, "btRestore"), Qt::LeftButton);
    answerBox(w, QMessageBox::Yes);
    w.Messages().Forget();
    QTRY_COMPARE_WITH_TIMEOUT(w.AppEditState(), aesMenu1, 10000);
    QCOMPARE(w.AppState(), asConnectedEditHere);
    QCOMPARE(shared->lastMessage(), QString());

    QCOMPARE(shared->unit->PagesReceived(), QList<int>({0, 4, 24, 124, 535, 1015, 1023}));
    zel::ZELDATA expected = backup;
    setVersion(expected, restored);
    QCOMPARE(imageOf(shared->unit->Image()), imageOf(expected));
    QCOMPARE(imageBytes(data), imageOf(expected));
    QCOMPARE(fileBytes(data.LastDataFileName()), imageOf(expected));
    QCOMPARE(fileBytes(dataFile(QStringLiteral("a.backup"))), imageOf(backup));
}

void TestUnitBackup::restoreOfAChangedFile_data() {
    QTest::addColumn<QString>("change");
    QTest::addColumn<QString>("named"); // the file the message names; empty: no message
    QTest::newRow("backup gone") << "gone" << QString::fromUtf8("\"x\" não existe mais");
    QTest::newRow("backup cut short") << "short"
                                      << "x.backup";
}

void TestUnitBackup::restoreOfAChangedFile() {
    QFETCH(QString, change);
    QFETCH(QString, named);
    TfrmMain& w = *shared->window;
    zel::ZELDATA backup = w.Data().Data;
    backup.ZELConfigs.Name[0] = 'X';
    writeData(QStringLiteral("x.backup"), imageOf(backup));
    w.SetAppEditState(aesRestore);
    choose(w, QStringLiteral("x"));
    if (change == "gone")
        QVERIFY(QFile::remove(dataFile(QStringLiteral("x.backup"))));
    else
        QVERIFY(QFile::resize(dataFile(QStringLiteral("x.backup")), 1000));
    const QByteArray before = imageBytes(w.Data());

    w.Messages().Forget();
    QTest::mouseClick(buttonOf(w, "btRestore"), Qt::LeftButton);
    // A file that is gone is told, not asked about; one that is there is asked, and the answer is yes.
    if (QMessageBox* question = w.Messages().OpenBox();
        question && question->isVisible() && question->button(QMessageBox::Yes))
        answerBox(w, QMessageBox::Yes);
    if (named.isEmpty())
        QCOMPARE(shared->lastMessage(), QString());
    else
        QVERIFY2(shared->lastMessage().contains(named), qPrintable(shared->lastMessage()));
    // The screen stays, and the image is still the unit's: no later edit may send the backup's pages.
    QCOMPARE(w.AppEditState(), aesRestore);
    QCOMPARE(w.AppState(), asConnectedEditHere);
    QCOMPARE(imageBytes(w.Data()), before);
    QVERIFY(shared->syncWithUnit());
    QCOMPARE(shared->unit->PagesReceived(), QList<int>());
}

// The backup becomes the unit's last data once the unit took it all (see the store's tests). When
// it cannot be stored then, the unit has the backup all the same, and the message names the file.
void TestUnitBackup::restoreWhoseLastDataCannotBeStored() {
    TfrmMain& w = *shared->window;
    zel::ZELDATA backup = w.Data().Data;
    ++backup.ZELColors[0].Name[0];
    writeData(QStringLiteral("x.backup"), imageOf(backup));
    w.SetAppEditState(aesRestore);
    choose(w, QStringLiteral("x"));
    QVERIFY(QFile::remove(w.Data().LastDataFileName()) && QDir().mkpath(w.Data().LastDataFileName() + "/inside"));
    QTest::mouseClick(buttonOf(w, "btRestore"), Qt::LeftButton);
    answerBox(w, QMessageBox::Yes);
    QTRY_COMPARE_WITH_TIMEOUT(w.AppEditState(), aesMenu1, 10000);
    QVERIFY2(shared->lastMessage().contains("zel-a123456789"), qPrintable(shared->lastMessage()));
    QCOMPARE(imageOf(shared->unit->Image()), imageBytes(w.Data()));
}

namespace {
// A backup of the unit's own image with colour 3 paler, and the unit's image at change counter 41.
void paleBackupOfTheUnit(TfrmMain& w, const QString& name) {
    zel::ZELDATA& unitImage = w.Data().Data;
    setVersion(unitImage, 41);
    auto backup = std::make_unique<zel::ZELDATA>(unitImage);
    backup->ZELColors[3].Blue = zel::Byte(unitImage.ZELColors[3].Blue - 55);
    writeData(name + QStringLiteral(".backup"), imageOf(*backup));
}
const QString kPaleColourLine = QStringLiteral("Cor 4 'Azul cl': Azul 255 → 200");
const QString kCounterLine = QString::fromUtf8("Configuração: Revisão 41 → 42");
QAbstractButton* boxButton(const TfrmMain& w, const char* name) {
    QMessageBox* box = w.Messages().OpenBox();
    return box && box->isVisible() ? box->findChild<QAbstractButton*>(QString::fromLatin1(name)) : nullptr;
}
} // namespace

// Before anything is sent the question says how much changes, and where.
void TestUnitBackup::restoreQuestionSumsUpTheChanges() {
    TfrmMain& w = *shared->window;
    paleBackupOfTheUnit(w, QStringLiteral("palido"));
    w.SetAppEditState(aesRestore);
    choose(w, QStringLiteral("palido"));
    QTest::mouseClick(buttonOf(w, "btRestore"), Qt::LeftButton);
    // A short question; under it the count of changes per table, then the passwords.
    QCOMPARE(w.Messages().LastMessage(), QString::fromUtf8("Restaurar o backup \"palido\" neste Orvanta ZEL?"));
    const QString summary = w.Messages().OpenBox()->informativeText();
    QVERIFY2(summary.startsWith(QString::fromUtf8("<b>2 alterações: Configuração (1), Cores (1)</b><br>As senhas atuais")),
             qPrintable(summary));
    QVERIFY(boxButton(w, "btSeeChanges"));
    answerBox(w, QMessageBox::No);
    QVERIFY(shared->syncWithUnit());
    QCOMPARE(shared->unit->PagesReceived(), QList<int>());
}

// "Ver alterações" lists every change; "Restaurar" there asks again, and only "Yes" sends.
void TestUnitBackup::restoreChangesListedOnRequest() {
    TfrmMain& w = *shared->window;
    paleBackupOfTheUnit(w, QStringLiteral("palido"));
    w.SetAppEditState(aesRestore);
    choose(w, QStringLiteral("palido"));
    QTest::mouseClick(buttonOf(w, "btRestore"), Qt::LeftButton);
    QTest::mouseClick(boxButton(w, "btSeeChanges"), Qt::LeftButton);
    QCOMPARE(w.AppEditState(), aesRestoreChanges);
    QCOMPARE(w.Screens().Made<TfraEditRestoreChanges>()->Changes().Lines(),
             QStringList({kCounterLine, kPaleColourLine}));
    QCOMPARE(childOf<QLabel>(w.FrameEdit(), "lbWhat")->text(),
             QString::fromUtf8("O que muda no Orvanta ZEL ao restaurar o backup \"palido\":"));

    // Back: nothing sent, the backups again.
    clickTool(w, "btReturn");
    QCOMPARE(w.AppEditState(), aesRestore);
    QVERIFY(shared->syncWithUnit());
    QCOMPARE(shared->unit->PagesReceived(), QList<int>());

    choose(w, QStringLiteral("palido"));
    QTest::mouseClick(buttonOf(w, "btRestore"), Qt::LeftButton);
    QTest::mouseClick(boxButton(w, "btSeeChanges"), Qt::LeftButton);
    QTest::mouseClick(buttonOf(w, "btRestore"), Qt::LeftButton);
    QCOMPARE(w.AppEditState(), aesRestore);
    QCOMPARE(backupList(w)->ChosenName(), QString("palido"));
    answerBox(w, QMessageBox::Yes);
    w.Messages().Forget();
    QTRY_COMPARE_WITH_TIMEOUT(w.AppEditState(), aesMenu1, 10000);
    QCOMPARE(shared->unit->Image().ZELColors[3].Blue, zel::Byte(200));
}

// The restore screen brings backups in from any folder and copies them out, as the offline list does.
void TestUnitBackup::restoreScreenImportsAndExports() {
    TfrmMain& w = *shared->window;
    QTemporaryDir elsewhere;
    paleBackupOfTheUnit(w, QStringLiteral("palido"));
    QVERIFY(QFile::rename(dataFile(QStringLiteral("palido.backup")), elsewhere.filePath("trazido.backup")));
    w.SetAppEditState(aesRestore);
    QVERIFY(!buttonOf(w, "btExportBackup")->isEnabled());
    shared->fileDialogs.answer = elsewhere.filePath("trazido.backup");
    QTest::mouseClick(buttonOf(w, "btImportBackup"), Qt::LeftButton);
    QCOMPARE(backupList(w)->ChosenName(), QString("trazido"));
    QVERIFY(buttonOf(w, "btRestore")->isEnabled());
    QCOMPARE(fileBytes(dataFile(QStringLiteral("trazido.backup"))), fileBytes(elsewhere.filePath("trazido.backup")));

    shared->fileDialogs.answer = elsewhere.filePath("levado.backup");
    QTest::mouseClick(buttonOf(w, "btExportBackup"), Qt::LeftButton);
    QCOMPARE(fileBytes(elsewhere.filePath("levado.backup")), fileBytes(dataFile(QStringLiteral("trazido.backup"))));
    shared->fileDialogs.answer.clear();
}

void TestUnitBackup::deleteBackup_data() {
    QTest::addColumn<bool>("removable");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QStringList>("listedAfter");
    QTest::newRow("removed") << true << QString("Remover o backup \"a\"?") << QStringList({kDefaultRow, "x"});
    QTest::newRow("cannot be removed") << false << kMsgDeleteFailed << QStringList({kDefaultRow, "x"});
}

void TestUnitBackup::deleteBackup() {
    QFETCH(bool, removable);
    QFETCH(QString, message);
    QFETCH(QStringList, listedAfter);
    TfrmMain& w = *shared->window;
    const QByteArray whole(zel::kImageSize, 1);
    writeData(QStringLiteral("x.backup"), whole);
    writeData(QStringLiteral("a.backup"), whole);

    w.SetAppEditState(aesRestore);
    choose(w, QStringLiteral("a"));
    if (!removable) {
        // Since listed, a folder took the file's place, which no one removes as a file.
        QVERIFY(QFile::remove(dataFile(QStringLiteral("a.backup"))));
        blockWithFolder(QStringLiteral("a.backup"));
    }
    QTest::mouseClick(buttonOf(w, "btDelete"), Qt::LeftButton);
    // Asked first, naming it.
    QCOMPARE(shared->lastMessage(), QString("Remover o backup \"a\"?"));
    QVERIFY(QFileInfo::exists(dataFile(QStringLiteral("a.backup"))));
    answerBox(w, QMessageBox::Yes);
    QCOMPARE(shared->lastMessage(), message);
    QCOMPARE(QFileInfo::exists(dataFile(QStringLiteral("a.backup"))), !removable);
    QCOMPARE(w.AppEditState(), aesRestore);
    QCOMPARE(listed(w), listedAfter);
    QVERIFY(!buttonOf(w, "btRestore")->isEnabled());
    QVERIFY(!buttonOf(w, "btDelete")->isEnabled());
}
