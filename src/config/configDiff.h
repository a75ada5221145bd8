#pragma once
// What changes between two images, table by table and field by field, in the words of the
// program's screens: "Cores 3 'Azul cl': Azul 255 -> 200".

#include "configModel.h"
#include "zelImage.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace zelconfig {

struct TConfigChange {
    TConfigTable table;
    int slot; // -1 for the device settings and the markers
    QString line;
};

struct TConfigDiff {
    QList<TConfigChange> changes;

    bool IsEmpty() const { return changes.isEmpty(); }
    // Every change, one line each, table by table.
    QStringList Lines() const;
    // One line for a confirmation: how many changes in which tables ("Nenhuma alteração" when none).
    QString Summary() const;
};

// before -> after. Schedulers are matched by their records, so a move or a deletion that shifts
// the later ones reads as such; their lines name the slot a scheduler had before (the slot it has
// after, for an added one).
TConfigDiff DiffConfigurations(const zel::ZELDATA& before, const zel::ZELDATA& after);

} // namespace zelconfig
