#pragma once
// The unit's IP configuration: DHCP, or a fixed address, mask and gateway. Sending it restarts the
// unit, so the connection ends; the window then waits for the unit where the session can find it
// again (its new fixed address, or Nimbora) and goes on there.

#include "frameEditSettings.h"
#include "unitNetRules.h"

#include <array>

class QCheckBox;
class QSpinBox;

class TfraEditNet : public TfraEditSettings {
    Q_OBJECT
public:
    explicit TfraEditNet(TEditHost& host);

    void Entered() override { SetCurrentNet(); }
    // The twelve boxes and the DHCP box from what the unit last reported.
    void SetCurrentNet();

    void ckDHCPChange();
    // Refuses, naming the reason, settings the unit could not be reached with; otherwise asks
    // first, naming the new address and any warning; the settings go to the unit only on "Yes".
    void btSendClick();

    // What the screen is set to send: DHCP, then the address, mask and gateway octets.
    using TNetSettings = zel::net::TUnitNet;
    // The question asked before sending.
    QString Question(const TNetSettings& net) const;

private:
    TNetSettings chosenSettings() const;
    // What the rules compare the settings with: this computer's networks, and how the unit is reached.
    zel::net::TNetContext context() const;
    void sendNet(const TNetSettings& net);

    using Octets = std::array<QSpinBox*, 4>;
    // A caption and four octet boxes named prefix1 ... prefix4, left to right.
    Octets addOctetRow(const QString& labelName, const QString& caption, const QString& prefix);

    QCheckBox* ckDHCP;
    Octets ip{};
    Octets m{};
    Octets g{};
    QPushButton* btSend;
};
