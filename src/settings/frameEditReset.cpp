/*
 * Builds the restart page: a warning, and a button marked destructive that asks for confirmation
 * and then sends the restart command through the session's remote-control object. Only when the
 * command was sent does the host start over.
 */
#include "frameEditReset.h"

#include "buttonKind.h"
#include "classRC.h"
#include "designedText.h"
#include "editHost.h"
#include "zelSession.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
const QString kQuestion = zelr::Text(
    "Reiniciar o Orvanta ZEL agora? Todos os controles remotos serão desconectados até que ele volte a ficar "
    "acessível.");
} // namespace

TfraEditReset::TfraEditReset(TEditHost& host)
    : TfraEditSettings(host, QStringLiteral("fraEditReset"), zelr::Text("Reiniciar ZEL")) {
    Body()->addWidget(NewWarning(QStringLiteral("lbInfo"),
                                 zelr::Text("Atenção! O Orvanta ZEL pode demorar alguns instântes até ficar "
                                            "acessivel novamente depois da reinicialização.")));
    btReset = NewButton(QStringLiteral("btReset"), zelr::Text("Reiniciar agora"));
    zel::ui::MarkButton(btReset, zel::ui::ButtonKind::Destructive);
    Body()->addWidget(btReset);
    Body()->addStretch(1);
    connect(btReset, &QPushButton::clicked, this, &TfraEditReset::btResetClick);
}

void TfraEditReset::btResetClick() {
    // The question is translated when asked, so it follows the current language.
    ConfirmThen(Lang(kQuestion), [this] { sendReset(); });
}

void TfraEditReset::sendReset() {
    // Kept off for the duration of the call and turned back on whatever the outcome, so a send
    // that failed can be tried again.
    btReset->setEnabled(false);
    const bool sent = Host().Session().RC().SendReset();
    btReset->setEnabled(true);
    // Not sent, not restarting: the session goes on.
    if (sent)
        Host().StartAgain();
}
