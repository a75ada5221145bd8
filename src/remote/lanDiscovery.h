#pragma once
// Finds ZEL units on the local network: a one-byte probe "D" to the broadcast address on the
// discovery port, and every unit answers with the single byte "A". The socket is bound on the
// first probe and stays bound, so late answers and answers to later probes are still taken.
// Failures (a port that cannot be bound, a broadcast that cannot be sent) are silent: the
// list simply stays as it is.

#include "rcProtocol.h"

#include <QHostAddress>
#include <QList>
#include <QObject>
#include <QSet>
#include <QStringList>

class QUdpSocket;

namespace zel::rc {
// Addresses kept at most: a network (or a flood) answering from more is not a list anyone reads.
constexpr int kMaxFoundUnits = 256;
// Datagrams handled per turn of the event loop; the rest of a burst waits for the next turn, so
// the window stays responsive however many answers arrive at once.
constexpr int kDatagramsPerSlice = 64;
// Datagrams read but not handled yet, at most.
constexpr int kMaxWaitingAnswers = 65536;
} // namespace zel::rc

class TLanDiscovery : public QObject {
    Q_OBJECT
public:
    explicit TLanDiscovery(QHostAddress broadcast, quint16 port = zel::rc::kDiscoveryPort, QObject* parent = nullptr);

    void Probe();
    // Every unit that answered, in the order of their first answers, each once (dotted IPv4); the
    // first kMaxFoundUnits of them.
    QStringList Found() const { return FFound; }

signals:
    void unitAnswered(const QString& ip); // every answer, repeats included
    void unitFound(const QString& ip);    // once per new address, while the list has room

private:
    bool EnsureBound();
    void readSlice(); // the handler of received datagrams
    void handleWaiting();
    void takeAnswer(const QByteArray& data, const QHostAddress& from);

    struct Datagram {
        QByteArray data;
        QHostAddress from;
    };

    QHostAddress FBroadcast;
    quint16 FPort;
    QUdpSocket* pingZEL; // child
    QStringList FFound;
    QSet<quint32> FFoundAddresses; // the same, for the duplicate test
    QList<Datagram> FWaiting;      // read from the socket, not handled yet, oldest first
    bool FSlicePosted = false;     // the rest of a burst is already waiting for the next turn
};
