#include "zelSimLink.h"

#include "zelSimFaults.h"

#include <QTcpSocket>

#include <algorithm>

namespace {

// Bytes that contain the frame letters but never "L" followed by "u", so they can never be
// taken for the start of a packet, even right before a real one.
const QByteArray kJunk = QByteArray("\x00LE\xffu#L", 7);
constexpr int kSplitPieces = 3;
constexpr int kSplitGapMs = 1; // a real gap, so the pieces tend to arrive as separate blocks

} // namespace

TZelSimLink::TZelSimLink(QTcpSocket* socket, QObject* parent) : QObject(parent), FSocket(socket) {
    FSocket->setParent(this);
    // Without it every answer written in pieces waits for the peer's delayed acknowledgement.
    auto connected = [this] {
        FSocket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
        FPeerText = QStringLiteral("%1:%2").arg(FSocket->peerAddress().toString()).arg(FSocket->peerPort());
    };
    if (FSocket->state() == QAbstractSocket::ConnectedState)
        connected();
    else
        connect(FSocket, &QTcpSocket::connected, this, connected);
    FSince.start();
    FSendTimer.setSingleShot(true);
    FSendTimer.setTimerType(Qt::PreciseTimer);
    connect(&FSendTimer, &QTimer::timeout, this, &TZelSimLink::writeDuePieces);
    connect(FSocket, &QTcpSocket::readyRead, this, &TZelSimLink::onReadyRead);
    connect(FSocket, &QTcpSocket::disconnected, this, &TZelSimLink::onDisconnected);
    connect(FSocket, &QTcpSocket::errorOccurred, this, [this](QAbstractSocket::SocketError) {
        if (FSocket->state() != QAbstractSocket::ConnectedState)
            onDisconnected();
    });
}

TZelSimLink::~TZelSimLink() {
    // The socket dies with the link; its last signals must not reach a half-destroyed link.
    FSocket->disconnect(this);
}

void TZelSimLink::onReadyRead() {
    const QByteArray block = FSocket->readAll();
    if (!FOpen || FClosing)
        return;
    FCutter.Feed(block, [this](TRCDataObject& packet) {
        // A packet may end the connection (a restart, a fault): the rest of the block is dropped.
        if (FOpen && !FClosing && FOnPacket)
            FOnPacket(*packet.a);
    });
}

void TZelSimLink::Send(const TRCDataObject& packet) {
    if (!FOpen || FClosing)
        return;
    QByteArray bytes = packet.toByteArray();
    const bool shaped = FFaults && (FFaults->junkBetweenPackets || FFaults->splitWrites || FFaults->answerDelayMs > 0);
    if (!shaped && FPending.empty()) {
        FSocket->write(bytes);
        return;
    }
    if (FFaults && FFaults->junkBetweenPackets)
        bytes.prepend(kJunk.left(1 + FJunkCounter++ % kJunk.size()));

    const qint64 now = FSince.elapsed();
    qint64 due = std::max(now + (FFaults ? FFaults->answerDelayMs : 0), FLastDueMs);
    if (FFaults && FFaults->splitWrites) {
        const qsizetype step = (bytes.size() + kSplitPieces - 1) / kSplitPieces;
        for (qsizetype from = 0; from < bytes.size(); from += step, due += kSplitGapMs)
            FPending.push_back({due, bytes.mid(from, step)});
        due -= kSplitGapMs;
    } else {
        FPending.push_back({due, bytes});
    }
    FLastDueMs = due;
    writeDuePieces();
}

void TZelSimLink::writeDuePieces() {
    const qint64 now = FSince.elapsed();
    while (!FPending.empty() && FPending.front().dueMs <= now) {
        FSocket->write(FPending.front().bytes);
        FSocket->flush();
        FPending.pop_front();
    }
    if (FPending.empty() && FClosing)
        finishClose();
    else
        scheduleNext();
}

void TZelSimLink::scheduleNext() {
    if (FPending.empty() || FSendTimer.isActive())
        return;
    FSendTimer.start(int(std::max<qint64>(0, FPending.front().dueMs - FSince.elapsed())));
}

void TZelSimLink::CloseAfterPending() {
    if (!FOpen || FClosing)
        return;
    FClosing = true;
    if (FPending.empty())
        finishClose();
}

void TZelSimLink::finishClose() {
    // disconnectFromHost lets the bytes already written reach the peer before the FIN.
    FSocket->disconnectFromHost();
    if (FSocket->state() == QAbstractSocket::UnconnectedState)
        onDisconnected();
}

void TZelSimLink::Abort() {
    if (!FOpen)
        return;
    FPending.clear();
    FSendTimer.stop();
    FSocket->abort();
    onDisconnected();
}

void TZelSimLink::onDisconnected() {
    FOpen = false;
    FPending.clear();
    FSendTimer.stop();
    if (FClosedSignalled)
        return;
    FClosedSignalled = true;
    emit closed(this);
}
