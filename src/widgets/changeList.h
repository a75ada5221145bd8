#pragma once
// What changes between two configurations, as a page shows it: a summary on top ("12
// alterações: Cores (3), Cena (2)") and every change below it, one wrapped line each, in a white
// card that scrolls. With the focus on it, the arrows, Page Up/Down, Home and End scroll it.

#include <QStringList>
#include <QWidget>

class QLabel;
class QScrollArea;
class QVBoxLayout;

class TChangeList : public QWidget {
    Q_OBJECT
public:
    explicit TChangeList(QWidget* parent = nullptr);

    void ShowChanges(const QString& summary, const QStringList& lines);
    // What it shows, for the screens' tests.
    QString Summary() const;
    const QStringList& Lines() const { return FLines; }

private:
    QLabel* lbSummary;
    QScrollArea* FArea;
    QVBoxLayout* FRows;
    QStringList FLines;
};
