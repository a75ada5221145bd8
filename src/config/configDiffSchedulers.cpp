// Schedulers: a packed list in priority order, so a deletion or a move shifts the ones after it.
// A scheduler is matched by its record, else by its name, else by its slot (a renamed one).

#include "configDiffWriter.h"
#include "configSchedule.h"
#include "fixedText.h"

#include <functional>

using namespace zel;

namespace zelconfig {

namespace {

QString everyText(int value, int last) {
    return value >= 1 && value <= last ? QString::number(value) : zelr::Tr("todos");
}

QString sceneText(const ZELDATA& image, Byte scene) {
    return scene < kSceneCount ? TDiffWriter::Quoted(SceneName(image, scene)) : zelr::Tr("saída desligada");
}

struct TFieldText {
    QString what;
    TByteSpan span;
};

// The changed fields of a scheduler, compared by their bytes and told in the screens' words: its
// time and days in plain words, as one line.
QList<TFieldText> schedulerFields(const TDiffAccount& account, const ZELSCHEDULER& x, const ZELSCHEDULER& y) {
    QList<TFieldText> fields;
    const QString nameX = ReadFixedText(x.Name), nameY = ReadFixedText(y.Name);
    if (nameX != nameY)
        fields.append({ChangeText(zelr::Tr("Nome"), TDiffWriter::Quoted(nameX), TDiffWriter::Quoted(nameY)),
                       SpanOf(account, y.Name)});
    const QString whenX = ScheduleWhen(x), whenY = ScheduleWhen(y);
    if (whenX != whenY) {
        const TByteSpan first = SpanOf(account, y.Day), last = SpanOf(account, y.Minute);
        fields.append(
            {ChangeText(zelr::Tr("Quando"), whenX, whenY), {first.offset, last.offset + last.size - first.offset}});
    } else {
        // Two stored values that read the same ("todos" for 0 and 255) still differ: told by their numbers.
        const int lasts[] = {31, 12, 7};
        for (int i = 0; i < 3; ++i) {
            const auto& field = kSchedulerTimes[i];
            const int before = x.*field.member, after = y.*field.member;
            if (before != after)
                fields.append({ChangeText(zelr::Tr(field.caption), everyText(before, lasts[i]),
                                          everyText(after, lasts[i]), before, after),
                               SpanOf(account, y.*field.member)});
        }
    }
    const QString sceneX = sceneText(account.before, x.Scene), sceneY = sceneText(account.after, y.Scene);
    if (x.Scene != y.Scene || sceneX != sceneY)
        fields.append({ChangeText(zelr::Tr("Cena"), sceneX, sceneY, x.Scene, y.Scene), SpanOf(account, y.Scene)});
    return fields;
}

// Which before-scheduler each after-scheduler is: the same record, else the same name, else the
// same slot.
QList<int> partners(const ZELDATA& a, const ZELDATA& b, const QList<int>& before, const QList<int>& after) {
    QList<int> partner(after.size(), -1); // index into before
    QList<bool> taken(before.size(), false);
    const auto match = [&](const std::function<bool(int, int)>& same) {
        for (qsizetype j = 0; j < after.size(); ++j)
            for (qsizetype i = 0; i < before.size() && partner[j] < 0; ++i)
                if (!taken[i] && same(before[i], after[j]))
                    partner[j] = int(i), taken[i] = true;
    };
    match([&](int x, int y) { return SameBytes(a.ZELSchedulers[x], b.ZELSchedulers[y]); });
    match([&](int x, int y) { return SameBytes(a.ZELSchedulers[x].Name, b.ZELSchedulers[y].Name); });
    match([](int x, int y) { return x == y; });
    return partner;
}

// The partners that keep their order among themselves did not move; the others did.
QList<bool> keptInOrder(const QList<int>& order) {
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
    return kept;
}

} // namespace

void DiffSchedulers(TDiffAccount& account, QList<TConfigChange>& out) {
    const ZELDATA& a = account.before;
    const ZELDATA& b = account.after;
    QList<int> before, after;
    for (int k = 0; k < kSchedulerCount; ++k) {
        if (isUsed(a.ZELSchedulers[k]))
            before.append(k);
        if (isUsed(b.ZELSchedulers[k]))
            after.append(k);
    }
    const QList<int> partner = partners(a, b, before, after);
    QList<int> order; // before indexes in the new order
    QList<qsizetype> orderOf(after.size(), -1);
    for (qsizetype j = 0; j < after.size(); ++j)
        if (partner[j] >= 0) {
            orderOf[j] = order.size();
            order.append(partner[j]);
        }
    const QList<bool> kept = keptInOrder(order);
    const auto slotSpan = [&](int slot) { return SpanOf(account, b.ZELSchedulers[slot]); };

    int first = -1; // the first removal, addition or move: it tells what shifted with it
    const auto note = [&first](int index) {
        if (first < 0)
            first = index;
    };
    QList<TByteSpan> shifted;
    int freed = int(after.size());
    for (qsizetype i = 0; i < before.size(); ++i) {
        if (partner.contains(int(i)))
            continue;
        TDiffWriter w(account, out, TConfigTable::Schedulers, before[i], SchedulerName(a, before[i]));
        note(w.Add(RemovedWord(TConfigTable::Schedulers),
                   freed < kSchedulerCount ? QList<TByteSpan>{slotSpan(freed)} : QList<TByteSpan>{}));
        ++freed;
    }
    for (qsizetype j = 0; j < after.size(); ++j) {
        const int slot = after[j];
        if (partner[j] < 0) {
            TDiffWriter w(account, out, TConfigTable::Schedulers, slot, SchedulerName(b, slot));
            note(w.Add(AddedWord(TConfigTable::Schedulers), {slotSpan(slot)}));
            continue;
        }
        const int oldSlot = before[partner[j]];
        TDiffWriter w(account, out, TConfigTable::Schedulers, oldSlot, SchedulerName(b, slot));
        const QList<TFieldText> fields = schedulerFields(account, a.ZELSchedulers[oldSlot], b.ZELSchedulers[slot]);
        const qsizetype k = orderOf[j];
        QString move;
        if (!kept[k]) {
            // Named by the scheduler it now comes before, as the list shows it.
            const qsizetype next = j + 1 < after.size() ? j + 1 : -1;
            move = next >= 0 ? zelr::Tr("agora antes de %1").arg(TDiffWriter::Quoted(SchedulerName(b, after[next])))
                             : zelr::Tr("agora o último");
        }
        if (oldSlot == slot) {
            for (const TFieldText& field : fields)
                w.Add(field.what, {field.span});
            w.Rest({slotSpan(slot)});
            continue;
        }
        // At another slot every byte of the slot changed with it: one line tells the scheduler.
        QStringList whats;
        for (const TFieldText& field : fields)
            whats.append(field.what);
        if (!move.isEmpty())
            whats.append(move);
        if (whats.isEmpty()) {
            shifted.append(slotSpan(slot)); // moved along with a removal, an addition or a move
            continue;
        }
        const int index = w.Add(whats.join(QStringLiteral("; ")), {slotSpan(slot)});
        if (!move.isEmpty())
            note(index);
    }
    for (int slot = freed; slot < kSchedulerCount; ++slot)
        shifted.append(slotSpan(slot));
    if (first >= 0) {
        TDiffWriter(account, out, TConfigTable::Schedulers, -1, {}).Extend(first, shifted);
    }
    // Whatever is left: a free slot's bytes, or a shift no line explains.
    for (int slot = 0; slot < kSchedulerCount; ++slot) {
        const ZELSCHEDULER& y = b.ZELSchedulers[slot];
        TDiffWriter(account, out, TConfigTable::Schedulers, slot,
                    isUsed(y) ? SchedulerName(b, slot) : SchedulerName(a, slot))
            .Rest({slotSpan(slot)});
    }
}

} // namespace zelconfig
