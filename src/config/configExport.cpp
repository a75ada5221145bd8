// Image -> document. Every byte of the image ends up in the document: as a field, as carried hex
// bytes, or implied by a form the document names (an omitted free slot is all zero, an omitted
// unplayed step is cleared, an omitted number is its default). The import reads the same forms
// back.

#include "configJson.h"
#include "configModel.h"
#include "configWire.h"
#include "fixedText.h"

#include <utility>

using namespace zel;

namespace zelconfig {

namespace {

// The colours of a part, in playing order.
TOutValue slotList(const QList<int>& slotNumbers) {
    TOutValue list = TOutValue::Array();
    for (int slot : slotNumbers)
        list.Append(TOutValue::Number(slot));
    return list;
}

TOutValue entry(int slot) { return std::move(TOutValue::Object().Put("slot", slot)); }

TOutValue exportMarkers(const ZELDATA& image) {
    const ZELMARKER& begin = image.ZELBegin;
    const ZELMARKER& end = image.ZELEnd;
    TOutValue o = TOutValue::Object();
    o.Put("baseVersion", begin.BaseVersion);
    PutUnlessDefault(o, "zelVersion", begin.ZELVersion);
    PutUnlessDefault(o, "endBaseVersion", end.BaseVersion, begin.BaseVersion);
    PutUnlessDefault(o, "endZelVersion", end.ZELVersion, begin.ZELVersion);
    PutCarried(o, "beginReserved", begin._placeHolder);
    PutCarried(o, "endReserved", end._placeHolder);
    return o;
}

TOutValue exportDevice(const ZELDATA& image, const TExportOptions& options) {
    const ZELCONFIG& c = image.ZELConfigs;
    TOutValue o = TOutValue::Object();
    PutText(o, "name", c.Name);
    o.Put("physicalOutputUniverses", ByteList(c.PhisicalOutputUniverses));
    o.Put("artNetOutputUniverses", ByteList(c.ArtNetOutputUniverses));
    if (options.withPasswordDigests) {
        // Written even empty: a document without the key gets the default password.
        PutText(o, "passwordAdmin", c.PasswordAdmin, TEmptyText::Written);
        PutText(o, "passwordExec", c.PasswordExec, TEmptyText::Written);
    }
    PutCarried(o, "reserved", c._placeHolder);
    return o;
}

TOutValue exportFixtureTypes(const ZELDATA& image) {
    TOutValue list = TOutValue::Table();
    for (int slot = 0; slot < kFixtureTypeCount; ++slot) {
        const ZELFIXTURETYPE& t = image.ZELFixtureTypes[slot];
        if (!isUsed(t))
            continue;
        TOutValue o = entry(slot);
        PutText(o, "channels", t.Channels, TEmptyText::Written);
        PutUnlessDefault(o, "channelCount", t.ChannelCount, int(ReadFixedText(t.Channels).size()));
        list.Append(std::move(o));
    }
    return list;
}

TOutValue exportColors(const ZELDATA& image) {
    TOutValue list = TOutValue::Table();
    for (int slot = 0; slot < kColorCount; ++slot) {
        const ZELCOLOR& c = image.ZELColors[slot];
        if (!isUsed(c))
            continue;
        TOutValue o = entry(slot);
        PutText(o, "name", c.Name);
        for (const auto& level : kColorLevels)
            PutUnlessDefault(o, level.key, c.*level.member);
        list.Append(std::move(o));
    }
    return list;
}

TOutValue exportFixtures(const ZELDATA& image) {
    TOutValue list = TOutValue::Table();
    for (int slot = 0; slot < kFixtureCount; ++slot) {
        const ZELFIXTURE& f = image.ZELFixtures[slot];
        if (!isUsed(f))
            continue;
        TOutValue o = entry(slot);
        PutText(o, "name", f.Name);
        o.Put("type", f.FixtureType);
        if (f.FixtureType < kFixtureTypeCount)
            o.Put("typeChannels", FixtureTypeText(image, f.FixtureType));
        const int address = fixtureAddress(f);
        if (address >= 1 && address <= kUniverseCount * kChannelsPerUniverse) {
            const DmxChannel at = decodeAddress(address);
            o.Put("universe", at.universe);
            o.Put("channel", at.channel);
        } else {
            o.Put("address", address);
        }
        list.Append(std::move(o));
    }
    return list;
}

TOutValue exportGroups(const ZELDATA& image) {
    TOutValue list = TOutValue::Table();
    for (int slot = 0; slot < kGroupCount; ++slot) {
        const ZELGROUP& g = image.ZELGroups[slot];
        if (IsAllZero(g) && IsAllZero(image.ZELGroupNames[slot]))
            continue;
        TOutValue o = entry(slot);
        PutText(o, "name", image.ZELGroupNames[slot], kGroupNameWidth);
        QList<int> members;
        for (int f = 0; f < kFixtureCount; ++f)
            if (isMember(g, f))
                members.append(f);
        if (!members.isEmpty())
            o.Put("members", SlotRangesText(members));
        list.Append(std::move(o));
    }
    return list;
}

TOutValue exportPart(const ZELSCENEPART& part) {
    TOutValue o = TOutValue::Object();
    if (!IsPackedColorList(part))
        o.Put("colorBytes", ByteList(part.Colors));
    else if (const QList<int> colors = PartColors(part); !colors.isEmpty())
        o.Put("colors", slotList(colors));
    if (const QList<int> groups = PartGroups(part); !groups.isEmpty())
        o.Put("groups", SlotRangesText(groups));
    PutUnlessDefault(o, "effect", part.Effect);
    for (const auto& number : kPartNumbers)
        PutUnlessDefault(o, number.key, part.*number.member);
    return o;
}

TOutValue exportStep(const ZELSCENESTEP& step) {
    TOutValue o = TOutValue::Object();
    PutUnlessDefault(o, "time", step.StepTime);
    TOutValue parts = TOutValue::Array();
    for (int p = 0; p < PlayedParts(step); ++p)
        parts.Append(exportPart(step.Parts[p]));
    o.Put("parts", std::move(parts));
    if (step.PartCount == 0 || step.PartCount > kPartCount)
        o.Put("partCount", step.PartCount);
    return o;
}

// Steps and parts that are never played keep whatever bytes they had; most are cleared (the
// editor's form) or all zero (the default image's), and only the others are written out.
void putIdle(TOutValue& o, const ZELSCENE& scene) {
    QList<QString> zero;
    TOutValue bytes = TOutValue::Object();
    int total = 0;
    auto visit = [&](const QString& label, const auto& record, const auto& cleared) {
        ++total;
        if (SameBytes(record, cleared))
            return;
        if (IsAllZero(record))
            zero.append(label);
        else
            bytes.Put(label.toLatin1().constData(), HexOf(record));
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
    if (zero.isEmpty() && bytes.IsEmpty())
        return;
    if (zero.size() == total) {
        o.Put("idle", QStringLiteral("zero"));
        return;
    }
    TOutValue idle = TOutValue::Object();
    if (!zero.isEmpty()) {
        TOutValue labels = TOutValue::Array();
        for (const QString& label : zero)
            labels.Append(TOutValue::Text(label));
        idle.Put("zero", std::move(labels));
    }
    if (!bytes.IsEmpty())
        idle.Put("bytes", std::move(bytes));
    o.Put("idle", std::move(idle));
}

TOutValue exportScenes(const ZELDATA& image) {
    TOutValue list = TOutValue::Table();
    for (int slot = 0; slot < kSceneCount; ++slot) {
        const ZELSCENE& s = image.ZELScenes[slot];
        if (!isUsed(s))
            continue;
        TOutValue o = entry(slot);
        PutText(o, "name", s.Name);
        PutUnlessDefault(o, "stepFade", s.StepFade);
        TOutValue steps = TOutValue::Array();
        for (int i = 0; i < PlayedSteps(s); ++i)
            steps.Append(exportStep(s.Steps[i]));
        o.Put("steps", std::move(steps));
        if (s.StepCount == 0 || s.StepCount > kStepCount)
            o.Put("stepCount", s.StepCount);
        PutUnlessDefault(o, "id", s.Id, slot);
        PutCarried(o, "reserved", s.Reserved);
        PutCarried(o, "spare", s.Spare);
        putIdle(o, s);
        list.Append(std::move(o));
    }
    return list;
}

TOutValue exportSchedulers(const ZELDATA& image) {
    TOutValue list = TOutValue::Table();
    for (int slot = 0; slot < kSchedulerCount; ++slot) {
        const ZELSCHEDULER& s = image.ZELSchedulers[slot];
        if (!isUsed(s))
            continue;
        TOutValue o = entry(slot);
        PutText(o, "name", s.Name);
        for (const auto& field : kSchedulerTimes) {
            if (const std::optional<int> absent = AbsentSchedulerTime(field))
                PutUnlessDefault(o, field.key, s.*field.member, *absent);
            else
                o.Put(field.key, s.*field.member);
        }
        o.Put("scene", s.Scene);
        if (s.Scene < kSceneCount)
            o.Put("sceneName", SceneName(image, s.Scene));
        PutCarried(o, "spare", s.Spare);
        list.Append(std::move(o));
    }
    return list;
}

// Free slots that are not all zero: the forms deletion leaves by name, anything else as bytes.
template <typename Record, int N, typename NamedForm>
TOutValue exportFreeSlots(const Record (&table)[N], const char* formKey, NamedForm isNamedForm) {
    QList<int> named;
    TOutValue bytes = TOutValue::Table();
    for (int slot = 0; slot < N; ++slot) {
        const Record& r = table[slot];
        if (isUsed(r) || IsAllZero(r))
            continue;
        if (formKey && isNamedForm(r, slot))
            named.append(slot);
        else
            bytes.Append(std::move(entry(slot).Put("hex", HexOf(r))));
    }
    TOutValue o = TOutValue::Object();
    if (!named.isEmpty())
        o.Put(formKey, SlotRangesText(named));
    if (!bytes.IsEmpty())
        o.Put("bytes", std::move(bytes));
    return o;
}

TOutValue exportAllFreeSlots(const ZELDATA& image) {
    const auto none = [](const auto&, int) { return false; };
    const ZELFIXTURE deleted = DeletedFixture();
    TOutValue tables[] = {
        exportFreeSlots(image.ZELFixtureTypes, nullptr, none),
        exportFreeSlots(image.ZELColors, nullptr, none),
        exportFreeSlots(image.ZELFixtures, "deleted", [&](const ZELFIXTURE& f, int) { return SameBytes(f, deleted); }),
        exportFreeSlots(image.ZELScenes, "cleared",
                        [](const ZELSCENE& s, int slot) { return SameBytes(s, ClearedScene(slot)); }),
        exportFreeSlots(image.ZELSchedulers, nullptr, none),
    };
    TOutValue o = TOutValue::Sections();
    for (int i = 0; i < kFreeSlotTableCount; ++i)
        if (!tables[i].IsEmpty())
            o.Put(kFreeSlotTables[i], std::move(tables[i]));
    return o;
}

} // namespace

QByteArray ExportConfiguration(const ZELDATA& image, const TExportOptions& options) {
    TOutValue root = TOutValue::Sections();
    root.Put("format", QLatin1String(kFormatName));
    root.Put("formatVersion", kFormatVersion);
    root.Put("markers", exportMarkers(image));
    root.Put("device", exportDevice(image, options));
    const auto key = [](TConfigTable table) { return TableKey(table).toLatin1(); };
    root.Put(key(TConfigTable::FixtureTypes).constData(), exportFixtureTypes(image));
    root.Put(key(TConfigTable::Colors).constData(), exportColors(image));
    root.Put(key(TConfigTable::Fixtures).constData(), exportFixtures(image));
    root.Put(key(TConfigTable::Groups).constData(), exportGroups(image));
    root.Put(key(TConfigTable::Scenes).constData(), exportScenes(image));
    root.Put(key(TConfigTable::Schedulers).constData(), exportSchedulers(image));
    TOutValue freeSlots = exportAllFreeSlots(image);
    if (!freeSlots.IsEmpty())
        root.Put("freeSlots", std::move(freeSlots));
    return WriteLayout(root);
}

} // namespace zelconfig
