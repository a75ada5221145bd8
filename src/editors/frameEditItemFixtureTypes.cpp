#include "frameEditItemFixtureTypes.h"

#include "classOrvantaZELData.h"
#include "fixedText.h"
#include "frMain.h"
#include "nameField.h"
#include "lineEditCase.h"

#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

#include <algorithm>

using namespace zel;

namespace {

// The fixture type table ends in page 4; page 0, where it starts, always goes first anyway.
constexpr int kTypeFirstPage = 1;
constexpr int kTypePageCount = 4;

const char* const kLegend[] = {
    "R = Red / Vermelho", "G = Green / Verde", "B = Blue / Azul", "W = White / Branco",
    "A = Ambar", "U = UV", "Y = Ciano", "L = Verde lima",
    "D = Dimmer", "S = Strobo", "E = Efeito", "P = Parametro da luminária",
    "V = Velocidade", "C = Quantidade de pixels no efeito", "T = Total de pixels na saída", "X = Ignorar canal",
};

} // namespace

TfraEditItemFixtureTypes::TfraEditItemFixtureTypes(TfrmMain& main) : TfraEditItem(main) {
    setObjectName(QStringLiteral("fraEditItemFixtureTypes"));
    SetTitle(Lang(QStringLiteral("Tipos de luminárias")));
    AddField(NewLabel(QStringLiteral("lbName"), QStringLiteral("Sequencia dos canais DMX"), "caption"));
    edName = new QLineEdit;
    edName->setObjectName(QStringLiteral("edName"));
    ui::MakeNameField(edName, kFixtureTypeChannelsWidth);
    ui::ForceCase(edName, ui::LetterCase::Upper);
    AddField(edName);
    AddField(NewLabel(QStringLiteral("lbHelp"),
                      QStringLiteral("Informe no campo acima  os canais DMX em sequencia por função/tipo de acordo "
                                     "com as letras abaixo:"),
                      "hint"));
    int line = 0;
    for (const char* legend : kLegend)
        AddField(NewLabel(QStringLiteral("lbLegend%1").arg(line++), QString::fromUtf8(legend)));
    connect(edName, &QLineEdit::textChanged, this, &TfraEditItemFixtureTypes::edNameChangeTracking);
}

void TfraEditItemFixtureTypes::ClearFields() {
    SetSendRange(kTypeFirstPage, kTypePageCount, aesListFixtureTypes);
    edName->clear();
    btSave->setEnabled(false);
}

void TfraEditItemFixtureTypes::FillFields() {
    edName->setText(ReadFixedText(Main().Data().Data.ZELFixtureTypes[FCurrentId].Channels));
}

void TfraEditItemFixtureTypes::edNameChangeTracking() { btSave->setEnabled(!edName->text().trimmed().isEmpty()); }

void TfraEditItemFixtureTypes::Save() {
    ZELFIXTURETYPE& type = Main().Data().Data.ZELFixtureTypes[FCurrentId];
    // Every character is a channel, blanks included.
    WriteFixedText(edName->text(), type.Channels);
    type.ChannelCount = static_cast<Byte>(std::min<qsizetype>(edName->text().size(), kFixtureTypeChannelsWidth));
}

QString TfraEditItemFixtureTypes::DeleteAsk() {
    int users = 0;
    for (const ZELFIXTURE& fixture : Main().Data().Data.ZELFixtures)
        if (isUsed(fixture) && fixture.FixtureType == FCurrentId)
            ++users;
    if (users == 0)
        return {};
    return Lang(QStringLiteral("Este tipo de luminária está sendo usado em %% luminária(s), altere as luminárias e "
                               "tente apagar novamente."))
        .replace(QStringLiteral("%%"), QString::number(users));
}

void TfraEditItemFixtureTypes::Delete() {
    ZELFIXTURETYPE& type = Main().Data().Data.ZELFixtureTypes[FCurrentId];
    ClearFixedBytes(type.Channels);
    type.ChannelCount = 0;
}
