#pragma once
// A password vault that answers at once; it can be told it has no secret store behind it.

#include "passwordVault.h"

#include <QHash>

class MemoryVault : public TPasswordVault {
public:
    bool available = true;
    QHash<QString, QString> secrets;

    void Store(const QString& id, const QString& password) override {
        if (available)
            secrets.insert(id, password);
    }
    void Fetch(const QString& id, FetchDone done) override {
        done(available && secrets.contains(id) ? std::optional<QString>(secrets.value(id)) : std::nullopt);
    }
    void Remove(const QString& id) override { secrets.remove(id); }
};
