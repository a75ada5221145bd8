#pragma once
// Where the program keeps its files (the units' last images, the backups, the settings file): one
// rule for the window and for the command-line tools, so both always find the same folder.
//
// A folder "data" in the working folder wins, so a demo or a copy carried on a USB stick keeps its
// files beside it; otherwise the files live in the user's own data location, and a program started
// from a desktop menu (working folder: home or "/") never litters it.

#include <QString>

namespace zel {

// The per-user data location of this platform, whatever the running program calls itself
// (e.g. ~/.local/share/zelr).
QString UserDataFolder();

// The rule: workingFolder + "/data" when that folder exists, else userFolder. The user's folder is
// created when missing, for its owner alone. The path ends with a separator; it is empty when the
// folder could not be created.
QString PrepareDataFolder(const QString& workingFolder, const QString& userFolder);

// The rule applied to the current working folder and this user's data location.
QString PrepareDataFolder();

} // namespace zel
