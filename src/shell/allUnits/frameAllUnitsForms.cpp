// The overview's two forms: a unit added by hand (its LAN address or ZEL ID, and its password), and
// a unit's password given again; and a hand-added unit taken off the list.

#include "buttonKind.h"
#include "cloudZelId.h"
#include "designedText.h"
#include "fileWriting.h"
#include "frameAllUnits.h"
#include "keyboardNavigation.h"
#include "messageService.h"
#include "passwordVault.h"
#include "unitRow.h"

#include <QBoxLayout>
#include <QHostAddress>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>

namespace zel::units {

using fleet::TKnownUnit;
using fleet::TUnitAddress;

namespace {

// Captions start with no text and carry the "caption" role property, which style sheets can match
// on.
QLabel* newCaption(const QString& name) {
    auto* label = new QLabel;
    label->setObjectName(name);
    label->setProperty("role", "caption");
    return label;
}

// Password echo mode keeps the typed characters hidden on screen.
QLineEdit* newPasswordEdit(const QString& name) {
    auto* edit = new QLineEdit;
    edit->setObjectName(name);
    edit->setEchoMode(QLineEdit::Password);
    return edit;
}

// What the user typed as a unit: a LAN address, or a ZEL ID; nothing when it is neither.
std::optional<TUnitAddress> typedUnit(const QString& typed) {
    const QString text = typed.trimmed();
    // Four numbers: the short forms ("192.168.10") would name another address than the one meant.
    if (QHostAddress address; text.count(QLatin1Char('.')) == 3 && address.setAddress(text) &&
                              address.protocol() == QAbstractSocket::IPv4Protocol)
        return TUnitAddress{address.toString(), {}};
    // The cleaned form is what gets returned and stored, not the raw text. Such a unit has only a
    // ZEL ID and an empty host.
    if (const QString id = zel::net::CleanZelId(text); zel::net::IsCloudZelId(id))
        return TUnitAddress{{}, id};
    return std::nullopt;
}

// Both forms share these margins and this spacing, so the add and password pages line up.
QVBoxLayout* formLayout(QWidget* page) {
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(18, 18, 18, 18);
    layout->setSpacing(8);
    return layout;
}

} // namespace

// Builds the add page once. The widgets are kept in members, so openAddForm, showAddHint and
// addUnit can reach them later.
QWidget* TfraAllUnits::buildAddForm() {
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("pnAddUnit"));
    QVBoxLayout* layout = formLayout(page);
    lbAddCaption = newCaption(QStringLiteral("lbAddUnit"));
    edAddUnit = new QLineEdit;
    edAddUnit->setObjectName(QStringLiteral("edAddUnit"));
    lbAddPasswordCaption = newCaption(QStringLiteral("lbAddUnitPassword"));
    edAddPassword = newPasswordEdit(QStringLiteral("edAddUnitPassword"));
    lbAddHint = new QLabel;
    lbAddHint->setObjectName(QStringLiteral("lbAddUnitHint"));
    lbAddHint->setProperty("role", "hint");
    lbAddHint->setWordWrap(true);
    // The casts give the initializer list a single element type, so one loop can add labels and
    // edits alike.
    for (QWidget* w : {static_cast<QWidget*>(lbAddCaption), static_cast<QWidget*>(edAddUnit),
                       static_cast<QWidget*>(lbAddPasswordCaption), static_cast<QWidget*>(edAddPassword),
                       static_cast<QWidget*>(lbAddHint)})
        layout->addWidget(w);
    auto* buttons = new QHBoxLayout;
    btAddCancel = newButton(QStringLiteral("btAddUnitCancel"), zelr::Text("Cancelar"));
    btAdd = newButton(QStringLiteral("btAddUnitSave"), zelr::Text("Adicionar"));
    zel::ui::MarkButton(btAdd, zel::ui::ButtonKind::Primary);
    zel::ui::SetKeyRole(btAdd, zel::ui::KeyRole::Default);
    buttons->addWidget(btAddCancel);
    buttons->addWidget(btAdd);
    layout->addLayout(buttons);
    layout->addStretch(1);
    // Each edit of the address re-runs showAddHint, so the Add button is enabled exactly while the
    // text parses as a unit.
    connect(edAddUnit, &QLineEdit::textChanged, this, &TfraAllUnits::showAddHint);
    connect(btAddCancel, &QPushButton::clicked, this, &TfraAllUnits::showList);
    connect(btAdd, &QPushButton::clicked, this, &TfraAllUnits::addUnit);
    return page;
}

QWidget* TfraAllUnits::buildPasswordForm() {
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("pnUnitPassword"));
    QVBoxLayout* layout = formLayout(page);
    lbPasswordCaption = newCaption(QStringLiteral("lbUnitPassword"));
    lbPasswordCaption->setWordWrap(true);
    edUnitPassword = newPasswordEdit(QStringLiteral("edUnitPassword"));
    layout->addWidget(lbPasswordCaption);
    layout->addWidget(edUnitPassword);
    auto* buttons = new QHBoxLayout;
    btPasswordCancel = newButton(QStringLiteral("btUnitPasswordCancel"), zelr::Text("Cancelar"));
    btPasswordSave = newButton(QStringLiteral("btUnitPasswordSave"), zelr::Text("Salvar"));
    zel::ui::MarkButton(btPasswordSave, zel::ui::ButtonKind::Primary);
    zel::ui::SetKeyRole(btPasswordSave, zel::ui::KeyRole::Save);
    buttons->addWidget(btPasswordCancel);
    buttons->addWidget(btPasswordSave);
    layout->addLayout(buttons);
    layout->addStretch(1);
    connect(btPasswordCancel, &QPushButton::clicked, this, &TfraAllUnits::showList);
    connect(btPasswordSave, &QPushButton::clicked, this, &TfraAllUnits::savePassword);
    return page;
}

// Both fields are cleared so nothing from an earlier attempt remains. showAddHint then disables
// Add for the empty text and shows no hint.
void TfraAllUnits::openAddForm() {
    edAddUnit->clear();
    edAddPassword->clear();
    showAddHint();
    FPages->setCurrentWidget(pnAdd);
    zel::ui::FocusInto(pnAdd);
}

void TfraAllUnits::showAddHint() {
    const bool known = typedUnit(edAddUnit->text()).has_value();
    btAdd->setEnabled(known);
    lbAddHint->setText(edAddUnit->text().trimmed().isEmpty() || known
                           ? QString()
                           : FNeeds.lang(zelr::Text("Digite um endereço IP (192.168.0.10) ou um Orvanta ZEL ID "
                                                    "(10 caracteres, começando pela letra a).")));
}

// Parses the text again instead of relying on the button's state. Without settings it returns
// silently and leaves the form open.
void TfraAllUnits::addUnit() {
    const std::optional<TUnitAddress> address = typedUnit(edAddUnit->text());
    if (!address || !FNeeds.context.settings)
        return;
    try {
        // A false result means the unit is already listed. A TFileError is reported, and in both
        // cases nothing else changes and the form stays open.
        if (!fleet::AddUnitByHand(*FNeeds.context.settings, *address)) {
            FNeeds.messages.ShowMessage(FNeeds.lang(zelr::Text("Este ZEL já está na lista.")));
            return;
        }
    } catch (const TFileError& e) {
        FNeeds.messages.ShowMessage(zel::FileErrorText(e));
        return;
    }
    TKnownUnit unit;
    unit.address = address->host;
    unit.cloudId = address->zelId;
    unit.zelId = address->zelId;
    // The password is stored only once the unit is on the list, and only if one was typed. The
    // vault answers through the callback, so the form closes without waiting for it.
    if (const QString password = edAddPassword->text(); !password.isEmpty())
        FNeeds.vault.Store(fleet::PasswordKey(unit), password, [this](bool stored) {
            if (!stored)
                FNeeds.messages.ShowMessage(FNeeds.lang(zelr::Text("A senha não pôde ser guardada no cofre de "
                                                                   "senhas do sistema.")));
        });
    // Cleared at once, so the password does not stay in the hidden form.
    edAddPassword->clear();
    showList();
    // Stopping the status run first matters because Refresh checks nothing while a run is under
    // way.
    cancelStatus();
    Refresh(); // after an action under way, when it ends
}

// The unit is copied into FPasswordUnit because savePassword runs later, from a button click, and
// needs to know which unit to key.
void TfraAllUnits::openPasswordForm(const TKnownUnit& unit) {
    FPasswordUnit = unit;
    lbPasswordCaption->setText(FNeeds.lang(zelr::Text("Senha de %1")).arg(unit.Name()));
    edUnitPassword->clear();
    FPages->setCurrentWidget(pnPassword);
    zel::ui::FocusInto(pnPassword);
}

// An empty password is ignored and the form stays open.
void TfraAllUnits::savePassword() {
    const QString password = edUnitPassword->text();
    if (password.isEmpty())
        return;
    edUnitPassword->clear();
    // The list is checked again only after the vault confirms the store, so the new password is
    // used. A failed store shows a message and does not refresh.
    FNeeds.vault.Store(fleet::PasswordKey(FPasswordUnit), password, [this](bool stored) {
        if (!stored)
            FNeeds.messages.ShowMessage(
                FNeeds.lang(zelr::Text("A senha não pôde ser guardada no cofre de senhas do sistema.")));
        else
            Refresh();
    });
    showList();
}

void TfraAllUnits::removeUnit(const TKnownUnit& unit) {
    // Nothing is removed until the user confirms. The unit is captured by value, so the callback
    // does not depend on the row that asked.
    FNeeds.messages.Confirm(FNeeds.lang(zelr::Text("Remover este ZEL da lista?")), unit.Name(), [this, unit] {
        try {
            bool removed = false;
            // Tries address, then cloud ID, then ZEL ID, skipping empty ones and stopping at the
            // first that removes an entry. If none matches, it still goes on to refresh.
            for (const QString& name : {unit.address, unit.cloudId, unit.zelId})
                if (!name.isEmpty() && !removed)
                    removed = fleet::RemoveUnitByHand(*FNeeds.context.settings, name);
        } catch (const TFileError& e) {
            FNeeds.messages.ShowMessage(zel::FileErrorText(e));
            return;
        }
        // A unit the history knows stays in the list, and keeps its password for it.
        if (unit.versionCount == 0)
            FNeeds.vault.Remove(fleet::PasswordKey(unit));
        cancelStatus();
        Refresh(); // after an action under way, when it ends
    });
}

} // namespace zel::units
