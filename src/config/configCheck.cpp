/*
 * Checks a whole device image and returns findings, each an error or a warning placed by table,
 * slot and entry name. CheckConfiguration runs the per-table checks one after another: image
 * faults, fixture types, fixtures, groups, scenes with their steps and parts, schedulers, then
 * duplicate names. Each check appends to one TFindings collector, which at the end sorts stably by
 * level, table and slot. NewFindings compares two such lists to keep only the findings that a
 * later check adds to an earlier one.
 */
#include "configCheck.h"

#include "configPatch.h"
#include "configSchedule.h"
#include "designedText.h"
#include "fixedText.h"
#include "imageSoundness.h"

#include <QHash>

#include <algorithm>

using namespace zel;

namespace zelconfig {

// The label is built by EntryLabel from the table, slot and name, so findings of one entry share a
// place.
QString TConfigFinding::Place() const { return EntryLabel(table, slot, name); }

namespace {

// Collects findings in the order the checks add them, until Sorted is asked for.
class TFindings {
public:
    void Add(TFindingLevel level, TConfigTable table, int slot, const QString& name, const QString& text) {
        FList.append({level, table, slot, name, text});
    }
    QList<TConfigFinding> Sorted() {
        // The stable sort keeps findings of the same level, table and slot in the order they were
        // added, so a scene's part findings stay in step and part order.
        std::stable_sort(FList.begin(), FList.end(), [](const TConfigFinding& a, const TConfigFinding& b) {
            return std::tie(a.level, a.table, a.slot) < std::tie(b.level, b.table, b.slot);
        });
        return FList;
    }

private:
    QList<TConfigFinding> FList;
};

// The highest absolute DMX address over all universes; addresses count from 1, so valid ones run
// from 1 to this value.
constexpr int kLastAddress = kUniverseCount * kChannelsPerUniverse;

// The faults that make a unit unusable, as the upload and the restore refuse them.
void checkImage(const ZELDATA& image, TFindings& out) {
    // Password faults go under the Device table and every other image fault under Markers, with
    // slot -1 since none belongs to an entry.
    for (const TImageFault fault : ImageFaults(image)) {
        const bool password = fault == TImageFault::AdminPassword || fault == TImageFault::ExecPassword;
        out.Add(TFindingLevel::Error, password ? TConfigTable::Device : TConfigTable::Markers, -1, QString(),
                DescribeImageFault(fault, image));
    }
    const ZELCONFIG& c = image.ZELConfigs;
    // Each of the two physical outputs must name an existing universe; a value of kUniverseCount
    // or more is an error.
    for (int output = 0; output < 2; ++output)
        if (c.PhisicalOutputUniverses[output] >= kUniverseCount)
            out.Add(TFindingLevel::Error, TConfigTable::Device, -1, QString(),
                    zelr::Tr("a saída DMX %1 envia o universo %2, que não existe (0 a 7)")
                        .arg(output)
                        .arg(c.PhisicalOutputUniverses[output]));
}

void checkFixtureTypes(const ZELDATA& image, TFindings& out) {
    for (int slot = 0; slot < kFixtureTypeCount; ++slot) {
        const ZELFIXTURETYPE& type = image.ZELFixtureTypes[slot];
        if (!isUsed(type))
            continue;
        // One letter per channel, read from the fixed-size text of the type.
        const QString letters = ReadFixedText(type.Channels);
        const auto warning = [&](const QString& text) {
            out.Add(TFindingLevel::Warning, TConfigTable::FixtureTypes, slot, letters, text);
        };
        // A type with 6 channels and the letters "RGBW" warns "tem 6 canais mas 4 letras".
        if (letters.size() != type.ChannelCount)
            warning(zelr::Tr("tem %1 canais mas %2 letras: os canais sem letra não fazem nada")
                        .arg(type.ChannelCount)
                        .arg(letters.size()));
        QString strange;
        // Each unknown letter is listed once, in the order first seen, so "RXGX" reports "X".
        for (const QChar letter : letters)
            if (!QLatin1String(kChannelLetters).contains(letter) && !strange.contains(letter))
                strange += letter;
        if (!strange.isEmpty())
            warning(zelr::Tr("as letras \"%1\" não estão na legenda: esses canais não fazem nada").arg(strange));
    }
}

void checkFixtures(const ZELDATA& image, TFindings& out) {
    for (int f = 0; f < kFixtureCount; ++f) {
        const ZELFIXTURE& fixture = image.ZELFixtures[f];
        if (!isUsed(fixture))
            continue;
        const auto error = [&](const QString& text) {
            out.Add(TFindingLevel::Error, TConfigTable::Fixtures, f, FixtureName(image, f), text);
        };
        // The type number is range-checked before it indexes the types table, so an out-of-range
        // number is reported rather than read.
        if (fixture.FixtureType >= kFixtureTypeCount || !isUsed(image.ZELFixtureTypes[fixture.FixtureType]))
            error(zelr::Tr("o tipo de luminária %1 não existe").arg(EntryNumber(fixture.FixtureType)));
        const int address = fixtureAddress(fixture);
        if (address < 1 || address > kLastAddress)
            error(zelr::Tr("o endereço DMX %1 não é um canal de universo algum").arg(address));
        // Belonging to no group is only a warning: the fixture is valid, but no scene can light
        // it.
        if (std::none_of(std::begin(image.ZELGroups), std::end(image.ZELGroups),
                         [f](const ZELGROUP& g) { return isMember(g, f); }))
            out.Add(TFindingLevel::Warning, TConfigTable::Fixtures, f, FixtureName(image, f),
                    zelr::Tr("não está em grupo algum: nenhuma cena a acende"));
    }
    // Each patched fixture is compared only with those before it in this list, so a colliding pair
    // yields one finding, on the later fixture.
    const QList<TPatchedFixture> patched = PatchedFixtures(image);
    for (qsizetype i = 0; i < patched.size(); ++i) {
        const TPatchedFixture& mine = patched[i];
        const auto error = [&](const QString& text) {
            out.Add(TFindingLevel::Error, TConfigTable::Fixtures, mine.slot, mine.name, text);
        };
        // A fixture whose last channel passes the channels of one universe does not fit the
        // universe it starts in.
        if (mine.last > kChannelsPerUniverse)
            error(zelr::Tr("os canais vão de %1 a %2, além do canal 512 do universo %3")
                      .arg(mine.first)
                      .arg(mine.last)
                      .arg(mine.universe));
        // One finding per fixture, naming the first earlier fixture it collides with.
        int first = -1, others = 0;
        // If a fixture collides with list positions 0, 3 and 5, first is 0 and others is 2, and
        // the single message names position 0 and adds " e de mais 2".
        for (qsizetype j = 0; j < i; ++j) {
            if (!Overlap(patched[j], mine))
                continue;
            if (first < 0)
                first = int(j);
            else
                ++others;
        }
        if (first < 0)
            continue;
        QString text = zelr::Tr("os canais %1 a %2 do universo %3 se sobrepõem aos da luminária %4")
                           .arg(mine.first)
                           .arg(mine.end())
                           .arg(mine.universe)
                           .arg(NumberedName(patched[first].slot, patched[first].name));
        if (others > 0)
            text += zelr::Tr(" e de mais %1").arg(others);
        error(text);
    }
}

// True when a fixture in use is a member of the group; member bits on free fixture slots do not
// count.
bool hasUsedMember(const ZELDATA& image, int group) {
    for (int f = 0; f < kFixtureCount; ++f)
        if (isMember(image.ZELGroups[group], f) && isUsed(image.ZELFixtures[f]))
            return true;
    return false;
}

void checkGroups(const ZELDATA& image, TFindings& out) {
    for (int g = 0; g < kGroupCount; ++g) {
        const ZELGROUP& group = image.ZELGroups[g];
        // Every slot set is a group of all fixtures, present and future, as the default "Todas".
        if (std::all_of(std::begin(group.Members), std::end(group.Members), [](Byte b) { return b == 0xFF; }))
            continue;
        // Member bits set on free fixture slots are gathered into one warning listing all of them.
        QList<int> free;
        for (int f = 0; f < kFixtureCount; ++f)
            if (isMember(group, f) && !isUsed(image.ZELFixtures[f]))
                free.append(f);
        if (!free.isEmpty())
            out.Add(TFindingLevel::Warning, TConfigTable::Groups, g, GroupName(image, g),
                    zelr::Tr("inclui posições de luminárias livres (%1): uma luminária criada ali entra no grupo")
                        .arg(EntryNumbersText(free)));
    }
}

// Part findings are placed under their scene, with the step and part counted from 1 put in front,
// as in "passo 2 parte 1: não tem cores".
void checkPart(const ZELDATA& image, int slot, int step, int p, const ZELSCENEPART& part, TFindings& out) {
    const QString name = SceneName(image, slot);
    const QString where = zelr::Tr("passo %1 parte %2").arg(step + 1).arg(p + 1);
    const auto add = [&](TFindingLevel level, const QString& text) {
        out.Add(level, TConfigTable::Scenes, slot, name, where + QStringLiteral(": ") + text);
    };
    const QList<int> colors = PartColors(part);
    if (colors.isEmpty())
        add(TFindingLevel::Error, zelr::Tr("não tem cores"));
    else if (!IsPackedColorList(part) &&
             std::all_of(colors.begin(), colors.end(), [](int c) { return c < kColorCount; }))
        add(TFindingLevel::Warning, zelr::Tr("a lista de cores tem posições vazias entre as cores"));
    if (part.Effect >= kEffectCount)
        add(TFindingLevel::Error, zelr::Tr("o efeito %1 não existe (0 a %2)").arg(part.Effect).arg(kEffectCount - 1));
    for (int c : colors)
        if (c >= kColorCount || !isUsed(image.ZELColors[c]))
            add(TFindingLevel::Error, zelr::Tr("usa a cor %1, que não existe").arg(EntryNumber(c)));
    const QList<int> groups = PartGroups(part);
    if (groups.isEmpty())
        add(TFindingLevel::Warning, zelr::Tr("não pinta grupo algum"));
    // A part that paints all sixteen groups means "everything", as the default scenes do.
    if (groups.size() < kGroupCount)
        for (int g : groups)
            if (!hasUsedMember(image, g))
                add(TFindingLevel::Warning,
                    zelr::Tr("pinta o grupo %1, que não tem luminárias").arg(NumberedName(g, GroupName(image, g))));
    // Here a colour time of 0 counts as one second, so a FadeTime of 3 with ColorTime 0 warns "3
    // s" against "1 s".
    if (part.Effect == 2 && part.FadeTime > std::max<int>(part.ColorTime, 1))
        add(TFindingLevel::Warning, zelr::Tr("o fade entre as cores (%1 s) é maior que a troca das cores (%2 s)")
                                        .arg(part.FadeTime)
                                        .arg(std::max<int>(part.ColorTime, 1)));
}

void checkScenes(const ZELDATA& image, TFindings& out) {
    for (int slot = 0; slot < kSceneCount; ++slot) {
        const ZELSCENE& scene = image.ZELScenes[slot];
        if (!isUsed(scene))
            continue;
        const auto error = [&](const QString& text) {
            out.Add(TFindingLevel::Error, TConfigTable::Scenes, slot, SceneName(image, slot), text);
        };
        // The scene's stored number must equal its slot.
        if (scene.Id != slot)
            error(zelr::Tr("o número gravado na cena é %1, não %2: a lista de cenas iniciaria outra cena")
                      .arg(EntryNumber(scene.Id))
                      .arg(EntryNumber(slot)));
        if (scene.StepCount == 0 || scene.StepCount > kStepCount)
            error(zelr::Tr("diz ter %1 passos; uma cena tem de 1 a %2").arg(scene.StepCount).arg(kStepCount));
        for (int s = 0; s < PlayedSteps(scene); ++s) {
            const ZELSCENESTEP& step = scene.Steps[s];
            if (step.PartCount == 0 || step.PartCount > kPartCount)
                error(zelr::Tr("o passo %1 diz ter %2 partes; um passo tem de 1 a %3")
                          .arg(s + 1)
                          .arg(step.PartCount)
                          .arg(kPartCount));
            const int time = std::max<int>(step.StepTime, 1); // 0 plays as one second
            // The step-fade warning matters only when more than one step plays; StepFade 5 with
            // StepTime 0, played as 1 s, warns.
            if (PlayedSteps(scene) > 1 && scene.StepFade > time)
                out.Add(TFindingLevel::Warning, TConfigTable::Scenes, slot, SceneName(image, slot),
                        zelr::Tr("o fade entre os passos (%1 s) é maior que o tempo do passo %2 (%3 s)")
                            .arg(scene.StepFade)
                            .arg(s + 1)
                            .arg(time));
            // Only the parts the step plays are checked.
            for (int p = 0; p < PlayedParts(step); ++p)
                checkPart(image, slot, s, p, step.Parts[p], out);
        }
    }
}

// A day field is "every" outside its range, as the unit reads it.
int specific(Byte value, int last) { return value >= 1 && value <= last ? value : 0; }

// A day or month of 0 means every, which always has a date; otherwise month must be 1 to 12 to
// index the table, as specific() gives. Day 31 in month 4 fails, since 31 > 30.
bool dateExists(int day, int month) {
    static const int days[] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31}; // 29 February comes in leap years
    return day == 0 || month == 0 || day <= days[month - 1];
}

// A day field outside its range and other than 255 is read as "every": rarely what was meant.
template <typename Add>
void checkEveryValue(Byte value, int last, const QString& field, const Add& add) {
    if (value != kEveryValue && (value < 1 || value > last))
        add(TFindingLevel::Warning,
            zelr::Tr("%1 %2 não existe (1 a %3): o ZEL o lê como \"todos\"").arg(field).arg(value).arg(last));
}

// 0 means every and meets any value; two specific values meet only when equal.
bool fieldsMeet(int a, int b) { return a == 0 || b == 0 || a == b; }

// Whether two schedulers can fire on the same day: over the years every date falls on every
// weekday, so only the day and the month can keep them apart.
bool canMeet(const ZELSCHEDULER& a, const ZELSCHEDULER& b) {
    // With a on day 31 of every month and b in month 2 of every day, all fields meet, yet day 31
    // of month 2 fails dateExists, so they never fire on the same day.
    const int dayA = specific(a.Day, 31), dayB = specific(b.Day, 31);
    const int monthA = specific(a.Month, 12), monthB = specific(b.Month, 12);
    if (!fieldsMeet(dayA, dayB) || !fieldsMeet(monthA, monthB) ||
        !fieldsMeet(specific(a.DayOfWeek, 7), specific(b.DayOfWeek, 7)))
        return false;
    // Once the fields meet, each maximum is either the value both share or the only specific one,
    // so this tests the date they would share.
    return dateExists(std::max(dayA, dayB), std::max(monthA, monthB));
}

void checkSchedulers(const ZELDATA& image, TFindings& out) {
    for (int k = 0; k < kSchedulerCount; ++k) {
        const ZELSCHEDULER& s = image.ZELSchedulers[k];
        if (!isUsed(s))
            continue;
        const QString name = SchedulerName(image, k);
        const auto add = [&](TFindingLevel level, const QString& text) {
            out.Add(level, TConfigTable::Schedulers, k, name, text);
        };
        // Only the slot just before is looked at, so each free slot in the list is reported once,
        // on the scheduler after it.
        if (k > 0 && !isUsed(image.ZELSchedulers[k - 1]))
            add(TFindingLevel::Error, zelr::Tr("a posição %1, antes dele, está livre: a lista de agendamentos deve "
                                               "ser contínua, e o ZEL pode parar de ler na posição livre")
                                          .arg(EntryNumber(k - 1)));
        // A scene number past the table draws a warning instead of an error, and kSceneOff draws
        // nothing.
        if (s.Scene < kSceneCount && !isUsed(image.ZELScenes[s.Scene]))
            add(TFindingLevel::Error, zelr::Tr("inicia a cena %1, que não existe").arg(EntryNumber(s.Scene)));
        else if (s.Scene >= kSceneCount && s.Scene != kSceneOff)
            add(TFindingLevel::Warning, zelr::Tr("a cena %1 não existe (1 a %2): este agendamento desliga a saída")
                                            .arg(EntryNumber(s.Scene))
                                            .arg(kSceneCount));
        checkEveryValue(s.Day, 31, zelr::Tr("o dia"), add);
        checkEveryValue(s.Month, 12, zelr::Tr("o mês"), add);
        checkEveryValue(s.DayOfWeek, 7, zelr::Tr("o dia da semana"), add);
        // A time that cannot exist ends this scheduler's checks, since it never fires and clashes
        // would mean nothing; an impossible date below does the same.
        if (s.Hour > 23 || s.Minute > 59) {
            add(TFindingLevel::Error, zelr::Tr("o horário %1:%2 não existe: este agendamento nunca dispara")
                                          .arg(s.Hour)
                                          .arg(s.Minute, 2, 10, QLatin1Char('0')));
            continue;
        }
        // Day 30 in month 2 fails dateExists and is reported as an error.
        const int day = specific(s.Day, 31), month = specific(s.Month, 12);
        if (!dateExists(day, month)) {
            add(TFindingLevel::Error,
                zelr::Tr("%1: essa data não existe, então este agendamento nunca dispara").arg(ScheduleWhen(s)));
            continue;
        }
        // 29 February passes dateExists, but such a scheduler fires only in leap years, hence the
        // warning.
        if (day == 29 && month == 2)
            add(TFindingLevel::Warning, zelr::Tr("%1: essa data só vem em anos bissextos").arg(ScheduleWhen(s)));
        // Earlier schedulers with the same hour and minute are compared, skipping those whose date
        // cannot exist; only the first clash is reported.
        for (int earlier = 0; earlier < k; ++earlier) {
            const ZELSCHEDULER& e = image.ZELSchedulers[earlier];
            if (isUsed(e) && e.Hour == s.Hour && e.Minute == s.Minute &&
                dateExists(specific(e.Day, 31), specific(e.Month, 12)) && canMeet(e, s)) {
                out.Add(TFindingLevel::Warning, TConfigTable::Schedulers, k, name,
                        zelr::Tr("pode disparar no mesmo minuto que o agendamento %1 (%2); a ordem da lista decide")
                            .arg(NumberedName(earlier, SchedulerName(image, earlier)), ScheduleWhen(e)));
                break;
            }
        }
    }
}

// Names used twice in one table; the later slot is the one reported.
template <typename NameOf>
void checkNames(TConfigTable table, int count, NameOf nameOf, TFindings& out) {
    // Maps each name to the first slot that uses it; names compare exactly, letter case included,
    // and each later slot with that name is warned, naming the first slot.
    QHash<QString, int> firstSlot;
    for (int slot = 0; slot < count; ++slot) {
        const QString name = nameOf(slot);
        if (name.isEmpty())
            continue;
        const auto it = firstSlot.constFind(name);
        if (it == firstSlot.constEnd())
            firstSlot.insert(name, slot);
        else
            out.Add(TFindingLevel::Warning, table, slot, name,
                    zelr::Tr("o nome também é usado na posição %1").arg(EntryNumber(*it)));
    }
}

} // namespace

// The order of the checks matters only for findings that tie on level, table and slot, since the
// list is sorted at the end.
QList<TConfigFinding> CheckConfiguration(const ZELDATA& image) {
    TFindings out;
    checkImage(image, out);
    checkFixtureTypes(image, out);
    checkFixtures(image, out);
    checkGroups(image, out);
    checkScenes(image, out);
    checkSchedulers(image, out);
    // Free slots read as empty names, so only entries in use are compared.
    checkNames(
        TConfigTable::Colors, kColorCount, [&](int s) { return ColorName(image, s); }, out);
    checkNames(
        TConfigTable::Fixtures, kFixtureCount, [&](int s) { return FixtureName(image, s); }, out);
    checkNames(
        TConfigTable::Groups, kGroupCount, [&](int s) { return GroupName(image, s); }, out);
    checkNames(
        TConfigTable::Scenes, kSceneCount, [&](int s) { return SceneName(image, s); }, out);
    checkNames(
        TConfigTable::Schedulers, kSchedulerCount, [&](int s) { return SchedulerName(image, s); }, out);
    return out.Sorted();
}

// Keeps the findings of after that have an equal in before nowhere; a finding present in before is
// dropped however many times it appears in after.
QList<TConfigFinding> NewFindings(const QList<TConfigFinding>& before, const QList<TConfigFinding>& after) {
    QList<TConfigFinding> added;
    for (const TConfigFinding& f : after)
        if (!before.contains(f))
            added.append(f);
    return added;
}

} // namespace zelconfig
