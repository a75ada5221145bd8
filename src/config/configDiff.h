#pragma once
// What changes between two images, table by table and field by field, in the words of the
// program's screens: "Cores 4 'Azul cl': Azul 255 → 200".

#include "configModel.h"
#include "zelImage.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace zelconfig {

// A run of image bytes, by offset.
struct TByteSpan {
    int offset;
    int size;
    friend bool operator==(const TByteSpan&, const TByteSpan&) = default;
};

struct TConfigChange {
    TConfigTable table;
    int slot; // -1 for the device settings and the markers
    QString line;
    // The changed bytes this line tells: every changed byte is in exactly one line's spans.
    QList<TByteSpan> bytes;
};

struct TConfigDiff {
    QList<TConfigChange> changes;

    bool IsEmpty() const { return changes.isEmpty(); }
    // Every change, one line each, table by table.
    QStringList Lines() const;
    // One line for a confirmation: how many changes in which tables ("Nenhuma alteração" when none).
    QString Summary() const;
};

// before -> after. Every changed byte is told once, under the entry and field it belongs to (bytes
// no field covers under the entry's "outros dados"), and nothing that stayed. Schedulers are
// matched by their records, then by name, then by slot, so a move, a rename or a deletion that
// shifts the later ones reads as such; their lines name the slot a scheduler had before (the slot
// it has after, for an added one). Steps and parts that only moved read as moved.
TConfigDiff DiffConfigurations(const zel::ZELDATA& before, const zel::ZELDATA& after);

} // namespace zelconfig
