#pragma once
// A one-line label for texts that may be wider than the window (a folder path): it never widens its
// layout, shows "…" in the middle when short of room, and offers the whole text as its tool tip.

#include <QLabel>

class TElidedLabel : public QLabel {
    Q_OBJECT
public:
    explicit TElidedLabel(QWidget* parent = nullptr);
    void SetFullText(const QString& text);
    // What is on screen now, the "…" included.
    QString ShownText() const;

    QSize minimumSizeHint() const override;
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
};
