#include "lanDiscovery.h"

#include <QNetworkDatagram>
#include <QTimer>
#include <QUdpSocket>

#include <algorithm>

using namespace zel::rc;

TLanDiscovery::TLanDiscovery(QHostAddress broadcast, quint16 port, QObject* parent)
    : QObject(parent), FBroadcast(std::move(broadcast)), FPort(port), pingZEL(new QUdpSocket(this)) {
    pingZEL->setObjectName(QStringLiteral("pingZEL"));
    connect(pingZEL, &QUdpSocket::readyRead, this, &TLanDiscovery::readSlice);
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

// The socket is always read empty (a datagram left unread would stop its notifications); what
// costs, handing the answers on, is done a slice at a time, the rest on later turns of the event
// loop, so the window stays responsive however many answers arrive at once.
void TLanDiscovery::readSlice() {
    while (pingZEL->hasPendingDatagrams()) {
        const QNetworkDatagram datagram = pingZEL->receiveDatagram();
        // A flood beyond this is dropped, as the network itself would drop it.
        if (FWaiting.size() < kMaxWaitingAnswers)
            FWaiting.append({datagram.data(), datagram.senderAddress()});
    }
    handleWaiting();
}

void TLanDiscovery::handleWaiting() {
    const qsizetype slice = std::min<qsizetype>(FWaiting.size(), kDatagramsPerSlice);
    for (qsizetype i = 0; i < slice; ++i)
        takeAnswer(FWaiting.at(i).data, FWaiting.at(i).from);
    FWaiting.remove(0, slice);
    if (!FWaiting.isEmpty() && !FSlicePosted) {
        FSlicePosted = true;
        QTimer::singleShot(0, this, [this] {
            FSlicePosted = false;
            handleWaiting();
        });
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
