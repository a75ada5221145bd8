#include "lineEditCase.h"

#include <QLineEdit>

namespace zel::ui {

void ForceCase(QLineEdit* edit, LetterCase letterCase) {
    QObject::connect(edit, &QLineEdit::textEdited, edit, [edit, letterCase](const QString& text) {
        const QString converted = letterCase == LetterCase::Lower ? text.toLower() : text.toUpper();
        if (converted == text)
            return;
        const int cursor = edit->cursorPosition();
        edit->setText(converted); // emits textChanged, so change tracking sees the final text
        edit->setCursorPosition(cursor);
    });
}

} // namespace zel::ui
