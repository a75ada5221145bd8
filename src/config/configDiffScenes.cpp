// Scenes: lists inside lists, so their steps and parts are matched before they are compared.

#include "configDiffLists.h"
#include "configDiffWriter.h"
#include "fixedText.h"

using namespace zel;

namespace zelconfig {

// Matches two lists in three passes: a longest order-keeping run of equal items (kept), equal
// items outside that run (moved), and leftovers paired in order (changed). Example: before A B C,
// after B C A gives kept {1,0},{2,1}, moved {0,2}, and nothing changed, removed or added.
TListPlan PlanList(int n, int m, const std::function<bool(int, int)>& same) {
    // The longest run of equal items that keep their order: these did not move.
    QList<int> lcs((n + 1) * (m + 1), 0);
    // at(i,j) is the length of the longest common subsequence of before[i..] and after[j..]. The
    // table is filled from the end, and the extra row and column hold zeros for empty tails.
    auto at = [&](int i, int j) -> int& { return lcs[i * (m + 1) + j]; };
    for (int i = n - 1; i >= 0; --i)
        for (int j = m - 1; j >= 0; --j)
            at(i, j) = same(i, j) ? at(i + 1, j + 1) + 1 : std::max(at(i + 1, j), at(i, j + 1));
    TListPlan plan;
    QList<bool> usedBefore(n, false), usedAfter(m, false);
    for (int i = 0, j = 0; i < n && j < m;) {
        // An equal pair is taken only when it lies on a longest path. This stops an early equal
        // pair from cutting off a longer run after it.
        if (same(i, j) && at(i, j) == at(i + 1, j + 1) + 1) {
            plan.kept.append({i, j});
            usedBefore[i] = usedAfter[j] = true;
            ++i, ++j;
        } else if (at(i + 1, j) >= at(i, j + 1)) {
            ++i;
        } else {
            ++j;
        }
    }
    // Equal items outside that run moved.
    for (int j = 0; j < m; ++j)
        for (int i = 0; i < n && !usedAfter[j]; ++i)
            if (!usedBefore[i] && same(i, j)) {
                plan.moved.append({i, j});
                usedBefore[i] = usedAfter[j] = true;
            }
    // The rest pair up in order as changed ones; what is left over was removed or added.
    QList<int> before, after;
    for (int i = 0; i < n; ++i)
        if (!usedBefore[i])
            before.append(i);
    for (int j = 0; j < m; ++j)
        if (!usedAfter[j])
            after.append(j);
    // Leftovers pair by position. Example: before leftovers {3,5} and after {4} give changed {3,4}
    // and removed {5}.
    const qsizetype paired = std::min(before.size(), after.size());
    for (qsizetype k = 0; k < paired; ++k)
        plan.changed.append({before[k], after[k]});
    plan.removed = before.mid(paired);
    plan.added = after.mid(paired);
    return plan;
}

namespace {

// Empty color slots are skipped. A color out of range, or one with no name, is shown by its entry
// number. An empty list reads "nenhuma".
QString colorList(const ZELDATA& image, const ZELSCENEPART& part) {
    QStringList names;
    for (Byte c : part.Colors)
        if (c != kNoColor)
            names.append(c < kColorCount && !ColorName(image, c).isEmpty() ? ColorName(image, c)
                                                                           : QString::number(EntryNumber(c)));
    return names.isEmpty() ? zelr::Tr("nenhuma") : names.join(QStringLiteral(", "));
}

// A group with an empty name is shown by its entry number. No groups reads "nenhum".
QString groupList(const ZELDATA& image, const ZELSCENEPART& part) {
    QStringList names;
    for (int g : PartGroups(part))
        names.append(GroupName(image, g).isEmpty() ? QString::number(EntryNumber(g)) : GroupName(image, g));
    return names.isEmpty() ? zelr::Tr("nenhum") : names.join(QStringLiteral(", "));
}

// Holds only the played parts and the step time. Bytes in unplayed part slots therefore do not
// keep two steps from matching.
QByteArray playedBytes(const ZELSCENESTEP& step) {
    QByteArray bytes(reinterpret_cast<const char*>(step.Parts), PlayedParts(step) * int(sizeof(ZELSCENEPART)));
    bytes.append(char(step.StepTime));
    return bytes;
}

// One change inside a scene, before it is written: its words and the bytes it tells.
struct TItem {
    QString what;
    QList<TByteSpan> spans;
};

// Compares shown text only. A field whose bytes changed but reads the same gets no item here, and
// its bytes are left to later lines or to Rest.
void partItems(const TDiffAccount& account, const QString& where, const ZELSCENEPART& x, const ZELSCENEPART& y,
               QList<TItem>& items) {
    const auto field = [&](const QString& caption, const QString& before, const QString& after, TByteSpan span) {
        if (before != after)
            items.append({where + QStringLiteral(": ") + ChangeText(caption, before, after), {span}});
    };
    field(zelr::Tr("Cores"), colorList(account.before, x), colorList(account.after, y), SpanOf(account, y.Colors));
    // The groups are stored across two bytes, starting at GroupsLow, and the item claims both.
    field(zelr::Tr("Grupos"), groupList(account.before, x), groupList(account.after, y),
          {account.OffsetOf(y.GroupsLow), 2});
    field(zelr::Tr("Efeito"), TDiffWriter::Quoted(EffectCaption(x.Effect)),
          TDiffWriter::Quoted(EffectCaption(y.Effect)), SpanOf(account, y.Effect));
    for (const auto& number : kPartNumbers)
        field(zelr::Tr(number.caption), QString::number(x.*number.member), QString::number(y.*number.member),
              SpanOf(account, y.*number.member));
}

// Writes a list's plan: moved, removed and added entries, and the changed ones through changed.
// Entries that only shifted with the others, the count and the slots a removal emptied are told
// by the first of those lines.
template <typename Record, int N, typename Changed>
void writePlan(TDiffWriter& w, const TListPlan& plan, const Record (&y)[N], int shownAfter, const Byte& count,
               const std::function<QString(int)>& label, const QString& movedText, const QString& removedText,
               const QString& addedText, Changed changed) {
    TDiffAccount& account = w.Account();
    // An index past the array gives no span. This matters for removals, whose slot is computed
    // beyond the played ones.
    const auto slotOf = [&](int j) { return j < N ? QList<TByteSpan>{SpanOf(account, y[j])} : QList<TByteSpan>{}; };
    int first = -1;
    const auto note = [&first](int index) {
        if (first < 0)
            first = index;
    };
    for (const TListPair& p : plan.moved)
        note(w.Add(movedText.arg(label(p.before)).arg(label(p.after)), slotOf(p.after)));
    // Each removal is told with the slot it emptied at the end of the after list (shownAfter + k)
    // and with the count byte. Example: 5 steps down to 3 gives removals that claim slots 3 and 4.
    for (qsizetype k = 0; k < plan.removed.size(); ++k)
        note(w.Add(removedText.arg(label(plan.removed[k])), slotOf(shownAfter + int(k)) << SpanOf(account, count)));
    for (int j : plan.added)
        note(w.Add(addedText.arg(label(j)), slotOf(j) << SpanOf(account, count)));
    for (const TListPair& p : plan.changed)
        note(changed(p, slotOf(p.after)));
    // The count, the kept items now at a new index, and after a removal every slot past the played
    // ones all go onto the first line written. If no line was written, Extend ignores them.
    QList<TByteSpan> shifted{SpanOf(account, count)};
    for (const TListPair& p : plan.kept)
        if (p.before != p.after)
            shifted += slotOf(p.after);
    if (!plan.removed.isEmpty())
        for (int j = shownAfter; j < N; ++j)
            shifted += slotOf(j);
    w.Extend(first, shifted);
}

// The items of one part list, for a step told field by field or as one line.
int writeItems(TDiffWriter& w, const QList<TItem>& items, bool oneLine, const QString& head,
               const QList<TByteSpan>& slot) {
    if (!oneLine) {
        int first = -1;
        for (const TItem& item : items) {
            const int index = w.Add(item.what, item.spans);
            if (first < 0)
                first = index;
        }
        return first;
    }
    QStringList whats{head};
    for (const TItem& item : items)
        whats.append(item.what);
    return w.Add(whats.join(QStringLiteral("; ")), slot);
}

int diffStep(TDiffWriter& w, const TListPair& at, const ZELSCENESTEP& x, const ZELSCENESTEP& y,
             const QList<TByteSpan>& slot) {
    // Steps are numbered from 1 by their position after the change.
    const int number = at.after + 1;
    const QString where = zelr::Tr("passo %1").arg(number);
    // A step that changed and also moved is told in one line that claims its whole slot. Only the
    // step time and the parts present in both steps are compared. Parts past the shorter count are
    // not itemized, but their bytes still fall within the claimed slot.
    if (at.before != at.after) {
        // A changed step that also moved: one line for all of it.
        QList<TItem> items;
        if (x.StepTime != y.StepTime)
            items.append(
                {QStringLiteral("%1 %2 → %3").arg(zelr::Tr("Tempo deste passo")).arg(x.StepTime).arg(y.StepTime), {}});
        for (int p = 0; p < std::min(PlayedParts(x), PlayedParts(y)); ++p)
            partItems(w.Account(), zelr::Tr("parte %1").arg(p + 1), x.Parts[p], y.Parts[p], items);
        return writeItems(w, items, true, zelr::Tr("passo %1 agora é o passo %2").arg(at.before + 1).arg(number), slot);
    }
    int first = -1;
    if (x.StepTime != y.StepTime)
        first = w.Add(
            QStringLiteral("%1: %2 %3 → %4").arg(where, zelr::Tr("Tempo deste passo")).arg(x.StepTime).arg(y.StepTime),
            {SpanOf(w.Account(), y.StepTime)});
    // For a step that stayed in place, its parts are matched like the steps. The step-time line,
    // if any, is what this function returns as the first index.
    const TListPlan parts =
        PlanList(PlayedParts(x), PlayedParts(y), [&](int i, int j) { return SameBytes(x.Parts[i], y.Parts[j]); });
    const auto partLabel = [](int p) { return QString::number(p + 1); };
    writePlan(
        w, parts, y.Parts, PlayedParts(y), y.PartCount, partLabel,
        zelr::Tr("passo %1 parte %2 agora é a parte %3").arg(number).arg(QStringLiteral("%1"), QStringLiteral("%2")),
        zelr::Tr("passo %1 parte %2 removida").arg(number).arg(QStringLiteral("%1")),
        zelr::Tr("passo %1 parte %2 adicionada").arg(number).arg(QStringLiteral("%1")),
        [&](const TListPair& p, const QList<TByteSpan>& partSlot) {
            QList<TItem> items;
            const QString part = zelr::Tr("passo %1 parte %2").arg(number).arg(p.after + 1);
            partItems(w.Account(), part, x.Parts[p.before], y.Parts[p.after], items);
            // A part at the same index is told field by field, with each field's own span. For a
            // moved part, each item's "passo N parte M: " prefix (its length plus two) is cut off,
            // and the items go under one "agora é" head.
            if (p.before == p.after)
                return writeItems(w, items, false, {}, partSlot);
            for (TItem& item : items)
                item.what = item.what.mid(part.size() + 2);
            return writeItems(
                w, items, true,
                zelr::Tr("passo %1 parte %2 agora é a parte %3").arg(number).arg(p.before + 1).arg(p.after + 1),
                partSlot);
        });
    return first;
}

// Name and step fade are compared first, and then the steps. Steps match on their played bytes, so
// a step that is equal but moved reads as moved, not changed.
void diffScene(TDiffWriter& w, const ZELSCENE& x, const ZELSCENE& y) {
    TDiffAccount& account = w.Account();
    w.Name(ReadFixedText(x.Name), ReadFixedText(y.Name), SpanOf(account, y.Name));
    w.Field(zelr::Tr("Fade entre os passos"), x.StepFade, y.StepFade, SpanOf(account, y.StepFade));
    const TListPlan steps = PlanList(PlayedSteps(x), PlayedSteps(y),
                                     [&](int i, int j) { return playedBytes(x.Steps[i]) == playedBytes(y.Steps[j]); });
    const auto stepLabel = [](int s) { return QString::number(s + 1); };
    writePlan(w, steps, y.Steps, PlayedSteps(y), y.StepCount, stepLabel, zelr::Tr("passo %1 agora é o passo %2"),
              zelr::Tr("passo %1 removido"), zelr::Tr("passo %1 adicionado"),
              [&](const TListPair& p, const QList<TByteSpan>& slot) {
                  return diffStep(w, p, x.Steps[p.before], y.Steps[p.after], slot);
              });
}

} // namespace

// Follows diffTable's pattern but names the entry through SceneName and walks the steps and parts
// of both scenes. The final Rest claims whatever changed bytes of the record no line above has
// told.
void DiffScenes(TDiffAccount& account, QList<TConfigChange>& out) {
    const ZELDATA& a = account.before;
    const ZELDATA& b = account.after;
    for (int slot = 0; slot < kSceneCount; ++slot) {
        const ZELSCENE& x = a.ZELScenes[slot];
        const ZELSCENE& y = b.ZELScenes[slot];
        if (SameBytes(x, y))
            continue;
        TDiffWriter w(account, out, TConfigTable::Scenes, slot, isUsed(y) ? SceneName(b, slot) : SceneName(a, slot));
        const TByteSpan record = SpanOf(account, y);
        if (isUsed(x) && !isUsed(y))
            w.Add(RemovedWord(TConfigTable::Scenes), {record});
        else if (!isUsed(x) && isUsed(y))
            w.Add(AddedWord(TConfigTable::Scenes), {record});
        else if (isUsed(x) && isUsed(y))
            diffScene(w, x, y);
        w.Rest({record});
    }
}

} // namespace zelconfig
