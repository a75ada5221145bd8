#pragma once
// A scripted far end for the link tests: a TCP server on loopback that plays a unit or the relay
// one packet at a time. It accepts one connection at a time (a new one replaces the old), cuts
// what it receives into packets, and sends what the test tells it to.

#include "classRCPacketCutter.h"
#include "classRCTypes.h"

#include <QAbstractSocket>
#include <QHostAddress>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>

#include <functional>

namespace zelrtest {

class LoopbackPeer : public QObject {
public:
    // Called for every accepted connection, e.g. to send a greeting or a challenge at once.
    std::function<void(LoopbackPeer&)> onConnection;

    bool listen(const QHostAddress& address = QHostAddress::LocalHost, quint16 port = 0) {
        connect(&server, &QTcpServer::newConnection, this, [this] { accept(); });
        return server.listen(address, port);
    }
    QString host() const { return server.serverAddress().toString(); }
    quint16 port() const { return server.serverPort(); }

    int connections() const { return connectionCount; }
    bool isConnected() const { return link && link->state() == QAbstractSocket::ConnectedState; }
    QTcpSocket* socket() const { return link; }

    void send(const TRCDataObject& packet) { sendBytes(packet.toByteArray()); }
    void sendBytes(const QByteArray& bytes) {
        if (link)
            link->write(bytes);
    }
    // The far end closes the connection, as a unit that restarts would.
    void drop() {
        if (link)
            link->disconnectFromHost();
    }

    // Received packets not yet taken, oldest first.
    QList<TRCDataObject> received;

    bool waitForConnections(int count, int timeoutMs = 5000) {
        return QTest::qWaitFor([&] { return connectionCount >= count && isConnected(); }, timeoutMs);
    }
    bool waitForPackets(int count, int timeoutMs = 5000) {
        return QTest::qWaitFor([&] { return received.size() >= count; }, timeoutMs);
    }
    bool waitForDrop(int timeoutMs = 5000) {
        return QTest::qWaitFor([&] { return !isConnected(); }, timeoutMs);
    }
    // The next received packet, waiting for it if needed; a packet of code 0 with an empty frame
    // when none comes.
    TRCDataObject next(int timeoutMs = 5000) {
        if (!waitForPackets(1, timeoutMs))
            return TRCDataObject(QByteArray(zel::rc::kPacketSize, '\0'));
        return received.takeFirst();
    }

private:
    void accept() {
        while (QTcpSocket* incoming = server.nextPendingConnection()) {
            if (link)
                link->abort();
            link = incoming;
            link->setParent(this);
            link->setSocketOption(QAbstractSocket::LowDelayOption, 1);
            cutter.Clear();
            ++connectionCount;
            connect(link, &QTcpSocket::readyRead, this, [this, incoming] {
                if (incoming != link)
                    return;
                cutter.Feed(incoming->readAll(), [this](TRCDataObject& packet) { received.append(packet); });
            });
            if (onConnection)
                onConnection(*this);
        }
    }

    QTcpServer server;
    QPointer<QTcpSocket> link;
    TRCPacketCutter cutter;
    int connectionCount = 0;
};

} // namespace zelrtest
