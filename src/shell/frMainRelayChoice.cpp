// Whether the program contacts the cloud relay from start-up on (as designed) or only when the
// user asks for a cloud login: the choice on the start menu, kept in zelr.ini.

#include "classRC.h"
#include "classRCProxyClientRemote.h"
#include "designedText.h"
#include "frMain.h"
#include "remoteSettings.h"

#include <QCheckBox>

QWidget* TfrmMain::newRelayOnStartChoice() {
    chRelayOnStart = new QCheckBox;
    chRelayOnStart->setObjectName(QStringLiteral("chRelayOnStart"));
    chRelayOnStart->setChecked(TRemoteSettings::fromSettings(*FIniFile).relayOnStart);
    connect(chRelayOnStart, &QCheckBox::toggled, this, &TfrmMain::SetRelayOnStart);
    ShowTranslated(chRelayOnStart, [this] {
        chRelayOnStart->setText(GetLang(zelr::Text("Conectar à Nimbora ao abrir")));
        chRelayOnStart->setToolTip(GetLang(zelr::Text(
            "Desmarcado, o programa só contata o servidor Nimbora quando você pede um login pela Nimbora.")));
    });
    return chRelayOnStart;
}

// Put in force at once: the menu is shown, so no cloud session is using the relay.
void TfrmMain::SetRelayOnStart(bool onStart) {
    TRemoteSettings::SetRelayOnStart(*FIniFile, onStart);
    SaveSettings();
    auto& relay = FRC->RCProxyClientRemote();
    if (onStart)
        relay.Want();
    else
        relay.Close();
}
