// zel-sim: a stand-in ZEL unit, a stand-in cloud relay, or both, on this machine's loopback
// addresses unless told otherwise. See README.md.

#include "terminationSignals.h"
#include "zelSimOptions.h"
#include "zelSimUnits.h"

#include <QCoreApplication>
#include <QTextStream>

#include <cstdio>
#include <memory>
#include <vector>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("zel-sim"));
    QCoreApplication::setApplicationVersion(QStringLiteral(ZELR_VERSION));

    QCommandLineParser parser;
    AddZelSimOptions(parser);
    parser.process(app); // prints --help and argument errors, and exits on them
    TZelSimOptions options;
    QString error;
    if (!ReadZelSimOptions(parser, options, error)) {
        std::fprintf(stderr, "zel-sim: %s\n", qPrintable(error));
        return 2;
    }

    QTextStream out(stdout);
    auto sink = [&out](const QString& line) { out << line << Qt::endl; };

    std::unique_ptr<TZelSimRelay> relay;
    if (options.runRelay) {
        relay = std::make_unique<TZelSimRelay>(options.relay);
        relay->SetFaults(options.faults);
        if (options.log)
            relay->Log().SetSink(sink);
        if (!relay->Start()) {
            std::fprintf(stderr, "zel-sim: relay: %s\n", qPrintable(relay->ErrorString()));
            return 1;
        }
        out << "relay listening on " << options.relay.address.toString() << ":29122" << Qt::endl;
    }

    QList<TZelSimUnitConfig> configs;
    if (options.runUnit && !SpreadUnits(options.unit, options.units, QString(), configs, error)) {
        std::fprintf(stderr, "zel-sim: %s\n", qPrintable(error));
        return 2;
    }
    std::vector<std::unique_ptr<TZelSimUnit>> units;
    for (const TZelSimUnitConfig& config : configs) {
        auto unit = std::make_unique<TZelSimUnit>(config);
        unit->SetFaults(FaultsOfUnit(options, int(units.size())));
        if (options.log)
            unit->Log().SetSink(sink);
        if (!unit->Start()) {
            std::fprintf(stderr, "zel-sim: unit %s: %s\n", qPrintable(config.zelId), qPrintable(unit->ErrorString()));
            return 1;
        }
        out << "unit " << unit->ZelID() << " listening on " << config.address.toString() << ":45090, image "
            << config.imageFile;
        if (!config.relayAddress.isNull())
            out << ", registering with the relay at " << config.relayAddress.toString();
        if (!options.faultUnits.isEmpty() && options.faultUnits.contains(int(units.size()) + 1))
            out << ", with the faults";
        out << Qt::endl;
        units.push_back(std::move(unit));
    }
    // Stopped by a signal, the stand-ins end as a unit that is switched off: the unit's destructor
    // keeps or drops an unfinished upload as its faults say.
    OnTerminationSignals(&app, [] { QCoreApplication::quit(); });
    const QStringList faults = options.faults.Describe();
    if (!faults.isEmpty())
        out << "faults: " << faults.join(QStringLiteral(", ")) << Qt::endl;
    return app.exec();
}
