#pragma once
// Finds ZEL units on the local network: a one-byte probe "D" to the broadcast address on the
// discovery port, and every unit answers with the single byte "A". The socket is bound on the
// first probe and stays bound, so late answers and answers to later probes are still taken.
// Failures (a port that cannot be bound, a broadcast that cannot be sent) are silent: the
// list simply stays as it is.

#include "rcProtocol.h"

#include <QHostAddress>
#include <QObject>
#include <QStringList>

class QUdpSocket;

class TLanDiscovery : public QObject {
    Q_OBJECT
public:
    explicit TLanDiscovery(QHostAddress broadcast, quint16 port = zel::rc::kDiscoveryPort, QObject* parent = nullptr);

    void Probe();
    // Every unit that answered, in the order of their first answers, each once (dotted IPv4).
    QStringList Found() const { return FFound; }

signals:
    void unitAnswered(const QString& ip); // every answer, repeats included
    void unitFound(const QString& ip);    // once per new address

private:
    bool EnsureBound();
    void pingZELUDPRead();

    QHostAddress FBroadcast;
    quint16 FPort;
    QUdpSocket* pingZEL; // child
    QStringList FFound;
};
