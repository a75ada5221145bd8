/*
 * Lays a footer's buttons in one box layout whose direction follows the bar's width. On each
 * resize the bar compares its width with what the visible buttons need side by side and stacks
 * them top to bottom when that does not fit. minimumSizeHint lets the bar shrink to its widest
 * button, so it can reach the stacked form.
 */
#include "footerBar.h"

#include <QBoxLayout>
#include <QPushButton>

#include <algorithm>

TFooterBar::TFooterBar(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("BottomList"));
    setAttribute(Qt::WA_StyledBackground);
    setProperty("role", "footer");
    FRow = new QBoxLayout(QBoxLayout::LeftToRight, this);
    FRow->setContentsMargins(12, 8, 12, 8);
}

QPushButton* TFooterBar::AddButton(const QString& objectName, const QString& caption) {
    auto* button = new QPushButton(caption);
    button->setObjectName(objectName);
    button->setCursor(Qt::PointingHandCursor);
    FRow->addWidget(button);
    return button;
}

void TFooterBar::AddStretch() { FRow->addStretch(1); }

// Sums the side margins, each visible direct-child button's preferred width and one spacing
// between neighbours: three 80 px buttons with spacing 6 give 24 + 240 + 12 = 276.
int TFooterBar::rowWidth() const {
    const QMargins m = FRow->contentsMargins();
    int width = m.left() + m.right();
    int buttons = 0;
    for (const QPushButton* button : findChildren<QPushButton*>(Qt::FindDirectChildrenOnly)) {
        if (button->isHidden())
            continue;
        width += button->sizeHint().width();
        ++buttons;
    }
    return width + std::max(0, buttons - 1) * FRow->spacing();
}

// Narrow enough for the widest single button: the bar never asks for the row's width, it
// stacks the buttons instead.
QSize TFooterBar::minimumSizeHint() const {
    const QMargins m = FRow->contentsMargins();
    int widest = 0;
    for (const QPushButton* button : findChildren<QPushButton*>(Qt::FindDirectChildrenOnly))
        widest = std::max(widest, button->sizeHint().width());
    return {widest + m.left() + m.right(), QWidget::minimumSizeHint().height()};
}

void TFooterBar::resizeEvent(QResizeEvent* event) {
    // The direction is set before the base resize handling, so the layout places the buttons in
    // the new direction.
    const auto direction = width() >= rowWidth() ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom;
    if (FRow->direction() != direction)
        FRow->setDirection(direction);
    QWidget::resizeEvent(event);
}
