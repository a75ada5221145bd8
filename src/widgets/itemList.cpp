#include "itemList.h"

#include "phoneStyle.h"
#include "themeColours.h"

#include <QPainter>
#include <QPainterPath>
#include <QResizeEvent>
#include <QScrollBar>
#include <QStyledItemDelegate>

#include <algorithm>

namespace {

constexpr int kRowHeight = 60;
constexpr int kPicture = 40;
constexpr int kMargin = 12;
const QColor kHighlight = zel::ui::Colour(zel::ui::Tone::Running);
const QColor kChosen = zel::ui::Colour(zel::ui::Tone::Selection);
const QColor kHovered = zel::ui::Colour(zel::ui::Tone::Hover);
static_assert(2 * TItemList::kMinimumColumnWidth > zel::ui::kMaxContentWidth,
              "a list on the phone page keeps one column");
constexpr int kSmallestDetailPercent = 70;

// The style sheet sizes fonts in pixels, the platform default in points: scale whichever is set.
QFont scaledFont(const QFont& base, int percent) {
    QFont font = base;
    if (base.pixelSize() > 0)
        font.setPixelSize(std::max(1, base.pixelSize() * percent / 100));
    else
        font.setPointSizeF(base.pointSizeF() * percent / 100);
    return font;
}

class ItemDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex&) const override {
        // In columns, a row is as wide as its column; in one column the view stretches it anyway.
        if (const auto* view = qobject_cast<const QListView*>(option.widget); view && view->gridSize().isValid())
            return view->gridSize();
        return {option.rect.width(), kRowHeight};
    }

    void paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        p->save();
        const QRect r = option.rect;
        const QPalette& pal = option.palette;
        if (option.state & QStyle::State_Selected)
            p->fillRect(r, kChosen);
        else if (option.state & QStyle::State_MouseOver)
            p->fillRect(r, kHovered);
        p->setPen(pal.color(QPalette::Mid));
        p->drawLine(r.left() + kMargin * 2 + kPicture, r.bottom(), r.right(), r.bottom());

        const QRect pictureRect(r.left() + kMargin, r.top() + (r.height() - kPicture) / 2, kPicture, kPicture);
        const QIcon icon = index.data(Qt::DecorationRole).value<QIcon>();
        if (!icon.isNull()) {
            QPainterPath clip;
            clip.addRoundedRect(pictureRect, 8, 8);
            p->setRenderHint(QPainter::Antialiasing);
            p->setClipPath(clip);
            icon.paint(p, pictureRect);
            p->setClipping(false);
            // A hairline keeps a white or pale swatch apart from the white row.
            p->setPen(QPen(pal.color(QPalette::Mid), 1));
            p->setBrush(Qt::NoBrush);
            p->drawRoundedRect(QRectF(pictureRect).adjusted(0.5, 0.5, -0.5, -0.5), 8, 8);
        }

        const int textLeft = pictureRect.right() + kMargin;
        const QRect textRect(textLeft, r.top() + 9, r.right() - textLeft - kMargin, 24);
        QFont font = scaledFont(option.font, 110);
        font.setWeight(QFont::DemiBold);
        p->setFont(font);
        p->setPen(pal.color(QPalette::Text));
        p->drawText(
            textRect, Qt::AlignLeft | Qt::AlignVCenter,
            p->fontMetrics().elidedText(index.data(Qt::DisplayRole).toString(), Qt::ElideRight, textRect.width()));

        const QString detail = index.data(TItemList::DetailRole).toString();
        if (!detail.isEmpty()) {
            // Long details (a colour's eight levels) get a smaller font before they are cut.
            QFont small;
            for (int percent = 90; percent >= kSmallestDetailPercent; percent -= 5) {
                small = scaledFont(option.font, percent);
                if (QFontMetrics(small).horizontalAdvance(detail) <= textRect.width())
                    break;
            }
            const bool highlight = index.data(TItemList::HighlightRole).toBool();
            if (highlight)
                small.setWeight(QFont::DemiBold);
            p->setFont(small);
            p->setPen(highlight ? kHighlight : pal.color(QPalette::PlaceholderText));
            QRect detailRect(textLeft, textRect.bottom() + 1, textRect.width(), 20);
            if (highlight) { // a dot before the mark, like a "live" badge
                p->setBrush(kHighlight);
                p->setPen(Qt::NoPen);
                p->drawEllipse(QPointF(detailRect.left() + 4, detailRect.center().y() + 1), 3.5, 3.5);
                p->setPen(kHighlight);
                detailRect.setLeft(detailRect.left() + 12);
            }
            p->drawText(detailRect, Qt::AlignLeft | Qt::AlignVCenter,
                        p->fontMetrics().elidedText(detail, Qt::ElideRight, detailRect.width()));
        }
        // The row the keys act on, while the list has the focus: a ring, which the mouse never draws.
        if (option.state & QStyle::State_HasFocus)
            zel::ui::PaintFocusRing(*p, QRectF(r).adjusted(1, 1, -1, -1));
        p->restore();
    }
};

// A row as a screen reader says it: the main text and the detail line the delegate draws under it.
class TItemListRow : public QListWidgetItem {
public:
    using QListWidgetItem::QListWidgetItem;

    QVariant data(int role) const override {
        if (role != Qt::AccessibleTextRole)
            return QListWidgetItem::data(role);
        const QString detail = QListWidgetItem::data(TItemList::DetailRole).toString();
        const QString own = QListWidgetItem::data(role).toString();
        if (!own.isEmpty())
            return own;
        const QString main = text();
        return detail.isEmpty() ? main : main.isEmpty() ? detail : main + QStringLiteral(", ") + detail;
    }
};

} // namespace

TItemList::TItemList(QWidget* parent) : QListWidget(parent) {
    setItemDelegate(new ItemDelegate(this));
    setUniformItemSizes(true);
    setMouseTracking(true);
    setFrameShape(QFrame::NoFrame);
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    zel::ui::KeepRowTextsAsToolTips(this);
}

QListWidgetItem* TItemList::AddItem(const QIcon& picture, const QString& text, const QString& detail,
                                    const QString& tag) {
    auto* item = new TItemListRow(picture, text, this);
    item->setData(DetailRole, detail);
    item->setData(TagRole, tag);
    return item;
}

void TItemList::FlowIntoColumns(int minimumWidth) {
    FMinimumColumnWidth = std::max(0, minimumWidth);
    arrangeColumns();
}

void TItemList::resizeEvent(QResizeEvent* event) {
    QListWidget::resizeEvent(event);
    arrangeColumns();
}

// Rows that flow across leave room for the scroll bar whether it shows or not, as the view lays
// them out; so the count never depends on a scroll bar that comes or goes with the rows. The view
// starts a new line when a row would reach the last pixel.
void TItemList::arrangeColumns() {
    const int scrollBar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, verticalScrollBar());
    const int room = maximumViewportSize().width() - scrollBar - 1;
    const int columns = FMinimumColumnWidth > 0 ? std::max(1, room / FMinimumColumnWidth) : 1;
    const QSize cell(room / columns, kRowHeight);
    if (columns == FColumns && (columns == 1 || gridSize() == cell))
        return;
    FColumns = columns;
    if (columns == 1) {
        setGridSize(QSize());
        setWrapping(false);
        setFlow(QListView::TopToBottom);
    } else {
        setFlow(QListView::LeftToRight);
        setWrapping(true);
        setGridSize(cell);
    }
    scheduleDelayedItemsLayout();
}

QModelIndex TItemList::shownRowFrom(int row, int step) const {
    for (int r = row + step; r >= 0 && r < count(); r += step)
        if (!item(r)->isHidden())
            return model()->index(r, 0);
    return {};
}

// In columns the rows are read as a text is: every arrow steps to the next or previous row in
// that order, so Down still goes through every row as it does in one column.
QModelIndex TItemList::moveCursor(CursorAction cursorAction, Qt::KeyboardModifiers modifiers) {
    if (FColumns > 1) {
        const int row = currentIndex().isValid() ? currentIndex().row() : -1;
        QModelIndex next;
        switch (cursorAction) {
        case MoveDown:
        case MoveRight:
        case MoveNext: next = shownRowFrom(row, 1); break;
        case MoveUp:
        case MoveLeft:
        case MovePrevious: next = row < 0 ? shownRowFrom(count(), -1) : shownRowFrom(row, -1); break;
        default: return QListWidget::moveCursor(cursorAction, modifiers);
        }
        return next.isValid() ? next : currentIndex();
    }
    return QListWidget::moveCursor(cursorAction, modifiers);
}

QListWidgetItem* TItemList::ItemWithTag(const QString& tag) const {
    for (int i = 0; i < count(); ++i)
        if (Tag(item(i)) == tag)
            return item(i);
    return nullptr;
}

namespace zel::ui {

namespace {

void showWholeText(QListWidget* list, int first, int last) {
    for (int row = first; row <= last; ++row) {
        QListWidgetItem* item = list->item(row);
        if (!item)
            continue;
        QString whole = item->text();
        if (const QString detail = TItemList::Detail(item); !detail.isEmpty())
            whole += QLatin1Char('\n') + detail;
        // Only a change is written: each write tells the model again.
        if (item->toolTip() != whole)
            item->setToolTip(whole);
    }
}

} // namespace

void KeepRowTextsAsToolTips(QListWidget* list) {
    QAbstractItemModel* model = list->model();
    QObject::connect(model, &QAbstractItemModel::rowsInserted, list,
                     [list](const QModelIndex&, int first, int last) { showWholeText(list, first, last); });
    QObject::connect(model, &QAbstractItemModel::dataChanged, list,
                     [list](const QModelIndex& from, const QModelIndex& to, const QList<int>& roles) {
                         if (roles.isEmpty() || roles.contains(Qt::DisplayRole) ||
                             roles.contains(TItemList::DetailRole))
                             showWholeText(list, from.row(), to.row());
                     });
    showWholeText(list, 0, list->count() - 1);
}

} // namespace zel::ui
