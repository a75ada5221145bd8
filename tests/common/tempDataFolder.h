/*
 * Wraps a QTemporaryDir and writes, reads and checks files by bare name inside it.
 */
#pragma once
// A fresh data folder per test, removed afterwards.

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace zelrtest {

class TempDataFolder {
public:
    // Ends in a slash so file() can append a bare name straight on.
    QString path() const { return dir.path() + QLatin1Char('/'); }
    QString file(const QString& name) const { return path() + name; }

    void write(const QString& name, const QByteArray& bytes) const {
        QFile f(file(name));
        if (f.open(QIODevice::WriteOnly))
            f.write(bytes);
    }
    QByteArray read(const QString& name) const {
        QFile f(file(name));
        // A file that cannot be opened reads as an empty array, the same as an empty file.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    bool exists(const QString& name) const { return QFile::exists(file(name)); }

private:
    QTemporaryDir dir;
};

} // namespace zelrtest
