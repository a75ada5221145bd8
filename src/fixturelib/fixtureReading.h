#pragma once
// What the readers of the library's formats share (not for use outside this library).

#include "fixtureLibrary.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace zel::fixturelib {

// Sets the mode's refusal when it has more channels than a fixture type holds, or none.
void RefuseLongMode(TLibraryMode& mode);
TDefinitionRead Refused(const QString& why);
QString NotADefinition();
// The whole file into bytes, or why not (it cannot be read, or it is larger than a definition).
QString ReadBoundedFile(const QString& path, QByteArray& bytes);

} // namespace zel::fixturelib
