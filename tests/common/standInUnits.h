#pragma once
// Several stand-in units in the test's own process, each on its own loopback address and with its
// own ZEL ID (as zel-sim --units starts them), all registered with one stand-in relay; and a meter
// of how many remotes are connected to them at once.

#include "eventLoopWait.h"
#include "zelSimRelay.h"
#include "zelSimUnit.h"
#include "zelSimUnits.h"

#include <QTimer>

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

namespace zelrtest {

struct StandInUnits {
    // count units from firstAddress (a123450001, a123450002, ...), the relay at relayAddress; the
    // images live in imageFolder. tweak may change each unit's configuration before it starts.
    StandInUnits(int count, const QString& imageFolder, const QString& firstAddress = QStringLiteral("127.0.0.81"),
                 const QString& relayAddress = QStringLiteral("127.0.0.80"),
                 const std::function<void(int, TZelSimUnitConfig&)>& tweak = {}) {
        TZelSimRelayConfig relayConfig;
        relayConfig.address = QHostAddress(relayAddress);
        relay = std::make_unique<TZelSimRelay>(relayConfig);
        TZelSimUnitConfig first;
        first.zelId = QStringLiteral("a123450001");
        first.address = QHostAddress(firstAddress);
        first.relayAddress = relayConfig.address;
        first.discovery = false;
        QList<TZelSimUnitConfig> configs;
        QString error;
        started = relay->Start() && SpreadUnits(first, count, imageFolder, configs, error);
        for (TZelSimUnitConfig& config : configs) {
            if (tweak)
                tweak(int(units.size()), config);
            units.push_back(std::make_unique<TZelSimUnit>(config));
            started = units.back()->Start() && started;
        }
        started = started && waitUntil(
                                 [&] {
                                     return std::all_of(units.begin(), units.end(),
                                                        [](const auto& u) { return u->IsRegisteredWithRelay(); });
                                 },
                                 5000);
    }
    ~StandInUnits() {
        units.clear();
        relay.reset();
    }

    TZelSimUnit& unit(int i) const { return *units[size_t(i)]; }
    QString address(int i) const { return unit(i).Config().address.toString(); }
    QString id(int i) const { return unit(i).ZelID(); }
    // Remotes connected to any unit right now: on the LAN, and through the relay.
    int connectedNow() const {
        int count = relay->OnlineRemoteCount();
        for (const auto& u : units)
            count += u->ConnectionCount();
        return count;
    }

    std::unique_ptr<TZelSimRelay> relay;
    std::vector<std::unique_ptr<TZelSimUnit>> units;
    bool started = false;
};

// The most remotes connected at once while it lives, sampled every millisecond of the event loop.
class ConnectionPeak {
public:
    explicit ConnectionPeak(const StandInUnits& units) : FUnits(units) {
        FTimer.setInterval(1);
        QObject::connect(&FTimer, &QTimer::timeout, [this] { FPeak = std::max(FPeak, FUnits.connectedNow()); });
        FTimer.start();
    }
    int peak() const { return FPeak; }

private:
    const StandInUnits& FUnits;
    QTimer FTimer;
    int FPeak = 0;
};

} // namespace zelrtest
