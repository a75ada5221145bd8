#pragma once
// The only way the rest of the program talks to a unit. Owns the relay client, the local client
// and the command router, and routes every command to the client of the last connect call, so
// screens never need to know how the unit is reached. Until the first connect, commands go to
// the relay client.

#include "classRCTypes.h"
#include "remoteSettings.h"

#include <QObject>
#include <QString>

#include <cstdint>
#include <memory>

class TOrvantaZELData;
class TRCClientRemote;
class TRCCommandRouterRemote;
class TRCLocalClientRemote;
class TRCProxyClientRemote;

class TRC : public QObject {
    Q_OBJECT
public:
    using Byte = zel::rc::Byte;

    TRC(TOrvantaZELData& data, const TRemoteSettings& settings, QObject* parent = nullptr);
    ~TRC() override;

    TRCProxyClientRemote& RCProxyClientRemote() const { return *FRCProxyClientRemote; }
    TRCLocalClientRemote& RCLocalClientRemote() const { return *FRCLocalClientRemote; }
    TRCCommandRouterRemote& RCCommandRouterRemote() const { return *FRCCommandRouterRemote; }
    // True after ConnectLocalRemote, false after ConnectCloudRemote and at creation.
    bool LastConnectionLocal() const { return FLastConnectionLocal; }

    // Route to the relay and log in to the unit with this ten-character ZEL ID. Any other length
    // sends nothing (and returns false) but still routes to the relay.
    bool ConnectCloudRemote(const QString& id, const QString& password);
    // Route to the local client and connect it to ip; the login follows the unit's greeting.
    void ConnectLocalRemote(const QString& ip, const QString& password);
    // The unit now takes this password for the login in use: a local connection that drops logs in
    // again with it. (The relay client never logs in again by itself.)
    void SetLoginPassword(const QString& password);
    // Forget the relay's unit; both connections stay as they are.
    void DisconnectRemote();

    // The unit's last status says it is in edit mode for a remote other than the connection in
    // use (a local connection is known by the identity the unit's greeting gave it, a relay one by
    // the relay's).
    bool AnotherRemoteIsEditing() const;
    // The connection in use was refused outright by its peer.
    bool ConnectionRefused() const;

    // Routed commands; each returns false when its packet could not be written.
    bool HelloAndGetStatus();
    bool SendNet(bool dhcp, Byte ip1, Byte ip2, Byte ip3, Byte ip4, Byte m1, Byte m2, Byte m3, Byte m4, Byte g1,
                 Byte g2, Byte g3, Byte g4);
    bool SendDateTime(Byte second, Byte minute, Byte hour, Byte weekday, Byte day, Byte month, Byte year);
    bool StartEdit();
    // Blanks the edited colour first (code 11 with every level 0), then code 6.
    bool StartEditColor();
    bool StartEditScene();
    bool EndEdit();
    bool RequestPage(int page);
    bool SendPage(int page); // the router's DataToSend
    bool ChangeScene(Byte id);
    bool SendNewID(Byte b1, Byte b2, Byte b3, Byte b4, Byte b5);
    bool SendReset();
    bool SendLanguage(Byte lang);
    bool StartDMXTest();
    bool SendDMXTest(std::uint16_t channel, Byte value);
    bool SetEditColor(Byte r, Byte g, Byte b, Byte w, Byte a, Byte u, Byte y, Byte l);
    bool SetEditScene(); // EditPartsObject's Data

    // The scene step being edited; the scenes editor fills its Data, SetEditScene sends it.
    TRCDataObject EditPartsObject;

signals:
    // The router has just handled a packet from either client.
    void unitPacketProcessed();

private:
    TRCClientRemote& ActiveClient() const;
    // Only the connection in use may speak to the session: the other client keeps its own
    // connection (the relay its handshake and keep-alives) but hands the router nothing.
    void RouteUnitPacketsFromActiveClient();

    TOrvantaZELData& FOrvantaZELData;
    bool FLastConnectionLocal = false;
    std::unique_ptr<TRCProxyClientRemote> FRCProxyClientRemote;
    std::unique_ptr<TRCLocalClientRemote> FRCLocalClientRemote;
    std::unique_ptr<TRCCommandRouterRemote> FRCCommandRouterRemote;
};
