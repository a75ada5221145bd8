// Image -> document. Every byte of the image ends up in the document: as a field, as carried hex
// bytes, or implied by a form the document names (an omitted free slot is all zero, an omitted
// unplayed step is cleared). The import reads the same forms back.

#include "configJson.h"
#include "configModel.h"
#include "configWire.h"
#include "fixedText.h"

#include <QJsonArray>
#include <QJsonObject>

#include <utility>

using namespace zel;

namespace zelconfig {

namespace {

QJsonObject reference(int slot, const QString& name) {
    return QJsonObject{{QStringLiteral("slot"), slot}, {QStringLiteral("name"), name}};
}

// The reference to every slot of a table, built once: a full image refers to the same few colours
// and groups tens of thousands of times, and a shared object goes into an array without a copy.
template <typename NameOf>
QList<QJsonObject> referencesTo(int slotCount, NameOf nameOf) {
    QList<QJsonObject> references;
    references.reserve(slotCount);
    for (int slot = 0; slot < slotCount; ++slot)
        references.append(reference(slot, nameOf(slot)));
    return references;
}

struct TSceneReferences {
    QList<QJsonObject> colors;
    QList<QJsonObject> groups;

    explicit TSceneReferences(const ZELDATA& image)
        : colors(referencesTo(kColorCount, [&](int c) { return ColorName(image, c); })),
          groups(referencesTo(kGroupCount, [&](int g) { return GroupName(image, g); })) {}
};

QJsonObject exportMarkers(const ZELDATA& image) {
    const ZELMARKER& begin = image.ZELBegin;
    const ZELMARKER& end = image.ZELEnd;
    QJsonObject o{{QStringLiteral("baseVersion"), begin.BaseVersion}, {QStringLiteral("zelVersion"), begin.ZELVersion}};
    if (end.BaseVersion != begin.BaseVersion)
        o[QStringLiteral("endBaseVersion")] = end.BaseVersion;
    if (end.ZELVersion != begin.ZELVersion)
        o[QStringLiteral("endZelVersion")] = end.ZELVersion;
    PutCarried(o, "beginReserved", begin._placeHolder);
    PutCarried(o, "endReserved", end._placeHolder);
    return o;
}

QJsonObject exportDevice(const ZELDATA& image, const TExportOptions& options) {
    const ZELCONFIG& c = image.ZELConfigs;
    QJsonObject o;
    PutText(o, "name", c.Name);
    o[QStringLiteral("physicalOutputUniverses")] = ByteList(c.PhisicalOutputUniverses);
    o[QStringLiteral("artNetOutputUniverses")] = ByteList(c.ArtNetOutputUniverses);
    if (options.withPasswordDigests) {
        PutText(o, "passwordAdmin", c.PasswordAdmin);
        PutText(o, "passwordExec", c.PasswordExec);
    }
    PutCarried(o, "reserved", c._placeHolder);
    return o;
}

QJsonArray exportFixtureTypes(const ZELDATA& image) {
    QJsonArray list;
    for (int slot = 0; slot < kFixtureTypeCount; ++slot) {
        const ZELFIXTURETYPE& t = image.ZELFixtureTypes[slot];
        if (!isUsed(t))
            continue;
        QJsonObject o{{QStringLiteral("slot"), slot}};
        PutText(o, "channels", t.Channels);
        if (t.ChannelCount != ReadFixedText(t.Channels).size())
            o[QStringLiteral("channelCount")] = t.ChannelCount;
        list.append(o);
    }
    return list;
}

QJsonArray exportColors(const ZELDATA& image) {
    QJsonArray list;
    for (int slot = 0; slot < kColorCount; ++slot) {
        const ZELCOLOR& c = image.ZELColors[slot];
        if (!isUsed(c))
            continue;
        QJsonObject o{{QStringLiteral("slot"), slot}};
        PutText(o, "name", c.Name);
        for (const auto& level : kColorLevels)
            o[QLatin1String(level.key)] = c.*level.member;
        list.append(o);
    }
    return list;
}

QJsonArray exportFixtures(const ZELDATA& image) {
    QJsonArray list;
    for (int slot = 0; slot < kFixtureCount; ++slot) {
        const ZELFIXTURE& f = image.ZELFixtures[slot];
        if (!isUsed(f))
            continue;
        QJsonObject o{{QStringLiteral("slot"), slot}};
        PutText(o, "name", f.Name);
        o[QStringLiteral("type")] = f.FixtureType;
        if (f.FixtureType < kFixtureTypeCount)
            o[QStringLiteral("typeChannels")] = FixtureTypeText(image, f.FixtureType);
        const int address = fixtureAddress(f);
        if (address >= 1 && address <= kUniverseCount * kChannelsPerUniverse) {
            const DmxChannel at = decodeAddress(address);
            o[QStringLiteral("universe")] = at.universe;
            o[QStringLiteral("channel")] = at.channel;
        } else {
            o[QStringLiteral("address")] = address;
        }
        list.append(o);
    }
    return list;
}

QJsonArray exportGroups(const ZELDATA& image) {
    QJsonArray list;
    for (int slot = 0; slot < kGroupCount; ++slot) {
        const ZELGROUP& g = image.ZELGroups[slot];
        if (IsAllZero(g) && IsAllZero(image.ZELGroupNames[slot]))
            continue;
        QJsonObject o{{QStringLiteral("slot"), slot}};
        PutText(o, "name", image.ZELGroupNames[slot], kGroupNameWidth);
        QJsonArray members;
        QList<int> freeMembers;
        for (int f = 0; f < kFixtureCount; ++f) {
            if (!isMember(g, f))
                continue;
            if (isUsed(image.ZELFixtures[f]))
                members.append(reference(f, FixtureName(image, f)));
            else
                freeMembers.append(f);
        }
        o[QStringLiteral("members")] = std::move(members);
        if (!freeMembers.isEmpty())
            o[QStringLiteral("freeSlotMembers")] = SlotRangesText(freeMembers);
        list.append(o);
    }
    return list;
}

QJsonObject exportPart(const TSceneReferences& references, const ZELSCENEPART& part) {
    QJsonObject o;
    if (IsPackedColorList(part)) {
        QJsonArray colors;
        for (int c : PartColors(part))
            colors.append(references.colors[c]);
        o[QStringLiteral("colors")] = std::move(colors);
    } else {
        o[QStringLiteral("colorBytes")] = ByteList(part.Colors);
    }
    QJsonArray groups;
    for (int g : PartGroups(part))
        groups.append(references.groups[g]);
    o[QStringLiteral("groups")] = std::move(groups);
    o[QStringLiteral("effect")] = part.Effect;
    for (const auto& number : kPartNumbers)
        o.insert(QLatin1String(number.key), part.*number.member);
    return o;
}

QJsonObject exportStep(const TSceneReferences& references, const ZELSCENESTEP& step) {
    QJsonObject o{{QStringLiteral("time"), step.StepTime}};
    QJsonArray parts;
    for (int p = 0; p < PlayedParts(step); ++p)
        parts.append(exportPart(references, step.Parts[p]));
    o[QStringLiteral("parts")] = std::move(parts);
    if (step.PartCount == 0 || step.PartCount > kPartCount)
        o[QStringLiteral("partCount")] = step.PartCount;
    return o;
}

// Steps and parts that are never played keep whatever bytes they had; most are cleared (the
// editor's form) or all zero (the default image's), and only the others are written out.
QJsonValue exportIdle(const ZELSCENE& scene) {
    QJsonArray zero;
    QJsonObject bytes;
    int total = 0;
    auto visit = [&](const QString& label, const auto& record, const auto& cleared) {
        ++total;
        if (SameBytes(record, cleared))
            return;
        if (IsAllZero(record))
            zero.append(label);
        else
            bytes[label] = HexOf(record);
    };
    for (int s = 0; s < kStepCount; ++s) {
        const ZELSCENESTEP& step = scene.Steps[s];
        if (s >= PlayedSteps(scene)) {
            visit(IdleLabel(s), step, ClearedStep());
            continue;
        }
        for (int p = PlayedParts(step); p < kPartCount; ++p)
            visit(IdleLabel(s, p), step.Parts[p], ClearedPart());
    }
    if (zero.isEmpty() && bytes.isEmpty())
        return QJsonValue::Undefined;
    if (zero.size() == total)
        return QStringLiteral("zero");
    QJsonObject o;
    if (!zero.isEmpty())
        o[QStringLiteral("zero")] = zero;
    if (!bytes.isEmpty())
        o[QStringLiteral("bytes")] = bytes;
    return o;
}

QJsonArray exportScenes(const ZELDATA& image) {
    const TSceneReferences references(image);
    QJsonArray list;
    for (int slot = 0; slot < kSceneCount; ++slot) {
        const ZELSCENE& s = image.ZELScenes[slot];
        if (!isUsed(s))
            continue;
        QJsonObject o{{QStringLiteral("slot"), slot}};
        PutText(o, "name", s.Name);
        o[QStringLiteral("stepFade")] = s.StepFade;
        QJsonArray steps;
        for (int i = 0; i < PlayedSteps(s); ++i)
            steps.append(exportStep(references, s.Steps[i]));
        o[QStringLiteral("steps")] = std::move(steps);
        if (s.StepCount == 0 || s.StepCount > kStepCount)
            o[QStringLiteral("stepCount")] = s.StepCount;
        if (s.Id != slot)
            o[QStringLiteral("id")] = s.Id;
        PutCarried(o, "reserved", s.Reserved);
        PutCarried(o, "spare", s.Spare);
        const QJsonValue idle = exportIdle(s);
        if (!idle.isUndefined())
            o[QStringLiteral("idle")] = idle;
        list.append(o);
    }
    return list;
}

QJsonArray exportSchedulers(const ZELDATA& image) {
    QJsonArray list;
    for (int slot = 0; slot < kSchedulerCount; ++slot) {
        const ZELSCHEDULER& s = image.ZELSchedulers[slot];
        if (!isUsed(s))
            continue;
        QJsonObject o{{QStringLiteral("slot"), slot}};
        PutText(o, "name", s.Name);
        for (const auto& field : kSchedulerTimes)
            o[QLatin1String(field.key)] = s.*field.member;
        o[QStringLiteral("scene")] = s.Scene;
        if (s.Scene < kSceneCount)
            o[QStringLiteral("sceneName")] = SceneName(image, s.Scene);
        PutCarried(o, "spare", s.Spare);
        list.append(o);
    }
    return list;
}

// Free slots that are not all zero: the forms deletion leaves by name, anything else as bytes.
template <typename Record, int N, typename NamedForm>
QJsonObject exportFreeSlots(const Record (&table)[N], const char* formKey, NamedForm isNamedForm) {
    QList<int> named;
    QJsonArray bytes;
    for (int slot = 0; slot < N; ++slot) {
        const Record& r = table[slot];
        if (isUsed(r) || IsAllZero(r))
            continue;
        if (formKey && isNamedForm(r, slot))
            named.append(slot);
        else
            bytes.append(QJsonObject{{QStringLiteral("slot"), slot}, {QStringLiteral("hex"), HexOf(r)}});
    }
    QJsonObject o;
    if (!named.isEmpty())
        o[QLatin1String(formKey)] = SlotRangesText(named);
    if (!bytes.isEmpty())
        o[QStringLiteral("bytes")] = bytes;
    return o;
}

QJsonObject exportAllFreeSlots(const ZELDATA& image) {
    const auto none = [](const auto&, int) { return false; };
    const ZELFIXTURE deleted = DeletedFixture();
    const QJsonObject tables[] = {
        exportFreeSlots(image.ZELFixtureTypes, nullptr, none),
        exportFreeSlots(image.ZELColors, nullptr, none),
        exportFreeSlots(image.ZELFixtures, "deleted", [&](const ZELFIXTURE& f, int) { return SameBytes(f, deleted); }),
        exportFreeSlots(image.ZELScenes, "cleared",
                        [](const ZELSCENE& s, int slot) { return SameBytes(s, ClearedScene(slot)); }),
        exportFreeSlots(image.ZELSchedulers, nullptr, none),
    };
    QJsonObject o;
    for (int i = 0; i < kFreeSlotTableCount; ++i)
        if (!tables[i].isEmpty())
            o[QLatin1String(kFreeSlotTables[i])] = tables[i];
    return o;
}

} // namespace

QJsonDocument ExportConfiguration(const ZELDATA& image, const TExportOptions& options) {
    QJsonObject root{{QStringLiteral("format"), QLatin1String(kFormatName)},
                     {QStringLiteral("formatVersion"), kFormatVersion}};
    root[TableKey(TConfigTable::Markers)] = exportMarkers(image);
    root[TableKey(TConfigTable::Device)] = exportDevice(image, options);
    root[TableKey(TConfigTable::FixtureTypes)] = exportFixtureTypes(image);
    root[TableKey(TConfigTable::Colors)] = exportColors(image);
    root[TableKey(TConfigTable::Fixtures)] = exportFixtures(image);
    root[TableKey(TConfigTable::Groups)] = exportGroups(image);
    root[TableKey(TConfigTable::Scenes)] = exportScenes(image);
    root[TableKey(TConfigTable::Schedulers)] = exportSchedulers(image);
    const QJsonObject freeSlots = exportAllFreeSlots(image);
    if (!freeSlots.isEmpty())
        root[QStringLiteral("freeSlots")] = freeSlots;
    return QJsonDocument(root);
}

} // namespace zelconfig
