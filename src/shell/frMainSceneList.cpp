// The scene list: the unit's scenes with their swatches, the running mark and the unit's clock.

#include "classOrvantaZELData.h"
#include "classRC.h"
#include "colorFolding.h"
#include "dateTimeText.h"
#include "designedText.h"
#include "fixedText.h"
#include "frMain.h"
#include "itemList.h"
#include "rcProtocol.h"

#include <QDateTime>
#include <QLabel>
#include <QPixmap>

using namespace zel;

namespace {

const QString kRunning = zelr::Text("Executando ");
// A touched scene stays marked so until the unit's status shows the change: a unit that does not
// answer leaves the mark, not a list that seems to ignore the touch.
const QString kPending = zelr::Text("Aguardando o Orvanta ZEL...");

QString twoDigits(int n) { return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')); }

// The unit's clock as every date and time on screen is shown; a clock that reads no real moment
// (a unit whose clock was never set) is shown digit by digit, as the unit reports it, year first so
// that no language reads its day and month the other way round.
QString unitClockText(const TOrvantaZELData& d, const QLocale& locale) {
    const QDateTime moment(QDate(rc::kUnitYearBase + d.StatusYear(), d.StatusMonth(), d.StatusDay()),
                           QTime(d.StatusHour(), d.StatusMinute()));
    if (moment.isValid())
        return zel::ui::DateTimeText(moment, locale);
    return QStringLiteral("%1-%2-%3 %4:%5")
        .arg(QString::number(rc::kUnitYearBase + d.StatusYear()), twoDigits(d.StatusMonth()), twoDigits(d.StatusDay()),
             twoDigits(d.StatusHour()), twoDigits(d.StatusMinute()));
}

// The row's scene number, or -1 when its tag is not a number.
int sceneIdOf(const QListWidgetItem* item) {
    bool ok = false;
    const int id = TItemList::Tag(item).toInt(&ok);
    return ok ? id : -1;
}

} // namespace

void TfrmMain::FillSceneList() {
    FPendingSceneRow = -1;
    FRunningSceneInView = -1;
    lstScenes->setUpdatesEnabled(false);
    lstScenes->clear();
    for (int slot = 0; slot < kSceneCount; ++slot) {
        const ZELSCENE& scene = FData->Data.ZELScenes[slot];
        if (!isUsed(scene))
            continue;
        lstScenes->AddItem(QPixmap::fromImage(zel::CreateColorBitmapForScene(*FData, slot)), ReadFixedText(scene.Name),
                           QString(), QString::number(scene.Id));
    }
    lstScenes->setUpdatesEnabled(true);
}

void TfrmMain::RefreshSceneStatus() {
    const TOrvantaZELData& d = *FData;
    lbZELDateTime->setText(unitClockText(d, FLanguage.Locale()) + QLatin1Char(' '));
    if (FPendingSceneRow >= 0 && d.ExecutorSlot() == FPendingSceneSlot)
        FPendingSceneRow = -1;
    for (int row = 0; row < lstScenes->count(); ++row) {
        QListWidgetItem* item = lstScenes->item(row);
        const int id = sceneIdOf(item);
        if (id < 0)
            continue;
        const bool running = id == d.ExecutorSlot();
        if (id == FPendingSceneRow)
            TItemList::SetDetail(item, GetLang(kPending));
        else
            TItemList::SetDetail(item, running ? GetLang(kRunning) : QString(), running);
        // A scene that starts (on entry, or by a scheduler or the unit's own keys) is brought into
        // view once; later the user scrolls freely.
        if (running && id != FRunningSceneInView && !item->isHidden()) {
            lstScenes->scrollToItem(item);
            FRunningSceneInView = id;
        }
    }
}

void TfrmMain::markScenePending(int rowId, int slot) {
    FPendingSceneRow = rowId;
    FPendingSceneSlot = slot;
    RefreshSceneStatus();
}

void TfrmMain::lstScenesItemClick(QListWidgetItem* item) {
    const int id = item ? sceneIdOf(item) : -1;
    lstScenes->clearSelection();
    if (id < 0)
        return;
    const Byte slot = id == FData->ExecutorSlot() ? kSceneOff : static_cast<Byte>(id);
    if (FRC->ChangeScene(slot))
        markScenePending(id, slot);
}

void TfrmMain::btTurnOffClick() {
    // The running scene's row waits for the switch-off.
    if (FRC->ChangeScene(kSceneOff))
        markScenePending(FData->ExecutorSlot(), kSceneOff);
}
