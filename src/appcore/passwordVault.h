#pragma once
// Where the passwords of the saved cloud connections are kept: the desktop's secret store, keyed by
// ZEL ID. All operations are asynchronous; a vault that is not available simply finds nothing, and
// says so when asked to keep a password (a locked store whose unlock was cancelled included).

#include <QString>

#include <functional>
#include <optional>

class TPasswordVault {
public:
    using FetchDone = std::function<void(std::optional<QString> password)>;
    using StoreDone = std::function<void(bool stored)>;

    virtual ~TPasswordVault() = default;
    virtual void Store(const QString& zelId, const QString& password, StoreDone done) = 0;
    virtual void Fetch(const QString& zelId, FetchDone done) = 0;
    virtual void Remove(const QString& zelId) = 0;
};
