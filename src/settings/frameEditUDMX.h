#pragma once
// Which internal DMX universes leave through the two physical outputs, and which are also
// broadcast as Art-Net, on which Art-Net universe. Edits the device settings of the image and
// hands them to the send-back.

#include "frameEditSettings.h"

#include <array>

class QCheckBox;
class QSpinBox;

class TfraEditUDMX : public TfraEditSettings {
    Q_OBJECT
public:
    explicit TfraEditUDMX(TEditHost& host);

    void Entered() override { ShowUDMX(); }
    // Fills the screen from the image.
    void ShowUDMX();

    // Shared by the eight Art-Net boxes; only the row whose box fired changes.
    void ckArtNet0Change(int row);
    void btSendClick();

private:
    // The Art-Net universe a row starts with: the stored one, or the row's own number when the
    // universe is not sent as Art-Net.
    int startingArtNetUniverse(int row) const;

    QSpinBox* edPhisycalOut0;
    QSpinBox* edPhisycalOut1;
    std::array<QCheckBox*, zel::kUniverseCount> ckArtNet{};
    std::array<QSpinBox*, zel::kUniverseCount> edArtNet{};
    QPushButton* btSend;
};
