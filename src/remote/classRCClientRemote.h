#pragma once
// What the local client and the relay client have in common: one TCP connection, its stream
// cutter, the persistent send packet, the commands of the protocol and the automatic reconnection
// after a drop. The two clients differ only in how a connection starts (the unit's greeting or the
// relay's handshake) and in what they do with each packet afterwards.
//
// Everything runs on the GUI thread through the event loop: connects never block (sends made while
// a connect is under way wait in the socket's buffer), and received packets reach the router inside
// readyRead, so the tick never sees half of one packet's updates.
//
// Every command returns false when its packet cannot be written; the connection is then closed and
// the caller stops where it is.

#include "classRCPacketCutter.h"
#include "classRCTypes.h"

#include <QAbstractSocket>
#include <QDateTime>
#include <QObject>
#include <QString>

#include <array>
#include <cstdint>
#include <span>

class QTcpSocket;
class QTimer;
class TRCCommandRouterRemote;

namespace zel::rc {
// After a connection drops without being closed by us, a new connect is tried this often.
constexpr int kAutoReconnectMs = 1000;
// The relay client's background attempts: the first after start-up, then while the relay is down.
constexpr int kRelayFirstAttemptMs = 5000;
constexpr int kRelayRetryMs = 20000;
constexpr int kRelayOpenMs = 1000; // when the user asks for the relay
// A relay that sends nothing for more than this many whole seconds is dropped; checked this often.
constexpr int kRelaySilenceLimitSeconds = 20;
constexpr int kRelaySilenceCheckMs = 10000;
} // namespace zel::rc

class TRCClientRemote : public QObject {
    Q_OBJECT
public:
    using Byte = zel::rc::Byte;

    ~TRCClientRemote() override;

    TRCCommandRouterRemote* CommandRouterRemote() const { return FCommandRouterRemote; }
    void SetCommandRouterRemote(TRCCommandRouterRemote* router) { FCommandRouterRemote = router; }

    // Keeps the digest (FMD5) and logs in with it.
    bool SendPassword(const QString& s);

    bool HelloAndGetStatus();
    bool SendNet(bool DHCP, Byte ip1, Byte ip2, Byte ip3, Byte ip4, Byte m1, Byte m2, Byte m3, Byte m4, Byte g1,
                 Byte g2, Byte g3, Byte g4);
    // weekday 1 = Monday .. 7 = Sunday; year in years after 2000
    bool SendDateTime(Byte second, Byte minute, Byte hour, Byte weekday, Byte day, Byte month, Byte year);
    bool StartEdit();
    bool StartEditColor();
    bool StartEditScene();
    bool EndEdit();
    // Sends nothing and returns false unless the page holds exactly 128 bytes.
    bool SendPage(int page, std::span<const Byte> a);
    bool SetEditColor(Byte r, Byte g, Byte b, Byte w, Byte a, Byte u, Byte y, Byte l);
    bool SetEditScene(const TRCDataObject& a);
    bool ChangeScene(Byte id1);
    bool RequestPage(int page);
    bool SendNewID(Byte b1, Byte b2, Byte b3, Byte b4, Byte b5);
    bool SendReset();
    bool SendLanguage(Byte lang);
    bool StartDMXTest();
    bool SendDMXTest(std::uint16_t channel, Byte value);

    // Handler of the reconnection timer that runs while a dropped connection is down.
    void OnAutoReconnect();

    // The last password digest, 32 lower-case hexadecimal digits.
    QByteArray MD5() const { return FMD5; }
    QString Host() const { return FHost; }
    quint16 Port() const { return FPort; }
    QAbstractSocket::SocketState State() const;
    bool IsConnected() const { return State() == QAbstractSocket::ConnectedState; }
    // The packet as the next command will leave it in place (identity, stale fields).
    const TRCDataObject& SendBuffer() const { return FSendBuffer; }

    // This connection's identity as numbers 0..255; all -1 while there is none.
    std::array<int, zel::rc::kRemoteIdSize> MyRemoteIndex;

    // The last connect was refused outright (nothing listening at that address); cleared by the
    // next connect, so a login can report it at once instead of at its time-out.
    bool ConnectionRefused() const { return FConnectionRefused; }

signals:
    // The router has just handled one packet from this connection.
    void packetRouted();

protected:
    TRCClientRemote(QString host, quint16 port, QObject* parent);

    void SetHost(const QString& host) { FHost = host; }
    // Starts a connect to the host unless one is up or under way. Never blocks.
    void ConnectToHost();
    // Ends the connection; the drop counts as ours, so no automatic reconnection follows. Bytes
    // already written still go out unless abortNow.
    void CloseConnection(bool abortNow);

    // Writes the send packet in one piece, first starting a connect if there is none.
    bool SendToPeer();
    TLRCObj& Packet() { return *FSendBuffer.a; }

    // Hands a packet to the router, if there is one, and tells the facade.
    void RoutePacket(const TRCDataObject& packet);
    void AdoptRemoteIndex(const TLRCObj& packet);
    // Time of the last received block, or of the connect when nothing arrived since.
    QDateTime LastDataReceived() const { return FLastDataReceived; }

    // Each packet cut from the stream, in order.
    virtual void HandlePacket(const TRCDataObject& packet) = 0;
    virtual void ConnectionUp() {}
    virtual void ConnectionDown() {}

    bool FAuthenticated = false;

private:
    void TCPConnected();
    void TCPDisconnected();
    void TCPReadData();
    void TCPError(QAbstractSocket::SocketError error);
    // Code 8 or 9 answers the page sent last only once, and only from data read after that page
    // went out: an answer read before (a duplicate, a late one) never counts for it.
    bool answersPageSentLast();

    QTcpSocket* FTCPClient;         // child
    QTimer* FTimerAutoReconnect;    // child
    TRCPacketCutter FBuffer;        // this connection's received bytes
    TRCDataObject FSendBuffer;      // the one packet every command writes into
    TRCCommandRouterRemote* FCommandRouterRemote = nullptr; // not owned
    QByteArray FMD5;
    QString FHost;
    quint16 FPort;
    QDateTime FLastDataReceived;
    // Set when we end a connection, cleared when we start one: a drop while it is set is ours and
    // is not followed by automatic reconnection.
    bool FClosedByUs = true;
    // Counts connection changes, so packets still being cut from a block that arrived before the
    // connection was closed or replaced are not taken for the new one.
    quint64 FConnectionSerial = 0;
    bool FConnectionRefused = false;
    quint64 FBlocksRead = 0;      // received blocks so far; packets cut from one block share its number
    quint64 FPageSentAtBlock = 0; // FBlocksRead when the last page went out
    bool FPageAnswerOwed = false; // that page has not been answered yet
};
