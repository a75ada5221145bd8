// Scene, step, part and scheduler operations of the store.

#include "classOrvantaZELData.h"

#include "fixedText.h"

#include <cstring>
#include <utility>

using namespace zel;

void TOrvantaZELData::ClearProcessData() { std::memset(&ProcessData, 0, sizeof ProcessData); }

// The scene's Id is reset to its own slot index, and every step slot is cleared, not only the
// first StepCount.
void TOrvantaZELData::ClearScene(int sceneId) {
    ZELSCENE& scene = Data.ZELScenes[sceneId];
    ClearFixedBytes(scene.Name);
    scene.Id = static_cast<Byte>(sceneId);
    scene.Reserved[0] = scene.Reserved[1] = 0;
    scene.StepFade = 0;
    scene.StepCount = 0;
    for (int step = 0; step < kStepCount; ++step)
        ClearSceneStep(sceneId, step);
}

// A cleared step keeps PartCount 1, not 0: it counts as one empty part.
void TOrvantaZELData::ClearSceneStep(int sceneId, int sceneStep) {
    ZELSCENESTEP& step = Data.ZELScenes[sceneId].Steps[sceneStep];
    step.StepTime = 0;
    step.PartCount = 1;
    for (int part = 0; part < kPartCount; ++part)
        ClearSceneStepPart(sceneId, sceneStep, part);
}

void TOrvantaZELData::ClearSceneStepPart(int sceneId, int sceneStep, int scenePart) {
    ZELSCENEPART& part = Data.ZELScenes[sceneId].Steps[sceneStep].Parts[scenePart];
    std::memset(part.Colors, kNoColor, sizeof part.Colors);
    // Zeroes every byte from GroupsLow's offset to the end of the part, so any field placed after
    // GroupsLow is cleared too.
    std::memset(&part.GroupsLow, 0, sizeof part - offsetof(ZELSCENEPART, GroupsLow));
}

// Deleting the last slot or the last used step only clears it. Otherwise later steps move down one
// slot and the final slot is cleared. Example: StepCount 3, delete step 0: steps 1 and 2 become 0
// and 1, and StepCount becomes 2.
void TOrvantaZELData::DeleteSceneStep(int sceneId, int sceneStep) {
    ZELSCENE& scene = Data.ZELScenes[sceneId];
    if (sceneStep == kStepCount - 1 || sceneStep == scene.StepCount - 1) {
        ClearSceneStep(sceneId, sceneStep);
    } else {
        for (int step = sceneStep + 1; step < kStepCount; ++step)
            scene.Steps[step - 1] = scene.Steps[step];
        ClearSceneStep(sceneId, kStepCount - 1);
    }
    --scene.StepCount;
}

void TOrvantaZELData::DeleteSceneStepPart(int sceneId, int sceneStep, int scenePart) {
    ZELSCENESTEP& step = Data.ZELScenes[sceneId].Steps[sceneStep];
    // Same shift-or-clear rule as DeleteSceneStep, applied to the parts of one step.
    if (scenePart == kPartCount - 1 || scenePart == step.PartCount - 1) {
        ClearSceneStepPart(sceneId, sceneStep, scenePart);
    } else {
        for (int part = scenePart + 1; part < kPartCount; ++part)
            step.Parts[part - 1] = step.Parts[part];
        ClearSceneStepPart(sceneId, sceneStep, kPartCount - 1);
    }
    --step.PartCount;
}

void TOrvantaZELData::ReplaceScheduler(int iFrom, int iTo) {
    // Swaps the two entries whole, so neither scheduler is lost.
    std::swap(Data.ZELSchedulers[iFrom], Data.ZELSchedulers[iTo]);
}
