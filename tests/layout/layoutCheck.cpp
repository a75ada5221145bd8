#include "layoutCheck.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>

namespace zelrtest {

namespace {

bool isChecked(const QWidget* w) {
    return qobject_cast<const QLabel*>(w) || qobject_cast<const QAbstractButton*>(w) ||
           qobject_cast<const QLineEdit*>(w) || qobject_cast<const QAbstractSpinBox*>(w) ||
           qobject_cast<const QComboBox*>(w);
}

// The widget a control must lie within: the content of its scroll area, else the window.
const QWidget* boundsOf(const QWidget* w, const QWidget* window) {
    for (const QWidget* p = w->parentWidget(); p && p != window; p = p->parentWidget())
        if (auto* scroll =
                qobject_cast<const QScrollArea*>(p->parentWidget() ? p->parentWidget()->parentWidget() : nullptr);
            scroll && scroll->widget() == p)
            return p;
    return window;
}

bool insideView(const QWidget* w, const QWidget* window) {
    for (const QWidget* p = w->parentWidget(); p && p != window; p = p->parentWidget())
        if (qobject_cast<const QAbstractItemView*>(p) || qobject_cast<const QAbstractSpinBox*>(p) ||
            qobject_cast<const QComboBox*>(p) || qobject_cast<const QLineEdit*>(p))
            return true;
    return false;
}

QString describe(const QWidget* w) {
    QString text;
    if (auto* label = qobject_cast<const QLabel*>(w))
        text = label->text();
    else if (auto* button = qobject_cast<const QAbstractButton*>(w))
        text = button->text();
    return QStringLiteral("%1 %2 \"%3\"")
        .arg(QString::fromLatin1(w->metaObject()->className()), w->objectName(), text.left(40));
}

QString sizeText(QSize s) { return QStringLiteral("%1x%2").arg(s.width()).arg(s.height()); }

// The room the control's content needs, or an empty size when it may take any.
QString clipping(const QWidget* w) {
    if (w->property("elided").toBool())
        return {};
    if (auto* label = qobject_cast<const QLabel*>(w)) {
        if (label->text().isEmpty())
            return {};
        if (label->wordWrap()) {
            const int needed = label->heightForWidth(label->width());
            return needed > label->height() ? QStringLiteral("needs height %1, has %2").arg(needed).arg(label->height())
                                            : QString();
        }
        const QSize needed = label->sizeHint();
        if (needed.width() > label->width() || needed.height() > label->height())
            return QStringLiteral("needs %1, has %2").arg(sizeText(needed), sizeText(label->size()));
        return {};
    }
    if (qobject_cast<const QAbstractButton*>(w) || qobject_cast<const QAbstractSpinBox*>(w) ||
        qobject_cast<const QComboBox*>(w) || qobject_cast<const QLineEdit*>(w)) {
        // A line edit scrolls its text; only its height must hold a line.
        const QSize needed = qobject_cast<const QLineEdit*>(w)         ? QSize(0, w->minimumSizeHint().height())
                             : qobject_cast<const QAbstractButton*>(w) ? w->sizeHint()
                                                                       : w->minimumSizeHint();
        if (needed.width() > w->width() || needed.height() > w->height())
            return QStringLiteral("needs %1, has %2").arg(sizeText(needed), sizeText(w->size()));
    }
    return {};
}

} // namespace

QStringList LayoutFaults(QWidget* window) {
    QStringList faults;
    QList<const QWidget*> checked;
    for (const QWidget* w : window->findChildren<QWidget*>()) {
        if (!w->isVisible() || w->window() != window || !isChecked(w) || insideView(w, window))
            continue;
        checked.append(w);
        const QWidget* bounds = boundsOf(w, window);
        const QRect inBounds(w->mapTo(bounds, QPoint(0, 0)), w->size());
        if (!bounds->rect().contains(inBounds))
            faults << QStringLiteral("%1 lies outside the %2")
                          .arg(describe(w), bounds == window ? "window" : "scroll area");
        if (const QString clip = clipping(w); !clip.isEmpty())
            faults << QStringLiteral("%1 is clipped: %2").arg(describe(w), clip);
    }
    for (int i = 0; i < checked.size(); ++i)
        for (int j = i + 1; j < checked.size(); ++j)
            if (checked[i]->parentWidget() == checked[j]->parentWidget() &&
                checked[i]->geometry().intersects(checked[j]->geometry()))
                faults << QStringLiteral("%1 overlaps %2").arg(describe(checked[i]), describe(checked[j]));
    return faults;
}

QStringList UnnamedIconButtons(QWidget* window) {
    QStringList faults;
    for (const QAbstractButton* button : window->findChildren<QAbstractButton*>())
        if (button->isVisible() && !insideView(button, window) && button->text().isEmpty() &&
            !button->icon().isNull() && (button->toolTip().isEmpty() || button->accessibleName().isEmpty()))
            faults << describe(button) + QStringLiteral(" has no tooltip or accessible name");
    return faults;
}

} // namespace zelrtest
