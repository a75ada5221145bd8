#pragma once
// What a user would want to know before sending a configuration to the unit: fixtures sharing
// DMX channels, references to entries that do not exist, dates that never come, and the like.
// Nothing is reported for what the unit treats as intended ("every day", a group of all slots).

#include "configModel.h"
#include "zelImage.h"

#include <QList>
#include <QString>

namespace zelconfig {

enum class TFindingLevel { Error, Warning };

struct TConfigFinding {
    TFindingLevel level;
    TConfigTable table;
    int slot;
    QString name; // the entry's name, as its list shows it
    QString text; // a plain sentence

    // "Luminária 2 'Fix3': ..." as a list shows it.
    QString Place() const;
    friend bool operator==(const TConfigFinding&, const TConfigFinding&) = default;
};

// Errors first, then warnings; within each, by table and slot.
QList<TConfigFinding> CheckConfiguration(const zel::ZELDATA& image);

// The findings of after that before did not have (same level, place and sentence).
QList<TConfigFinding> NewFindings(const QList<TConfigFinding>& before, const QList<TConfigFinding>& after);

} // namespace zelconfig
