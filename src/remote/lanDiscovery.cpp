#include "lanDiscovery.h"

#include <QNetworkDatagram>
#include <QUdpSocket>

using namespace zel::rc;

TLanDiscovery::TLanDiscovery(QHostAddress broadcast, quint16 port, QObject* parent)
    : QObject(parent), FBroadcast(std::move(broadcast)), FPort(port), pingZEL(new QUdpSocket(this)) {
    pingZEL->setObjectName(QStringLiteral("pingZEL"));
    connect(pingZEL, &QUdpSocket::readyRead, this, &TLanDiscovery::pingZELUDPRead);
}

bool TLanDiscovery::EnsureBound() {
    if (pingZEL->state() == QAbstractSocket::BoundState)
        return true;
    // IPv4 only, so senders read as plain dotted addresses; shared, so other listeners on this
    // machine (a second copy of the program, a stand-in unit) can use the port too.
    return pingZEL->bind(QHostAddress::AnyIPv4, FPort, QUdpSocket::ShareAddress | QUdpSocket::ReuseAddressHint);
}

void TLanDiscovery::Probe() {
    if (!EnsureBound())
        return;
    const char probe = kDiscoveryProbe;
    pingZEL->writeDatagram(&probe, 1, FBroadcast, FPort);
}

void TLanDiscovery::pingZELUDPRead() {
    while (pingZEL->hasPendingDatagrams()) {
        const QNetworkDatagram datagram = pingZEL->receiveDatagram();
        // Our own probe comes back too, as does anything else sent to the port: only "A" counts.
        if (datagram.data() != QByteArray(1, kDiscoveryAnswer))
            continue;
        bool isIPv4 = false;
        const quint32 sender = datagram.senderAddress().toIPv4Address(&isIPv4);
        if (!isIPv4)
            continue;
        const QString ip = QHostAddress(sender).toString();
        emit unitAnswered(ip);
        if (FFound.contains(ip))
            continue;
        FFound.append(ip);
        emit unitFound(ip);
    }
}
