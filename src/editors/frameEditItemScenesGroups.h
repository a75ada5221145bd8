#pragma once
// The fixture groups one part of a scene paints: one box per group. Each tick or untick is written
// into the image at once and reported to the scenes editor.

#include "frameEdit.h"
#include "zelImage.h"

#include <array>
#include <functional>

class QCheckBox;
class QToolButton;
class THeaderBar;

class TfraEditItemScenesGroups : public TfraEdit {
    Q_OBJECT
public:
    explicit TfraEditItemScenesGroups(TEditHost& host);

    void EditGroups(int scene, int step, int part, std::function<void()> onUpdate);

    void btCancelClick();

private:
    // Shared by the sixteen boxes.
    void CheckBox1Change();

    // Box k stands for group k.
    std::array<QCheckBox*, zel::kGroupCount> ck{};
    int FScene = 0;
    int FStep = 0;
    int FPart = 0;
    bool FCanSet = false;
    std::function<void()> FOnUpdate;

    THeaderBar* HeaderList;
    QToolButton* btCancel;
};
