/*
 * Builds the common frame of the settings screens and the steps they share. The constructor makes
 * the header bar, then a padded body column that sits inside a vertical scroll area, and connects
 * the back button to btReturnClick. Form() creates the two-column form on its first call and
 * appends it to the body at that point. SendConfigPages runs a screen's change on the image
 * through the host's send-back. ConfirmThen wraps every answer of a question in a guard that
 * checks the frame still exists and the app state has not moved on.
 */
#include "frameEditSettings.h"

#include "buttonKind.h"
#include "classOrvantaZELData.h"
#include "editHost.h"
#include "editListTexts.h"
#include "headerBar.h"
#include "keyboardNavigation.h"
#include "messageService.h"
#include "verticalScrollArea.h"

#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

#include <memory>

TfraEditSettings::TfraEditSettings(TEditHost& host, const QString& name, const QString& header) : TfraEdit(host) {
    setObjectName(name);
    auto* bar = FBar = new THeaderBar(QStringLiteral("btReturn"), QStringLiteral("lbHeader"));
    lbHeader = bar->Title();
    lbHeader->setText(Lang(header));
    QVBoxLayout* outer = NewPageColumn(bar);

    auto* content = new QWidget;
    FBody = new QVBoxLayout(content);
    FBody->setContentsMargins(16, 12, 16, 12);
    FBody->setSpacing(8);
    // A screen taller than the window (all eight Art-Net rows) scrolls instead of squeezing its rows.
    outer->addWidget(zel::ui::NewVerticalScrollArea(QStringLiteral("sbSettings"), content), 1);

    connect(bar->LeftButton(), &QToolButton::clicked, this, &TfraEditSettings::btReturnClick);
}

TFormColumns* TfraEditSettings::Form() {
    if (!FForm) {
        FForm = new TFormColumns;
        FForm->setContentsMargins(0, 0, 0, 0);
        // The form takes the body's spacing, so the fields and whatever the screen adds below them
        // are spaced alike.
        FForm->setSpacing(FBody->spacing());
        FBody->addLayout(FForm);
    }
    return FForm;
}

void TfraEditSettings::btReturnClick() {
    LeaveAsking([this] { Host().SetAppEditState(aesMenu1); });
}

void TfraEditSettings::EnableUndoInHeader() { EnableUndo(*FBar); }

void TfraEditSettings::SetSaveButton(QAbstractButton* button) {
    FSaveButton = button;
    zel::ui::MarkButton(button, zel::ui::ButtonKind::Primary);
    zel::ui::SetKeyRole(button, zel::ui::KeyRole::Save);
}

QPushButton* TfraEditSettings::NewButton(const QString& name, const QString& caption) {
    auto* button = new QPushButton(Lang(caption));
    button->setObjectName(name);
    return button;
}

bool TfraEditSettings::SendConfigPages(const std::function<void(zel::ZELCONFIG&)>& change) {
    // change edits the image's ZELConfigs in place, and the lambda names the settings pages as
    // what was edited.
    const TSendOutcome outcome = Host().SendEdit(aesMenu1, [&] {
        change(Host().Data().Data.ZELConfigs);
        return TEditPages{zel::kSettingsPages};
    });
    // Only the Sending outcome counts as started; every other outcome returns false.
    return outcome == TSendOutcome::Sending;
}

void TfraEditSettings::ConfirmThen(const QString& question, std::function<void()> action, const QString& subject) {
    // The extra choice is default-constructed, so its empty onChosen is never wrapped.
    ConfirmThen(question, std::move(action), subject, {});
}

void TfraEditSettings::ConfirmThen(const QString& question, std::function<void()> action, const QString& subject,
                                   TMessageService::TChoice another) {
    // The QPointer turns null if the frame is destroyed, and the state is a snapshot that each
    // answer compares with the host's state at the time it is chosen.
    const QPointer<TfraEditSettings> self(this);
    const TAppState state = Host().AppState();
    // An answer given after the session ended, or after another screen took over, does nothing.
    const auto guarded = [self, state](std::function<void()> run) {
        return [self, state, run = std::move(run)] {
            // run is tested first because calling an empty std::function throws.
            if (run && self && self->IsEditing() && self->Host().AppState() == state)
                run();
        };
    };
    // Only a present onChosen is wrapped, so an answer with no action stays without one.
    if (another.onChosen)
        another.onChosen = guarded(std::move(another.onChosen));
    // The settings screens act on the unit as a whole.
    const QString named = subject.isEmpty() ? zel::editors::UnitText(Host().Data()) : subject;
    Host().Messages().Confirm(question, named, guarded(std::move(action)), std::move(another));
}
