#pragma once
// Pieces of the import shared by its files.

#include "configReader.h"

#include <QStringList>

#include <functional>

namespace zelconfig {

// The two forms of the document. The first gave every reference as {"slot", "name"} with the
// name checked, and a group's members in two lists (fixtures in use, free slots); the compact one
// gives references as slot numbers, whatever name stands beside them is for the reader alone.
enum class TDocumentForm { First, Compact };

// The name written beside a reference must be the referenced entry's (a free slot's is empty).
void CheckNameBeside(const TNode& beside, bool slotInTable, const std::function<QString()>& referencedName, int slot);
// A list of {"slot", "name"} references into a table whose names by slot are given; with once, no
// slot may come twice.
QList<int> ReadReferences(const TNode& list, const QStringList& names, int most, bool once);
// Slots from 0 to last as ascending ranges, "0, 4-639".
QList<int> ReadSlotRanges(const TNode& node, int last);
// The names of a table's slots, read once for all the references to it.
QStringList NamesOf(int slotCount, const std::function<QString(int)>& nameOf);

void ReadScenes(const TNode& list, zel::ZELDATA& image, TDocumentForm form);

} // namespace zelconfig
