/*
 * Builds the page listing every change a restore would make, reached from the restore question. It
 * keeps the backup's name so that its own "Restaurar" can send the user back to the backups
 * screen, which asks the full question again there. The changes are computed by that screen's
 * RestoreChanges, so the choice of passwords ticked there applies here too.
 */
#include "frameEditRestoreChanges.h"

#include "buttonKind.h"
#include "changeList.h"
#include "designedText.h"
#include "editHost.h"
#include "frameEditRestore.h"
#include "headerBar.h"
#include "keyboardNavigation.h"

#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace {
const QString kWhat = zelr::Text("O que muda no Orvanta ZEL ao restaurar o backup \"%1\":");
}

TfraEditRestoreChanges::TfraEditRestoreChanges(TEditHost& host) : TfraEdit(host) {
    setObjectName(QStringLiteral("fraEditRestoreChanges"));
    auto* bar = new THeaderBar(QStringLiteral("btReturn"), QStringLiteral("lbHeader"));
    bar->Title()->setText(Lang(zelr::Text("Alterações do backup")));
    QVBoxLayout* column = NewPageColumn(bar);
    auto* body = new QVBoxLayout;
    body->setContentsMargins(16, 12, 16, 12);
    body->setSpacing(8);
    column->addLayout(body, 1);
    lbWhat = NewLabel(QStringLiteral("lbWhat"), {}, "caption");
    lbWhat->setWordWrap(true);
    body->addWidget(lbWhat);
    lstChanges = new TChangeList;
    lstChanges->setObjectName(QStringLiteral("lstChanges"));
    body->addWidget(lstChanges, 1);
    btRestore = new QPushButton(Lang(zelr::Text("Restaurar")));
    btRestore->setObjectName(QStringLiteral("btRestore"));
    zel::ui::MarkButton(btRestore, zel::ui::ButtonKind::Primary);
    zel::ui::SetKeyRole(btRestore, zel::ui::KeyRole::Default);
    body->addWidget(btRestore);

    // Back only switches the screen; nothing is restored.
    connect(bar->LeftButton(), &QToolButton::clicked, this, [this] { Host().SetAppEditState(aesRestore); });
    connect(btRestore, &QPushButton::clicked, this, &TfraEditRestoreChanges::btRestoreClick);
}

void TfraEditRestoreChanges::ShowChangesOf(const QString& backupName) {
    // Kept for btRestoreClick, which asks about this same backup.
    FBackupName = backupName;
    lbWhat->setText(Lang(kWhat).arg(backupName));
    TfraEditRestore* restore = &Host().Screen<TfraEditRestore>();
    // Read again from disk on each visit, so a file replaced since the question was asked shows
    // its current changes.
    const std::optional<zelconfig::TConfigDiff> changes = restore->RestoreChanges(backupName);
    if (!changes) {
        Host().SetAppEditState(aesRestore);
        // Back on the backups screen, AskRestoreOf either says the file is gone or asks again,
        // where an unreadable or unsound backup is told.
        restore->AskRestoreOf(backupName); // tells what became of the file
        return;
    }
    lstChanges->ShowChanges(changes->Summary(), changes->Lines());
}

void TfraEditRestoreChanges::btRestoreClick() {
    // The question, with the passwords it names, is asked on the backups screen again.
    if (Host().SetAppEditState(aesRestore))
        Host().Screen<TfraEditRestore>().AskRestoreOf(FBackupName);
}
