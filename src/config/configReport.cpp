/*
 * Builds the rows of the report sheets from the image. The patch sheet puts patched fixtures
 * first, ordered by universe and channel, then used fixtures without a patch. The scene sheets
 * follow each used scene's played steps, parts and colours. The schedule and the device settings
 * come last. Every builder skips free slots and names references through the configModel helpers,
 * and group captions fall back to numbered labels.
 */
#include "configReport.h"

#include "configModel.h"
#include "configPatch.h"
#include "configSchedule.h"
#include "designedText.h"
#include "fixedText.h"

#include <algorithm>

using namespace zel;

namespace zelconfig {

QString ReportSheetTitle(TReportSheet sheet) {
    // A value outside the enum falls through to an empty text.
    switch (sheet) {
    case TReportSheet::Patch: return zelr::Tr("Patch DMX");
    case TReportSheet::Scenes: return TableWord(TConfigTable::Scenes);
    case TReportSheet::Schedule: return TableWord(TConfigTable::Schedulers);
    case TReportSheet::Device: return TableWord(TConfigTable::Device);
    }
    return {};
}

QString ReportSheetKey(TReportSheet sheet) {
    switch (sheet) {
    case TReportSheet::Patch: return QStringLiteral("patch");
    case TReportSheet::Scenes: return QStringLiteral("scenes");
    case TReportSheet::Schedule: return QStringLiteral("schedule");
    case TReportSheet::Device: return QStringLiteral("device");
    }
    return {};
}

// Counts colours from the start until the first one that is out of range or unused. With colours
// 3, 7, 200, 5 and colours 3 and 7 in use, the count is 2, and 5 is never reached.
int PlayedPartColors(const ZELDATA& image, const ZELSCENEPART& part) {
    int count = 0;
    while (count < kPartColorCount && part.Colors[count] < kColorCount && isUsed(image.ZELColors[part.Colors[count]]))
        ++count;
    return count;
}

QString GroupLabel(const ZELDATA& image, int group) {
    const QString name = GroupName(image, group);
    // An unnamed group 0 reads as "Grupo 1".
    return name.isEmpty() ? zelr::Tr("Grupo") + QLatin1Char(' ') + QString::number(EntryNumber(group)) : name;
}

QString PartGroupsText(const ZELDATA& image, const ZELSCENEPART& part) {
    const QList<int> groups = PartGroups(part);
    // Every group reads as one phrase, and no group reads as "Nenhum grupo".
    if (groups.size() == kGroupCount)
        return zelr::Tr("Todos os grupos");
    QStringList names;
    for (int g : groups)
        names << GroupLabel(image, g);
    return names.isEmpty() ? zelr::Tr("Nenhum grupo") : names.join(QStringLiteral(", "));
}

// --- The patch sheet ---

QList<TPatchRow> PatchRows(const ZELDATA& image) {
    const QList<TPatchedFixture> patched = PatchedFixtures(image);
    QList<bool> isPatched(kFixtureCount, false);
    QList<TPatchRow> rows;
    // The type is -1 when it is out of range or unused. The groups list names each group that has
    // the fixture as a member.
    const auto fillCommon = [&image](TPatchRow& row) {
        const ZELFIXTURE& fixture = image.ZELFixtures[row.slot];
        const bool typed =
            fixture.FixtureType < kFixtureTypeCount && isUsed(image.ZELFixtureTypes[fixture.FixtureType]);
        row.type = typed ? fixture.FixtureType : -1;
        row.letters = typed ? FixtureTypeText(image, fixture.FixtureType) : QString();
        for (int g = 0; g < kGroupCount; ++g)
            if (isMember(image.ZELGroups[g], row.slot))
                row.groups << GroupLabel(image, g);
    };
    for (const TPatchedFixture& p : patched) {
        TPatchRow row{p.slot, p.name, true, p.universe, p.first, p.last, -1, {}, {}, {}};
        fillCommon(row);
        // Each overlap is listed on both fixtures' rows.
        for (const TPatchedFixture& other : patched)
            if (other.slot != p.slot && Overlap(p, other))
                row.overlaps << other.slot;
        isPatched[p.slot] = true;
        rows << row;
    }
    // Slot breaks ties, so fixtures at the same universe and first channel keep a fixed order.
    std::stable_sort(rows.begin(), rows.end(), [](const TPatchRow& a, const TPatchRow& b) {
        return std::tie(a.universe, a.first, a.slot) < std::tie(b.universe, b.first, b.slot);
    });
    // Used fixtures left out of the patch, for example with address 0 or a missing type, are added
    // after the sort. They stay last in slot order, with -1 positions.
    for (int f = 0; f < kFixtureCount; ++f) {
        if (!isUsed(image.ZELFixtures[f]) || isPatched[f])
            continue;
        TPatchRow row{f, FixtureName(image, f), false, -1, -1, -1, -1, {}, {}, {}};
        fillCommon(row);
        rows << row;
    }
    return rows;
}

QString ChannelRangeText(const TPatchRow& row) {
    if (!row.patched)
        return QString();
    // A one-channel span reads "17" and a longer one reads "17-20". last may pass 512.
    return row.first == row.last ? QString::number(row.first) : QStringLiteral("%1-%2").arg(row.first).arg(row.last);
}

// --- The scene sheet ---

namespace {

TColorSwatch swatchOf(const ZELDATA& image, int slot) {
    const ZELCOLOR& c = image.ZELColors[slot];
    const ComponentLevels levels = ComponentsOf(c);
    return {slot, ColorName(image, slot), levels, FoldedRgb(levels)};
}

TScenePartRow partRow(const ZELDATA& image, const ZELSCENEPART& part, int p) {
    TScenePartRow row{p, EffectCaption(part.Effect), PartGroupsText(image, part), {}, part.FadeTime, part.ColorTime};
    // Only the played colours are shown, so a colour after the first unused one is dropped.
    for (int i = 0; i < PlayedPartColors(image, part); ++i)
        row.colors << swatchOf(image, part.Colors[i]);
    return row;
}

} // namespace

QList<TSceneSheet> SceneSheets(const ZELDATA& image) {
    QList<TSceneSheet> sheets;
    for (int slot = 0; slot < kSceneCount; ++slot) {
        const ZELSCENE& scene = image.ZELScenes[slot];
        if (!isUsed(scene))
            continue;
        TSceneSheet sheet{slot, SceneName(image, slot), scene.StepFade, {}};
        // Steps and parts are capped by the same counts the other readers use.
        for (int s = 0; s < PlayedSteps(scene); ++s) {
            const ZELSCENESTEP& step = scene.Steps[s];
            TSceneStepRow stepRow{s, step.StepTime, {}};
            for (int p = 0; p < PlayedParts(step); ++p)
                stepRow.parts << partRow(image, step.Parts[p], p);
            sheet.steps << stepRow;
        }
        sheets << sheet;
    }
    return sheets;
}

QString LevelsText(const TColorSwatch& swatch) {
    QStringList levels;
    // Zero levels are left out. Each caption comes from kColorLevels at the same index, so all
    // zero reads as "apagada".
    for (int c = 0; c < kComponentCount; ++c)
        if (swatch.levels[c] != 0)
            levels << QStringLiteral("%1 %2")
                          .arg(zelr::Translated(QString::fromUtf8(kColorLevels[c].caption)))
                          .arg(swatch.levels[c]);
    return levels.isEmpty() ? zelr::Tr("apagada") : levels.join(QStringLiteral(" · "));
}

// --- The schedule ---

QList<TScheduleRow> ScheduleRows(const ZELDATA& image) {
    QList<TScheduleRow> rows;
    for (int slot = 0; slot < kSchedulerCount; ++slot) {
        const ZELSCHEDULER& s = image.ZELSchedulers[slot];
        // Only used schedulers appear, in slot order.
        if (isUsed(s))
            rows << TScheduleRow{slot, SchedulerName(image, slot), ScheduleWhen(s), ScheduleWhat(image, s)};
    }
    return rows;
}

// --- The device settings ---

QList<TDeviceRow> DeviceRows(const ZELDATA& image) {
    const ZELCONFIG& c = image.ZELConfigs;
    // The order is the name, then the two physical DMX outputs, then one Art-Net row for each
    // universe.
    QList<TDeviceRow> rows{{zelr::Tr("Nome do ZEL"), ReadFixedText(c.Name)}};
    for (int output = 0; output < 2; ++output)
        rows << TDeviceRow{DmxOutputLabel(output), QString::number(c.PhisicalOutputUniverses[output])};
    for (int u = 0; u < kUniverseCount; ++u)
        rows << TDeviceRow{ArtNetLabel(u), ArtNetText(c.ArtNetOutputUniverses[u])};
    return rows;
}

// Reads BaseVersion from the image's ZELBegin block.
int ChangeCounter(const ZELDATA& image) { return image.ZELBegin.BaseVersion; }

} // namespace zelconfig
