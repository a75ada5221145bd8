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

    // Keys "network/relayhost", "network/relayport" and "network/discoverybroadcast"; a missing or
    // unusable value keeps its default.
    static TRemoteSettings fromSettings(const QSettings& settings);
};
