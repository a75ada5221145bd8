/*
 * Tests TRemoteSettings: its defaults, and fromSettings reading the [network] section of an ini
 * file written to a temporary directory. A key that is absent or unusable leaves its default: a
 * blank host, a port that is 0, above 65535 or not a number, or a broadcast that is IPv6 or does
 * not parse. relayonstart is false only for a clear no, and a value written by SetRelayOnStart
 * reads back the same.
 */
#include "tst_link.h"

#include "remoteSettings.h"

#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

namespace {

// zelr.ini in dir, holding these bytes.
QString iniFile(const QTemporaryDir& dir, const QByteArray& bytes) {
    // The file lives only as long as dir. A failed open leaves no file, and the defaults apply.
    const QString path = dir.filePath(QStringLiteral("zelr.ini"));
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(bytes);
    return path;
}

} // namespace

void TestRemoteSettings::defaults() {
    const TRemoteSettings settings;
    QCOMPARE(settings.relayHost, QStringLiteral("nimbora.orvanta.com"));
    QCOMPARE(settings.relayPort, quint16(29122));
    // The limited broadcast address is the default for discovery.
    QCOMPARE(settings.discoveryBroadcast, QHostAddress(QStringLiteral("255.255.255.255")));
}

void TestRemoteSettings::fromIniFile_data() {
    QTest::addColumn<QByteArray>("ini");
    QTest::addColumn<QString>("relayHost");
    QTest::addColumn<int>("relayPort");
    QTest::addColumn<QString>("broadcast");
    const QString host = QStringLiteral("nimbora.orvanta.com");
    const QString limited = QStringLiteral("255.255.255.255");
    QTest::newRow("no network section") << QByteArray("[cloudconnections]\nlast=\n") << host << 29122 << limited;
    QTest::newRow("all set") << QByteArray("[network]\nrelayhost=127.0.0.2\nrelayport=29200\n"
                                           "discoverybroadcast=127.255.255.255\n")
                             << "127.0.0.2" << 29200 << "127.255.255.255";
    // Each value is judged on its own: three bad values give three defaults.
    QTest::newRow("unusable values keep defaults")
        << QByteArray("[network]\nrelayhost=  \nrelayport=70000\ndiscoverybroadcast=not-an-address\n") << host
        << 29122 << limited;
    QTest::newRow("port zero, IPv6 broadcast") << QByteArray("[network]\nrelayport=0\ndiscoverybroadcast=ff02::1\n")
                                               << host << 29122 << limited;
    QTest::newRow("text port") << QByteArray("[network]\nrelayport=abc\n") << host << 29122 << limited;
}

void TestRemoteSettings::fromIniFile() {
    QFETCH(QByteArray, ini);
    QFETCH(QString, relayHost);
    QFETCH(int, relayPort);
    QFETCH(QString, broadcast);
    QTemporaryDir dir;
    const QString path = iniFile(dir, ini);

    // QSettings reads the bytes just written at this path.
    const TRemoteSettings settings = TRemoteSettings::fromSettings(QSettings(path, QSettings::IniFormat));
    QCOMPARE(settings.relayHost, relayHost);
    QCOMPARE(int(settings.relayPort), relayPort);
    QCOMPARE(settings.discoveryBroadcast, QHostAddress(broadcast));
}

// Only a clear "no" keeps the relay for a cloud login; anything else is the designed start-up contact.
void TestRemoteSettings::relayOnStart_data() {
    QTest::addColumn<QByteArray>("value"); // empty: no key
    QTest::addColumn<bool>("onStart");
    QTest::newRow("no key") << QByteArray() << true;
    QTest::newRow("true") << QByteArray("true") << true;
    QTest::newRow("false") << QByteArray("false") << false;
    // Case and surrounding spaces are ignored.
    QTest::newRow("False, spaced") << QByteArray(" False ") << false;
    QTest::newRow("0") << QByteArray("0") << false;
    QTest::newRow("off") << QByteArray("off") << false;
    QTest::newRow("no") << QByteArray("no") << false;
    QTest::newRow("unreadable keeps the default") << QByteArray("maybe") << true;
}

void TestRemoteSettings::relayOnStart() {
    QFETCH(QByteArray, value);
    QFETCH(bool, onStart);
    QTemporaryDir dir;
    // An empty value writes only the section header, so the key is absent.
    const QString path =
        iniFile(dir, "[network]\n" + (value.isEmpty() ? QByteArray() : "relayonstart=" + value + "\n"));
    QCOMPARE(TRemoteSettings::fromSettings(QSettings(path, QSettings::IniFormat)).relayOnStart, onStart);

    // Kept by the start menu as QSettings writes a bool, read back the same.
    QSettings settings(path, QSettings::IniFormat);
    // Writing the opposite of what was read proves the stored value is read back, not a default.
    TRemoteSettings::SetRelayOnStart(settings, !onStart);
    QCOMPARE(TRemoteSettings::fromSettings(settings).relayOnStart, !onStart);
}
