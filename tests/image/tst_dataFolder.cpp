#include "tst_image.h"

#include "dataFolder.h"
#include "scopedEnvironment.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QCoreApplication>
#include <QTemporaryDir>
#include <QTest>

using namespace zel;

namespace {

const QFile::Permissions kOwnerOnly = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner;

QFile::Permissions folderRights(const QString& path) {
    // The "user" bits repeat the owner's for the running user; only the real ones count here.
    return QFileInfo(path).permissions() & (kOwnerOnly | QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup |
                                            QFile::ReadOther | QFile::WriteOther | QFile::ExeOther);
}

void touch(const QString& path) {
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
}

} // namespace

void TestDataFolder::rule_data() {
    QTest::addColumn<QString>("workingData"); // what "data" in the working folder is: none, folder, file
    QTest::addColumn<QString>("userFolder");  // missing (parents too), present, blocked (a file is in the way)
    QTest::addColumn<QString>("expected");    // portable, user, none

    QTest::newRow("data folder in the working folder wins") << "folder" << "missing" << "portable";
    QTest::newRow("data folder wins over an existing user folder") << "folder" << "present" << "portable";
    QTest::newRow("no data folder: the user's, created") << "none" << "missing" << "user";
    QTest::newRow("no data folder: the user's, already there") << "none" << "present" << "user";
    QTest::newRow("a file named data is not a data folder") << "file" << "missing" << "user";
    QTest::newRow("user folder cannot be made") << "none" << "blocked" << "none";
}

void TestDataFolder::rule() {
    QFETCH(QString, workingData);
    QFETCH(QString, userFolder);
    QFETCH(QString, expected);

    QTemporaryDir root;
    const QString working = root.filePath("work");
    QVERIFY(QDir().mkpath(working));
    if (workingData == "folder")
        QVERIFY(QDir(working).mkdir("data"));
    else if (workingData == "file")
        touch(working + "/data");

    QString user = root.filePath("home/.local/share/zelr");
    if (userFolder == "present") {
        QVERIFY(QDir().mkpath(user));
        touch(user + "/zelr.ini");
    } else if (userFolder == "blocked") {
        touch(root.filePath("home"));
    }
    const QFile::Permissions rightsBefore = folderRights(user);

    const QString path = PrepareDataFolder(working, user);

    if (expected == "portable") {
        QCOMPARE(path, working + "/data/");
    } else if (expected == "user") {
        QCOMPARE(path, user + "/");
        QVERIFY(QFileInfo(path).isDir());
    } else {
        QCOMPARE(path, QString());
    }
    // The working folder never gains a data folder of ours, and a user folder is only made when it is used.
    QCOMPARE(QFileInfo(working + "/data").isDir(), workingData == "folder");
    QCOMPARE(QFileInfo(user).isDir(), expected == "user" || userFolder == "present");
    if (expected == "user" && userFolder == "missing")
        QCOMPARE(folderRights(user), kOwnerOnly);
    if (userFolder == "present")
        QCOMPARE(folderRights(user), rightsBefore); // a folder the user set up keeps its rights
}

void TestDataFolder::userFolderIsSharedByEveryProgram() {
    // zelr and zelctl call themselves differently and must still find the same files.
    QTemporaryDir home;
    const zelrtest::ScopedEnvironment dataHome("XDG_DATA_HOME", home.path().toUtf8());
    const QString name = QCoreApplication::applicationName();
    QCoreApplication::setApplicationName("zelctl");
    const QString asTool = UserDataFolder();
    QCoreApplication::setApplicationName(name);
    QCOMPARE(asTool, home.path() + "/zelr");
}
