#pragma once
// The unit's answer to the program's discovery probe: exactly one byte "A" to a datagram that is
// exactly the byte "D".
//
// Probes are broadcasts, so they are taken on the broadcast address of the unit's network
// (127.255.255.255 for a loopback unit, shared by every stand-in on this machine), and the answer
// goes out from a socket bound to the unit's own address, so the program sees which unit answered.
// The unit deliberately does not bind its own address on port 30304: the program listens on
// that port on every address of the machine, and a unit holding 127.0.0.1:30304 would take the
// answers meant for the program.

#include <QHostAddress>
#include <QObject>
#include <QUdpSocket>

class TZelSimPacketLog;

class TZelSimDiscovery : public QObject {
    Q_OBJECT
public:
    TZelSimDiscovery(const QString& who, const TZelSimPacketLog& log, QObject* parent = nullptr);

    bool Start(const QHostAddress& unitAddress);
    void Stop();
    QString ErrorString() const { return FError; }

    static QHostAddress ProbeAddressFor(const QHostAddress& unitAddress);

private:
    void onProbe();

    const QString& FWho; // the owner's name, which changes with its ZEL ID
    const TZelSimPacketLog& FLog;
    QUdpSocket FProbes;
    QUdpSocket FAnswers;
    QString FError;
};
