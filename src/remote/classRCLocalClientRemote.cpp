/*
 * Local client: each connection's first packet is taken as the unit's greeting, supplying its ID
 * and our identity, and answered with the password; later packets reach the router only when their
 * identity matches ours.
 */
#include "classRCLocalClientRemote.h"

#include "rcCommandBuilders.h"

using namespace zel::rc;

TRCLocalClientRemote::TRCLocalClientRemote(quint16 port, QObject* parent) : TRCClientRemote({}, port, parent) {}

void TRCLocalClientRemote::Open(const QString& ip, const QString& password) {
    FPassword = password;
    // Aborts so no byte of the old connection reaches the new one.
    CloseConnection(true);
    SetHost(ip.trimmed());
    ConnectToHost();
}

void TRCLocalClientRemote::Close() { CloseConnection(false); }

QString TRCLocalClientRemote::GetLocalZELID() const {
    return QString::fromLatin1(MyIdText(*SendBuffer().a));
}

void TRCLocalClientRemote::HandlePacket(const TRCDataObject& packet) {
    if (!FAuthenticated) {
        // The greeting: take the unit's ID and our identity, log in, and keep it from the router.
        AdoptGreeting(Packet(), *packet.a);
        AdoptRemoteIndex(*packet.a);
        FAuthenticated = true;
        SendPassword(FPassword);
        return;
    }
    if (SameRemoteId(*packet.a, *SendBuffer().a))
        RoutePacket(packet);
}
