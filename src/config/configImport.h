#pragma once
// Pieces of the import shared by its files.

#include "configReader.h"

#include <functional>

namespace zelconfig {

// The name written beside a reference must be the referenced entry's (a free slot's is empty).
void CheckNameBeside(const TNode& beside, bool slotInTable, const std::function<QString()>& referencedName, int slot);
// A list of {"slot", "name"} references; with once, no slot may come twice.
QList<int> ReadReferences(const TNode& list, int slotCount, int most, bool once,
                          const std::function<QString(int)>& nameOf);

void ReadScenes(const TNode& list, zel::ZELDATA& image);

} // namespace zelconfig
