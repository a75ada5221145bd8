#pragma once
// The top bar of every page: a back (or cancel) button at the left, the title, and up to two
// buttons at the right.

#include <QWidget>

class QLabel;
class QToolButton;

class THeaderBar : public QWidget {
    Q_OBJECT
public:
    // The buttons get the given object names, so screens and tests find them by name.
    THeaderBar(const QString& leftName, const QString& titleName, QWidget* parent = nullptr);

    QToolButton* LeftButton() const { return FLeft; }
    // A title longer than the bar is shortened with "…"; the label keeps the whole text.
    QLabel* Title() const { return FTitle; }
    // Adds a button at the right, in order from the title outwards. An icon-only button needs its
    // (translated) help: the tooltip, and the name a screen reader says.
    QToolButton* AddRightButton(const QString& objectName, const QIcon& icon, const QString& text = {},
                                const QString& help = {});
    // The tooltip and spoken name of the back button.
    void SetBackHelp(const QString& help);
    // The tooltip and spoken name of an icon-only button.
    static void SetHelp(QToolButton* button, const QString& help);

private:
    QToolButton* FLeft;
    QLabel* FTitle;
};
