// The connection screens: cloud ID and password with the recent connections, and the local
// network page with the units found by discovery.

#include "classOrvantaZELData.h"
#include "classRC.h"
#include "cloudZelId.h"
#include "designedText.h"
#include "frMain.h"
#include "lanDiscovery.h"
#include "messageService.h"
#include "savedCloudConnections.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpression>
#include <QSettings>

namespace {

using zel::net::kZelIdLength;

// Shown through the callback set in loadCloudConnections when the secret store refuses a password.
const QString kMsgPasswordNotSaved = zelr::Text(
    "A senha não foi salva: o cofre de senhas do sistema recusou ou está bloqueado. A conexão continua, mas a "
    "senha terá de ser digitada de novo na próxima vez.");

} // namespace

// --- Checks --------------------------------------------------------------------------------------

bool TfrmMain::IsValidCloudLogin(const QString& id, const QString& password) {
    // The ID is cleaned first, so it is judged the way edCloudIDChangeTracking writes it back into
    // the field.
    return !password.isEmpty() && zel::net::IsCloudZelId(zel::net::CleanZelId(id));
}

bool TfrmMain::IsValidLocalLogin(const QString& ip, const QString& password) {
    static const QRegularExpression address(
        QStringLiteral("\\b(25[0-5]|2[0-4][0-9]|[01]?[0-9][0-9]?)\\.(25[0-5]|2[0-4][0-9]|[01]?[0-9][0-9]?)\\."
                       "(25[0-5]|2[0-4][0-9]|[01]?[0-9][0-9]?)\\.(25[0-5]|2[0-4][0-9]|[01]?[0-9][0-9]?)\\b"));
    if (password.isEmpty())
        return false;
    // Any match inside the text is enough, so the address need not fill the whole field.
    QRegularExpressionMatchIterator matches = address.globalMatch(ip);
    while (matches.hasNext())
        if (matches.next().capturedLength() > 0)
            return true;
    return false;
}

// --- Cloud page ----------------------------------------------------------------------------------

void TfrmMain::loadCloudConnections() {
    // Set before Load, so a refusal of the secret store during loading or a later save reaches the
    // user.
    FSavedConnections->SetOnPasswordNotSaved([this] { Messages().ShowMessage(GetLang(kMsgPasswordNotSaved)); });
    FSavedConnections->Load(*FIniFile);
    showSavedCloudIds();
    // The newest saved ID is offered at start-up, and its password is fetched from the secret
    // store.
    if (!FSavedConnections->Ids().isEmpty()) {
        edCloudID->setText(FSavedConnections->Ids().first());
        fillPasswordFromSaved(0);
    }
}

void TfrmMain::showSavedCloudIds() {
    lstCloudLast->clear();
    lstCloudLast->addItems(FSavedConnections->Ids());
    // Refilling the list leaves no row chosen, so removing waits for the next click.
    btCloudListRemove->setEnabled(false);
}

void TfrmMain::fillPasswordFromSaved(int index) {
    // The ID is captured when asked; value() answers empty for an index out of range.
    const QString id = FSavedConnections->Ids().value(index);
    FSavedConnections->FetchPassword(index, [this, id](std::optional<QString> password) {
        // The secret store answers later; by then the user may have picked another entry.
        if (zel::net::CleanZelId(edCloudID->text()) == zel::net::CleanZelId(id.left(kZelIdLength)))
            edCloudPassword->setText(password.value_or(QString()));
    });
}

void TfrmMain::edCloudIDChangeTracking() {
    const QString clean = zel::net::CleanZelId(edCloudID->text());
    // The field is rewritten only when cleaning changed it.
    if (clean != edCloudID->text())
        edCloudID->setText(clean);
    btCloudConnect->setEnabled(IsValidCloudLogin(edCloudID->text(), edCloudPassword->text()));
    // Given a non-empty password, this check answers for the ID alone, so the hint can tell which
    // part is missing.
    showLoginHint(lbCloudHint, IsValidCloudLogin(edCloudID->text(), QStringLiteral("-")),
                  zelr::Text("Digite o ID do Orvanta ZEL: 10 caracteres, começando pela letra a."),
                  !edCloudPassword->text().isEmpty());
}

// Says why "Conectar" is disabled, once the user has started typing.
void TfrmMain::showLoginHint(QLabel* hint, bool addressOk, const QString& addressMissing, bool passwordOk) {
    const QWidget* form = hint->parentWidget();
    // The hint waits until any field of the form holds text, so a form not yet touched shows none.
    bool typed = false;
    for (const QLineEdit* edit : form->findChildren<QLineEdit*>())
        typed = typed || !edit->text().isEmpty();
    QString text;
    // A missing address is told before a missing password.
    if (typed && !addressOk)
        text = GetLang(addressMissing);
    else if (typed && !passwordOk)
        text = GetLang(zelr::Text("Digite a senha."));
    hint->setText(text);
    hint->setVisible(!text.isEmpty());
}

void TfrmMain::btCloudConnectClick() {
    // The connection is saved as soon as the login is asked, whatever the login's outcome.
    SetAppState(asTryCloudLogin);
    SaveCloudConnections();
}

void TfrmMain::SaveCloudConnections() {
    // When saving fails, SaveSettings runs only to tell the user why the file could not be
    // written.
    if (!FSavedConnections->Save(*FIniFile, edCloudID->text(), edCloudPassword->text()))
        SaveSettings(); // says why the file was not written
    showSavedCloudIds();
}

void TfrmMain::lstCloudLastClick() {
    const int index = lstCloudLast->currentRow();
    btCloudListRemove->setEnabled(index >= 0);
    if (index < 0)
        return;
    edCloudID->setText(FSavedConnections->Ids().value(index).left(kZelIdLength));
    // The old password is cleared at once, so it does not stay beside the new ID while the secret
    // store answers.
    edCloudPassword->clear();
    fillPasswordFromSaved(index);
}

void TfrmMain::btCloudListRemoveClick() {
    const int index = lstCloudLast->currentRow();
    // With no row chosen there is nothing to remove.
    if (index < 0)
        return;
    FSavedConnections->RemoveAt(index);
    showSavedCloudIds();
}

void TfrmMain::btCloudClearListClick() {
    FSavedConnections->ClearList();
    showSavedCloudIds();
}

// --- Local page ----------------------------------------------------------------------------------

void TfrmMain::edLocalIPChangeTracking() {
    // The same rules as the cloud page: enabled with a valid address and a password; the hint
    // judges the address alone.
    btLocalConnect->setEnabled(IsValidLocalLogin(edLocalIP->text(), edLocalPassword->text()));
    showLoginHint(lbLocalHint, IsValidLocalLogin(edLocalIP->text(), QStringLiteral("-")),
                  zelr::Text("Digite o endereço IP do Orvanta ZEL, como 192.168.0.10."),
                  !edLocalPassword->text().isEmpty());
}

void TfrmMain::SetLocalAddress(const QString& address) { edLocalIP->setText(address); }

void TfrmMain::TakeNewAdminPassword(const QString& password) {
    // The session's next logins take the new password first; then only the form of the way last
    // used (local or cloud) is updated, and the cloud one is saved with its connection.
    FRC->SetLoginPassword(password);
    if (FLastLoginWasLocal) {
        edLocalPassword->setText(password);
        return;
    }
    edCloudPassword->setText(password);
    SaveCloudConnections();
}

void TfrmMain::lstLocalClick() {
    if (QListWidgetItem* item = lstLocal->currentItem())
        edLocalIP->setText(item->text());
}

void TfrmMain::btSeekLocalClick() {
    // Discovery is probed only while the seek button is shown on the local page; otherwise the
    // call does nothing.
    if (!btSeekLocal->isVisibleTo(tbLocal))
        return;
    FDiscovery->Probe();
}

void TfrmMain::onUnitAnswered(const QString& ip) {
    // Discovery fills the address only when the field is empty, so an address the user typed
    // stays.
    if (edLocalIP->text().isEmpty())
        edLocalIP->setText(ip);
    // A unit awaited at its new address is back on this network: no need to wait for the next try.
    if (FAppState == asWaitUnitReturn && !FReturnThroughCloud && ip == FReturnAddress)
        tryUnitAtNewAddress();
}
