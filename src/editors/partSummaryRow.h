#pragma once
// One line of the scenes editor's part overview: the part's number, the swatches of its colours
// and what it paints in words, shortened with "…" (the tooltip holds all of it). Clicking it, or
// Space while it has the focus, chooses the part; the part shown is drawn as chosen.

#include "scenePartTexts.h"

#include <QAbstractButton>

class TPartSummaryRow : public QAbstractButton {
    Q_OBJECT
public:
    TPartSummaryRow(int part, QWidget* parent = nullptr);

    void SetSummary(const zel::TPartSummary& summary);
    const zel::TPartSummary& Summary() const { return FSummary; }
    void SetCurrent(bool current);
    bool IsCurrent() const { return FCurrent; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int FPart;
    bool FCurrent = false;
    zel::TPartSummary FSummary;
};
