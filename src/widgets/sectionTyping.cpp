#include "sectionTyping.h"

#include <QDateTimeEdit>
#include <QEvent>
#include <QTimer>

namespace zel::ui {

namespace {

const char* const kHalfTyped = "halfTyped";

bool showsIncomplete(const QDateTimeEdit* edit) {
    return edit->text() != edit->dateTime().toString(edit->displayFormat());
}

class TSectionSelector : public QObject {
public:
    explicit TSectionSelector(QDateTimeEdit* edit) : QObject(edit), FEdit(edit) {}

    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::FocusOut)
            FEdit->setProperty(kHalfTyped, showsIncomplete(FEdit)); // before the field completes it
        if (event->type() == QEvent::KeyPress)
            FEdit->setProperty(kHalfTyped, false);
        if (event->type() == QEvent::FocusIn || event->type() == QEvent::MouseButtonRelease)
            // After the field has placed its cursor for the click or the focus.
            QTimer::singleShot(0, FEdit, [edit = FEdit] { edit->setSelectedSection(edit->currentSection()); });
        return false;
    }

private:
    QDateTimeEdit* FEdit;
};

} // namespace

bool IsHalfTyped(const QDateTimeEdit* edit) { return showsIncomplete(edit) || edit->property(kHalfTyped).toBool(); }

void TypeOverSections(QDateTimeEdit* edit) {
    auto* selector = new TSectionSelector(edit);
    edit->installEventFilter(selector);
    // Clicks land on the text line inside the field.
    for (QObject* child : edit->children())
        if (child->isWidgetType())
            child->installEventFilter(selector);
}

} // namespace zel::ui
