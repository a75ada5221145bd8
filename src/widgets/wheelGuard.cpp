#include "wheelGuard.h"

#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QPointer>
#include <QScrollArea>
#include <QScrollBar>
#include <QWheelEvent>

namespace zel::ui {

namespace {

const char* const kWheelScrollsPage = "wheelScrollsPage";

// The number field, slider or list that a widget belongs to (the text line inside a spin box is its own
// widget), or nullptr.
QWidget* valueField(QObject* object) {
    for (auto* w = qobject_cast<QWidget*>(object); w; w = w->parentWidget()) {
        if (qobject_cast<QAbstractSpinBox*>(w) || qobject_cast<QComboBox*>(w) ||
            (qobject_cast<QAbstractSlider*>(w) && !qobject_cast<QScrollBar*>(w)))
            return w;
        if (w->isWindow())
            break;
    }
    return nullptr;
}

QScrollArea* guardedPage(const QWidget* field) {
    for (QWidget* w = field->parentWidget(); w; w = w->parentWidget())
        if (auto* area = qobject_cast<QScrollArea*>(w); area && area->property(kWheelScrollsPage).toBool())
            return area;
    return nullptr;
}

// One filter for the whole program: fields made after the page still follow the rule.
class TWheelGuard : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Polish || event->type() == QEvent::Show) {
            // A field that the wheel may focus would take the focus first and then the value.
            if (auto* field = qobject_cast<QWidget*>(watched);
                field && field == valueField(watched) && (field->focusPolicy() & Qt::WheelFocus) == Qt::WheelFocus &&
                guardedPage(field))
                field->setFocusPolicy(Qt::StrongFocus);
            return false;
        }
        if (event->type() != QEvent::Wheel)
            return false;
        QWidget* field = valueField(watched);
        if (!field || field->hasFocus() || field->isAncestorOf(QApplication::focusWidget()))
            return false;
        QScrollArea* page = guardedPage(field);
        if (!page)
            return false;
        // The page's scroll bar takes the turn of the wheel as it would over any other spot.
        QApplication::sendEvent(page->verticalScrollBar(), event);
        return true;
    }
};

} // namespace

void KeepWheelForPage(QScrollArea* area) {
    static QPointer<TWheelGuard> guard;
    if (!guard) {
        guard = new TWheelGuard(qApp);
        qApp->installEventFilter(guard);
    }
    area->setProperty(kWheelScrollsPage, true);
}

} // namespace zel::ui
