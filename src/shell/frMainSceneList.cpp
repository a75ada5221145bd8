// The scene list: the unit's scenes with their swatches, the running mark and the unit's clock.

#include "frMain.h"

#include "classOrvantaZELData.h"
#include "classRC.h"
#include "fixedText.h"
#include "itemList.h"

#include <QLabel>
#include <QPixmap>

using namespace zel;

namespace {

const QString kRunning = QStringLiteral("Executando ");

QString twoDigits(int n) { return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')); }

// The row's scene number, or -1 when its tag is not a number.
int sceneIdOf(const QListWidgetItem* item) {
    bool ok = false;
    const int id = TItemList::Tag(item).toInt(&ok);
    return ok ? id : -1;
}

} // namespace

void TfrmMain::FillSceneList() {
    lstScenes->setUpdatesEnabled(false);
    lstScenes->clear();
    for (int slot = 0; slot < kSceneCount; ++slot) {
        const ZELSCENE& scene = FData->Data.ZELScenes[slot];
        if (!isUsed(scene))
            continue;
        lstScenes->AddItem(QPixmap::fromImage(CreateColorBitmapForScene(slot)), ReadFixedText(scene.Name), QString(),
                           QString::number(scene.Id));
    }
    lstScenes->setUpdatesEnabled(true);
}

void TfrmMain::RefreshSceneStatus() {
    const TOrvantaZELData& d = *FData;
    lbZELDateTime->setText(QStringLiteral("%1/%2/%3 %4:%5 ")
                               .arg(twoDigits(d.StatusDay()), twoDigits(d.StatusMonth()), twoDigits(d.StatusYear()),
                                    twoDigits(d.StatusHour()), twoDigits(d.StatusMinute())));
    for (int row = 0; row < lstScenes->count(); ++row) {
        QListWidgetItem* item = lstScenes->item(row);
        const int id = sceneIdOf(item);
        if (id < 0)
            continue;
        const bool running = id == d.ExecutorSlot();
        TItemList::SetDetail(item, running ? GetLang(kRunning) : QString(), running);
    }
}

void TfrmMain::lstScenesItemClick(QListWidgetItem* item) {
    const int id = item ? sceneIdOf(item) : -1;
    lstScenes->clearSelection();
    if (id < 0)
        return;
    FRC->ChangeScene(id == FData->ExecutorSlot() ? kSceneOff : static_cast<Byte>(id));
}

void TfrmMain::btTurnOffClick() { FRC->ChangeScene(kSceneOff); }
