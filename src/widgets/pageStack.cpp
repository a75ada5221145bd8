#include "pageStack.h"

TPageStack::TPageStack(QWidget* parent) : QStackedWidget(parent) {
    // The layout around asks again for the size of the page now shown.
    connect(this, &QStackedWidget::currentChanged, this, [this] { updateGeometry(); });
}

QSize TPageStack::sizeHint() const {
    const QWidget* page = currentWidget();
    return page ? page->sizeHint().expandedTo(page->minimumSize()) : QStackedWidget::sizeHint();
}

QSize TPageStack::minimumSizeHint() const {
    const QWidget* page = currentWidget();
    return page ? page->minimumSizeHint().expandedTo(page->minimumSize()) : QStackedWidget::minimumSizeHint();
}
