#pragma once
// A phone-style list: each row has a picture (icon or colour swatch), a main text, a detail line
// under it and a hidden tag text. Used by the scene list, the edit menus and the table lists.
// A text wider than its row ends in "…"; the row's tool tip always holds the whole text.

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
};

namespace zel::ui {

// Keeps each row's tool tip on the row's whole text, with its detail line (if any) under it,
// however the row is added or changed later: a row narrower than its text shows it shortened.
void KeepRowTextsAsToolTips(QListWidget* list);

} // namespace zel::ui
