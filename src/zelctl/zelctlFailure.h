#pragma once
// How zelctl ends: one exit code per kind of failure, so a script can tell a unit that is not
// there from a refused password or a bad file, and one line on standard error that says why.

#include <QString>

namespace zelctl {

enum class TExit : int {
    Ok = 0,
    CheckFoundErrors = 1, // check: the configuration has at least one error finding
    Usage = 2,            // unknown command or option, wrong arguments, no password to be had
    FileError = 3,        // a file cannot be read, is not an image or a sound document, or cannot be written
    CannotConnect = 4,    // nothing answers at the address or through the relay, or the link was lost
    LoginRefused = 5,     // wrong password, or too many remotes on the unit
    UnitRefused = 6,      // the unit refused a page or a command, or cannot take it now
};

// Thrown by a command to end the program; main() prints the message and returns the code.
struct TFailure {
    TExit code;
    QString message;
};

[[noreturn]] void Fail(TExit code, const QString& message);

// The exit codes as --help and the manual list them, one per line.
QString ExitCodesText();

} // namespace zelctl
