/*
 * Builds a page's top bar. The left button gets the shared "back" icon and the Back key role. The
 * title is centred and takes the spare width. Right buttons are appended in call order. Each
 * button carries the "header" role property, which style sheets and the keyboard code match on.
 * Help text sets both the tooltip and the name a screen reader speaks.
 */
#include "headerBar.h"

#include "elidedLabel.h"
#include "keyboardNavigation.h"
#include "uiIcons.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>

THeaderBar::THeaderBar(const QString& leftName, const QString& titleName, QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("HeaderList"));
    // A plain QWidget subclass paints a style-sheet background only with this attribute.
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
    // With this role, Escape and Alt+Left click the button through the page keys.
    zel::ui::SetKeyRole(FLeft, zel::ui::KeyRole::Back);
    layout->addWidget(FLeft);

    FTitle = new TElidedLabel(this);
    FTitle->setObjectName(titleName);
    FTitle->setProperty("role", "title");
    FTitle->setAlignment(Qt::AlignCenter);
    // Stretch 1 lets the title take the width the buttons leave, so buttons added later end up at
    // the right edge.
    layout->addWidget(FTitle, 1);
}

void THeaderBar::SetHelp(QToolButton* button, const QString& help) {
    button->setToolTip(help);
    button->setAccessibleName(help);
}

void THeaderBar::SetBackHelp(const QString& help) { SetHelp(FLeft, help); }

QToolButton* THeaderBar::AddRightButton(const QString& objectName, const QIcon& icon, const QString& text,
                                        const QString& help) {
    auto* button = new QToolButton(this);
    button->setObjectName(objectName);
    button->setIcon(icon);
    button->setIconSize({24, 24});
    button->setText(text);
    // With text the button shows only the text and not the icon; with no text it shows only the
    // icon.
    button->setToolButtonStyle(text.isEmpty() ? Qt::ToolButtonIconOnly : Qt::ToolButtonTextOnly);
    button->setProperty("role", "header");
    button->setCursor(Qt::PointingHandCursor);
    // Empty help leaves the tooltip and the accessible name untouched.
    if (!help.isEmpty())
        SetHelp(button, help);
    // layout() is the QHBoxLayout from the constructor, so the call order is the left-to-right
    // order.
    layout()->addWidget(button);
    return button;
}
