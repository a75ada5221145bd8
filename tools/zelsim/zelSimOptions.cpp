/*
 * Turns zel-sim's command line into TZelSimOptions. One table defines every option for both the
 * parser and --help. ReadZelSimOptions checks each value against its range or allowed words and
 * fills the unit, relay and fault settings. It stops at the first bad value and puts a message in
 * error. AddZelSimOptions must have set up the parser before it parses, and ParseZelSimArguments
 * does both steps for a list of arguments. FaultsOfUnit later chooses, for each unit, either the
 * full fault set or only the relay's switch.
 */
#include "zelSimOptions.h"

#include "classOrvantaZELData.h"

#include <QFileInfo>

namespace {

struct Opt {
    const char* name;
    // With a value name the option takes a value; without one it is a switch whose presence alone
    // counts.
    const char* valueName; // null: a switch
    const char* help;
};

// One table, so --help can never miss an option the program reads.
const Opt kOptions[] = {
    {"unit", nullptr, "Run a unit (the default when neither --unit nor --relay is given)."},
    {"relay", nullptr, "Run a relay. With --unit as well, the unit registers with it (the demo)."},
    {"address", "ip", "Address of the unit: TCP 45090 and UDP discovery. Default 127.0.0.1."},
    {"relay-address", "ip",
     "Address of the relay: where --relay listens on TCP 29122, and where a unit "
     "registers. Default 127.0.0.1."},
    {"register", nullptr, "Make the unit register with the relay at --relay-address (implied by --unit --relay)."},
    {"allow-network", nullptr, "Allow addresses outside 127.0.0.0/8. Without it zel-sim never leaves this machine."},
    {"image", "file",
     "The unit's image file; created with the factory default image when missing. "
     "Default zel-sim-<id>.image in the working directory."},
    {"id", "zelid", "The unit's ZEL ID, ten characters. Default a123456789."},
    {"units", "n",
     "Run n units: the first at --address with --id, each next one on the next address with the "
     "next ZEL ID (a123456789, a123456790, ...) and its own image zel-sim-<id>.image. Default 1."},
    {"fault-unit", "n", "Apply the faults to unit n of --units only (1 = the first); may be given more than once."},
    {"admin-password", "text", "Administrator password of a newly created image (default: the factory one)."},
    {"exec-password", "text", "Scene-only password of a newly created image (default: the factory one)."},
    {"max-remotes", "n", "Logged-in remotes the unit admits; one more is answered 1. Default 4."},
    {"change-counter", "n",
     "Start with this change counter in both markers of the image, whatever the file "
     "held: a unit that comes back with another image under the counter a remote kept."},
    {"restart-ms", "ms", "How long the unit is away after SendNet, SendNewID or SendReset. Default 2000."},
    {"keepalive-ms", "ms", "The relay's keep-alive period. Default 10000."},
    {"no-discovery", nullptr, "Do not answer the UDP discovery probe."},
    {"log", nullptr, "Print every packet both ways, one line each, and the connection events."},
    // Faults
    {"refuse-pages-from", "n", "Fault: answer 9 (not stored) to SendPage of page n and later pages."},
    {"wrong-page-from", "n", "Fault: answer RequestPage of page n and later pages with the page after it."},
    {"silent-after", "n", "Fault: ignore every packet of a connection after its first n."},
    {"drop-after-pages", "n", "Fault: close a connection once n pages went either way on it."},
    {"markers-differ", "once|always",
     "Fault: serve page 1023 with an end marker that differs from the begin "
     "marker, for the next download only or for every download."},
    {"format-version-1", nullptr, "Fault: serve page 0 with image format version 1."},
    {"no-usb", nullptr, "Fault: report no valid USB drive in the status."},
    {"other-editor", "local|relay", "Fault: report another remote editing, without or with the relay flag."},
    {"junk", nullptr, "Fault: put a few bytes that are no packet before every packet the unit sends."},
    {"split-writes", nullptr, "Fault: send every packet of the unit in three writes."},
    {"delay-ms", "ms", "Fault: hold back every packet of the unit this long."},
    {"torn-image-on-restart", nullptr,
     "Fault: a restart keeps the pages of an upload that never reached page 1023, "
     "so the unit comes back with a torn image (markers differ), as a real unit "
     "can. Without it a restart drops them."},
    {"pages-from-any-remote", nullptr,
     "Fault: store SendPage from any administrator, not only the remote in edit "
     "mode (a real unit may)."},
    {"duplicate-page-answers", nullptr, "Fault: answer every SendPage twice."},
    {"relay-silent", nullptr, "Fault: the relay sends remotes nothing at all, keep-alives included."},
};

// The values that make sense for each number; anything else is refused before the stand-ins start.
struct Range {
    // Both bounds are inclusive.
    int min;
    int max;
};
constexpr int kLastPage = 1023;
// A ceiling for page and packet counts, so far above any real session that it never limits one.
constexpr int kManyPackets = 100000000;

// An absent option leaves the field at its default. A text that is not a number, or is out of
// range, is refused: --max-remotes 0 with {1, 255} gives "--max-remotes needs a whole number from
// 1 to 255, not "0"".
bool readCount(const QCommandLineParser& p, const char* name, Range range, int& to, QString& error) {
    if (!p.isSet(QLatin1String(name)))
        return true;
    bool ok = false;
    const int v = p.value(QLatin1String(name)).toInt(&ok);
    if (!ok || v < range.min || v > range.max) {
        error = QStringLiteral("--%1 needs a whole number from %2 to %3, not \"%4\"")
                    .arg(QLatin1String(name))
                    .arg(range.min)
                    .arg(range.max)
                    .arg(p.value(QLatin1String(name)));
        return false;
    }
    to = v;
    return true;
}

bool readAddress(const QCommandLineParser& p, const char* name, QHostAddress& to, QString& error) {
    if (!p.isSet(QLatin1String(name)))
        return true;
    const QHostAddress address(p.value(QLatin1String(name)));
    // Text that is not an address gives a null address with no IPv4 protocol, so it is refused
    // along with IPv6.
    if (address.protocol() != QAbstractSocket::IPv4Protocol) {
        error = QStringLiteral("--%1 needs an IPv4 address").arg(QLatin1String(name));
        return false;
    }
    to = address;
    return true;
}

// The value must equal one of the two words exactly, case included; the first word maps to ea and
// the second to eb.
template <typename E>
bool readChoice(const QCommandLineParser& p, const char* name, const QString& a, E ea, const QString& b, E eb, E& to,
                QString& error) {
    if (!p.isSet(QLatin1String(name)))
        return true;
    const QString v = p.value(QLatin1String(name));
    if (v != a && v != b) {
        error = QStringLiteral("--%1 is %2 or %3").arg(QLatin1String(name), a, b);
        return false;
    }
    to = v == a ? ea : eb;
    return true;
}

} // namespace

void AddZelSimOptions(QCommandLineParser& parser) {
    parser.setApplicationDescription(
        QStringLiteral("Stand-in Orvanta ZEL unit and Nimbora cloud relay, for trying and testing zelr without "
                       "hardware. Faults make the stand-ins misbehave on demand."));
    parser.addHelpOption();
    parser.addVersionOption();
    // Options are added in table order, which is the order --help lists them; Qt adds --help and
    // --version itself.
    for (const Opt& o : kOptions) {
        if (o.valueName)
            parser.addOption({QLatin1String(o.name), QLatin1String(o.help), QLatin1String(o.valueName)});
        else
            parser.addOption({QLatin1String(o.name), QLatin1String(o.help)});
    }
}

bool ReadZelSimOptions(const QCommandLineParser& p, TZelSimOptions& o, QString& error) {
    using Markers = TZelSimFaults::Markers;
    using Editor = TZelSimFaults::OtherEditor;
    // zel-sim takes no positional arguments, so any one is an error.
    if (!p.positionalArguments().isEmpty()) {
        error = QStringLiteral("unexpected argument \"%1\"").arg(p.positionalArguments().first());
        return false;
    }
    const bool unit = p.isSet(QStringLiteral("unit"));
    o.runRelay = p.isSet(QStringLiteral("relay"));
    // With no flags only a unit runs; --relay alone runs only the relay; --unit --relay runs both.
    o.runUnit = unit || !o.runRelay;
    o.log = p.isSet(QStringLiteral("log"));

    const bool network = p.isSet(QStringLiteral("allow-network"));
    // One switch covers both the unit and the relay.
    o.unit.allowNonLoopback = network;
    o.relay.allowNonLoopback = network;
    // The relay address is read only if the unit's address passed, so error names the first bad
    // option.
    if (!readAddress(p, "address", o.unit.address, error) || !readAddress(p, "relay-address", o.relay.address, error))
        return false;
    // This runs after the relay address is read, so the unit registers with the given
    // --relay-address or with the relay's default.
    if (p.isSet(QStringLiteral("register")) || (o.runUnit && o.runRelay))
        o.unit.relayAddress = o.relay.address;

    if (p.isSet(QStringLiteral("id")))
        o.unit.zelId = p.value(QStringLiteral("id"));
    // The ID is checked whether given or default, and before the default image name is built from
    // it.
    if (!TOrvantaZELData::IsValidZelID(o.unit.zelId)) {
        error = QStringLiteral("--id needs ten ASCII letters and digits");
        return false;
    }
    if (!readCount(p, "units", {1, 200}, o.units, error))
        return false;
    // With several units each image name comes from that unit's ID, so one --image name is
    // refused.
    if (o.units > 1 && p.isSet(QStringLiteral("image"))) {
        error = QStringLiteral("--image names one unit's file; with --units each unit has zel-sim-<id>.image");
        return false;
    }
    // This is checked after --units, so the upper bound is the real unit count: --units 3
    // --fault-unit 4 is refused. A repeated value is stored twice, and contains still finds it.
    for (const QString& value : p.values(QStringLiteral("fault-unit"))) {
        bool ok = false;
        const int n = value.toInt(&ok);
        if (!ok || n < 1 || n > o.units) {
            error = QStringLiteral("--fault-unit needs a unit from 1 to %1, not \"%2\"").arg(o.units).arg(value);
            return false;
        }
        o.faultUnits.append(n);
    }
    // With --id b000000001 and no --image, the file is zel-sim-b000000001.image.
    o.unit.imageFile = p.isSet(QStringLiteral("image")) ? p.value(QStringLiteral("image"))
                                                        : QStringLiteral("zel-sim-%1.image").arg(o.unit.zelId);
    if (p.isSet(QStringLiteral("admin-password")))
        o.unit.passwords.admin = p.value(QStringLiteral("admin-password"));
    if (p.isSet(QStringLiteral("exec-password")))
        o.unit.passwords.exec = p.value(QStringLiteral("exec-password"));
    o.unit.discovery = !p.isSet(QStringLiteral("no-discovery"));

    TZelSimFaults& f = o.faults;
    // Each flag is set from presence alone, so a switch left out turns that fault off.
    f.noUsbDrive = p.isSet(QStringLiteral("no-usb"));
    f.formatVersionOne = p.isSet(QStringLiteral("format-version-1"));
    f.junkBetweenPackets = p.isSet(QStringLiteral("junk"));
    f.splitWrites = p.isSet(QStringLiteral("split-writes"));
    f.relaySilent = p.isSet(QStringLiteral("relay-silent"));
    f.tornImageOnRestart = p.isSet(QStringLiteral("torn-image-on-restart"));
    f.pagesFromAnyRemote = p.isSet(QStringLiteral("pages-from-any-remote"));
    f.duplicatePageAnswers = p.isSet(QStringLiteral("duplicate-page-answers"));
    // Each read runs only if all before it passed, so error holds the first failure. Fields read
    // earlier may already be changed when false is returned.
    return readCount(p, "max-remotes", {1, 255}, o.unit.maxRemotes, error) &&
           readCount(p, "change-counter", {0, 255}, o.unit.changeCounter, error) &&
           readCount(p, "restart-ms", {0, 600000}, o.unit.restartDelayMs, error) &&
           readCount(p, "keepalive-ms", {100, 3600000}, o.relay.keepAlivePeriodMs, error) &&
           readCount(p, "refuse-pages-from", {0, kLastPage}, f.refusePagesFrom, error) &&
           readCount(p, "wrong-page-from", {0, kLastPage}, f.wrongPageFrom, error) &&
           readCount(p, "silent-after", {0, kManyPackets}, f.silentAfterPackets, error) &&
           readCount(p, "drop-after-pages", {1, kManyPackets}, f.dropAfterPages, error) &&
           readCount(p, "delay-ms", {0, 60000}, f.answerDelayMs, error) &&
           readChoice(p, "markers-differ", QStringLiteral("once"), Markers::DifferOnce, QStringLiteral("always"),
                      Markers::DifferAlways, f.markers, error) &&
           readChoice(p, "other-editor", QStringLiteral("local"), Editor::Local, QStringLiteral("relay"),
                      Editor::ViaRelay, f.otherEditor, error);
}

// index counts from 0 and --fault-unit from 1: unit index 0 matches --fault-unit 1. With no
// --fault-unit, every unit gets all the faults.
TZelSimFaults FaultsOfUnit(const TZelSimOptions& options, int index) {
    if (options.faultUnits.isEmpty() || options.faultUnits.contains(index + 1))
        return options.faults;
    // The relay's switches stay with the relay.
    TZelSimFaults none;
    // All unit switches stay at their default off value.
    none.relaySilent = options.faults.relaySilent;
    return none;
}

// Unlike process, parse neither prints nor exits, so errors come back in error. As with process,
// the first entry in arguments is taken as the program name.
bool ParseZelSimArguments(const QStringList& arguments, TZelSimOptions& options, QString& error) {
    QCommandLineParser parser;
    AddZelSimOptions(parser);
    if (!parser.parse(arguments)) {
        error = parser.errorText();
        return false;
    }
    return ReadZelSimOptions(parser, options, error);
}
