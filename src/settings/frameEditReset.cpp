#include "frameEditReset.h"

#include "classRC.h"
#include "frMain.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

TfraEditReset::TfraEditReset(TfrmMain& main)
    : TfraEditSettings(main, QStringLiteral("fraEditReset"), QStringLiteral("Reiniciar ZEL")) {
    Body()->addWidget(NewLabel(QStringLiteral("lbInfo"),
                               QStringLiteral("Atenção! O Orvanta ZEL pode demorar alguns instântes até ficar "
                                              "acessivel novamente depois da reinicialização."),
                               "note"));
    btReset = NewButton(QStringLiteral("btReset"), QStringLiteral("Reiniciar agora"));
    Body()->addWidget(btReset);
    Body()->addStretch(1);
    connect(btReset, &QPushButton::clicked, this, &TfraEditReset::btResetClick);
}

void TfraEditReset::btResetClick() {
    btReset->setEnabled(false);
    Main().RC().SendReset();
    Main().StartAgain();
    btReset->setEnabled(true);
}
