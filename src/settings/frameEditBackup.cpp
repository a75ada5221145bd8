#include "frameEditBackup.h"

#include "backupFiles.h"
#include "buttonKind.h"
#include "classOrvantaZELData.h"
#include "designedText.h"
#include "editHost.h"
#include "keyboardNavigation.h"
#include "lineEditCase.h"
#include "messageService.h"
#include "zelClock.h"
#include "zelSession.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
const QString kMsgDone = zelr::Text("Backup criado com sucesso.");
const QString kMsgFailed = zelr::Text("Não foi possível criar o arquivo de backup.");
// The passwords come from the settings, so the note names whatever every backup really carries.
const QString kPasswordsNote = zelr::Text("Todas os backups são armazendos com a senha padrão: '%1' e '%2'.");
} // namespace

TfraEditBackup::TfraEditBackup(TEditHost& host)
    : TfraEditSettings(host, QStringLiteral("fraEditBackup"), zelr::Text("Backup")) {
    Body()->addWidget(NewLabel(QStringLiteral("lbDate"), zelr::Text("Nome do backup"), "caption"));
    edbackupName = new QLineEdit;
    edbackupName->setObjectName(QStringLiteral("edbackupName"));
    edbackupName->setAlignment(Qt::AlignCenter);
    edbackupName->setStyleSheet(QStringLiteral("font-size: 20px;"));
    zel::ui::ForceCase(edbackupName, zel::ui::LetterCase::Lower);
    Body()->addWidget(edbackupName);
    btDoBackup = NewButton(QStringLiteral("btDoBackup"), zelr::Text("Fazer backup"));
    zel::ui::MarkButton(btDoBackup, zel::ui::ButtonKind::Primary);
    zel::ui::SetKeyRole(btDoBackup, zel::ui::KeyRole::Default);
    Body()->addWidget(btDoBackup);
    const zel::TDefaultPasswords& defaults = host.Data().DefaultPasswords();
    // With the factory passwords this is the designed text, word for word.
    QLabel* note = NewLabel(QStringLiteral("Label1"), QString(), "hint");
    note->setText(Lang(kPasswordsNote).arg(defaults.exec, defaults.admin));
    Body()->addWidget(note);
    Body()->addStretch(1);

    connect(edbackupName, &QLineEdit::textChanged, this, &TfraEditBackup::edbackupNameChangeTracking);
    connect(btDoBackup, &QPushButton::clicked, this, &TfraEditBackup::btDoBackupClick);
}

QString TfraEditBackup::ProposedName(const QString& zelId, const QDate& day) {
    return zelId + QLatin1Char('-') + day.toString(QStringLiteral("yyyyMMdd"));
}

void TfraEditBackup::ShowBackup() {
    edbackupName->setText(ProposedName(Host().Data().ZelID(), zel::clock::now().date()));
    edbackupNameChangeTracking();
}

void TfraEditBackup::edbackupNameChangeTracking() {
    btDoBackup->setEnabled(zel::IsValidNewBackupName(edbackupName->text()));
}

bool TfraEditBackup::writeBackup(const QString& name) const {
    const TOrvantaZELData& data = Host().Data();
    const zel::ZELDATA* unitImage = Host().Session().VouchedUnitImage();
    if (!unitImage)
        return false;
    try {
        // A store of its own: the image on screen stays the unit's, passwords included.
        TOrvantaZELData copy(data.DataPath(), data.DefaultPasswords());
        copy.Data = *unitImage;
        copy.WriteDefaultPasswords();
        copy.SaveAsBackup(name); // whole or not at all
        return true;
    } catch (const TFileError&) {
        return false;
    }
}

void TfraEditBackup::btDoBackupClick() {
    if (!zel::IsValidNewBackupName(edbackupName->text()))
        return;
    // A name typed with its ending names that file, not one with the ending twice.
    const QString name = zel::TypedBackupName(edbackupName->text());
    // A stored copy may carry the unit's change counter and still be another image: a backup is
    // of what the unit holds, read in this connection.
    if (!Host().Session().VouchedUnitImage()) {
        Host().ReadUnitImageThen([this, name] {
            Host().SetAppEditState(aesBackup);
            edbackupName->setText(name);
            finishBackup(name);
        });
        return;
    }
    finishBackup(name);
}

void TfraEditBackup::finishBackup(const QString& name) {
    btDoBackup->setEnabled(false);
    const bool written = writeBackup(name);
    btDoBackup->setEnabled(true);
    if (!written) {
        Host().Messages().ShowMessage(Lang(kMsgFailed));
        return;
    }
    Host().SetAppEditState(aesMenu1);
    Host().Messages().ShowInformation(Lang(kMsgDone));
}
