#pragma once
// The window logged in to a stand-in unit through a stand-in relay, as the cloud page does it.

#include "classRC.h"
#include "classRCProxyClientRemote.h"
#include "e2eSession.h"
#include "zelSimRelay.h"

#include <QToolButton>

#include <memory>

namespace zelrtest {

// A stand-in unit registered with a stand-in relay of its own, reached through the relay.
class CloudSession {
public:
    CloudSession(const QString& unitAddress, const QString& relayAddress)
        : relay(startedRelay(relayAddress)), session(unitAddress, registeringWith(relayAddress),
                                                     "[network]\nrelayhost=" + relayAddress.toLatin1() + "\n") {
        session.window->show();
    }

    // The cloud page, the unit's ID and the admin password, "Conectar", the download, then the
    // scene list's edit button.
    bool enterEdit() {
        TfrmMain& w = *session.window;
        if (!relay || !session.startedUnit || !waitUntil([&] { return session.unit->IsRegisteredWithRelay(); }, 5000))
            return false;
        w.SetAppState(asWaitCloudLoginSearchOrvantaServer);
        w.RC().RCProxyClientRemote().OnReconnect(); // the first attempt, without waiting 5 s
        if (!session.waitForState(asWaitCloudLogin))
            return false;
        QTest::keyClicks(session.child<QLineEdit>("edCloudID"), kUnitId);
        QTest::keyClicks(session.child<QLineEdit>("edCloudPassword"), kAdminPassword);
        QTest::mouseClick(session.child<QPushButton>("btCloudConnect"), Qt::LeftButton);
        auto* edit = session.child<QToolButton>("btEdit");
        if (!waitUntil([&] { return w.AppState() == asConnectedShowList && edit->isVisibleTo(&w); }, 20000))
            return false;
        QTest::mouseClick(edit, Qt::LeftButton);
        return w.AppState() == asConnectedEditHere;
    }

    std::unique_ptr<TZelSimRelay> relay; // null when it could not start
    E2eSession session;

private:
    static std::unique_ptr<TZelSimRelay> startedRelay(const QString& address) {
        TZelSimRelayConfig config;
        config.address = QHostAddress(address);
        auto relay = std::make_unique<TZelSimRelay>(config);
        return relay->Start() ? std::move(relay) : nullptr;
    }
    static TZelSimUnitConfig registeringWith(const QString& relayAddress) {
        TZelSimUnitConfig config;
        config.relayAddress = QHostAddress(relayAddress);
        return config;
    }
};

} // namespace zelrtest
