#pragma once
// A plain socket remote for driving the stand-ins: a QTcpSocket, the packet cutter for what comes
// back, and one send packet that keeps its identity the way the program's does. It knows nothing
// of the program's clients; every step is spelled out by the test.

#include "classRCPacketCutter.h"
#include "classRCTypes.h"
#include "rcCommandBuilders.h"
#include "relayHandshake.h"
#include "rcUnitPackets.h"

#include <QElapsedTimer>
#include <QHostAddress>
#include <QList>
#include <QObject>
#include <QSignalSpy>
#include <QTcpSocket>

#include <optional>

namespace zelrtest {

constexpr int kWaitMs = 5000;

class SimRemote : public QObject {
    Q_OBJECT
public:
    SimRemote() {
        connect(&socket, &QTcpSocket::readyRead, this, [this] {
            const QByteArray block = socket.readAll();
            raw += block;
            ++blocks;
            cutter.Feed(block, [this](TRCDataObject& packet) { received << packet; });
            emit changed();
        });
        connect(&socket, &QTcpSocket::connected, this, &SimRemote::changed);
        connect(&socket, &QTcpSocket::disconnected, this, &SimRemote::changed);
    }

    bool connectTo(const QHostAddress& address, quint16 port) {
        socket.connectToHost(address, port);
        waitUntil([this] { return socket.state() == QAbstractSocket::ConnectedState ||
                                  socket.state() == QAbstractSocket::UnconnectedState; });
        return isConnected();
    }
    bool isConnected() const { return socket.state() == QAbstractSocket::ConnectedState; }
    bool waitClosed(int timeoutMs = kWaitMs) { return waitUntil([this] { return !isConnected(); }, timeoutMs); }

    // The next packet, or nothing when none comes in time.
    std::optional<TRCDataObject> next(int timeoutMs = kWaitMs) {
        if (!waitUntil([this] { return !received.isEmpty(); }, timeoutMs))
            return std::nullopt;
        return received.takeFirst();
    }
    // The code of the next packet, -1 when none comes.
    int nextCode(int timeoutMs = kWaitMs) {
        const auto packet = next(timeoutMs);
        return packet ? packet->a->Command : -1;
    }

    void send() { socket.write(out.toByteArray()); }
    void sendBytes(const QByteArray& bytes) { socket.write(bytes); }

    // --- A local connection: the greeting, then the password ---
    bool takeGreeting() {
        const auto greeting = next();
        if (!greeting)
            return false;
        zel::rc::AdoptGreeting(*out.a, *greeting->a);
        return true;
    }
    int sendPassword(const QString& password) {
        zel::rc::WriteSendPassword(*out.a, password);
        send();
        return nextCode();
    }
    int login(const QString& password) { return takeGreeting() ? sendPassword(password) : -1; }

    // --- A relay connection: answer the challenge ---
    bool answerChallenge(zel::rc::Byte code = zel::rc::appcmd::kRelayHandshakeAnswer, bool rightAnswer = true) {
        const auto challenge = next();
        if (!challenge)
            return false;
        zel::rc::AdoptRemoteId(*out.a, *challenge->a);
        auto answer = zel::rc::RelayAnswer(zel::rc::HandshakeBytes(*challenge->a));
        if (!rightAnswer)
            answer[2] ^= 0x01;
        zel::rc::WriteRelayHandshakeAnswer(*out.a, answer);
        out.a->Command = code;
        send();
        return true;
    }
    void setUnit(const QByteArray& zelId) {
        std::array<zel::rc::Byte, zel::rc::kMyIdSize> id{};
        std::copy_n(zelId.constData(), std::min<qsizetype>(zelId.size(), id.size()), id.begin());
        zel::rc::SetUnitId(*out.a, id);
    }

    // The packets of this connection's identity that the stand-in sends.
    std::array<zel::rc::Byte, 4> remoteId() const { return zel::rc::RemoteIdOf(*out.a); }

    // Runs the event loop until the predicate holds or time runs out; wakes on every block
    // received, so it sees packets one block at a time (no sleeping between polls).
    template <typename Predicate>
    bool waitUntil(Predicate predicate, int timeoutMs = kWaitMs) {
        QElapsedTimer clock;
        clock.start();
        QSignalSpy spy(this, &SimRemote::changed);
        while (!predicate()) {
            const qint64 left = timeoutMs - clock.elapsed();
            if (left <= 0)
                return false;
            spy.wait(int(std::min<qint64>(left, 20)));
        }
        return true;
    }

    QTcpSocket socket;
    TRCPacketCutter cutter;
    QList<TRCDataObject> received;
    QByteArray raw;
    int blocks = 0;
    TRCDataObject out;

signals:
    void changed();
};

} // namespace zelrtest
