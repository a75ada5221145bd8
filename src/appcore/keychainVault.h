#pragma once
// TPasswordVault on the desktop's secret store (Secret Service on Linux) through QtKeychain.

#include "passwordVault.h"

#include <QObject>

class TKeychainVault : public QObject, public TPasswordVault {
    Q_OBJECT
public:
    explicit TKeychainVault(QString service = QStringLiteral("zelr"), QObject* parent = nullptr);

    void Store(const QString& zelId, const QString& password, StoreDone done) override;
    void Fetch(const QString& zelId, FetchDone done) override;
    void Remove(const QString& zelId) override;

private:
    QString FService;
};
