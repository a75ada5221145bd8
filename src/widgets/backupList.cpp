#include "backupList.h"

#include "backupFiles.h"
#include "designedText.h"
#include "messageService.h"
#include "uiIcons.h"

#include <QFile>
#include <QFileInfo>

namespace {
constexpr int kRowHeight = 44;
constexpr int kNameRole = Qt::UserRole;

const QString kAskRemove = zelr::Text("Remover o backup \"%1\"?");
const QString kMsgGone = zelr::Text("O backup \"%1\" não existe mais.");
const QString kFactoryNote = zelr::Text("imagem de fábrica");
const QString kMsgDeleteFailed = zelr::Text("Não foi possível excluir o backup.");
} // namespace

TBackupList::TBackupList(TMessageService& messages, Translate lang, QWidget* parent)
    : QListWidget(parent), FMessages(messages), FLang(std::move(lang)) {
    setUniformItemSizes(true);
}

void TBackupList::ShowBackups(const QString& dataPath) {
    FDataPath = dataPath;
    setUpdatesEnabled(false);
    clear();
    const QIcon picture = zel::ui::NamedIcon(QStringLiteral("backup"));
    for (const QString& name : zel::BackupNames(dataPath)) {
        // The factory image says what it is: every start rebuilds it.
        const QString text = zel::IsFactoryBackupName(name)
                                 ? name + QStringLiteral(" (") + FLang(kFactoryNote) + QLatin1Char(')')
                                 : name;
        auto* item = new QListWidgetItem(picture, text, this);
        // The row's text may carry a note; the name it stands for is kept apart.
        item->setData(kNameRole, name);
        item->setSizeHint({0, kRowHeight});
    }
    setUpdatesEnabled(true);
}

QString TBackupList::ChosenName() const {
    const QListWidgetItem* item = currentItem();
    return item && item->isSelected() ? item->data(kNameRole).toString() : QString();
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
    FMessages.ShowMessage(FLang(kMsgGone).arg(name));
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
    FMessages.Confirm(FLang(kAskRemove).arg(name), [this, name] {
        if (!existsAsBackup(name)) {
            TellGone(name);
        } else {
            const bool removed = QFile::remove(fileOf(name));
            ShowBackups(FDataPath);
            emit relisted();
            if (!removed)
                FMessages.ShowMessage(FLang(kMsgDeleteFailed));
        }
    });
}
