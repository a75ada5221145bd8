#pragma once
// Editor of one colour: a short name and the eight channel levels of the mix. While it is open the
// unit lights the mix being edited, so every change of a level goes to the unit at once.

#include "frameEditItem.h"
#include "zelImage.h"

#include <array>

class QLineEdit;
class QSpinBox;

class TfraEditItemColor : public TfraEditItem {
    Q_OBJECT
public:
    explicit TfraEditItemColor(TfrmMain& main);

protected:
    void ClearFields() override;
    void FillFields() override;
    void Save() override;
    QString DeleteAsk() override;
    void Delete() override;

private:
    void edNameChangeTracking();
    // Shared by the eight level fields: the unit shows the levels as they stand now.
    void edRedChangeTracking();
    // Puts levels into the fields without a preview for each single field.
    void setLevels(const std::array<int, 8>& levels);

    QLineEdit* edName;
    QSpinBox *edRed, *edGreen, *edBlue, *edWhite, *edAmbar, *edUV, *edCyan, *edLime;
    // The level fields in the order the unit takes them: red, green, blue, white, amber, UV, cyan, lime.
    std::array<QSpinBox*, 8> FLevelFields{};
    bool FLoading = false;
    // The levels the unit was last sent, so it is not sent the same mix again.
    std::array<zel::Byte, 8> FShownLevels{};
};
