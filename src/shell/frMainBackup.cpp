// Offline backup editing: the list of the backup files in the data folder, and the page that copies
// the chosen backup under a new name (or keeps it) before the editors open it.

#include "backupFiles.h"
#include "backupList.h"
#include "classOrvantaZELData.h"
#include "designedText.h"
#include "frMain.h"
#include "keyboardNavigation.h"
#include "messageService.h"

#include <QBoxLayout>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

const QString kMsgCopyFailed = zelr::Text("Não foi possível criar uma cópia do arquivo de backup.");
// Shown on the copy page only while the backup being copied is the factory one (see
// edBackupNameChangeTracking); it tells why keeping that name is refused.
const QString kFactoryHint =
    zelr::Text("\"Default\" é a imagem de fábrica, refeita a cada início do programa: as alterações são feitas em uma "
               "cópia com outro nome.");

} // namespace

// --- Pages ---------------------------------------------------------------------------------------

QWidget* TfrmMain::buildBackupListPage() {
    QWidget* page = newPage(QStringLiteral("tbEditBackup"));
    // The back button of this page goes to the start menu, the default of newMenuSubPage.
    QVBoxLayout* form = newMenuSubPage(page, QStringLiteral("btReturnEditBackup"), QStringLiteral("lbHeader"),
                                       zelr::Text("Editar backup"), new QWidget);
    form->addWidget(newCaption(QStringLiteral("lbRestore"), zelr::Text("Arquivos de backup encontrados")));
    // Made through NewBackupList, so this list gets its texts, file error messages and locale from
    // the window at the time it shows them.
    lstBackup = NewBackupList(QStringLiteral("lstBackup"));
    form->addWidget(lstBackup, 1);
    auto* fileButtons = new QHBoxLayout;
    fileButtons->setSpacing(8);
    QPushButton* btImport = newButton(QStringLiteral("btImportBackup"), zelr::Text("Importar"));
    btExportBackup = newButton(QStringLiteral("btExportBackup"), zelr::Text("Exportar"));
    btCompareBackup = newButton(QStringLiteral("btCompareBackup"), zelr::Text("Comparar"));
    for (QPushButton* button : {btImport, btExportBackup, btCompareBackup})
        fileButtons->addWidget(button);
    form->addLayout(fileButtons);
    btEditBackup = newButton(QStringLiteral("btEditBackup"), zelr::Text("Editar"), zel::ui::ButtonKind::Primary);
    zel::ui::SetKeyRole(btEditBackup, zel::ui::KeyRole::Default);
    btDeleteBackup =
        newButton(QStringLiteral("btDelete"), zelr::Text("Remover backup"), zel::ui::ButtonKind::Destructive);
    form->addWidget(btEditBackup);
    form->addWidget(btDeleteBackup);

    // Import and export are handled by the list itself; the window only follows the list's choice
    // through lstBackupClick.
    connect(btImport, &QPushButton::clicked, lstBackup, &TBackupList::ImportFromElsewhere);
    connect(btExportBackup, &QPushButton::clicked, lstBackup, &TBackupList::ExportChosen);
    connect(btCompareBackup, &QPushButton::clicked, this, &TfrmMain::btCompareBackupClick);
    // lstBackupClick runs on a change of selection, on a click and after the list is shown again
    // (relisted), so the four file buttons follow the chosen name after an import, a removal or a
    // refresh too.
    connect(lstBackup, &QListWidget::itemSelectionChanged, this, &TfrmMain::lstBackupClick);
    connect(lstBackup, &QListWidget::itemClicked, this, &TfrmMain::lstBackupClick);
    connect(lstBackup, &QListWidget::itemDoubleClicked, this, &TfrmMain::btEditBackupClick);
    connect(btEditBackup, &QPushButton::clicked, this, &TfrmMain::btEditBackupClick);
    connect(btDeleteBackup, &QPushButton::clicked, this, &TfrmMain::btDeleteBackupClick);
    connect(lstBackup, &TBackupList::relisted, this, &TfrmMain::lstBackupClick);
    return page;
}

QWidget* TfrmMain::buildBackupCopyPage() {
    QWidget* page = newPage(QStringLiteral("tbEditBackupNewName"));
    QVBoxLayout* form = newMenuSubPage(page, QStringLiteral("SpeedButton1"), QStringLiteral("Label1"),
                                       zelr::Text("Copiar backup e editar"), new QWidget);
    form->addWidget(newCaption(QStringLiteral("lbBackupName"), zelr::Text("Nome do backup")));
    edBackupName = new QLineEdit;
    edBackupName->setObjectName(QStringLiteral("edBackupName"));
    form->addWidget(edBackupName);
    lbFactoryHint = newCaption(QStringLiteral("lbFactoryHint"), kFactoryHint);
    lbFactoryHint->setWordWrap(true);
    lbFactoryHint->hide();
    form->addWidget(lbFactoryHint);
    form->addSpacing(6);
    btEditBackupCopy = newButton(QStringLiteral("btEditBackupCopy"), zelr::Text("Fazer uma cópia e editar"),
                                 zel::ui::ButtonKind::Primary);
    zel::ui::SetKeyRole(btEditBackupCopy, zel::ui::KeyRole::Default);
    form->addWidget(btEditBackupCopy);
    form->addStretch(1);

    connect(edBackupName, &QLineEdit::textChanged, this, &TfrmMain::edBackupNameChangeTracking);
    connect(btEditBackupCopy, &QPushButton::clicked, this, &TfrmMain::btEditBackupCopyClick);
    return page;
}

// --- Handlers ------------------------------------------------------------------------------------

TBackupList* TfrmMain::NewBackupList(const QString& objectName) {
    // The lambdas capture this and ask the window each time, so a change of language reaches texts
    // the list shows later.
    auto* list = new TBackupList({Messages(), FileDialogs(), [this](const QString& text) { return GetLang(text); },
                                  [this](const TFileError& error) { return FileErrorText(error); },
                                  [this] { return FLanguage.Locale(); }});
    list->setObjectName(objectName);
    return list;
}

void TfrmMain::RefreshBackupList() {
    // Showing the backups again can leave nothing chosen, so the buttons are set again right
    // after.
    lstBackup->ShowBackups(FDataPath);
    lstBackupClick();
}

void TfrmMain::lstBackupClick() {
    // An empty folder, or no row chosen, disables Edit, Remove, Export and Compare together.
    const bool chosen = !lstBackup->ChosenName().isEmpty();
    for (QPushButton* button : {btEditBackup, btDeleteBackup, btExportBackup, btCompareBackup})
        button->setEnabled(chosen);
}

void TfrmMain::btEditBackupClick() {
    // When the chosen file is no longer there, nothing changes: the state and FOriginalBackupName
    // stay as they were.
    if (!lstBackup->ChosenStillThere())
        return;
    FOriginalBackupName = lstBackup->ChosenName();
    // FOriginalBackupName is set before the page is entered, since the copy page's checks and its
    // factory hint read it.
    SetAppState(asCopyBackupFile);
    // The field may have held this very text already, so no change of it tells.
    edBackupNameChangeTracking();
}

void TfrmMain::btDeleteBackupClick() { lstBackup->RemoveChosen(); }

bool TfrmMain::keepsChosenBackup(const QString& typed) const {
    // The factory image is never edited in place: every start would undo the edits.
    return zel::SameBackupName(typed, FOriginalBackupName) && !zel::IsFactoryBackupName(FOriginalBackupName);
}

void TfrmMain::edBackupNameChangeTracking() {
    const QString typed = edBackupName->text();
    // The hint follows the chosen backup only, not the typed text.
    lbFactoryHint->setVisible(zel::IsFactoryBackupName(FOriginalBackupName));
    // Enabled for the same name as the chosen backup (not the factory one) or for a name
    // IsValidNewBackupName accepts.
    btEditBackupCopy->setEnabled(keepsChosenBackup(typed) || zel::IsValidNewBackupName(typed));
}

void TfrmMain::btEditBackupCopyClick() {
    const QString typed = edBackupName->text();
    const bool keep = keepsChosenBackup(typed);
    // The same test as the button's enabled state, so a click that still reaches here with a name
    // that is neither kept nor valid does nothing.
    if (!keep && !zel::IsValidNewBackupName(typed))
        return;
    // The same backup, whatever the letter case typed (or with its ending typed too): open the
    // file as it is named, which a case-sensitive file system needs.
    FNewBackupName =
        keep || keepsChosenBackup(zel::TypedBackupName(typed)) ? FOriginalBackupName : zel::TypedBackupName(typed);
    // The source is checked before any copy: a file removed, or turned into a symbolic link, since
    // it was listed sends the user back to the list with it named as gone.
    const QString source = FData->BackupFileName(FOriginalBackupName);
    const QFileInfo sourceFile(source);
    if (!sourceFile.exists() || sourceFile.isSymLink()) {
        backToListWithGone(FOriginalBackupName);
        return;
    }
    // Equal names mean the backup is edited in place: no copy is made.
    if (FNewBackupName != FOriginalBackupName) {
        // QFile::copy never replaces an existing file (a link of that name included).
        if (!QFile::copy(source, FData->BackupFileName(FNewBackupName))) {
            // On a failed copy the window returns to the start menu; FOriginalBackupName still
            // names the old file.
            SetAppState(asMenu);
            Messages().ShowMessage(GetLang(kMsgCopyFailed));
            return;
        }
        // From now on the copy is the backup in use, so later checks against FOriginalBackupName
        // refer to it.
        FOriginalBackupName = FNewBackupName;
    }
    // RunFileAction answers false when the action failed; an empty BackupFile() after it means no
    // backup was opened.
    if (!RunFileAction([this] { FData->SetBackupFile(FNewBackupName); }) || FData->BackupFile().isEmpty()) {
        // Unreadable (the message named it) or gone since it was listed: without a backup open
        // the editors would act on the last unit's image, so stay with the list.
        if (QFileInfo::exists(FData->BackupFileName(FNewBackupName)))
            SetAppState(asShowBackupList);
        else
            backToListWithGone(FNewBackupName);
        return;
    }
    // Only reached with a backup open, so the editors act on that file.
    SetAppState(asEditBackup);
}

void TfrmMain::backToListWithGone(const QString& name) {
    // The list page is shown first, then the list is told which name is gone.
    SetAppState(asShowBackupList);
    lstBackup->TellGone(name);
}
