#include "headerBar.h"

#include "uiIcons.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>

THeaderBar::THeaderBar(const QString& leftName, const QString& titleName, QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("HeaderList"));
    setAttribute(Qt::WA_StyledBackground);
    setProperty("role", "header");
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->setSpacing(4);

    FLeft = new QToolButton(this);
    FLeft->setObjectName(leftName);
    FLeft->setIcon(zel::ui::NamedIcon(QStringLiteral("back")));
    FLeft->setIconSize({24, 24});
    FLeft->setProperty("role", "header");
    FLeft->setCursor(Qt::PointingHandCursor);
    layout->addWidget(FLeft);

    FTitle = new QLabel(this);
    FTitle->setObjectName(titleName);
    FTitle->setProperty("role", "title");
    FTitle->setAlignment(Qt::AlignCenter);
    FTitle->setMinimumWidth(1);
    layout->addWidget(FTitle, 1);
}

QToolButton* THeaderBar::AddRightButton(const QString& objectName, const QIcon& icon, const QString& text) {
    auto* button = new QToolButton(this);
    button->setObjectName(objectName);
    button->setIcon(icon);
    button->setIconSize({24, 24});
    button->setText(text);
    button->setToolButtonStyle(text.isEmpty() ? Qt::ToolButtonIconOnly : Qt::ToolButtonTextOnly);
    button->setProperty("role", "header");
    button->setCursor(Qt::PointingHandCursor);
    layout()->addWidget(button);
    return button;
}
