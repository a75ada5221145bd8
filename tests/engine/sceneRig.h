#pragma once
// Small images built in code for the scene processor: a store with a few fixture types, colours,
// fixtures and groups, one scene, and the processor playing it.

#include "classOrvantaZELData.h"
#include "classOrvantaZELProcessScene.h"
#include "fixedText.h"

#include <QStringList>

#include <algorithm>
#include <initializer_list>
#include <memory>

namespace zelrtest {

using zel::ComponentLevels;

// Colour slots of the standard rig.
enum RigColor : int { kRed, kBlue, kGreen, kWhite, kAmber, kDim };

template <typename Levels>
QString levelsText(const Levels& levels) {
    QStringList parts;
    for (auto v : levels)
        parts << QString::number(v);
    return parts.join(QLatin1Char(' '));
}

inline void addFixtureType(zel::ZELDATA& data, int slot, const char* letters) {
    zel::ZELFIXTURETYPE& type = data.ZELFixtureTypes[slot];
    zel::WriteFixedText(QString::fromLatin1(letters), type.Channels);
    type.ChannelCount = static_cast<zel::Byte>(qstrlen(letters));
}

// Levels in component order: red, green, blue, white, amber, UV, cyan, lime.
inline void addColor(zel::ZELDATA& data, int slot, const ComponentLevels& levels) {
    zel::ZELCOLOR& c = data.ZELColors[slot];
    zel::WriteFixedText(QStringLiteral("c%1").arg(slot), c.Name);
    c.Red = static_cast<zel::Byte>(levels[zel::ccRed]);
    c.Green = static_cast<zel::Byte>(levels[zel::ccGreen]);
    c.Blue = static_cast<zel::Byte>(levels[zel::ccBlue]);
    c.White = static_cast<zel::Byte>(levels[zel::ccWhite]);
    c.Ambar = static_cast<zel::Byte>(levels[zel::ccAmber]);
    c.UV = static_cast<zel::Byte>(levels[zel::ccUV]);
    c.Cyan = static_cast<zel::Byte>(levels[zel::ccCyan]);
    c.Lime = static_cast<zel::Byte>(levels[zel::ccLime]);
}

inline void addFixtures(zel::ZELDATA& data, int first, int count, int type) {
    for (int f = first; f < first + count; ++f) {
        zel::WriteFixedText(QStringLiteral("f%1").arg(f), data.ZELFixtures[f].Name);
        data.ZELFixtures[f].FixtureType = static_cast<zel::Byte>(type);
        zel::setFixtureAddress(data.ZELFixtures[f], 1 + 8 * f);
    }
}

inline void setGroup(zel::ZELDATA& data, int group, std::initializer_list<int> fixtures) {
    data.ZELGroups[group] = {};
    for (int f : fixtures)
        zel::setMember(data.ZELGroups[group], f, true);
}

inline void setColors(zel::ZELSCENEPART& part, std::initializer_list<int> colors) {
    std::fill(std::begin(part.Colors), std::end(part.Colors), zel::kNoColor);
    int i = 0;
    for (int c : colors)
        part.Colors[i++] = static_cast<zel::Byte>(c);
}

inline void selectGroups(zel::ZELSCENEPART& part, std::initializer_list<int> groups) {
    part.GroupsLow = part.GroupsHigh = 0;
    for (int g : groups) {
        if (g < 8)
            part.GroupsLow |= static_cast<zel::Byte>(1u << g);
        else
            part.GroupsHigh |= static_cast<zel::Byte>(1u << (g - 8));
    }
}

// Three fixtures of an all-colour type in group 0; colours red, blue, green, white, amber and a
// dim grey; scene 0 with one step of one part painting group 0 red with effect 0.
class SceneRig {
public:
    static constexpr int kScene = 0;

    SceneRig() {
        zel::ZELDATA& data = store->Data;
        addFixtureType(data, 0, "RGBWAUYL");
        addColor(data, kRed, {255, 0, 0, 0, 0, 0, 0, 0});
        addColor(data, kBlue, {0, 0, 255, 0, 0, 0, 0, 0});
        addColor(data, kGreen, {0, 255, 0, 0, 0, 0, 0, 0});
        addColor(data, kWhite, {0, 0, 0, 255, 0, 0, 0, 0});
        addColor(data, kAmber, {0, 0, 0, 0, 255, 0, 0, 0});
        addColor(data, kDim, {100, 50, 200, 70, 90, 10, 20, 30});
        addFixtures(data, 0, 3, 0);
        setGroup(data, 0, {0, 1, 2});
        setSteps(1);
        setColors(part(), {kRed});
        selectGroups(part(), {0});
        processor.Start(kScene);
    }

    zel::ZELDATA& data() { return store->Data; }
    zel::ZELSCENE& scene() { return store->Data.ZELScenes[kScene]; }
    zel::ZELSCENEPART& part(int step = 0, int part = 0) { return scene().Steps[step].Parts[part]; }
    zel::ZELPROCESSSCENE& state() { return store->ProcessData.ZELScenes[kScene]; }
    zel::ZELPROCESSPART& partState(int step = 0, int part = 0) { return state().Steps[step][part]; }

    // A scene of `count` steps of one part each, named so that its slot is in use.
    void setSteps(int count) {
        store->ClearScene(kScene);
        zel::WriteFixedText(QStringLiteral("scene"), scene().Name);
        scene().StepCount = static_cast<zel::Byte>(count);
    }

    void tick(int count = 1) {
        for (int i = 0; i < count; ++i)
            processor.ProcessScene();
    }

    // The output row of a fixture as text, so that a failed comparison shows both rows.
    QString shown(int fixture) const { return levelsText(processor.Fixtures[fixture]); }
    int level(int fixture, zel::TColorComponent component) const { return processor.Fixtures[fixture][component]; }

    std::unique_ptr<TOrvantaZELData> store = std::make_unique<TOrvantaZELData>();
    TOrvantaZELProcessScene processor{*store};
};

// Red, green and blue with the other five components 0, as SceneRig::shown() writes it.
inline QString rgb(int r, int g, int b) { return levelsText(ComponentLevels{r, g, b, 0, 0, 0, 0, 0}); }

} // namespace zelrtest
