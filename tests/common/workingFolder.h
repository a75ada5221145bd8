#pragma once
// Runs a test in a fresh working directory (the program's data folder lives under it) and goes
// back to the previous one afterwards. Its settings keep the program on this machine: the relay
// and the discovery broadcast point at loopback addresses where nothing answers unless a test
// starts a stand-in there.

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace zelrtest {

class WorkingFolder {
public:
    explicit WorkingFolder(const QByteArray& extraSettings = {}) : previous(QDir::currentPath()) {
        QDir::setCurrent(dir.path());
        write("data/zelr.ini", "[network]\nrelayhost=127.0.0.254\ndiscoverybroadcast=127.255.255.255\n" +
                                   extraSettings);
        // The program takes a data folder only when no one else may write to it, whatever the umask.
        QFile::setPermissions(dir.filePath("data"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    ~WorkingFolder() { QDir::setCurrent(previous); }
    WorkingFolder(const WorkingFolder&) = delete;
    WorkingFolder& operator=(const WorkingFolder&) = delete;

    QString path() const { return dir.path(); }
    void write(const QString& relativeName, const QByteArray& bytes) const {
        QDir(dir.path()).mkpath(QFileInfo(relativeName).path());
        QFile f(dir.filePath(relativeName));
        if (f.open(QIODevice::WriteOnly))
            f.write(bytes);
    }

private:
    QString previous;
    QTemporaryDir dir;
};

} // namespace zelrtest
