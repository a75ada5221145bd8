#pragma once
// A one-line label for a text that may be wider than its room (a title, a name from the unit, a
// folder path): it never widens its layout. Short of room it first takes a slightly smaller font,
// then shortens the text with "…" - at the end, or in the middle for a path, whose both ends tell
// where it is. text() stays the whole text, and the tool tip always holds it too, however the text
// was set.

#include <QLabel>

class TElidedLabel : public QLabel {
    Q_OBJECT
public:
    explicit TElidedLabel(QWidget* parent = nullptr, Qt::TextElideMode mode = Qt::ElideRight);
    // Sets the text; the tool tip follows at once (with QLabel::setText, when it is next drawn).
    void SetFullText(const QString& text);
    // What is on screen now, the "…" included.
    QString ShownText() const;
    // The font it is drawn in now: its own, or a little smaller when that lets the whole text fit.
    QFont ShownFont() const;

    QSize minimumSizeHint() const override;
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Qt::TextElideMode FMode;
};
