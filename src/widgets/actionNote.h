#pragma once
// A note that does not stop the user: one sentence and one button on a bar at the foot of a page,
// gone by itself after a few seconds, or as soon as whoever shows it hides it (the next move to
// another screen). The button runs the action once and hides the bar.

#include <QFrame>

#include <functional>

class QKeySequence;
class QLabel;
class QPushButton;
class QTimer;

class TActionNote : public QFrame {
    Q_OBJECT
public:
    // name: the bar's object name; its label is name + "Text", its button name + "Button".
    explicit TActionNote(const QString& name, QWidget* parent = nullptr);

    // key, when given, presses the button while the bar is shown: focus stays in the page above it.
    void Show(const QString& text, const QString& buttonText, std::function<void()> action, int seconds);
    void SetKey(const QKeySequence& key);
    void Dismiss();
    QString Text() const;
    QPushButton* Button() const { return btAction; }

private:
    QLabel* lbText;
    QPushButton* btAction;
    QTimer* FTimer;
    std::function<void()> FAction;
};
