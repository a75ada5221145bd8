/*
 * Fills a store's image with the factory defaults and saves it as the default backup. Three tables
 * drive it: colours, one-step scenes whose colours are indices into the colour table, and
 * schedulers whose scenes are indices into the scene table. FillDefaultData writes the fixture
 * type, fixtures, colours, the all-fixtures group, scenes, schedulers, Art-Net universes and
 * password digests in one pass. BuildDefaultData runs it on a fresh heap store and writes the
 * result with SaveAsBackup.
 */
#include "defaultData.h"

#include "classOrvantaZELData.h"
#include "fixedText.h"

#include <cstring>
#include <initializer_list>
#include <memory>

namespace zel {

namespace {

// Written to both the begin and end BaseVersion markers, so the two agree as the marker check in
// ImageFaults requires.
constexpr Byte kDefaultVersion = 10;

struct DefaultColor {
    const char* name;
    Byte red, green, blue;
};
// Order matters: each scene's colour list indexes this table, so {8, 4} means "Roxo" then
// "Laranja".
constexpr DefaultColor kColors[] = {
    {"Vermelho", 255, 0, 0}, {"Verde", 0, 255, 0},     {"Azul", 0, 0, 255},   {"Azul cl", 64, 64, 255},
    {"Laranja", 255, 100, 0}, {"Dourado", 255, 128, 0}, {"Amarelo", 255, 255, 0}, {"Rosa", 255, 60, 230},
    {"Roxo", 150, 0, 255},   {"Branco", 255, 255, 255},
};

struct DefaultScene {
    const char* name;
    std::initializer_list<Byte> colors;
    Byte effectParameter;
};
// A scene's position here is its slot and Id; each scheduler's scene field indexes this table,
// e.g. scene 1 is "Branco".
const DefaultScene kScenes[] = {
    {"RGB Teste", {0, 1, 2}, 1}, {"Branco", {9}, 0},        {"Roxo/Laranja", {8, 4}, 1}, {"Azul claro", {3}, 0},
    {"Verde/Azul", {1, 2}, 1},   {"Amarelo", {6}, 0},       {"Verm/Laranja", {0, 4}, 1}, {"Dourado", {5}, 0},
    {"Verde/Amarelo", {1, 6}, 1}, {"Rosa", {7}, 0},         {"Azul", {2}, 0},
};

struct DefaultScheduler {
    const char* name;
    Byte month, hour, scene;
};
constexpr DefaultScheduler kSchedulers[] = {
    {"Off", kEveryValue, 6, kSceneOff},     {"Janeiro-Branco", 1, 18, 1},     {"Fevereiro-Roxo/Laranja", 2, 18, 2},
    {"Marco-Azul claro", 3, 18, 3},         {"Abril-Verde/Azul", 4, 18, 4},   {"Maio-Amarelo", 5, 18, 5},
    {"Junho-Verm/Laranja", 6, 18, 6},       {"Julho-Amarelo", 7, 18, 5},      {"Agosto-Dourado", 8, 18, 7},
    {"Setembro-Verde/Amarelo", 9, 18, 8},   {"Outubro-Rosa", 10, 18, 9},      {"Novembro-Azul", 11, 18, 10},
    {"Dezembro-Verm/Laranja", 12, 18, 6},
};

// Gives the scene one step with one part. The listed colours fill the first colour slots and the
// rest stay kNoColor. GroupsLow and GroupsHigh at 255 address every group bit.
void fillScene(ZELSCENE& scene, int slot, const DefaultScene& def) {
    scene.Id = static_cast<Byte>(slot);
    WriteFixedText(QString::fromLatin1(def.name), scene.Name);
    scene.StepCount = 1;
    ZELSCENESTEP& step = scene.Steps[0];
    step.PartCount = 1;
    ZELSCENEPART& part = step.Parts[0];
    std::memset(part.Colors, kNoColor, sizeof part.Colors);
    // The colour list must not be longer than part.Colors, since nothing bounds i.
    int i = 0;
    for (Byte color : def.colors)
        part.Colors[i++] = color;
    part.GroupsLow = 255;
    part.GroupsHigh = 255;
    part.EffectParameter = def.effectParameter;
}

} // namespace

void FillDefaultData(TOrvantaZELData& store) {
    ZELDATA& d = store.Data;
    d.ZELBegin.BaseVersion = kDefaultVersion;
    d.ZELEnd.BaseVersion = kDefaultVersion;

    d.ZELFixtureTypes[0].ChannelCount = 3;
    WriteFixedText(QStringLiteral("RGB"), d.ZELFixtureTypes[0].Channels);

    for (int i = 0; i < 4; ++i) {
        WriteFixedText(QStringLiteral("Fix%1").arg(i + 1), d.ZELFixtures[i].Name);
        d.ZELFixtures[i].FixtureType = 0;
        // Start channels 1, 4, 7, 10 for i = 0..3: each fixture takes three channels, one per
        // letter of the "RGB" type.
        setFixtureAddress(d.ZELFixtures[i], encodeAddress(0, 1 + 3 * i));
    }

    int slot = 0;
    for (const DefaultColor& c : kColors) {
        ZELCOLOR& color = d.ZELColors[slot++];
        WriteFixedText(QString::fromLatin1(c.name), color.Name);
        color.Red = c.red;
        color.Green = c.green;
        color.Blue = c.blue;
    }

    WriteFixedText(QStringLiteral("Todas"), d.ZELGroupNames[0], kGroupNameWidth);
    // Every member byte of group 0 is 0xFF, so the group holds all fixtures, matching its name
    // "Todas".
    std::memset(d.ZELGroups[0].Members, 0xFF, sizeof d.ZELGroups[0].Members);

    slot = 0;
    for (const DefaultScene& s : kScenes) {
        fillScene(d.ZELScenes[slot], slot, s);
        ++slot;
    }

    slot = 0;
    for (const DefaultScheduler& s : kSchedulers) {
        ZELSCHEDULER& scheduler = d.ZELSchedulers[slot++];
        WriteFixedText(QString::fromLatin1(s.name), scheduler.Name);
        scheduler.Day = kEveryValue;
        scheduler.Month = s.month;
        scheduler.DayOfWeek = kEveryValue;
        scheduler.Hour = s.hour;
        scheduler.Minute = 0;
        scheduler.Scene = s.scene;
    }

    // All output universe entries start as kNoArtNet.
    std::memset(d.ZELConfigs.ArtNetOutputUniverses, kNoArtNet, sizeof d.ZELConfigs.ArtNetOutputUniverses);
    // Last step: the store puts the digests of its default passwords into the settings block.
    store.WriteDefaultPasswords();
}

void BuildDefaultData(const QString& dataPath, const TDefaultPasswords& passwords) {
    // The image and its staging buffer are 256 KiB together: too big for the stack.
    auto store = std::make_unique<TOrvantaZELData>(dataPath, passwords);
    FillDefaultData(*store);
    // Produces "Default.backup" in the store's data folder; a failed write surfaces as TFileError.
    store->SaveAsBackup(kDefaultBackupName);
}

} // namespace zel
