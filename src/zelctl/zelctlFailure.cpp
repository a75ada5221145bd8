#include "zelctlFailure.h"

#include <QStringList>

namespace zelctl {

void Fail(TExit code, const QString& message) { throw TFailure{code, message}; }

QString ExitCodesText() {
    const QStringList lines{
        QStringLiteral("  0  done"),
        QStringLiteral("  1  check found an error in the configuration"),
        QStringLiteral("  2  usage: unknown command or option, wrong arguments, no password"),
        QStringLiteral("  3  file error: cannot read or write a file, or it is not a backup or document"),
        QStringLiteral("  4  cannot connect: nothing answers, or the connection was lost"),
        QStringLiteral("  5  login refused: wrong password or too many remotes on the unit"),
        QStringLiteral("  6  unit refused: a page or command was refused, or the unit cannot take it now"),
    };
    return lines.join(QLatin1Char('\n'));
}

} // namespace zelctl
