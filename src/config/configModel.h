#pragma once
// What the export, the import, the diff and the check share about the image's tables: the words
// a user knows for tables and fields, the forms a free slot or an unplayed step takes, and the
// names that references point to.

#include "zelImage.h"

#include <QList>
#include <QString>

#include <cstring>

namespace zelconfig {

enum class TConfigTable { Markers, Device, FixtureTypes, Colors, Fixtures, Groups, Scenes, Schedulers };

// "Cores", "Luminárias", ... as the tables menu names them.
QString TableWord(TConfigTable table);
// The table's key in the configuration document ("fixtureTypes", "colors", ...); also how
// machine-readable output names it.
QString TableKey(TConfigTable table);
// The word for one entry of a table: "Cor", "Cena", "Agendamento".
QString EntryWord(TConfigTable table);

// The number a person reads for a slot: counted from 1, as the screens count groups, steps, parts
// and channels. The document and machine-readable output keep the slot itself.
constexpr int EntryNumber(int slot) { return slot + 1; }
// An entry as a sentence names it: "4 'Par3'" (its number and its name).
QString NumberedName(int slot, const QString& name);
// An entry as a line of the check or the change lists begins: "Luminária 4 'Par3'"; only the table's
// word for an entry without a slot (the device, the markers).
QString EntryLabel(TConfigTable table, int slot, const QString& name);
// Slot numbers as a person reads them, counted from 1: "1, 5-640".
QString EntryNumbersText(const QList<int>& ascendingSlots);

// A byte field of a record with its key in the document and its caption in the editor.
template <typename Record>
struct TByteField {
    const char* key;
    const char* caption;
    zel::Byte Record::*member;
};

// Colour levels in the order the colours editor shows them.
extern const TByteField<zel::ZELCOLOR> kColorLevels[8];
// The part's numbers after its effect, in the order the scenes editor shows them.
extern const TByteField<zel::ZELSCENEPART> kPartNumbers[9];
// A scheduler's date and time fields, in the order the scheduler editor shows them.
extern const TByteField<zel::ZELSCHEDULER> kSchedulerTimes[5];

constexpr int kEffectCount = 6;
// The channel letters of the fixture types editor's legend; any other letter drives nothing.
inline constexpr char kChannelLetters[] = "RGBWAUYLDSEPVCTX";
// The scenes editor's caption of an effect, or its number for one the editor does not offer.
QString EffectCaption(int effect);

// Names shown beside references; a free slot reads as an empty name.
QString FixtureTypeText(const zel::ZELDATA& image, int slot);
QString ColorName(const zel::ZELDATA& image, int slot);
QString FixtureName(const zel::ZELDATA& image, int slot);
QString GroupName(const zel::ZELDATA& image, int slot);
QString SceneName(const zel::ZELDATA& image, int slot);
QString SchedulerName(const zel::ZELDATA& image, int slot);

// The device's settings as the change lists and the reports name them: "Universo na saída DMX 0",
// "Art-Net do universo 3", and an Art-Net number or "não enviado".
QString DmxOutputLabel(int output);
QString ArtNetLabel(int universe);
QString ArtNetText(zel::Byte artNetUniverse);

// The forms the program's own operations leave behind.
const zel::ZELSCENEPART& ClearedPart();
const zel::ZELSCENESTEP& ClearedStep();
// A cleared scene apart from its Spare bytes, which clearing leaves alone.
zel::ZELSCENE ClearedScene(int slot);
bool IsClearedSceneApartFromSpare(const zel::ZELSCENE& scene, int slot);
zel::ZELFIXTURE DeletedFixture();

template <typename Record>
bool IsAllZero(const Record& record) {
    const auto* bytes = reinterpret_cast<const zel::Byte*>(&record);
    for (size_t i = 0; i < sizeof(Record); ++i)
        if (bytes[i] != 0)
            return false;
    return true;
}
template <typename Record>
bool SameBytes(const Record& a, const Record& b) {
    return std::memcmp(&a, &b, sizeof(Record)) == 0;
}

// Steps a scene plays and parts a step plays, as every reader counts them.
inline int PlayedSteps(const zel::ZELSCENE& s) { return s.StepCount < zel::kStepCount ? s.StepCount : zel::kStepCount; }
inline int PlayedParts(const zel::ZELSCENESTEP& s) {
    return s.PartCount < zel::kPartCount ? s.PartCount : zel::kPartCount;
}

// The colour list of a part as the editor writes it: used entries first, each below 64.
bool IsPackedColorList(const zel::ZELSCENEPART& part);
QList<int> PartColors(const zel::ZELSCENEPART& part);
QList<int> PartGroups(const zel::ZELSCENEPART& part);

// Slot numbers as a short text: "0, 4-639".
QString SlotRangesText(const QList<int>& ascendingSlots);
// The reverse; false when the text is not such a list or a number is outside 0..last.
bool ParseSlotRanges(const QString& text, int last, QList<int>& slotList);
// Slot numbers in their order, repeats and all: "8, 4, 8".
QString SlotListText(const QList<int>& slotList);
bool ParseSlotList(const QString& text, int last, QList<int>& slotList);

} // namespace zelconfig
