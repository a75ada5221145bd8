#include "lineEditCase.h"

#include <QLineEdit>

namespace zel::ui {

// Letter by letter, and only where the other case is still one Latin-1 character: "ÿ" has its
// capital outside Latin-1 and "ß" none of its own, so both stay as typed, which a name of the
// image can still hold.
QString InCase(const QString& text, LetterCase letterCase) {
    QString result = text;
    for (QChar& c : result) {
        const QChar other = letterCase == LetterCase::Lower ? c.toLower() : c.toUpper();
        if (c.unicode() > 0xFF || other.unicode() <= 0xFF)
            c = other;
    }
    return result;
}

void ForceCase(QLineEdit* edit, LetterCase letterCase) {
    QObject::connect(edit, &QLineEdit::textEdited, edit, [edit, letterCase](const QString& text) {
        const QString result = InCase(text, letterCase);
        if (result == text)
            return;
        const int cursor = edit->cursorPosition();
        edit->setText(result); // emits textChanged, so change tracking sees the final text
        edit->setCursorPosition(cursor);
    });
}

} // namespace zel::ui
