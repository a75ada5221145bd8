/*
 * Builds TRemoteSettings from the "network" keys of a QSettings store and writes back the
 * relay-on-start choice. Each key is read, trimmed and checked on its own, so one bad value leaves
 * only its own field at the default.
 */
#include "remoteSettings.h"

#include <QSettings>

namespace {
const QString kRelayOnStartKey = QStringLiteral("network/relayonstart");
} // namespace

TRemoteSettings TRemoteSettings::fromSettings(const QSettings& settings) {
    TRemoteSettings result;

    const QString host = settings.value("network/relayhost").toString().trimmed();
    if (!host.isEmpty())
        result.relayHost = host;

    bool isNumber = false;
    // A port of 0, one above 65535 or text that is not a plain number keeps the default port.
    const uint port = settings.value("network/relayport").toString().trimmed().toUInt(&isNumber);
    if (isNumber && port > 0 && port <= 65535)
        result.relayPort = static_cast<quint16>(port);

    // Only an IPv4 address will do: discovery listens on IPv4 and units answer on IPv4.
    const QHostAddress broadcast(settings.value("network/discoverybroadcast").toString().trimmed());
    if (broadcast.protocol() == QAbstractSocket::IPv4Protocol)
        result.discoveryBroadcast = broadcast;

    // Only false, 0, no or off, in any letter case, turn the relay off at start; a missing key or
    // any other text keeps it on.
    const QString onStart = settings.value(kRelayOnStartKey).toString().trimmed().toLower();
    if (onStart == QLatin1String("false") || onStart == QLatin1String("0") || onStart == QLatin1String("no") ||
        onStart == QLatin1String("off"))
        result.relayOnStart = false;

    return result;
}

void TRemoteSettings::SetRelayOnStart(QSettings& settings, bool onStart) {
    settings.setValue(kRelayOnStartKey, onStart);
}
