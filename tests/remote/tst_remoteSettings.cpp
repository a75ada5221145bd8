#include "tst_link.h"

#include "remoteSettings.h"

#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

void TestRemoteSettings::defaults() {
    const TRemoteSettings settings;
    QCOMPARE(settings.relayHost, QStringLiteral("nimbora.orvanta.com"));
    QCOMPARE(settings.relayPort, quint16(29122));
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
    const QString path = dir.filePath(QStringLiteral("zelr.ini"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(ini);
    file.close();

    const TRemoteSettings settings = TRemoteSettings::fromSettings(QSettings(path, QSettings::IniFormat));
    QCOMPARE(settings.relayHost, relayHost);
    QCOMPARE(int(settings.relayPort), relayPort);
    QCOMPARE(settings.discoveryBroadcast, QHostAddress(broadcast));
}
