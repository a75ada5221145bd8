// zel-sim: a stand-in ZEL unit, a stand-in cloud relay, or both, on this machine's loopback
// addresses unless told otherwise. See README.md.

#include "terminationSignals.h"
#include "zelSimOptions.h"

#include <QCoreApplication>
#include <QTextStream>

#include <cstdio>
#include <memory>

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

    std::unique_ptr<TZelSimUnit> unit;
    if (options.runUnit) {
        unit = std::make_unique<TZelSimUnit>(options.unit);
        unit->SetFaults(options.faults);
        if (options.log)
            unit->Log().SetSink(sink);
        if (!unit->Start()) {
            std::fprintf(stderr, "zel-sim: unit: %s\n", qPrintable(unit->ErrorString()));
            return 1;
        }
        out << "unit " << unit->ZelID() << " listening on " << options.unit.address.toString()
            << ":45090, image " << options.unit.imageFile;
        if (!options.unit.relayAddress.isNull())
            out << ", registering with the relay at " << options.unit.relayAddress.toString();
        out << Qt::endl;
    }
    // Stopped by a signal, the stand-ins end as a unit that is switched off: the unit's destructor
    // keeps or drops an unfinished upload as its faults say.
    OnTerminationSignals(&app, [] { QCoreApplication::quit(); });
    const QStringList faults = options.faults.Describe();
    if (!faults.isEmpty())
        out << "faults: " << faults.join(QStringLiteral(", ")) << Qt::endl;
    return app.exec();
}
