#pragma once
// The bottom bar of a page: a row of buttons on the footer background, laid out from the left.

#include <QWidget>

class QHBoxLayout;
class QPushButton;

class TFooterBar : public QWidget {
    Q_OBJECT
public:
    explicit TFooterBar(QWidget* parent = nullptr);

    // Appends a button with this object name and (already translated) caption.
    QPushButton* AddButton(const QString& objectName, const QString& caption);
    // Pushes the buttons added after it to the right.
    void AddStretch();

private:
    QHBoxLayout* FRow;
};
