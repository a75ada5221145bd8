#pragma once
// The administrator and the execute-only passwords of the unit. Only their digests go into the
// image, which the send-back then takes to the unit (or into the open backup file).

#include "frameEditSettings.h"

class QLineEdit;

class TfraEditPassword : public TfraEditSettings {
    Q_OBJECT
public:
    explicit TfraEditPassword(TfrmMain& main);

    // The edits start empty on every visit: a typed password is not left behind on a hidden page.
    void Entered() override;

    // Both edits' change handler: saving needs two passwords, and two different ones.
    void edAdminPasswordChangeTracking();
    void btSendClick();

    // What a password edit's text is stored as: in the letter case the login pages send.
    static QString StoredText(const QLineEdit* edit);

private:
    void clearPasswords();

    QLineEdit* edExecPassword;
    QLineEdit* edAdminPassword;
    QPushButton* btSend;
};
