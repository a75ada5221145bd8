#pragma once
// Where zelctl takes a unit's password from. Never from the command line, which every user of the
// machine can read in the process list: the environment variable ZELR_PASSWORD, else the password
// the window saved for that ZEL ID in the desktop's secret store, else asked on the terminal
// without echo.

#include <QString>

class QSettings;
class TPasswordVault;

namespace zelctl {

inline constexpr char kPasswordVariable[] = "ZELR_PASSWORD";

// zelId may be empty (a unit on the local network, whose passwords the window never saves).
// A usage failure when no password is to be had: no variable, none saved, no terminal.
QString PasswordFor(const QString& zelId, QSettings& settings, TPasswordVault& vault);

// Reads one line from the terminal after showing prompt on standard error; with echo off for a
// secret. Empty when standard input is not a terminal.
QString AskOnTerminal(const QString& prompt, bool echo);
inline QString AskWithoutEcho(const QString& prompt) { return AskOnTerminal(prompt, false); }
inline QString AskLine(const QString& prompt) { return AskOnTerminal(prompt, true); }

} // namespace zelctl
