#pragma once
// What a widget or a list's delegate actually draws as text: each run of text with the rectangle
// it covers, caught from the painter rather than guessed from the widget's settings, so a delegate
// that paints its own rows is measured the same way as one of Qt's.

#include <QList>
#include <QRectF>
#include <QString>

class QAbstractItemView;
class QModelIndex;
class QWidget;

namespace zelrtest {

struct DrawnText {
    QString text;
    QRectF area; // in the coordinates of what was painted (the widget, or the view's viewport)
};

// The texts the widget draws when it paints itself (its children left out).
QList<DrawnText> TextsDrawnBy(QWidget* widget);
// The texts the view's delegate draws for the row of index, where the view shows it.
QList<DrawnText> TextsDrawnFor(const QAbstractItemView* view, const QModelIndex& index);

} // namespace zelrtest
