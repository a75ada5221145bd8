#pragma once
// Where the program keeps its files (the units' last images, the backups, the settings file): one
// rule for the window and for the command-line tools, so both always find the same folder.
//
// A folder "data" in the working folder wins, so a demo or a copy carried on a USB stick keeps its
// files beside it; otherwise the files live in the user's own data location, and a program started
// from a desktop menu (working folder: home or "/") never litters it. The "data" folder is only
// taken when it belongs to the user and no one else may write to it: its settings name the relay
// that receives the login digest and the passwords given to restored units, so in a shared folder
// (such as /tmp) another user's "data" would otherwise steer the program.

#include <QString>

namespace zel {

struct TDataFolder {
    enum class Refusal { None, OtherOwner, OthersMayWrite };

    QString path; // ends with a separator; empty when no folder could be had
    // The working folder's "data" when it was there but not used, and why.
    QString passedOver;
    Refusal refusal = Refusal::None;

    // One line for the user when a "data" folder was passed over (empty otherwise), in the
    // program's language (zelr::Tr); the folder in use is shown beside it.
    QString Note() const;
};

// The per-user data location of this platform, whatever the running program calls itself
// (e.g. ~/.local/share/zelr).
QString UserDataFolder();

// The rule: workingFolder + "/data" when that folder exists, belongs to this user and only this
// user may write to it; else userFolder, created when missing, for its owner alone.
TDataFolder ChooseDataFolder(const QString& workingFolder, const QString& userFolder);

// The rule applied to the current working folder and this user's data location.
TDataFolder ChooseDataFolder();

// The path alone of the choices above.
QString PrepareDataFolder(const QString& workingFolder, const QString& userFolder);
QString PrepareDataFolder();

} // namespace zel
