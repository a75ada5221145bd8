// Offline backup editing: the list of the backup files in the data folder, and the page that copies
// the chosen backup under a new name (or keeps it) before the editors open it.

#include "frMain.h"

#include "backupList.h"
#include "classOrvantaZELData.h"
#include "keyboardNavigation.h"
#include "messageService.h"

#include <QBoxLayout>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

const QString kMsgCopyFailed = QStringLiteral("Não foi possível criar uma cópia do arquivo de backup.");

// Names compare with their ASCII letters in capitals, as the file system of the unit's makers does.
QString asciiUpper(const QString& s) {
    QString upper = s;
    for (QChar& c : upper)
        if (c.unicode() >= 'a' && c.unicode() <= 'z')
            c = QChar(c.unicode() - 'a' + 'A');
    return upper;
}

} // namespace

// --- Pages ---------------------------------------------------------------------------------------

QWidget* TfrmMain::buildBackupListPage() {
    QWidget* page = newPage(QStringLiteral("tbEditBackup"));
    QVBoxLayout* form = newMenuSubPage(page, QStringLiteral("btReturnEditBackup"), QStringLiteral("lbHeader"),
                                       QStringLiteral("Editar backup"), new QWidget);
    form->addWidget(newCaption(QStringLiteral("lbRestore"), QStringLiteral("Arquivos de backup encontrados")));
    lstBackup = new TBackupList;
    lstBackup->setObjectName(QStringLiteral("lstBackup"));
    zel::ui::ClickItemsFromKeyboard(lstBackup);
    form->addWidget(lstBackup, 1);
    btEditBackup = newButton(QStringLiteral("btEditBackup"), QStringLiteral("Editar"), "primary");
    zel::ui::SetKeyRole(btEditBackup, zel::ui::KeyRole::Default);
    btDeleteBackup = newButton(QStringLiteral("btDelete"), QStringLiteral("Remover backup"), "danger");
    form->addWidget(btEditBackup);
    form->addWidget(btDeleteBackup);

    connect(lstBackup, &QListWidget::itemClicked, this, &TfrmMain::lstBackupClick);
    connect(lstBackup, &QListWidget::itemDoubleClicked, this, &TfrmMain::btEditBackupClick);
    connect(btEditBackup, &QPushButton::clicked, this, &TfrmMain::btEditBackupClick);
    connect(btDeleteBackup, &QPushButton::clicked, this, &TfrmMain::btDeleteBackupClick);
    return page;
}

QWidget* TfrmMain::buildBackupCopyPage() {
    QWidget* page = newPage(QStringLiteral("tbEditBackupNewName"));
    QVBoxLayout* form = newMenuSubPage(page, QStringLiteral("SpeedButton1"), QStringLiteral("Label1"),
                                       QStringLiteral("Copiar backup e editar"), new QWidget);
    form->addWidget(newCaption(QStringLiteral("lbBackupName"), QStringLiteral("Nome do backup")));
    edBackupName = new QLineEdit;
    edBackupName->setObjectName(QStringLiteral("edBackupName"));
    form->addWidget(edBackupName);
    form->addSpacing(6);
    btEditBackupCopy = newButton(QStringLiteral("btEditBackupCopy"), QStringLiteral("Fazer uma cópia e editar"),
                                 "primary");
    zel::ui::SetKeyRole(btEditBackupCopy, zel::ui::KeyRole::Default);
    form->addWidget(btEditBackupCopy);
    form->addStretch(1);

    connect(edBackupName, &QLineEdit::textChanged, this, [this] {
        btEditBackupCopy->setEnabled(TOrvantaZELData::IsValidFileName(edBackupName->text()));
    });
    connect(btEditBackupCopy, &QPushButton::clicked, this, &TfrmMain::btEditBackupCopyClick);
    return page;
}

// --- Handlers ------------------------------------------------------------------------------------

void TfrmMain::RefreshBackupList() {
    btEditBackup->setEnabled(false);
    btDeleteBackup->setEnabled(false);
    lstBackup->ShowBackups(FDataPath);
}

void TfrmMain::lstBackupClick() {
    const bool chosen = !lstBackup->ChosenName().isEmpty();
    btEditBackup->setEnabled(chosen);
    btDeleteBackup->setEnabled(chosen);
}

void TfrmMain::btEditBackupClick() {
    const QString chosen = lstBackup->ChosenName();
    if (!chosen.isEmpty()) {
        FOriginalBackupName = chosen;
        SetAppState(asCopyBackupFile);
    }
}

void TfrmMain::btDeleteBackupClick() {
    const QString chosen = lstBackup->ChosenName();
    if (!chosen.isEmpty()) {
        QFile::remove(FData->BackupFileName(chosen));
        RefreshBackupList();
    }
}

void TfrmMain::btEditBackupCopyClick() {
    FNewBackupName = edBackupName->text();
    if (asciiUpper(FNewBackupName) == asciiUpper(FOriginalBackupName)) {
        // The same backup, whatever the letter case typed: open the file as it is named, which a
        // case-sensitive file system needs.
        FNewBackupName = FOriginalBackupName;
    } else {
        // QFile::copy never replaces an existing file.
        if (!QFile::copy(FData->BackupFileName(FOriginalBackupName), FData->BackupFileName(FNewBackupName))) {
            SetAppState(asMenu);
            Messages().ShowMessage(GetLang(kMsgCopyFailed));
            return;
        }
        FOriginalBackupName = FNewBackupName;
    }
    RunFileAction([this] { FData->SetBackupFile(FNewBackupName); });
    if (FData->BackupFile().isEmpty()) {
        // Gone or unreadable since it was listed: without a backup open the editors would act on
        // the last unit, so stay with the list.
        SetAppState(asShowBackupList);
        RefreshBackupList();
        return;
    }
    SetAppState(asEditBackup);
}
