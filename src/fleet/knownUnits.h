#pragma once
// The units the program knows: every unit of the history (it logged in to each at least once),
// with how it was last reached and its newest version, plus the units added by hand (a LAN address
// or a ZEL ID) that the settings file keeps as "[units] byhand" (comma text of "host:ADDRESS" and
// "cloud:ZELID"). No password is ever kept here: each unit's password lives in the desktop's secret
// store (the same vault, under the ZEL ID, as the saved cloud logins).

#include "passwordVault.h"
#include "unitFailure.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <functional>
#include <optional>

class QSettings;

namespace zel::history {
class THistoryStore;
}

namespace zel::fleet {

struct TKnownUnit {
    QString zelId;      // empty for a unit added by its address that never answered yet
    QString deviceName; // the image's own name, from the newest version
    QString address;    // the LAN address it was last reached at (or was added with)
    QString cloudId;    // the ZEL ID it was reached by through the relay (or was added with)
    QDateTime lastSeen; // UTC; invalid when never
    int versionCount = 0;
    std::optional<int> lastChangeCounter; // of the newest version in the history
    QDateTime lastVersionTime;            // UTC
    bool byHand = false;                  // in the settings' list (as well as, or instead of, the history)

    // How a job reaches it: the LAN address when there is one, else through the relay.
    TUnitAddress Reach() const;
    // How the unit is named in a line or a row: its ZEL ID, else its address.
    QString Name() const;
};

// The history's units and the settings' hand-added ones, one entry per unit (a hand-added address
// or ZEL ID the history knows joins that unit's entry), sorted by name. store may be null or
// closed: then only the hand-added ones.
QList<TKnownUnit> KnownUnits(const history::THistoryStore* store, const QSettings& settings);

// Adds a unit by its LAN address (host) or its ZEL ID (zelId) to the settings and writes them.
// False when it is there already. Raises TFileError when the settings could not be written.
bool AddUnitByHand(QSettings& settings, const TUnitAddress& address);
// Drops the hand-added entry whose address or ZEL ID is name; false when there is none.
bool RemoveUnitByHand(QSettings& settings, const QString& name);

// Looks up a unit's password; answers once, maybe later (the secret store is asynchronous).
using TPasswordLookup = std::function<void(const TKnownUnit& unit, TPasswordVault::FetchDone done)>;
// The vault's password of each unit (by its ZEL ID, else by "host:ADDRESS"); a non-empty
// everyUnit stands for every unit instead (zelctl's ZELR_PASSWORD).
TPasswordLookup VaultPasswords(TPasswordVault& vault, const QString& everyUnit = {});
// The key a unit's password is kept under in the vault.
QString PasswordKey(const TKnownUnit& unit);

} // namespace zel::fleet
