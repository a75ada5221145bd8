#pragma once
// What zelr answers on the terminal, before anything that needs a display is made: --help and
// --version work over ssh, in a script or in a package check, and never open the window.

#include <optional>

// The exit code when the command line was answered here (help or version printed), or nothing
// when the window is to open. Any other argument is left to Qt (-platform, -style ...).
std::optional<int> AnswerCommandLine(int argc, char** argv);
