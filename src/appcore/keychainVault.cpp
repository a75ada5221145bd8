#include "keychainVault.h"

#include <qt6keychain/keychain.h>

TKeychainVault::TKeychainVault(QString service, QObject* parent) : QObject(parent), FService(std::move(service)) {}

void TKeychainVault::Store(const QString& zelId, const QString& password, StoreDone done) {
    auto* job = new QKeychain::WritePasswordJob(FService, this);
    job->setKey(zelId);
    job->setTextData(password);
    // The job deletes itself when finished. A store that is missing, refuses or stays locked only
    // loses the convenience, but the user must hear of it.
    connect(job, &QKeychain::Job::finished, this, [job, done = std::move(done)] {
        if (done)
            done(job->error() == QKeychain::NoError);
    });
    job->start();
}

void TKeychainVault::Fetch(const QString& zelId, FetchDone done) {
    auto* job = new QKeychain::ReadPasswordJob(FService, this);
    job->setKey(zelId);
    connect(job, &QKeychain::Job::finished, this, [job, done = std::move(done)] {
        if (job->error() == QKeychain::NoError)
            done(job->textData());
        else
            done(std::nullopt);
    });
    job->start();
}

void TKeychainVault::Remove(const QString& zelId) {
    auto* job = new QKeychain::DeletePasswordJob(FService, this);
    job->setKey(zelId);
    job->start();
}
