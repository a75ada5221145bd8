#include "footerBar.h"

#include <QHBoxLayout>
#include <QPushButton>

TFooterBar::TFooterBar(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("BottomList"));
    setAttribute(Qt::WA_StyledBackground);
    setProperty("role", "footer");
    FRow = new QHBoxLayout(this);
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
