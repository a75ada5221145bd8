#pragma once
// A sentence that carries consequences (the unit restarts, remote controls are cut off): a
// warning icon beside the text, on a warning fill, wrapping to the width it is given. Plain hints
// stay plain labels; this is only for what the user must not miss.

#include <QFrame>

class QLabel;

class TWarningNote : public QFrame {
    Q_OBJECT
public:
    // The text's label carries textName, so a screen finds it as it found the label before.
    explicit TWarningNote(const QString& textName, const QString& text = {}, QWidget* parent = nullptr);

    void SetText(const QString& text);
    QString Text() const;
    QLabel* TextLabel() const { return FText; }

private:
    QLabel* FText;
};
