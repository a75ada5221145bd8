#pragma once
// The bottom bar of a page: a row of buttons on the footer background, laid out from the left.
// When the captions do not fit side by side (a narrow window), the buttons stand one above the
// other, each the bar's width, so no caption is ever cut.

#include <QWidget>

class QBoxLayout;
class QPushButton;

class TFooterBar : public QWidget {
    Q_OBJECT
public:
    explicit TFooterBar(QWidget* parent = nullptr);

    // Appends a button with this object name and (already translated) caption.
    QPushButton* AddButton(const QString& objectName, const QString& caption);
    // Pushes the buttons added after it to the right.
    void AddStretch();

    QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    // The width the buttons need in one row.
    int rowWidth() const;

    QBoxLayout* FRow;
};
