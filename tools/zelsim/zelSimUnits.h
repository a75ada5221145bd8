#pragma once
// Many stand-in units at once (an installer's hotel floors, a chain's shop fronts): each on its own
// loopback address and with its own ZEL ID and image file, all registered with the same relay when
// one is given. Every address of 127.0.0.0/8 is on the loopback interface, so a test's network
// namespace holds all of them without setting anything up.

#include "zelSimUnit.h"

#include <QList>
#include <QString>

// The ZEL ID of the unit `offset` places after first: the number its trailing digits make grows by
// offset, in the same width. Empty when that does not fit (or first ends in no digit).
QString ZelIdAfter(const QString& first, int offset);

// The configurations of count units: the first as given, unit i on the address i places after the
// first's and with ZelIdAfter(first's ID, i); each with zel-sim-<ID>.image in imageFolder (empty:
// the working folder) unless count is 1 and the first names its own. False with a message when the
// addresses or IDs run out.
bool SpreadUnits(const TZelSimUnitConfig& first, int count, const QString& imageFolder,
                 QList<TZelSimUnitConfig>& configs, QString& error);
