#include "keyboardNavigation.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPointer>
#include <QShortcut>
#include <QTextEdit>
#include <QTimer>

#include <algorithm>

namespace zel::ui {

namespace {

const char* const kRoleProperty = "keyRole";
const char* const kOpensWithDefaultProperty = "opensWithDefaultButton";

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

// Whether w lies in a part of another control (a spin box's text line, a list's cell editor),
// which takes the focus through that control.
bool insideAControl(const QWidget* w, const QWidget* page) {
    for (const QWidget* p = w->parentWidget(); p && p != page; p = p->parentWidget())
        if (qobject_cast<const QAbstractItemView*>(p) || qobject_cast<const QAbstractSpinBox*>(p) ||
            qobject_cast<const QComboBox*>(p))
            return true;
    return false;
}

// A stop of Tab where it is now; a disabled one keeps its place for when it is enabled.
bool takesTab(const QWidget* w) {
    return (w->focusPolicy() & Qt::TabFocus) == Qt::TabFocus && !w->focusProxy() && w->isVisible();
}

bool isField(const QWidget* w) {
    if (const auto* edit = qobject_cast<const QLineEdit*>(w))
        return !edit->isReadOnly();
    return qobject_cast<const QAbstractSpinBox*>(w) || qobject_cast<const QComboBox*>(w) ||
           qobject_cast<const QTextEdit*>(w) || qobject_cast<const QPlainTextEdit*>(w);
}

bool inHeader(const QWidget* w, const QWidget* page) {
    for (const QWidget* p = w; p && p != page; p = p->parentWidget())
        if (p->property("role").toString() == QLatin1String("header"))
            return true;
    return false;
}

// Top-left corner in the window, as if every scroll area were scrolled to its top: the reading
// position of a control.
QPoint placeOf(const QWidget* w) {
    QPoint at;
    for (const QWidget* p = w; p && !p->isWindow(); p = p->parentWidget()) {
        const QWidget* parent = p->parentWidget();
        const auto* area = parent ? qobject_cast<const QAbstractScrollArea*>(parent->parentWidget()) : nullptr;
        if (!area || area->viewport() != parent)
            at += p->pos();
    }
    return at;
}

// The focusable controls of the page as they are read: rows from the top, each row from the left.
// Two controls share a row when one's middle lies within the other's height.
QList<QWidget*> readingOrder(QWidget* page) {
    QList<QWidget*> controls;
    for (QWidget* w : page->findChildren<QWidget*>())
        if (takesTab(w) && !insideAControl(w, page))
            controls.append(w);
    std::stable_sort(controls.begin(), controls.end(),
                     [](const QWidget* a, const QWidget* b) { return placeOf(a).y() < placeOf(b).y(); });
    QList<QWidget*> ordered;
    for (qsizetype first = 0; first < controls.size();) {
        const QWidget* lead = controls[first];
        const int top = placeOf(lead).y();
        const int bottom = top + lead->height();
        qsizetype end = first + 1;
        while (end < controls.size()) {
            const int middle = placeOf(controls[end]).y() + controls[end]->height() / 2;
            if (middle >= bottom || middle < top)
                break;
            ++end;
        }
        QList<QWidget*> row = controls.mid(first, end - first);
        std::stable_sort(row.begin(), row.end(),
                         [](const QWidget* a, const QWidget* b) { return placeOf(a).x() < placeOf(b).x(); });
        ordered += row;
        first = end;
    }
    return ordered;
}

// The control a page starts on: its first field, else its list, else its default button, else the
// first control below the header.
QWidget* startingControl(QWidget* page, const QList<QWidget*>& order) {
    QList<QWidget*> controls;
    for (QWidget* w : order)
        if (w->isEnabled())
            controls.append(w);
    for (QWidget* w : controls)
        if (isField(w))
            return w;
    for (QWidget* w : controls)
        if (qobject_cast<QAbstractItemView*>(w))
            return w;
    if (QAbstractButton* button = buttonOf(page, KeyRole::Default))
        return button;
    for (QWidget* w : controls)
        if (!inHeader(w, page))
            return w;
    return controls.value(0);
}

bool rowShown(const QAbstractItemView* view, const QModelIndex& index) {
    const auto* list = qobject_cast<const QListView*>(view);
    return index.isValid() && !(list && list->isRowHidden(index.row()));
}

bool holdsFocusIn(QWidget* page) {
    QWidget* focused = QApplication::focusWidget();
    if (!focused || focused->window() != page->window())
        focused = page->window()->focusWidget();
    return focused && focused->isVisible() && focused->isEnabled() && (focused == page || page->isAncestorOf(focused));
}

// Keys of the window that reach a widget the user cannot see (a page just left) do nothing there:
// the focus moves into the page shown and the key is dropped.
class TKeyGuard : public QObject {
public:
    TKeyGuard(QWidget& window, std::function<QWidget*()> currentPage)
        : QObject(&window), FWindow(window), FCurrentPage(std::move(currentPage)) {}

    bool eventFilter(QObject* watched, QEvent* event) override {
        // The window's own shortcuts already act on the page shown; the keys typed are what is left.
        if (event->type() != QEvent::KeyPress || !watched->isWidgetType())
            return false;
        auto* w = static_cast<QWidget*>(watched);
        // A window not on the screen has no page the user looks at (a script may fill it).
        if (w->window() != &FWindow || w == &FWindow || !FWindow.isVisible())
            return false;
        QWidget* page = FCurrentPage();
        if (!page)
            return false;
        // The pages lie in one stack: a control in it outside the page shown belongs to a page left.
        const QWidget* stack = page->parentWidget();
        const bool onAnotherPage = stack && w != stack && stack->isAncestorOf(w) && !page->isAncestorOf(w);
        if (w->isVisible() && !onAnotherPage)
            return false;
        FocusInto(page);
        return true;
    }

private:
    QWidget& FWindow;
    std::function<QWidget*()> FCurrentPage;
};

// Undo and redo keys on a page with undo buttons. While the page's button is enabled the key is its
// alone: a text field would otherwise take Ctrl+Z for its own undo, and another shortcut of the
// window for Ctrl+Z (the offer to take back a save) would make the key ambiguous. While the button
// is disabled the key goes to the window's shortcuts, never to a text field's own undo, which
// would be a change of its own.
class TUndoKeys : public QObject {
public:
    TUndoKeys(QWidget& window, std::function<QWidget*()> keyTarget)
        : QObject(&window), FWindow(window), FKeyTarget(std::move(keyTarget)) {}

    bool eventFilter(QObject* watched, QEvent* event) override {
        const QEvent::Type type = event->type();
        if ((type != QEvent::ShortcutOverride && type != QEvent::KeyPress) || !watched->isWidgetType() ||
            static_cast<QWidget*>(watched)->window() != &FWindow)
            return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        KeyRole role;
        if (key->matches(QKeySequence::Undo))
            role = KeyRole::Undo;
        else if (key->matches(QKeySequence::Redo) || isCtrl(key, Qt::Key_Y) ||
                 isCtrl(key, Qt::Key_Z, Qt::ShiftModifier))
            role = KeyRole::Redo;
        else
            return false;
        QWidget* page = FKeyTarget();
        if (!page || !hasShownButton(page, role))
            return false;
        QAbstractButton* button = buttonOf(page, role);
        if (type == QEvent::ShortcutOverride) {
            if (button)
                event->accept();
            return true;
        }
        if (button)
            button->click();
        return true;
    }

private:
    static bool isCtrl(const QKeyEvent* key, int code, Qt::KeyboardModifiers more = {}) {
        return key->key() == code && (key->modifiers() & ~Qt::KeypadModifier) == (Qt::ControlModifier | more);
    }
    static bool hasShownButton(QWidget* page, KeyRole role) {
        const QList<QAbstractButton*> buttons = page->findChildren<QAbstractButton*>();
        return std::any_of(buttons.begin(), buttons.end(), [role](const QAbstractButton* button) {
            const QVariant marked = button->property(kRoleProperty);
            return marked.isValid() && KeyRole(marked.toInt()) == role && button->isVisible();
        });
    }

    QWidget& FWindow;
    std::function<QWidget*()> FKeyTarget;
};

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
            focused && focused->window() == &FWindow && focused->isVisible() && focused->isEnabled() &&
            !focused->isCheckable()) {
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

// The nearest enclosing widget with a default button: the page (or editor) the list lies on.
QAbstractButton* defaultButtonAround(QWidget* list) {
    for (QWidget* p = list->parentWidget(); p && !p->isWindow(); p = p->parentWidget())
        if (QAbstractButton* button = buttonOf(p, KeyRole::Default))
            return button;
    return nullptr;
}

class TListKeys : public QObject {
public:
    explicit TListKeys(QListWidget* list) : QObject(list), FList(list) {}

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != FList)
            return false;
        if (event->type() == QEvent::FocusIn) {
            ShowCurrentRow(FList);
            return false;
        }
        if (event->type() != QEvent::KeyPress)
            return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        const bool activates =
            key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter || key->key() == Qt::Key_Space;
        QListWidgetItem* item = FList->currentItem();
        // A list hidden in a window on the screen (a page left) opens nothing.
        const bool hidden = !FList->isVisible() && FList->window()->isVisible();
        if (!activates || (key->modifiers() & ~Qt::KeypadModifier) || !item || hidden)
            return false;
        if (FList->property(kOpensWithDefaultProperty).toBool()) {
            // A list that only chooses: the row the keys are on is chosen, then the page's main
            // button does what it does with the chosen row.
            FList->setCurrentItem(item, QItemSelectionModel::ClearAndSelect);
            emit FList->itemClicked(item);
            if (QAbstractButton* button = defaultButtonAround(FList))
                button->click();
            return true;
        }
        emit FList->itemClicked(item);
        return true;
    }

private:
    QListWidget* FList;
};

} // namespace

void SetKeyRole(QAbstractButton* button, KeyRole role) { button->setProperty(kRoleProperty, int(role)); }

void InstallPageKeys(QWidget& window, std::function<QWidget*()> currentPage, std::function<QWidget*()> keyTarget) {
    if (!keyTarget)
        keyTarget = currentPage;
    const auto onKeys = [&window, keyTarget](std::initializer_list<QKeySequence> keys, KeyRole role) {
        for (const QKeySequence& key : keys) {
            auto* shortcut = new QShortcut(key, &window);
            QObject::connect(shortcut, &QShortcut::activated, &window,
                             [keyTarget, role] { clickOf(keyTarget(), role); });
        }
    };
    onKeys({QKeySequence(Qt::Key_Escape), QKeySequence(Qt::ALT | Qt::Key_Left)}, KeyRole::Back);
    onKeys({QKeySequence::Save}, KeyRole::Save);
    window.installEventFilter(new TEnterKey(window, keyTarget));
    qApp->installEventFilter(new TUndoKeys(window, keyTarget));
    qApp->installEventFilter(new TKeyGuard(window, std::move(currentPage)));
}

void ClickItemsFromKeyboard(QListWidget* list) { list->installEventFilter(new TListKeys(list)); }

void OpenItemsWithDefaultButton(QListWidget* list) {
    list->setProperty(kOpensWithDefaultProperty, true);
    ClickItemsFromKeyboard(list);
}

void ShowCurrentRow(QAbstractItemView* view) {
    QItemSelectionModel* selection = view->selectionModel();
    if (!selection || !view->model())
        return;
    if (!rowShown(view, view->currentIndex())) {
        const int rows = view->model()->rowCount(view->rootIndex());
        for (int row = 0; row < rows; ++row) {
            const QModelIndex index = view->model()->index(row, 0, view->rootIndex());
            if (rowShown(view, index)) {
                selection->setCurrentIndex(index, QItemSelectionModel::NoUpdate);
                break;
            }
        }
    }
    if (view->currentIndex().isValid())
        view->scrollTo(view->currentIndex());
}

void SortTabOrder(QWidget* page) {
    const QList<QWidget*> controls = readingOrder(page);
    for (qsizetype i = 1; i < controls.size(); ++i)
        QWidget::setTabOrder(controls[i - 1], controls[i]);
}

void FocusInto(QWidget* page) {
    if (!page || !page->isVisible())
        return;
    // The page was just shown: its controls take their places first, which the order reads.
    QApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    const QList<QWidget*> controls = readingOrder(page);
    for (qsizetype i = 1; i < controls.size(); ++i)
        QWidget::setTabOrder(controls[i - 1], controls[i]);
    QWidget* start = startingControl(page, controls);
    if (!start) {
        // Nothing to type into or press: the page itself holds the focus, so no hidden control does.
        page->setFocus(Qt::OtherFocusReason);
        return;
    }
    start->setFocus(Qt::TabFocusReason);
    if (auto* view = qobject_cast<QAbstractItemView*>(start))
        ShowCurrentRow(view);
}

void OrderTabThrough(const QList<QWidget*>& parts) {
    QApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    QList<QWidget*> controls;
    for (QWidget* part : parts)
        if (part && part->isVisible())
            controls += readingOrder(part);
    // After the last, Tab wraps to the first by itself: nothing else focusable is on the screen.
    for (qsizetype i = 1; i < controls.size(); ++i)
        QWidget::setTabOrder(controls[i - 1], controls[i]);
}

void KeepFocusInside(QWidget* page, std::function<bool()> stillShown) {
    if (!page)
        return;
    // Once the screen has been filled (a list's choice may fill an editor right after showing it):
    // a focus that its filling hid or disabled moves to the start of the page again.
    QTimer::singleShot(0, page, [guarded = QPointer<QWidget>(page), stillShown = std::move(stillShown)] {
        if (guarded && guarded->isVisible() && (!stillShown || stillShown()) && !holdsFocusIn(guarded))
            FocusInto(guarded);
    });
}

} // namespace zel::ui
