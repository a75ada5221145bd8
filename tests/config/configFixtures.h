#pragma once
// Images for the configuration tests, built the way the editors build them: through the store's
// own operations and the same writes the editors make.

#include "classOrvantaZELData.h"
#include "defaultData.h"
#include "fixedText.h"
#include "zelImage.h"

#include <QRandomGenerator>

#include <cstring>
#include <memory>

namespace zelrtest {

class TImageBuilder {
public:
    TImageBuilder() : FStore(std::make_unique<TOrvantaZELData>()) {}

    static TImageBuilder Default() {
        TImageBuilder b;
        zel::FillDefaultData(*b.FStore);
        return b;
    }

    TOrvantaZELData& Store() { return *FStore; }
    zel::ZELDATA& Image() { return FStore->Data; }
    QByteArray Bytes() const { return QByteArray(reinterpret_cast<const char*>(FStore->Bytes()), zel::kImageSize); }

    TImageBuilder& Type(int slot, const QString& channels) {
        zel::WriteFixedText(channels, Image().ZELFixtureTypes[slot].Channels);
        Image().ZELFixtureTypes[slot].ChannelCount = static_cast<zel::Byte>(channels.size());
        return *this;
    }
    TImageBuilder& DeleteType(int slot) {
        Image().ZELFixtureTypes[slot] = {};
        return *this;
    }
    TImageBuilder& Color(int slot, const QString& name, int red, int green, int blue, int white = 0) {
        zel::ZELCOLOR& c = Image().ZELColors[slot];
        zel::WriteFixedText(name, c.Name);
        c.Red = zel::Byte(red), c.Green = zel::Byte(green), c.Blue = zel::Byte(blue), c.White = zel::Byte(white);
        return *this;
    }
    TImageBuilder& DeleteColor(int slot) {
        Image().ZELColors[slot] = {};
        return *this;
    }
    TImageBuilder& Fixture(int slot, const QString& name, int type, int universe, int channel) {
        zel::ZELFIXTURE& f = Image().ZELFixtures[slot];
        zel::WriteFixedText(name, f.Name);
        f.FixtureType = zel::Byte(type);
        zel::setFixtureAddress(f, zel::encodeAddress(universe, channel));
        return *this;
    }
    TImageBuilder& DeleteFixture(int slot) {
        zel::ZELFIXTURE& f = Image().ZELFixtures[slot];
        zel::ClearFixedBytes(f.Name);
        f.FixtureType = 0;
        zel::setFixtureAddress(f, 1);
        return *this;
    }
    TImageBuilder& Group(int slot, const QString& name, std::initializer_list<int> members) {
        zel::WriteFixedText(name, Image().ZELGroupNames[slot], zel::kGroupNameWidth);
        Image().ZELGroups[slot] = {};
        for (int f : members)
            zel::setMember(Image().ZELGroups[slot], f, true);
        return *this;
    }
    // A new scene as the scenes editor starts it: cleared, named, one step of one part.
    TImageBuilder& Scene(int slot, const QString& name, int stepTime = 1) {
        FStore->ClearScene(slot);
        zel::ZELSCENE& s = Image().ZELScenes[slot];
        zel::WriteFixedText(name, s.Name);
        s.StepCount = 1;
        s.Steps[0].PartCount = 1;
        s.Steps[0].StepTime = zel::Byte(stepTime);
        return *this;
    }
    TImageBuilder& AddStep(int slot, int stepTime) {
        zel::ZELSCENE& s = Image().ZELScenes[slot];
        FStore->ClearSceneStep(slot, s.StepCount);
        s.Steps[s.StepCount].StepTime = zel::Byte(stepTime);
        ++s.StepCount;
        return *this;
    }
    TImageBuilder& AddPart(int slot, int step) {
        zel::ZELSCENESTEP& st = Image().ZELScenes[slot].Steps[step];
        FStore->ClearSceneStepPart(slot, step, st.PartCount);
        ++st.PartCount;
        return *this;
    }
    zel::ZELSCENEPART& Part(int slot, int step, int part) { return Image().ZELScenes[slot].Steps[step].Parts[part]; }
    TImageBuilder& PartPaints(int slot, int step, int part, std::initializer_list<int> colors,
                              std::initializer_list<int> groups) {
        zel::ZELSCENEPART& p = Part(slot, step, part);
        std::memset(p.Colors, zel::kNoColor, sizeof p.Colors);
        int i = 0;
        for (int c : colors)
            p.Colors[i++] = zel::Byte(c);
        p.GroupsLow = p.GroupsHigh = 0;
        for (int g : groups)
            (g < 8 ? p.GroupsLow : p.GroupsHigh) |= zel::Byte(1u << (g % 8));
        return *this;
    }
    TImageBuilder& StepFade(int slot, int fade) {
        Image().ZELScenes[slot].StepFade = zel::Byte(fade);
        return *this;
    }
    TImageBuilder& DeleteScene(int slot) {
        FStore->ClearScene(slot);
        return *this;
    }
    // Appends a scheduler after the last one in use, as the table stays packed.
    TImageBuilder& Scheduler(const QString& name, int day, int month, int dayOfWeek, int hour, int minute, int scene) {
        const int slot = zel::usedCount(Image().ZELSchedulers);
        zel::ZELSCHEDULER& s = Image().ZELSchedulers[slot];
        zel::WriteFixedText(name, s.Name);
        s.Day = zel::Byte(day), s.Month = zel::Byte(month), s.DayOfWeek = zel::Byte(dayOfWeek);
        s.Hour = zel::Byte(hour), s.Minute = zel::Byte(minute), s.Scene = zel::Byte(scene);
        return *this;
    }
    // The scheduler editor's delete: the record bubbles to the last slot, which is blanked.
    TImageBuilder& DeleteScheduler(int slot) {
        for (int k = slot; k < zel::kSchedulerCount - 1; ++k)
            FStore->ReplaceScheduler(k, k + 1);
        zel::ZELSCHEDULER& last = Image().ZELSchedulers[zel::kSchedulerCount - 1];
        zel::ClearFixedBytes(last.Name);
        last.Day = last.Month = last.DayOfWeek = zel::kEveryValue;
        last.Hour = 18, last.Minute = 0, last.Scene = zel::kSceneOff;
        return *this;
    }

private:
    std::unique_ptr<TOrvantaZELData> FStore;
};

// A random image the program could have made: a mix of the editors' operations on the default.
TImageBuilder RandomImage(quint32 seed);
// Every slot of every table in use, every scene with eight steps of six parts of eight colours.
TImageBuilder FullImage();
// The full image with every part's fields at their widest: the longest document a full image gives.
TImageBuilder WidestImage();

} // namespace zelrtest
