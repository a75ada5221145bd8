/*
 * Brings up a TZelSimRelay and a TZelSimUnit on fixed loopback addresses, with a working folder
 * whose settings name the relay, so that a test can reach the unit directly or through the relay.
 * The constructor writes the shared fixture files and starts the relay before the unit. It then
 * waits up to 5000 ms for the unit to register and stores the outcome in started, which a test
 * should check before use. run hands the password to zelctl through ZELR_PASSWORD unless it is
 * given an empty one, and local and cloud put --host or --cloud in front of the arguments.
 */
#pragma once
// A stand-in unit registered with a stand-in relay, and zelctl run against it.

#include "tst_zelctl.h"
#include "zelSimRelay.h"
#include "zelSimUnit.h"

#include <memory>

namespace zelrtest {

inline const QString kUnitAddress = QStringLiteral("127.0.0.71");
inline const QString kRelayAddress = QStringLiteral("127.0.0.72");
inline const QString kUnitId = QStringLiteral("a123456789");
inline const QString kAdmin = QStringLiteral("qarbeno507");
inline const QString kRunOnly = QStringLiteral("qarbeno");

// A stand-in unit registered with a stand-in relay, and a working folder whose settings point
// zelctl at that relay.
struct OnlineRig {
    explicit OnlineRig(const TZelSimFaults& faults = {})
        : folder("[network]\nrelayhost=" + kRelayAddress.toUtf8() + "\n") {
        writeFixtures(folder);
        TZelSimRelayConfig relayConfig;
        relayConfig.address = QHostAddress(kRelayAddress);
        relay = std::make_unique<TZelSimRelay>(relayConfig);
        TZelSimUnitConfig unitConfig;
        unitConfig.address = QHostAddress(kUnitAddress);
        unitConfig.relayAddress = relayConfig.address;
        unitConfig.imageFile = folder.path() + "/unit.image";
        unit = std::make_unique<TZelSimUnit>(unitConfig);
        // The && chain stops at the first failure, so the unit is never started if the relay is
        // not. Faults are applied only after the wait, so registration runs without them.
        started = relay->Start() && unit->Start() && waitUntil([&] { return unit->IsRegisteredWithRelay(); }, 5000);
        unit->SetFaults(faults);
    }
    ~OnlineRig() {
        // The unit is destroyed before the relay it registered with.
        unit.reset();
        relay.reset();
    }

    ZelctlResult run(const QStringList& args, const QString& password = kAdmin) const {
        QProcessEnvironment extra;
        if (!password.isEmpty())
            extra.insert("ZELR_PASSWORD", password);
        return runZelctl(folder.path(), args, extra);
    }
    // Copies kImageSize bytes of the unit's image as it stands now, so later changes on the unit
    // do not show in the result.
    QByteArray unitImage() const { return QByteArray(reinterpret_cast<const char*>(&unit->Image()), zel::kImageSize); }
    QString file(const QString& name) const { return folder.path() + "/" + name; }

    WorkingFolder folder;
    std::unique_ptr<TZelSimRelay> relay;
    std::unique_ptr<TZelSimUnit> unit;
    bool started = false;
};

inline QStringList local(QStringList args) { return QStringList{"--host", kUnitAddress} + args; }
inline QStringList cloud(QStringList args) { return QStringList{"--cloud", kUnitId} + args; }

} // namespace zelrtest
