#pragma once
// One version of a unit's history: what it holds against any other version of the same unit (the
// one before it at first), written out as a backup file, or put back on the connected unit the way
// a backup is restored (the question with what changes, the unit's own passwords kept, only the
// pages that differ sent), recorded as reverted. With a backup file open there is no unit to put it
// back on, so restoring is not offered; the open file is left alone.

#include "frameEditSettings.h"

class QComboBox;
class QLineEdit;
class TChangeList;

class TfraEditHistoryVersion : public TfraEditSettings {
    Q_OBJECT
public:
    explicit TfraEditHistoryVersion(TEditHost& host);

    // Shows version id, compared with the version before it; back to the list when it is gone.
    void ShowVersion(qint64 id);
    qint64 Version() const { return FVersion; }
    const TChangeList& Changes() const { return *lstChanges; }
    // Asks about putting the version back on the connected unit; "Sim" sends it.
    void AskRestore();
    void btReturnClick() override;

private:
    void fillCompareChoices();
    void showChanges();
    void btExportClick();
    void restore(qint64 id);

    qint64 FVersion = 0;
    QLabel* lbWhat;
    QComboBox* cbCompareWith;
    TChangeList* lstChanges;
    QLineEdit* edName;
    QPushButton* btExport;
    QPushButton* btRestore;
};
