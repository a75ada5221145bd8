#pragma once
// How work on a unit ends when it does not go through: one code per kind of failure, so a script
// (or a row of the window's list of units) can tell a unit that is not there from a refused
// password or a bad file, and one line that says why. zelctl's exit codes are these codes, and
// every driver of a session (zelctl's single-unit commands, the jobs on many units) takes its
// failure texts from here, so a unit fails in the same words whichever way it was reached.

#include "zelSession.h"

#include <QString>

#include <optional>

namespace zel::fleet {

enum class TExit : int {
    Ok = 0,
    CheckFoundErrors = 1, // check: the configuration has at least one error finding
    Usage = 2,            // unknown command or option, wrong arguments, no password to be had
    FileError = 3,        // a file cannot be read, is not an image or a sound document, or cannot be written
    CannotConnect = 4,    // nothing answers at the address or through the relay, or the link was lost
    LoginRefused = 5,     // wrong password, or too many remotes on the unit
    UnitRefused = 6,      // the unit refused a page or a command, or cannot take it now
};

// The worse of two outcomes, for a summary over many units: a failure over success, and among
// failures the one further down the way to the unit (refused by the unit over no connection).
TExit Worse(TExit a, TExit b);

struct TFailure {
    TExit code = TExit::Ok;
    QString message;
};

// Ends a synchronous driver (zelctl): throws the failure, which its main() prints.
[[noreturn]] void Fail(TExit code, const QString& message);
[[noreturn]] inline void Fail(const TFailure& failure) { throw failure; }

// Where a unit is reached: a LAN address, or a ZEL ID through the relay.
struct TUnitAddress {
    QString host;  // a LAN address
    QString zelId; // through the relay
};

namespace failures {

TFailure LinkLost();
TFailure NothingListens(const QString& host);
TFailure RelayUnreachable(const QString& relayHost, quint16 relayPort);
TFailure NoPassword();
// What a login answer means, when it ends the work (a wrong password, a full unit, no answer).
std::optional<TFailure> OfLoginAnswer(session::TLoginAnswer answer, const TUnitAddress& address);
// What a status verdict means, when it ends the work (no status, the unit went offline).
std::optional<TFailure> OfStatusVerdict(session::TStatusVerdict verdict);
TFailure NoUsbDrive();
TFailure OtherEditorEditing();
TFailure ImageIncomplete();
TFailure UnknownFormat(int version);
// A download that ended without the image: the step's failure, or none (Done, Incomplete).
std::optional<TFailure> OfDownloadStep(const session::TDownloadStep& step, int pageRequested);
TFailure NoSceneInSlot(const QString& scene);
TFailure NoSceneNamed(const QString& scene);
TFailure SceneNameAmbiguous(const QString& scene, int count);
TFailure SceneNotStarted(int slot);
TFailure OutputNotOff();
TFailure ClockNotAccepted();

} // namespace failures

// The download's steps that end it (the others are progress).
bool DownloadEnded(const session::TDownloadStep& step);

// What reading the unit's current image takes after the latest status: nothing when the session
// vouches for it, else a download, or a failure when it cannot be read now.
struct TReadPlan {
    bool download = false;
    std::optional<TFailure> failure;
};
TReadPlan PlanImageRead(const TZelSession& session, bool noUsbDrive, bool otherEditor);
// An image read from the unit in a format this program does not know.
std::optional<TFailure> CheckImageFormat(const ZELDATA& image);

} // namespace zel::fleet
