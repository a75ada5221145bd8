// Scenes from the document: played steps and parts as fields, unplayed ones by their form.

#include "configImport.h"
#include "configModel.h"
#include "configWire.h"
#include "designedText.h"

#include <array>
#include <optional>
#include <set>

using namespace zel;

namespace zelconfig {

namespace {

// The names beside a part's references, read once for all the scenes.
struct TPartNames {
    // Colour names indexed by slot; both lists stay empty in the compact form, where no name is
    // checked.
    QStringList colors;
    QStringList groups;

    // Used for the compact form, where references are bare slot numbers and no name needs reading.
    TPartNames() = default;
    // Reads every colour and group name once, so each part's references can be checked without
    // reading the image again.
    explicit TPartNames(const ZELDATA& image)
        : colors(NamesOf(kColorCount, [&](int c) { return ColorName(image, c); })),
          groups(NamesOf(kGroupCount, [&](int g) { return GroupName(image, g); })) {}
};

// The colours and groups of a part: references in the first form, slot numbers in the compact one.
QList<int> readPartColors(const TNode& node, const TPartNames& names, TDocumentForm form) {
    // In the first form, colour references are checked against the names and may repeat (once is
    // false), because a part may list the same colour more than once.
    if (form == TDocumentForm::First)
        return ReadReferences(node, names.colors, kPartColorCount, false);
    QList<int> colors;
    // Compact colours are a list in any order with repeats allowed: "8, 4, 8" gives [8, 4, 8].
    // Each slot is at most kColorCount - 1, and a list longer than kPartColorCount fails.
    if (!ParseSlotList(node.Text(), kColorCount - 1, colors) || colors.size() > kPartColorCount)
        node.Fail(zelr::Tr("deve ter até %1 posições de cor de 0 a %2 em ordem, como \"8, 4, 8\"")
                      .arg(kPartColorCount)
                      .arg(kColorCount - 1));
    return colors;
}

// Groups may not repeat in either form: references are read with once set, and compact ranges must
// rise.
QList<int> readPartGroups(const TNode& node, const TPartNames& names, TDocumentForm form) {
    if (form == TDocumentForm::First)
        return ReadReferences(node, names.groups, kGroupCount, true);
    return ReadSlotRanges(node, kGroupCount - 1);
}

// A part's keys: its references, then its effect and numbers in the order of kPartNumbers.
constexpr int kPartKeyCount = 4 + int(std::size(kPartNumbers));
// The index of a key in this array is the key number that readPart switches on. Entries 0 to 3 are
// fixed, and every later index i maps to kPartNumbers[i - 4], so the two must stay in the same
// order.
const char* const* partKeys() {
    static const auto keys = [] {
        std::array<const char*, kPartKeyCount> list{"colors", "colorBytes", "groups", "effect"};
        for (size_t i = 0; i < std::size(kPartNumbers); ++i)
            list[4 + i] = kPartNumbers[i].key;
        return list;
    }();
    return keys.data();
}

void readPart(const TNode& node, ZELSCENEPART& part, const TPartNames& names, TDocumentForm form) {
    // Colour and group nodes are only kept while the keys are read, so the checks that span
    // several keys run after all of them are seen.
    std::optional<TNode> colors, colorBytes, groups;
    // Each number left out is 0.
    part.Effect = 0;
    for (const auto& number : kPartNumbers)
        part.*number.member = 0;
    // EachMember reports each member by its index in partKeys().
    node.EachMember(partKeys(), kPartKeyCount, [&](int key, const TNode& value) {
        switch (key) {
        case 0: colors = value; break;
        case 1: colorBytes = value; break;
        case 2: groups = value; break;
        case 3: part.Effect = value.ByteValue(); break;
        default: part.*kPartNumbers[key - 4].member = value.ByteValue(); break;
        }
    });
    // The compact form leaves out an empty colour list; the first one always gave one of the two.
    const bool colorsGiven = colors || (form == TDocumentForm::Compact && !colorBytes);
    if (colorsGiven == bool(colorBytes))
        node.Fail(zelr::Tr("use \"colors\" ou \"colorBytes\", um dos dois"));
    if (colorsGiven) {
        const QList<int> list = colors ? readPartColors(*colors, names, form) : QList<int>();
        // Unused positions are set to kNoColor so the list stays packed, which is the shape
        // IsPackedColorList accepts.
        std::fill(std::begin(part.Colors), std::end(part.Colors), kNoColor);
        for (int i = 0; i < list.size(); ++i)
            part.Colors[i] = static_cast<Byte>(list[i]);
    } else {
        // "colorBytes" gives the raw bytes instead, kPartColorCount of them, with no packing rule
        // applied.
        colorBytes->WriteByteList(part.Colors, kPartColorCount);
    }
    // Groups 0 to 7 set bits of GroupsLow and higher groups set bits of GroupsHigh. For example,
    // group 10 sets bit 2 of GroupsHigh (value 4).
    part.GroupsLow = part.GroupsHigh = 0;
    // Only the first form requires "groups"; in the compact form a missing key means the part
    // paints no group.
    if (!groups && form == TDocumentForm::First)
        node["groups"].Fail(zelr::Tr("falta este campo"));
    for (int g : groups ? readPartGroups(*groups, names, form) : QList<int>()) {
        if (g < 8)
            part.GroupsLow |= static_cast<Byte>(1u << g);
        else
            part.GroupsHigh |= static_cast<Byte>(1u << (g - 8));
    }
}

void readStep(const TNode& node, ZELSCENESTEP& step, const TPartNames& names, TDocumentForm form) {
    node.OnlyKeys({"time", "parts", "partCount"});
    step.StepTime = node.ByteAt("time", 0);
    QList<TNode> parts;
    // With "partCount", the stored count is taken as given, and the list must hold exactly as many
    // items as PlayedParts derives from it.
    if (node.Has("partCount")) {
        step.PartCount = node["partCount"].ByteValue();
        const int played = PlayedParts(step);
        parts = node["parts"].Items(played, played);
    } else {
        parts = node["parts"].Items(1, kPartCount);
        step.PartCount = static_cast<Byte>(parts.size());
    }
    // Parts past the read ones keep the cleared values ReadScenes put there, unless "idle" sets
    // them.
    for (int p = 0; p < parts.size(); ++p)
        readPart(parts[p], step.Parts[p], names, form);
}

// Which step or part an idle label names, or false when it does not name an unplayed one.
bool idleTarget(const ZELSCENE& scene, const QString& label, int& step, int& part) {
    // "3" names step 3 and "3.5" names part 5 of step 3. More than one dot is refused.
    const QStringList pieces = label.split(QLatin1Char('.'));
    bool okStep = false, okPart = true;
    step = pieces[0].toInt(&okStep);
    part = pieces.size() == 2 ? pieces[1].toInt(&okPart) : -1;
    if (pieces.size() > 2 || !okStep || !okPart || step < 0 || step >= kStepCount)
        return false;
    // The label must be exactly what IdleLabel writes for its target, so other spellings that
    // toInt accepts are refused.
    if (label != (part < 0 ? IdleLabel(step) : IdleLabel(step, part)))
        return false;
    // A whole step is idle only past the played steps. A part is idle only inside a played step
    // and past that step's played parts.
    if (part < 0)
        return step >= PlayedSteps(scene);
    return step < PlayedSteps(scene) && part >= PlayedParts(scene.Steps[step]) && part < kPartCount;
}

// Omitted unplayed steps and parts stay cleared; "zero" or the listed ones say otherwise.
void readIdle(const TNode& node, ZELSCENE& scene) {
    // Gives the raw bytes and size of a whole step (part < 0) or of one part, for zeroing or hex
    // writing.
    auto bytesOf = [&](int step, int part) -> std::pair<Byte*, int> {
        if (part < 0)
            return {reinterpret_cast<Byte*>(&scene.Steps[step]), int(sizeof(ZELSCENESTEP))};
        return {reinterpret_cast<Byte*>(&scene.Steps[step].Parts[part]), int(sizeof(ZELSCENEPART))};
    };
    // "zero" clears every unplayed step, and every unplayed part of each played step.
    if (node.IsText()) {
        if (node.Text() != QLatin1String("zero"))
            node.Fail(zelr::Tr("deve ser \"zero\" ou um objeto com \"zero\" e \"bytes\""));
        for (int s = 0; s < kStepCount; ++s) {
            if (s >= PlayedSteps(scene))
                scene.Steps[s] = ZELSCENESTEP{};
            else
                for (int p = PlayedParts(scene.Steps[s]); p < kPartCount; ++p)
                    scene.Steps[s].Parts[p] = ZELSCENEPART{};
        }
        return;
    }
    node.OnlyKeys({"zero", "bytes"});
    // One set for both "zero" and "bytes", so a label named in both is refused as a repeat.
    std::set<QString> seen;
    auto target = [&](const TNode& at, const QString& label) {
        int step = 0, part = 0;
        if (!idleTarget(scene, label, step, part))
            at.Fail(zelr::Tr("\"%1\" não é um passo ou parte que a cena não toca").arg(label));
        if (!seen.insert(label).second)
            at.Fail(zelr::Tr("\"%1\" aparece duas vezes").arg(label));
        return bytesOf(step, part);
    };
    if (node.Has("zero"))
        for (const TNode& item : node["zero"].Items()) {
            const auto [bytes, size] = target(item, item.Text());
            std::fill(bytes, bytes + size, Byte(0));
        }
    if (node.Has("bytes")) {
        const TNode list = node["bytes"];
        const QJsonObject labels = list.Object();
        for (auto it = labels.begin(); it != labels.end(); ++it) {
            const TNode item = list.Child(it.key());
            const auto [bytes, size] = target(item, it.key());
            // The target's bytes are filled from the item's hex text, using the target's own size.
            item.WriteHex(bytes, size);
        }
    }
}

} // namespace

// Each item rewrites its own slot completely, while scenes not listed keep what the image held.
void ReadScenes(const TNode& list, ZELDATA& image, TDocumentForm form) {
    // The compact form has no names to check.
    const TPartNames names = form == TDocumentForm::First ? TPartNames(image) : TPartNames();
    // Slots already read, so a second item for the same slot fails.
    std::set<int> seen;
    for (const TNode& item : list.Items()) {
        const int slot = item["slot"].Integer(0, kSceneCount - 1);
        if (!seen.insert(slot).second)
            item["slot"].Fail(zelr::Tr("a posição %1 aparece duas vezes").arg(slot));
        item.OnlyKeys(
            {"slot", "name", "nameBytes", "stepFade", "steps", "stepCount", "id", "reserved", "spare", "idle"});
        ZELSCENE& scene = image.ZELScenes[slot];
        // The scene is reset to its cleared form first, so every field the document leaves out
        // keeps its cleared value.
        scene = ClearedScene(slot);
        ReadTextField(item, "name", scene.Name, true);
        scene.StepFade = item.ByteAt("stepFade", 0);
        // Without "id", the scene keeps the slot number that ClearedScene set.
        if (item.Has("id"))
            scene.Id = item["id"].ByteValue();
        ReadCarried(item, "reserved", scene.Reserved);
        ReadCarried(item, "spare", scene.Spare);
        QList<TNode> steps;
        // As with parts: a given count is stored, and the list must match what PlayedSteps derives
        // from it.
        if (item.Has("stepCount")) {
            scene.StepCount = item["stepCount"].ByteValue();
            const int played = PlayedSteps(scene);
            steps = item["steps"].Items(played, played);
        } else {
            steps = item["steps"].Items(1, kStepCount);
            scene.StepCount = static_cast<Byte>(steps.size());
        }
        for (int s = 0; s < steps.size(); ++s)
            readStep(steps[s], scene.Steps[s], names, form);
        // "idle" is read last, because which steps and parts are unplayed depends on the counts
        // read above.
        if (item.Has("idle"))
            readIdle(item["idle"], scene);
    }
}

} // namespace zelconfig
