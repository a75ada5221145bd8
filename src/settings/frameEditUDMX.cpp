#include "frameEditUDMX.h"

#include "classOrvantaZELData.h"
#include "designedText.h"
#include "editHost.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {
constexpr int kLastInternalUniverse = zel::kUniverseCount - 1;
// 255 in an Art-Net entry means "not sent as Art-Net", so it can never be chosen as a universe.
constexpr zel::Byte kArtNetOff = 255;
constexpr int kLastArtNetUniverse = kArtNetOff - 1;

QSpinBox* newUniverseBox(const QString& name, int last) {
    auto* box = new QSpinBox;
    box->setObjectName(name);
    box->setRange(0, last);
    return box;
}
} // namespace

TfraEditUDMX::TfraEditUDMX(TEditHost& host)
    : TfraEditSettings(host, QStringLiteral("fraEditUDMX"), zelr::Text("Universos DMX")) {
    Form()->AddBlock(NewLabel(QStringLiteral("lbDMXOut"), zelr::Text("Saídas DMX físicas"), "section"));
    auto* physical = new QGridLayout;
    physical->addWidget(NewLabel(QStringLiteral("Label3"), zelr::Text("Universo DMX"), "caption"), 0, 1);
    edPhisycalOut0 = newUniverseBox(QStringLiteral("edPhisycalOut0"), kLastInternalUniverse);
    edPhisycalOut1 = newUniverseBox(QStringLiteral("edPhisycalOut1"), kLastInternalUniverse);
    physical->addWidget(NewLabel(QStringLiteral("Label1"), QStringLiteral("DMX 0")), 1, 0);
    physical->addWidget(edPhisycalOut0, 1, 1);
    physical->addWidget(NewLabel(QStringLiteral("Label2"), QStringLiteral("DMX 1")), 2, 0);
    physical->addWidget(edPhisycalOut1, 2, 1);
    Form()->AddToBlock(physical);

    Form()->AddBlock(NewLabel(QStringLiteral("lbArtNet"), zelr::Text("Enviar Art-Net em BROADCAST"), "section"));
    auto* artNet = new QGridLayout;
    artNet->addWidget(NewLabel(QStringLiteral("Label4"), zelr::Text("Universo Art-Net"), "caption"), 0, 1);
    for (int row = 0; row < zel::kUniverseCount; ++row) {
        ckArtNet[row] = new QCheckBox;
        ckArtNet[row]->setObjectName(QStringLiteral("ckArtNet%1").arg(row));
        edArtNet[row] = newUniverseBox(QStringLiteral("edArtNet%1").arg(row), kLastArtNetUniverse);
        // A hidden box keeps its room, so ticking a row never moves the rows below under the mouse.
        QSizePolicy keepRoom = edArtNet[row]->sizePolicy();
        keepRoom.setRetainSizeWhenHidden(true);
        edArtNet[row]->setSizePolicy(keepRoom);
        artNet->addWidget(ckArtNet[row], row + 1, 0);
        artNet->addWidget(edArtNet[row], row + 1, 1);
        connect(ckArtNet[row], &QCheckBox::toggled, this, [this, row] { ckArtNet0Change(row); });
    }
    Form()->AddToBlock(artNet);

    btSend = NewButton(QStringLiteral("btSend"), zelr::Text("Alterar"));
    SetSaveButton(btSend);
    EnableUndoInHeader();
    Body()->addWidget(btSend);
    Body()->addStretch(1);
    connect(btSend, &QPushButton::clicked, this, &TfraEditUDMX::btSendClick);
}

int TfraEditUDMX::startingArtNetUniverse(int row) const {
    const zel::Byte stored = Host().Data().Data.ZELConfigs.ArtNetOutputUniverses[row];
    return stored == kArtNetOff ? row : stored;
}

void TfraEditUDMX::ShowUDMX() {
    const zel::ZELCONFIG& config = Host().Data().Data.ZELConfigs;
    const QString universe = Lang(zelr::Text("Universo DMX"));
    // The spin boxes clamp a stored universe above 7 to 7, which is then what a save writes.
    edPhisycalOut0->setValue(config.PhisicalOutputUniverses[0]);
    edPhisycalOut1->setValue(config.PhisicalOutputUniverses[1]);
    for (int row = 0; row < zel::kUniverseCount; ++row) {
        ckArtNet[row]->setText(universe + QLatin1Char(' ') + QString::number(row));
        // The box beside the tick says which universe it is the Art-Net number of.
        edArtNet[row]->setAccessibleName(ckArtNet[row]->text() + QStringLiteral(": ") +
                                         Lang(zelr::Text("Universo Art-Net")));
        const bool sent = config.ArtNetOutputUniverses[row] != kArtNetOff;
        ckArtNet[row]->setChecked(sent);
        // Set after the box: a change of the box refills the row from the image anyway.
        edArtNet[row]->setValue(startingArtNetUniverse(row));
        edArtNet[row]->setVisible(sent);
    }
}

void TfraEditUDMX::ckArtNet0Change(int row) {
    const bool sent = ckArtNet[row]->isChecked();
    if (sent)
        edArtNet[row]->setValue(startingArtNetUniverse(row));
    edArtNet[row]->setVisible(sent);
    // Tab goes from the tick to its box, as the row is read.
    QWidget::setTabOrder(ckArtNet[row], edArtNet[row]);
}

void TfraEditUDMX::btSendClick() {
    btSend->setEnabled(false);
    SendConfigPages([this](zel::ZELCONFIG& config) {
        config.PhisicalOutputUniverses[0] = zel::Byte(edPhisycalOut0->value());
        config.PhisicalOutputUniverses[1] = zel::Byte(edPhisycalOut1->value());
        for (int row = 0; row < zel::kUniverseCount; ++row)
            config.ArtNetOutputUniverses[row] =
                ckArtNet[row]->isChecked() ? zel::Byte(edArtNet[row]->value()) : kArtNetOff;
    });
    btSend->setEnabled(true);
}
