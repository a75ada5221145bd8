#include "changeList.h"

#include "verticalScrollArea.h"

#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

TChangeList::TChangeList(QWidget* parent) : QWidget(parent) {
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(8);
    lbSummary = new QLabel;
    lbSummary->setObjectName(QStringLiteral("lbSummary"));
    lbSummary->setWordWrap(true);
    QFont bold = lbSummary->font();
    bold.setBold(true);
    lbSummary->setFont(bold);
    column->addWidget(lbSummary);

    auto* card = new QWidget;
    card->setObjectName(QStringLiteral("changeCard"));
    card->setStyleSheet(QStringLiteral("#changeCard { background: white; border-radius: 12px; }"));
    FRows = new QVBoxLayout(card);
    FRows->setContentsMargins(12, 4, 12, 4);
    FRows->setSpacing(0);
    FArea = zel::ui::NewVerticalScrollArea(QStringLiteral("sbChanges"), card);
    // The list is read, not edited: the focus lets the keys scroll it.
    FArea->setFocusPolicy(Qt::StrongFocus);
    column->addWidget(FArea, 1);
}

QString TChangeList::Summary() const { return lbSummary->text(); }

void TChangeList::ShowChanges(const QString& summary, const QStringList& lines) {
    FLines = lines;
    lbSummary->setText(summary);
    while (QLayoutItem* item = FRows->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    for (int i = 0; i < lines.size(); ++i) {
        auto* line = new QLabel(lines[i]);
        line->setObjectName(QStringLiteral("lbChange%1").arg(i));
        line->setWordWrap(true);
        line->setTextInteractionFlags(Qt::TextSelectableByMouse);
        // A hairline between the lines, none under the last.
        line->setStyleSheet(i + 1 < lines.size() ? QStringLiteral("padding: 8px 0; border-bottom: 1px solid #e6e9ee;")
                                                 : QStringLiteral("padding: 8px 0;"));
        FRows->addWidget(line);
    }
    FRows->addStretch(1);
    FArea->verticalScrollBar()->setValue(0);
}
