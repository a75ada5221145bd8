#include "keyboardNavigation.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QListWidget>
#include <QShortcut>

namespace zel::ui {

namespace {

const char* const kRoleProperty = "keyRole";

// The visible, enabled button of this role on the page, or nullptr.
QAbstractButton* buttonOf(QWidget* page, KeyRole role) {
    if (!page)
        return nullptr;
    for (QAbstractButton* button : page->findChildren<QAbstractButton*>()) {
        const QVariant marked = button->property(kRoleProperty);
        if (!marked.isValid() || !button->isVisible() || !button->isEnabled())
            continue;
        const auto has = KeyRole(marked.toInt());
        if (has == role || (role == KeyRole::Default && has == KeyRole::Save))
            return button;
    }
    return nullptr;
}

void clickOf(QWidget* page, KeyRole role) {
    if (QAbstractButton* button = buttonOf(page, role))
        button->click();
}

// Enter that no control of the page took for itself.
class TEnterKey : public QObject {
public:
    TEnterKey(QWidget& window, std::function<QWidget*()> currentPage)
        : QObject(&window), FWindow(window), FCurrentPage(std::move(currentPage)) {}

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != &FWindow || event->type() != QEvent::KeyPress)
            return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        if ((key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter) || (key->modifiers() & ~Qt::KeypadModifier))
            return false;
        if (auto* focused = qobject_cast<QAbstractButton*>(QApplication::focusWidget());
            focused && focused->window() == &FWindow && focused->isEnabled() && !focused->isCheckable()) {
            focused->click();
            return true;
        }
        clickOf(FCurrentPage(), KeyRole::Default);
        return true;
    }

private:
    QWidget& FWindow;
    std::function<QWidget*()> FCurrentPage;
};

class TListKeys : public QObject {
public:
    explicit TListKeys(QListWidget* list) : QObject(list), FList(list) {}

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != FList || event->type() != QEvent::KeyPress)
            return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        const bool activates =
            key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter || key->key() == Qt::Key_Space;
        QListWidgetItem* item = FList->currentItem();
        if (!activates || (key->modifiers() & ~Qt::KeypadModifier) || !item)
            return false;
        emit FList->itemClicked(item);
        return true;
    }

private:
    QListWidget* FList;
};

} // namespace

void SetKeyRole(QAbstractButton* button, KeyRole role) { button->setProperty(kRoleProperty, int(role)); }

void InstallPageKeys(QWidget& window, std::function<QWidget*()> currentPage) {
    const auto onKeys = [&window, currentPage](std::initializer_list<QKeySequence> keys, KeyRole role) {
        for (const QKeySequence& key : keys) {
            auto* shortcut = new QShortcut(key, &window);
            QObject::connect(shortcut, &QShortcut::activated, &window,
                             [currentPage, role] { clickOf(currentPage(), role); });
        }
    };
    onKeys({QKeySequence(Qt::Key_Escape), QKeySequence(Qt::ALT | Qt::Key_Left)}, KeyRole::Back);
    onKeys({QKeySequence::Save}, KeyRole::Save);
    window.installEventFilter(new TEnterKey(window, std::move(currentPage)));
}

void ClickItemsFromKeyboard(QListWidget* list) { list->installEventFilter(new TListKeys(list)); }

} // namespace zel::ui
