#pragma once
// One unit in the overview: a tick box for the actions, its name and how it is reached, its state,
// running scene, clock and history, and why its last job failed. Narrow, the facts stack under the
// name; wide, they stand in columns under the overview's column titles (NewColumnTitles).

#include "unitRowText.h"

#include <QWidget>

#include <optional>

class QCheckBox;
class QGridLayout;
class QLabel;
class QPushButton;
class TElidedLabel;

namespace zel::units {

class TUnitRow : public QWidget {
    Q_OBJECT
public:
    TUnitRow(const fleet::TKnownUnit& unit, TLang lang, QWidget* parent = nullptr);

    const fleet::TKnownUnit& Unit() const { return FUnit; }
    QCheckBox* TickBox() const { return ckTick; }
    bool Ticked() const;
    void SetTicked(bool ticked);
    void SetWide(bool wide);

    // The job on this unit is at stage (busy names what it does: checking, a backup, ...).
    void ShowBusy(const QString& busy);
    // The status run's answer.
    void ShowStatus(const fleet::TJobResult& result);
    // An action's answer: done, or why not, under the facts until the next action.
    void ShowActionResult(const QString& action, const fleet::TJobResult& result);
    const std::optional<fleet::TJobResult>& LastStatus() const { return FStatus; }
    QString ActionNote() const { return FActionNote; }
    // What the row of the same unit in the list before showed (its status, note and tick).
    void TakeOver(const TUnitRow& before);
    // The same unit, by any of the ways it is known (a hand-added address joins its ZEL ID later).
    bool SameUnit(const fleet::TKnownUnit& unit) const;
    // Every text again in the program's language now.
    void ShowTexts();

signals:
    void passwordAsked();
    void removeAsked();
    void tickedChanged();

private:
    void place();

    fleet::TKnownUnit FUnit;
    TLang FLang;
    bool FWide = false;
    QString FBusy;
    std::optional<fleet::TJobResult> FStatus;
    QString FActionNote;
    QGridLayout* FGrid;
    QCheckBox* ckTick;
    TElidedLabel* lbName;
    QLabel *lbReach, *lbState, *lbScene, *lbClock, *lbHistory, *lbFacts, *lbWhy;
    QPushButton *btPassword, *btRemove;
    QWidget* FButtons;
};

// The column titles above the rows in the wide arrangement, lined up with their columns.
QWidget* NewColumnTitles(const TLang& lang);

} // namespace zel::units
