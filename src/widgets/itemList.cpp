#include "itemList.h"

#include <QPainter>
#include <QPainterPath>
#include <QStyledItemDelegate>

namespace {

constexpr int kRowHeight = 60;
constexpr int kPicture = 40;
constexpr int kMargin = 12;

class ItemDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex&) const override {
        return {option.rect.width(), kRowHeight};
    }

    void paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        p->save();
        const QRect r = option.rect;
        const QPalette& pal = option.palette;
        if (option.state & (QStyle::State_Selected | QStyle::State_MouseOver))
            p->fillRect(r, pal.color(QPalette::AlternateBase));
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
        }

        const int textLeft = pictureRect.right() + kMargin;
        const QRect textRect(textLeft, r.top() + 9, r.right() - textLeft - kMargin, 24);
        QFont font = option.font;
        font.setPointSizeF(font.pointSizeF() * 1.1);
        font.setWeight(QFont::DemiBold);
        p->setFont(font);
        p->setPen(pal.color(QPalette::Text));
        p->drawText(textRect, Qt::AlignLeft | Qt::AlignVCenter,
                    p->fontMetrics().elidedText(index.data(Qt::DisplayRole).toString(), Qt::ElideRight,
                                                textRect.width()));

        const QString detail = index.data(TItemList::DetailRole).toString();
        if (!detail.isEmpty()) {
            QFont small = option.font;
            small.setPointSizeF(option.font.pointSizeF() * 0.9);
            p->setFont(small);
            p->setPen(pal.color(QPalette::PlaceholderText));
            const QRect detailRect(textLeft, textRect.bottom() + 1, textRect.width(), 20);
            p->drawText(detailRect, Qt::AlignLeft | Qt::AlignVCenter,
                        p->fontMetrics().elidedText(detail, Qt::ElideRight, detailRect.width()));
        }
        p->restore();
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
}

QListWidgetItem* TItemList::AddItem(const QIcon& picture, const QString& text, const QString& detail,
                                    const QString& tag) {
    auto* item = new QListWidgetItem(picture, text, this);
    item->setData(DetailRole, detail);
    item->setData(TagRole, tag);
    return item;
}

QListWidgetItem* TItemList::ItemWithTag(const QString& tag) const {
    for (int i = 0; i < count(); ++i)
        if (Tag(item(i)) == tag)
            return item(i);
    return nullptr;
}
