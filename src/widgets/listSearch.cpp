#include "listSearch.h"

#include "keyboardNavigation.h"
#include "searchFolding.h"
#include "uiIcons.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QTimer>

#include <algorithm>

TListSearch::TListSearch(QListWidget* list, const QString& name, const QString& placeholder, QWidget* parent)
    : QWidget(parent), FList(list) {
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(12, 8, 12, 8);
    FField = new QLineEdit;
    FField->setObjectName(name);
    FField->setPlaceholderText(placeholder);
    FField->setAccessibleName(placeholder);
    FField->setClearButtonEnabled(true);
    FField->addAction(zel::ui::NamedIcon(QStringLiteral("search")), QLineEdit::LeadingPosition);
    layout->addWidget(FField);
    hide();

    connect(FField, &QLineEdit::textChanged, this, &TListSearch::applyFilter);
    // The rows come and go in bursts (a list filled anew): one look after the burst does.
    auto* later = new QTimer(this);
    later->setSingleShot(true);
    later->setInterval(0);
    connect(later, &QTimer::timeout, this, &TListSearch::updateNeed);
    const auto look = [later] { later->start(); };
    connect(list->model(), &QAbstractItemModel::rowsInserted, this, [this, look] {
        applyFilter();
        look();
    });
    connect(list->model(), &QAbstractItemModel::rowsRemoved, this, look);
    connect(list->model(), &QAbstractItemModel::modelReset, this, look);
    list->installEventFilter(this);
    FField->installEventFilter(this);
}

bool TListSearch::Matches(const QString& text, const QString& typed) {
    return zel::FoldedForSearch(text).contains(zel::FoldedForSearch(typed.trimmed()));
}

void TListSearch::applyFilter() {
    const QString typed = FField->text();
    for (int row = 0; row < FList->count(); ++row)
        FList->item(row)->setHidden(!Matches(FList->item(row)->text(), typed));
    // The row the keys act on stays one the user can see.
    if (FList->currentItem() && FList->currentItem()->isHidden())
        zel::ui::ShowCurrentRow(FList);
    emit filtered(typed.trimmed());
}

void TListSearch::updateNeed() {
    const int rowHeight = FList->count() > 0 ? FList->sizeHintForRow(0) : 0;
    // The room the rows have with the field hidden: the field takes its own height from it (its
    // height() is stale until it was laid out once).
    const int room = FList->viewport()->height() + (isHidden() ? 0 : sizeHint().height());
    // Rows laid in columns (a wide scene list) take a line per column count.
    const QSize cell = FList->gridSize();
    const int columns = cell.isValid() && cell.width() > 0 ? std::max(1, FList->viewport()->width() / cell.width()) : 1;
    const bool needed = (FList->count() + columns - 1) / columns * rowHeight > room;
    if (needed == !isHidden())
        return;
    if (!needed)
        FField->clear();
    setVisible(needed);
}

bool TListSearch::eventFilter(QObject* watched, QEvent* event) {
    // Down from the field goes on to the first row it kept.
    if (watched == FField && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Down) {
        for (int row = 0; row < FList->count(); ++row)
            if (!FList->item(row)->isHidden()) {
                FList->setCurrentRow(row);
                FList->setFocus();
                return true;
            }
    }
    if (watched == FList && (event->type() == QEvent::Resize || event->type() == QEvent::Show))
        updateNeed();
    return QWidget::eventFilter(watched, event);
}
