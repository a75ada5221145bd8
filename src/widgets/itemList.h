#pragma once
// A phone-style list: each row has a picture (icon or colour swatch), a main text, a detail line
// under it and a hidden tag text. Used by the scene list, the edit menus and the table lists.
// A text wider than its row ends in "…"; the row's tool tip always holds the whole text.
// A list that asks for it (FlowIntoColumns) lays its rows in columns once it is wide enough for two.

#include <QListWidget>

class TItemList : public QListWidget {
    Q_OBJECT
public:
    // HighlightRole: the detail line is shown as a status mark (the running scene, for one).
    enum Role { DetailRole = Qt::UserRole + 1, TagRole, HighlightRole };

    explicit TItemList(QWidget* parent = nullptr);

    QListWidgetItem* AddItem(const QIcon& picture, const QString& text, const QString& detail, const QString& tag);

    static QString Detail(const QListWidgetItem* item) { return item->data(DetailRole).toString(); }
    static void SetDetail(QListWidgetItem* item, const QString& detail, bool highlight = false) {
        item->setData(DetailRole, detail);
        item->setData(HighlightRole, highlight);
    }
    static QString Tag(const QListWidgetItem* item) { return item->data(TagRole).toString(); }

    // Row by tag (tests and screens), or nullptr.
    QListWidgetItem* ItemWithTag(const QString& tag) const;

    // Rows narrower than this read badly; it is also more than half the widest phone page, so a
    // list on a page of that width stays one column.
    static constexpr int kMinimumColumnWidth = 330;
    // From now on, while the list is wide enough for two or more columns of at least minimumWidth,
    // its rows flow into columns of equal width, read left to right and then down; the arrow keys
    // still step through every shown row in that order. Narrower, it is the one column of before.
    void FlowIntoColumns(int minimumWidth = kMinimumColumnWidth);
    // How many columns the rows are laid in now.
    int ColumnCount() const { return FColumns; }

protected:
    void resizeEvent(QResizeEvent* event) override;
    QModelIndex moveCursor(CursorAction cursorAction, Qt::KeyboardModifiers modifiers) override;

private:
    void arrangeColumns();
    // The next (step 1) or previous (step -1) row not hidden from row, or an invalid index.
    QModelIndex shownRowFrom(int row, int step) const;

    int FMinimumColumnWidth = 0; // 0: always one column
    int FColumns = 1;
};

namespace zel::ui {

// Keeps each row's tool tip on the row's whole text, with its detail line (if any) under it,
// however the row is added or changed later: a row narrower than its text shows it shortened.
void KeepRowTextsAsToolTips(QListWidget* list);

} // namespace zel::ui
