#pragma once
// The edit page's columns. Narrow, the page shows one screen. Wide, it keeps side by side the two
// menus, the table list and the screen being edited, with a hint in the editor's place while the
// screen shown is a menu or a list. The screens are the same in both: only their places change,
// so nothing typed into them is lost when the window crosses the width.

#include <QList>
#include <QPointer>
#include <QWidget>

class QFrame;
class QHBoxLayout;
class QVBoxLayout;
class TEmptyState;

class TEditColumns : public QWidget {
    Q_OBJECT
public:
    explicit TEditColumns(QWidget* parent = nullptr);

    struct TPlaces {
        QList<QWidget*> side; // the menus, top to bottom
        QWidget* list = nullptr;
        QWidget* main = nullptr; // the screen edited, or Hint()
    };
    // Shows what places names where it names it; a screen placed before and not now is hidden.
    void Place(const TPlaces& places);
    // What takes the editor's place while the screen shown is beside it.
    TEmptyState* Hint() const { return FHint; }
    // The columns shown, left to right, for the keys that go from one to the next.
    QList<QWidget*> Columns() const;

private:
    // Takes a screen out of whichever column holds it.
    void takeOut(QWidget* widget);
    void placeIn(QVBoxLayout* column, const QList<QWidget*>& widgets, int width);

    QHBoxLayout* FRow;
    QVBoxLayout* FSide;
    QVBoxLayout* FList;
    QVBoxLayout* FMain;
    QFrame* FSideRule;
    QFrame* FListRule;
    TEmptyState* FHint;
    QList<QPointer<QWidget>> FPlaced;
};
