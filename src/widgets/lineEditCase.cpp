#include "lineEditCase.h"

#include <QLineEdit>

namespace zel::ui {

QString InCase(const QString& text, LetterCase letterCase) {
    return letterCase == LetterCase::Lower ? text.toLower() : text.toUpper();
}

void ForceCase(QLineEdit* edit, LetterCase letterCase) {
    QObject::connect(edit, &QLineEdit::textEdited, edit, [edit, letterCase](const QString& text) {
        const QString converted = InCase(text, letterCase);
        if (converted == text)
            return;
        const int cursor = edit->cursorPosition();
        edit->setText(converted); // emits textChanged, so change tracking sees the final text
        edit->setCursorPosition(cursor);
    });
}

} // namespace zel::ui
