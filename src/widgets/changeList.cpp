#include "changeList.h"

#include "emptyState.h"

#include <QLabel>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextEdit>
#include <QVBoxLayout>

namespace {
constexpr int kLineGap = 7;
constexpr int kCardPadding = 8;

// "255 → 200": a line never starts with the arrow, so the old value stays beside it.
QString shown(const QString& line) {
    QString text = line;
    return text.replace(QStringLiteral(" → "), QStringLiteral("\u00a0→ "));
}
} // namespace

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

    // One document rather than a label per line: a thousand changes stay quick, and a name of
    // wide letters with no blank wraps anywhere instead of being cut at the card's edge.
    txChanges = new QTextEdit;
    txChanges->setObjectName(QStringLiteral("txChanges"));
    txChanges->setReadOnly(true);
    txChanges->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    txChanges->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    txChanges->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    txChanges->setFrameShape(QFrame::NoFrame);
    txChanges->setStyleSheet(QStringLiteral("QTextEdit { background: white; border-radius: 12px; }"));
    txChanges->document()->setDocumentMargin(kCardPadding + 4);
    column->addWidget(txChanges, 1);
    pnNoChanges = new TEmptyState(QStringLiteral("pnNoChanges"));
    column->addWidget(pnNoChanges, 1);
}

QString TChangeList::Summary() const { return lbSummary->text(); }

void TChangeList::ShowChanges(const QString& summary, const QStringList& lines, const QString& emptyText) {
    FLines = lines;
    lbSummary->setText(summary);
    txChanges->setVisible(!lines.isEmpty());
    pnNoChanges->SetText(lines.isEmpty() ? emptyText : QString());
    txChanges->clear();
    QTextCursor cursor(txChanges->document());
    QTextBlockFormat paragraph;
    paragraph.setBottomMargin(kLineGap);
    for (int i = 0; i < lines.size(); ++i) {
        if (i > 0)
            cursor.insertBlock(paragraph);
        else
            cursor.setBlockFormat(paragraph);
        cursor.insertText(shown(lines[i]));
    }
    txChanges->moveCursor(QTextCursor::Start);
    txChanges->verticalScrollBar()->setValue(0);
}
