/*
 * Sends the unit a display-language code from one of two buttons. Sending does not change the
 * program's own language.
 */
#include "frameEditLanguage.h"

#include "classRC.h"
#include "designedText.h"
#include "editHost.h"
#include "rcProtocol.h"
#include "zelSession.h"

#include <QPushButton>
#include <QVBoxLayout>

TfraEditLanguage::TfraEditLanguage(TEditHost& host)
    : TfraEditSettings(host, QStringLiteral("fraEditLanguage"), zelr::Text("Alterar idioma do Orvanta ZEL")) {
    // The language names stay in their own language, whatever the program's language is.
    btPtBr = new QPushButton(QStringLiteral("Português"));
    btPtBr->setObjectName(QStringLiteral("btPtBr"));
    btEn = new QPushButton(QStringLiteral("English"));
    btEn->setObjectName(QStringLiteral("btEn"));
    Body()->addWidget(btPtBr);
    Body()->addWidget(btEn);
    Body()->addStretch(1);
    connect(btPtBr, &QPushButton::clicked, this, &TfraEditLanguage::btPtBrClick);
    connect(btEn, &QPushButton::clicked, this, &TfraEditLanguage::btEnClick);
}

void TfraEditLanguage::btPtBrClick() { sendLanguage(zel::rc::kLanguagePortuguese); }

void TfraEditLanguage::btEnClick() { sendLanguage(zel::rc::kLanguageEnglish); }

// If the send fails, the screen stays where it is. If it succeeds, the program returns to the
// first menu.
void TfraEditLanguage::sendLanguage(zel::Byte code) {
    if (!Host().Session().RC().SendLanguage(code))
        return;
    Host().SetAppEditState(aesMenu1);
}
