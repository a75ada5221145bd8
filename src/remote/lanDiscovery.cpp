#include "lanDiscovery.h"

#include <QNetworkDatagram>
#include <QTimer>
#include <QUdpSocket>

using namespace zel::rc;

TLanDiscovery::TLanDiscovery(QHostAddress broadcast, quint16 port, QObject* parent)
    : QObject(parent), FBroadcast(std::move(broadcast)), FPort(port), pingZEL(new QUdpSocket(this)) {
    pingZEL->setObjectName(QStringLiteral("pingZEL"));
    // While the rest of a burst waits for its turn, that turn reads the new datagrams too.
    connect(pingZEL, &QUdpSocket::readyRead, this, [this] {
        if (!FSlicePosted)
            pingZELUDPRead();
    });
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
    FSlicePosted = false;
    for (int taken = 0; pingZEL->hasPendingDatagrams(); ++taken) {
        if (taken == kDatagramsPerSlice) {
            // Whether or not readyRead comes again for datagrams already waiting, come back.
            FSlicePosted = true;
            QTimer::singleShot(0, this, &TLanDiscovery::pingZELUDPRead);
            return;
        }
        const QNetworkDatagram datagram = pingZEL->receiveDatagram();
        takeAnswer(datagram.data(), datagram.senderAddress());
    }
}

void TLanDiscovery::takeAnswer(const QByteArray& data, const QHostAddress& from) {
    // Our own probe comes back too, as does anything else sent to the port: only "A" counts.
    if (data.size() != 1 || data.at(0) != kDiscoveryAnswer)
        return;
    bool isIPv4 = false;
    const quint32 sender = from.toIPv4Address(&isIPv4);
    if (!isIPv4)
        return;
    const QString ip = QHostAddress(sender).toString();
    emit unitAnswered(ip);
    if (FFoundAddresses.contains(sender) || FFound.size() >= kMaxFoundUnits)
        return;
    FFoundAddresses.insert(sender);
    FFound.append(ip);
    emit unitFound(ip);
}
