#pragma once
// Editor of one scheduler: its name, the day, month and weekday on which it fires (each may be
// "every"), the time, and the scene it starts or the order to switch the output off.
//
// The scheduler table is packed and its slot order is the schedulers' priority, so a delete closes
// the gap instead of leaving a free slot behind.

#include "frameEditItem.h"
#include "zelImage.h"

#include <cstddef>

class QComboBox;
class QLineEdit;
class QSpinBox;

class TfraEditItemScheduler : public TfraEditItem {
    Q_OBJECT
public:
    explicit TfraEditItemScheduler(TEditHost& host);

protected:
    void ClearFields() override;
    void FillFields() override;
    void Save() override;
    QString DeleteAsk() override;
    QString EntryName() const override;
    void Delete() override;

private:
    void edNameChangeTracking();
    // The four drop-down lists, rebuilt on every preparation: the scenes in use may have changed.
    void fillLists();
    // Adds a caption and its control below the fields already there.
    void addLabelled(const QString& labelName, const QString& caption, QWidget* field);

    QLineEdit* edName;
    QComboBox* cbDay;
    QComboBox* cbMonth;
    QComboBox* cbDayOfWeek;
    QSpinBox* edHour;
    QSpinBox* edMinute;
    QComboBox* cbScene;
};
