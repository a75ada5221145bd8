/*
 * Base of both clients: it owns one socket and the reconnection timer, cuts received bytes into
 * packets and hands each to the derived HandlePacket, which may pass it on through RoutePacket.
 * Every command builds its packet in the single FSendBuffer through Packet(), then SendToPeer
 * writes it whole. FConnectionSerial goes up at each connect, close and drop, so packets from an
 * older stream are dropped. FClosedByUs decides whether a drop starts the automatic reconnection.
 */
#include "classRCClientRemote.h"

#include "classRCCommandRouterRemote.h"
#include "rcCommandBuilders.h"
#include "zelClock.h"

#include <QTcpSocket>
#include <QTimer>

using namespace zel::rc;

TRCClientRemote::TRCClientRemote(QString host, quint16 port, QObject* parent)
    : QObject(parent), FTCPClient(new QTcpSocket(this)), FTimerAutoReconnect(new QTimer(this)), FHost(std::move(host)),
      FPort(port) {
    // Stays all -1 until AdoptRemoteIndex copies an identity from a received packet;
    // TCPDisconnected puts it back to this.
    MyRemoteIndex.fill(-1);
    FTCPClient->setObjectName(QStringLiteral("FTCPClient"));
    FTimerAutoReconnect->setObjectName(QStringLiteral("FTimerAutoReconnect"));
    // Started only by TCPDisconnected after a drop we did not cause, and stopped by TCPConnected
    // and CloseConnection; each timeout runs OnAutoReconnect.
    FTimerAutoReconnect->setInterval(kAutoReconnectMs);
    connect(FTimerAutoReconnect, &QTimer::timeout, this, &TRCClientRemote::OnAutoReconnect);
    connect(FTCPClient, &QTcpSocket::connected, this, &TRCClientRemote::TCPConnected);
    connect(FTCPClient, &QTcpSocket::disconnected, this, &TRCClientRemote::TCPDisconnected);
    connect(FTCPClient, &QTcpSocket::readyRead, this, &TRCClientRemote::TCPReadData);
    connect(FTCPClient, &QTcpSocket::errorOccurred, this, &TRCClientRemote::TCPError);
}

TRCClientRemote::~TRCClientRemote() {
    // The derived client is already gone: no socket event may reach its handlers any more.
    FTCPClient->disconnect(this);
    FTCPClient->abort();
}

QAbstractSocket::SocketState TRCClientRemote::State() const { return FTCPClient->state(); }

// --- Connection ----------------------------------------------------------------------------------

void TRCClientRemote::ConnectToHost() {
    // An empty host, or a socket that is connecting, connected or closing, makes this return at
    // once, so SendToPeer and the timers can call it repeatedly without starting a second connect.
    if (FHost.isEmpty() || FTCPClient->state() != QAbstractSocket::UnconnectedState)
        return;
    // Cleared here so that a later drop counts as the peer's and restarts the reconnection timer.
    FClosedByUs = false;
    FConnectionRefused = false;
    FTCPClient->connectToHost(FHost, FPort);
}

void TRCClientRemote::CloseConnection(bool abortNow) {
    FClosedByUs = true;
    FTimerAutoReconnect->stop();
    // Any packets still being cut from the current block carry the old serial and are dropped,
    // e.g. when a handler closes the connection in the middle of a block.
    ++FConnectionSerial;
    // abort discards unsent bytes; disconnectFromHost flushes them first and passes through
    // ClosingState, which SendToPeer deals with.
    if (abortNow)
        FTCPClient->abort();
    else
        FTCPClient->disconnectFromHost();
}

void TRCClientRemote::OnAutoReconnect() {
    // A connect may still be under way when the timer fires; it is left to finish.
    if (FTCPClient->state() == QAbstractSocket::UnconnectedState)
        ConnectToHost();
}

void TRCClientRemote::TCPConnected() {
    ++FConnectionSerial;
    FTimerAutoReconnect->stop();
    // Without low delay, a packet written in two pieces waits for the peer's delayed ack, and a
    // download of 1024 request/answer round trips would take minutes.
    FTCPClient->setSocketOption(QAbstractSocket::LowDelayOption, 1);
    // Lets the system notice a peer that vanished from an idle connection.
    FTCPClient->setSocketOption(QAbstractSocket::KeepAliveOption, 1);
    // A new connection is a new stream: no partial packet of the old one may run into it.
    FBuffer.Clear();
    // Each new connection must pass the derived client's first-packet step (greeting or challenge)
    // again.
    FAuthenticated = false;
    // Counting the connect as data gives a silence check a fresh start on each connection.
    FLastDataReceived = zel::clock::now();
    // Called last, so the derived client sees an empty cutter and a cleared flag.
    ConnectionUp();
}

void TRCClientRemote::TCPDisconnected() {
    ++FConnectionSerial;
    FAuthenticated = false;
    // The identity belonged to the old connection; the next one adopts its own.
    MyRemoteIndex.fill(-1);
    ConnectionDown();
    // A drop after CloseConnection starts no reconnection; only a drop by the peer or network
    // does.
    if (!FClosedByUs)
        FTimerAutoReconnect->start();
}

void TRCClientRemote::TCPError(QAbstractSocket::SocketError error) {
    // Other errors leave the flag as it is; ConnectToHost clears it at the next attempt.
    if (error == QAbstractSocket::ConnectionRefusedError)
        FConnectionRefused = true;
}

void TRCClientRemote::TCPReadData() {
    const QByteArray block = FTCPClient->readAll();
    if (block.isEmpty())
        return;
    // Numbers the blocks so answersPageSentLast can tell data read after a page went out from data
    // read before.
    ++FBlocksRead;
    FLastDataReceived = zel::clock::now();
    // Captured once per block, so a handler that closes or reconnects stops the rest of this
    // block's packets.
    const quint64 serial = FConnectionSerial;
    FBuffer.Feed(block, [this, serial](TRCDataObject& packet) {
        // A handler before us may have closed or replaced the connection.
        if (serial == FConnectionSerial)
            HandlePacket(packet);
    });
}

void TRCClientRemote::RoutePacket(const TRCDataObject& packet) {
    if (!FCommandRouterRemote)
        return;
    const TLRCObj& p = *packet.a;
    // A page answer that cannot belong to the page sent last goes to ProcessUnexpectedSendAnswer,
    // so a stale "stored" never confirms a newer page.
    const bool pageAnswer = p.Command == unitcmd::kPageStored || p.Command == unitcmd::kPageNotStored;
    if (pageAnswer && !answersPageSentLast())
        FCommandRouterRemote->ProcessUnexpectedSendAnswer(p);
    else
        FCommandRouterRemote->ProcessUnitCommand(packet);
    // Emitted for every packet routed, including codes the router ignores.
    emit packetRouted();
}

bool TRCClientRemote::answersPageSentLast() {
    // Example: a page goes out when FBlocksRead is 5, so FPageSentAtBlock is 5; an answer cut from
    // block 5 fails, the first from block 6 passes and clears the owed flag, and a second one
    // fails.
    if (!FPageAnswerOwed || FBlocksRead <= FPageSentAtBlock)
        return false;
    FPageAnswerOwed = false;
    return true;
}

void TRCClientRemote::AdoptRemoteIndex(const TLRCObj& packet) {
    // Each identity byte becomes one int 0..255, replacing the -1 markers.
    for (int k = 0; k < kRemoteIdSize; ++k)
        MyRemoteIndex[k] = packet.RemoteId[k];
}

// --- Sending -------------------------------------------------------------------------------------

bool TRCClientRemote::SendToPeer() {
    // A graceful close still under way would refuse the bytes: start over.
    if (FTCPClient->state() == QAbstractSocket::ClosingState)
        FTCPClient->abort();
    // A connect started here finishes in the event loop; the socket keeps the packet until then.
    ConnectToHost();
    // Anything but a full kPacketSize-byte write (closed device, -1, a short count) aborts the
    // connection, so no half packet is left in the stream and the caller gets false.
    const bool written = FTCPClient->isOpen() && FTCPClient->write(reinterpret_cast<const char*>(FSendBuffer.bytes()),
                                                                   kPacketSize) == kPacketSize;
    if (!written)
        CloseConnection(true);
    return written;
}

bool TRCClientRemote::SendPassword(const QString& s) {
    // The digest is kept even when the send fails.
    FMD5 = WriteSendPassword(Packet(), s);
    return SendToPeer();
}

bool TRCClientRemote::HelloAndGetStatus() {
    WriteHelloAndGetStatus(Packet());
    return SendToPeer();
}

bool TRCClientRemote::SendNet(bool DHCP, Byte ip1, Byte ip2, Byte ip3, Byte ip4, Byte m1, Byte m2, Byte m3, Byte m4,
                              Byte g1, Byte g2, Byte g3, Byte g4) {
    // The twelve bytes go out as three groups of four: address, mask, gateway.
    WriteSendNet(Packet(), DHCP, {ip1, ip2, ip3, ip4}, {m1, m2, m3, m4}, {g1, g2, g3, g4});
    return SendToPeer();
}

bool TRCClientRemote::SendDateTime(Byte second, Byte minute, Byte hour, Byte weekday, Byte day, Byte month, Byte year) {
    WriteSendDateTime(Packet(), second, minute, hour, weekday, day, month, year);
    return SendToPeer();
}

bool TRCClientRemote::StartEdit() {
    WriteStartEdit(Packet());
    return SendToPeer();
}

bool TRCClientRemote::StartEditColor() {
    WriteStartEditColor(Packet());
    return SendToPeer();
}

bool TRCClientRemote::StartEditScene() {
    WriteStartEditScene(Packet());
    return SendToPeer();
}

bool TRCClientRemote::EndEdit() {
    WriteEndEdit(Packet());
    return SendToPeer();
}

bool TRCClientRemote::SendPage(int page, std::span<const Byte> a) {
    // A page of the wrong size builds nothing and sends nothing; a failed send leaves the answer
    // bookkeeping untouched.
    if (!WriteSendPage(Packet(), page, a) || !SendToPeer())
        return false;
    FPageAnswerOwed = true;
    // Only a block read after this one can answer the page.
    FPageSentAtBlock = FBlocksRead;
    return true;
}

bool TRCClientRemote::SetEditColor(Byte r, Byte g, Byte b, Byte w, Byte a, Byte u, Byte y, Byte l) {
    WriteSetEditColor(Packet(), r, g, b, w, a, u, y, l);
    return SendToPeer();
}

bool TRCClientRemote::SetEditScene(const TRCDataObject& a) {
    WriteSetEditScene(Packet(), *a.a);
    return SendToPeer();
}

bool TRCClientRemote::ChangeScene(Byte id1) {
    WriteChangeScene(Packet(), id1);
    return SendToPeer();
}

bool TRCClientRemote::RequestPage(int page) {
    WriteRequestPage(Packet(), page);
    return SendToPeer();
}

bool TRCClientRemote::SendNewID(Byte b1, Byte b2, Byte b3, Byte b4, Byte b5) {
    WriteSendNewID(Packet(), b1, b2, b3, b4, b5);
    return SendToPeer();
}

bool TRCClientRemote::SendReset() {
    WriteSendReset(Packet());
    return SendToPeer();
}

bool TRCClientRemote::SendLanguage(Byte lang) {
    WriteSendLanguage(Packet(), lang);
    return SendToPeer();
}

bool TRCClientRemote::StartDMXTest() {
    WriteStartDMXTest(Packet());
    return SendToPeer();
}

bool TRCClientRemote::SendDMXTest(std::uint16_t channel, Byte value) {
    WriteSendDMXTest(Packet(), channel, value);
    return SendToPeer();
}
