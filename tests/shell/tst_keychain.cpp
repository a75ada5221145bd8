// Runs against a real Secret Service (gnome-keyring started for the test in its own D-Bus session).

#include "keychainVault.h"

#include <QSignalSpy>
#include <QTest>
#include <QUuid>

namespace {

std::optional<QString> fetchAndWait(TKeychainVault& vault, const QString& id) {
    bool answered = false;
    std::optional<QString> result;
    vault.Fetch(id, [&](std::optional<QString> password) {
        result = password;
        answered = true;
    });
    if (!QTest::qWaitFor([&] { return answered; }, 10000))
        return QStringLiteral("<no answer>");
    return result;
}

} // namespace

class TestKeychain : public QObject {
    Q_OBJECT
private slots:
    void storeFetchRemove() {
        // A service name of its own, so the test never touches a user's saved connections.
        TKeychainVault vault("zelr-test-" + QUuid::createUuid().toString(QUuid::WithoutBraces));
        const QString id = "a123456789";
        QCOMPARE(fetchAndWait(vault, id), std::nullopt);
        std::optional<bool> stored;
        vault.Store(id, QString::fromUtf8("senha secreta é"), [&](bool ok) { stored = ok; });
        QTRY_COMPARE_WITH_TIMEOUT(stored, std::optional<bool>(true), 10000);
        QTRY_COMPARE_WITH_TIMEOUT(fetchAndWait(vault, id), std::optional<QString>(QString::fromUtf8("senha secreta é")),
                                  10000);
        vault.Remove(id);
        QTRY_COMPARE_WITH_TIMEOUT(fetchAndWait(vault, id), std::nullopt, 10000);
    }
};

QTEST_GUILESS_MAIN(TestKeychain)
#include "tst_keychain.moc"
