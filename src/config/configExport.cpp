// Image -> document. Every byte of the image ends up in the document: as a field, as carried hex
// bytes, or implied by a form the document names (an omitted free slot is all zero, an omitted
// unplayed step is cleared, an omitted number is its default). The import reads the same forms
// back.

#include "configJson.h"
#include "configModel.h"
#include "configWire.h"
#include "fixedText.h"

using namespace zel;

namespace zelconfig {

namespace {

using TLines = TLayoutBuilder::TLines;

// Opens an entry's object with its slot as the first key. Every table entry and every free-slot
// byte entry starts here, and the caller closes the object with End.
void beginEntry(TLayoutBuilder& w, int slot) {
    w.BeginObject();
    w.Number("slot", slot);
}

// Each end version is passed the begin version as its default. readMarkers copies the begin
// version when endBaseVersion or endZelVersion is absent, so a matching pair is written once and
// read back as two.
void exportMarkers(TLayoutBuilder& w, const ZELDATA& image) {
    const ZELMARKER& begin = image.ZELBegin;
    const ZELMARKER& end = image.ZELEnd;
    w.BeginObject("markers");
    w.Number("baseVersion", begin.BaseVersion);
    // No default argument is passed here; readMarkers fills an absent zelVersion with 0.
    PutUnlessDefault(w, "zelVersion", begin.ZELVersion);
    PutUnlessDefault(w, "endBaseVersion", end.BaseVersion, begin.BaseVersion);
    PutUnlessDefault(w, "endZelVersion", end.ZELVersion, begin.ZELVersion);
    // The reserved bytes of both markers are carried as they are, and ReadCarried puts them back
    // under the same keys.
    PutCarried(w, "beginReserved", begin._placeHolder);
    PutCarried(w, "endReserved", end._placeHolder);
    w.End();
}

void exportDevice(TLayoutBuilder& w, const ZELDATA& image, const TExportOptions& options) {
    const ZELCONFIG& c = image.ZELConfigs;
    w.BeginObject("device");
    PutText(w, "name", c.Name);
    PutByteList(w, "physicalOutputUniverses", c.PhisicalOutputUniverses);
    PutByteList(w, "artNetOutputUniverses", c.ArtNetOutputUniverses);
    // Without the option, both keys are left out. readPassword then stores the default password's
    // digest, or the digest of a plain password given beside the document.
    if (options.withPasswordDigests) {
        // Written even empty: a document without the key gets the default password.
        PutText(w, "passwordAdmin", c.PasswordAdmin, TEmptyText::Written);
        PutText(w, "passwordExec", c.PasswordExec, TEmptyText::Written);
    }
    PutCarried(w, "reserved", c._placeHolder);
    w.End();
}

// Only slots in use are written. A free fixture type goes to freeSlots when it is not all zero,
// and is implied all zero otherwise.
void exportFixtureTypes(TLayoutBuilder& w, const ZELDATA& image) {
    for (int slot = 0; slot < kFixtureTypeCount; ++slot) {
        const ZELFIXTURETYPE& t = image.ZELFixtureTypes[slot];
        if (!isUsed(t))
            continue;
        beginEntry(w, slot);
        PutText(w, "channels", t.Channels, TEmptyText::Written);
        // The count is left out when it equals the number of letters, since the import derives it
        // from the text length. "RGBW" with count 4 is omitted; with count 6 it is written.
        PutUnlessDefault(w, "channelCount", t.ChannelCount, int(ReadFixedText(t.Channels).size()));
        w.End();
    }
}

void exportColors(TLayoutBuilder& w, const ZELDATA& image) {
    for (int slot = 0; slot < kColorCount; ++slot) {
        const ZELCOLOR& c = image.ZELColors[slot];
        if (!isUsed(c))
            continue;
        beginEntry(w, slot);
        PutText(w, "name", c.Name);
        // kColorLevels drives both sides: each level left out here is read back by readColors as
        // 0.
        for (const auto& level : kColorLevels)
            PutUnlessDefault(w, level.key, c.*level.member);
        w.End();
    }
}

void exportFixtures(TLayoutBuilder& w, const ZELDATA& image) {
    for (int slot = 0; slot < kFixtureCount; ++slot) {
        const ZELFIXTURE& f = image.ZELFixtures[slot];
        if (!isUsed(f))
            continue;
        beginEntry(w, slot);
        PutText(w, "name", f.Name);
        w.Number("type", f.FixtureType);
        // The type's text is only a check beside the number. The first-form import compares it
        // with the type the slot points at, and it is written only for a type inside the table.
        if (f.FixtureType < kFixtureTypeCount)
            w.String("typeChannels", FixtureTypeText(image, f.FixtureType));
        const int address = fixtureAddress(f);
        // An address in 1..kUniverseCount*kChannelsPerUniverse is split into universe and channel.
        // Any other stored value, 0 included, is kept as a raw address so it survives the round
        // trip.
        if (address >= 1 && address <= kUniverseCount * kChannelsPerUniverse) {
            const DmxChannel at = decodeAddress(address);
            w.Number("universe", at.universe);
            w.Number("channel", at.channel);
        } else {
            w.Number("address", address);
        }
        w.End();
    }
}

void exportGroups(TLayoutBuilder& w, const ZELDATA& image) {
    for (int slot = 0; slot < kGroupCount; ++slot) {
        const ZELGROUP& g = image.ZELGroups[slot];
        // A group is kept when either its member bits or its name bytes are nonzero. A named group
        // with no members survives, and so does an unnamed group that has members.
        if (IsAllZero(g) && IsAllZero(image.ZELGroupNames[slot]))
            continue;
        beginEntry(w, slot);
        PutText(w, "name", image.ZELGroupNames[slot], kGroupNameWidth);
        QList<int> members;
        // Every fixture slot is tested, free ones included. The member list is then written as
        // ranges text.
        for (int f = 0; f < kFixtureCount; ++f)
            if (isMember(g, f))
                members.append(f);
        // An empty group has no members key; the compact import reads members only when the key is
        // present.
        if (!members.isEmpty())
            w.String("members", SlotRangesText(members));
        w.End();
    }
}

void exportPart(TLayoutBuilder& w, const ZELSCENEPART& part) {
    w.BeginObject();
    // A part whose colors are not in packed-list form keeps its raw bytes. In packed form, a list
    // starting with kNoColor is empty and no key is written.
    if (!IsPackedColorList(part)) {
        PutByteList(w, "colorBytes", part.Colors);
    } else if (part.Colors[0] != kNoColor) {
        // A text, as the groups: one value for the parser where a list would be eight.
        w.String("colors", SlotListText(PartColors(part)));
    }
    // Both group words at zero means no groups, and the key is left out.
    if (part.GroupsLow != 0 || part.GroupsHigh != 0)
        w.String("groups", SlotRangesText(PartGroups(part)));
    PutUnlessDefault(w, "effect", part.Effect);
    for (const auto& number : kPartNumbers)
        PutUnlessDefault(w, number.key, part.*number.member);
    w.End();
}

void exportStep(TLayoutBuilder& w, const ZELSCENESTEP& step) {
    w.BeginObject();
    PutUnlessDefault(w, "time", step.StepTime);
    w.BeginArray("parts");
    // Only the played parts are written; the parts beyond them are told by exportIdle.
    for (int p = 0; p < PlayedParts(step); ++p)
        exportPart(w, step.Parts[p]);
    w.End();
    // A stored count in 1..kPartCount is left out. A count of 0, or one above the array, is
    // written as it is.
    if (step.PartCount == 0 || step.PartCount > kPartCount)
        w.Number("partCount", step.PartCount);
    w.End();
}

// Steps and parts that are never played keep whatever bytes they had; most are cleared (the
// editor's form) or all zero (the default image's), and only the others are written out.
void exportIdle(TLayoutBuilder& w, const ZELSCENE& scene) {
    // zero collects the labels of idle records that are all zero, and bytes collects label and hex
    // for any other form. total counts every idle record visited, including the cleared ones that
    // are skipped.
    QStringList zero;
    QList<std::pair<QByteArray, QString>> bytes;
    int total = 0;
    // A record equal to its cleared form is the implied default and is left out entirely.
    auto visit = [&](const QString& label, const auto& record, const auto& cleared) {
        ++total;
        if (SameBytes(record, cleared))
            return;
        if (IsAllZero(record))
            zero.append(label);
        else
            bytes.append({label.toLatin1(), HexOf(record)});
    };
    for (int s = 0; s < kStepCount; ++s) {
        const ZELSCENESTEP& step = scene.Steps[s];
        // Steps past PlayedSteps are visited whole. Inside a played step, only its unplayed parts
        // are visited.
        if (s >= PlayedSteps(scene)) {
            visit(IdleLabel(s), step, ClearedStep());
            continue;
        }
        for (int p = PlayedParts(step); p < kPartCount; ++p)
            visit(IdleLabel(s, p), step.Parts[p], ClearedPart());
    }
    if (zero.isEmpty() && bytes.isEmpty())
        return;
    // The single text "zero" is used only when every visited record was all zero. With 5 idle
    // records, 2 cleared and 3 zero, zero.size() is 3, not 5, so the object form lists the three
    // labels.
    if (zero.size() == total) {
        w.String("idle", QStringLiteral("zero"));
        return;
    }
    w.BeginObject("idle");
    if (!zero.isEmpty()) {
        w.BeginArray("zero");
        for (const QString& label : zero)
            w.String(label);
        w.End();
    }
    if (!bytes.isEmpty()) {
        w.BeginObject("bytes");
        for (const auto& [label, hex] : bytes)
            w.String(label, hex);
        w.End();
    }
    w.End();
}

void exportScenes(TLayoutBuilder& w, const ZELDATA& image) {
    for (int slot = 0; slot < kSceneCount; ++slot) {
        const ZELSCENE& s = image.ZELScenes[slot];
        if (!isUsed(s))
            continue;
        beginEntry(w, slot);
        PutText(w, "name", s.Name);
        PutUnlessDefault(w, "stepFade", s.StepFade);
        w.BeginArray("steps");
        // As with parts, only played steps go into the array; the rest are told by exportIdle.
        for (int i = 0; i < PlayedSteps(s); ++i)
            exportStep(w, s.Steps[i]);
        w.End();
        if (s.StepCount == 0 || s.StepCount > kStepCount)
            w.Number("stepCount", s.StepCount);
        // A scene's id is left out when it equals its slot.
        PutUnlessDefault(w, "id", s.Id, slot);
        PutCarried(w, "reserved", s.Reserved);
        PutCarried(w, "spare", s.Spare);
        exportIdle(w, s);
        w.End();
    }
}

void exportSchedulers(TLayoutBuilder& w, const ZELDATA& image) {
    for (int slot = 0; slot < kSchedulerCount; ++slot) {
        const ZELSCHEDULER& s = image.ZELSchedulers[slot];
        if (!isUsed(s))
            continue;
        beginEntry(w, slot);
        PutText(w, "name", s.Name);
        for (const auto& field : kSchedulerTimes) {
            // A field with an absent-value default may be omitted when it holds that default.
            // Fields without one are always written, and readSchedulers requires them.
            if (const std::optional<int> absent = AbsentSchedulerTime(field))
                PutUnlessDefault(w, field.key, s.*field.member, *absent);
            else
                w.Number(field.key, s.*field.member);
        }
        w.Number("scene", s.Scene);
        // The scene's name goes beside the number only for a scene inside the table. The
        // first-form import checks it against that scene.
        if (s.Scene < kSceneCount)
            w.String("sceneName", SceneName(image, s.Scene));
        PutCarried(w, "spare", s.Spare);
        w.End();
    }
}

// Free slots that are not all zero: the forms deletion leaves by name, anything else as bytes.
template <typename Record, int N, typename NamedForm>
void exportFreeSlots(TLayoutBuilder& w, const char* table, const Record (&records)[N], const char* formKey,
                     NamedForm isNamedForm) {
    QList<int> named;
    QList<int> bytes;
    // Used slots are skipped because they appear in their tables, and all-zero slots because
    // omission implies them. With a null formKey, the condition short-circuits, isNamedForm is
    // never called, and every slot goes to bytes.
    for (int slot = 0; slot < N; ++slot) {
        const Record& r = records[slot];
        if (isUsed(r) || IsAllZero(r))
            continue;
        (formKey && isNamedForm(r, slot) ? named : bytes).append(slot);
    }
    if (named.isEmpty() && bytes.isEmpty())
        return;
    w.BeginObject(table);
    // Slots in the named form are written as one ranges text under formKey. readFreeSlots rebuilds
    // each one from the same form.
    if (!named.isEmpty())
        w.String(formKey, SlotRangesText(named));
    if (!bytes.isEmpty()) {
        // Each byte entry is written on its own line, holding its slot and the whole record as
        // hex.
        w.BeginArray("bytes", TLines::EachMember);
        for (int slot : bytes) {
            beginEntry(w, slot);
            w.String("hex", HexOf(records[slot]));
            w.End();
        }
        w.End();
    }
    w.End();
}

void exportAllFreeSlots(TLayoutBuilder& w, const ZELDATA& image) {
    const auto none = [](const auto&, int) { return false; };
    // The deleted fixture is built once for all slots. The cleared scene depends on the slot, so
    // it is built for each slot compared.
    const ZELFIXTURE deleted = DeletedFixture();
    w.BeginObject("freeSlots", TLines::EachMember);
    // Only fixtures and scenes have a named form; the other tables pass a null key and a predicate
    // that always answers false.
    exportFreeSlots(w, kFreeSlotTables[0], image.ZELFixtureTypes, nullptr, none);
    exportFreeSlots(w, kFreeSlotTables[1], image.ZELColors, nullptr, none);
    exportFreeSlots(w, kFreeSlotTables[2], image.ZELFixtures, "deleted",
                    [&](const ZELFIXTURE& f, int) { return SameBytes(f, deleted); });
    exportFreeSlots(w, kFreeSlotTables[3], image.ZELScenes, "cleared",
                    [](const ZELSCENE& s, int slot) { return SameBytes(s, ClearedScene(slot)); });
    exportFreeSlots(w, kFreeSlotTables[4], image.ZELSchedulers, nullptr, none);
    w.End(true);
}

} // namespace

QByteArray ExportConfiguration(const ZELDATA& image, const TExportOptions& options) {
    TLayoutBuilder w;
    w.BeginObject({}, TLines::EachMember);
    // The format name and version come first; readDocument checks both before reading anything
    // else.
    w.String("format", QLatin1String(kFormatName));
    w.Number("formatVersion", kFormatVersion);
    exportMarkers(w, image);
    exportDevice(w, image, options);
    // A table: one entry a line.
    const auto table = [&](TConfigTable key, void (*entries)(TLayoutBuilder&, const ZELDATA&)) {
        // Each table becomes an array under its TableKey, with one entry per line.
        w.BeginArray(TableKey(key).toLatin1(), TLines::EachMember);
        entries(w, image);
        w.End();
    };
    table(TConfigTable::FixtureTypes, exportFixtureTypes);
    table(TConfigTable::Colors, exportColors);
    table(TConfigTable::Fixtures, exportFixtures);
    table(TConfigTable::Groups, exportGroups);
    table(TConfigTable::Scenes, exportScenes);
    table(TConfigTable::Schedulers, exportSchedulers);
    exportAllFreeSlots(w, image);
    w.End();
    return w.Write();
}

} // namespace zelconfig
