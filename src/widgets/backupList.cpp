#include "backupList.h"

#include "backupFiles.h"
#include "dateTimeText.h"
#include "designedText.h"
#include "fileDialogs.h"
#include "fileWriting.h"
#include "imageSoundness.h"
#include "keyboardNavigation.h"
#include "messageService.h"
#include "uiIcons.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>

namespace {
const QString kAskRemove = zelr::Text("Remover o backup \"%1\"?");
const QString kMsgGone = zelr::Text("O backup \"%1\" não existe mais.");
const QString kFactoryNote = zelr::Text("imagem de fábrica");
const QString kMsgDeleteFailed = zelr::Text("Não foi possível excluir o backup.");

const QString kImportCaption = zelr::Text("Importar backup");
const QString kExportCaption = zelr::Text("Exportar backup");
const QString kFilter = zelr::Text("Backups (*.backup);;Todos os arquivos (*)");
const QString kMsgNotAnImage = zelr::Text("O arquivo \"%1\" não é um backup: um backup tem exatamente 131072 bytes.");
const QString kMsgUnsound = zelr::Text("%1 não pode ser um backup de um Orvanta ZEL: %2.");
const QString kMsgBadName =
    zelr::Text("\"%1\" não pode ser o nome de um backup. Dê outro nome ao arquivo e importe-o de novo.");
const QString kAskReplace = zelr::Text("Já existe um backup \"%1\". Substituí-lo pelo arquivo importado?");
const QString kMsgExported = zelr::Text("Backup \"%1\" exportado para %2.");
} // namespace

TBackupList::TBackupList(TBackupListServices services, QWidget* parent) : TItemList(parent), F(std::move(services)) {
    // Enter or Space on a backup does what the page's main button does with it (edit, restore).
    zel::ui::OpenItemsWithDefaultButton(this);
}

void TBackupList::ShowBackups(const QString& dataPath) {
    FDataPath = dataPath;
    setUpdatesEnabled(false);
    clear();
    const QIcon picture = zel::ui::NamedIcon(QStringLiteral("backup"));
    const QLocale locale = F.locale ? F.locale() : QLocale();
    for (const zel::TImageFileEntry& backup : zel::BackupFiles(dataPath)) {
        // The factory image says what it is: every start rebuilds it.
        const QString text = zel::IsFactoryBackupName(backup.name)
                                 ? backup.name + QStringLiteral(" (") + F.lang(kFactoryNote) + QLatin1Char(')')
                                 : backup.name;
        // The row's text may carry a note; the name it stands for is its tag.
        AddItem(picture, text, zel::ui::DateTimeText(backup.modified, locale), backup.name);
    }
    setUpdatesEnabled(true);
}

QString TBackupList::ChosenName() const {
    const QListWidgetItem* item = currentItem();
    return item && item->isSelected() ? Tag(item) : QString();
}

bool TBackupList::Choose(const QString& name) {
    QListWidgetItem* item = ItemWithTag(name);
    if (!item)
        return false;
    setCurrentItem(item);
    scrollToItem(item);
    emit itemClicked(item);
    return true;
}

QString TBackupList::fileOf(const QString& name) const { return FDataPath + name + zel::kBackupSuffix; }

bool TBackupList::existsAsBackup(const QString& name) const {
    // Whatever stands there now (a folder too) is tried and may fail; only nothing, or a link, is gone.
    const QFileInfo file(fileOf(name));
    return file.exists() && !file.isSymLink();
}

void TBackupList::TellGone(const QString& name) {
    ShowBackups(FDataPath);
    emit relisted();
    F.messages.ShowMessage(F.lang(kMsgGone).arg(name));
}

bool TBackupList::ChosenStillThere() {
    const QString name = ChosenName();
    if (name.isEmpty())
        return false;
    if (existsAsBackup(name))
        return true;
    TellGone(name);
    return false;
}

void TBackupList::RemoveChosen() {
    const QString name = ChosenName();
    if (name.isEmpty())
        return;
    // The question names the backup itself.
    F.messages.Confirm(F.lang(kAskRemove).arg(name), {}, [this, name] {
        if (!existsAsBackup(name)) {
            TellGone(name);
        } else {
            const bool removed = QFile::remove(fileOf(name));
            ShowBackups(FDataPath);
            emit relisted();
            if (!removed)
                F.messages.ShowMessage(F.lang(kMsgDeleteFailed));
        }
    });
}

bool TBackupList::runFileAction(const std::function<void()>& action) {
    try {
        action();
        return true;
    } catch (const TFileError& e) {
        F.messages.ShowMessage(F.fileErrorText(e));
        return false;
    }
}

// --- Backups anywhere -----------------------------------------------------------------------------

void TBackupList::ImportFromElsewhere() {
    F.dialogs.OpenFile(window(), F.lang(kImportCaption), F.lang(kFilter),
                       [this](const QString& source) { importFile(source); });
}

void TBackupList::importFile(const QString& source) {
    const QString name = zel::ImportedBackupName(source);
    // The same names as a backup made here: the file must be found again from the list, and the
    // factory image is rebuilt at every start.
    if (!zel::IsValidNewBackupName(name)) {
        F.messages.ShowMessage(F.lang(kMsgBadName).arg(name));
        return;
    }
    std::shared_ptr<const zel::ZELDATA> image;
    if (!runFileAction([&] { image = zel::ReadWholeImageFile(source); }))
        return;
    if (!image) {
        F.messages.ShowMessage(F.lang(kMsgNotAnImage).arg(QDir::toNativeSeparators(source)));
        return;
    }
    // A file of the right size may still be nothing a unit could use: it never enters the list.
    if (const QString faults = zel::DescribeImageFaults(*image); !faults.isEmpty()) {
        F.messages.ShowMessage(F.lang(kMsgUnsound).arg(QDir::toNativeSeparators(source), faults));
        return;
    }
    // What is written is what was checked, whatever becomes of the file while the question is open.
    const QFileInfo target(fileOf(name));
    if (target.exists() && target.canonicalFilePath() == QFileInfo(source).canonicalFilePath()) {
        Choose(name); // picked from the data folder itself: it is a backup already
        return;
    }
    if (target.exists() || target.isSymLink())
        F.messages.Confirm(F.lang(kAskReplace).arg(name), {}, [this, name, image] { writeImported(name, *image); });
    else
        writeImported(name, *image);
}

void TBackupList::writeImported(const QString& name, const zel::ZELDATA& image) {
    if (!runFileAction([&] { zel::WriteWholeFile(fileOf(name), reinterpret_cast<const char*>(&image), sizeof image); }))
        return;
    ShowBackups(FDataPath);
    Choose(name);
    emit relisted();
}

void TBackupList::ExportChosen() {
    if (!ChosenStillThere())
        return;
    const QString name = ChosenName();
    F.dialogs.SaveFile(window(), F.lang(kExportCaption), QDir::home().filePath(name + zel::kBackupSuffix),
                       F.lang(kFilter), zel::kBackupSuffix.mid(1).toString(),
                       [this, name](const QString& target) { exportTo(name, target); });
}

void TBackupList::exportTo(const QString& name, const QString& target) {
    if (!existsAsBackup(name))
        return TellGone(name);
    std::unique_ptr<zel::ZELDATA> image;
    if (!runFileAction([&] { image = zel::ReadWholeImageFile(fileOf(name)); }))
        return;
    // No longer one whole image, so no longer a backup the lists show.
    if (!image)
        return TellGone(name);
    if (runFileAction([&] { zel::WriteWholeFile(target, reinterpret_cast<const char*>(image.get()), sizeof *image); }))
        F.messages.ShowInformation(F.lang(kMsgExported).arg(name, QDir::toNativeSeparators(target)));
}
