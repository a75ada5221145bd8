/*
 * Shows a centred icon and sentence, either on its own or over an item view's viewport. Cover
 * moves the piece onto the viewport, follows viewport resizes through an event filter and
 * refreshes on the model's row insertions, removals and resets. Refresh then stretches it over the
 * viewport and shows it only while it has text and no row is visible.
 */
#include "emptyState.h"

#include "uiIcons.h"

#include <QAbstractItemView>
#include <QEvent>
#include <QLabel>
#include <QListView>
#include <QResizeEvent>
#include <QVBoxLayout>

namespace {
constexpr int kIconSize = 40;
constexpr int kSideMargin = 16, kEndMargin = 12, kSpacing = 8;

// True as soon as one row under the root is visible. Only a QListView's hidden rows are skipped,
// so for other views any row counts. A view with no model counts as showing nothing.
bool showsRows(const QAbstractItemView* view) {
    const QAbstractItemModel* model = view->model();
    const int rows = model ? model->rowCount(view->rootIndex()) : 0;
    const auto* list = qobject_cast<const QListView*>(view);
    for (int row = 0; row < rows; ++row)
        if (!list || !list->isRowHidden(row))
            return true;
    return false;
}
} // namespace

TEmptyState::TEmptyState(const QString& name, QWidget* parent) : QWidget(parent) {
    setObjectName(name);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(kSideMargin, kEndMargin, kSideMargin, kEndMargin);
    column->setSpacing(kSpacing);
    column->addStretch(1);
    lbIcon = new QLabel;
    lbIcon->setObjectName(name + QStringLiteral("Icon"));
    lbIcon->setPixmap(zel::ui::NamedIcon(QStringLiteral("empty")).pixmap(kIconSize, kIconSize));
    lbIcon->setAlignment(Qt::AlignCenter);
    column->addWidget(lbIcon);
    lbText = new QLabel;
    lbText->setObjectName(name + QStringLiteral("Text"));
    lbText->setAlignment(Qt::AlignCenter);
    lbText->setWordWrap(true);
    lbText->setTextFormat(Qt::PlainText);
    column->addWidget(lbText);
    column->addStretch(1);
    // Starts hidden until SetText or Refresh decides.
    setVisible(false);
}

void TEmptyState::SetText(const QString& text) {
    lbText->setText(text);
    setAccessibleName(text);
    // Once covering a view, visibility also depends on the view's rows, so the text alone cannot
    // decide it.
    if (FView)
        Refresh();
    else
        setVisible(!text.isEmpty());
}

QString TEmptyState::Text() const { return lbText->text(); }

void TEmptyState::Cover(QAbstractItemView* view) {
    FView = view;
    setParent(view->viewport());
    // Clicks and keys still reach the list beneath: the piece only shows a sentence.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    view->viewport()->installEventFilter(this);
    const auto refresh = [this] { Refresh(); };
    QAbstractItemModel* model = view->model();
    connect(model, &QAbstractItemModel::rowsInserted, this, refresh);
    connect(model, &QAbstractItemModel::rowsRemoved, this, refresh);
    connect(model, &QAbstractItemModel::modelReset, this, refresh);
    Refresh();
}

void TEmptyState::Refresh() {
    if (!FView)
        return;
    setGeometry(FView->viewport()->rect());
    setVisible(!Text().isEmpty() && !showsRows(FView));
}

bool TEmptyState::eventFilter(QObject* watched, QEvent* event) {
    if (FView && watched == FView->viewport() && event->type() == QEvent::Resize)
        setGeometry(FView->viewport()->rect());
    return QWidget::eventFilter(watched, event);
}

void TEmptyState::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // A low box keeps the sentence and leaves the picture out.
    const int sentence = lbText->heightForWidth(width() - 2 * kSideMargin);
    // The icon shows only when the box holds the wrapped sentence, the spacing, the icon and both
    // end margins: a 20 px sentence needs 20 + 8 + 40 + 24 = 92, so a 100 px box shows it and an
    // 80 px box does not.
    lbIcon->setVisible(height() >= sentence + kSpacing + kIconSize + 2 * kEndMargin);
}
