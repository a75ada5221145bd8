#pragma once
// One TCP connection of a stand-in: cuts the received stream into packets with the program's
// own cutter and sends whole packets, shaped by the unit's fault switches when it has any (junk
// before a packet, a packet split over three writes, every packet held back a while). Packets go
// out in the order they were sent, whatever the shaping.

#include "classRCPacketCutter.h"

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

#include <deque>
#include <functional>

class QTcpSocket;
struct TZelSimFaults;

class TZelSimLink : public QObject {
    Q_OBJECT
public:
    using PacketHandler = std::function<void(TLRCObj& packet)>;

    // Takes the socket over (it becomes a child of the link).
    explicit TZelSimLink(QTcpSocket* socket, QObject* parent = nullptr);
    ~TZelSimLink() override;

    void SetPacketHandler(PacketHandler handler) { FOnPacket = std::move(handler); }
    // The switches are read at every send; null sends packets plainly.
    void SetShaping(const TZelSimFaults* faults) { FFaults = faults; }

    void Send(const TRCDataObject& packet);
    // Lets the packets already sent go out, then closes. Nothing more is received or sent.
    void CloseAfterPending();
    // Closes at once; packets still held back are dropped.
    void Abort();

    bool IsOpen() const { return FOpen; }
    QString PeerText() const { return FPeerText; }
    QTcpSocket* Socket() const { return FSocket; }

signals:
    // Emitted once, when the connection is gone for whatever reason.
    void closed(TZelSimLink* link);

private:
    struct Piece {
        qint64 dueMs;
        QByteArray bytes;
    };

    void onReadyRead();
    void onDisconnected();
    void writeDuePieces();
    void scheduleNext();
    void finishClose();

    QTcpSocket* FSocket;
    QString FPeerText;
    TRCPacketCutter FCutter;
    PacketHandler FOnPacket;
    const TZelSimFaults* FFaults = nullptr;
    std::deque<Piece> FPending;
    QTimer FSendTimer;
    QElapsedTimer FSince;
    qint64 FLastDueMs = 0;
    bool FOpen = true;
    bool FClosing = false;
    bool FClosedSignalled = false;
    int FJunkCounter = 0;
};
