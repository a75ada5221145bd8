#pragma once
// Reaches ZEL units through the maker's cloud relay. One connection to the relay stays up for the
// whole run: a timer opens it in the background (first 5 s after creation, then every 20 s while
// it is down; when the user chose so, only from the first Open on), the relay's first packet is a
// challenge that must be answered before the client is Online, the relay's keep-alives are
// answered at once, and a relay silent for more than 20 s is dropped. The unit is chosen by
// SetUnitID; the relay forwards our packets to it and its packets back, which go to the router
// like the local client's.

#include "classRCClientRemote.h"

class TRCProxyClientRemote : public TRCClientRemote {
    Q_OBJECT
public:
    enum class TStart { AtCreation, AtFirstOpen };

    explicit TRCProxyClientRemote(QString relayHost, quint16 port = zel::rc::kRelayPort,
                                  TStart start = TStart::AtCreation, QObject* parent = nullptr);

    // Try to reach the relay within a second, then keep trying as usual.
    void Open();
    // The user asks for the relay: Open, unless the background attempts run already.
    void Want();
    // Stops the background attempts and ends the connection.
    void Close();
    // The relay's challenge was answered.
    bool Online() const { return FAuthenticated; }

    // The unit every later packet is for; sends nothing.
    void SetUnitID(const std::array<Byte, zel::rc::kMyIdSize>& id);
    void SetUnitID(Byte b0, Byte b1, Byte b2, Byte b3, Byte b4, Byte b5, Byte b6, Byte b7, Byte b8, Byte b9);

    // Timer handlers: a background connection attempt, and the check for a silent relay.
    void OnReconnect();
    void ProxyTimeout();

protected:
    void HandlePacket(const TRCDataObject& packet) override;
    void ConnectionUp() override;
    void ConnectionDown() override;

private:
    void AnswerChallenge(const TLRCObj& challenge);

    QTimer* FTimerReconnect;    // child
    QTimer* FTimerProxyTimeout; // child
};
