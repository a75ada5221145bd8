/*
 * Edits the unit's network settings: a DHCP box and three rows of four octet boxes, filled from
 * the last reported data each time the screen is entered. On send, the chosen settings are checked
 * against this computer's networks and how the unit is reached. Any refusal stops the send.
 * Warnings are put in front of the confirmation question, and a confirmed send hands the unit over
 * to the host to follow after it restarts.
 */
#include "frameEditNet.h"

#include "classOrvantaZELData.h"
#include "classRC.h"
#include "designedText.h"
#include "editHost.h"
#include "messageService.h"
#include "zelSession.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {
// The %1, %2 and %3 placeholders receive the address, mask and gateway in dotted form.
const QString kQuestionFixed = zelr::Text(
    "Alterar a rede do Orvanta ZEL? Novo endereço IP: %1 (máscara %2, gateway %3). O ZEL será reiniciado e este "
    "App deverá ser conectado novamente nesse endereço.");
const QString kQuestionDhcp = zelr::Text(
    "Alterar a rede do Orvanta ZEL para obter um endereço IP automaticamente? O ZEL será reiniciado e este App "
    "deverá ser conectado novamente no endereço que o ZEL receber da rede.");
const QString kRefused = zelr::Text("A rede do Orvanta ZEL não foi alterada:");
const QString kWarning = zelr::Text("Atenção:");

using zel::net::DottedText;
} // namespace

TfraEditNet::TfraEditNet(TEditHost& host)
    : TfraEditSettings(host, QStringLiteral("fraEditNet"), zelr::Text("Configurações de rede")) {
    ckDHCP = new QCheckBox(Lang(zelr::Text("Obter um endereço IP automaticamente")));
    ckDHCP->setObjectName(QStringLiteral("ckDHCP"));
    // The choice governs all three addresses below it: it heads the form across both columns.
    Form()->AddBlock(ckDHCP, TFormColumns::Span::Whole);
    ip = addOctetRow(QStringLiteral("lbLocalIP"), zelr::Text("Endereço IP"), QStringLiteral("ip"));
    m = addOctetRow(QStringLiteral("lbMask"), zelr::Text("Máscara de sub-rede"), QStringLiteral("m"));
    g = addOctetRow(QStringLiteral("lbGateway"), zelr::Text("Gateway padrão"), QStringLiteral("g"));
    Body()->addWidget(NewWarning(QStringLiteral("Label1"),
                                 zelr::Text("As alterações serão aplicadas imediatamente. O ZEL será reiniciado.")));
    btSend = NewButton(QStringLiteral("btSend"), zelr::Text("Alterar"));
    SetSaveButton(btSend);
    Body()->addWidget(btSend);
    Body()->addStretch(1);

    connect(ckDHCP, &QCheckBox::toggled, this, &TfraEditNet::ckDHCPChange);
    connect(btSend, &QPushButton::clicked, this, &TfraEditNet::btSendClick);
}

// Each box accepts 0 to 255, so any octet fits in a byte when it is read back. The boxes are named
// from prefix and a position starting at 1, for example ip1 to ip4.
TfraEditNet::Octets TfraEditNet::addOctetRow(const QString& labelName, const QString& caption, const QString& prefix) {
    Form()->AddBlock(NewLabel(labelName, caption, "caption"));
    auto* row = new QHBoxLayout;
    Octets boxes{};
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        auto* box = new QSpinBox;
        box->setObjectName(prefix + QString::number(i + 1));
        box->setRange(0, 255);
        // Four numbers side by side leave no room for arrows: an address is typed.
        box->setButtonSymbols(QAbstractSpinBox::NoButtons);
        box->setProperty("role", "octet");
        // The accessible name gives each box's place, for example "Endereço IP 3/4".
        box->setAccessibleName(Lang(caption) + QStringLiteral(" %1/%2").arg(i + 1).arg(boxes.size()));
        row->addWidget(box);
        boxes[i] = box;
    }
    Form()->AddToBlock(row);
    return boxes;
}

void TfraEditNet::SetCurrentNet() {
    const TOrvantaZELData& data = Host().Data();
    for (std::size_t i = 0; i < 4; ++i) {
        ip[i]->setValue(data.IP[i]);
        m[i]->setValue(data.Mask[i]);
        g[i]->setValue(data.Gateway[i]);
    }
    ckDHCP->setChecked(data.DHCPEnabled);
    // The box may already have held this state from an earlier visit, so no change fires.
    ckDHCPChange();
}

// The octet boxes are editable only while DHCP is off. Their values are kept, and they are sent
// whether or not DHCP is on.
void TfraEditNet::ckDHCPChange() {
    const bool fixedAddress = !ckDHCP->isChecked();
    for (const Octets* row : {&ip, &m, &g})
        for (QSpinBox* box : *row)
            box->setEnabled(fixedAddress);
}

TfraEditNet::TNetSettings TfraEditNet::chosenSettings() const {
    TNetSettings net;
    net.dhcp = ckDHCP->isChecked();
    for (std::size_t i = 0; i < 4; ++i) {
        net.ip[i] = zel::Byte(ip[i]->value());
        net.mask[i] = zel::Byte(m[i]->value());
        net.gateway[i] = zel::Byte(g[i]->value());
    }
    return net;
}

QString TfraEditNet::Question(const TNetSettings& net) const {
    if (net.dhcp)
        return Lang(kQuestionDhcp);
    return Lang(kQuestionFixed).arg(DottedText(net.ip), DottedText(net.mask), DottedText(net.gateway));
}

zel::net::TNetContext TfraEditNet::context() const {
    zel::net::TNetContext context;
    const TRC& rc = Host().Session().RC();
    // This computer's subnets are only compared when the last connection to the unit was local.
    context.checkComputerSubnets = rc.LastConnectionLocal();
    context.computerSubnets = zel::net::ComputerSubnets();
    // A unit that reports a loopback address is a stand-in on this machine.
    context.unitOnLoopback = Host().Data().IP[0] == 127;
    return context;
}

void TfraEditNet::btSendClick() {
    // Taken now: the question names exactly what will be sent.
    const TNetSettings net = chosenSettings();
    QStringList refusals, warnings;
    // Each problem found becomes a refusal or a warning, with its text built from the settings
    // about to be sent.
    for (const zel::net::TNetProblem problem : zel::net::CheckUnitNet(net, context()))
        (zel::net::IsRefusal(problem) ? refusals : warnings) << zel::net::ProblemText(problem, net);
    if (!refusals.isEmpty()) {
        Host().Messages().ShowMessage(Lang(kRefused) + QLatin1Char('\n') + refusals.join(QLatin1Char('\n')));
        return;
    }
    QString question = Question(net);
    if (!warnings.isEmpty())
        question =
            Lang(kWarning) + QLatin1Char(' ') + warnings.join(QLatin1Char(' ')) + QStringLiteral("\n\n") + question;
    // net is captured by value, so the unit receives exactly what the question named, even if the
    // boxes change while it is open.
    ConfirmThen(question, [this, net] { sendNet(net); });
}

void TfraEditNet::sendNet(const TNetSettings& net) {
    btSend->setEnabled(false);
    // The command always carries all twelve octets, whether or not DHCP is on.
    const bool sent = Host().Session().RC().SendNet(net.dhcp, net.ip[0], net.ip[1], net.ip[2], net.ip[3], net.mask[0],
                                                    net.mask[1], net.mask[2], net.mask[3], net.gateway[0],
                                                    net.gateway[1], net.gateway[2], net.gateway[3]);
    // The button is re-enabled whether or not the send succeeded. A failed send leaves the screen
    // as it was.
    btSend->setEnabled(true);
    if (!sent)
        return;
    // The unit restarts to apply the change; the connection is over.
    Host().FollowUnitAfterNetChange(net);
}
