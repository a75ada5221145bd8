#include "elidedComboBox.h"

#include <QStyleOptionComboBox>
#include <QStylePainter>

namespace {
// Letters the box makes room for, whatever its choices: the layout gives it the rest.
constexpr int kLeastLetters = 6;
} // namespace

TElidedComboBox::TElidedComboBox(QWidget* parent) : QComboBox(parent) {
    setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    setMinimumContentsLength(kLeastLetters);
    // The layout check knows a box so marked shortens its text on purpose.
    setProperty("elided", true);
    connect(this, &QComboBox::currentTextChanged, this, [this](const QString& text) { setToolTip(text); });
    connect(model(), &QAbstractItemModel::rowsInserted, this,
            [this](const QModelIndex&, int first, int last) { showWholeTexts(first, last); });
    connect(model(), &QAbstractItemModel::dataChanged, this,
            [this](const QModelIndex& from, const QModelIndex& to, const QList<int>& roles) {
                if (roles.isEmpty() || roles.contains(Qt::DisplayRole))
                    showWholeTexts(from.row(), to.row());
            });
}

void TElidedComboBox::showWholeTexts(int first, int last) {
    for (int row = first; row <= last; ++row)
        if (itemData(row, Qt::ToolTipRole).toString() != itemText(row))
            setItemData(row, itemText(row), Qt::ToolTipRole);
}

QString TElidedComboBox::ShownText() const {
    QStyleOptionComboBox option;
    initStyleOption(&option);
    const QRect room = style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, this);
    // QStyle draws the label a pixel in from either side of the field.
    return fontMetrics().elidedText(currentText(), Qt::ElideRight, room.width() - 2);
}

void TElidedComboBox::paintEvent(QPaintEvent*) {
    // Screens fill the box with its signals blocked: the tool tip catches up before it is seen.
    if (toolTip() != currentText())
        setToolTip(currentText());
    QStylePainter painter(this);
    QStyleOptionComboBox option;
    initStyleOption(&option);
    painter.drawComplexControl(QStyle::CC_ComboBox, option);
    option.currentText = ShownText();
    painter.drawControl(QStyle::CE_ComboBoxLabel, option);
}
