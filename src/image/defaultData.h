#pragma once
// The factory default image: one RGB fixture type, four fixtures, ten colours, a group of all
// fixtures, eleven one-step scenes and thirteen schedulers.

#include "passwordDigest.h"

#include <QString>

class TOrvantaZELData;

namespace zel {

inline const QString kDefaultBackupName = QStringLiteral("Default");

// Writes the default content into the store's image (which is expected to be all zero).
void FillDefaultData(TOrvantaZELData& store);

// Writes "Default.backup" into the data folder, created or overwritten. Throws TFileError.
void BuildDefaultData(const QString& dataPath, const TDefaultPasswords& passwords);

} // namespace zel
