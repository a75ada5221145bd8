/*
 * Builds configuration images for tests through TImageBuilder: a random one from a seed, a full
 * one and a widest one. RandomImage draws every choice from a QRandomGenerator seeded with the
 * given value, so one seed replays the same edits and yields the same image. It starts from the
 * default or an empty builder, writes both password digests, then applies random edits to colors,
 * fixture types, fixtures, groups, scenes, schedulers and output universes. FullImage fills each
 * table through the builder, and WidestImage overwrites the part fields of that result in place.
 */
#include "configFixtures.h"

#include "passwordDigest.h"

using namespace zel;

namespace zelrtest {

namespace {

// Length is drawn from 1 to width inclusive, so width 12 gives names of 1 to 12 characters, taken
// from a set that mixes letters, digits, space, punctuation and accented letters.
QString randomName(QRandomGenerator& random, int width) {
    static const QString letters =
        QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789 -/çãéÁ");
    QString name;
    const int length = random.bounded(1, width + 1);
    for (int i = 0; i < length; ++i)
        name += letters.at(random.bounded(int(letters.size())));
    // A leading space becomes 'X', so no name starts with a space and the length is kept.
    return name.at(0) == QLatin1Char(' ') ? QLatin1Char('X') + name.mid(1) : name;
}

Byte anyByte(QRandomGenerator& random) { return Byte(random.bounded(256)); }
Byte everyOr(QRandomGenerator& random, int first, int last) {
    // One time in three the result is kEveryValue, otherwise a value from first to last inclusive;
    // for example everyOr(random, 1, 12) gives a month from 1 to 12 or kEveryValue.
    return random.bounded(3) == 0 ? kEveryValue : Byte(random.bounded(first, last + 1));
}

void randomPart(TImageBuilder& b, QRandomGenerator& random, int scene, int step, int part) {
    ZELSCENEPART& p = b.Part(scene, step, part);
    // Every color slot is cleared first, so the slots past the 0 to kPartColorCount colors drawn
    // below stay at kNoColor.
    std::memset(p.Colors, kNoColor, sizeof p.Colors);
    const int colors = random.bounded(kPartColorCount + 1);
    for (int i = 0; i < colors; ++i)
        p.Colors[i] = Byte(random.bounded(kColorCount));
    p.GroupsLow = anyByte(random), p.GroupsHigh = anyByte(random);
    p.Effect = Byte(random.bounded(6));
    for (Byte* field : {&p.EffectParameter, &p.FadeTime, &p.StrobeChannel, &p.EffectChannel, &p.EffectParameterChannel,
                        &p.SpeedChannel, &p.PixelCountChannel, &p.TotalPixelsChannel})
        *field = anyByte(random);
    // Unlike the other byte fields, which may be zero, ColorTime is drawn from 1 to 255.
    p.ColorTime = Byte(random.bounded(1, 256));
}

void randomSceneEdit(TImageBuilder& b, QRandomGenerator& random) {
    const int slot = random.bounded(kSceneCount);
    ZELSCENE& s = b.Image().ZELScenes[slot];
    // An unused slot, or one time in six a used one, is written as a fresh scene with a single
    // step and a single part.
    if (!isUsed(s) || random.bounded(6) == 0) {
        b.Scene(slot, randomName(random, kSceneNameWidth), random.bounded(1, 256));
        randomPart(b, random, slot, 0, 0);
        return;
    }
    switch (random.bounded(6)) {
    case 0:
        // s refers into the image, so after AddStep its StepCount already counts the new step and
        // StepCount - 1 is that step; the same holds for PartCount below.
        if (s.StepCount < kStepCount) {
            b.AddStep(slot, random.bounded(1, 256));
            randomPart(b, random, slot, s.StepCount - 1, 0);
        }
        break;
    case 1: {
        const int step = random.bounded(int(s.StepCount));
        if (s.Steps[step].PartCount < kPartCount) {
            b.AddPart(slot, step);
            randomPart(b, random, slot, step, s.Steps[step].PartCount - 1);
        }
        break;
    }
    case 2:
        // Steps and parts are deleted only when at least two remain, so a used scene keeps at
        // least one step and each step at least one part.
        if (s.StepCount >= 2)
            b.Store().DeleteSceneStep(slot, random.bounded(int(s.StepCount)));
        break;
    case 3: {
        const int step = random.bounded(int(s.StepCount));
        if (s.Steps[step].PartCount >= 2)
            b.Store().DeleteSceneStepPart(slot, step, random.bounded(int(s.Steps[step].PartCount)));
        break;
    }
    case 4: b.StepFade(slot, random.bounded(256)); break;
    default: b.DeleteScene(slot);
    }
}

void randomSchedulerEdit(TImageBuilder& b, QRandomGenerator& random) {
    const int used = usedCount(b.Image().ZELSchedulers);
    const int action = random.bounded(3);
    // When the add or delete branch finds its guard false, the draw falls through to swapping an
    // adjacent pair, and does nothing when fewer than two schedulers are used.
    if (action == 0 && used < kSchedulerCount) {
        // One scheduler in four points at kSceneOff instead of a scene slot.
        const int scene = random.bounded(4) == 0 ? kSceneOff : random.bounded(kSceneCount);
        b.Scheduler(randomName(random, kSchedulerNameWidth), everyOr(random, 1, 31), everyOr(random, 1, 12),
                    everyOr(random, 1, 7), random.bounded(24), random.bounded(60), scene);
    } else if (action == 1 && used > 0) {
        b.DeleteScheduler(random.bounded(used));
    } else if (used > 1) {
        const int k = random.bounded(used - 1);
        // k runs from 0 to used - 2, so k + 1 is always a used slot.
        b.Store().ReplaceScheduler(k, k + 1);
    }
}

} // namespace

TImageBuilder RandomImage(quint32 seed) {
    QRandomGenerator random(seed);
    // Half the seeds start from the default image, half from an empty builder.
    TImageBuilder b = random.bounded(2) == 0 ? TImageBuilder::Default() : TImageBuilder();
    // Every image a unit can be given holds two password digests.
    WriteFixedText(QString::fromLatin1(PasswordDigest(randomName(random, 12))), b.Image().ZELConfigs.PasswordAdmin);
    WriteFixedText(QString::fromLatin1(PasswordDigest(randomName(random, 12))), b.Image().ZELConfigs.PasswordExec);
    // QRandomGenerator::bounded excludes its upper end, so this gives 20 to 119 edits.
    const int edits = random.bounded(20, 120);
    for (int i = 0; i < edits; ++i) {
        // Draws 0 to 9: fixtures, scenes and schedulers take two values each, colors, types,
        // groups and the output settings (9, the default branch) one each.
        switch (random.bounded(10)) {
        case 0: {
            const int slot = random.bounded(kColorCount);
            if (random.bounded(4) == 0)
                b.DeleteColor(slot);
            else
                b.Color(slot, randomName(random, kColorNameWidth), anyByte(random), anyByte(random), anyByte(random),
                        anyByte(random));
            break;
        }
        case 1: {
            const int slot = random.bounded(kFixtureTypeCount);
            if (random.bounded(4) == 0)
                b.DeleteType(slot);
            else
                b.Type(slot, QStringLiteral("RGBWAUYLDSEPVCTX").left(random.bounded(1, 17)));
            if (random.bounded(8) == 0) { // a unit's type with a channel count and no letters
                ClearFixedBytes(b.Image().ZELFixtureTypes[slot].Channels);
                b.Image().ZELFixtureTypes[slot].ChannelCount = Byte(random.bounded(1, 64));
            }
            break;
        }
        case 2:
        case 3: {
            const int slot = random.bounded(kFixtureCount);
            if (random.bounded(4) == 0)
                b.DeleteFixture(slot);
            else
                b.Fixture(slot, randomName(random, kFixtureNameWidth), random.bounded(kFixtureTypeCount),
                          random.bounded(kUniverseCount), random.bounded(1, kChannelsPerUniverse + 1));
            break;
        }
        case 4: {
            const int slot = random.bounded(kGroupCount);
            // One group in three gets an empty name; each fixture then joins with a chance of one
            // in eight.
            b.Group(slot, random.bounded(3) == 0 ? QString() : randomName(random, kGroupNameWidth), {});
            for (int f = 0; f < kFixtureCount; ++f)
                if (random.bounded(8) == 0)
                    setMember(b.Image().ZELGroups[slot], f, true);
            break;
        }
        case 5:
        case 6: randomSceneEdit(b, random); break;
        case 7:
        case 8: randomSchedulerEdit(b, random); break;
        default: {
            ZELCONFIG& c = b.Image().ZELConfigs;
            c.PhisicalOutputUniverses[random.bounded(2)] = Byte(random.bounded(kUniverseCount));
            c.ArtNetOutputUniverses[random.bounded(kUniverseCount)] = anyByte(random);
            b.Store().IncreaseBaseVersion();
        }
        }
    }
    return b;
}

TImageBuilder FullImage() {
    TImageBuilder b = TImageBuilder::Default();
    for (int t = 0; t < kFixtureTypeCount; ++t)
        b.Type(t, QStringLiteral("RGBWAUYL").left(t + 1));
    for (int c = 0; c < kColorCount; ++c)
        b.Color(c, QStringLiteral("Cor %1").arg(c), c * 4, 255 - c, c);
    for (int f = 0; f < kFixtureCount; ++f)
        b.Fixture(f, QStringLiteral("Luminaria %1").arg(f), f % 3, f / 80, 1 + (f % 80) * 6);
    for (int g = 0; g < kGroupCount; ++g) {
        b.Group(g, QStringLiteral("Grupo %1").arg(g), {});
        // Group g takes every third fixture from g: g, g + 3, g + 6 and so on.
        for (int f = g; f < kFixtureCount; f += 3)
            setMember(b.Image().ZELGroups[g], f, true);
    }
    for (int s = 0; s < kSceneCount; ++s) {
        b.Scene(s, QStringLiteral("Cena %1").arg(s), 5);
        for (int step = 0; step < kStepCount; ++step) {
            if (step > 0)
                b.AddStep(s, 5);
            for (int part = 0; part < kPartCount; ++part) {
                if (part > 0)
                    b.AddPart(s, step);
                b.PartPaints(s, step, part, {0, 1, 2, 3, 4, 5, 6, 7}, {part, part + 6});
            }
        }
    }
    // Schedulers are added from the count already used up to kSchedulerCount; for k = 10 that
    // gives weekday 4, hour 10, minute 10 and scene 10 % kSceneCount.
    for (int k = usedCount(b.Image().ZELSchedulers); k < kSchedulerCount; ++k)
        b.Scheduler(QStringLiteral("Agendamento %1").arg(k), 255, 255, 1 + k % 7, k % 24, k % 60, k % kSceneCount);
    return b;
}

TImageBuilder WidestImage() {
    TImageBuilder b = FullImage();
    // Walks every step and part array of every scene, not only the first StepCount steps or
    // PartCount parts, setting colors to 63, the groups bytes to 0x55, the effect to 5 and the
    // other byte fields to 255.
    for (ZELSCENE& scene : b.Image().ZELScenes)
        for (ZELSCENESTEP& step : scene.Steps)
            for (ZELSCENEPART& part : step.Parts) {
                std::fill(std::begin(part.Colors), std::end(part.Colors), Byte(63));
                part.GroupsLow = 0x55, part.GroupsHigh = 0x55;
                part.Effect = 5;
                for (Byte* field : {&part.EffectParameter, &part.ColorTime, &part.FadeTime, &part.StrobeChannel,
                                    &part.EffectChannel, &part.EffectParameterChannel, &part.SpeedChannel,
                                    &part.PixelCountChannel, &part.TotalPixelsChannel})
                    *field = 255;
            }
    return b;
}

} // namespace zelrtest
