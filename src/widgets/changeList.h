#pragma once
// What changes between two configurations, as a page shows it: a summary on top ("12
// alterações: Cores (3), Cena (2)") and every change below it, one paragraph each, in a white card
// that scrolls. A long name with no blank in it wraps too, rather than running off the card. With
// the focus on it, the arrows, Page Up/Down, Home and End move through it, and the text can be
// selected and copied.

#include <QStringList>
#include <QWidget>

class QLabel;
class QTextEdit;
class TEmptyState;

class TChangeList : public QWidget {
    Q_OBJECT
public:
    explicit TChangeList(QWidget* parent = nullptr);

    // With no line, the card gives way to emptyText (an icon and the sentence); with no
    // emptyText either, the summary stands alone.
    void ShowChanges(const QString& summary, const QStringList& lines, const QString& emptyText = {});
    // What it shows, for the screens' tests.
    QString Summary() const;
    const QStringList& Lines() const { return FLines; }

private:
    QLabel* lbSummary;
    QTextEdit* txChanges;
    TEmptyState* pnNoChanges;
    QStringList FLines;
};
