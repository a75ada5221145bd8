/*
 * Starts zelr: the command-line answers come first, then the Qt application with its names, icon
 * and style, signal handling, and the main window until the event loop ends.
 */
#include "closeOnSignal.h"
#include "commandLine.h"
#include "frMain.h"
#include "phoneStyle.h"

#include <QApplication>
#include <QIcon>

int main(int argc, char** argv) {
    if (const std::optional<int> answered = AnswerCommandLine(argc, argv))
        return *answered;
    QApplication app(argc, argv);
    // The application and organization names also decide where a default QSettings keeps its file.
    QApplication::setApplicationName(QStringLiteral("zelr"));
    QApplication::setOrganizationName(QStringLiteral("Orvanta"));
    // The desktop finds the menu entry and icon of a running window by these.
    QApplication::setDesktopFileName(QStringLiteral("com.orvanta.zelr"));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/logo.svg")));
    zel::ui::ApplyPhoneStyle(app);
    // Called after the application exists, as the handler requires.
    CloseWindowsOnTerminationSignals(&app);
    TfrmMain window;
    window.show();
    return app.exec();
}
