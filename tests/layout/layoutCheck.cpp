#include "layoutCheck.h"

#include "drawnText.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QScrollArea>
#include <QStyleOptionComboBox>
#include <QStyleOptionFrame>
#include <QTableView>
#include <QToolTip>
#include <QTreeView>

#include <algorithm>

namespace zelrtest {

namespace {

bool isChecked(const QWidget* w) {
    return qobject_cast<const QLabel*>(w) || qobject_cast<const QAbstractButton*>(w) ||
           qobject_cast<const QLineEdit*>(w) || qobject_cast<const QAbstractSpinBox*>(w) ||
           qobject_cast<const QComboBox*>(w);
}

// The widget a control must lie within: the content of its scroll area, else the window.
const QWidget* boundsOf(const QWidget* w, const QWidget* window) {
    for (const QWidget* p = w->parentWidget(); p && p != window; p = p->parentWidget())
        if (auto* scroll =
                qobject_cast<const QScrollArea*>(p->parentWidget() ? p->parentWidget()->parentWidget() : nullptr);
            scroll && scroll->widget() == p)
            return p;
    return window;
}

bool insideView(const QWidget* w, const QWidget* window) {
    for (const QWidget* p = w->parentWidget(); p && p != window; p = p->parentWidget())
        if (qobject_cast<const QAbstractItemView*>(p) || qobject_cast<const QAbstractSpinBox*>(p) ||
            qobject_cast<const QComboBox*>(p) || qobject_cast<const QLineEdit*>(p))
            return true;
    return false;
}

QString describe(const QWidget* w) {
    QString text;
    if (auto* label = qobject_cast<const QLabel*>(w))
        text = label->text();
    else if (auto* button = qobject_cast<const QAbstractButton*>(w))
        text = button->text();
    return QStringLiteral("%1 %2 \"%3\"")
        .arg(QString::fromLatin1(w->metaObject()->className()), w->objectName(), text.left(40));
}

QString sizeText(QSize s) { return QStringLiteral("%1x%2").arg(s.width()).arg(s.height()); }

// The room the control's content needs, or an empty size when it may take any.
QString clipping(const QWidget* w) {
    if (w->property("elided").toBool())
        return {};
    if (auto* label = qobject_cast<const QLabel*>(w)) {
        if (label->text().isEmpty())
            return {};
        if (label->wordWrap()) {
            const int needed = label->heightForWidth(label->width());
            return needed > label->height() ? QStringLiteral("needs height %1, has %2").arg(needed).arg(label->height())
                                            : QString();
        }
        const QSize needed = label->sizeHint();
        if (needed.width() > label->width() || needed.height() > label->height())
            return QStringLiteral("needs %1, has %2").arg(sizeText(needed), sizeText(label->size()));
        return {};
    }
    if (qobject_cast<const QAbstractButton*>(w) || qobject_cast<const QAbstractSpinBox*>(w) ||
        qobject_cast<const QComboBox*>(w) || qobject_cast<const QLineEdit*>(w)) {
        // A line edit scrolls its text; only its height must hold a line.
        const QSize needed = qobject_cast<const QLineEdit*>(w)         ? QSize(0, w->minimumSizeHint().height())
                             : qobject_cast<const QAbstractButton*>(w) ? w->sizeHint()
                                                                       : w->minimumSizeHint();
        if (needed.width() > w->width() || needed.height() > w->height())
            return QStringLiteral("needs %1, has %2").arg(sizeText(needed), sizeText(w->size()));
    }
    return {};
}

// --- Text shortened on purpose ---------------------------------------------------------------

const QChar kEllipsis(0x2026);

// Whether shown is full with letters left out where a "…" stands (at the end, or in the middle).
bool shortens(const QString& shown, const QString& full) {
    if (!shown.contains(kEllipsis) || shown == full)
        return false;
    const QString head = shown.section(kEllipsis, 0, 0);
    const QString tail = shown.section(kEllipsis, -1);
    return full.size() > head.size() + tail.size() && full.startsWith(head) && full.endsWith(tail);
}

// A tool tip carries a text when it is that text or holds it as one of its lines.
bool carries(const QString& toolTip, const QString& text) {
    return toolTip == text || toolTip.split(QLatin1Char('\n')).contains(text);
}

QString cut(const QString& text) { return text.size() > 40 ? text.left(40) + kEllipsis : text; }

// A run of text must lie within the room it is given (wider, its end is cut off unseen).
bool runsPast(const DrawnText& drawn, qreal left, qreal right) {
    constexpr qreal kRounding = 0.5;
    return drawn.area.left() < left - kRounding || drawn.area.right() > right + kRounding;
}

// --- Item views -------------------------------------------------------------------------------

bool rowHidden(const QAbstractItemView* view, int row) {
    if (auto* list = qobject_cast<const QListView*>(view))
        return list->isRowHidden(row);
    if (auto* table = qobject_cast<const QTableView*>(view))
        return table->isRowHidden(row);
    if (auto* tree = qobject_cast<const QTreeView*>(view))
        return tree->isRowHidden(row, view->rootIndex());
    return false;
}

// Each row's texts, as its delegate draws them: each fits the row, or ends in "…" with the whole
// text in the row's tool tip.
QStringList itemViewFaults(const QAbstractItemView* view, const QString& name) {
    QStringList faults;
    const QAbstractItemModel* model = view->model();
    if (!model)
        return faults;
    const int viewportRight = view->viewport()->width();
    for (int row = 0; row < model->rowCount(view->rootIndex()); ++row) {
        if (rowHidden(view, row))
            continue;
        for (int column = 0; column < model->columnCount(view->rootIndex()); ++column) {
            const QModelIndex index = model->index(row, column, view->rootIndex());
            const QRect rowRect = view->visualRect(index);
            if (rowRect.isEmpty())
                continue;
            const QString toolTip = index.data(Qt::ToolTipRole).toString();
            for (const DrawnText& drawn : TextsDrawnFor(view, index)) {
                if (runsPast(drawn, std::max(0, rowRect.left()), std::min(rowRect.right() + 1, viewportRight)))
                    faults << QStringLiteral("%1 row %2: \"%3\" runs past its row")
                                  .arg(name)
                                  .arg(row)
                                  .arg(cut(drawn.text));
                if (!drawn.text.contains(kEllipsis))
                    continue;
                QString full;
                for (const QVariant& value : model->itemData(index))
                    if (value.userType() == QMetaType::QString && shortens(drawn.text, value.toString()))
                        full = value.toString();
                if (!full.isEmpty() && !carries(toolTip, full))
                    faults << QStringLiteral("%1 row %2: \"%3\" is shortened and its tooltip is \"%4\"")
                                  .arg(name)
                                  .arg(row)
                                  .arg(cut(full), cut(toolTip));
            }
        }
    }
    return faults;
}

// --- Controls that shorten their text ----------------------------------------------------------

// The room a combo box's current text is drawn in (a protected call, through a member pointer).
struct ComboOption : QComboBox {
    static QRect textRoom(const QComboBox* box) {
        QStyleOptionComboBox option;
        (box->*(&ComboOption::initStyleOption))(&option);
        return box->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, box);
    }
};

QString fullText(const QWidget* w) {
    if (auto* label = qobject_cast<const QLabel*>(w))
        return label->text();
    if (auto* button = qobject_cast<const QAbstractButton*>(w))
        return button->text();
    if (auto* box = qobject_cast<const QComboBox*>(w))
        return box->currentText();
    return {};
}

// A control marked as shortening its text keeps the whole text as its tool tip; a combo box's
// choice fits its box or ends in "…" with the whole choice as the tool tip.
QString shorteningFault(QWidget* w) {
    const QString full = fullText(w);
    if (full.isEmpty())
        return {};
    if (w->property("elided").toBool() && w->toolTip() != full)
        return QStringLiteral("shortens \"%1\" but its tooltip is \"%2\"").arg(cut(full), cut(w->toolTip()));
    auto* box = qobject_cast<QComboBox*>(w);
    if (!box || box->isEditable())
        return {};
    const QRect room = ComboOption::textRoom(box);
    for (const DrawnText& drawn : TextsDrawnBy(box)) {
        if (runsPast(drawn, room.left(), room.right() + 1))
            return QStringLiteral("shows \"%1\" past its box (%2 to %3 in %4 to %5)")
                .arg(cut(drawn.text))
                .arg(drawn.area.left())
                .arg(drawn.area.right())
                .arg(room.left())
                .arg(room.right() + 1);
        if (shortens(drawn.text, full) && box->toolTip() != full)
            return QStringLiteral("shortens \"%1\" but its tooltip is \"%2\"").arg(cut(full), cut(box->toolTip()));
    }
    return {};
}

// The room a line edit's text is drawn in (a protected call, through a member pointer).
struct LineEditOption : QLineEdit {
    static QRect textRoom(const QLineEdit* edit) {
        constexpr int kHorizontalMargin = 2; // QLineEdit's own, inside its contents rectangle
        QStyleOptionFrame option;
        (edit->*(&LineEditOption::initStyleOption))(&option);
        const QRect contents = edit->style()->subElementRect(QStyle::SE_LineEditContents, &option, edit);
        const QMargins margins = edit->textMargins();
        return contents.adjusted(margins.left() + kHorizontalMargin, margins.top(),
                                 -margins.right() - kHorizontalMargin, -margins.bottom());
    }
};

// A name in a field is seen whole: it fits the field, or the field wraps it. A field that scrolls
// it hides letters at one end.
QString partlyShownFault(QLineEdit* edit) {
    if (edit->text().isEmpty() || edit->echoMode() != QLineEdit::Normal)
        return {};
    const QRect room = LineEditOption::textRoom(edit);
    for (const DrawnText& drawn : TextsDrawnBy(edit))
        if (runsPast(drawn, room.left(), room.right() + 1) || drawn.area.bottom() > room.bottom() + 1)
            return QStringLiteral("shows only part of \"%1\"").arg(cut(edit->text()));
    return {};
}

// QToolTip::hideText() lets the tip fade out a little later; a tip window going away while the
// next checks run would take the window's activation (and the focus) with it.
void hideToolTipNow() {
    QToolTip::hideText();
    for (QWidget* top : QApplication::topLevelWidgets())
        if (top->inherits("QTipLabel"))
            top->hide();
    QApplication::processEvents();
}

// Hovering a text that a widget shows shortened with "…" (a label, a painted cell, a bar) brings
// the whole text as the tool tip, as a user would find it.
QString hoverFault(QWidget* w) {
    const QString own = fullText(w);
    for (const DrawnText& drawn : TextsDrawnBy(w)) {
        if (!drawn.text.contains(kEllipsis) || own == drawn.text)
            continue;
        const QPoint at = drawn.area.center().toPoint();
        QHelpEvent help(QEvent::ToolTip, at, w->mapToGlobal(at));
        QApplication::sendEvent(w, &help);
        const QString toolTip = QToolTip::isVisible() ? QToolTip::text() : QString();
        hideToolTipNow();
        const QStringList lines = toolTip.split(QLatin1Char('\n'));
        if (std::none_of(lines.begin(), lines.end(), [&](const QString& line) { return shortens(drawn.text, line); }))
            return QStringLiteral("shows \"%1\" and hovering it shows \"%2\"").arg(cut(drawn.text), cut(toolTip));
    }
    return {};
}

// --- Scroll areas ------------------------------------------------------------------------------

// A page that scrolls only up and down must fit the viewport's width: what reaches past its right
// edge cannot be seen at all.
QStringList scrollAreaFaults(const QScrollArea* area, const QList<const QWidget*>& controls) {
    QStringList faults;
    const QWidget* content = area->widget();
    if (!content || !content->isVisible())
        return faults;
    const int room = area->viewport()->width();
    const QString name = QStringLiteral("the scroll area %1").arg(area->objectName());
    if (content->width() > room)
        faults << QStringLiteral("%1 holds a page %2 px wide in %3 px").arg(name).arg(content->width()).arg(room);
    for (const QWidget* w : controls)
        if (content->isAncestorOf(w)) {
            const int right = w->mapTo(content, QPoint(w->width(), 0)).x();
            if (right > room)
                faults << QStringLiteral("%1 reaches %2 px into %3, whose viewport is %4 px wide")
                              .arg(describe(w))
                              .arg(right)
                              .arg(name)
                              .arg(room);
        }
    return faults;
}

} // namespace

QStringList LayoutFaults(QWidget* window) {
    QStringList faults;
    QList<const QWidget*> checked;
    for (const QWidget* w : window->findChildren<QWidget*>()) {
        if (!w->isVisible() || w->window() != window || !isChecked(w) || insideView(w, window))
            continue;
        checked.append(w);
        const QWidget* bounds = boundsOf(w, window);
        const QRect inBounds(w->mapTo(bounds, QPoint(0, 0)), w->size());
        if (!bounds->rect().contains(inBounds))
            faults << QStringLiteral("%1 lies outside the %2")
                          .arg(describe(w), bounds == window ? "window" : "scroll area");
        if (const QString clip = clipping(w); !clip.isEmpty())
            faults << QStringLiteral("%1 is clipped: %2").arg(describe(w), clip);
        if (const QString shortened = shorteningFault(const_cast<QWidget*>(w)); !shortened.isEmpty())
            faults << QStringLiteral("%1 %2").arg(describe(w), shortened);
        if (auto* edit = qobject_cast<QLineEdit*>(const_cast<QWidget*>(w)))
            if (const QString partly = partlyShownFault(edit); !partly.isEmpty())
                faults << QStringLiteral("%1 %2").arg(describe(w), partly);
    }
    for (QWidget* w : window->findChildren<QWidget*>())
        if (w->isVisible() && w->window() == window && !insideView(w, window))
            if (const QString hover = hoverFault(w); !hover.isEmpty())
                faults << QStringLiteral("%1 %2").arg(describe(w), hover);
    for (const QScrollArea* area : window->findChildren<QScrollArea*>())
        if (area->isVisible() && area->window() == window)
            faults << scrollAreaFaults(area, checked);
    for (const QAbstractItemView* view : window->findChildren<QAbstractItemView*>())
        if (view->isVisible() && view->window() == window)
            faults << itemViewFaults(view, describe(view));
    for (int i = 0; i < checked.size(); ++i)
        for (int j = i + 1; j < checked.size(); ++j)
            if (checked[i]->parentWidget() == checked[j]->parentWidget() &&
                checked[i]->geometry().intersects(checked[j]->geometry()))
                faults << QStringLiteral("%1 overlaps %2").arg(describe(checked[i]), describe(checked[j]));
    return faults;
}

QStringList UnnamedIconButtons(QWidget* window) {
    QStringList faults;
    for (const QAbstractButton* button : window->findChildren<QAbstractButton*>())
        if (button->isVisible() && !insideView(button, window) && button->text().isEmpty() &&
            !button->icon().isNull() && (button->toolTip().isEmpty() || button->accessibleName().isEmpty()))
            faults << describe(button) + QStringLiteral(" has no tooltip or accessible name");
    return faults;
}

} // namespace zelrtest
