#pragma once
// Plays a scene of the configuration image on the computer: once per 40 ms tick it computes the
// level of the eight colour components of every fixture. The simulator screen drives it and paints
// the result; nothing of it is sent to the unit. Its running state lives in the store's ProcessData.

#include "classOrvantaZELData.h"
#include "fixtureComponents.h"
#include "fixtureMap.h"
#include "fixtureSet.h"

#include <array>
#include <functional>
#include <random>

namespace zel {

constexpr int kTickMs = 40;
constexpr int kTicksPerSecond = 25;
constexpr int kFullLevel = 255;

enum TSceneEffect : int {
    seFixedColors,          // "Cor fixa"
    seAlternateColors,      // "Cores alternadas"
    seAlternateColorsFade,  // "Cores alternadas com fade"
    seGradientLeft,         // "Degrade esquerda"
    seGradientRight,        // "Degrade direita"
    seRandomPoints,         // "Pontos aleatórios"
};

} // namespace zel

class TOrvantaZELProcessScene {
public:
    using FixtureLevels = std::array<zel::Byte, zel::kComponentCount>;
    // Returns an integer drawn uniformly from 0 to `highest` inclusive.
    using TRandomPointSource = std::function<int(int highest)>;

    // The store is not owned; it must outlive the processor.
    explicit TOrvantaZELProcessScene(TOrvantaZELData& AData);

    TOrvantaZELProcessScene(const TOrvantaZELProcessScene&) = delete;
    TOrvantaZELProcessScene& operator=(const TOrvantaZELProcessScene&) = delete;

    // Begins scene slot SceneId from a clean state: all fixtures dark, all counters 0.
    void Start(int SceneId);
    // One tick of the whole scene, steps timed and faded; the result replaces Fixtures.
    void ProcessScene();
    // One tick of one step, repeated without end; components no part writes keep their last value.
    void ProcessSceneStep(int Step);
    void ResetFixtures();

    // Replaces the generator that effect 5 draws its points from (tests play a fixed sequence).
    // An empty source goes back to the built-in generator, seeded from the clock at creation.
    void SetRandomSource(TRandomPointSource source) { FRandomSource = std::move(source); }

    int CurrentSceneId() const { return FCurrentSceneId; }

    // Output, per fixture slot: red, green, blue, white, amber, UV, cyan, lime (zel::TColorComponent).
    std::array<FixtureLevels, zel::kFixtureCount> Fixtures{};

private:
    // What painting one part needs during one tick.
    struct TPartTick {
        const zel::ZELSCENEPART* part = nullptr;
        std::array<const zel::ZELCOLOR*, zel::kPartColorCount> colors{};
        int colorCount = 0;  // C
        int colorTicks = 0;  // P
        int length = 0;      // N
        int pos = 0;         // ColorIndex after the timers moved
        int counter = 0;     // Counter after the timers moved
        int randomPoint = 0; // RandomPoint after the timers moved
        int level = 0;
        const zel::ZELCOLOR& color(int i) const { return *colors[i % colorCount]; }
    };

    bool HasScene() const;
    const zel::ZELSCENE& Scene() const;
    zel::ZELPROCESSSCENE& SceneState();

    void ProcessStepParts(int step, int level);
    void ClaimLastWriters(const zel::ZELSCENESTEP& step, int partCount);
    void ProcessSceneStepPart(int step, int part, int level);
    void AdvancePartTimers(zel::ZELPROCESSPART& state, const TPartTick& tick);
    int DrawRandomPoint(int highest);

    void PaintPart(const TPartTick& tick, const zel::TFixtureSet& claimed);
    void PaintFixture(int fixture, int n, const TPartTick& tick);
    void SetFixtureColor(int fixture, const zel::ZELCOLOR& color, int level);
    void SetFixtureWorkColor(int fixture, int level);
    void SetFixtureFade(int fixture, const zel::ZELCOLOR& colorA, const zel::ZELCOLOR& colorB, int position,
                        int length, int level);
    void SetFixtureGradient(int fixture, int index, const TPartTick& tick);
    void ResetFixture(int fixture);
    void SetWorkColor(const zel::ComponentLevels& levels);
    void WriteFixture(int fixture, const zel::ComponentLevels& levels);

    // The working colour, before the level is applied.
    zel::Byte lcr = 0, lcg = 0, lcb = 0, lcw = 0, lca = 0, lcu = 0, lcy = 0, lcl = 0;

    int FCurrentSceneId = 0;
    TOrvantaZELData& FData;

    zel::TFixtureMap FFixtureMap;
    // Per part of the step being played: the fixtures whose final write of the tick is this part's.
    std::array<zel::TFixtureSet, zel::kPartCount> FLastWriter{};

    std::mt19937 FRandomEngine;
    TRandomPointSource FRandomSource;
};
