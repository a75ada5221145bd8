#pragma once
// One readable line per packet, for people debugging a connection (--log): who sent it to whom,
// the code's name, the page and the fields that matter for that code. Password digests are never
// written out: a digest is all it takes to log in.

#include "classRCTypes.h"

#include <QString>

#include <functional>

namespace zel::sim {

// Which table of codes a packet belongs to: what remotes send (to a unit or to the relay), or
// what units and the relay send back.
enum class TPacketFlow { FromRemote, ToRemote };

QString CodeName(zel::rc::Byte code, TPacketFlow flow);
QString DescribePacket(const TLRCObj& packet, TPacketFlow flow);
QString HexBytes(const zel::rc::Byte* bytes, int count);

} // namespace zel::sim

// Where the stand-ins write their log lines. Without a sink nothing is formatted at all.
class TZelSimPacketLog {
public:
    using Sink = std::function<void(const QString& line)>;

    void SetSink(Sink sink) { FSink = std::move(sink); }
    bool IsOn() const { return bool(FSink); }

    // "<who> <- <peer> <description>" for a packet received, "->" for one sent.
    void Packet(const QString& who, bool received, const QString& peer, const TLRCObj& packet,
                zel::sim::TPacketFlow flow) const;
    void Event(const QString& who, const QString& text) const;

private:
    Sink FSink;
};
