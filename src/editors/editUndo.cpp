#include "editUndo.h"

#include "designedText.h"
#include "headerBar.h"
#include "keyboardNavigation.h"
#include "uiIcons.h"

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QApplication>
#include <QComboBox>
#include <QDataStream>
#include <QDateTimeEdit>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QSpinBox>
#include <QToolButton>
#include <QUndoStack>

namespace {
const QString kUndo = zelr::Text("Desfazer");
const QString kRedo = zelr::Text("Refazer");
const QString kUndoNamed = zelr::Text("Desfazer: %1");
const QString kRedoNamed = zelr::Text("Refazer: %1");

// The property that marks a field as watched, so a second start does not watch it twice.
const char* const kWatched = "undoWatched";
const char* const kSliderWatched = "undoSliderWatched";

// The field a part belongs to: a spin box's or a list's text line stands for the whole control.
QWidget* fieldOf(QWidget* w) {
    for (QWidget* p = w ? w->parentWidget() : nullptr; p; p = p->parentWidget())
        if (qobject_cast<QAbstractSpinBox*>(p) || qobject_cast<QComboBox*>(p))
            return p;
    return w;
}

// The header's icons are white on the accent: a disabled one is drawn faint, so that "nothing to
// undo" shows at a glance (the toolkit's grey of white is white still).
QIcon faintWhenDisabled(const QIcon& icon) {
    QIcon result;
    for (const int size : {24, 48}) {
        const QPixmap normal = icon.pixmap(size, size);
        QPixmap faint(normal.size());
        faint.setDevicePixelRatio(normal.devicePixelRatio());
        faint.fill(Qt::transparent);
        QPainter painter(&faint);
        painter.setOpacity(0.35);
        painter.drawPixmap(0, 0, normal);
        painter.end();
        result.addPixmap(normal, QIcon::Normal);
        result.addPixmap(faint, QIcon::Disabled);
    }
    return result;
}

QString shownValue(const QWidget* field) {
    if (const auto* edit = qobject_cast<const QLineEdit*>(field))
        return edit->text();
    if (const auto* spin = qobject_cast<const QAbstractSpinBox*>(field))
        return spin->text();
    if (const auto* list = qobject_cast<const QComboBox*>(field))
        return list->currentText();
    return {};
}
} // namespace

// One step: the screen's state before and after it. The first redo is the change itself, already made.
class TSnapshotCommand : public QUndoCommand {
public:
    TSnapshotCommand(TEditUndo& owner, QByteArray before, QByteArray after, const QString& name, const void* mergeKey,
                     int serial)
        : QUndoCommand(name), FOwner(owner), FBefore(std::move(before)), FAfter(std::move(after)), FMergeKey(mergeKey),
          FSerial(serial) {}

    void undo() override { FOwner.apply(FBefore); }
    void redo() override {
        if (!FDone)
            FDone = true;
        else
            FOwner.apply(FAfter);
    }
    int id() const override { return FMergeKey ? 1 : -1; }
    bool mergeWith(const QUndoCommand* other) override {
        const auto* next = static_cast<const TSnapshotCommand*>(other);
        if (next->FMergeKey != FMergeKey || next->FSerial != FSerial)
            return false;
        FAfter = next->FAfter;
        setText(next->text());
        // Typed and then taken back: the step is no step.
        setObsolete(FAfter == FBefore);
        return true;
    }

private:
    TEditUndo& FOwner;
    QByteArray FBefore, FAfter;
    const void* FMergeKey;
    int FSerial;
    bool FDone = false;
};

TEditUndo::TEditUndo(QWidget& screen, TCapture capture, TRestore restore, TLang lang)
    : QObject(&screen), FScreen(screen), FCapture(std::move(capture)), FRestore(std::move(restore)),
      FLang(std::move(lang)), FStack(new QUndoStack(this)) {
    // A field that loses the focus ends its step (moving about inside a dialog of the screen does not).
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget* old) {
        if (old && FScreen.isAncestorOf(old))
            ++FSerial;
    });
    connect(FStack, &QUndoStack::indexChanged, this, &TEditUndo::updateButtons);
    connect(FStack, &QUndoStack::cleanChanged, this, &TEditUndo::updateButtons);
}

void TEditUndo::AddButtons(THeaderBar& header) {
    btUndo =
        header.AddRightButton(QStringLiteral("btUndo"), faintWhenDisabled(zel::ui::NamedIcon(QStringLiteral("undo"))));
    btRedo =
        header.AddRightButton(QStringLiteral("btRedo"), faintWhenDisabled(zel::ui::NamedIcon(QStringLiteral("redo"))));
    zel::ui::SetKeyRole(btUndo, zel::ui::KeyRole::Undo);
    zel::ui::SetKeyRole(btRedo, zel::ui::KeyRole::Redo);
    connect(btUndo, &QToolButton::clicked, this, &TEditUndo::Undo);
    connect(btRedo, &QToolButton::clicked, this, &TEditUndo::Redo);
    updateButtons();
}

void TEditUndo::updateButtons() {
    const auto show = [this](QToolButton* button, bool can, const QString& plain, const QString& named,
                             const QString& step) {
        if (!button)
            return;
        button->setEnabled(can);
        THeaderBar::SetHelp(button, can && !step.isEmpty() ? FLang(named).arg(step) : FLang(plain));
    };
    show(btUndo, FStack->canUndo(), kUndo, kUndoNamed, FStack->undoText());
    show(btRedo, FStack->canRedo(), kRedo, kRedoNamed, FStack->redoText());
}

void TEditUndo::Start() {
    watchFields();
    FStack->clear();
    FLast = FCapture();
    FStarted = true;
    ++FSerial;
    updateButtons();
}

void TEditUndo::watchFields() {
    const auto watch = [this](auto* w, auto signal) {
        if (w->property(kWatched).toBool())
            return;
        w->setProperty(kWatched, true);
        connect(w, signal, this, [this, w] { fieldChanged(fieldOf(w)); });
    };
    for (QWidget* w : FScreen.findChildren<QWidget*>()) {
        if (auto* edit = qobject_cast<QLineEdit*>(w))
            watch(edit, &QLineEdit::textChanged);
        else if (auto* spin = qobject_cast<QSpinBox*>(w))
            watch(spin, &QSpinBox::valueChanged);
        else if (auto* real = qobject_cast<QDoubleSpinBox*>(w))
            watch(real, &QDoubleSpinBox::valueChanged);
        else if (auto* time = qobject_cast<QDateTimeEdit*>(w))
            watch(time, &QDateTimeEdit::dateTimeChanged);
        else if (auto* list = qobject_cast<QComboBox*>(w))
            watch(list, &QComboBox::currentIndexChanged);
        else if (auto* button = qobject_cast<QAbstractButton*>(w); button && button->isCheckable())
            watch(button, &QAbstractButton::toggled);
        else if (auto* slider = qobject_cast<QAbstractSlider*>(w); slider && !w->property(kSliderWatched).toBool()) {
            // A slider drag is one step, however long; the next drag is another.
            w->setProperty(kSliderWatched, true);
            connect(slider, &QAbstractSlider::sliderReleased, this, [this] { ++FSerial; });
        }
    }
}

namespace {
// The fields whose values make a screen's state, in a fixed order: text, number, list and tick
// fields, each once (a spin box's text line is part of the spin box).
QList<QWidget*> fieldsOf(const QWidget& screen) {
    QList<QWidget*> fields;
    for (QWidget* w : screen.findChildren<QWidget*>()) {
        if (fieldOf(w) != w)
            continue;
        // A password typed is never kept in a copy.
        if (const auto* edit = qobject_cast<QLineEdit*>(w); edit && edit->echoMode() != QLineEdit::Normal)
            continue;
        const auto* button = qobject_cast<QAbstractButton*>(w);
        if (qobject_cast<QLineEdit*>(w) || qobject_cast<QAbstractSpinBox*>(w) || qobject_cast<QComboBox*>(w) ||
            (button && button->isCheckable()))
            fields.append(w);
    }
    return fields;
}

QString valueOf(const QWidget* field) {
    if (const auto* list = qobject_cast<const QComboBox*>(field))
        return QString::number(list->currentIndex());
    if (const auto* button = qobject_cast<const QAbstractButton*>(field))
        return button->isChecked() ? QStringLiteral("1") : QStringLiteral("0");
    return shownValue(field);
}

// Sets a field as the user would: its handlers run and the unit previews what they preview.
void setValueOf(QWidget* field, const QString& value) {
    if (valueOf(field) == value)
        return;
    if (auto* edit = qobject_cast<QLineEdit*>(field))
        edit->setText(value);
    else if (auto* spin = qobject_cast<QAbstractSpinBox*>(field)) {
        // As if typed: the spin box reads its value from the text, a half-typed one included.
        if (auto* line = spin->findChild<QLineEdit*>())
            line->setText(value);
    } else if (auto* list = qobject_cast<QComboBox*>(field))
        list->setCurrentIndex(value.toInt());
    else if (auto* button = qobject_cast<QAbstractButton*>(field))
        button->setChecked(value == QStringLiteral("1"));
}
} // namespace

QByteArray TEditUndo::FieldValues(const QWidget& screen) {
    QStringList values;
    for (const QWidget* field : fieldsOf(screen))
        values.append(valueOf(field));
    QByteArray state;
    QDataStream out(&state, QIODevice::WriteOnly);
    out << values;
    return state;
}

void TEditUndo::RestoreFieldValues(QWidget& screen, const QByteArray& state) {
    QStringList values;
    QDataStream in(state);
    in >> values;
    const QList<QWidget*> fields = fieldsOf(screen);
    if (fields.size() != values.size())
        return;
    // A field whose handler fills another (a choice that sets a count) may undo what came before
    // it: a second round puts every field where the state has it.
    for (int round = 0; round < 2 && FieldValues(screen) != state; ++round)
        for (int i = 0; i < fields.size(); ++i)
            setValueOf(fields[i], values[i]);
}

void TEditUndo::fieldChanged(QWidget* field) {
    if (!FStarted || FApplying || FInChange)
        return;
    QByteArray now = FCapture();
    if (now == FLast)
        return;
    // The field in the user's hand names the step: a field that follows it (a slider beside its
    // number, a count filled in from a choice) is part of the same change.
    QWidget* focused = fieldOf(QApplication::focusWidget());
    if (focused && focused != field && FScreen.isAncestorOf(focused) && focused->property(kWatched).toBool())
        field = focused;
    push(FLast, now, describe(field), field);
}

void TEditUndo::RecordChange(const QString& name, const std::function<void()>& change, const void* mergeKey) {
    if (FApplying || FInChange || !FStarted) {
        change();
        return;
    }
    const QByteArray before = FCapture();
    FInChange = true;
    change();
    FInChange = false;
    QByteArray after = FCapture();
    if (after != before)
        push(before, after, name, mergeKey);
    FLast = after;
}

void TEditUndo::RecordCurrent(const QString& name) {
    if (!FStarted || FApplying)
        return;
    QByteArray now = FCapture();
    if (now != FLast)
        push(FLast, now, name, nullptr);
}

void TEditUndo::Rebase() {
    if (FStarted && !FApplying && !FInChange)
        FLast = FCapture();
}

void TEditUndo::push(const QByteArray& before, const QByteArray& after, const QString& name, const void* mergeKey) {
    // before may be FLast itself: the step takes its copies first.
    auto* step = new TSnapshotCommand(*this, before, after, name, mergeKey, FSerial);
    FLast = after;
    FStack->push(step);
}

void TEditUndo::apply(const QByteArray& state) {
    FApplying = true;
    FRestore(state);
    FLast = FCapture();
    FApplying = false;
    // Typing after an undo starts a step of its own.
    ++FSerial;
}

void TEditUndo::Undo() {
    if (FStack->canUndo())
        FStack->undo();
}

void TEditUndo::Redo() {
    if (FStack->canRedo())
        FStack->redo();
}

QString TEditUndo::describe(QWidget* field) const {
    QString caption;
    for (const QLabel* label : FScreen.findChildren<QLabel*>())
        if (label->buddy() == field) {
            caption = label->text();
            break;
        }
    if (caption.isEmpty())
        caption = field->accessibleName();
    if (caption.isEmpty())
        if (const auto* button = qobject_cast<const QAbstractButton*>(field))
            caption = button->text();
    caption = caption.remove(QLatin1Char('&')).trimmed();
    if (caption.endsWith(QLatin1Char(':')))
        caption.chop(1);
    const QString value = shownValue(field).trimmed();
    return value.isEmpty() ? caption : caption.isEmpty() ? value : caption + QLatin1Char(' ') + value;
}
