#pragma once
// Editor of one fixture (the patch): its type, name and first DMX channel. A new fixture is
// proposed on the first channel after the highest-ending one; on save a whole run of fixtures of
// one type can be made with consecutive addresses and numbered names. Every fixture can also be
// deleted at once.

#include "frameEditItem.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;

class TfraEditItemFixtures : public TfraEditItem {
    Q_OBJECT
public:
    explicit TfraEditItemFixtures(TEditHost& host);

    void btDeleteAllClick();

protected:
    void ClearFields() override;
    void FillFields() override;
    void Save() override;
    QString DeleteAsk() override;
    QString EntryName() const override;
    void Delete() override;
    void DeleteAll();

private:
    void edNameChangeTracking();
    void fillTypes();
    void proposeAddress();
    // The slot index of the chosen type, 0 when none is chosen.
    int selectedType() const;
    // Makes the rest of a run after entry FCurrentId; answers the last slot written.
    int saveRun(int type, int universe, int channel, const QString& prefix, qint64 number, int quantity);
    void clearSlot(int slot);

    QComboBox* cbType;
    QLineEdit* edName;
    QSpinBox* edUniverse;
    QSpinBox* edChannel;
    QCheckBox* ckMany;
    QLabel* lbQtd;
    QSpinBox* edQtd;
    QPushButton* btDeleteAll;
    int FFixtureCount = 0;
};
