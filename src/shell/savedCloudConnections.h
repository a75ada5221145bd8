#pragma once
// The recent cloud connections: ZEL IDs in the settings file (section "cloudconnections", key
// "last", comma text, most recent first) and their passwords in a TPasswordVault.
//
// Older settings files kept the passwords beside the IDs ("lastp", Base64 of a comma text). Such a
// file is still read; its passwords move into the vault and the key is dropped at the next save.

#include "passwordVault.h"

#include <QHash>
#include <QStringList>

class QSettings;

class TSavedCloudConnections {
public:
    explicit TSavedCloudConnections(TPasswordVault& vault);

    // Reads the saved IDs. A file whose ID and password lists differ in length gives empty lists.
    void Load(const QSettings& settings);
    // Puts the connection just started on top (replacing an entry of the same ID, whatever its
    // letter case) and writes the list at once. Returns false when the file could not be written,
    // or is a symbolic link, which is never written through.
    bool Save(QSettings& settings, const QString& zelId, const QString& password);

    const QStringList& Ids() const { return FIds; }
    void RemoveAt(int index); // in memory only, until the next Save
    void ClearList();         // in memory only, until the next Save

    // The password saved for an entry; from this run's memory when known, else from the vault.
    void FetchPassword(int index, TPasswordVault::FetchDone done);

private:
    TPasswordVault& FVault;
    QStringList FIds;
    QStringList FIdsInFile;              // as last read or written, to forget removed passwords
    QHash<QString, QString> FKnown;      // passwords known in this run, by ID
    bool FFileHasLegacyPasswords = false;
};
