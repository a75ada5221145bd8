/*
 * Computes the differences between two images as readable lines. TDiffAccount marks each byte that
 * differs and records which bytes a line has already told. TDiffWriter adds lines for one entry,
 * and each line claims its byte spans; a line that would claim no changed, untold byte is dropped.
 * That makes the order of calls matter: an earlier line takes bytes that a later, more general
 * line would also cover. The table functions run in a fixed order (markers, device, fixture types,
 * colors, fixtures, groups, scenes, schedulers). Within an entry, specific lines come first and
 * Rest sweeps whatever is left under "outros dados".
 */
#include "configDiff.h"

#include "configDiffWriter.h"
#include "fixedText.h"

#include <QMap>

using namespace zel;

namespace zelconfig {

// Chooses the grammatical gender of the Portuguese participle. These three tables take the
// feminine form ("cor adicionada"); the others take the masculine form.
bool IsFeminine(TConfigTable table) {
    return table == TConfigTable::Colors || table == TConfigTable::Fixtures || table == TConfigTable::Scenes;
}
QString AddedWord(TConfigTable table) { return IsFeminine(table) ? zelr::Tr("adicionada") : zelr::Tr("adicionado"); }
QString RemovedWord(TConfigTable table) { return IsFeminine(table) ? zelr::Tr("removida") : zelr::Tr("removido"); }
QString OtherBytesWord() { return zelr::Tr("outros dados"); }

QString ChangeText(const QString& caption, const QString& before, const QString& after, int rawBefore, int rawAfter) {
    QString what = QStringLiteral("%1 %2 → %3").arg(caption, before, after);
    // Two stored values the screens read the same ("todos" for 0 and 13) still differ.
    if (before == after && rawBefore != rawAfter)
        what += QStringLiteral(" (%1 → %2)").arg(rawBefore).arg(rawAfter);
    return what;
}

// Compares the two images byte by byte and sets bit i for each differing byte. FTold starts with
// every bit clear.
TDiffAccount::TDiffAccount(const ZELDATA& a, const ZELDATA& b)
    : before(a), after(b), FChanged(kImageSize), FTold(kImageSize) {
    const auto* x = reinterpret_cast<const Byte*>(&a);
    const auto* y = reinterpret_cast<const Byte*>(&b);
    for (int i = 0; i < kImageSize; ++i)
        if (x[i] != y[i])
            FChanged.setBit(i);
}

// Walks every byte of each span. It keeps the bytes that changed and have not been told, marks
// them told, and merges consecutive ones into runs. Example: for span {10,4} where bytes 10, 11
// and 13 changed, the result is {10,2},{13,1}, and a second call on the same span returns nothing.
QList<TByteSpan> TDiffAccount::Claim(const QList<TByteSpan>& spans) {
    QList<TByteSpan> claimed;
    for (const TByteSpan& span : spans) {
        for (int i = span.offset; i < span.offset + span.size; ++i) {
            if (!FChanged.testBit(i) || FTold.testBit(i))
                continue;
            FTold.setBit(i);
            if (!claimed.isEmpty() && claimed.last().offset + claimed.last().size == i)
                ++claimed.last().size;
            else
                claimed.append({i, 1});
        }
    }
    return claimed;
}

// Returns the new line's index in the output, or -1 when no byte was left to claim. In that case
// no line is written and FCount is unchanged, so repeated or unchanged fields fall silent.
int TDiffWriter::Add(const QString& what, const QList<TByteSpan>& spans) {
    QList<TByteSpan> told = FAccount.Claim(spans);
    if (told.isEmpty())
        return -1;
    FOut.append({FTable, FSlot, EntryLabel(FTable, FSlot, FName) + QStringLiteral(": ") + what, std::move(told)});
    ++FCount;
    return int(FOut.size()) - 1;
}

// Attaches more bytes to a line already written. An index of -1 (no line was written) is ignored,
// and those bytes stay available to later lines or to Rest.
void TDiffWriter::Extend(int index, const QList<TByteSpan>& spans) {
    if (index >= 0)
        FOut[index].bytes += FAccount.Claim(spans);
}

// When text and stored value both match, it returns without claiming anything. Any change in these
// bytes is then left to a later line or to Rest.
void TDiffWriter::Field(const QString& caption, const QString& before, const QString& after, TByteSpan span,
                        int rawBefore, int rawAfter) {
    if (before == after && rawBefore == rawAfter)
        return; // what differs here, if anything, is told by another line or as other bytes
    Add(ChangeText(caption, before, after, rawBefore, rawAfter), {span});
}

void TDiffWriter::Rest(const QList<TByteSpan>& entry) { Add(OtherBytesWord(), entry); }

namespace {

// When the end marker repeats the begin counter in both images, one "Revisão" line claims both
// counters. The two Field calls after it then find their bytes already told and add nothing.
// Otherwise each counter gets its own line.
void diffMarkers(TDiffAccount& account, QList<TConfigChange>& out) {
    const ZELDATA& a = account.before;
    const ZELDATA& b = account.after;
    TDiffWriter w(account, out, TConfigTable::Markers, -1, {});
    const TByteSpan begin = SpanOf(account, b.ZELBegin.BaseVersion), end = SpanOf(account, b.ZELEnd.BaseVersion);
    // The end marker normally repeats the begin marker's counter; it is only spoken of when it does not.
    const auto endFollows = [](const ZELDATA& d) { return d.ZELEnd.BaseVersion == d.ZELBegin.BaseVersion; };
    if (endFollows(a) && endFollows(b))
        w.Add(ChangeText(zelr::Tr("Revisão"), QString::number(a.ZELBegin.BaseVersion),
                         QString::number(b.ZELBegin.BaseVersion)),
              {begin, end});
    w.Field(zelr::Tr("Revisão"), a.ZELBegin.BaseVersion, b.ZELBegin.BaseVersion, begin);
    w.Field(zelr::Tr("Revisão repetida no fim"), a.ZELEnd.BaseVersion, b.ZELEnd.BaseVersion, end);
    w.Field(zelr::Tr("Versão do formato"), a.ZELBegin.ZELVersion, b.ZELBegin.ZELVersion,
            SpanOf(account, b.ZELBegin.ZELVersion));
    // Sweeps any other changed bytes of both marker records into one "outros dados" line.
    w.Rest({SpanOf(account, b.ZELBegin), SpanOf(account, b.ZELEnd)});
}

void diffDevice(TDiffAccount& account, QList<TConfigChange>& out) {
    const ZELCONFIG& ca = account.before.ZELConfigs;
    const ZELCONFIG& cb = account.after.ZELConfigs;
    TDiffWriter w(account, out, TConfigTable::Device, -1, {});
    w.Name(ReadFixedText(ca.Name), ReadFixedText(cb.Name), SpanOf(account, cb.Name));
    // Covers the two physical DMX outputs, each compared by universe number.
    for (int output = 0; output < 2; ++output)
        w.Field(DmxOutputLabel(output), ca.PhisicalOutputUniverses[output], cb.PhisicalOutputUniverses[output],
                SpanOf(account, cb.PhisicalOutputUniverses[output]));
    for (int u = 0; u < kUniverseCount; ++u)
        w.Field(ArtNetLabel(u), ArtNetText(ca.ArtNetOutputUniverses[u]), ArtNetText(cb.ArtNetOutputUniverses[u]),
                SpanOf(account, cb.ArtNetOutputUniverses[u]));
    // The password lines never show a value. They appear only when the password bytes changed,
    // because Add drops a line with nothing to claim.
    w.Add(zelr::Tr("senha do administrador alterada"), {SpanOf(account, cb.PasswordAdmin)});
    w.Add(zelr::Tr("senha de execução alterada"), {SpanOf(account, cb.PasswordExec)});
    // Claims whatever else changed in the device record, after all named fields.
    w.Rest({SpanOf(account, cb)});
}

// The common life of an entry: added, removed, or changed field by field.
template <typename Record, int N, typename NameOf, typename Fields>
void diffTable(TDiffAccount& account, const Record (&a)[N], const Record (&b)[N], TConfigTable table, NameOf nameOf,
               Fields fields, QList<TConfigChange>& out) {
    // Records with identical bytes are skipped entirely. Everything below runs only for slots
    // whose bytes differ.
    for (int slot = 0; slot < N; ++slot) {
        if (SameBytes(a[slot], b[slot]))
            continue;
        const bool usedA = isUsed(a[slot]), usedB = isUsed(b[slot]);
        // The line is named after the entry as it is after the change, or as it was before for a
        // removal.
        TDiffWriter w(account, out, table, slot, usedB ? nameOf(b[slot]) : nameOf(a[slot]));
        const TByteSpan record = SpanOf(account, b[slot]);
        // An added or removed entry claims its whole record in one word. Changing a free slot into
        // another free slot gives no line here, only the Rest line below.
        if (usedA && !usedB)
            w.Add(RemovedWord(table), {record});
        else if (!usedA && usedB)
            w.Add(AddedWord(table), {record});
        else if (usedA && usedB)
            fields(w, a[slot], b[slot]);
        w.Rest({record}); // a free slot's bytes, too
    }
}

// Fixture types are named by their channel letters, for example "RGBW".
void diffFixtureTypes(TDiffAccount& account, QList<TConfigChange>& out) {
    diffTable(
        account, account.before.ZELFixtureTypes, account.after.ZELFixtureTypes, TConfigTable::FixtureTypes,
        [](const ZELFIXTURETYPE& t) { return ReadFixedText(t.Channels); },
        [&](TDiffWriter& w, const ZELFIXTURETYPE& x, const ZELFIXTURETYPE& y) {
            // A count that follows the letters is told with them.
            const auto follows = [](const ZELFIXTURETYPE& t) {
                return ReadFixedText(t.Channels).size() == t.ChannelCount;
            };
            QList<TByteSpan> letters{SpanOf(account, y.Channels)};
            if (follows(x) && follows(y))
                letters.append(SpanOf(account, y.ChannelCount));
            if (ReadFixedText(x.Channels) != ReadFixedText(y.Channels))
                w.Add(ChangeText(zelr::Tr("Canais"), ReadFixedText(x.Channels), ReadFixedText(y.Channels)), letters);
            w.Field(zelr::Tr("Quantidade de canais"), x.ChannelCount, y.ChannelCount, SpanOf(account, y.ChannelCount));
        },
        out);
}

void diffColors(TDiffAccount& account, QList<TConfigChange>& out) {
    diffTable(
        account, account.before.ZELColors, account.after.ZELColors, TConfigTable::Colors,
        [](const ZELCOLOR& c) { return ReadFixedText(c.Name); },
        [&](TDiffWriter& w, const ZELCOLOR& x, const ZELCOLOR& y) {
            w.Name(ReadFixedText(x.Name), ReadFixedText(y.Name), SpanOf(account, y.Name));
            // kColorLevels pairs each caption with a member pointer, so each level that differs
            // gets its own line.
            for (const auto& level : kColorLevels)
                w.Field(zelr::Tr(level.caption), x.*level.member, y.*level.member, SpanOf(account, y.*level.member));
        },
        out);
}

// A type index beyond the table is shown by number alone, with no name looked up.
QString fixtureTypeLabel(const ZELDATA& image, int type) {
    return NumberedName(type, type < kFixtureTypeCount ? FixtureTypeText(image, type) : QString());
}

void diffFixtures(TDiffAccount& account, QList<TConfigChange>& out) {
    const ZELDATA& a = account.before;
    const ZELDATA& b = account.after;
    diffTable(
        account, a.ZELFixtures, b.ZELFixtures, TConfigTable::Fixtures,
        [](const ZELFIXTURE& f) { return ReadFixedText(f.Name); },
        [&](TDiffWriter& w, const ZELFIXTURE& x, const ZELFIXTURE& y) {
            w.Name(ReadFixedText(x.Name), ReadFixedText(y.Name), SpanOf(account, y.Name));
            w.Field(zelr::Tr("Tipo de luminária"), fixtureTypeLabel(a, x.FixtureType),
                    fixtureTypeLabel(b, y.FixtureType), SpanOf(account, y.FixtureType));
            // Compares decoded universe and channel, not raw bytes. When both changed, one
            // combined line claims the address. When only one changed, its Field line claims the
            // address and the other lines are silent. "Endereço DMX" appears only when the raw
            // address differs while both decoded parts match.
            const DmxChannel at = decodeAddress(fixtureAddress(x)), to = decodeAddress(fixtureAddress(y));
            const TByteSpan address = SpanOf(account, y.Address);
            if (at.universe != to.universe && at.channel != to.channel)
                w.Add(ChangeText(zelr::Tr("Universo DMX"), QString::number(at.universe), QString::number(to.universe)) +
                          QStringLiteral(", ") +
                          ChangeText(zelr::Tr("Canal DMX"), QString::number(at.channel), QString::number(to.channel)),
                      {address});
            w.Field(zelr::Tr("Universo DMX"), at.universe, to.universe, address);
            w.Field(zelr::Tr("Canal DMX"), at.channel, to.channel, address);
            w.Field(zelr::Tr("Endereço DMX"), fixtureAddress(x), fixtureAddress(y), address);
        },
        out);
}

// Used fixtures are listed by number and name. Free slots are gathered into a single "posições
// livres" item at the end.
QString fixtureList(const ZELDATA& image, const QList<int>& fixtures) {
    QStringList used;
    QList<int> free;
    for (int f : fixtures) {
        if (isUsed(image.ZELFixtures[f]))
            used.append(NumberedName(f, FixtureName(image, f)));
        else
            free.append(f);
    }
    if (!free.isEmpty())
        used.append(zelr::Tr("posições livres %1").arg(EntryNumbersText(free)));
    return used.join(QStringLiteral(", "));
}

void diffGroups(TDiffAccount& account, QList<TConfigChange>& out) {
    const ZELDATA& a = account.before;
    const ZELDATA& b = account.after;
    // Each group is visited even when nothing changed. Lines still appear only for changed bytes,
    // because Add claims nothing otherwise.
    for (int g = 0; g < kGroupCount; ++g) {
        const ZELGROUP& x = a.ZELGroups[g];
        const ZELGROUP& y = b.ZELGroups[g];
        const QString nameA = GroupName(a, g), nameB = GroupName(b, g);
        TDiffWriter w(account, out, TConfigTable::Groups, g, nameB);
        w.Name(nameA, nameB, SpanOf(account, b.ZELGroupNames[g]));
        QList<int> joined, left;
        for (int f = 0; f < kFixtureCount; ++f) {
            // New members are named from the after image and departed ones from the before image,
            // so each fixture is shown with the name it had on its side of the change.
            if (isMember(x, f) != isMember(y, f))
                (isMember(y, f) ? joined : left).append(f);
        }
        // One line for the members: a byte of the bitmap may hold a fixture that joined and one that left.
        QStringList members;
        if (!joined.isEmpty())
            members.append(zelr::Tr("luminárias incluídas: %1").arg(fixtureList(b, joined)));
        if (!left.isEmpty())
            members.append(zelr::Tr("luminárias retiradas: %1").arg(fixtureList(a, left)));
        if (!members.isEmpty())
            w.Add(members.join(QStringLiteral("; ")), {SpanOf(account, y)});
        // Covers the remaining name bytes. Membership bytes that the members line did not claim
        // are left to the final sweep in DiffConfigurations.
        w.Rest({SpanOf(account, b.ZELGroupNames[g])});
    }
}

// Uses the singular form only for exactly one change.
QString changesWord(int n) { return n == 1 ? zelr::Tr("1 alteração") : zelr::Tr("%1 alterações").arg(n); }

} // namespace

TConfigDiff DiffConfigurations(const ZELDATA& before, const ZELDATA& after) {
    TConfigDiff diff;
    // Two identical images return at once with no account built.
    if (std::memcmp(&before, &after, sizeof(ZELDATA)) == 0)
        return diff;
    TDiffAccount account(before, after);
    diffMarkers(account, diff.changes);
    diffDevice(account, diff.changes);
    diffFixtureTypes(account, diff.changes);
    diffColors(account, diff.changes);
    diffFixtures(account, diff.changes);
    diffGroups(account, diff.changes);
    DiffScenes(account, diff.changes);
    DiffSchedulers(account, diff.changes);
    // Every byte belongs to an entry above; this only keeps the rule whole if one did not.
    TDiffWriter(account, diff.changes, TConfigTable::Markers, -1, {}).Rest({{0, kImageSize}});
    return diff;
}

// Keeps the order of changes, which is the order the table functions wrote them.
QStringList TConfigDiff::Lines() const {
    QStringList lines;
    for (const TConfigChange& c : changes)
        lines.append(c.line);
    return lines;
}

// Tables appear in the order their first change appears, each with its count. Example: two color
// changes, then one fixture change, give "3 alterações: <colors> (2), <fixtures> (1)".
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
