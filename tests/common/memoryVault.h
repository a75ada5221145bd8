#pragma once
// A password vault that answers at once, or holds its answers to stores until told (as a locked
// store waits for its unlock prompt); it can be told it has no secret store behind it.

#include "passwordVault.h"

#include <QHash>
#include <QList>

#include <utility>

class MemoryVault : public TPasswordVault {
public:
    bool available = true;
    bool holdStores = false;
    QHash<QString, QString> secrets;
    QList<std::function<void()>> heldStores;

    void Store(const QString& id, const QString& password, StoreDone done) override {
        auto finish = [this, id, password, done = std::move(done)] {
            if (available)
                secrets.insert(id, password);
            if (done)
                done(available);
        };
        if (holdStores)
            heldStores << std::move(finish);
        else
            finish();
    }
    // Answers the held stores, in order, as the vault is now.
    void releaseStores() {
        const QList<std::function<void()>> held = std::exchange(heldStores, {});
        for (const auto& finish : held)
            finish();
    }
    void Fetch(const QString& id, FetchDone done) override {
        done(available && secrets.contains(id) ? std::optional<QString>(secrets.value(id)) : std::nullopt);
    }
    void Remove(const QString& id) override { secrets.remove(id); }
};
