#include "accessibleNames.h"

#include "formColumns.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QBoxLayout>
#include <QCoreApplication>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QWidget>

namespace zel::ui {

namespace {

// A field a caption can name: it takes the focus and has no text of its own (a button, a check
// box say their caption).
bool isField(const QWidget* w) {
    return w && (w->focusPolicy() & Qt::TabFocus) == Qt::TabFocus && !qobject_cast<const QAbstractButton*>(w) &&
           !qobject_cast<const QLabel*>(w);
}

// A label that names what follows it: not a hint or a warning, which tell about the field.
QLabel* captionOf(QWidget* w) {
    auto* label = qobject_cast<QLabel*>(w);
    if (!label || !label->pixmap().isNull())
        return nullptr;
    const QString role = label->property("role").toString();
    return role == QLatin1String("hint") || role == QLatin1String("warning") ? nullptr : label;
}

bool named(const QWidget* field, const QList<QLabel*>& labels) {
    if (!field->accessibleName().isEmpty())
        return true;
    for (const QLabel* label : labels)
        if (label->buddy() == field)
            return true;
    return false;
}

// Marks a name copied from a caption: it follows the caption when the page is named again (the
// captions shown in another language).
constexpr char kFromCaption[] = "zelNameFromCaption";

void copyName(const QLabel* caption, QWidget* field) {
    field->setAccessibleName(caption->text());
    field->setProperty(kFromCaption, true);
}

void link(QLabel* caption, QWidget* field, const QList<QLabel*>& siblings) {
    if (!caption || !isField(field) || caption->parentWidget() != field->parentWidget() ||
        (caption->buddy() && caption->buddy() != field))
        return;
    if (field->property(kFromCaption).toBool()) {
        if (caption->buddy() == field)
            copyName(caption, field);
        return;
    }
    if (named(field, siblings))
        return;
    caption->setBuddy(field);
    // Some interfaces (a list's) read only the widget's own name, never its caption's.
    if (QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(field);
        iface && iface->text(QAccessible::Name).isEmpty())
        copyName(caption, field);
}

// A caption above a row that holds its field (a spin box beside its unit, a slider beside its
// number): a buddy must be a sibling, so the row's first unnamed field takes the caption's text.
void nameInside(const QLabel* caption, QWidget* row) {
    if (!caption || !row || isField(row) || caption->text().isEmpty())
        return;
    for (QWidget* w : row->findChildren<QWidget*>())
        if (isField(w) && !w->focusProxy() && (w->accessibleName().isEmpty() || w->property(kFromCaption).toBool())) {
            copyName(caption, w);
            return;
        }
}

// A column or row, or a form's blocks, read in the order they were added.
void linkBox(const QLayout* box, const QList<QLabel*>& labels) {
    QLabel* caption = nullptr;
    for (int i = 0; i < box->count(); ++i) {
        QLayoutItem* item = box->itemAt(i);
        if (item->spacerItem())
            continue; // a gap between a caption and its field
        QWidget* w = item->widget();
        link(caption, w, labels);
        nameInside(caption, w);
        caption = captionOf(w);
    }
}

void linkGrid(QGridLayout* grid, const QList<QLabel*>& labels) {
    for (int row = 0; row < grid->rowCount(); ++row)
        for (int column = 0; column < grid->columnCount(); ++column) {
            QLayoutItem* item = grid->itemAtPosition(row, column);
            QLabel* caption = item ? captionOf(item->widget()) : nullptr;
            if (!caption)
                continue;
            for (const QPoint next : {QPoint(column + 1, row), QPoint(column, row + 1)})
                if (QLayoutItem* field = grid->itemAtPosition(next.y(), next.x()); field && isField(field->widget())) {
                    link(caption, field->widget(), labels);
                    break;
                }
        }
}

constexpr char kActsAsButton[] = "zelActsAsButton";

// Pressed by a screen reader as the keyboard presses it: Space.
class TPressableAccessible : public QAccessibleWidget {
public:
    explicit TPressableAccessible(QWidget* w) : QAccessibleWidget(w, QAccessible::Button) {}

    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString& action) override {
        if (action != pressAction() || !widget()->isEnabled())
            return;
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
        QCoreApplication::sendEvent(widget(), &press);
        QCoreApplication::sendEvent(widget(), &release);
    }
};

QAccessibleInterface* pressableFactory(const QString&, QObject* object) {
    if (object && object->isWidgetType() && object->property(kActsAsButton).toBool())
        return new TPressableAccessible(static_cast<QWidget*>(object));
    return nullptr;
}

} // namespace

void ActsAsButton(QWidget* widget) {
    static const bool installed = (QAccessible::installFactory(pressableFactory), true);
    Q_UNUSED(installed);
    widget->setProperty(kActsAsButton, true);
}

void NameFieldsByCaptions(QWidget* page) {
    const QList<QLabel*> labels = page->findChildren<QLabel*>();
    QList<QLayout*> layouts = page->findChildren<QLayout*>();
    if (page->layout() && !layouts.contains(page->layout()))
        layouts.prepend(page->layout());
    for (QLayout* layout : layouts) {
        if (auto* grid = qobject_cast<QGridLayout*>(layout))
            linkGrid(grid, labels);
        else if (qobject_cast<QBoxLayout*>(layout) || dynamic_cast<TFormColumns*>(layout))
            linkBox(layout, labels);
    }
}

} // namespace zel::ui
