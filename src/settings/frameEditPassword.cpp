/*
 * Changes the administrator and execute-only passwords. Each has a hidden field typed twice, or
 * one visible field when the eye is on, and an empty field leaves that password as it is. Changes
 * are tracked on every keystroke: sending is enabled only when something is typed and the two
 * resulting digests would differ. A send first checks each typed password against its repetition,
 * then asks, then writes only the typed digests into the configuration pages. The fields are
 * cleared only after the pages go out.
 */
#include "frameEditPassword.h"

#include "classOrvantaZELData.h"
#include "designedText.h"
#include "editHost.h"
#include "lineEditCase.h"
#include "messageService.h"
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
const QString kKeepNote = zelr::Text("Deixe em branco a senha que não muda. Digite cada senha nova duas vezes, ou "
                                     "toque no olho para vê-la enquanto digita.");
const QString kRepeat = zelr::Text("Repita a senha");
const QString kMismatchAdmin = zelr::Text(
    "A senha do administrador não confere com a repetição: nada foi alterado. Digite-a de novo nos dois campos.");
const QString kMismatchExec = zelr::Text("A senha do usuário apenas execução não confere com a repetição: nada foi "
                                         "alterado. Digite-a de novo nos dois campos.");
const QString kAskAdmin = zelr::Text("Alterar a senha do administrador?");
const QString kAskExec = zelr::Text("Alterar a senha do usuário apenas execução?");
const QString kAskBoth = zelr::Text("Alterar a senha do administrador e a senha do usuário apenas execução?");
const QString kSessionGoesOn =
    zelr::Text("Esta conexão continua, e as próximas deste aplicativo usam a nova senha do administrador.");

// Hidden unless the user asks to see what was typed with the eye at the edit's end; seen, the
// password needs no second entry.
QLineEdit* newPasswordEdit(const QString& name) {
    auto* edit = new QLineEdit;
    edit->setObjectName(name);
    edit->setEchoMode(QLineEdit::Password);
    zel::ui::ForceCase(edit, kPasswordCase);
    return edit;
}

// The action is found by the object name that addField gives it, the edit's name plus "Show".
QAction* showAction(const QLineEdit* edit) {
    return edit->findChild<QAction*>(edit->objectName() + QStringLiteral("Show"));
}

// Copies exactly kPasswordDigestWidth bytes; save checks both digests' sizes before calling this.
void storeDigest(const QByteArray& digest, zel::Byte (&target)[zel::kPasswordDigestWidth]) {
    std::copy_n(digest.constData(), zel::kPasswordDigestWidth, target);
}
} // namespace

bool TfraEditPassword::TPasswordField::typed() const { return !edit->text().isEmpty(); }

// A visible password counts as confirmed. A hidden one must match its repetition, with both
// compared in the stored case.
bool TfraEditPassword::TPasswordField::confirmed() const {
    return edit->echoMode() == QLineEdit::Normal || StoredText(edit) == StoredText(repeat);
}

// Sending is disabled until something is typed. The execute-only field is added above the
// administrator's.
TfraEditPassword::TfraEditPassword(TEditHost& host)
    : TfraEditSettings(host, QStringLiteral("fraEditPassword"), zelr::Text("Senhas")) {
    addField(FExec, QStringLiteral("edExecPassword"), QStringLiteral("lbExecPassword"),
             zelr::Text("Senha do usuário apenas execução"));
    addField(FAdmin, QStringLiteral("edAdminPassword"), QStringLiteral("lbAdminPassword"),
             zelr::Text("Senha do administrador"));
    Body()->addWidget(NewLabel(QStringLiteral("lbPasswordKeep"), kKeepNote, "hint"));
    Body()->addWidget(NewWarning(QStringLiteral("lbPasswordCase"), kCaseNote));
    btSend = NewButton(QStringLiteral("btSend"), zelr::Text("Alterar"));
    SetSaveButton(btSend);
    btSend->setEnabled(false);
    Body()->addWidget(btSend);
    Body()->addStretch(1);
    connect(btSend, &QPushButton::clicked, this, &TfraEditPassword::btSendClick);
}

void TfraEditPassword::addField(TPasswordField& field, const QString& editName, const QString& captionName,
                                const QString& caption) {
    field.edit = newPasswordEdit(editName);
    field.repeat = newPasswordEdit(editName + QStringLiteral("Repeat"));
    field.repeat->setPlaceholderText(Lang(kRepeat));
    field.repeat->setAccessibleName(Lang(caption) + QStringLiteral(": ") + Lang(kRepeat));
    QLineEdit* edit = field.edit;
    QLineEdit* repeat = field.repeat;
    QAction* show = edit->addAction(zel::ui::NamedIcon(QStringLiteral("eye")), QLineEdit::TrailingPosition);
    show->setObjectName(editName + QStringLiteral("Show"));
    show->setCheckable(true);
    show->setText(Lang(zelr::Text("Mostrar a senha")));
    // Toggling the eye either way clears the repetition and updates the send button.
    connect(show, &QAction::toggled, this, [this, edit, repeat](bool shown) {
        edit->setEchoMode(shown ? QLineEdit::Normal : QLineEdit::Password);
        // What is seen while typed is checked by eye; hidden again, it is typed twice again.
        repeat->setVisible(!shown);
        repeat->clear();
        edAdminPasswordChangeTracking();
    });
    Form()->AddBlock(NewLabel(captionName, caption, "caption"));
    Form()->AddToBlock(edit);
    Form()->AddToBlock(repeat);
    for (QLineEdit* e : {edit, repeat})
        connect(e, &QLineEdit::textChanged, this, &TfraEditPassword::edAdminPasswordChangeTracking);
}

void TfraEditPassword::Entered() { clearPasswords(); }

// Unchecking the eye here fires its toggled handler, which shows the repetition field again, so
// each visit starts with hidden fields.
void TfraEditPassword::clearPasswords() {
    for (const TPasswordField* field : {&FExec, &FAdmin}) {
        field->edit->clear();
        field->repeat->clear();
        if (QAction* show = showAction(field->edit))
            show->setChecked(false);
    }
    edAdminPasswordChangeTracking();
}

QString TfraEditPassword::StoredText(const QLineEdit* edit) { return zel::ui::InCase(edit->text(), kPasswordCase); }

// A typed password gives the digest of its stored-case text. An empty field gives the digest the
// configuration already holds, as raw bytes.
QByteArray TfraEditPassword::digestAfterSave(const TPasswordField& field,
                                             const zel::Byte (&now)[zel::kPasswordDigestWidth]) const {
    if (field.typed())
        return zel::PasswordDigest(StoredText(field.edit));
    return QByteArray(reinterpret_cast<const char*>(now), zel::kPasswordDigestWidth);
}

void TfraEditPassword::edAdminPasswordChangeTracking() {
    const zel::ZELCONFIG& config = Host().Data().Data.ZELConfigs;
    // The unit tells the two kinds of user apart by the password alone, so they must stay apart,
    // whether both change or one meets the other's current password.
    btSend->setEnabled((FAdmin.typed() || FExec.typed()) &&
                       digestAfterSave(FAdmin, config.PasswordAdmin) != digestAfterSave(FExec, config.PasswordExec));
}

QString TfraEditPassword::question() const {
    // When both are typed, kAskBoth is used. Otherwise the question names whichever one was typed.
    QString text = Lang(FAdmin.typed() && FExec.typed() ? kAskBoth : FAdmin.typed() ? kAskAdmin : kAskExec);
    if (FAdmin.typed() && Host().EditingOnline())
        text += QLatin1Char(' ') + Lang(kSessionGoesOn);
    return text;
}

void TfraEditPassword::btSendClick() {
    // The administrator password is checked first. The first mismatch clears that repetition,
    // focuses it and stops the send.
    for (const TPasswordField* field : {&FAdmin, &FExec}) {
        if (field->typed() && !field->confirmed()) {
            field->repeat->clear();
            field->repeat->setFocus();
            Host().Messages().ShowMessage(Lang(field == &FAdmin ? kMismatchAdmin : kMismatchExec));
            return;
        }
    }
    ConfirmThen(question(), [this] { save(); });
}

void TfraEditPassword::save() {
    // Both flags and the online state are read before the send, since clearPasswords runs
    // afterwards and the handoff below depends on them.
    const bool adminTyped = FAdmin.typed();
    const bool execTyped = FExec.typed();
    const QString admin = StoredText(FAdmin.edit);
    const QByteArray adminDigest = zel::PasswordDigest(admin);
    // Both digests are computed even for an empty field. Only the typed ones are written into the
    // pages.
    const QByteArray execDigest = zel::PasswordDigest(StoredText(FExec.edit));
    if (adminDigest.size() != zel::kPasswordDigestWidth || execDigest.size() != zel::kPasswordDigestWidth)
        return;
    const bool online = Host().EditingOnline();
    btSend->setEnabled(false);
    const bool sent = SendConfigPages([&](zel::ZELCONFIG& config) {
        if (adminTyped)
            storeDigest(adminDigest, config.PasswordAdmin);
        if (execTyped)
            storeDigest(execDigest, config.PasswordExec);
    });
    // Until they are on their way the typed passwords stay, so the user can try again.
    if (!sent) {
        edAdminPasswordChangeTracking();
        return;
    }
    clearPasswords();
    // Only an administrator password saved while editing online is handed to the host.
    if (adminTyped && online)
        Host().TakeNewAdminPasswordOnceSent(admin);
}
