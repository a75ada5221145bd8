/*
 * Keeps the units the user added by hand as comma text under one settings key, each entry being
 * "host:" with an address or "cloud:" with a cloud ID. KnownUnits merges these entries with the
 * units a history store remembers into one list sorted by name. Adding and removing rewrite the
 * whole list and save the settings file. VaultPasswords looks passwords up by a key built from the
 * unit's ID, cloud ID or address, falling back to the address key.
 */
#include "knownUnits.h"

#include "cloudZelId.h"
#include "commaText.h"
#include "settingsFile.h"
#include "unitHistory.h"

#include <QSettings>

#include <algorithm>

namespace zel::fleet {

namespace {

const QString kByHandKey = QStringLiteral("units/byhand");
const QString kHostPrefix = QStringLiteral("host:");
const QString kCloudPrefix = QStringLiteral("cloud:");

// A host wins over an ID. The host is trimmed and the ID passed through CleanZelId before the
// prefix goes on.
QString entryOf(const TUnitAddress& address) {
    return address.host.isEmpty() ? kCloudPrefix + net::CleanZelId(address.zelId)
                                  : kHostPrefix + address.host.trimmed();
}

// A bare "host:", a cloud entry whose ID IsCloudZelId rejects, and any other text give nullopt.
// Callers then skip such entries, and removal leaves them in settings.
std::optional<TUnitAddress> addressOf(const QString& entry) {
    if (entry.startsWith(kHostPrefix) && entry.size() > kHostPrefix.size())
        return TUnitAddress{entry.mid(kHostPrefix.size()), {}};
    if (entry.startsWith(kCloudPrefix) && net::IsCloudZelId(entry.mid(kCloudPrefix.size())))
        return TUnitAddress{{}, entry.mid(kCloudPrefix.size())};
    return std::nullopt;
}

// An empty list removes the key instead of storing empty text.
void writeEntries(QSettings& settings, const QStringList& entries) {
    if (entries.isEmpty())
        settings.remove(kByHandKey);
    else
        settings.setValue(kByHandKey, ToCommaText(entries));
    SaveSettingsFile(settings);
}

} // namespace

// A known address is reached directly. Otherwise the unit is reached through the relay by cloud
// ID, or by its own ID when no cloud ID is known.
TUnitAddress TKnownUnit::Reach() const {
    if (!address.isEmpty())
        return {address, {}};
    return {{}, cloudId.isEmpty() ? zelId : cloudId};
}

// Falls back from ID to address to cloud ID. This is the sort key of KnownUnits.
QString TKnownUnit::Name() const { return zelId.isEmpty() ? (address.isEmpty() ? cloudId : address) : zelId; }

// Store units are read only from an open store. The first entry of Versions supplies the last
// change counter and time.
QList<TKnownUnit> KnownUnits(const history::THistoryStore* store, const QSettings& settings) {
    QList<TKnownUnit> units;
    if (store && store->IsOpen()) {
        for (const history::TUnitEntry& entry : store->Units()) {
            TKnownUnit unit;
            unit.zelId = entry.zelId;
            unit.deviceName = entry.deviceName;
            unit.address = entry.lastAddress;
            unit.cloudId = entry.lastCloudId;
            unit.lastSeen = entry.lastSeen;
            unit.versionCount = entry.versionCount;
            const QList<history::TVersionEntry> versions = store->Versions(entry.zelId);
            if (!versions.isEmpty()) {
                unit.lastChangeCounter = versions.first().changeCounter;
                unit.lastVersionTime = versions.first().time;
            }
            units.append(unit);
        }
    }
    for (const QString& entry : FromCommaText(settings.value(kByHandKey).toString())) {
        const std::optional<TUnitAddress> address = addressOf(entry);
        if (!address)
            continue;
        // A cloud entry matches a unit's ID or cloud ID without case. A host entry must equal the
        // stored address exactly.
        const auto same = [&](const TKnownUnit& u) {
            return address->host.isEmpty() ? u.zelId.compare(address->zelId, Qt::CaseInsensitive) == 0 ||
                                                 u.cloudId.compare(address->zelId, Qt::CaseInsensitive) == 0
                                           : u.address == address->host;
        };
        const auto known = std::find_if(units.begin(), units.end(), same);
        if (known != units.end()) {
            known->byHand = true;
            // A unit added through the relay stays reached that way, whatever address it had once.
            if (!address->zelId.isEmpty() && known->cloudId.isEmpty()) {
                known->cloudId = address->zelId;
                known->address.clear();
            }
            continue;
        }
        // A cloud entry fills both cloudId and zelId with its ID. A host entry fills only address.
        TKnownUnit unit;
        unit.address = address->host;
        unit.cloudId = address->zelId;
        unit.zelId = address->zelId;
        unit.byHand = true;
        units.append(unit);
    }
    // QString's < compares code units, so case affects the order.
    std::sort(units.begin(), units.end(), [](const TKnownUnit& a, const TKnownUnit& b) { return a.Name() < b.Name(); });
    return units;
}

// Duplicates are found without case. A duplicate leaves the settings unwritten and returns false.
bool AddUnitByHand(QSettings& settings, const TUnitAddress& address) {
    QStringList entries = FromCommaText(settings.value(kByHandKey).toString());
    const QString entry = entryOf(address);
    if (entries.contains(entry, Qt::CaseInsensitive))
        return false;
    entries.append(entry);
    writeEntries(settings, entries);
    return true;
}

bool RemoveUnitByHand(QSettings& settings, const QString& name) {
    QStringList entries = FromCommaText(settings.value(kByHandKey).toString());
    const qsizetype before = entries.size();
    // An entry goes when its host equals the trimmed name, or when its cloud ID equals the cleaned
    // name.
    entries.removeIf([&](const QString& entry) {
        const std::optional<TUnitAddress> address = addressOf(entry);
        return address && (address->host == name.trimmed() ||
                           (!address->zelId.isEmpty() && address->zelId == net::CleanZelId(name)));
    });
    if (entries.size() == before)
        return false;
    writeEntries(settings, entries);
    return true;
}

// ID first, then cloud ID, then "host:" with the address.
QString PasswordKey(const TKnownUnit& unit) {
    if (!unit.zelId.isEmpty())
        return unit.zelId;
    if (!unit.cloudId.isEmpty())
        return unit.cloudId;
    return kHostPrefix + unit.address;
}

// The lookup holds vault by reference, so the vault must outlive it and every fetch it starts. A
// non-empty everyUnit answers for every unit without asking the vault. Otherwise the vault is
// asked by PasswordKey, and a missing or empty answer falls back to the "host:" address key. When
// that fallback is also missing or empty, the result is nullopt.
TPasswordLookup VaultPasswords(TPasswordVault& vault, const QString& everyUnit) {
    return [&vault, everyUnit](const TKnownUnit& unit, TPasswordVault::FetchDone done) {
        if (!everyUnit.isEmpty()) {
            done(everyUnit);
            return;
        }
        // A password kept for a unit's address before its ID was known is still its password.
        const QString byAddress = unit.address.isEmpty() ? QString() : kHostPrefix + unit.address;
        vault.Fetch(PasswordKey(unit), [&vault, byAddress, done = std::move(done)](std::optional<QString> password) {
            if (password && !password->isEmpty()) {
                done(password);
                return;
            }
            if (byAddress.isEmpty()) {
                done(std::nullopt);
                return;
            }
            vault.Fetch(byAddress, [done](std::optional<QString> again) {
                done(again && !again->isEmpty() ? again : std::nullopt);
            });
        });
    };
}

} // namespace zel::fleet
