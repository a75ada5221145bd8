#pragma once
// The history of a unit's configuration: every version this program has learnt of it, newest
// first, with when and how it came and what it changed, and the room the history takes. Connected,
// it is the unit's; with a backup file open (no unit at hand) any unit of the history may be
// chosen. A version opens on its own screen (compare, export, restore). A history the program
// cannot use says why here, and everything else goes on working without it.

#include "frameEditSettings.h"

#include <QString>

class QComboBox;
class TEmptyState;
class TItemList;
class QLabel;

class TfraEditHistory : public TfraEditSettings {
    Q_OBJECT
public:
    explicit TfraEditHistory(TEditHost& host);

    void Entered() override;
    // The unit whose versions are listed: the connected one, or the one chosen offline.
    QString ShownUnit() const;
    // The version of the row chosen, or 0.
    qint64 ChosenVersion() const;

private:
    void fillUnits();
    void fillVersions();
    void btOpenClick();

    QComboBox* cbUnit;
    QLabel* lbRoom;
    TItemList* lst;
    TEmptyState* pnEmpty;
    QPushButton* btOpen;
};
