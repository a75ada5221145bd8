/*
 * Edits one fixture: its type, chosen among the fixture types that have letters, its name, and its
 * DMX universe and channel. For a new entry, ClearFields proposes the address after the fixture
 * that ends highest and offers a run of several fixtures of the same type. For an existing entry,
 * FillFields hides the run fields and offers to delete every fixture when there is more than one.
 * Save either updates only this slot, writing just the fields the user changed, or fills free
 * slots from this one onward with consecutive addresses and counting names. A run widens the send
 * range to the last slot written.
 */
#include "frameEditItemFixtures.h"

#include "buttonKind.h"
#include "classOrvantaZELData.h"
#include "configModel.h"
#include "designedText.h"
#include "editHost.h"
#include "elidedComboBox.h"
#include "fixedText.h"
#include "fixtureRunName.h"
#include "messageService.h"
#include "nameEdit.h"
#include "nameField.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cstddef>

using namespace zel;

namespace {

// Universes are numbered from 0, so the highest is one below the count.
constexpr int kMaxUniverse = kUniverseCount - 1;

} // namespace

TfraEditItemFixtures::TfraEditItemFixtures(TEditHost& host) : TfraEditItem(host) {
    setObjectName(QStringLiteral("fraEditItemFixtures"));
    SetTitle(Lang(zelr::Text("Luminárias")));

    AddField(NewLabel(QStringLiteral("lbType"), zelr::Text("Tipo de luminária"), "caption"));
    cbType = new TElidedComboBox;
    cbType->setObjectName(QStringLiteral("cbType"));
    AddField(cbType);

    AddField(NewLabel(QStringLiteral("lbName"), zelr::Text("Nome"), "caption"));
    edName = new TNameEdit;
    edName->setObjectName(QStringLiteral("edName"));
    ui::MakeNameField(edName, kFixtureNameWidth);
    AddField(edName);
    connect(edName, &QLineEdit::textChanged, this, &TfraEditItemFixtures::edNameChangeTracking);

    // Each number field is added right after its caption, so the two form one block of the form.
    auto newNumber = [this](const char* name, int minimum, int maximum) {
        auto* field = new QSpinBox;
        field->setObjectName(QString::fromLatin1(name));
        field->setRange(minimum, maximum);
        AddField(field);
        return field;
    };
    AddField(NewLabel(QStringLiteral("lbUniverse"), zelr::Text("Universo DMX"), "caption"));
    edUniverse = newNumber("edUniverse", 0, kMaxUniverse);
    AddField(NewLabel(QStringLiteral("lbChannel"), zelr::Text("Canal DMX"), "caption"));
    edChannel = newNumber("edChannel", 1, kChannelsPerUniverse);

    // A new entry offers a run of fixtures here, an existing one the delete-all button instead.
    auto* manyOrAll = new QWidget;
    auto* manyOrAllLayout = new QVBoxLayout(manyOrAll);
    manyOrAllLayout->setContentsMargins(0, 0, 0, 0);
    ckMany = new QCheckBox(Lang(zelr::Text("Criar mais luminárias deste tipo ao salvar")));
    ckMany->setObjectName(QStringLiteral("ckMany"));
    manyOrAllLayout->addWidget(ckMany);
    btDeleteAll = new QPushButton;
    btDeleteAll->setObjectName(QStringLiteral("btDeleteAll"));
    zel::ui::MarkButton(btDeleteAll, zel::ui::ButtonKind::Destructive);
    btDeleteAll->hide();
    manyOrAllLayout->addWidget(btDeleteAll);
    AddField(manyOrAll);
    connect(btDeleteAll, &QPushButton::clicked, this, &TfraEditItemFixtures::btDeleteAllClick);

    // The caption is kept in a member so it can be hidden along with the quantity field for an
    // existing entry.
    lbQtd = NewLabel(QStringLiteral("lbQtd"), zelr::Text("Quantidade total"), "caption");
    AddField(lbQtd);
    edQtd = newNumber("edQtd", 1, kFixtureCount);
}

void TfraEditItemFixtures::ClearFields() {
    // At first only this slot's pages are sent; a run saved by Save widens the range.
    SetSendRange(zel::fixturePages(FCurrentId, FCurrentId), aesListFixtures);
    proposeAddress();
    edName->clear();
    btSave->setEnabled(false);
    fillTypes();
    const int inUse = usedCount(Host().Data().Data.ZELFixtures);
    // The total includes the fixture being created, so its upper limit is the number of free
    // slots, and never below 1: with 3 slots free it can reach 3.
    edQtd->setRange(1, std::max(1, kFixtureCount - inUse));
    edQtd->setValue(1);
    ckMany->setChecked(false);
    ckMany->show();
    lbQtd->show();
    edQtd->show();
    btDeleteAll->hide();
    edName->setCursorPosition(0);
    // Focus starts on the type, the first field of the form.
    cbType->setFocus();
}

void TfraEditItemFixtures::proposeAddress() {
    // The first channel after the fixture that ends highest.
    const ZELDATA& d = Host().Data().Data;
    int next = 1;
    for (const ZELFIXTURE& fixture : d.ZELFixtures)
        if (isUsed(fixture) && fixture.FixtureType < kFixtureTypeCount)
            next = std::max(next, fixtureAddress(fixture) + d.ZELFixtureTypes[fixture.FixtureType].ChannelCount);
    const DmxChannel proposal = decodeAddress(next);
    edUniverse->setValue(proposal.universe);
    edChannel->setValue(proposal.channel);
}

void TfraEditItemFixtures::fillTypes() {
    cbType->clear();
    const ZELDATA& d = Host().Data().Data;
    for (int slot = 0; slot < kFixtureTypeCount; ++slot) {
        const QString channels = ReadFixedText(d.ZELFixtureTypes[slot].Channels);
        // Only slots with letters are offered, and each item carries its slot number: with slots 0
        // and 2 filled, item 1 stands for slot 2.
        if (!channels.isEmpty())
            cbType->addItem(channels, slot);
    }
    if (cbType->count() > 0)
        cbType->setCurrentIndex(0);
}

int TfraEditItemFixtures::selectedType() const {
    // With no type offered at all, type 0 is used.
    return cbType->currentIndex() < 0 ? 0 : cbType->currentData().toInt();
}

void TfraEditItemFixtures::FillFields() {
    const ZELFIXTURE& fixture = Host().Data().Data.ZELFixtures[FCurrentId];
    const DmxChannel at = decodeAddress(fixtureAddress(fixture));
    edUniverse->setValue(at.universe);
    edChannel->setValue(at.channel);
    const int typeItem = cbType->findData(int(fixture.FixtureType));
    // A type without letters has no item, so the combo keeps the item it already shows; Save then
    // writes the type only if the user changed the combo.
    if (typeItem >= 0)
        cbType->setCurrentIndex(typeItem);
    edName->setText(ReadFixedText(fixture.Name));
    edName->setCursorPosition(int(edName->text().size()));
    ckMany->hide();
    lbQtd->hide();
    edQtd->hide();
    FFixtureCount = Host().Data().GetFixtureCount();
    // Delete-all is offered only when there is more than one fixture, and its label names how
    // many.
    if (FFixtureCount > 1) {
        btDeleteAll->setText(Lang(zelr::Text("Apagar TODAS as %% luminárias"))
                                 .replace(QStringLiteral("%%"), QString::number(FFixtureCount)));
        btDeleteAll->show();
    }
}

void TfraEditItemFixtures::edNameChangeTracking() { btSave->setEnabled(!edName->text().trimmed().isEmpty()); }

void TfraEditItemFixtures::Save() {
    const int type = selectedType();
    const int universe = edUniverse->value();
    const int channel = edChannel->value();
    const bool many = ckMany->isChecked();
    const int quantity = edQtd->value();

    ZELFIXTURE& first = Host().Data().Data.ZELFixtures[FCurrentId];
    if (many) {
        // The first fixture takes the name for runName.start, and saveRun names the others from
        // the same prefix by counting on: a start of 3 gives the next ones 4, 5 and so on.
        const editors::FixtureRunName runName = editors::SplitFixtureRunName(edName->text());
        WriteFixedText(runName.NameOf(runName.start), first.Name);
        first.FixtureType = Byte(type);
        // In a run, the first fixture's type and address are always written, changed or not.
        setFixtureAddress(first, encodeAddress(universe, channel));
        const int lastSlot = saveRun(type, universe, channel, runName.prefix, runName.start, quantity);
        // Up to the last fixture made, however many slots in use the run had to skip, so that every
        // fixture made reaches the unit now.
        SetSendRange(zel::fixturePages(FCurrentId, lastSlot), aesListFixtures);
    } else {
        WriteChangedText(edName->text(), first.Name);
        // A type or address the fields cannot show (a free type, no channel) stays until changed.
        if (FieldChanged(cbType))
            first.FixtureType = Byte(type);
        if (FieldChanged(edUniverse) || FieldChanged(edChannel))
            setFixtureAddress(first, encodeAddress(universe, channel));
    }
    // The run choice is reset after every save, so a later save from this editor makes no second
    // run.
    ckMany->setChecked(false);
    edQtd->setValue(1);
}

int TfraEditItemFixtures::saveRun(int type, int universe, int channel, const QString& prefix, qint64 number,
                                  int quantity) {
    ZELDATA& d = Host().Data().Data;
    // The type's channel count is the step between the start channels of consecutive fixtures.
    const int width = d.ZELFixtureTypes[type].ChannelCount;
    // The scan starts at this editor's slot and skips every slot in use, so each further fixture
    // takes the next free slot.
    int slot = FCurrentId;
    int lastSlot = FCurrentId;
    for (int made = 1; made < quantity; ++made) {
        while (slot < kFixtureCount && isUsed(d.ZELFixtures[slot]))
            ++slot;
        // With no free slot left, the run ends short of the quantity asked, and the fixtures
        // already made stay.
        if (slot >= kFixtureCount)
            break;
        // With a width of 4 from channel 1, the next fixtures start at channels 5, 9 and 13.
        channel += width;
        // A fixture that would end on the universe's last channel or beyond starts the next one.
        if (channel + width > kChannelsPerUniverse) {
            channel = 1;
            ++universe;
        }
        // A run that would pass the last universe also ends here.
        if (universe > kMaxUniverse)
            break;
        ZELFIXTURE& fixture = d.ZELFixtures[slot];
        WriteFixedText(prefix + QString::number(++number), fixture.Name);
        fixture.FixtureType = Byte(type);
        setFixtureAddress(fixture, encodeAddress(universe, channel));
        lastSlot = slot;
    }
    // When no further fixture is made, the result is this editor's slot, so the send range stays
    // as it was.
    return lastSlot;
}

QString TfraEditItemFixtures::DeleteAsk() {
    // Each group that has this slot as a member counts as one use.
    int groups = 0;
    for (const ZELGROUP& group : Host().Data().Data.ZELGroups)
        groups += isMember(group, FCurrentId) ? 1 : 0;
    if (groups == 0)
        return {};
    return Lang(zelr::Text("Esta luminária está sendo usada em %% grupo(s) de luminária(s), altere os grupos e "
                           "tente apagar novamente."))
        .replace(QStringLiteral("%%"), QString::number(groups));
}

void TfraEditItemFixtures::clearSlot(int slot) {
    ZELFIXTURE& fixture = Host().Data().Data.ZELFixtures[slot];
    ClearFixedBytes(fixture.Name);
    fixture.FixtureType = 0;
    // A cleared slot has empty name bytes, type 0 and address 1.
    setFixtureAddress(fixture, 1);
}

void TfraEditItemFixtures::Delete() { clearSlot(FCurrentId); }

void TfraEditItemFixtures::DeleteAll() {
    // Group memberships stay: they belong to the slots, not to the fixtures that were in them.
    for (int slot = 0; slot < kFixtureCount; ++slot)
        clearSlot(slot);
    // Every fixture slot may have changed, so the send range widens to all fixture pages.
    SetSendRange(zel::kFixturePages, aesListFixtures);
}

void TfraEditItemFixtures::btDeleteAllClick() {
    // The message shows the number of fixtures at the moment of asking.
    Host().Messages().Confirm(Lang(zelr::Text("Quer mesmo excluir?")),
                              Lang(zelr::Text("Todas as luminárias (%1)")).arg(Host().Data().GetFixtureCount()),
                              [this] {
                                  // The box does not block: the user may have left the editor, or lost the unit,
                                  // meanwhile.
                                  if (!IsEditing())
                                      return;
                                  // SendChange runs DeleteAll on the image and sends it; if the
                                  // send cannot start, the image stays as it was.
                                  SendChange([this] { DeleteAll(); });
                              });
}

QString TfraEditItemFixtures::EntryName() const { return zelconfig::FixtureName(Host().Data().Data, FCurrentId); }
