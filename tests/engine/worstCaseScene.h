#pragma once
// The heaviest scene a tick can meet: 640 fixtures in use, 16 groups that each hold all of them,
// 8 steps with a step fade, 6 parts per step selecting all 16 groups with 8 colours each, and every
// effect in every step (the order rotates per step, so each effect is the last part somewhere).

#include "classOrvantaZELData.h"
#include "classOrvantaZELProcessScene.h"
#include "sceneRig.h"

namespace zelrtest {

// sameEffect < 0: the rotating mix of effects; otherwise every part plays that effect.
inline void buildWorstCaseScene(TOrvantaZELData& store, int sceneSlot, int sameEffect = -1) {
    zel::ZELDATA& data = store.Data;
    for (int t = 0; t < zel::kFixtureTypeCount; ++t)
        addFixtureType(data, t, "DRGBWAUYLSEPVCTXRGBWAUYL");
    for (int c = 0; c < zel::kColorCount; ++c)
        addColor(data, c, {c * 4, 255 - c * 4, c * 3, c * 2, c, 255 - c, c * 5 % 256, c * 7 % 256});
    for (int t = 0; t < zel::kFixtureTypeCount; ++t)
        addFixtures(data, t * 80, 80, t);
    for (int g = 0; g < zel::kGroupCount; ++g)
        std::fill(std::begin(data.ZELGroups[g].Members), std::end(data.ZELGroups[g].Members), zel::Byte{0xFF});

    store.ClearScene(sceneSlot);
    zel::ZELSCENE& scene = data.ZELScenes[sceneSlot];
    zel::WriteFixedText(QStringLiteral("worst case"), scene.Name);
    scene.StepCount = zel::kStepCount;
    scene.StepFade = 1;
    for (int s = 0; s < zel::kStepCount; ++s) {
        zel::ZELSCENESTEP& step = scene.Steps[s];
        step.StepTime = 2;
        step.PartCount = zel::kPartCount;
        for (int p = 0; p < zel::kPartCount; ++p) {
            zel::ZELSCENEPART& part = step.Parts[p];
            for (int i = 0; i < zel::kPartColorCount; ++i)
                part.Colors[i] = static_cast<zel::Byte>((s * 8 + p + i * 7) % zel::kColorCount);
            part.GroupsLow = part.GroupsHigh = 0xFF;
            part.Effect = static_cast<zel::Byte>(sameEffect >= 0 ? sameEffect : (p + s) % 6);
            part.EffectParameter = 3;
            part.FadeTime = 2;
            part.ColorTime = 1;
        }
    }
}

} // namespace zelrtest
