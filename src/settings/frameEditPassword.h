#pragma once
// The administrator and the execute-only passwords of the unit. Only their digests go into the
// image, which the send-back then takes to the unit (or into the open backup file).
//
// A password that locks its own user out is the costliest typing error on this screen, so each new
// password is typed twice (or shown while it is typed, the user's choice), a password left empty
// stays as it is, and the question before saving names what changes. When the administrator's
// password changed on the connected unit, the session goes on with the new one.

#include "frameEditSettings.h"

class QLineEdit;

class TfraEditPassword : public TfraEditSettings {
    Q_OBJECT
public:
    explicit TfraEditPassword(TEditHost& host);

    // The edits start empty on every visit: a typed password is not left behind on a hidden page.
    void Entered() override;

    // Every edit's change handler: saving needs a new password, and the two passwords the unit
    // then holds must differ.
    void edAdminPasswordChangeTracking();
    // Refuses a password whose second entry differs; otherwise asks, naming what changes.
    void btSendClick();

    // What a password edit's text is stored as: in the letter case the login pages send.
    static QString StoredText(const QLineEdit* edit);

private:
    // One password: its edit, the edit it is typed again in, and its caption for the texts.
    struct TPasswordField {
        QLineEdit* edit = nullptr;
        QLineEdit* repeat = nullptr;
        QString name; // untranslated, lower case: "senha do administrador"
        bool typed() const;
        // Typed twice alike, or shown while typed (then once is enough).
        bool confirmed() const;
    };
    void addField(TPasswordField& field, const QString& editName, const QString& captionName, const QString& caption);
    void clearPasswords();
    // The digest the image will hold for a field: the typed password's, or the one it holds now.
    QByteArray digestAfterSave(const TPasswordField& field, const zel::Byte (&now)[zel::kPasswordDigestWidth]) const;
    QString question() const;
    void save();

    TPasswordField FExec;
    TPasswordField FAdmin;
    QPushButton* btSend;
};
