/*
 * Keeps the recent cloud connections' ZEL IDs, newest first, in the settings file as comma text,
 * and their passwords in a TPasswordVault. Load reads the list and, when the file still holds the
 * old base64 password key, stores each password in the vault and in FKnown, removing that key only
 * once every store has succeeded. Save moves an ID to the front, stores its password, removes from
 * the vault the IDs no longer listed and rewrites the file. Vault answers arrive later, so
 * callbacks hold a weak pointer to FAlive and do nothing once it has expired.
 */
#include "savedCloudConnections.h"

#include "commaText.h"

#include <QSettings>

namespace {

const QString kLastKey = QStringLiteral("cloudconnections/last");
const QString kLegacyPasswordsKey = QStringLiteral("cloudconnections/lastp");

// QSettings reads a hand-written "last=a1,a2" as a list and our own quoted value as one string.
QString rawValue(const QSettings& settings, const QString& key) {
    const QVariant value = settings.value(key);
    if (value.typeId() == QMetaType::QStringList)
        return value.toStringList().join(QLatin1Char(','));
    return value.toString();
}

} // namespace

TSavedCloudConnections::TSavedCloudConnections(TPasswordVault& vault) : FVault(vault) {}

void TSavedCloudConnections::Load(QSettings& settings) {
    FIds = zel::FromCommaText(rawValue(settings, kLastKey));
    FIdsInFile = FIds;
    FKnown.clear();
    // Remembered so dropLegacyPasswords does nothing when the key was never there.
    FFileHasLegacyPasswords = settings.contains(kLegacyPasswordsKey);
    if (!FFileHasLegacyPasswords)
        return;
    const QByteArray decoded = QByteArray::fromBase64(rawValue(settings, kLegacyPasswordsKey).toLatin1());
    const QStringList passwords = zel::FromCommaText(QString::fromUtf8(decoded));
    // Passwords that cannot be paired with the IDs drop the list; the legacy key stays until the
    // next Save removes it.
    if (passwords.size() != FIds.size()) {
        FIds.clear();
        return;
    }
    // The clear-text key goes once every one of its passwords is in the vault.
    struct Migration {
        qsizetype unanswered;
        bool allStored = true;
    };
    // With no IDs no store would ever answer, so the key is dropped right away.
    if (FIds.isEmpty()) {
        dropLegacyPasswords(settings);
        return;
    }
    // Shared by every callback: with three IDs the count starts at 3, and the key goes at the
    // third answer only if all three were stored.
    auto migration = std::make_shared<Migration>(Migration{FIds.size()});
    const std::weak_ptr<int> alive = FAlive;
    for (int i = 0; i < FIds.size(); ++i) {
        FKnown.insert(FIds[i], passwords[i]);
        FVault.Store(FIds[i], passwords[i], [this, alive, migration, &settings](bool stored) {
            if (alive.expired())
                return;
            storeAnswered(stored);
            migration->allStored = migration->allStored && stored;
            if (--migration->unanswered == 0 && migration->allStored)
                dropLegacyPasswords(settings);
        });
    }
}

void TSavedCloudConnections::storeAnswered(bool stored) {
    // The not-saved notice fires at most once per object, however many stores fail.
    if (stored || FToldPasswordNotSaved)
        return;
    FToldPasswordNotSaved = true;
    if (FOnPasswordNotSaved)
        FOnPasswordNotSaved();
}

void TSavedCloudConnections::dropLegacyPasswords(QSettings& settings) {
    if (!FFileHasLegacyPasswords)
        return;
    settings.remove(kLegacyPasswordsKey);
    settings.sync();
    FFileHasLegacyPasswords = settings.contains(kLegacyPasswordsKey);
}

bool TSavedCloudConnections::Save(QSettings& settings, const QString& zelId, const QString& password) {
    // IDs compare case-insensitively: saving "ABC" after "abc" leaves one entry, spelled "ABC", at
    // the front.
    for (int i = 0; i < FIds.size(); ++i) {
        if (FIds[i].compare(zelId, Qt::CaseInsensitive) == 0) {
            FIds.removeAt(i);
            break;
        }
    }
    FIds.prepend(zelId);
    // Cached so FetchPassword answers for this ID without asking the vault.
    FKnown.insert(zelId, password);
    const std::weak_ptr<int> alive = FAlive;
    FVault.Store(zelId, password, [this, alive](bool stored) {
        if (!alive.expired())
            storeAnswered(stored);
    });
    // IDs that were in the file but are no longer listed, after RemoveAt or ClearList, lose their
    // vault entry here.
    for (const QString& old : std::as_const(FIdsInFile))
        if (!FIds.contains(old))
            FVault.Remove(old);

    settings.setValue(kLastKey, zel::ToCommaText(FIds));
    // Whatever the vault made of them, passwords are not kept in the clear any longer.
    settings.remove(kLegacyPasswordsKey);
    settings.sync();
    FIdsInFile = FIds;
    FFileHasLegacyPasswords = false;
    // Reports only whether the settings file was written; the vault's result comes later through
    // storeAnswered.
    return settings.status() == QSettings::NoError;
}

// Changes only the in-memory list; the file and the vault follow at the next Save.
void TSavedCloudConnections::RemoveAt(int index) {
    if (index >= 0 && index < FIds.size())
        FIds.removeAt(index);
}

void TSavedCloudConnections::ClearList() { FIds.clear(); }

void TSavedCloudConnections::FetchPassword(int index, TPasswordVault::FetchDone done) {
    if (index < 0 || index >= FIds.size()) {
        done(std::nullopt);
        return;
    }
    const QString id = FIds[index];
    // Passwords from this session's Save or migration are answered at once, synchronously; the
    // rest come from the vault later.
    if (FKnown.contains(id)) {
        done(FKnown.value(id));
        return;
    }
    FVault.Fetch(id, std::move(done));
}
