/*
 * Tests the saved cloud connection list against an in-memory vault and INI files in a temporary
 * folder. IDs come from the "last" key of [cloudconnections], and legacy base64 "lastp" passwords
 * are moved into the vault and then dropped from the file. Each test writes or opens the settings
 * file and calls Load or Save, then checks Ids(), the file text and vault.secrets. Passwords are
 * read through fetch, which turns the callback of FetchPassword into a return value.
 */
#include "memoryVault.h"
#include "savedCloudConnections.h"
#include "settingsFile.h"
#include "tempDataFolder.h"
#include "tst_shellCore.h"

#include <QFileInfo>
#include <QSettings>
#include <QTest>

namespace {

// The result starts as a marker string, so a callback that has not run by the time FetchPassword
// returns shows up as "<not answered>" and is not confused with nullopt. The lambda captures
// result by reference, so callers expect the answer to come before the return.
std::optional<QString> fetch(TSavedCloudConnections& saved, int index) {
    std::optional<QString> result = QStringLiteral("<not answered>");
    saved.FetchPassword(index, [&](std::optional<QString> p) { result = p; });
    return result;
}

} // namespace

class TestSavedConnections : public QObject {
    Q_OBJECT
private slots:
    // Each row is a hand-written file and the IDs Load should give. For example, "plain list"
    // keeps file order, while an empty value and a missing section both give an empty list.
    void handWrittenFile_data() {
        QTest::addColumn<QByteArray>("ini");
        QTest::addColumn<QStringList>("ids");
        QTest::newRow("plain list") << QByteArray("[cloudconnections]\nlast=a111111111,a222222222\n")
                                    << QStringList{"a111111111", "a222222222"};
        QTest::newRow("one entry") << QByteArray("[cloudconnections]\nlast=a111111111\n") << QStringList{"a111111111"};
        QTest::newRow("empty value") << QByteArray("[cloudconnections]\nlast=\n") << QStringList{};
        QTest::newRow("no section") << QByteArray("") << QStringList{};
    }
    void handWrittenFile() {
        QFETCH(QByteArray, ini);
        QFETCH(QStringList, ids);
        zelrtest::TempDataFolder folder;
        folder.write("zelr.ini", ini);
        MemoryVault vault;
        TSavedCloudConnections saved(vault);
        QSettings settings(folder.file("zelr.ini"), QSettings::IniFormat);
        saved.Load(settings);
        QCOMPARE(saved.Ids(), ids);
    }

    // The legacy key holds comma text in base64, where the quotes keep the blank in "pw 2". The
    // passwords pair with the IDs by position, so index 1 is a222222222.
    void earlierRunWithLegacyPasswords() {
        zelrtest::TempDataFolder folder;
        const QByteArray passwords = QByteArray("pw1,\"pw 2\"").toBase64();
        folder.write("zelr.ini", "[cloudconnections]\nlast=a111111111,a222222222\nlastp=" + passwords + "\n");
        MemoryVault vault;
        TSavedCloudConnections saved(vault);
        {
            // The scope ends the QSettings object so its changes are written before the file is
            // opened again.
            QSettings settings(folder.file("zelr.ini"), QSettings::IniFormat);
            saved.Load(settings);
        }
        QCOMPARE(fetch(saved, 1), std::optional<QString>("pw 2"));
        QCOMPARE(vault.secrets.value("a111111111"), QString("pw1")); // moved into the secret store

        // The next save drops the clear-text key; a new run still has both IDs and passwords.
        {
            QSettings settings(folder.file("zelr.ini"), QSettings::IniFormat);
            // Saving a new ID rewrites the list in the file, which must drop the clear-text key
            // and must not hold the new password either.
            QVERIFY(saved.Save(settings, "a333333333", "pw3"));
        }
        QVERIFY(!folder.read("zelr.ini").contains("lastp"));
        QVERIFY(!folder.read("zelr.ini").contains("pw3"));
        TSavedCloudConnections again(vault);
        QSettings settings(folder.file("zelr.ini"), QSettings::IniFormat);
        again.Load(settings);
        // The newest save comes first and the loaded entries follow in their file order.
        QCOMPARE(again.Ids(), (QStringList{"a333333333", "a111111111", "a222222222"}));
        // Index 2 is a222222222 now that a333333333 sits in front, and its password comes from the
        // vault.
        QCOMPARE(fetch(again, 2), std::optional<QString>("pw 2"));
    }

    // Three IDs against two passwords: Load keeps no entry and puts nothing into the vault.
    void unequalListsAreDiscarded() {
        zelrtest::TempDataFolder folder;
        folder.write("zelr.ini", "[cloudconnections]\nlast=a111111111,a222222222,a333333333\nlastp=" +
                                     QByteArray("p1,p2").toBase64() + "\n");
        MemoryVault vault;
        TSavedCloudConnections saved(vault);
        QSettings settings(folder.file("zelr.ini"), QSettings::IniFormat);
        saved.Load(settings);
        QVERIFY(saved.Ids().isEmpty());
        QVERIFY(vault.secrets.isEmpty());
    }

    // Saving an ID that matches an existing one apart from letter case replaces that entry at
    // index 0, with the spelling and password of the latest call.
    void saveMovesExistingIdToTop() {
        zelrtest::TempDataFolder folder;
        MemoryVault vault;
        TSavedCloudConnections saved(vault);
        QSettings settings(folder.file("zelr.ini"), QSettings::IniFormat);
        saved.Load(settings);
        QVERIFY(saved.Save(settings, "a111111111", "old"));
        QVERIFY(saved.Save(settings, "a222222222", "two"));
        QVERIFY(saved.Save(settings, "A111111111", "new")); // letter case ignored
        QCOMPARE(saved.Ids(), (QStringList{"A111111111", "a222222222"}));
        QCOMPARE(fetch(saved, 0), std::optional<QString>("new"));
    }

    // A settings file that is a link is never written through, at a login or when the program ends.
    void linkedFileIsNotWritten() {
        zelrtest::TempDataFolder folder;
        zelrtest::TempDataFolder elsewhere;
        elsewhere.write("precious", "keep me\n");
        // zelr.ini is made a symbolic link to a file in another folder. Save must return false,
        // the target's text must stay as written, and the link must remain a link.
        QVERIFY(QFile::link(elsewhere.file("precious"), folder.file("zelr.ini")));
        MemoryVault vault;
        TSavedCloudConnections saved(vault);
        {
            const auto settings = zel::OpenSettingsFile(folder.file("zelr.ini"));
            saved.Load(*settings);
            QVERIFY(!saved.Save(*settings, "a111111111", "pw"));
        }
        QCOMPARE(elsewhere.read("precious"), QByteArray("keep me\n"));
        QVERIFY(QFileInfo(folder.file("zelr.ini")).isSymLink());
    }

    // RemoveAt and ClearList change only the list in memory. The file keeps both entries until the
    // next Save writes the current list and removes the vault secrets of entries that left it.
    void removeAndClearReachFileOnlyAtNextSave() {
        zelrtest::TempDataFolder folder;
        MemoryVault vault;
        {
            TSavedCloudConnections saved(vault);
            QSettings settings(folder.file("zelr.ini"), QSettings::IniFormat);
            saved.Save(settings, "a111111111", "p1");
            saved.Save(settings, "a222222222", "p2");
            saved.RemoveAt(1);
            saved.ClearList();
            QVERIFY(saved.Ids().isEmpty());
        }
        // A restart without a cloud login brings the entries back, passwords included.
        TSavedCloudConnections restarted(vault);
        QSettings settings(folder.file("zelr.ini"), QSettings::IniFormat);
        restarted.Load(settings);
        // a222222222 was saved last, so it loads first.
        QCOMPARE(restarted.Ids(), (QStringList{"a222222222", "a111111111"}));
        restarted.RemoveAt(1);
        // After index 1 (a111111111) is removed, this save writes a list without it and its vault
        // secret is erased.
        restarted.Save(settings, "a222222222", "p2");
        QCOMPARE(restarted.Ids(), QStringList{"a222222222"});
        QVERIFY(!vault.secrets.contains("a111111111")); // forgotten with its entry
    }

    // With the vault unavailable, IDs still reach the file, but the password lives only in the
    // object that saved it. After a restart, fetch answers nullopt, and so does an index past the
    // end such as 5.
    void withoutSecretStoreIdsRemainPasswordsAsked() {
        zelrtest::TempDataFolder folder;
        MemoryVault vault;
        vault.available = false;
        {
            TSavedCloudConnections saved(vault);
            QSettings settings(folder.file("zelr.ini"), QSettings::IniFormat);
            saved.Save(settings, "a111111111", "p1");
            QCOMPARE(fetch(saved, 0), std::optional<QString>("p1")); // known in this run
        }
        TSavedCloudConnections restarted(vault);
        QSettings settings(folder.file("zelr.ini"), QSettings::IniFormat);
        restarted.Load(settings);
        QCOMPARE(restarted.Ids(), QStringList{"a111111111"});
        QCOMPARE(fetch(restarted, 0), std::nullopt);
        QCOMPARE(fetch(restarted, 5), std::nullopt);
    }

    // An ID with a comma and a blank comes back whole from the file, so the list is written with
    // quoting that keeps such characters.
    void idWithBlankSurvivesFile() {
        zelrtest::TempDataFolder folder;
        MemoryVault vault;
        TSavedCloudConnections saved(vault);
        {
            QSettings settings(folder.file("zelr.ini"), QSettings::IniFormat);
            saved.Save(settings, "a1,2 3", "p");
            saved.Save(settings, "a222222222", "q");
        }
        TSavedCloudConnections again(vault);
        QSettings settings(folder.file("zelr.ini"), QSettings::IniFormat);
        again.Load(settings);
        QCOMPARE(again.Ids(), (QStringList{"a222222222", "a1,2 3"}));
    }

    // The clear-text key leaves the file as soon as the vault holds every one of its passwords,
    // without waiting for a cloud login; a vault that does not take them is reported once.
    void legacyPasswordsLeaveTheFile_data() {
        // available decides whether the vault keeps stored passwords. answersLater holds the
        // vault's answers until releaseStores, as an unlock prompt would.
        QTest::addColumn<bool>("available");
        QTest::addColumn<bool>("answersLater");
        QTest::newRow("vault takes them at once") << true << false;
        QTest::newRow("vault takes them after its unlock prompt") << true << true;
        QTest::newRow("vault refuses or stays locked") << false << true;
    }
    void legacyPasswordsLeaveTheFile() {
        QFETCH(bool, available);
        QFETCH(bool, answersLater);
        zelrtest::TempDataFolder folder;
        folder.write("zelr.ini", "[cloudconnections]\nlast=a111111111,a222222222\nlastp=" +
                                     QByteArray("pw1,pw2").toBase64() + "\n");
        MemoryVault vault;
        vault.available = available;
        vault.holdStores = answersLater;
        TSavedCloudConnections saved(vault);
        int told = 0;
        saved.SetOnPasswordNotSaved([&] { ++told; });
        QSettings settings(folder.file("zelr.ini"), QSettings::IniFormat);
        saved.Load(settings);
        // Right after Load, the legacy key is gone only when the vault answered at once. While
        // answers are held, the key stays in the file.
        QCOMPARE(folder.read("zelr.ini").contains("lastp"), answersLater);
        vault.releaseStores();

        // Kept while the vault lacks them, so nothing is lost before the user was told.
        QCOMPARE(folder.read("zelr.ini").contains("lastp"), !available);
        // The callback runs exactly once, and only when the vault refused.
        QCOMPARE(told, available ? 0 : 1);
        QCOMPARE(fetch(saved, 1), std::optional<QString>("pw2")); // known in this run either way
        QCOMPARE(vault.secrets.value("a222222222"), available ? QString("pw2") : QString());
        QCOMPARE(saved.Ids(), (QStringList{"a111111111", "a222222222"}));
    }

    // Two refused saves in one object report once. An answer released after the object is
    // destroyed calls nothing.
    void passwordNotSavedIsToldOnce() {
        zelrtest::TempDataFolder folder;
        MemoryVault vault;
        vault.available = false;
        vault.holdStores = true;
        int told = 0;
        {
            TSavedCloudConnections saved(vault);
            saved.SetOnPasswordNotSaved([&] { ++told; });
            QSettings settings(folder.file("zelr.ini"), QSettings::IniFormat);
            QVERIFY(saved.Save(settings, "a111111111", "p1"));
            vault.releaseStores();
            QCOMPARE(told, 1);
            QVERIFY(saved.Save(settings, "a222222222", "p2"));
            vault.releaseStores();
            QCOMPARE(told, 1);
            // The list goes on as if the vault had taken it.
            QCOMPARE(saved.Ids(), (QStringList{"a222222222", "a111111111"}));
            // This store is still waiting when the object goes out of scope, so its answer arrives
            // after the list is gone.
            saved.Save(settings, "a333333333", "p3");
        }
        // An answer that comes after the list is gone changes nothing.
        vault.releaseStores();
        QCOMPARE(told, 1);
    }
};

// This is the one function other files use to create the test; the class itself stays here, with
// its moc output included below.
QObject* newSavedConnectionsTest() { return new TestSavedConnections; }

#include "tst_savedConnections.moc"
