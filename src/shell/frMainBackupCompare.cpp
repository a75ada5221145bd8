// Comparing backups offline: the backup chosen in the list against another backup or against the
// last data of a unit, change by change in the words of the screens.

#include "backupFiles.h"
#include "backupList.h"
#include "changeList.h"
#include "classOrvantaZELData.h"
#include "configDiff.h"
#include "designedText.h"
#include "elidedComboBox.h"
#include "frMain.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>

namespace {
// %1 is the backup chosen in the list (FOriginalBackupName).
const QString kCompareWith = zelr::Text("Comparar \"%1\" com");
// %1 is the unit's name as LastDataFiles lists it.
const QString kUnitLastData = zelr::Text("Últimos dados do ZEL %1");
const QString kNothingToCompare = zelr::Text("Não há outro backup nem dados de um Orvanta ZEL para comparar.");
// %1 names whichever of the two images could not be read.
const QString kCannotRead = zelr::Text("\"%1\" não é mais uma imagem inteira e não pode ser comparado.");
// The role under which each choice keeps its file's full path, as given to addItem; the visible
// text is only a name or a label.
constexpr int kFileRole = Qt::UserRole;
} // namespace

QWidget* TfrmMain::buildBackupComparePage() {
    QWidget* page = newPage(QStringLiteral("tbCompareBackup"));
    QVBoxLayout* form = newMenuSubPage(page, QStringLiteral("btReturnCompare"), QStringLiteral("lbCompareHeader"),
                                       zelr::Text("Comparar backup"), new QWidget, asShowBackupList);
    lbCompareWith = newCaption(QStringLiteral("lbCompareWith"), {});
    lbCompareWith->setWordWrap(true);
    form->addWidget(lbCompareWith);
    cbCompareWith = new TElidedComboBox;
    cbCompareWith->setObjectName(QStringLiteral("cbCompareWith"));
    form->addWidget(cbCompareWith);
    form->addSpacing(4);
    lstChanges = new TChangeList;
    lstChanges->setObjectName(QStringLiteral("lstChanges"));
    form->addWidget(lstChanges, 1);
    connect(cbCompareWith, &QComboBox::currentIndexChanged, this, &TfrmMain::cbCompareWithChange);
    return page;
}

void TfrmMain::btCompareBackupClick() {
    // A file gone since it was listed leaves the state as it was.
    if (!lstBackup->ChosenStillThere())
        return;
    FOriginalBackupName = lstBackup->ChosenName();
    SetAppState(asCompareBackup);
}

void TfrmMain::fillCompareChoices() {
    lbCompareWith->setText(GetLang(kCompareWith).arg(FOriginalBackupName));
    // The blocker keeps clear and each addItem from running cbCompareWithChange; it runs once, at
    // the end.
    const QSignalBlocker quiet(cbCompareWith);
    cbCompareWith->clear();
    for (const zel::TImageFileEntry& backup : zel::BackupFiles(FDataPath))
        if (backup.name != FOriginalBackupName)
            cbCompareWith->addItem(backup.name, FData->BackupFileName(backup.name));
    for (const zel::TImageFileEntry& unit : zel::LastDataFiles(FDataPath))
        cbCompareWith->addItem(GetLang(kUnitLastData).arg(unit.name), zel::LastDataFileName(FDataPath, unit.name));
    // With no choices the index is -1, which cbCompareWithChange answers with the
    // nothing-to-compare text.
    cbCompareWith->setEnabled(cbCompareWith->count() > 0);
    cbCompareWithChange();
}

void TfrmMain::cbCompareWithChange() {
    if (cbCompareWith->currentIndex() < 0) {
        lstChanges->ShowChanges(GetLang(kNothingToCompare), {});
        return;
    }
    std::unique_ptr<zel::ZELDATA> chosen, other;
    // Both files are read within one file action; a failure there leaves the pointers that were
    // not yet set empty.
    const bool read = RunFileAction([&] {
        chosen = zel::ReadWholeImageFile(FData->BackupFileName(FOriginalBackupName));
        other = zel::ReadWholeImageFile(cbCompareWith->currentData(kFileRole).toString());
    });
    if (!read || !chosen || !other) {
        // When the chosen backup could not be read it is the one named; otherwise the failing
        // choice, by its visible text, is named.
        lstChanges->ShowChanges(GetLang(kCannotRead).arg(chosen ? cbCompareWith->currentText() : FOriginalBackupName),
                                {});
        return;
    }
    // The chosen backup is the first side of the diff, the other choice the second; the last text
    // is shown when there are no lines.
    const zelconfig::TConfigDiff diff = zelconfig::DiffConfigurations(*chosen, *other);
    lstChanges->ShowChanges(diff.Summary(), diff.Lines(),
                            GetLang(zelr::Text("Nada muda entre os dois: a configuração é a mesma.")));
}
