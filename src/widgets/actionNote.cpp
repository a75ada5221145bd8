/*
 * A hidden bar with a wrapping label and one plain button. Show fills both, stores the action and
 * starts a single-shot timer whose timeout, like the button, ends in Dismiss. Dismiss stops the
 * timer, drops the action and hides the bar, so a late timeout or a second press finds nothing to
 * run.
 */
#include "actionNote.h"

#include "buttonKind.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QShortcut>
#include <QTimer>

TActionNote::TActionNote(const QString& name, QWidget* parent) : QFrame(parent), FTimer(new QTimer(this)) {
    setObjectName(name);
    setProperty("role", "actionNote");
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(12, 8, 8, 8);
    row->setSpacing(8);
    lbText = new QLabel;
    lbText->setObjectName(name + QStringLiteral("Text"));
    lbText->setWordWrap(true);
    row->addWidget(lbText, 1);
    btAction = new QPushButton;
    btAction->setObjectName(name + QStringLiteral("Button"));
    zel::ui::MarkButton(btAction, zel::ui::ButtonKind::Plain);
    row->addWidget(btAction, 0, Qt::AlignVCenter);
    FTimer->setSingleShot(true);
    connect(FTimer, &QTimer::timeout, this, &TActionNote::Dismiss);
    connect(btAction, &QPushButton::clicked, this, [this] {
        // Hidden first: the action may move to another screen, which dismisses notes anyway.
        const std::function<void()> action = std::exchange(FAction, nullptr);
        Dismiss();
        if (action)
            action();
    });
    hide();
}

void TActionNote::Show(const QString& text, const QString& buttonText, std::function<void()> action, int seconds) {
    lbText->setText(text);
    btAction->setText(buttonText);
    FAction = std::move(action);
    // Seconds become milliseconds. A new Show restarts the countdown and replaces the earlier
    // action.
    FTimer->start(seconds * 1000);
    show();
}

void TActionNote::Dismiss() {
    FTimer->stop();
    FAction = nullptr;
    hide();
}

void TActionNote::SetKey(const QKeySequence& key) {
    // A hidden bar's shortcut does not fire, so the key acts only while the offer stands.
    auto* shortcut = new QShortcut(key, this);
    connect(shortcut, &QShortcut::activated, btAction, &QPushButton::click);
}

QString TActionNote::Text() const { return lbText->text(); }
