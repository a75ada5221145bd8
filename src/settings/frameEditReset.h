#pragma once
// Restarts the unit. The connection ends with it; the user logs in again when the unit is back.

#include "frameEditSettings.h"

class TfraEditReset : public TfraEditSettings {
    Q_OBJECT
public:
    explicit TfraEditReset(TEditHost& host);

    // Asks first; the unit restarts only on "Yes".
    void btResetClick();

private:
    void sendReset();

    QPushButton* btReset;
};
