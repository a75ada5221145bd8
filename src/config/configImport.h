#pragma once
// Pieces of the import shared by its files.

#include "configReader.h"

#include <QStringList>

#include <functional>

namespace zelconfig {

// The name written beside a reference must be the referenced entry's (a free slot's is empty).
void CheckNameBeside(const TNode& beside, bool slotInTable, const std::function<QString()>& referencedName, int slot);
// A list of {"slot", "name"} references into a table whose names by slot are given; with once, no
// slot may come twice.
QList<int> ReadReferences(const TNode& list, const QStringList& names, int most, bool once);
// The names of a table's slots, read once for all the references to it.
QStringList NamesOf(int slotCount, const std::function<QString(int)>& nameOf);

void ReadScenes(const TNode& list, zel::ZELDATA& image);

} // namespace zelconfig
