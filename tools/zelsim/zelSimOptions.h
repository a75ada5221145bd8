#pragma once
// The command line of zel-sim: what to run (a unit, a relay, or both), where, and which faults.

#include "zelSimFaults.h"
#include "zelSimRelay.h"
#include "zelSimUnit.h"

#include <QCommandLineParser>
#include <QList>
#include <QStringList>

struct TZelSimOptions {
    bool runUnit = true;
    bool runRelay = false;
    bool log = false;
    TZelSimUnitConfig unit; // the first unit; the others of --units follow it (see SpreadUnits)
    int units = 1;
    // Units (1 = the first) the faults apply to; empty: every unit.
    QList<int> faultUnits;
    TZelSimRelayConfig relay;
    TZelSimFaults faults;
};

// Fills the parser with every option; its help text is what --help prints.
void AddZelSimOptions(QCommandLineParser& parser);

// Reads the options of a parser that has processed the command line. False and a message for the
// user when a value is wrong.
bool ReadZelSimOptions(const QCommandLineParser& parser, TZelSimOptions& options, QString& error);

// Both steps over a list of arguments (the program name first), for tests.
// The faults of unit `index` (0 = the first).
TZelSimFaults FaultsOfUnit(const TZelSimOptions& options, int index);

bool ParseZelSimArguments(const QStringList& arguments, TZelSimOptions& options, QString& error);
