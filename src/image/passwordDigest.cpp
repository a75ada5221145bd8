/*
 * Turns a typed password into the hexadecimal MD5 form a login compares, and reads the two default
 * passwords from settings, keeping each built-in value whose key is absent.
 */
#include "passwordDigest.h"

#include <QCryptographicHash>
#include <QSettings>

namespace zel {

QByteArray PasswordDigest(const QString& password) {
    return QCryptographicHash::hash(password.toUtf8(), QCryptographicHash::Md5).toHex();
}

TDefaultPasswords TDefaultPasswords::fromSettings(const QSettings& settings) {
    TDefaultPasswords passwords;
    passwords.admin = settings.value("defaultpasswords/admin", passwords.admin).toString();
    passwords.exec = settings.value("defaultpasswords/exec", passwords.exec).toString();
    return passwords;
}

} // namespace zel
