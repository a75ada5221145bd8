/*
 * Builds both clients and the router, hands the router only to the client of the last connect
 * call, and forwards each command to that client; both clients' packetRouted signals reach
 * unitPacketProcessed, so screens hear every packet the router handled.
 */
#include "classRC.h"

#include "classRCCommandRouterRemote.h"
#include "classRCLocalClientRemote.h"
#include "classRCProxyClientRemote.h"

using namespace zel::rc;

TRC::TRC(TOrvantaZELData& data, const TRemoteSettings& settings, QObject* parent)
    : QObject(parent), FOrvantaZELData(data) {
    FRCProxyClientRemote = std::make_unique<TRCProxyClientRemote>(
        settings.relayHost, settings.relayPort,
        settings.relayOnStart ? TRCProxyClientRemote::TStart::AtCreation : TRCProxyClientRemote::TStart::AtFirstOpen);
    FRCLocalClientRemote = std::make_unique<TRCLocalClientRemote>();
    FRCCommandRouterRemote = std::make_unique<TRCCommandRouterRemote>(&FOrvantaZELData);
    for (TRCClientRemote* client : {static_cast<TRCClientRemote*>(FRCProxyClientRemote.get()),
                                    static_cast<TRCClientRemote*>(FRCLocalClientRemote.get())})
        connect(client, &TRCClientRemote::packetRouted, this, &TRC::unitPacketProcessed);
    // FLastConnectionLocal starts false, so the router first goes to the relay client.
    RouteUnitPacketsFromActiveClient();
    // The relay client starts with the same zero-filled unit ID that DisconnectRemote sets.
    FRCProxyClientRemote->SetUnitID(std::array<Byte, kMyIdSize>{});
}

void TRC::RouteUnitPacketsFromActiveClient() {
    // Exactly one client holds the router at any time; the other gets nullptr.
    FRCProxyClientRemote->SetCommandRouterRemote(FLastConnectionLocal ? nullptr : FRCCommandRouterRemote.get());
    FRCLocalClientRemote->SetCommandRouterRemote(FLastConnectionLocal ? FRCCommandRouterRemote.get() : nullptr);
}

bool TRC::AnotherRemoteIsEditing() const {
    const TRCCommandRouterRemote& router = *FRCCommandRouterRemote;
    // A ZELMode of 0 ends the check at once, whatever the editor fields hold.
    if (router.ZELMode == 0)
        return false;
    // The editor was reached the other way (through the relay while we are local, or the reverse).
    const bool editorViaRelay = router.ZELRemoteEditProxy == kRemoteEditViaRelay;
    // Equal flags mean the ways differ: a relay editor while local is true == true.
    if (editorViaRelay == FLastConnectionLocal)
        return true;
    const auto& mine = ActiveClient().MyRemoteIndex;
    // A negative first entry leaves the active client nothing to compare, so the editor counts as
    // another remote.
    if (mine[0] < 0)
        return true;
    // The identity matches only when every one of the kRemoteIdSize entries equals the router's.
    for (int k = 0; k < kRemoteIdSize; ++k)
        if (mine[k] != router.ZELRemoteEdit[k])
            return true;
    return false;
}

bool TRC::ConnectionRefused() const { return ActiveClient().ConnectionRefused(); }

TRC::~TRC() {
    // The clients go first: nothing they receive may reach a router that is gone.
    FRCProxyClientRemote.reset();
    FRCLocalClientRemote.reset();
}

TRCClientRemote& TRC::ActiveClient() const {
    if (FLastConnectionLocal)
        return *FRCLocalClientRemote;
    return *FRCProxyClientRemote;
}

bool TRC::ConnectCloudRemote(const QString& id, const QString& password) {
    // The flag and routing change before the length check, so a wrong ID still leaves the relay in
    // use.
    FLastConnectionLocal = false;
    RouteUnitPacketsFromActiveClient();
    if (id.size() != kMyIdSize)
        return false;
    std::array<Byte, kMyIdSize> unit{};
    for (int k = 0; k < kMyIdSize; ++k)
        unit[k] = static_cast<Byte>(id.at(k).unicode()); // one byte per character, as the unit keeps it
    FRCProxyClientRemote->SetUnitID(unit);
    return FRCProxyClientRemote->SendPassword(password);
}

void TRC::ConnectLocalRemote(const QString& ip, const QString& password) {
    FLastConnectionLocal = true;
    RouteUnitPacketsFromActiveClient();
    // The local client is opened with the password it will use at the login.
    FRCLocalClientRemote->Open(ip, password);
}

void TRC::SetLoginPassword(const QString& password) {
    // A relay connection ignores the new password.
    if (FLastConnectionLocal)
        FRCLocalClientRemote->SetPassword(password);
}

// Only the relay's unit ID is cleared; the routing flag and the local client are untouched.
void TRC::DisconnectRemote() { FRCProxyClientRemote->SetUnitID(std::array<Byte, kMyIdSize>{}); }

bool TRC::HelloAndGetStatus() { return ActiveClient().HelloAndGetStatus(); }

bool TRC::SendNet(bool dhcp, Byte ip1, Byte ip2, Byte ip3, Byte ip4, Byte m1, Byte m2, Byte m3, Byte m4, Byte g1,
                  Byte g2, Byte g3, Byte g4) {
    return ActiveClient().SendNet(dhcp, ip1, ip2, ip3, ip4, m1, m2, m3, m4, g1, g2, g3, g4);
}

bool TRC::SendDateTime(Byte second, Byte minute, Byte hour, Byte weekday, Byte day, Byte month, Byte year) {
    return ActiveClient().SendDateTime(second, minute, hour, weekday, day, month, year);
}

bool TRC::StartEdit() { return ActiveClient().StartEdit(); }

// The && stops at a failed blanking, so code 6 is then never sent.
bool TRC::StartEditColor() { return SetEditColor(0, 0, 0, 0, 0, 0, 0, 0) && ActiveClient().StartEditColor(); }

bool TRC::StartEditScene() { return ActiveClient().StartEditScene(); }

bool TRC::EndEdit() { return ActiveClient().EndEdit(); }

bool TRC::RequestPage(int page) { return ActiveClient().RequestPage(page); }

// The page's bytes come from the router's DataToSend, which must be filled before the call.
bool TRC::SendPage(int page) { return ActiveClient().SendPage(page, FRCCommandRouterRemote->DataToSend); }

bool TRC::ChangeScene(Byte id) { return ActiveClient().ChangeScene(id); }

bool TRC::SendNewID(Byte b1, Byte b2, Byte b3, Byte b4, Byte b5) {
    return ActiveClient().SendNewID(b1, b2, b3, b4, b5);
}

bool TRC::SendReset() { return ActiveClient().SendReset(); }

bool TRC::SendLanguage(Byte lang) { return ActiveClient().SendLanguage(lang); }

bool TRC::StartDMXTest() { return ActiveClient().StartDMXTest(); }

bool TRC::SendDMXTest(std::uint16_t channel, Byte value) { return ActiveClient().SendDMXTest(channel, value); }

bool TRC::SetEditColor(Byte r, Byte g, Byte b, Byte w, Byte a, Byte u, Byte y, Byte l) {
    return ActiveClient().SetEditColor(r, g, b, w, a, u, y, l);
}

// EditPartsObject's Data must be filled before the call.
bool TRC::SetEditScene() { return ActiveClient().SetEditScene(EditPartsObject); }
