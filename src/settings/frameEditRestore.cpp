#include "frameEditRestore.h"

#include "backupFiles.h"
#include "backupList.h"
#include "buttonKind.h"
#include "classOrvantaZELData.h"
#include "designedText.h"
#include "editHost.h"
#include "frameEditRestoreChanges.h"
#include "imageSoundness.h"
#include "keyboardNavigation.h"
#include "messageService.h"
#include "zelSession.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <cstring>
#include <memory>

namespace {
const QString kQuestion = zelr::Text("Restaurar o backup \"%1\" neste Orvanta ZEL?");
const QString kKeepPasswords = zelr::Text("As senhas atuais do Orvanta ZEL continuam valendo.");
const QString kDefaultPasswords = zelr::Text(
    "As senhas do Orvanta ZEL passarão a ser as senhas padrão do backup: '%1' (usuário apenas execução) e '%2' "
    "(administrador).");
const QString kBackupPasswords = zelr::Text("As senhas do Orvanta ZEL passarão a ser as gravadas no backup.");
const QString kUseBackupPasswords = zelr::Text("Usar as senhas gravadas no backup");
const QString kUnsound = zelr::Text("O backup \"%1\" não pode ser restaurado: %2.");
const QString kSeeChanges = zelr::Text("Ver alterações");
const QString kReplaces =
    zelr::Text("Restaurar substitui a configuração do Orvanta ZEL pela do backup escolhido.");

// Every backup made by this program carries the default passwords; one edited offline may not.
bool carriesDefaultPasswords(const TOrvantaZELData& data, const zel::ZELDATA& backup) {
    TOrvantaZELData defaults(data.DataPath(), data.DefaultPasswords());
    defaults.WriteDefaultPasswords();
    const zel::ZELCONFIG& stored = backup.ZELConfigs;
    const zel::ZELCONFIG& expected = defaults.Data.ZELConfigs;
    return std::memcmp(stored.PasswordAdmin, expected.PasswordAdmin, sizeof stored.PasswordAdmin) == 0 &&
           std::memcmp(stored.PasswordExec, expected.PasswordExec, sizeof stored.PasswordExec) == 0;
}

std::unique_ptr<zel::ZELDATA> readBackup(const TOrvantaZELData& data, const QString& backupName) {
    try {
        return zel::ReadWholeImageFile(data.BackupFileName(backupName));
    } catch (const TFileError&) {
        return nullptr;
    }
}
} // namespace

TfraEditRestore::TfraEditRestore(TEditHost& host)
    : TfraEditSettings(host, QStringLiteral("fraEditRestore"), zelr::Text("Restaurar backup")) {
    Body()->addWidget(NewLabel(QStringLiteral("lbRestore"), zelr::Text("Arquivos de backup encontrados"), "caption"));
    lst = host.NewBackupList(QStringLiteral("lst"));
    Body()->addWidget(lst, 1);
    auto* fileButtons = new QHBoxLayout;
    fileButtons->setSpacing(8);
    QPushButton* btImport = NewButton(QStringLiteral("btImportBackup"), zelr::Text("Importar"));
    btExport = NewButton(QStringLiteral("btExportBackup"), zelr::Text("Exportar"));
    fileButtons->addWidget(btImport);
    fileButtons->addWidget(btExport);
    Body()->addLayout(fileButtons);
    ckBackupPasswords = new QCheckBox(Lang(kUseBackupPasswords));
    ckBackupPasswords->setObjectName(QStringLiteral("ckBackupPasswords"));
    Body()->addWidget(ckBackupPasswords);
    Body()->addWidget(NewWarning(QStringLiteral("lbRestoreWarning"), kReplaces));
    btRestore = NewButton(QStringLiteral("btRestore"), zelr::Text("Restaurar"));
    zel::ui::MarkButton(btRestore, zel::ui::ButtonKind::Primary);
    zel::ui::SetKeyRole(btRestore, zel::ui::KeyRole::Default);
    btDelete = NewButton(QStringLiteral("btDelete"), zelr::Text("Remover backup"));
    zel::ui::MarkButton(btDelete, zel::ui::ButtonKind::Destructive);
    Body()->addWidget(btRestore);
    Body()->addWidget(btDelete);

    // Selection rather than clicks alone, so a row chosen with the keyboard counts too.
    connect(lst, &QListWidget::itemSelectionChanged, this, &TfraEditRestore::lstClick);
    connect(btRestore, &QPushButton::clicked, this, &TfraEditRestore::btRestoreClick);
    connect(btDelete, &QPushButton::clicked, this, &TfraEditRestore::btDeleteClick);
    connect(btImport, &QPushButton::clicked, lst, &TBackupList::ImportFromElsewhere);
    connect(btExport, &QPushButton::clicked, lst, &TBackupList::ExportChosen);
    connect(lst, &TBackupList::relisted, this, &TfraEditRestore::lstClick);
}

void TfraEditRestore::Entered() {
    // Every visit starts from the safe choice.
    ckBackupPasswords->setChecked(false);
    ShowRestore();
}

void TfraEditRestore::RefreshFileList() {
    lst->ShowBackups(Host().Data().DataPath());
    lstClick();
}

void TfraEditRestore::lstClick() {
    const bool chosen = !lst->ChosenName().isEmpty();
    for (QPushButton* button : {btRestore, btDelete, btExport})
        button->setEnabled(chosen);
}

zel::TRestorePasswords TfraEditRestore::PasswordsAfterRestore() const {
    return ckBackupPasswords->isChecked() ? zel::TRestorePasswords::FromImage : zel::TRestorePasswords::KeepUnits;
}

QString TfraEditRestore::RestoreQuestion(const QString& backupName) const { return Lang(kQuestion).arg(backupName); }

QString TfraEditRestore::PasswordsNote(const QString& backupName) const {
    const TOrvantaZELData& data = Host().Data();
    if (PasswordsAfterRestore() == zel::TRestorePasswords::KeepUnits)
        return Lang(kKeepPasswords);
    const auto backup = readBackup(data, backupName);
    const zel::TDefaultPasswords& defaults = data.DefaultPasswords();
    return backup && carriesDefaultPasswords(data, *backup) ? Lang(kDefaultPasswords).arg(defaults.exec, defaults.admin)
                                                            : Lang(kBackupPasswords);
}

std::optional<zelconfig::TConfigDiff> TfraEditRestore::RestoreChanges(const QString& backupName) const {
    const TOrvantaZELData& data = Host().Data();
    const auto backup = readBackup(data, backupName);
    if (!backup)
        return std::nullopt;
    const auto restored = data.ImageAsRestored(*backup);
    if (PasswordsAfterRestore() == zel::TRestorePasswords::KeepUnits)
        zel::copyPasswords(data.Data, *restored);
    return zelconfig::DiffConfigurations(data.Data, *restored);
}

QString TfraEditRestore::unsoundReason(const QString& backupName) const {
    const auto backup = readBackup(Host().Data(), backupName);
    return backup ? zel::DescribeImageFaults(*backup) : QString();
}

void TfraEditRestore::btRestoreClick() {
    // A file gone since the list was made is told, and the list made again.
    if (!lst->ChosenStillThere())
        return;
    const QString chosen = lst->ChosenName();
    if (const QString reason = unsoundReason(chosen); !reason.isEmpty()) {
        Host().Messages().ShowMessage(Lang(kUnsound).arg(chosen, reason));
        return;
    }
    // What will change is told against what the unit holds, read in this connection; a stored copy
    // may carry the unit's counter and still be another image.
    const TZelSession& session = Host().Session();
    if (!session.VouchedUnitImage() && !session.ImageSync().UnitImageUnreadable()) {
        const bool backupPasswords = ckBackupPasswords->isChecked();
        Host().ReadUnitImageThen([this, chosen, backupPasswords] {
            Host().SetAppEditState(aesRestore);
            ckBackupPasswords->setChecked(backupPasswords);
            AskRestoreOf(chosen);
        });
        return;
    }
    const std::optional<zelconfig::TConfigDiff> changes = RestoreChanges(chosen);
    // A backup that cannot be read whole now is told by the restore itself, which then sends nothing.
    if (!changes) {
        ConfirmThen(
            RestoreQuestion(chosen), [this, chosen] { restore(chosen); }, PasswordsNote(chosen));
        return;
    }
    // Only the count per table: "Ver alterações" lists every change.
    ConfirmThen(RestoreQuestion(chosen), [this, chosen] { restore(chosen); },
                changes->Summary() + QLatin1Char('\n') + PasswordsNote(chosen),
                {Lang(kSeeChanges), QStringLiteral("btSeeChanges"), [this, chosen] {
                     if (Host().SetAppEditState(aesRestoreChanges))
                         Host().Screen<TfraEditRestoreChanges>().ShowChangesOf(chosen);
                 }});
}

void TfraEditRestore::AskRestoreOf(const QString& backupName) {
    if (lst->Choose(backupName))
        btRestoreClick();
    else
        lst->TellGone(backupName);
}

void TfraEditRestore::restore(const QString& chosen) {
    TOrvantaZELData& data = Host().Data();
    const QString file = data.BackupFileName(chosen);
    // The file may have been replaced while the question was open.
    if (const QString reason = unsoundReason(chosen); !reason.isEmpty()) {
        Host().Messages().ShowMessage(Lang(kUnsound).arg(chosen, reason));
        return;
    }
    // Loading replaces the image (the upload stores it as the unit's last data once the unit took
    // it), under a counter that moves on from the unit's. Should reading fail half-way, the store
    // goes back to the unit's own image, so no later edit sends pages of the backup.
    Host().SendEdit(aesMenu1, [&]() -> std::optional<TEditPages> {
        const auto unitImage = std::make_unique<zel::ZELDATA>(data.Data);
        bool loaded = false;
        if (!Host().RunFileAction([&] { loaded = data.LoadFileAndIncreaseVersion(file); })) {
            data.Data = *unitImage;
            return std::nullopt;
        }
        // Gone since it was listed (or while the question was open): nothing was loaded, so
        // nothing is sent.
        if (!loaded)
            return std::nullopt;
        // Page 0 goes first with the new change counter; then, of every other page up to the
        // last, those that differ from what the unit holds.
        return TEditPages{zel::kWholeImagePages, PasswordsAfterRestore()};
    });
}

void TfraEditRestore::btDeleteClick() { lst->RemoveChosen(); }
