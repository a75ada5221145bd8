#pragma once
// How zelctl ends: one exit code per kind of failure, so a script can tell a unit that is not
// there from a refused password or a bad file, and one line on standard error that says why.

#include "unitFailure.h"

#include <QString>

namespace zelctl {

// The codes and failures are the ones every driver of a unit shares.
using zel::fleet::Fail;
using zel::fleet::TExit;
using zel::fleet::TFailure;

// The exit codes as --help and the manual list them, one per line.
QString ExitCodesText();

} // namespace zelctl
