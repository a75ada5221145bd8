#pragma once
// Stand-ins set up for tests: their own loopback addresses (so they never meet other tests'
// stand-ins on the fixed ports), passwords of their own, and restarts that wait for the test.

#include "rcUnitPackets.h"
#include "simRemote.h"
#include "zelSimRelay.h"
#include "zelSimUnit.h"

#include <QStringList>

#include <memory>

namespace zelrtest {

inline const QHostAddress kUnitAddress(QStringLiteral("127.0.50.1"));
inline const QHostAddress kSecondUnitAddress(QStringLiteral("127.0.50.2"));
inline const QHostAddress kThirdUnitAddress(QStringLiteral("127.0.50.3"));
inline const QHostAddress kRelayAddress(QStringLiteral("127.0.51.1"));
inline const QString kAdminPassword = QStringLiteral("admin-pw");
inline const QString kExecPassword = QStringLiteral("exec-pw");

inline TZelSimUnitConfig unitConfig(const QHostAddress& address = kUnitAddress) {
    TZelSimUnitConfig config;
    config.address = address;
    config.passwords.admin = kAdminPassword;
    config.passwords.exec = kExecPassword;
    config.restartDelayMs = 60000; // tests end restarts with CompleteRestart()
    config.relayRetryMs = 20;
    return config;
}

inline TZelSimRelayConfig relayConfig() {
    TZelSimRelayConfig config;
    config.address = kRelayAddress;
    config.keepAlivePeriodMs = 3600000; // tests play the keep-alive with KeepAliveTick()
    return config;
}

// Collects the log lines of a stand-in.
struct LogLines {
    QStringList lines;
    TZelSimPacketLog::Sink sink() {
        return [this](const QString& line) { lines << line; };
    }
    bool contains(const QString& text) const {
        return std::any_of(lines.begin(), lines.end(), [&](const QString& l) { return l.contains(text); });
    }
};

// A remote logged in on a local connection of the unit at `address`.
inline std::unique_ptr<SimRemote> loggedInRemote(const QString& password = kAdminPassword,
                                                 const QHostAddress& address = kUnitAddress) {
    auto remote = std::make_unique<SimRemote>();
    if (!remote->connectTo(address, zel::rc::kLocalPort) || remote->login(password) < 0)
        return nullptr;
    return remote;
}

// A remote logged in as administrator and in edit mode: the only one whose pages the unit stores.
inline std::unique_ptr<SimRemote> editingRemote(const QHostAddress& address = kUnitAddress) {
    auto remote = loggedInRemote(kAdminPassword, address);
    if (!remote)
        return nullptr;
    zel::rc::WriteStartEdit(*remote->out.a);
    remote->send();
    // Edit mode is a change every logged-in remote hears of.
    if (remote->nextCode() != int(zel::rc::unitcmd::kStatus))
        return nullptr;
    return remote;
}

// Sends the current packet and returns the answer.
inline std::optional<TRCDataObject> ask(SimRemote& remote) {
    remote.send();
    return remote.next();
}

inline int codeOf(const std::optional<TRCDataObject>& packet) { return packet ? packet->a->Command : -1; }

inline zel::rc::TRCUnitStatus statusOf(const std::optional<TRCDataObject>& packet) {
    return packet ? zel::rc::TRCUnitStatus::Read(*packet->a) : zel::rc::TRCUnitStatus{};
}

inline std::optional<TRCDataObject> askStatus(SimRemote& remote) {
    zel::rc::WriteHelloAndGetStatus(*remote.out.a);
    return ask(remote);
}

} // namespace zelrtest
