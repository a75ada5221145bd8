#include "frMain.h"
#include "phoneStyle.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("zelr"));
    QApplication::setOrganizationName(QStringLiteral("Orvanta"));
    zel::ui::ApplyPhoneStyle(app);
    TfrmMain window;
    window.show();
    return app.exec();
}
