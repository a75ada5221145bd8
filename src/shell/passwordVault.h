#pragma once
// Where the passwords of the saved cloud connections are kept: the desktop's secret store, keyed by
// ZEL ID. All operations are asynchronous; a vault that is not available simply finds nothing.

#include <QString>

#include <functional>
#include <optional>

class TPasswordVault {
public:
    using FetchDone = std::function<void(std::optional<QString> password)>;

    virtual ~TPasswordVault() = default;
    virtual void Store(const QString& zelId, const QString& password) = 0;
    virtual void Fetch(const QString& zelId, FetchDone done) = 0;
    virtual void Remove(const QString& zelId) = 0;
};
