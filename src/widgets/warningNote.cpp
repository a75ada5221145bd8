/*
 * Builds the warning frame as one row: a fixed-size warning icon held to the top, beside a
 * wrapping label that takes all spare width and holds the text that SetText and Text work on.
 */
#include "warningNote.h"

#include "uiIcons.h"

#include <QHBoxLayout>
#include <QLabel>

namespace {
constexpr int kIconSide = 20;
}

TWarningNote::TWarningNote(const QString& textName, const QString& text, QWidget* parent) : QFrame(parent) {
    // The frame and the icon get names derived from textName, so only the text label carries
    // textName itself.
    setObjectName(textName + QStringLiteral("Warning"));
    setProperty("role", "warning");
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(10, 8, 10, 8);
    row->setSpacing(8);
    auto* icon = new QLabel;
    icon->setObjectName(textName + QStringLiteral("Icon"));
    icon->setPixmap(zel::ui::NamedIcon(QStringLiteral("warning")).pixmap(kIconSide, kIconSide));
    icon->setFixedSize(kIconSide, kIconSide);
    row->addWidget(icon, 0, Qt::AlignTop);
    FText = new QLabel(text);
    FText->setObjectName(textName);
    FText->setWordWrap(true);
    FText->setTextInteractionFlags(Qt::NoTextInteraction);
    row->addWidget(FText, 1);
}

void TWarningNote::SetText(const QString& text) { FText->setText(text); }

QString TWarningNote::Text() const { return FText->text(); }
