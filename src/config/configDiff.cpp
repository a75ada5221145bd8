#include "configDiff.h"

#include "configDiffWriter.h"
#include "fixedText.h"

#include <QMap>

using namespace zel;

namespace zelconfig {

bool IsFeminine(TConfigTable table) {
    return table == TConfigTable::Colors || table == TConfigTable::Fixtures || table == TConfigTable::Scenes;
}
QString AddedWord(TConfigTable table) { return IsFeminine(table) ? zelr::Tr("adicionada") : zelr::Tr("adicionado"); }
QString RemovedWord(TConfigTable table) { return IsFeminine(table) ? zelr::Tr("removida") : zelr::Tr("removido"); }
QString UnshownBytesChanged() { return zelr::Tr("bytes que as telas não mostram alterados"); }

namespace {

void diffMarkers(const ZELDATA& a, const ZELDATA& b, QList<TConfigChange>& out) {
    TDiffWriter w(out, TConfigTable::Markers, -1, {});
    w.Field(zelr::Tr("Contador de alterações"), a.ZELBegin.BaseVersion, b.ZELBegin.BaseVersion);
    w.Field(zelr::Tr("Versão do formato"), a.ZELBegin.ZELVersion, b.ZELBegin.ZELVersion);
    // The end marker normally repeats the begin marker; it is only spoken of when it does not.
    const auto endFollows = [](const ZELDATA& d) { return d.ZELEnd.BaseVersion == d.ZELBegin.BaseVersion; };
    if (!endFollows(a) || !endFollows(b))
        w.Field(zelr::Tr("Contador no fim da imagem"), a.ZELEnd.BaseVersion, b.ZELEnd.BaseVersion);
    if (w.Count() == 0 && (!SameBytes(a.ZELBegin, b.ZELBegin) || !SameBytes(a.ZELEnd, b.ZELEnd)))
        w.Add(UnshownBytesChanged());
}

QString artNetText(Byte universe) {
    return universe == kNoArtNet ? zelr::Tr("não enviado") : QString::number(universe);
}

void diffDevice(const ZELDATA& a, const ZELDATA& b, QList<TConfigChange>& out) {
    const ZELCONFIG& ca = a.ZELConfigs;
    const ZELCONFIG& cb = b.ZELConfigs;
    TDiffWriter w(out, TConfigTable::Device, -1, {});
    w.Field(zelr::Tr("Nome"), TDiffWriter::Quoted(ReadFixedText(ca.Name)), TDiffWriter::Quoted(ReadFixedText(cb.Name)));
    for (int output = 0; output < 2; ++output)
        w.Field(zelr::Tr("Universo na saída DMX %1").arg(output), ca.PhisicalOutputUniverses[output],
                cb.PhisicalOutputUniverses[output]);
    for (int u = 0; u < kUniverseCount; ++u)
        w.Field(zelr::Tr("Art-Net do universo %1").arg(u), artNetText(ca.ArtNetOutputUniverses[u]),
                artNetText(cb.ArtNetOutputUniverses[u]));
    if (!SameBytes(ca.PasswordAdmin, cb.PasswordAdmin))
        w.Add(zelr::Tr("senha do administrador alterada"));
    if (!SameBytes(ca.PasswordExec, cb.PasswordExec))
        w.Add(zelr::Tr("senha de execução alterada"));
    const int shown = w.Count();
    if (!SameBytes(ca, cb) && shown == 0)
        w.Add(UnshownBytesChanged());
}

// The common life of an entry: added, removed, or changed field by field.
template <typename Record, int N, typename NameOf, typename Fields>
void diffTable(const Record (&a)[N], const Record (&b)[N], TConfigTable table, NameOf nameOf, Fields fields,
               QList<TConfigChange>& out) {
    for (int slot = 0; slot < N; ++slot) {
        if (SameBytes(a[slot], b[slot]))
            continue;
        const bool usedA = isUsed(a[slot]), usedB = isUsed(b[slot]);
        TDiffWriter w(out, table, slot, usedB ? nameOf(b[slot]) : nameOf(a[slot]));
        if (!usedA && !usedB)
            continue; // a free slot's bytes: only spoken of when nothing else changed
        if (!usedA)
            w.Add(AddedWord(table));
        else if (!usedB)
            w.Add(RemovedWord(table));
        else {
            fields(w, a[slot], b[slot]);
            if (w.Count() == 0)
                w.Add(UnshownBytesChanged());
        }
    }
}

void diffFixtureTypes(const ZELDATA& a, const ZELDATA& b, QList<TConfigChange>& out) {
    diffTable(
        a.ZELFixtureTypes, b.ZELFixtureTypes, TConfigTable::FixtureTypes,
        [](const ZELFIXTURETYPE& t) { return ReadFixedText(t.Channels); },
        [](TDiffWriter& w, const ZELFIXTURETYPE& x, const ZELFIXTURETYPE& y) {
            w.Field(zelr::Tr("Canais"), ReadFixedText(x.Channels), ReadFixedText(y.Channels));
            if (ReadFixedText(x.Channels) == ReadFixedText(y.Channels))
                w.Field(zelr::Tr("Quantidade de canais"), x.ChannelCount, y.ChannelCount);
        },
        out);
}

void diffColors(const ZELDATA& a, const ZELDATA& b, QList<TConfigChange>& out) {
    diffTable(
        a.ZELColors, b.ZELColors, TConfigTable::Colors, [](const ZELCOLOR& c) { return ReadFixedText(c.Name); },
        [](TDiffWriter& w, const ZELCOLOR& x, const ZELCOLOR& y) {
            w.Name(ReadFixedText(x.Name), ReadFixedText(y.Name));
            for (const auto& level : kColorLevels)
                w.Field(zelr::Tr(level.caption), x.*level.member, y.*level.member);
        },
        out);
}

QString fixtureTypeLabel(const ZELDATA& image, int type) {
    return QStringLiteral("%1 '%2'").arg(type).arg(type < kFixtureTypeCount ? FixtureTypeText(image, type) : QString());
}

void diffFixtures(const ZELDATA& a, const ZELDATA& b, QList<TConfigChange>& out) {
    diffTable(
        a.ZELFixtures, b.ZELFixtures, TConfigTable::Fixtures, [](const ZELFIXTURE& f) { return ReadFixedText(f.Name); },
        [&](TDiffWriter& w, const ZELFIXTURE& x, const ZELFIXTURE& y) {
            w.Name(ReadFixedText(x.Name), ReadFixedText(y.Name));
            w.Field(zelr::Tr("Tipo de luminária"), fixtureTypeLabel(a, x.FixtureType),
                    fixtureTypeLabel(b, y.FixtureType));
            const DmxChannel at = decodeAddress(fixtureAddress(x)), to = decodeAddress(fixtureAddress(y));
            w.Field(zelr::Tr("Universo DMX"), at.universe, to.universe);
            w.Field(zelr::Tr("Canal DMX"), at.channel, to.channel);
        },
        out);
}

QString fixtureList(const ZELDATA& image, const QList<int>& fixtures) {
    QStringList used;
    QList<int> free;
    for (int f : fixtures) {
        if (isUsed(image.ZELFixtures[f]))
            used.append(QStringLiteral("%1 '%2'").arg(f).arg(FixtureName(image, f)));
        else
            free.append(f);
    }
    if (!free.isEmpty())
        used.append(zelr::Tr("posições livres %1").arg(SlotRangesText(free)));
    return used.join(QStringLiteral(", "));
}

void diffGroups(const ZELDATA& a, const ZELDATA& b, QList<TConfigChange>& out) {
    for (int g = 0; g < kGroupCount; ++g) {
        const ZELGROUP& x = a.ZELGroups[g];
        const ZELGROUP& y = b.ZELGroups[g];
        const QString nameA = GroupName(a, g), nameB = GroupName(b, g);
        TDiffWriter w(out, TConfigTable::Groups, g, nameB);
        w.Name(nameA, nameB);
        QList<int> joined, left;
        for (int f = 0; f < kFixtureCount; ++f) {
            if (isMember(x, f) != isMember(y, f))
                (isMember(y, f) ? joined : left).append(f);
        }
        if (!joined.isEmpty())
            w.Add(zelr::Tr("luminárias incluídas: %1").arg(fixtureList(b, joined)));
        if (!left.isEmpty())
            w.Add(zelr::Tr("luminárias retiradas: %1").arg(fixtureList(a, left)));
        if (w.Count() == 0 && !SameBytes(a.ZELGroupNames[g], b.ZELGroupNames[g]))
            w.Add(UnshownBytesChanged());
    }
}

QString changesWord(int n) { return n == 1 ? zelr::Tr("1 alteração") : zelr::Tr("%1 alterações").arg(n); }

} // namespace

TConfigDiff DiffConfigurations(const ZELDATA& before, const ZELDATA& after) {
    TConfigDiff diff;
    if (std::memcmp(&before, &after, sizeof(ZELDATA)) == 0)
        return diff;
    diffMarkers(before, after, diff.changes);
    diffDevice(before, after, diff.changes);
    diffFixtureTypes(before, after, diff.changes);
    diffColors(before, after, diff.changes);
    diffFixtures(before, after, diff.changes);
    diffGroups(before, after, diff.changes);
    DiffScenes(before, after, diff.changes);
    DiffSchedulers(before, after, diff.changes);
    // Bytes no screen shows (a free slot's, say) still make two images different.
    if (diff.changes.isEmpty())
        diff.changes.append({TConfigTable::Markers, -1,
                             EntryWord(TConfigTable::Markers) + QStringLiteral(": ") + UnshownBytesChanged()});
    return diff;
}

QStringList TConfigDiff::Lines() const {
    QStringList lines;
    for (const TConfigChange& c : changes)
        lines.append(c.line);
    return lines;
}

QString TConfigDiff::Summary() const {
    if (changes.isEmpty())
        return zelr::Tr("Nenhuma alteração");
    QList<TConfigTable> order;
    QMap<TConfigTable, int> counts;
    for (const TConfigChange& c : changes) {
        if (!counts.contains(c.table))
            order.append(c.table);
        ++counts[c.table];
    }
    QStringList pieces;
    for (TConfigTable table : order)
        pieces.append(QStringLiteral("%1 (%2)").arg(TableWord(table)).arg(counts[table]));
    return changesWord(int(changes.size())) + QStringLiteral(": ") + pieces.join(QStringLiteral(", "));
}

} // namespace zelconfig
