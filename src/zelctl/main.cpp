// zelctl: what the window does, from a terminal or a script.

#include "zelctlApp.h"

#include <QCoreApplication>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("zelctl"));
    QCoreApplication::setOrganizationName(QStringLiteral("Orvanta"));
    QCoreApplication::setApplicationVersion(QStringLiteral(ZELR_VERSION));
    zelctl::TZelctl ctl(QCoreApplication::arguments());
    return ctl.Run();
}
