// Scenes and schedulers: lists inside lists, so their entries are aligned before they are compared.

#include "configDiffWriter.h"
#include "fixedText.h"

#include <functional>

using namespace zel;

namespace zelconfig {

namespace {

struct TAligned {
    int before; // -1: only after
    int after;  // -1: only before
};

// Longest common subsequence of equal items; between two equal items, the others pair up in order
// as changed ones and the rest are removed or added.
QList<TAligned> align(int n, int m, const std::function<bool(int, int)>& same) {
    QList<int> lcs((n + 1) * (m + 1), 0);
    auto at = [&](int i, int j) -> int& { return lcs[i * (m + 1) + j]; };
    for (int i = n - 1; i >= 0; --i)
        for (int j = m - 1; j >= 0; --j)
            at(i, j) = same(i, j) ? at(i + 1, j + 1) + 1 : std::max(at(i + 1, j), at(i, j + 1));
    QList<TAligned> result;
    QList<int> loose, added;
    auto flush = [&] {
        const qsizetype paired = std::min(loose.size(), added.size());
        for (qsizetype k = 0; k < paired; ++k)
            result.append({loose[k], added[k]});
        for (qsizetype k = paired; k < loose.size(); ++k)
            result.append({loose[k], -1});
        for (qsizetype k = paired; k < added.size(); ++k)
            result.append({-1, added[k]});
        loose.clear();
        added.clear();
    };
    int i = 0, j = 0;
    while (i < n || j < m) {
        if (i < n && j < m && same(i, j) && at(i, j) == at(i + 1, j + 1) + 1) {
            flush();
            result.append({i++, j++});
        } else if (j >= m || (i < n && at(i + 1, j) >= at(i, j + 1))) {
            loose.append(i++);
        } else {
            added.append(j++);
        }
    }
    flush();
    return result;
}

QString colorList(const ZELDATA& image, const ZELSCENEPART& part) {
    QStringList names;
    for (Byte c : part.Colors)
        if (c != kNoColor)
            names.append(c < kColorCount && !ColorName(image, c).isEmpty() ? ColorName(image, c) : QString::number(c));
    return names.isEmpty() ? zelr::Tr("nenhuma") : names.join(QStringLiteral(", "));
}

QString groupList(const ZELDATA& image, const ZELSCENEPART& part) {
    QStringList names;
    for (int g : PartGroups(part))
        names.append(GroupName(image, g).isEmpty() ? QString::number(g) : GroupName(image, g));
    return names.isEmpty() ? zelr::Tr("nenhum") : names.join(QStringLiteral(", "));
}

QByteArray playedBytes(const ZELSCENESTEP& step) {
    QByteArray bytes(reinterpret_cast<const char*>(step.Parts), PlayedParts(step) * int(sizeof(ZELSCENEPART)));
    bytes.append(char(step.StepTime));
    return bytes;
}

void diffPart(TDiffWriter& w, const QString& where, const ZELDATA& a, const ZELDATA& b, const ZELSCENEPART& x,
              const ZELSCENEPART& y) {
    const auto field = [&](const QString& caption, const QString& before, const QString& after) {
        if (before != after)
            w.Add(QStringLiteral("%1: %2 %3 -> %4").arg(where, caption, before, after));
    };
    field(zelr::Tr("Cores"), colorList(a, x), colorList(b, y));
    field(zelr::Tr("Grupos"), groupList(a, x), groupList(b, y));
    field(zelr::Tr("Efeito"), TDiffWriter::Quoted(EffectCaption(x.Effect)),
          TDiffWriter::Quoted(EffectCaption(y.Effect)));
    for (const auto& number : kPartNumbers)
        field(zelr::Tr(number.caption), QString::number(x.*number.member), QString::number(y.*number.member));
}

void diffStep(TDiffWriter& w, int number, const ZELDATA& a, const ZELDATA& b, const ZELSCENESTEP& x,
              const ZELSCENESTEP& y) {
    const QString where = zelr::Tr("passo %1").arg(number);
    if (x.StepTime != y.StepTime)
        w.Add(QStringLiteral("%1: %2 %3 -> %4")
                  .arg(where, zelr::Tr("Tempo deste passo"))
                  .arg(x.StepTime)
                  .arg(y.StepTime));
    const auto parts =
        align(PlayedParts(x), PlayedParts(y), [&](int i, int j) { return SameBytes(x.Parts[i], y.Parts[j]); });
    for (const TAligned& p : parts) {
        if (p.after < 0)
            w.Add(zelr::Tr("passo %1 parte %2 removida").arg(number).arg(p.before + 1));
        else if (p.before < 0)
            w.Add(zelr::Tr("passo %1 parte %2 adicionada").arg(number).arg(p.after + 1));
        else if (!SameBytes(x.Parts[p.before], y.Parts[p.after]))
            diffPart(w, zelr::Tr("passo %1 parte %2").arg(number).arg(p.after + 1), a, b, x.Parts[p.before],
                     y.Parts[p.after]);
    }
}

void diffScene(TDiffWriter& w, const ZELDATA& a, const ZELDATA& b, const ZELSCENE& x, const ZELSCENE& y) {
    w.Name(ReadFixedText(x.Name), ReadFixedText(y.Name));
    w.Field(zelr::Tr("Fade entre os passos"), x.StepFade, y.StepFade);
    const auto steps = align(PlayedSteps(x), PlayedSteps(y),
                             [&](int i, int j) { return playedBytes(x.Steps[i]) == playedBytes(y.Steps[j]); });
    for (const TAligned& s : steps) {
        if (s.after < 0)
            w.Add(zelr::Tr("passo %1 removido").arg(s.before + 1));
        else if (s.before < 0)
            w.Add(zelr::Tr("passo %1 adicionado").arg(s.after + 1));
        else
            diffStep(w, s.after + 1, a, b, x.Steps[s.before], y.Steps[s.after]);
    }
}

QString everyText(Byte value, int last) {
    return value >= 1 && value <= last ? QString::number(value) : zelr::Tr("todos");
}

QString sceneText(const ZELDATA& image, Byte scene) {
    return scene < kSceneCount ? TDiffWriter::Quoted(SceneName(image, scene)) : zelr::Tr("* Desligar");
}

void diffScheduler(TDiffWriter& w, const ZELDATA& a, const ZELDATA& b, const ZELSCHEDULER& x, const ZELSCHEDULER& y) {
    w.Name(ReadFixedText(x.Name), ReadFixedText(y.Name));
    const int lasts[] = {31, 12, 7};
    for (int i = 0; i < 3; ++i) {
        const auto& field = kSchedulerTimes[i];
        w.Field(zelr::Tr(field.caption), everyText(x.*field.member, lasts[i]), everyText(y.*field.member, lasts[i]));
    }
    w.Field(zelr::Tr("Hora"), x.Hour, y.Hour);
    w.Field(zelr::Tr("Minuto"), x.Minute, y.Minute);
    w.Field(zelr::Tr("Cena"), sceneText(a, x.Scene), sceneText(b, y.Scene));
}

} // namespace

void DiffScenes(const ZELDATA& a, const ZELDATA& b, QList<TConfigChange>& out) {
    for (int slot = 0; slot < kSceneCount; ++slot) {
        const ZELSCENE& x = a.ZELScenes[slot];
        const ZELSCENE& y = b.ZELScenes[slot];
        if (SameBytes(x, y))
            continue;
        TDiffWriter w(out, TConfigTable::Scenes, slot, isUsed(y) ? SceneName(b, slot) : SceneName(a, slot));
        if (!isUsed(x) && !isUsed(y))
            continue;
        if (!isUsed(x))
            w.Add(AddedWord(TConfigTable::Scenes));
        else if (!isUsed(y))
            w.Add(RemovedWord(TConfigTable::Scenes));
        else {
            diffScene(w, a, b, x, y);
            if (w.Count() == 0)
                w.Add(UnshownBytesChanged());
        }
    }
}

void DiffSchedulers(const ZELDATA& a, const ZELDATA& b, QList<TConfigChange>& out) {
    QList<int> before, after;
    for (int k = 0; k < kSchedulerCount; ++k) {
        if (isUsed(a.ZELSchedulers[k]))
            before.append(k);
        if (isUsed(b.ZELSchedulers[k]))
            after.append(k);
    }
    // A scheduler is the same one when its record is unchanged, else when its name is.
    QList<int> partner(after.size(), -1); // index into before
    QList<bool> taken(before.size(), false);
    const auto match = [&](const std::function<bool(const ZELSCHEDULER&, const ZELSCHEDULER&)>& same) {
        for (qsizetype j = 0; j < after.size(); ++j)
            for (qsizetype i = 0; i < before.size() && partner[j] < 0; ++i)
                if (!taken[i] && same(a.ZELSchedulers[before[i]], b.ZELSchedulers[after[j]]))
                    partner[j] = int(i), taken[i] = true;
    };
    match([](const ZELSCHEDULER& x, const ZELSCHEDULER& y) { return SameBytes(x, y); });
    match([](const ZELSCHEDULER& x, const ZELSCHEDULER& y) { return SameBytes(x.Name, y.Name); });

    // Schedulers that keep their order among themselves did not move; the others did.
    QList<int> order; // before-indexes in the new order
    for (int i : partner)
        if (i >= 0)
            order.append(i);
    QList<int> longest(order.size(), 1), previous(order.size(), -1);
    int best = -1;
    for (qsizetype k = 0; k < order.size(); ++k) {
        for (qsizetype l = 0; l < k; ++l)
            if (order[l] < order[k] && longest[l] + 1 >= longest[k]) // ties keep the later one: the earlier moved
                longest[k] = longest[l] + 1, previous[k] = int(l);
        if (best < 0 || longest[k] > longest[best])
            best = int(k);
    }
    QList<bool> kept(order.size(), false);
    for (int k = best; k >= 0; k = previous[k])
        kept[k] = true;

    const auto nameOf = [&](const ZELDATA& d, int slot) { return SchedulerName(d, slot); };
    for (qsizetype i = 0; i < before.size(); ++i)
        if (!taken[i])
            TDiffWriter(out, TConfigTable::Schedulers, before[i], nameOf(a, before[i]))
                .Add(RemovedWord(TConfigTable::Schedulers));
    int k = 0;
    for (qsizetype j = 0; j < after.size(); ++j) {
        if (partner[j] < 0) {
            TDiffWriter(out, TConfigTable::Schedulers, after[j], nameOf(b, after[j]))
                .Add(AddedWord(TConfigTable::Schedulers));
            continue;
        }
        const int oldSlot = before[partner[j]];
        TDiffWriter w(out, TConfigTable::Schedulers, oldSlot, nameOf(b, after[j]));
        diffScheduler(w, a, b, a.ZELSchedulers[oldSlot], b.ZELSchedulers[after[j]]);
        if (!kept[k]) {
            const qsizetype next = order.indexOf(order[k]) + 1;
            if (next < order.size())
                w.Add(zelr::Tr("agora antes de %1").arg(before[order[next]]));
            else
                w.Add(zelr::Tr("agora o último"));
        }
        if (w.Count() == 0 && !SameBytes(a.ZELSchedulers[oldSlot], b.ZELSchedulers[after[j]]))
            w.Add(UnshownBytesChanged());
        ++k;
    }
}

} // namespace zelconfig
