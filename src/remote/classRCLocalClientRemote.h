#pragma once
// Talks to one ZEL unit directly over TCP on the local network. The unit speaks first: its
// greeting, whatever its code, gives the unit's ZEL ID and this connection's identity, and the
// client answers with the password digest. From then on every packet carrying that identity goes
// to the router; the unit's answer to the password (codes 1 to 4) is one of them.
//
// After the unit drops the connection the client reconnects every second on its own and logs in
// again at the next greeting, until Close() or the next Open().

#include "classRCClientRemote.h"

class TRCLocalClientRemote : public TRCClientRemote {
    Q_OBJECT
public:
    explicit TRCLocalClientRemote(quint16 port = zel::rc::kLocalPort, QObject* parent = nullptr);

    // Ends any connection and starts one to ip; the password goes out when the unit greets. A
    // connect that fails is silent: the caller's login time-out reports it.
    void Open(const QString& ip, const QString& password);
    void Close();
    // The password the next greeting is answered with; the connection stays as it is.
    void SetPassword(const QString& password) { FPassword = password; }

    // The unit's ZEL ID as adopted from its greeting (not meaningful before the first one).
    QString GetLocalZELID() const;
    // The greeting was answered with the password (whether the unit accepted it is the router's).
    bool Authenticated() const { return FAuthenticated; }

protected:
    void HandlePacket(const TRCDataObject& packet) override;

private:
    QString FPassword;
};
