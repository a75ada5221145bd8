// zelctl: what the window does, from a terminal or a script.

#include "zelctlApp.h"

#include <QCoreApplication>
#include <QGuiApplication>

#include <memory>

namespace {

QtMessageHandler qtsOwnHandler = nullptr;

// The offscreen platform asks for a runtime folder it never uses; where the session has none (a
// cron job, a container) its warning would stand beside zelctl's one-line errors.
void quietAboutTheRuntimeFolder(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (type == QtWarningMsg && message.startsWith(QLatin1String("QStandardPaths: XDG_RUNTIME_DIR")))
        return;
    qtsOwnHandler(type, context, message);
}

} // namespace

int main(int argc, char** argv) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    // Only a report lays out text, which needs Qt Gui's application; it draws on no screen, so it
    // runs without a display. Every other command starts as light as ever.
    std::unique_ptr<QCoreApplication> app;
    if (zelctl::TZelctl::NeedsTextLayout(arguments)) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        qtsOwnHandler = qInstallMessageHandler(quietAboutTheRuntimeFolder);
        app = std::make_unique<QGuiApplication>(argc, argv);
    } else {
        app = std::make_unique<QCoreApplication>(argc, argv);
    }
    QCoreApplication::setApplicationName(QStringLiteral("zelctl"));
    QCoreApplication::setOrganizationName(QStringLiteral("Orvanta"));
    QCoreApplication::setApplicationVersion(QStringLiteral(ZELR_VERSION));
    zelctl::TZelctl ctl(QCoreApplication::arguments());
    return ctl.Run();
}
