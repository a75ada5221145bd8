#pragma once
// Editor of one colour: a short name and the eight channel levels of the mix. While it is open the
// unit lights the mix being edited, so every change of a level goes to the unit at once. A large
// swatch shows the mix as the scene list folds it; each level has a slider beside its number, and
// a colour picker sets the red, green and blue levels in one go.

#include "frameEditItem.h"
#include "zelImage.h"

#include <QPointer>

#include <array>

class QColor;
class TColorPicker;
class QLineEdit;
class QPushButton;
class QSlider;
class QSpinBox;
class TColorSwatch;

class TfraEditItemColor : public TfraEditItem {
    Q_OBJECT
public:
    explicit TfraEditItemColor(TEditHost& host);

    // Opens the colour picker (not blocking, named "dlgPickColor"); the unit previews
    // each colour chosen in it, and cancelling it brings the levels back.
    void btPickColorClick();
    // Red, green and blue become the colour's components, as if the three were typed; the unit
    // gets the new mix once.
    void SetPickedColor(const QColor& color);

protected:
    void hideEvent(QHideEvent* event) override;
    void ClearFields() override;
    void FillFields() override;
    void Save() override;
    QString DeleteAsk() override;
    QString EntryName() const override;
    void Delete() override;
    void RestoreUndoState(const QByteArray& state) override;

private:
    void edNameChangeTracking();
    // Shared by the eight level fields: the unit shows the levels as they stand now.
    void edRedChangeTracking();
    // Puts levels into the fields without a preview for each single field.
    void setLevels(const std::array<int, 8>& levels);
    // Levels chosen in the picker (or those before it, when it is cancelled), while still editing.
    void showPickedLevels(const std::array<int, 8>& levels);
    // After any change of a level: the sliders and the swatch follow, the unit previews.
    void levelEdited();
    std::array<int, 8> levels() const;

    QLineEdit* edName;
    QSpinBox *edRed, *edGreen, *edBlue, *edWhite, *edAmbar, *edUV, *edCyan, *edLime;
    // The level fields in the order the unit takes them: red, green, blue, white, amber, UV, cyan, lime.
    std::array<QSpinBox*, 8> FLevelFields{};
    std::array<QSlider*, 8> FLevelSliders{};
    TColorSwatch* pnSwatch;
    QPushButton* btPickColor;
    QPointer<TColorPicker> FPicker;
    bool FLoading = false;
    // The levels the unit was last sent, so it is not sent the same mix again.
    std::array<zel::Byte, 8> FShownLevels{};
};
