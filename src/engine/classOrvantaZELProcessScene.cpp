// Scene and step timing, the parts' colour timers and the random points of effect 5.

#include "classOrvantaZELProcessScene.h"

#include "zelClock.h"

#include <algorithm>
#include <cstring>

using namespace zel;

namespace {

// Step and colour times of 0 play as one second.
int ticksOfAtLeastOneSecond(Byte seconds) { return (seconds == 0 ? 1 : seconds) * kTicksPerSecond; }

int colorCountOf(const ZELSCENEPART& part) {
    return static_cast<int>(std::count_if(std::begin(part.Colors), std::end(part.Colors),
                                          [](Byte c) { return c < kColorCount; }));
}

// A part writes fixtures only when it has a colour and a known effect; otherwise it does nothing at
// all, timers included.
bool partPaints(const ZELSCENEPART& part) { return colorCountOf(part) > 0 && part.Effect <= seRandomPoints; }

int nextColorIndex(int index, int colorCount) { return index + 1 >= colorCount ? 0 : index + 1; }

// Level of the step at tick t of T, fading in over the first h ticks and out over the last h.
// The fade-in wins where both apply, so a fade longer than half the step only fades in at first.
int stepLevel(int stepTicks, int halfFade, int t) {
    int level = kFullLevel;
    if (halfFade > 0 && t < halfFade)
        level = kFullLevel * t / halfFade;
    else if (halfFade > 0 && t > stepTicks - halfFade)
        level = kFullLevel * (stepTicks - t) / halfFade;
    return std::clamp(level, 0, kFullLevel);
}

} // namespace

TOrvantaZELProcessScene::TOrvantaZELProcessScene(TOrvantaZELData& AData)
    : FData(AData), FRandomEngine(static_cast<std::mt19937::result_type>(clock::nowMs())) {}

void TOrvantaZELProcessScene::Start(int SceneId) {
    FCurrentSceneId = SceneId;
    ResetFixtures();
    FData.ClearProcessData();
}

void TOrvantaZELProcessScene::ResetFixtures() { std::memset(Fixtures.data(), 0, sizeof Fixtures); }

bool TOrvantaZELProcessScene::HasScene() const { return FCurrentSceneId >= 0 && FCurrentSceneId < kSceneCount; }

const ZELSCENE& TOrvantaZELProcessScene::Scene() const { return FData.Data.ZELScenes[FCurrentSceneId]; }

ZELPROCESSSCENE& TOrvantaZELProcessScene::SceneState() { return FData.ProcessData.ZELScenes[FCurrentSceneId]; }

void TOrvantaZELProcessScene::ProcessScene() {
    ResetFixtures();
    if (!HasScene())
        return;
    const ZELSCENE& scene = Scene();
    FFixtureMap.Read(FData.Data);

    // Counts above the record's capacity can only come from a damaged image; play what fits.
    const int stepCount = std::min<int>(scene.StepCount, kStepCount);
    int sceneLength = 0;
    for (int s = 0; s < stepCount; ++s) {
        const ZELSCENESTEP& step = scene.Steps[s];
        for (int p = 0; p < std::min<int>(step.PartCount, kPartCount); ++p)
            sceneLength += FFixtureMap.SequenceLength(step.Parts[p]);
    }
    if (sceneLength == 0)
        return; // nothing to light: stay dark and keep every counter where it stands

    if (stepCount == 1) {
        ProcessStepParts(0, kFullLevel); // a single step has no timing and no fade
        return;
    }

    ZELPROCESSSCENE& state = SceneState();
    if (state.CurrentStep < 0 || state.CurrentStep >= stepCount)
        state.CurrentStep = 0;
    const int stepTicks = ticksOfAtLeastOneSecond(scene.Steps[state.CurrentStep].StepTime);
    const int halfFade = scene.StepFade * kTicksPerSecond / 2;

    ProcessStepParts(state.CurrentStep, stepLevel(stepTicks, halfFade, state.StepCounter));

    // A step lasts T + 1 ticks. ">=" rather than "==": a step time shortened by an edit while the
    // step plays must still end the step instead of letting the counter run on.
    if (++state.StepCounter >= stepTicks + 1) {
        state.StepCounter = 0;
        ++state.CurrentStep;
    }
}

void TOrvantaZELProcessScene::ProcessSceneStep(int Step) {
    if (!HasScene() || Step < 0 || Step >= kStepCount)
        return;
    FFixtureMap.Read(FData.Data);
    ProcessStepParts(Step, kFullLevel);
}

void TOrvantaZELProcessScene::ProcessStepParts(int step, int level) {
    const ZELSCENESTEP& s = Scene().Steps[step];
    const int partCount = std::min<int>(s.PartCount, kPartCount);
    ClaimLastWriters(s, partCount);
    for (int part = 0; part < partCount; ++part)
        ProcessSceneStepPart(step, part, level);
}

// Parts paint in ascending order and a later write to a fixture replaces an earlier one. Every write
// to a fixture changes the same components (those its type lists), so only the last write of the
// tick shows. Working out beforehand which part writes each fixture last lets every fixture be
// painted once per tick instead of once per part and group, with the same result.
void TOrvantaZELProcessScene::ClaimLastWriters(const ZELSCENESTEP& step, int partCount) {
    TFixtureSet claimedByLater;
    for (int part = partCount - 1; part >= 0; --part) {
        FLastWriter[part] = {};
        if (!partPaints(step.Parts[part]))
            continue;
        FLastWriter[part] = FFixtureMap.PartFixtures(step.Parts[part]).Remove(claimedByLater);
        claimedByLater |= FLastWriter[part];
    }
}

void TOrvantaZELProcessScene::ProcessSceneStepPart(int step, int part, int level) {
    const ZELSCENEPART& p = Scene().Steps[step].Parts[part];
    if (!partPaints(p))
        return;

    TPartTick tick;
    tick.part = &p;
    for (Byte c : p.Colors)
        if (c < kColorCount) // an unpacked list plays its valid entries in order
            tick.colors[tick.colorCount++] = &FData.Data.ZELColors[c];
    tick.colorTicks = ticksOfAtLeastOneSecond(p.ColorTime);
    tick.length = FFixtureMap.SequenceLength(p);
    tick.level = level;

    ZELPROCESSPART& state = SceneState().Steps[step][part];
    AdvancePartTimers(state, tick);
    tick.pos = state.ColorIndex;
    tick.counter = state.Counter;
    tick.randomPoint = state.RandomPoint;

    PaintPart(tick, FLastWriter[part]);
}

// A colour is held for P + 1 ticks (P for the very first after Start); effect 5 draws a new point
// every P div 10 + 1 ticks. Fixed colours have no timer.
void TOrvantaZELProcessScene::AdvancePartTimers(ZELPROCESSPART& state, const TPartTick& tick) {
    switch (tick.part->Effect) {
    case seAlternateColors:
    case seAlternateColorsFade:
    case seGradientLeft:
    case seGradientRight:
        if (++state.Counter > tick.colorTicks) {
            state.Counter = 0;
            state.ColorIndex = nextColorIndex(state.ColorIndex, tick.colorCount);
        }
        break;
    case seRandomPoints:
        if (10 * ++state.Counter > tick.colorTicks) {
            state.RandomPoint = DrawRandomPoint(tick.length);
            state.Counter = 0;
            state.ColorIndex = nextColorIndex(state.ColorIndex, tick.colorCount);
        }
        break;
    default:
        break;
    }
}

int TOrvantaZELProcessScene::DrawRandomPoint(int highest) {
    if (FRandomSource)
        return FRandomSource(highest);
    return std::uniform_int_distribution<int>(0, highest)(FRandomEngine);
}
