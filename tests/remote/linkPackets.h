#pragma once
// Packets a unit or the relay sends, as the link tests need them.

#include "rcUnitPackets.h"

#include <QByteArray>

#include <array>

namespace zelrtest {

using RemoteId = std::array<zel::rc::Byte, zel::rc::kRemoteIdSize>;
using ZelId = std::array<zel::rc::Byte, zel::rc::kMyIdSize>;

// Copies exactly kMyIdSize characters; the array-reference parameter accepts only a literal of
// that length plus its terminator, so a shorter or longer ID does not compile.
inline ZelId zelId(const char (&text)[zel::rc::kMyIdSize + 1]) {
    ZelId id{};
    for (int k = 0; k < zel::rc::kMyIdSize; ++k)
        id[k] = static_cast<zel::rc::Byte>(text[k]);
    return id;
}

inline QByteArray bytesOf(const std::array<zel::rc::Byte, zel::rc::kMyIdSize>& id) {
    return QByteArray(reinterpret_cast<const char*>(id.data()), int(id.size()));
}

inline TRCDataObject unitGreeting(zel::rc::Byte code, const ZelId& id, const RemoteId& remoteId) {
    TRCDataObject packet;
    zel::rc::WriteUnitGreeting(*packet.a, code, id, remoteId);
    return packet;
}

// A unit packet of the given code for the connection with this identity.
inline TRCDataObject unitPacket(zel::rc::Byte code, const RemoteId& remoteId) {
    TRCDataObject packet;
    packet.a->Command = code;
    std::copy(remoteId.begin(), remoteId.end(), packet.a->RemoteId);
    return packet;
}

inline TRCDataObject unitStatus(const RemoteId& remoteId, zel::rc::Byte baseVersion) {
    TRCDataObject packet = unitPacket(zel::rc::unitcmd::kStatus, remoteId);
    zel::rc::TRCUnitStatus status;
    status.ZELBaseVersion = baseVersion;
    status.ZELPDStatus = zel::rc::kPenDriveValid;
    zel::rc::WriteStatus(*packet.a, status);
    return packet;
}

inline TRCDataObject relayChallenge(zel::rc::Byte code, const RemoteId& remoteId,
                                    const std::array<zel::rc::Byte, 4>& challenge) {
    TRCDataObject packet;
    zel::rc::WriteRelayChallenge(*packet.a, code, remoteId, challenge);
    return packet;
}

inline TRCDataObject relayKeepAlive(const RemoteId& remoteId) {
    TRCDataObject packet = unitPacket(0, remoteId);
    zel::rc::WriteRelayKeepAlive(*packet.a);
    return packet;
}

} // namespace zelrtest
