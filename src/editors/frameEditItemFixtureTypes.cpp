/*
 * Edits one fixture type: one upper-case field holding its channel letters, a button that takes
 * letters from the fixture library, and a legend of what each letter means. ClearFields blanks the
 * field and sets the send range to the fixture type pages. FillFields loads the stored letters,
 * and edNameChangeTracking enables save only while the trimmed text is not empty. Save writes the
 * letters and derives the channel count from them. DeleteAsk refuses while any fixture in use
 * still has this type, and Delete empties both the letters and the count.
 */
#include "frameEditItemFixtureTypes.h"

#include "classOrvantaZELData.h"
#include "configModel.h"
#include "designedText.h"
#include "editHost.h"
#include "fixedText.h"
#include "frameEditFixtureLibrary.h"
#include "lineEditCase.h"
#include "nameEdit.h"
#include "nameField.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

#include <algorithm>

using namespace zel;

namespace {

// Each entry becomes one label line under the hint, in this order, named lbLegend0, lbLegend1 and
// so on.
const char* const kLegend[] = {
    zelr::Mark("R = Red / Vermelho"),
    zelr::Mark("G = Green / Verde"),
    zelr::Mark("B = Blue / Azul"),
    zelr::Mark("W = White / Branco"),
    zelr::Mark("A = Ambar"),
    zelr::Mark("U = UV"),
    zelr::Mark("Y = Ciano"),
    zelr::Mark("L = Verde lima"),
    zelr::Mark("D = Dimmer"),
    zelr::Mark("S = Strobo"),
    zelr::Mark("E = Efeito"),
    zelr::Mark("P = Parametro da luminária"),
    zelr::Mark("V = Velocidade"),
    zelr::Mark("C = Quantidade de pixels no efeito"),
    zelr::Mark("T = Total de pixels na saída"),
    zelr::Mark("X = Ignorar canal"),
};

} // namespace

TfraEditItemFixtureTypes::TfraEditItemFixtureTypes(TEditHost& host) : TfraEditItem(host) {
    setObjectName(QStringLiteral("fraEditItemFixtureTypes"));
    SetTitle(Lang(zelr::Text("Tipos de luminárias")));
    AddField(NewLabel(QStringLiteral("lbName"), zelr::Text("Sequencia dos canais DMX"), "caption"));
    edName = new TNameEdit;
    edName->setObjectName(QStringLiteral("edName"));
    ui::MakeNameField(edName, kFixtureTypeChannelsWidth);
    // The field is held to upper case, the case the legend uses.
    ui::ForceCase(edName, ui::LetterCase::Upper);
    AddField(edName);
    btLibrary = new QPushButton(Lang(zelr::Text("Da biblioteca")));
    btLibrary->setObjectName(QStringLiteral("btLibrary"));
    btLibrary->setToolTip(Lang(zelr::Text("Os canais de uma luminária da biblioteca de luminárias")));
    AddField(btLibrary);
    connect(btLibrary, &QPushButton::clicked, this, &TfraEditItemFixtureTypes::btLibraryClick);
    AddField(NewLabel(QStringLiteral("lbHelp"),
                      zelr::Text("Informe no campo acima  os canais DMX em sequencia por função/tipo de acordo "
                                 "com as letras abaixo:"),
                      "hint"),
             TFormColumns::Span::Whole);
    int line = 0;
    for (const char* legend : kLegend)
        AddField(NewLabel(QStringLiteral("lbLegend%1").arg(line++), QString::fromUtf8(legend)));
    connect(edName, &QLineEdit::textChanged, this, &TfraEditItemFixtureTypes::edNameChangeTracking);
}

void TfraEditItemFixtureTypes::ClearFields() {
    // Only the fixture type pages go back to the unit, and the fixture type list is where save,
    // delete and cancel return.
    SetSendRange(zel::kFixtureTypePages, aesListFixtureTypes);
    edName->clear();
    btSave->setEnabled(false);
}

void TfraEditItemFixtureTypes::FillFields() {
    edName->setText(ReadFixedText(Host().Data().Data.ZELFixtureTypes[FCurrentId].Channels));
}

void TfraEditItemFixtureTypes::edNameChangeTracking() { btSave->setEnabled(!edName->text().trimmed().isEmpty()); }

void TfraEditItemFixtureTypes::btLibraryClick() {
    // The library screen is opened only if the host accepts the change of state; its pick hands
    // the chosen letters back through TakeLibraryLetters.
    if (Host().SetAppEditState(aesFixtureLibrary))
        Host().Screen<TfraEditFixtureLibrary>().Pick([this](const QString& letters) { TakeLibraryLetters(letters); });
}

void TfraEditItemFixtureTypes::TakeLibraryLetters(const QString& letters) {
    // One step to undo, whatever was typed into the field before.
    RecordChange(Lang(zelr::Text("Letras da biblioteca")), [&] { edName->setText(letters); });
    // Focus returns to the letters field once the library letters are in it.
    edName->setFocus(Qt::OtherFocusReason);
}

void TfraEditItemFixtureTypes::Save() {
    ZELFIXTURETYPE& type = Host().Data().Data.ZELFixtureTypes[FCurrentId];
    // Every character is a channel, blanks included. A count the letters do not give (a unit's
    // type) stays until the letters are changed.
    if (edName->text() == ReadFixedText(type.Channels) && isUsed(type))
        return;
    WriteFixedText(edName->text(), type.Channels);
    // The count is the text length capped at the field width, so "RGBWD" gives 5 channels. It must
    // follow the letters, because the fixture editor uses this count both to propose the next free
    // address and to step the addresses of a run.
    type.ChannelCount = static_cast<Byte>(std::min<qsizetype>(edName->text().size(), kFixtureTypeChannelsWidth));
}

QString TfraEditItemFixtureTypes::DeleteAsk() {
    // Each fixture in use that has this type counts once; any count above zero becomes the
    // refusal, with the number put in place of %%.
    int users = 0;
    for (const ZELFIXTURE& fixture : Host().Data().Data.ZELFixtures)
        if (isUsed(fixture) && fixture.FixtureType == FCurrentId)
            ++users;
    if (users == 0)
        return {};
    return Lang(zelr::Text("Este tipo de luminária está sendo usado em %% luminária(s), altere as luminárias e "
                           "tente apagar novamente."))
        .replace(QStringLiteral("%%"), QString::number(users));
}

void TfraEditItemFixtureTypes::Delete() {
    ZELFIXTURETYPE& type = Host().Data().Data.ZELFixtureTypes[FCurrentId];
    // With empty letters the slot drops out of the types the fixture editor offers, because its
    // fillTypes skips slots without letters.
    ClearFixedBytes(type.Channels);
    type.ChannelCount = 0;
}

QString TfraEditItemFixtureTypes::EntryName() const {
    return zelconfig::FixtureTypeText(Host().Data().Data, FCurrentId);
}
