#include "frameEditRestore.h"

#include "backupList.h"
#include "classOrvantaZELData.h"
#include "frMain.h"
#include "messageService.h"

#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <memory>


TfraEditRestore::TfraEditRestore(TfrmMain& main)
    : TfraEditSettings(main, QStringLiteral("fraEditRestore"), QStringLiteral("Restaurar backup")) {
    Body()->addWidget(
        NewLabel(QStringLiteral("lbRestore"), QStringLiteral("Arquivos de backup encontrados"), "caption"));
    lst = new TBackupList(main.Messages(), [this](const QString& text) { return Lang(text); });
    lst->setObjectName(QStringLiteral("lst"));
    Body()->addWidget(lst, 1);
    btRestore = NewButton(QStringLiteral("btRestore"), QStringLiteral("Restaurar"));
    btRestore->setProperty("role", "primary");
    btDelete = NewButton(QStringLiteral("btDelete"), QStringLiteral("Remover backup"));
    btDelete->setProperty("role", "danger");
    Body()->addWidget(btRestore);
    Body()->addWidget(btDelete);

    // Selection rather than clicks alone, so a row chosen with the keyboard counts too.
    connect(lst, &QListWidget::itemSelectionChanged, this, &TfraEditRestore::lstClick);
    connect(btRestore, &QPushButton::clicked, this, &TfraEditRestore::btRestoreClick);
    connect(btDelete, &QPushButton::clicked, this, &TfraEditRestore::btDeleteClick);
    connect(lst, &TBackupList::relisted, this, &TfraEditRestore::lstClick);
}

void TfraEditRestore::RefreshFileList() {
    lst->ShowBackups(Main().Data().DataPath());
    lstClick();
}

void TfraEditRestore::lstClick() {
    const bool chosen = !lst->ChosenName().isEmpty();
    btRestore->setEnabled(chosen);
    btDelete->setEnabled(chosen);
}

void TfraEditRestore::btRestoreClick() {
    // A file gone since the list was made is told, and the list made again.
    if (!lst->ChosenStillThere())
        return;
    TOrvantaZELData& data = Main().Data();
    const QString file = data.BackupFileName(lst->ChosenName());
    // Loading replaces the image and stores it as the unit's last data. Should either step fail,
    // the store goes back to the unit's own image, so no later edit sends pages of the backup.
    const auto unitImage = std::make_unique<zel::ZELDATA>(data.Data);
    bool loaded = false;
    if (!Main().RunFileAction([&] { loaded = data.LoadFileAndIncreaseVersion(file); })) {
        data.Data = *unitImage;
        return;
    }
    // Gone since it was checked a moment ago: nothing was loaded, so nothing is sent.
    if (!loaded)
        return;
    TfrmMain& main = Main();
    // Page 0 goes first with the new change counter; then every other page up to the last.
    main.SendDataStartPage = 1;
    main.SendDataPageCount = zel::kPageCount;
    main.SetNextAppEditStateAfterSendTempData(aesMenu1);
    main.SetAppEditState(aesSendData);
}

void TfraEditRestore::btDeleteClick() {
    lst->RemoveChosen();
}
