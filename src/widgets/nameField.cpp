/*
 * Sets up name fields with a length cap and a validator that strips characters IsStorableChar
 * rejects, and doubles '&' when a name becomes a caption.
 */
#include "nameField.h"

#include "fixedText.h"

#include <QLineEdit>
#include <QValidator>

namespace zel::ui {

namespace {

class TStorableTextValidator : public QValidator {
public:
    using QValidator::QValidator;

    State validate(QString& input, int& pos) const override {
        QString kept;
        kept.reserve(input.size());
        // Each dropped character before the cursor moves it back one: "ab#c" at pos 3, with the
        // '#' dropped, gives "abc" at pos 2.
        int keptPos = pos;
        for (qsizetype i = 0; i < input.size(); ++i) {
            if (IsStorableChar(input[i]))
                kept += input[i];
            else if (i < pos)
                --keptPos;
        }
        input = kept;
        pos = keptPos;
        return Acceptable;
    }
};

} // namespace

void MakeNameField(QLineEdit* edit, int width) {
    edit->setMaxLength(width);
    edit->setValidator(new TStorableTextValidator(edit));
}

QString AsCaption(const QString& name) {
    QString caption = name;
    // "R&B" becomes "R&&B", which a button shows as one '&'.
    return caption.replace(QLatin1Char('&'), QStringLiteral("&&"));
}

} // namespace zel::ui
