#include "frameEditPassword.h"

#include "classOrvantaZELData.h"
#include "designedText.h"
#include "frMain.h"
#include "lineEditCase.h"
#include "passwordDigest.h"
#include "uiIcons.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {
// The login pages send every letter in lower case, so a password is kept here as they will send
// it: a capital letter stored here could never be typed there.
constexpr auto kPasswordCase = zel::ui::LetterCase::Lower;
const QString kCaseNote =
    zelr::Text("As letras das senhas ficam sempre minúsculas, como as telas de conexão as enviam.");

// Hidden unless the user asks to see what was typed with the eye at the edit's end: a new
// password has nothing to be checked against.
QLineEdit* newPasswordEdit(const QString& name) {
    auto* edit = new QLineEdit;
    edit->setObjectName(name);
    edit->setEchoMode(QLineEdit::Password);
    zel::ui::ForceCase(edit, kPasswordCase);
    QAction* show = edit->addAction(zel::ui::NamedIcon(QStringLiteral("eye")), QLineEdit::TrailingPosition);
    show->setObjectName(name + QStringLiteral("Show"));
    show->setCheckable(true);
    QObject::connect(show, &QAction::toggled, edit,
                     [edit](bool shown) { edit->setEchoMode(shown ? QLineEdit::Normal : QLineEdit::Password); });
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
    : TfraEditSettings(main, QStringLiteral("fraEditPassword"), zelr::Text("Senhas")) {
    edExecPassword = newPasswordEdit(QStringLiteral("edExecPassword"));
    edAdminPassword = newPasswordEdit(QStringLiteral("edAdminPassword"));
    Body()->addWidget(
        NewLabel(QStringLiteral("lbExecPassword"), zelr::Text("Senha do usuário apenas execução"), "caption"));
    Body()->addWidget(edExecPassword);
    Body()->addWidget(NewLabel(QStringLiteral("lbAdminPassword"), zelr::Text("Senha do administrador"), "caption"));
    Body()->addWidget(edAdminPassword);
    Body()->addWidget(NewLabel(QStringLiteral("lbPasswordCase"), kCaseNote, "hint"));
    btSend = NewButton(QStringLiteral("btSend"), zelr::Text("Alterar"));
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

QString TfraEditPassword::StoredText(const QLineEdit* edit) { return zel::ui::InCase(edit->text(), kPasswordCase); }

void TfraEditPassword::edAdminPasswordChangeTracking() {
    const QString admin = StoredText(edAdminPassword);
    const QString exec = StoredText(edExecPassword);
    // The unit tells the two kinds of user apart by the password alone.
    btSend->setEnabled(!admin.isEmpty() && !exec.isEmpty() && admin != exec);
}

void TfraEditPassword::btSendClick() {
    const QByteArray admin = zel::PasswordDigest(StoredText(edAdminPassword));
    const QByteArray exec = zel::PasswordDigest(StoredText(edExecPassword));
    if (admin.size() != zel::kPasswordDigestWidth || exec.size() != zel::kPasswordDigestWidth)
        return;
    btSend->setEnabled(false);
    const bool sent = SendConfigPages([&](zel::ZELCONFIG& config) {
        storeDigest(admin, config.PasswordAdmin);
        storeDigest(exec, config.PasswordExec);
    });
    // Only the digests are needed once they are on their way; until then the typed passwords stay,
    // so the user can try again.
    if (sent)
        clearPasswords();
    else
        edAdminPasswordChangeTracking();
}
