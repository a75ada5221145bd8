#include "frameEditNet.h"

#include "classOrvantaZELData.h"
#include "classRC.h"
#include "frMain.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

TfraEditNet::TfraEditNet(TfrmMain& main)
    : TfraEditSettings(main, QStringLiteral("fraEditNet"), QStringLiteral("Configurações de rede")) {
    ckDHCP = new QCheckBox(Lang(QStringLiteral("Obter um endereço IP automaticamente")));
    ckDHCP->setObjectName(QStringLiteral("ckDHCP"));
    Body()->addWidget(ckDHCP);
    ip = addOctetRow(QStringLiteral("lbLocalIP"), QStringLiteral("Endereço IP"), QStringLiteral("ip"));
    m = addOctetRow(QStringLiteral("lbMask"), QStringLiteral("Máscara de sub-rede"), QStringLiteral("m"));
    g = addOctetRow(QStringLiteral("lbGateway"), QStringLiteral("Gateway padrão"), QStringLiteral("g"));
    Body()->addWidget(NewLabel(QStringLiteral("Label1"),
                               QStringLiteral("As alterações serão aplicadas imediatamente. O ZEL será reiniciado."),
                               "note"));
    btSend = NewButton(QStringLiteral("btSend"), QStringLiteral("Alterar"));
    Body()->addWidget(btSend);
    Body()->addStretch(1);

    connect(ckDHCP, &QCheckBox::toggled, this, &TfraEditNet::ckDHCPChange);
    connect(btSend, &QPushButton::clicked, this, &TfraEditNet::btSendClick);
}

TfraEditNet::Octets TfraEditNet::addOctetRow(const QString& labelName, const QString& caption,
                                             const QString& prefix) {
    Body()->addWidget(NewLabel(labelName, caption, "caption"));
    auto* row = new QHBoxLayout;
    Octets boxes{};
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        auto* box = new QSpinBox;
        box->setObjectName(prefix + QString::number(i + 1));
        box->setRange(0, 255);
        // Four numbers side by side leave no room for arrows: an address is typed.
        box->setButtonSymbols(QAbstractSpinBox::NoButtons);
        box->setProperty("role", "octet");
        row->addWidget(box);
        boxes[i] = box;
    }
    Body()->addLayout(row);
    return boxes;
}

void TfraEditNet::SetCurrentNet() {
    const TOrvantaZELData& data = Main().Data();
    for (std::size_t i = 0; i < 4; ++i) {
        ip[i]->setValue(data.IP[i]);
        m[i]->setValue(data.Mask[i]);
        g[i]->setValue(data.Gateway[i]);
    }
    ckDHCP->setChecked(data.DHCPEnabled);
    // The box may already have held this state from an earlier visit, so no change fires.
    ckDHCPChange();
}

void TfraEditNet::ckDHCPChange() {
    const bool fixedAddress = !ckDHCP->isChecked();
    for (const Octets* row : {&ip, &m, &g})
        for (QSpinBox* box : *row)
            box->setEnabled(fixedAddress);
}

void TfraEditNet::btSendClick() {
    btSend->setEnabled(false);
    const auto b = [](const QSpinBox* box) { return zel::rc::Byte(box->value()); };
    // The command always carries all twelve octets, whether or not DHCP is on.
    Main().RC().SendNet(ckDHCP->isChecked(), b(ip[0]), b(ip[1]), b(ip[2]), b(ip[3]), b(m[0]), b(m[1]), b(m[2]),
                        b(m[3]), b(g[0]), b(g[1]), b(g[2]), b(g[3]));
    // The unit restarts to apply the change; the connection is over.
    Main().StartAgain();
    btSend->setEnabled(true);
}
