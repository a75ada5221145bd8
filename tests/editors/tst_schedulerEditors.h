#pragma once
// The scheduler editors: the editor of one scheduler and the screen that orders the schedulers,
// with what their tests share.

#include "editSession.h"
#include "fixedText.h"

#include <QObject>
#include <cstring>

// One scheduler's fields, its save and its delete that keeps the table packed.
class TestSchedulerEditors : public QObject {
    Q_OBJECT
private slots:
    void newSchedulerOpensBlank();
    void savedRecord_data();
    void savedRecord();
    void openedRecord_data();
    void openedRecord();
    void nameEnablesSave_data();
    void nameEnablesSave();
    void deleteClosesTheGap_data();
    void deleteClosesTheGap();
    void saveOnlineSendsSchedulerPages();
};

// The order screen: whole records move in a copy until it saves.
class TestSchedulerOrder : public QObject {
    Q_OBJECT
private slots:
    void orderScreenLines();
    void orderButtonsFollowSelection_data();
    void orderButtonsFollowSelection();
    void movesAtTheEndsDoNothing();
    void cancelAfterMovesLeavesImage();
    void movesReachImageOnlyOnSave();
    void orderSaveOnlineSendsSchedulerPages();
    void tableWithGapExchangesNeighbourLines();
};

namespace zelrtest::schedulers {

inline QByteArray bytesOf(const zel::ZELSCHEDULER& s) {
    return QByteArray(reinterpret_cast<const char*>(&s), sizeof s);
}
inline QByteArray tableBytes(const zel::ZELDATA& d) {
    return QByteArray(reinterpret_cast<const char*>(d.ZELSchedulers), sizeof d.ZELSchedulers);
}

inline void openList(TfrmMain& w) {
    w.SetAppEditState(aesMenu2);
    w.SetAppEditState(aesListScheduler);
}

// Schedulers "S0" ... in the first `used` slots, each with its own time and spare bytes; every
// free slot holds leftovers of its own, so a test sees which record went where.
inline void fillSchedulers(zel::ZELDATA& d, int used) {
    using namespace zel;
    for (int slot = 0; slot < kSchedulerCount; ++slot) {
        ZELSCHEDULER& s = d.ZELSchedulers[slot];
        std::memset(&s, 0, sizeof s);
        if (slot < used)
            WriteFixedText(QStringLiteral("S%1").arg(slot), s.Name);
        s.Day = kEveryValue;
        s.Month = kEveryValue;
        s.DayOfWeek = kEveryValue;
        s.Hour = Byte(slot % 24);
        s.Minute = Byte(slot % 60);
        s.Scene = kSceneOff;
        s.Spare[0] = Byte(slot);
        s.Spare[2] = 0xA5;
    }
}

} // namespace zelrtest::schedulers
