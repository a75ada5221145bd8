/*
 * Lays the edit page's screens into three columns inside one horizontal row: the side menus, the
 * list and the main place. Place works out the screens wanted now, takes out and hides those
 * placed before but not wanted, and puts each wanted screen into its column at that column's
 * width. It shows each rule only when the column on its left holds something and records the
 * screens in FPlaced as QPointers, so a deleted screen reads as null. Columns reads FPlaced back,
 * leaving out null and hidden screens.
 */
#include "editColumns.h"

#include "emptyState.h"
#include "phoneStyle.h"

#include <QBoxLayout>
#include <QFrame>

namespace {

QVBoxLayout* newColumn() {
    // Zero margins and spacing let the columns meet edge to edge; only the rules separate them.
    auto* column = new QVBoxLayout;
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    return column;
}

QFrame* newRule() {
    auto* rule = new QFrame;
    rule->setFrameShape(QFrame::VLine);
    rule->setProperty("role", "columnRule");
    rule->setFixedWidth(1);
    // Starts hidden; Place shows it only when the column on its left is in use.
    rule->hide();
    return rule;
}

// A screen in a side column keeps that column's width; in the editor's place it takes the room.
void sizeFor(QWidget* widget, int width) {
    // Main is placed with width 0, which lifts the fixed width a side or list column may have set
    // earlier by resetting both the minimum and the maximum.
    if (width > 0) {
        widget->setFixedWidth(width);
    } else {
        widget->setMinimumWidth(0);
        widget->setMaximumWidth(QWIDGETSIZE_MAX);
    }
}

} // namespace

TEditColumns::TEditColumns(QWidget* parent) : QWidget(parent) {
    FRow = new QHBoxLayout(this);
    FRow->setContentsMargins(0, 0, 0, 0);
    FRow->setSpacing(0);
    FSide = newColumn();
    FList = newColumn();
    FMain = newColumn();
    FSideRule = newRule();
    FListRule = newRule();
    FRow->addLayout(FSide);
    FRow->addWidget(FSideRule);
    FRow->addLayout(FList);
    FRow->addWidget(FListRule);
    // Only the main column gets stretch, so it takes whatever width the fixed-width columns leave.
    FRow->addLayout(FMain, 1);
    FHint = new TEmptyState(QStringLiteral("pnEditHint"), this);
    // The hint is parented to this widget but sits in no column until Place names it as main.
    FHint->hide();
}

void TEditColumns::takeOut(QWidget* widget) {
    // The page stays its parent, so nothing in it is rebuilt.
    FSide->removeWidget(widget);
    // A layout that does not hold the widget ignores removeWidget, so calling all three is
    // harmless.
    FList->removeWidget(widget);
    FMain->removeWidget(widget);
}

void TEditColumns::placeIn(QVBoxLayout* column, const QList<QWidget*>& widgets, int width) {
    for (QWidget* widget : widgets) {
        // Taking the screen out first keeps it from being listed in two columns when it moves
        // between them.
        takeOut(widget);
        sizeFor(widget, width);
        // Each screen gets stretch 1, so menus stacked in the side column share its height
        // equally.
        column->addWidget(widget, 1);
        widget->show();
    }
}

void TEditColumns::Place(const TPlaces& places) {
    QList<QWidget*> now = places.side;
    if (places.list)
        now.append(places.list);
    if (places.main)
        now.append(places.main);
    // Null pointers are skipped: a screen deleted since the last Place needs no hiding.
    for (const QPointer<QWidget>& before : std::as_const(FPlaced))
        if (before && !now.contains(before.data())) {
            takeOut(before);
            before->hide();
        }
    placeIn(FSide, places.side, zel::ui::kSidePaneWidth);
    placeIn(FList, places.list ? QList<QWidget*>{places.list} : QList<QWidget*>{}, zel::ui::kListPaneWidth);
    placeIn(FMain, places.main ? QList<QWidget*>{places.main} : QList<QWidget*>{}, 0);
    FSideRule->setVisible(!places.side.isEmpty());
    FListRule->setVisible(places.list != nullptr);
    // FPlaced is rebuilt as side screens top to bottom, then list, then main, which is the
    // left-to-right order Columns returns.
    FPlaced.clear();
    for (QWidget* widget : now)
        FPlaced.append(widget);
}

QList<QWidget*> TEditColumns::Columns() const {
    QList<QWidget*> columns;
    for (const QPointer<QWidget>& widget : FPlaced)
        if (widget && widget->isVisible())
            columns.append(widget);
    return columns;
}
