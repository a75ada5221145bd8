#pragma once
// Restarts the unit. The connection ends with it; the user logs in again when the unit is back.

#include "frameEditSettings.h"

class TfraEditReset : public TfraEditSettings {
    Q_OBJECT
public:
    explicit TfraEditReset(TfrmMain& main);

    void btResetClick();

private:
    QPushButton* btReset;
};
