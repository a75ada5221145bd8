#pragma once
// A one-line label that, when it has less room than its text needs, first takes a slightly smaller
// font and then shortens the text with "…", instead of cutting it off; text() stays the whole text. A title or a name
// from the unit can be longer than a portrait window is wide.

#include <QLabel>

class TElidedLabel : public QLabel {
    Q_OBJECT
public:
    explicit TElidedLabel(QWidget* parent = nullptr);

    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
};
