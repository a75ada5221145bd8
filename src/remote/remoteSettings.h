#pragma once
// Where the remote link reaches out to: the cloud relay and the discovery broadcast. Read from the
// "network" section of zelr.ini, so a test or a user without the maker's relay can point the
// program at a stand-in.

#include "rcProtocol.h"

#include <QHostAddress>
#include <QString>

class QSettings;

struct TRemoteSettings {
    QString relayHost = QStringLiteral("nimbora.orvanta.com");
    quint16 relayPort = zel::rc::kRelayPort;
    QHostAddress discoveryBroadcast = QHostAddress(QHostAddress::Broadcast);
    // The relay client reaches out from start-up on, as designed; off, it waits until the user
    // asks for a cloud login, so a run that only edits backups never contacts the relay.
    bool relayOnStart = true;

    // Keys "network/relayhost", "network/relayport", "network/discoverybroadcast" and
    // "network/relayonstart"; a missing or unusable value keeps its default.
    static TRemoteSettings fromSettings(const QSettings& settings);
    // Keeps the choice of relayOnStart in the settings.
    static void SetRelayOnStart(QSettings& settings, bool onStart);
};
