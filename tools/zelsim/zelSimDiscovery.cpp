#include "zelSimDiscovery.h"

#include "rcProtocol.h"
#include "zelSimPacketLog.h"

#include <QNetworkDatagram>

using namespace zel::rc;

TZelSimDiscovery::TZelSimDiscovery(const QString& who, const TZelSimPacketLog& log, QObject* parent)
    : QObject(parent), FWho(who), FLog(log) {
    // Probes are handled only through readyRead, so no answer goes out until Start has bound the
    // socket.
    connect(&FProbes, &QUdpSocket::readyRead, this, &TZelSimDiscovery::onProbe);
}

QHostAddress TZelSimDiscovery::ProbeAddressFor(const QHostAddress& unitAddress) {
    if (unitAddress.isLoopback())
        return QHostAddress(QStringLiteral("127.255.255.255"));
    return QHostAddress(QHostAddress::Broadcast);
}

bool TZelSimDiscovery::Start(const QHostAddress& unitAddress) {
    Stop();
    const auto shared = QUdpSocket::ShareAddress | QUdpSocket::ReuseAddressHint;
    if (!FProbes.bind(ProbeAddressFor(unitAddress), kDiscoveryPort, shared)) {
        FError = QStringLiteral("UDP %1: %2").arg(kDiscoveryPort).arg(FProbes.errorString());
        return false;
    }
    // Port 0 lets the system pick any free port; only the source address matters to the program.
    if (!FAnswers.bind(unitAddress, 0)) {
        FError = QStringLiteral("UDP on %1: %2").arg(unitAddress.toString(), FAnswers.errorString());
        // Closing the probe socket here means a failed Start leaves nothing bound.
        FProbes.close();
        return false;
    }
    return true;
}

void TZelSimDiscovery::Stop() {
    FProbes.close();
    FAnswers.close();
}

void TZelSimDiscovery::onProbe() {
    while (FProbes.hasPendingDatagrams()) {
        const QNetworkDatagram probe = FProbes.receiveDatagram();
        // Only a datagram that is exactly the one probe byte, with a known sender port, gets an
        // answer.
        if (probe.data() != QByteArray(1, kDiscoveryProbe) || probe.senderPort() <= 0)
            continue;
        FAnswers.writeDatagram(QByteArray(1, kDiscoveryAnswer), probe.senderAddress(), quint16(probe.senderPort()));
        FLog.Event(FWho, QStringLiteral("discovery: answered %1:%2")
                             .arg(probe.senderAddress().toString())
                             .arg(probe.senderPort()));
    }
}
