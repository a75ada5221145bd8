#pragma once

#include <QByteArray>
#include <QString>

class QSettings;

namespace zel {

// A password as the unit stores and compares it: the MD5 of its UTF-8 bytes as 32 lower-case
// hexadecimal digits.
QByteArray PasswordDigest(const QString& password);

// The two passwords that every backup and the factory default image carry. They are settings
// (section "defaultpasswords" of zelr.ini) so that they are not baked into the program.
struct TDefaultPasswords {
    QString admin = QStringLiteral("qarbeno507");
    QString exec = QStringLiteral("qarbeno");

    static TDefaultPasswords fromSettings(const QSettings& settings);
};

} // namespace zel
