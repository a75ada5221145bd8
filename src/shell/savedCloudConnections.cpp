/*
 * Keeps the recent cloud connection IDs in memory and in the settings file, with their passwords
 * in the vault and in a per-run map. Load reads the list and moves an older file's passwords into
 * the vault. Save puts one ID on top, forgets the vault passwords of IDs gone since the file was
 * last read or written, and rewrites the file. RemoveAt and ClearList reach the file and the vault
 * only at the next Save.
 */
#include "savedCloudConnections.h"

#include "commaText.h"
#include "fileWriting.h"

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

void TSavedCloudConnections::Load(const QSettings& settings) {
    FIds = zel::FromCommaText(rawValue(settings, kLastKey));
    // Kept apart from FIds, so Save can tell which IDs were dropped.
    FIdsInFile = FIds;
    FKnown.clear();
    FFileHasLegacyPasswords = settings.contains(kLegacyPasswordsKey);
    if (!FFileHasLegacyPasswords)
        return;
    const QByteArray decoded = QByteArray::fromBase64(rawValue(settings, kLegacyPasswordsKey).toLatin1());
    const QStringList passwords = zel::FromCommaText(QString::fromUtf8(decoded));
    // On a length mismatch the IDs are dropped, but FIdsInFile keeps them. So the next Save
    // removes their vault passwords.
    if (passwords.size() != FIds.size()) {
        FIds.clear();
        return;
    }
    for (int i = 0; i < FIds.size(); ++i) {
        FKnown.insert(FIds[i], passwords[i]);
        FVault.Store(FIds[i], passwords[i]);
    }
}

bool TSavedCloudConnections::Save(QSettings& settings, const QString& zelId, const QString& password) {
    for (int i = 0; i < FIds.size(); ++i) {
        if (FIds[i].compare(zelId, Qt::CaseInsensitive) == 0) {
            FIds.removeAt(i);
            break;
        }
    }
    FIds.prepend(zelId);
    FKnown.insert(zelId, password);
    FVault.Store(zelId, password);
    // Vault changes are made before the link check, so they stand even when false is returned.
    for (const QString& old : std::as_const(FIdsInFile))
        if (!FIds.contains(old))
            FVault.Remove(old);

    // QSettings would write through a link in the data folder, over whatever it leads to.
    if (zel::IsLinkedFile(settings.fileName()))
        return false;
    settings.setValue(kLastKey, zel::ToCommaText(FIds));
    settings.remove(kLegacyPasswordsKey);
    settings.sync();
    // FIdsInFile is updated after sync whatever status then reports.
    FIdsInFile = FIds;
    FFileHasLegacyPasswords = false;
    return settings.status() == QSettings::NoError;
}

void TSavedCloudConnections::RemoveAt(int index) {
    if (index >= 0 && index < FIds.size())
        FIds.removeAt(index);
}

void TSavedCloudConnections::ClearList() { FIds.clear(); }

void TSavedCloudConnections::FetchPassword(int index, TPasswordVault::FetchDone done) {
    if (index < 0 || index >= FIds.size()) {
        // An out-of-range index answers at once with no password; a memory hit also answers before
        // returning.
        done(std::nullopt);
        return;
    }
    const QString id = FIds[index];
    if (FKnown.contains(id)) {
        done(FKnown.value(id));
        return;
    }
    FVault.Fetch(id, std::move(done));
}
