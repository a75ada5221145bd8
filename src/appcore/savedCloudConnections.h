#pragma once
// The recent cloud connections: ZEL IDs in the settings file (section "cloudconnections", key
// "last", comma text, most recent first) and their passwords in a TPasswordVault.
//
// Older settings files kept the passwords beside the IDs ("lastp", Base64 of a comma text). Such a
// file is still read; its passwords move into the vault, and the key is dropped from the file as
// soon as the vault has taken them all (or at the next save, whatever the vault said).

#include "passwordVault.h"

#include <QHash>
#include <QStringList>

#include <functional>
#include <memory>

class QSettings;

class TSavedCloudConnections {
public:
    explicit TSavedCloudConnections(TPasswordVault& vault);

    // Runs the first time in this run that the vault does not keep a password (a missing, refusing
    // or locked secret store); the connection goes on either way.
    void SetOnPasswordNotSaved(std::function<void()> notify) { FOnPasswordNotSaved = std::move(notify); }

    // Reads the saved IDs. A file whose ID and password lists differ in length gives empty lists.
    // settings must outlive this object: the old password key is dropped from it once the vault
    // has answered.
    void Load(QSettings& settings);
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
    // The vault's answer to one store.
    void storeAnswered(bool stored);
    void dropLegacyPasswords(QSettings& settings);

    TPasswordVault& FVault;
    // The vault may answer after this object is gone; its answers then change nothing.
    std::shared_ptr<int> FAlive = std::make_shared<int>(0);
    std::function<void()> FOnPasswordNotSaved;
    bool FToldPasswordNotSaved = false;
    QStringList FIds;
    QStringList FIdsInFile;         // as last read or written, to forget removed passwords
    QHash<QString, QString> FKnown; // passwords known in this run, by ID
    bool FFileHasLegacyPasswords = false;
};
