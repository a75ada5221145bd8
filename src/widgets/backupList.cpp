#include "backupList.h"

#include "backupFiles.h"
#include "uiIcons.h"

namespace {
constexpr int kRowHeight = 44;
}

TBackupList::TBackupList(QWidget* parent) : QListWidget(parent) { setUniformItemSizes(true); }

void TBackupList::ShowBackups(const QString& dataPath) {
    setUpdatesEnabled(false);
    clear();
    const QIcon picture = zel::ui::NamedIcon(QStringLiteral("backup"));
    for (const QString& name : zel::BackupNames(dataPath)) {
        auto* item = new QListWidgetItem(picture, name, this);
        item->setSizeHint({0, kRowHeight});
    }
    setUpdatesEnabled(true);
}

QString TBackupList::ChosenName() const {
    const QListWidgetItem* item = currentItem();
    return item && item->isSelected() ? item->text() : QString();
}
