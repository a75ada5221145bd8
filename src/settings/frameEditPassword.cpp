#include "frameEditPassword.h"

#include "classOrvantaZELData.h"
#include "frMain.h"
#include "passwordDigest.h"
#include "uiIcons.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {
// Typed as they are (upper case included) and hidden, unless the user asks to see what was typed
// with the eye at the edit's end: a new password has nothing to be checked against.
QLineEdit* newPasswordEdit(const QString& name) {
    auto* edit = new QLineEdit;
    edit->setObjectName(name);
    edit->setEchoMode(QLineEdit::Password);
    QAction* show = edit->addAction(zel::ui::NamedIcon(QStringLiteral("eye")), QLineEdit::TrailingPosition);
    show->setObjectName(name + QStringLiteral("Show"));
    show->setCheckable(true);
    QObject::connect(show, &QAction::toggled, edit, [edit](bool shown) {
        edit->setEchoMode(shown ? QLineEdit::Normal : QLineEdit::Password);
    });
    return edit;
}

void hideText(QLineEdit* edit) {
    if (auto* show = edit->findChild<QAction*>(edit->objectName() + QStringLiteral("Show")))
        show->setChecked(false);
}

void storeDigest(const QByteArray& digest, zel::Byte (&target)[zel::kPasswordDigestWidth]) {
    std::copy_n(digest.constData(), zel::kPasswordDigestWidth, target);
}
} // namespace

TfraEditPassword::TfraEditPassword(TfrmMain& main)
    : TfraEditSettings(main, QStringLiteral("fraEditPassword"), QStringLiteral("Senhas")) {
    edExecPassword = newPasswordEdit(QStringLiteral("edExecPassword"));
    edAdminPassword = newPasswordEdit(QStringLiteral("edAdminPassword"));
    Body()->addWidget(NewLabel(QStringLiteral("lbExecPassword"), QStringLiteral("Senha do usuário apenas execução"), "caption"));
    Body()->addWidget(edExecPassword);
    Body()->addWidget(NewLabel(QStringLiteral("lbAdminPassword"), QStringLiteral("Senha do administrador"), "caption"));
    Body()->addWidget(edAdminPassword);
    btSend = NewButton(QStringLiteral("btSend"), QStringLiteral("Alterar"));
    SetSaveButton(btSend);
    btSend->setEnabled(false);
    Body()->addWidget(btSend);
    Body()->addStretch(1);

    connect(edExecPassword, &QLineEdit::textChanged, this, &TfraEditPassword::edAdminPasswordChangeTracking);
    connect(edAdminPassword, &QLineEdit::textChanged, this, &TfraEditPassword::edAdminPasswordChangeTracking);
    connect(btSend, &QPushButton::clicked, this, &TfraEditPassword::btSendClick);
}

void TfraEditPassword::Entered() { clearPasswords(); }

void TfraEditPassword::clearPasswords() {
    edExecPassword->clear();
    edAdminPassword->clear();
    hideText(edExecPassword);
    hideText(edAdminPassword);
    edAdminPasswordChangeTracking();
}

void TfraEditPassword::edAdminPasswordChangeTracking() {
    const QString admin = edAdminPassword->text();
    const QString exec = edExecPassword->text();
    // The unit tells the two kinds of user apart by the password alone.
    btSend->setEnabled(!admin.isEmpty() && !exec.isEmpty() && admin != exec);
}

void TfraEditPassword::btSendClick() {
    btSend->setEnabled(false);
    const QByteArray admin = zel::PasswordDigest(edAdminPassword->text());
    const QByteArray exec = zel::PasswordDigest(edExecPassword->text());
    if (admin.size() == zel::kPasswordDigestWidth && exec.size() == zel::kPasswordDigestWidth) {
        zel::ZELCONFIG& config = Main().Data().Data.ZELConfigs;
        storeDigest(admin, config.PasswordAdmin);
        storeDigest(exec, config.PasswordExec);
    }
    // Only the digests are needed from here on.
    clearPasswords();
    SendConfigPages();
}
