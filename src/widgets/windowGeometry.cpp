/*
 * Restores a window's saved size, position and maximized state from the settings at start, then
 * installs a close-event filter, owned by the window, that writes all three back and syncs. The
 * filter keeps references to both the window and the settings object, so that settings object has
 * to live at least as long as the window.
 */
#include "windowGeometry.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QSettings>
#include <QWidget>

namespace zel::ui {

namespace {

const QString kSize = QStringLiteral("ui/size");
const QString kPosition = QStringLiteral("ui/position");
const QString kMaximized = QStringLiteral("ui/maximized");

class TGeometrySaver : public QObject {
public:
    TGeometrySaver(QWidget& window, QSettings& settings) : QObject(&window), FWindow(window), FSettings(settings) {}

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == &FWindow && event->type() == QEvent::Close) {
            // While maximized, the normal geometry is saved instead, so the window reopens at its
            // unmaximized size and then maximizes again.
            const QRect normal = FWindow.isMaximized() ? FWindow.normalGeometry() : FWindow.geometry();
            FSettings.setValue(kSize, normal.size());
            FSettings.setValue(kPosition, FWindow.isMaximized() ? normal.topLeft() : FWindow.pos());
            FSettings.setValue(kMaximized, FWindow.isMaximized());
            FSettings.sync();
        }
        return false;
    }

private:
    QWidget& FWindow;
    QSettings& FSettings;
};

} // namespace

void RememberWindowGeometry(QWidget& window, QSettings& settings) {
    const QSize size = settings.value(kSize).toSize();
    if (size.isValid())
        window.resize(size.expandedTo(window.minimumSize()));
    const QVariant position = settings.value(kPosition);
    // A saved point that no screen contains leaves the window where the system places it.
    if (position.isValid() && QGuiApplication::screenAt(position.toPoint()))
        window.move(position.toPoint());
    if (settings.value(kMaximized).toBool())
        window.setWindowState(window.windowState() | Qt::WindowMaximized);
    window.installEventFilter(new TGeometrySaver(window, settings));
}

} // namespace zel::ui
