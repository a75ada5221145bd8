#pragma once
// A one-line label that shortens its text with "…" when it has less room than the text needs,
// instead of cutting it off; text() stays the whole text. A title or a name from the unit can be
// longer than a portrait window is wide.

#include <QLabel>

class TElidedLabel : public QLabel {
    Q_OBJECT
public:
    explicit TElidedLabel(QWidget* parent = nullptr);

    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
};
