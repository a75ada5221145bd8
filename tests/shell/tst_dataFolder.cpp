#include "dataFolder.h"
#include "scopedEnvironment.h"
#include "tst_shellCore.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>
#include <unistd.h>

using namespace zel;

namespace {

class TestDataFolder : public QObject {
    Q_OBJECT
private slots:
    void rule_data();
    void rule();
    void userFolderIsSharedByEveryProgram();
    void sharedDataFolderIsPassedOver_data();
    void sharedDataFolderIsPassedOver();
};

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

    QTest::newRow("data folder in the working folder wins") << "folder"
                                                            << "missing"
                                                            << "portable";
    QTest::newRow("data folder wins over an existing user folder") << "folder"
                                                                   << "present"
                                                                   << "portable";
    QTest::newRow("no data folder: the user's, created") << "none"
                                                         << "missing"
                                                         << "user";
    QTest::newRow("no data folder: the user's, already there") << "none"
                                                               << "present"
                                                               << "user";
    QTest::newRow("a file named data is not a data folder") << "file"
                                                            << "missing"
                                                            << "user";
    QTest::newRow("user folder cannot be made") << "none"
                                                << "blocked"
                                                << "none";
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

// A "data" folder that someone else owns or may write to steers the program (its zelr.ini names
// the relay and the default passwords): the user's own folder is used, and the note says why.
void TestDataFolder::sharedDataFolderIsPassedOver_data() {
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("otherOwner");
    QTest::addColumn<bool>("linked"); // "data" is a link (made by the owner named) to the folder
    QTest::addColumn<int>("refusal"); // TDataFolder::Refusal

    using R = TDataFolder::Refusal;
    QTest::newRow("own, owner only") << 0700 << false << false << int(R::None);
    QTest::newRow("own, others may read") << 0755 << false << false << int(R::None);
    QTest::newRow("own, group may write") << 0775 << false << false << int(R::OthersMayWrite);
    QTest::newRow("own, everyone may write, sticky as /tmp") << 01777 << false << false << int(R::OthersMayWrite);
    QTest::newRow("another user's, owner only") << 0700 << true << false << int(R::OtherOwner);
    QTest::newRow("another user's link to an own folder") << 0700 << true << true << int(R::OtherOwner);
    QTest::newRow("own link to an own folder") << 0700 << false << true << int(R::None);
}

void TestDataFolder::sharedDataFolderIsPassedOver() {
    QFETCH(int, mode);
    QFETCH(bool, otherOwner);
    QFETCH(bool, linked);
    QFETCH(int, refusal);
    if (otherOwner && geteuid() != 0)
        QSKIP("giving a folder to another user needs root");

    QTemporaryDir root;
    const QString working = root.filePath("work");
    const QString user = root.filePath("home/zelr");
    QVERIFY(QDir().mkpath(working));
    const QString real = linked ? root.filePath("real") : working + "/data";
    QVERIFY(QDir().mkdir(real));
    QCOMPARE(::chmod(QFile::encodeName(real).constData(), mode_t(mode)), 0);
    const QByteArray data = QFile::encodeName(working + "/data");
    if (linked)
        QVERIFY(QFile::link(real, working + "/data"));
    constexpr uid_t kAnotherUser = 4242;
    if (otherOwner)
        QCOMPARE(::lchown(data.constData(), kAnotherUser, kAnotherUser), 0);

    const TDataFolder choice = ChooseDataFolder(working, user);

    QCOMPARE(int(choice.refusal), refusal);
    if (refusal == int(TDataFolder::Refusal::None)) {
        QCOMPARE(choice.path, working + "/data/");
        QCOMPARE(choice.Note(), QString());
        return;
    }
    QCOMPARE(choice.path, user + "/");
    QCOMPARE(choice.passedOver, working + "/data/");
    QVERIFY2(choice.Note().contains(working + "/data/"), qPrintable(choice.Note()));
    QVERIFY(
        choice.Note().contains(refusal == int(TDataFolder::Refusal::OtherOwner) ? "outro usuário" : "podem gravar"));
    QCOMPARE(PrepareDataFolder(working, user), user + "/"); // the same rule by either door
}

QObject* newDataFolderTest() { return new TestDataFolder; }

#include "tst_dataFolder.moc"
