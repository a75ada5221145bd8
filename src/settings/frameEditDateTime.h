#pragma once
// Sets the unit's clock, either to a picked date and time or to this computer's clock.

#include "frameEditSettings.h"

#include <QDateTime>

class QDateEdit;
class QTimeEdit;

class TfraEditDateTime : public TfraEditSettings {
    Q_OBJECT
public:
    explicit TfraEditDateTime(TEditHost& host);

    void Entered() override { SetCurrentDateTime(); }
    // Header and pickers at the computer's date and time.
    void SetCurrentDateTime();

    void btSendClick();
    void btSendThisDeviceClick();

private:
    // Sends one moment to the unit and returns to the settings menu.
    void sendMoment(const QDateTime& moment);

    QLabel* lbDate;
    QDateEdit* edDate;
    QLabel* lbTime;
    QTimeEdit* edTime;
    QPushButton* btSend;
    QPushButton* btSendThisDevice;
};
