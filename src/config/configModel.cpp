/*
 * Holds the shared vocabulary that the configuration import and export draw on. Its field tables
 * tie each document key and a caption marked for translation to the byte member it reads or
 * writes. It also provides the words, keys and labels for each table and entry, and the names read
 * from the image's fixed-width text fields. A cleared scene is taken once from the store's own
 * ClearScene, and the cleared part, step and scene are all derived from it. Slot lists are written
 * as "0, 4-9" ranges or plain lists and parsed back by one scanner.
 */
#include "configModel.h"

#include "classOrvantaZELData.h"
#include "designedText.h"
#include "fixedText.h"

#include <QStringList>

#include <memory>

using namespace zel;

namespace zelconfig {

// One entry for each colour level, each giving its key, caption and ZELCOLOR member.
const TByteField<ZELCOLOR> kColorLevels[8] = {
    {"red", zelr::Mark("Vermelho"), &ZELCOLOR::Red},  {"green", zelr::Mark("Verde"), &ZELCOLOR::Green},
    {"blue", zelr::Mark("Azul"), &ZELCOLOR::Blue},    {"white", zelr::Mark("Branco"), &ZELCOLOR::White},
    {"ambar", zelr::Mark("Ambar"), &ZELCOLOR::Ambar}, {"uv", zelr::Mark("UV"), &ZELCOLOR::UV},
    {"cyan", zelr::Mark("Ciano"), &ZELCOLOR::Cyan},   {"lime", zelr::Mark("Verde lima"), &ZELCOLOR::Lime},
};

// The scene import builds its part keys from this array and maps key index 4 and onwards back to
// these positions.
const TByteField<ZELSCENEPART> kPartNumbers[9] = {
    {"effectParameter", zelr::Mark("Parâmetro"), &ZELSCENEPART::EffectParameter},
    {"colorTime", zelr::Mark("Troca das cores"), &ZELSCENEPART::ColorTime},
    {"fadeTime", zelr::Mark("Fade entre as cores"), &ZELSCENEPART::FadeTime},
    {"strobeChannel", zelr::Mark("Canal Strobo"), &ZELSCENEPART::StrobeChannel},
    {"effectChannel", zelr::Mark("Canal Efeito"), &ZELSCENEPART::EffectChannel},
    {"effectParameterChannel", zelr::Mark("C. Parâmetro"), &ZELSCENEPART::EffectParameterChannel},
    {"speedChannel", zelr::Mark("C. Velocidade"), &ZELSCENEPART::SpeedChannel},
    {"pixelCountChannel", zelr::Mark("Canal Qtd. Px."), &ZELSCENEPART::PixelCountChannel},
    {"totalPixelsChannel", zelr::Mark("Canal Total Px."), &ZELSCENEPART::TotalPixelsChannel},
};

const TByteField<ZELSCHEDULER> kSchedulerTimes[5] = {
    {"day", zelr::Mark("Dia"), &ZELSCHEDULER::Day},
    {"month", zelr::Mark("Mês"), &ZELSCHEDULER::Month},
    {"dayOfWeek", zelr::Mark("Dia da semana"), &ZELSCHEDULER::DayOfWeek},
    {"hour", zelr::Mark("Hora"), &ZELSCHEDULER::Hour},
    {"minute", zelr::Mark("Minuto"), &ZELSCHEDULER::Minute},
};

// Plural table captions for the user; a value outside the enum gives an empty string.
QString TableWord(TConfigTable table) {
    switch (table) {
    case TConfigTable::Markers: return zelr::Tr("Configuração");
    case TConfigTable::Device: return zelr::Tr("Equipamento");
    case TConfigTable::FixtureTypes: return zelr::Tr("Tipos de luminárias");
    case TConfigTable::Colors: return zelr::Tr("Cores");
    case TConfigTable::Fixtures: return zelr::Tr("Luminárias");
    case TConfigTable::Groups: return zelr::Tr("Grupos");
    case TConfigTable::Scenes: return zelr::Tr("Cenas");
    case TConfigTable::Schedulers: return zelr::Tr("Agendamentos");
    }
    return {};
}

// The keys under which each table appears in the document.
QString TableKey(TConfigTable table) {
    switch (table) {
    case TConfigTable::Markers: return QStringLiteral("markers");
    case TConfigTable::Device: return QStringLiteral("device");
    case TConfigTable::FixtureTypes: return QStringLiteral("fixtureTypes");
    case TConfigTable::Colors: return QStringLiteral("colors");
    case TConfigTable::Fixtures: return QStringLiteral("fixtures");
    case TConfigTable::Groups: return QStringLiteral("groups");
    case TConfigTable::Scenes: return QStringLiteral("scenes");
    case TConfigTable::Schedulers: return QStringLiteral("schedulers");
    }
    return {};
}

// The singular word for one entry of a table.
QString EntryWord(TConfigTable table) {
    switch (table) {
    case TConfigTable::Markers: return zelr::Tr("Configuração");
    case TConfigTable::Device: return zelr::Tr("Equipamento");
    case TConfigTable::FixtureTypes: return zelr::Tr("Tipo de luminária");
    case TConfigTable::Colors: return zelr::Tr("Cor");
    case TConfigTable::Fixtures: return zelr::Tr("Luminária");
    case TConfigTable::Groups: return zelr::Tr("Grupo");
    case TConfigTable::Scenes: return zelr::Tr("Cena");
    case TConfigTable::Schedulers: return zelr::Tr("Agendamento");
    }
    return {};
}

// EntryNumber's number for the slot, then the name in single quotes.
QString NumberedName(int slot, const QString& name) {
    return QStringLiteral("%1 '%2'").arg(EntryNumber(slot)).arg(name);
}

// A negative slot gives the word alone, with no number or name.
QString EntryLabel(TConfigTable table, int slot, const QString& name) {
    if (slot < 0)
        return EntryWord(table);
    return EntryWord(table) + QLatin1Char(' ') + NumberedName(slot, name);
}

// Slots are turned into entry numbers first, then joined into range text.
QString EntryNumbersText(const QList<int>& ascendingSlots) {
    QList<int> numbers;
    numbers.reserve(ascendingSlots.size());
    for (int slot : ascendingSlots)
        numbers.append(EntryNumber(slot));
    return SlotRangesText(numbers);
}

QString EffectCaption(int effect) {
    // Indexed by effect number; any other value is shown as the number itself.
    static const char* const captions[kEffectCount] = {
        zelr::Mark("Cor fixa"),         zelr::Mark("Cores alternadas"), zelr::Mark("Cores alternadas com fade"),
        zelr::Mark("Degrade esquerda"), zelr::Mark("Degrade direita"),  zelr::Mark("Pontos aleatórios")};
    if (effect >= 0 && effect < kEffectCount)
        return zelr::Tr(captions[effect]);
    return QString::number(effect);
}

QString FixtureTypeText(const ZELDATA& image, int slot) {
    const ZELFIXTURETYPE& t = image.ZELFixtureTypes[slot];
    // A fixture type that is not in use has no text.
    return isUsed(t) ? ReadFixedText(t.Channels) : QString();
}
QString ColorName(const ZELDATA& image, int slot) { return ReadFixedText(image.ZELColors[slot].Name); }
QString FixtureName(const ZELDATA& image, int slot) { return ReadFixedText(image.ZELFixtures[slot].Name); }
// Group names are stored at their own width, kGroupNameWidth.
QString GroupName(const ZELDATA& image, int slot) { return ReadFixedText(image.ZELGroupNames[slot], kGroupNameWidth); }
QString SceneName(const ZELDATA& image, int slot) { return ReadFixedText(image.ZELScenes[slot].Name); }
QString SchedulerName(const ZELDATA& image, int slot) { return ReadFixedText(image.ZELSchedulers[slot].Name); }

QString DmxOutputLabel(int output) { return zelr::Tr("Universo na saída DMX %1").arg(output); }
QString ArtNetLabel(int universe) { return zelr::Tr("Art-Net do universo %1").arg(universe); }
QString ArtNetText(Byte artNetUniverse) {
    // kNoArtNet shows as "não enviado" instead of a number.
    return artNetUniverse == kNoArtNet ? zelr::Tr("não enviado") : QString::number(artNetUniverse);
}

namespace {
// The store's own clearing is the one rule for what a cleared scene looks like.
const ZELSCENE& clearedSceneZero() {
    // Built once, on first use, from a fresh store whose ClearScene(0) defines the cleared scene.
    // The store is dropped once the copy is taken.
    static const ZELSCENE scene = [] {
        auto store = std::make_unique<TOrvantaZELData>();
        store->ClearScene(0);
        return store->Data.ZELScenes[0];
    }();
    return scene;
}
} // namespace

const ZELSCENEPART& ClearedPart() { return clearedSceneZero().Steps[0].Parts[0]; }
const ZELSCENESTEP& ClearedStep() { return clearedSceneZero().Steps[0]; }

ZELSCENE ClearedScene(int slot) {
    // The cleared scene differs by slot only in Id. For example, slot 5 gives Id 5.
    ZELSCENE scene = clearedSceneZero();
    scene.Id = static_cast<Byte>(slot);
    return scene;
}

bool IsClearedSceneApartFromSpare(const ZELSCENE& scene, int slot) {
    ZELSCENE expected = ClearedScene(slot);
    // The scene's own Spare is copied into the expected bytes, so only the other bytes decide the
    // comparison.
    std::memcpy(expected.Spare, scene.Spare, sizeof expected.Spare);
    return SameBytes(expected, scene);
}

ZELFIXTURE DeletedFixture() {
    // A zeroed fixture whose address is then set to 1.
    ZELFIXTURE f{};
    setFixtureAddress(f, 1);
    return f;
}

// True when the real colours come first and each is below kColorCount, and nothing but kNoColor
// follows the first kNoColor. For example, [3, 7, none, none] passes, while [3, none, 7] fails.
bool IsPackedColorList(const ZELSCENEPART& part) {
    bool ended = false;
    for (Byte c : part.Colors) {
        if (c == kNoColor)
            ended = true;
        else if (ended || c >= kColorCount)
            return false;
    }
    return true;
}

QList<int> PartColors(const ZELSCENEPART& part) {
    QList<int> colors;
    // Skips kNoColor wherever it stands, so an unpacked list still gives its colours in order.
    for (Byte c : part.Colors)
        if (c != kNoColor)
            colors.append(c);
    return colors;
}

QList<int> PartGroups(const ZELSCENEPART& part) {
    QList<int> groups;
    // Groups come out ascending, as the import's range form requires.
    for (int g = 0; g < kGroupCount; ++g)
        if (partPaintsGroup(part, g))
            groups.append(g);
    return groups;
}

QString SlotRangesText(const QList<int>& slotList) {
    QStringList pieces;
    for (qsizetype i = 0; i < slotList.size();) {
        qsizetype j = i;
        // Extends the run while the next slot is one more than the last. For example, [0, 4, 5, 6]
        // gives "0, 4-6".
        while (j + 1 < slotList.size() && slotList[j + 1] == slotList[j] + 1)
            ++j;
        pieces.append(j == i ? QString::number(slotList[i])
                             : QStringLiteral("%1-%2").arg(slotList[i]).arg(slotList[j]));
        i = j + 1;
    }
    return pieces.join(QStringLiteral(", "));
}

namespace {

// Reads slot lists ("3, 4-9") character by character: a full image has thousands of them.
class TSlotScanner {
public:
    TSlotScanner(const QString& text, int last)
        : FAt(reinterpret_cast<const char16_t*>(text.constData())), FEnd(FAt + text.size()), FLast(last) {
        SkipSpaces();
    }

    bool AtEnd() const { return FAt == FEnd; }
    // Takes the character when it is next.
    bool Take(char c) {
        if (AtEnd() || *FAt != c)
            return false;
        ++FAt;
        return true;
    }
    // A slot number from 0 to last between spaces, or -1.
    int Number() {
        SkipSpaces();
        int value = -1;
        for (; !AtEnd() && *FAt >= '0' && *FAt <= '9'; ++FAt) {
            // -1 means no digit has been read yet. The scan stops with -1 as soon as the value
            // passes last, which also keeps long digit runs from growing.
            value = (value < 0 ? 0 : value) * 10 + (*FAt - '0');
            if (value > FLast)
                return -1;
        }
        SkipSpaces();
        return value;
    }

private:
    void SkipSpaces() {
        // Accepts the plain space and any character QChar counts as space.
        while (!AtEnd() && (*FAt == ' ' || QChar(*FAt).isSpace()))
            ++FAt;
    }

    const char16_t* FAt;
    const char16_t* const FEnd;
    const int FLast;
};

} // namespace

namespace {

// Slots separated by commas; as ranges ("0, 4-9", rising) or as a list in any order ("8, 4, 8").
bool parseSlots(const QString& text, int last, bool ranges, QList<int>& slotList) {
    slotList.clear();
    slotList.reserve(16);
    TSlotScanner scanner(text, last);
    // Empty or all-space text is a valid empty list.
    if (scanner.AtEnd())
        return true;
    do {
        const int from = scanner.Number();
        // Only range mode reads a dash, so "4-9" fails in list mode because the text after 4 is
        // not a comma.
        const int to = ranges && scanner.Take('-') ? scanner.Number() : from;
        // Fails on an empty piece (as in "3,,4"), a falling range like "9-4", and, in range mode,
        // a piece that does not start past the last slot: "4-9, 7" fails.
        if (from < 0 || to < from || (ranges && !slotList.isEmpty() && from <= slotList.last()))
            return false;
        for (int s = from; s <= to; ++s)
            slotList.append(s);
    } while (scanner.Take(','));
    // Text left after the last piece fails the whole parse.
    return scanner.AtEnd();
}

} // namespace

bool ParseSlotRanges(const QString& text, int last, QList<int>& slotList) {
    return parseSlots(text, last, true, slotList);
}

// Writes the slots in the given order, repeats included, in the form ParseSlotList reads back.
QString SlotListText(const QList<int>& slotList) {
    QString text;
    for (int slot : slotList) {
        if (!text.isEmpty())
            text += QStringLiteral(", ");
        text += QString::number(slot);
    }
    return text;
}

bool ParseSlotList(const QString& text, int last, QList<int>& slotList) {
    return parseSlots(text, last, false, slotList);
}

} // namespace zelconfig
