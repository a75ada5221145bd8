/*
 * Turns relay and unit packets into single readable log lines. CodeName names a code from one of
 * two switch tables chosen by the packet's flow, and falls back to "code N" when the table has no
 * entry. DescribePacket joins that name, the per-code fields from the matching fields function,
 * and the packet's RemoteId in hex. TZelSimPacketLog formats nothing unless a sink is set, and
 * passes each finished line to that sink. A SendPassword line prints "(hidden)" in place of the
 * digest.
 */
#include "zelSimPacketLog.h"

#include "rcUnitPackets.h"
#include "zelSimProtocol.h"

#include <QStringList>

namespace zel::sim {

using namespace zel::rc;

namespace {

// Names of the codes that arrive from remotes, plus the unit's registration. An unknown code gives
// an empty string, which CodeName replaces with the number. kRelayKeepAlive is "KeepAliveAnswer"
// here but "KeepAlive" in toRemoteName, so a log shows which way the keep-alive went.
QString fromRemoteName(Byte code) {
    switch (code) {
    case appcmd::kHelloAndGetStatus: return QStringLiteral("HelloAndGetStatus");
    case appcmd::kSendPassword: return QStringLiteral("SendPassword");
    case appcmd::kSendNet: return QStringLiteral("SendNet");
    case appcmd::kSendDateTime: return QStringLiteral("SendDateTime");
    case appcmd::kStartEdit: return QStringLiteral("StartEdit");
    case appcmd::kStartEditColor: return QStringLiteral("StartEditColor");
    case appcmd::kStartEditScene: return QStringLiteral("StartEditScene");
    case appcmd::kEndEdit: return QStringLiteral("EndEdit");
    case appcmd::kSendPage: return QStringLiteral("SendPage");
    case appcmd::kSetEditColor: return QStringLiteral("SetEditColor");
    case appcmd::kSetEditScene: return QStringLiteral("SetEditScene");
    case appcmd::kChangeScene: return QStringLiteral("ChangeScene");
    case appcmd::kRequestPage: return QStringLiteral("RequestPage");
    case appcmd::kSendNewID: return QStringLiteral("SendNewID");
    case appcmd::kSendReset: return QStringLiteral("SendReset");
    case appcmd::kSendLanguage: return QStringLiteral("SendLanguage");
    case appcmd::kStartDMXTest: return QStringLiteral("StartDMXTest");
    case appcmd::kSendDMXTest: return QStringLiteral("SendDMXTest");
    case appcmd::kRelayHandshakeAnswer: return QStringLiteral("HandshakeAnswer");
    case appcmd::kRelayKeepAlive: return QStringLiteral("KeepAliveAnswer");
    case kUnitRegistration: return QStringLiteral("UnitRegistration");
    default: return {};
    }
}

// Names of the codes that units and the relay send back. As in fromRemoteName, an unknown code
// gives an empty string.
QString toRemoteName(Byte code) {
    switch (code) {
    case kUnitGreeting: return QStringLiteral("Greeting");
    case unitcmd::kLoginTooManyRemotes: return QStringLiteral("LoginTooManyRemotes");
    case unitcmd::kLoginRefused: return QStringLiteral("LoginRefused");
    case unitcmd::kLoginViewOnly: return QStringLiteral("LoginViewOnly");
    case unitcmd::kLoginCanEdit: return QStringLiteral("LoginCanEdit");
    case unitcmd::kStatus: return QStringLiteral("Status");
    case unitcmd::kPage: return QStringLiteral("Page");
    case unitcmd::kPageStored: return QStringLiteral("PageStored");
    case unitcmd::kPageNotStored: return QStringLiteral("PageNotStored");
    case kRelayChallenge: return QStringLiteral("RelayChallenge");
    case kRemoteLeft: return QStringLiteral("RemoteLeft");
    case appcmd::kRelayKeepAlive: return QStringLiteral("KeepAlive");
    default: return {};
    }
}

QString octets(const Byte* b) { return QStringLiteral("%1.%2.%3.%4").arg(b[0]).arg(b[1]).arg(b[2]).arg(b[3]); }

// NUL characters are stripped, so an ID padded with zero bytes prints only its visible characters.
QString idText(const TLRCObj& p) { return QString::fromLatin1(MyIdText(p)).remove(QChar(0)); }

QString fromRemoteFields(const TLRCObj& p) {
    const Byte* d = p.Data;
    switch (p.Command) {
    // The digest bytes are never formatted; only the unit ID appears.
    case appcmd::kSendPassword: return QStringLiteral("unit=%1 digest=(hidden)").arg(idText(p));
    // Layout: d[0] is the DHCP flag, then IP, mask and gateway as three 4-byte groups at offsets
    // 1, 5 and 9.
    case appcmd::kSendNet:
        return QStringLiteral("dhcp=%1 ip=%2 mask=%3 gateway=%4")
            .arg(d[0] ? QStringLiteral("on") : QStringLiteral("off"), octets(d + 1), octets(d + 5), octets(d + 9));
    // Layout: d[0] seconds, d[1] minutes, d[2] hours, d[3] weekday, d[4] day, d[5] month, d[6]
    // years after 2000. Every part except the year and weekday is zero-padded to two digits, so 7
    // prints as "07".
    case appcmd::kSendDateTime:
        return QStringLiteral("%1-%2-%3 %4:%5:%6 weekday=%7")
            .arg(2000 + d[6])
            .arg(d[5], 2, 10, QChar('0'))
            .arg(d[4], 2, 10, QChar('0'))
            .arg(d[2], 2, 10, QChar('0'))
            .arg(d[1], 2, 10, QChar('0'))
            .arg(d[0], 2, 10, QChar('0'))
            .arg(d[3]);
    case appcmd::kSendPage:
    case appcmd::kRequestPage: return QStringLiteral("page=%1").arg(PageNumber(p));
    case appcmd::kSetEditColor:
        return QStringLiteral("r=%1 g=%2 b=%3 w=%4 a=%5 u=%6 y=%7 l=%8")
            .arg(d[0]).arg(d[1]).arg(d[2]).arg(d[3]).arg(d[4]).arg(d[5]).arg(d[6]).arg(d[7]);
    // Only the first 16 bytes are shown, followed by "...".
    case appcmd::kSetEditScene: return QStringLiteral("data=%1...").arg(HexBytes(d, 16));
    case appcmd::kChangeScene:
        // kSceneOutputOff is a sentinel value that is printed as "off" rather than as a scene
        // number.
        return d[0] == kSceneOutputOff ? QStringLiteral("scene=off") : QStringLiteral("scene=%1").arg(d[0]);
    // Reads five raw Latin-1 bytes. Unlike idText, any NULs are kept.
    case appcmd::kSendNewID: return QStringLiteral("id=%1").arg(QString::fromLatin1(reinterpret_cast<const char*>(d), 5));
    case appcmd::kSendLanguage: return QStringLiteral("language=%1").arg(d[0]);
    // The channel is 16-bit little-endian. For example d[0]=0x2C and d[1]=0x01 give channel 300.
    case appcmd::kSendDMXTest: return QStringLiteral("channel=%1 level=%2").arg(d[0] | (d[1] << 8)).arg(d[2]);
    // Shows the four handshake bytes as eight hex digits.
    case appcmd::kRelayHandshakeAnswer: return QStringLiteral("answer=%1").arg(HexBytes(HandshakeBytes(p).data(), 4));
    case kUnitRegistration:
        return QStringLiteral("unit=%1 answer=%2").arg(idText(p), HexBytes(HandshakeBytes(p).data(), 4));
    default: return {};
    }
}

QString toRemoteFields(const TLRCObj& p) {
    switch (p.Command) {
    case kUnitGreeting: return QStringLiteral("unit=%1").arg(idText(p));
    // The year is a two-digit value printed after a literal "20". The editor is shown as its
    // 4-byte RemoteId in hex, and " via relay" is appended only when the proxy field equals
    // kRemoteEditViaRelay.
    case unitcmd::kStatus: {
        const TRCUnitStatus s = TRCUnitStatus::Read(p);
        return QStringLiteral("mode=%1 usb=%2 version=%3 clock=20%4-%5-%6 %7:%8 weekday=%9 scene=%10 ip=%11 dhcp=%12 "
                              "editor=%13%14")
            .arg(s.ZELMode)
            .arg(s.ZELPDStatus)
            .arg(s.ZELBaseVersion)
            .arg(s.StatusYear, 2, 10, QChar('0'))
            .arg(s.StatusMonth, 2, 10, QChar('0'))
            .arg(s.StatusDay, 2, 10, QChar('0'))
            .arg(s.StatusHour, 2, 10, QChar('0'))
            .arg(s.StatusMinute, 2, 10, QChar('0'))
            .arg(s.StatusWeekday)
            .arg(s.ExecutorSlot)
            .arg(octets(s.IP.data()))
            .arg(s.DHCPEnabled ? QStringLiteral("on") : QStringLiteral("off"))
            .arg(HexBytes(s.ZELRemoteEdit.data(), 4))
            .arg(s.ZELRemoteEditProxy == kRemoteEditViaRelay ? QStringLiteral(" via relay") : QString());
    }
    // Same page field as SendPage and RequestPage from the remote side.
    case unitcmd::kPage: return QStringLiteral("page=%1").arg(PageNumber(p));
    // The four challenge bytes the relay sent, in hex.
    case kRelayChallenge: return QStringLiteral("challenge=%1").arg(HexBytes(HandshakeBytes(p).data(), 4));
    default: return {};
    }
}

} // namespace

// Copies count bytes and gives lowercase hex, two digits per byte. For example {0xAB, 0x01} gives
// "ab01".
QString HexBytes(const Byte* bytes, int count) {
    return QString::fromLatin1(QByteArray(reinterpret_cast<const char*>(bytes), count).toHex());
}

// The flow picks which name table is searched. A code neither table knows becomes, for example,
// "code 42".
QString CodeName(Byte code, TPacketFlow flow) {
    const QString name = flow == TPacketFlow::FromRemote ? fromRemoteName(code) : toRemoteName(code);
    return name.isEmpty() ? QStringLiteral("code %1").arg(code) : name;
}

// The result is name, then fields (left out when empty), then the RemoteId, all joined by spaces.
// For example "Page page=3 rid=0a0b0c0d".
QString DescribePacket(const TLRCObj& packet, TPacketFlow flow) {
    QStringList parts{CodeName(packet.Command, flow)};
    const QString fields = flow == TPacketFlow::FromRemote ? fromRemoteFields(packet) : toRemoteFields(packet);
    if (!fields.isEmpty())
        parts << fields;
    parts << QStringLiteral("rid=%1").arg(HexBytes(packet.RemoteId, kRemoteIdSize));
    return parts.join(QLatin1Char(' '));
}

} // namespace zel::sim

// Returns before any formatting when there is no sink, so DescribePacket costs nothing while
// logging is off.
void TZelSimPacketLog::Packet(const QString& who, bool received, const QString& peer, const TLRCObj& packet,
                              zel::sim::TPacketFlow flow) const {
    if (!FSink)
        return;
    FSink(QStringLiteral("%1 %2 %3 %4")
              .arg(who, received ? QStringLiteral("<-") : QStringLiteral("->"), peer,
                   zel::sim::DescribePacket(packet, flow)));
}

// Free-text line prefixed with the speaker's name. Like Packet, it does nothing without a sink.
void TZelSimPacketLog::Event(const QString& who, const QString& text) const {
    if (FSink)
        FSink(QStringLiteral("%1 %2").arg(who, text));
}
