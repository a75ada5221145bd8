/*
 * Replaces the last five characters of the unit's ten-character ID with five letters drawn from a
 * to y, after the user confirms. Letters come from FDraw, which by default draws from a securely
 * seeded generator and can be swapped for tests. If the unit accepts the command, the session
 * restarts and the new ID is shown and copied to the clipboard.
 */
#include "frameEditID.h"

#include "buttonKind.h"
#include "classOrvantaZELData.h"
#include "classRC.h"
#include "designedText.h"
#include "editHost.h"
#include "messageService.h"
#include "zelSession.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
// For example, the current ID "abcde12345" with the letters "qwxyz" gives "abcdeqwxyz".
constexpr int kZelIdLength = 10;
constexpr int kKeptLength = 5;
constexpr int kNewLetterCount = kZelIdLength - kKeptLength;
// a to y: 25 letters.
constexpr quint32 kLetterChoices = 25;
const QString kQuestion =
    zelr::Text("Gerar um novo ID para este Orvanta ZEL agora? O ZEL será reiniciado, todos os controles remotos serão "
               "desconectados e ele só poderá ser acessado pelo novo ID ou pelo endereço IP na rede local.");
} // namespace

TfraEditID::TfraEditID(TEditHost& host)
    : TfraEditSettings(host, QStringLiteral("fraEditID"), zelr::Text("Gerar novo ID")),
      FGenerator(QRandomGenerator::securelySeeded()),
      FDraw([this](quint32 bound) { return FGenerator.bounded(bound); }) {
    Body()->addWidget(NewWarning(
        QStringLiteral("lbHelp"),
        zelr::Text("Atenção! Ao confirmar a geração de um novo ID para este ZEL pelo botão abaixo, o ZEL será "
                   "reiniciado, todos os controles remotos serão desconectados imediatamente e só poderão "
                   "acessar este ZEL pelo novo ID que será mostrado em seguida ou pelo endereço IP se estiver "
                   "em uma rede local.")));
    btSend = NewButton(QStringLiteral("btSend"), zelr::Text("Gerar um novo ID agora"));
    zel::ui::MarkButton(btSend, zel::ui::ButtonKind::Primary);
    Body()->addWidget(btSend);
    Body()->addStretch(1);
    connect(btSend, &QPushButton::clicked, this, &TfraEditID::btSendClick);
}

QString TfraEditID::NewZelID(const QString& currentId, const QByteArray& letters) {
    if (currentId.size() != kZelIdLength || letters.size() != kNewLetterCount)
        return {};
    return currentId.left(kKeptLength) + QString::fromLatin1(letters);
}

QByteArray TfraEditID::drawLetters() {
    QByteArray letters;
    for (int i = 0; i < kNewLetterCount; ++i)
        letters += char('a' + FDraw(kLetterChoices) % kLetterChoices);
    return letters;
}

void TfraEditID::btSendClick() {
    // Without a full ID there is nothing to make a new one from, so nothing to ask.
    if (NewZelID(Host().Data().ZelID(), QByteArray(kNewLetterCount, 'a')).isEmpty())
        return;
    ConfirmThen(Lang(kQuestion), [this] { sendNewId(); });
}

void TfraEditID::sendNewId() {
    // The button stays disabled for the length of the send, so a second click cannot send another
    // ID.
    btSend->setEnabled(false);
    const QByteArray letters = drawLetters();
    const QString newId = NewZelID(Host().Data().ZelID(), letters);
    const auto b = [&letters](int i) { return zel::Byte(letters[i]); };
    // Like every send, one that cannot be written stops here: the unit keeps its old ID, so no new
    // one is announced or copied.
    if (!newId.isEmpty() && Host().Session().RC().SendNewID(b(0), b(1), b(2), b(3), b(4))) {
        // The clipboard may be absent; the message still shows the new ID.
        if (QClipboard* clipboard = QGuiApplication::clipboard())
            clipboard->setText(newId);
        Host().StartAgain();
        Host().Messages().ShowMessage(
            Lang(zelr::Text("Atenção! O novo ID deste ZEL é:")) + QLatin1Char(' ') + newId + QStringLiteral(", ") +
            Lang(zelr::Text("este código também foi copiado para memória do seu dispositivo.")));
    }
    btSend->setEnabled(true);
}
