/*
 * Tests DiffConfigurations, which compares two configuration images and reports each change as a
 * line filed under a table and slot. The table rows build two images from the default with the
 * same base edit and apply a further edit only to the second, so the expected lines come from that
 * edit alone. Random-image cases check two things: any flipped byte is reported, and the reported
 * byte spans cover exactly the differing bytes, once each, under the entry that owns them. A last
 * case checks the per-table summary.
 */
#include "configDiff.h"
#include "configFixtures.h"
#include "tst_config.h"

#include <QTest>

#include <functional>

using namespace zel;
using namespace zelconfig;
using namespace zelrtest;

namespace {
using Edit = std::function<void(TImageBuilder&)>;

// Scene 2 as a three-step dinner scene, for the step rows.
void dinnerScene(TImageBuilder& b) {
    // The steps last 5, 6 and 7 s, and each paints a different colour (0, 1, 2) on group 0. Every
    // step therefore differs, so removals and swaps can be told apart.
    b.Scene(2, QStringLiteral("Jantar"), 5).AddStep(2, 6).AddStep(2, 7);
    for (int step = 0; step < 3; ++step)
        b.PartPaints(2, step, 0, {step}, {0});
}

// Two separate default images both receive the base edit, so base cancels out and only the effect
// of edit reaches the diff.
QStringList diffLines(const Edit& base, const Edit& edit) {
    TImageBuilder before = TImageBuilder::Default();
    base(before);
    TImageBuilder after = TImageBuilder::Default();
    base(after);
    edit(after);
    return DiffConfigurations(before.Image(), after.Image()).Lines();
}
} // namespace

void TestConfigDiff::lines_data() {
    QTest::addColumn<Edit>("base");
    QTest::addColumn<Edit>("edit");
    QTest::addColumn<QStringList>("expected");
    // A base that changes nothing, for rows that need only the default image.
    const Edit none = [](TImageBuilder&) {};
    // Slot 3 is shown counted from one as 4. A changed field reads "Field old → new" under the
    // entry's current name.
    QTest::newRow("colour level") << none << Edit([](TImageBuilder& b) { b.Image().ZELColors[3].Blue = 200; })
                                  << QStringList{"Cor 4 'Azul cl': Azul 255 → 200"};
    // The entry is named by its new name, while the line shows both the old and the new one.
    QTest::newRow("colour renamed") << none << Edit([](TImageBuilder& b) { b.Color(3, "Celeste", 64, 64, 255); })
                                    << QStringList{"Cor 4 'Celeste': Nome 'Azul cl' → 'Celeste'"};
    // A free slot becoming used reads as added. Clearing a used slot, in the next row, reads as
    // removed under its old name.
    QTest::newRow("colour added") << none << Edit([](TImageBuilder& b) { b.Color(12, "Ambar", 255, 191, 0); })
                                  << QStringList{"Cor 13 'Ambar': adicionada"};
    QTest::newRow("colour removed") << none << Edit([](TImageBuilder& b) { b.DeleteColor(5); })
                                    << QStringList{"Cor 6 'Dourado': removida"};
    // Deleting the middle of three steps is told as that one step removed, not as steps 2 and 3
    // changed.
    QTest::newRow("middle step removed") << Edit(dinnerScene)
                                         << Edit([](TImageBuilder& b) { b.Store().DeleteSceneStep(2, 1); })
                                         << QStringList{"Cena 3 'Jantar': passo 2 removido"};
    QTest::newRow("step added") << none << Edit([](TImageBuilder& b) { b.AddStep(0, 4); })
                                << QStringList{"Cena 1 'RGB Teste': passo 2 adicionado"};
    QTest::newRow("step time") << Edit(dinnerScene)
                               << Edit([](TImageBuilder& b) { b.Image().ZELScenes[2].Steps[2].StepTime = 9; })
                               << QStringList{"Cena 3 'Jantar': passo 3: Tempo deste passo 7 → 9"};
    // All sixteen groups are painted again, so only the colours and the effect differ. Each
    // changed field gets its own line.
    QTest::newRow("part colours and effect")
        << none << Edit([](TImageBuilder& b) {
               b.PartPaints(0, 0, 0, {0, 1}, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15});
               b.Part(0, 0, 0).Effect = 2;
           })
        << QStringList{"Cena 1 'RGB Teste': passo 1 parte 1: Cores Vermelho, Verde, Azul → Vermelho, Verde",
                       "Cena 1 'RGB Teste': passo 1 parte 1: Efeito 'Cor fixa' → 'Cores alternadas com fade'"};
    QTest::newRow("part added") << none << Edit([](TImageBuilder& b) { b.AddPart(1, 0); })
                                << QStringList{"Cena 2 'Branco': passo 1 parte 2 adicionada"};
    QTest::newRow("scene removed") << none << Edit([](TImageBuilder& b) { b.DeleteScene(0); })
                                   << QStringList{"Cena 1 'RGB Teste': removida"};
    // The line uses the slot the scheduler had before (6) and reports the new order instead of
    // field changes.
    QTest::newRow("schedulers swapped") << none << Edit([](TImageBuilder& b) {
        b.Store().ReplaceScheduler(4, 5);
    }) << QStringList{"Agendamento 6 'Maio-Amarelo': agora antes de 'Abril-Verde/Azul'"};
    // DeleteScheduler shifts every later scheduler up one slot, yet only the deleted one is
    // reported.
    QTest::newRow("scheduler deleted") << none << Edit([](TImageBuilder& b) { b.DeleteScheduler(2); })
                                       << QStringList{"Agendamento 3 'Fevereiro-Roxo/Laranja': removido"};
    // Day 3 and hour 19 fold into one "Quando" line that gives the schedule in words. kSceneOff
    // shows as the output switched off.
    QTest::newRow("scheduler time and scene")
        << none << Edit([](TImageBuilder& b) {
               b.Image().ZELSchedulers[1].Hour = 19;
               b.Image().ZELSchedulers[1].Scene = kSceneOff;
               b.Image().ZELSchedulers[1].Day = 3;
           })
        << QStringList{"Agendamento 2 'Janeiro-Branco': Quando em janeiro, às 18:00 → no dia 3 de janeiro às 19:00",
                       "Agendamento 2 'Janeiro-Branco': Cena 'Branco' → saída desligada"};
    // Scheduler appends after slot 12, so the new entry is shown as 14.
    QTest::newRow("scheduler added") << none << Edit([](TImageBuilder& b) {
        b.Scheduler("Madrugada", 255, 255, 255, 3, 0, 255);
    }) << QStringList{"Agendamento 14 'Madrugada': adicionado"};
    // The name, type and channel stay the same, so only the universe line appears.
    QTest::newRow("fixture moved") << none << Edit([](TImageBuilder& b) { b.Fixture(1, "Fix2", 0, 1, 4); })
                                   << QStringList{"Luminária 2 'Fix2': Universo DMX 0 → 1"};
    // Group 1 is unnamed in the default image. Slots 0 and 2 are shown with their fixture names,
    // and slot 9, which is free, is shown as "posições livres 10".
    QTest::newRow("group named and filled") << none << Edit([](TImageBuilder& b) {
        b.Group(1, "Palco", {0, 2, 9});
    })
                                            << QStringList{"Grupo 2 'Palco': Nome '' → 'Palco'",
                                                           "Grupo 2 'Palco': luminárias incluídas: 1 'Fix1', 3 'Fix3', "
                                                           "posições livres 10"};
    QTest::newRow("fixture type") << none << Edit([](TImageBuilder& b) { b.Type(0, "RGBW"); })
                                  << QStringList{"Tipo de luminária 1 'RGBW': Canais RGB → RGBW"};
    // The old value reads as "não enviado", not as a number.
    QTest::newRow("Art-Net") << none
                             << Edit([](TImageBuilder& b) { b.Image().ZELConfigs.ArtNetOutputUniverses[2] = 0; })
                             << QStringList{"Equipamento: Art-Net do universo 2 não enviado → 0"};
    // Flipping one bit of the stored password yields only "alterada", never the old or new value.
    QTest::newRow("password") << none << Edit([](TImageBuilder& b) { b.Image().ZELConfigs.PasswordExec[0] ^= 1; })
                              << QStringList{"Equipamento: senha de execução alterada"};
    // IncreaseBaseVersion raises the revision by one, from 10 to 11, under "Configuração".
    QTest::newRow("counter") << none << Edit([](TImageBuilder& b) { b.Store().IncreaseBaseVersion(); })
                             << QStringList{"Configuração: Revisão 10 → 11"};
    // A byte in a free colour slot has no shown field, so it is reported as "outros dados" under
    // the empty name.
    QTest::newRow("free slot bytes only") << none << Edit([](TImageBuilder& b) { b.Image().ZELColors[20].Red = 5; })
                                          << QStringList{"Cor 21 '': outros dados"};
    // Only the scene's own line appears. Schedulers refer to the scene by number, so none of them
    // is reported.
    QTest::newRow("scene renamed, schedulers start it by number")
        << none << Edit([](TImageBuilder& b) { WriteFixedText(QStringLiteral("Rosa"), b.Image().ZELScenes[5].Name); })
        << QStringList{"Cena 6 'Rosa': Nome 'Amarelo' → 'Rosa'"};
    QTest::newRow("fixture type and a fixture changed")
        << none << Edit([](TImageBuilder& b) { b.Type(0, "RGBW").Fixture(1, "Par", 0, 0, 4); })
        << QStringList{"Tipo de luminária 1 'RGBW': Canais RGB → RGBW", "Luminária 2 'Par': Nome 'Fix2' → 'Par'"};
    // Spare[3] has no field of its own. It adds an "outros dados" line to scene 1 after its named
    // field lines and does not hide the rename.
    QTest::newRow("unshown byte beside a shown change")
        << none << Edit([](TImageBuilder& b) {
               b.Image().ZELColors[3].Blue = 200;
               b.Image().ZELScenes[0].Spare[3] = 1;
               WriteFixedText(QStringLiteral("RGB"), b.Image().ZELScenes[0].Name);
           })
        << QStringList{"Cor 4 'Azul cl': Azul 255 → 200", "Cena 1 'RGB': Nome 'RGB Teste' → 'RGB'",
                       "Cena 1 'RGB': outros dados"};
    QTest::newRow("every reads the same") << none << Edit([](TImageBuilder& b) { b.Image().ZELSchedulers[1].Day = 0; })
                                          << QStringList{"Agendamento 2 'Janeiro-Branco': Dia todos → todos (255 → 0)"};
    QTest::newRow("scheduler renamed") << none << Edit([](TImageBuilder& b) {
        WriteFixedText(QStringLiteral("Ano novo"), b.Image().ZELSchedulers[1].Name);
    }) << QStringList{"Agendamento 2 'Ano novo': Nome 'Janeiro-Branco' → 'Ano novo'"};
    // A swap of steps 0 and 2 is told as one reorder line rather than as field changes in both
    // steps.
    QTest::newRow("steps swapped") << Edit(dinnerScene) << Edit([](TImageBuilder& b) {
        std::swap(b.Image().ZELScenes[2].Steps[0], b.Image().ZELScenes[2].Steps[2]);
    }) << QStringList{"Cena 3 'Jantar': passo 1 agora é o passo 3"};
    // The base adds a second part painting colour 3, so the two parts differ and their swap shows
    // as a reorder.
    QTest::newRow("parts swapped") << Edit([](TImageBuilder& b) { b.AddPart(1, 0).PartPaints(1, 0, 1, {3}, {0}); })
                                   << Edit([](TImageBuilder& b) {
                                          ZELSCENESTEP& step = b.Image().ZELScenes[1].Steps[0];
                                          std::swap(step.Parts[0], step.Parts[1]);
                                      })
                                   << QStringList{"Cena 2 'Branco': passo 1 parte 1 agora é a parte 2"};
}

void TestConfigDiff::lines() {
    QFETCH(Edit, base);
    QFETCH(Edit, edit);
    QFETCH(QStringList, expected);
    QCOMPARE(diffLines(base, edit), expected);
}

// This case expects RandomImage to build the same image for the same seed, so the diff is empty
// and the summary says "Nenhuma alteração".
void TestConfigDiff::sameImagesHaveNoLines() {
    TImageBuilder a = RandomImage(7), b = RandomImage(7);
    const TConfigDiff diff = DiffConfigurations(a.Image(), b.Image());
    QVERIFY(diff.IsEmpty());
    QCOMPARE(diff.Summary(), QStringLiteral("Nenhuma alteração"));
}

// Each of the 300 rounds flips one random bit at a random offset in a fresh copy of seed 11, and
// the offset is printed on failure. The fixed generator seed makes the rounds repeatable.
void TestConfigDiff::everyChangedByteIsMentioned() {
    // Whatever byte differs, the diff says something: a restore never looks like "no change".
    TImageBuilder base = RandomImage(11);
    QRandomGenerator random(5);
    for (int round = 0; round < 300; ++round) {
        TImageBuilder changed = RandomImage(11);
        const int offset = random.bounded(kImageSize);
        changed.Store().Bytes()[offset] ^= Byte(1u << random.bounded(8));
        QVERIFY2(!DiffConfigurations(base.Image(), changed.Image()).IsEmpty(), qPrintable(QString::number(offset)));
    }
    // Images from different seeds are expected to differ somewhere, so their diff is never empty.
    for (quint32 seed = 1; seed <= 30; ++seed)
        QVERIFY(!DiffConfigurations(RandomImage(seed).Image(), RandomImage(seed + 100).Image()).IsEmpty());
}

namespace {
// A random edit a user, a unit or a damaged file could make.
void randomEdit(TImageBuilder& b, QRandomGenerator& random) {
    // Picks one of nine edits with equal chance: a raw bit flip, a scene rename, a colour level, a
    // ReplaceScheduler call or a delete among scheduler slots 0 to 12, a step swap (possibly a
    // step with itself), a step delete, a fixture write with type 0 to 7 at channel 1 to 399 of
    // universe 0, or setting or clearing a group member.
    ZELDATA& d = b.Image();
    switch (random.bounded(9)) {
    case 0: b.Store().Bytes()[random.bounded(kImageSize)] ^= Byte(1u << random.bounded(8)); break;
    case 1:
        WriteFixedText(QStringLiteral("N%1").arg(random.bounded(100)), d.ZELScenes[random.bounded(kSceneCount)].Name);
        break;
    case 2: d.ZELColors[random.bounded(kColorCount)].Green = Byte(random.bounded(256)); break;
    case 3: b.Store().ReplaceScheduler(random.bounded(13), random.bounded(13)); break;
    case 4: b.DeleteScheduler(random.bounded(13)); break;
    case 5: {
        ZELSCENE& s = d.ZELScenes[random.bounded(kSceneCount)];
        std::swap(s.Steps[random.bounded(kStepCount)], s.Steps[random.bounded(kStepCount)]);
        break;
    }
    case 6: b.Store().DeleteSceneStep(random.bounded(kSceneCount), random.bounded(kStepCount)); break;
    case 7:
        b.Fixture(random.bounded(kFixtureCount), QStringLiteral("F"), random.bounded(8), 0, random.bounded(1, 400));
        break;
    default:
        setMember(d.ZELGroups[random.bounded(kGroupCount)], random.bounded(kFixtureCount), random.bounded(2));
        break;
    }
}
// The entry a byte of the image belongs to, from the layout alone.
std::pair<TConfigTable, int> ownerOf(int offset) {
    // Checks whether offset lies in count records of recordSize starting at start, and if so
    // stores the record index. For example, with start 100 and size 10, offset 125 gives slot 2.
    const auto in = [offset](int start, int recordSize, int count, int& slot) {
        if (offset < start || offset >= start + recordSize * count)
            return false;
        slot = (offset - start) / recordSize;
        return true;
    };
    // slot is shared by every call to in(). Only the call that matches writes it.
    int slot = -1;
    if (in(offsetof(ZELDATA, ZELFixtureTypes), sizeof(ZELFIXTURETYPE), kFixtureTypeCount, slot))
        return {TConfigTable::FixtureTypes, slot};
    if (in(offsetof(ZELDATA, ZELColors), sizeof(ZELCOLOR), kColorCount, slot))
        return {TConfigTable::Colors, slot};
    if (in(offsetof(ZELDATA, ZELFixtures), sizeof(ZELFIXTURE), kFixtureCount, slot))
        return {TConfigTable::Fixtures, slot};
    // A group owns both its member bitmap and its separate name entry, so either range maps to the
    // same group slot.
    if (in(offsetof(ZELDATA, ZELGroups), sizeof(ZELGROUP), kGroupCount, slot) ||
        in(offsetof(ZELDATA, ZELGroupNames), kGroupNameWidth, kGroupCount, slot))
        return {TConfigTable::Groups, slot};
    if (in(offsetof(ZELDATA, ZELSchedulers), sizeof(ZELSCHEDULER), kSchedulerCount, slot))
        return {TConfigTable::Schedulers, slot};
    // The device settings are a single record with no slot, so the slot is -1.
    if (in(offsetof(ZELDATA, ZELConfigs), sizeof(ZELCONFIG), 1, slot))
        return {TConfigTable::Device, -1};
    if (in(offsetof(ZELDATA, ZELScenes), sizeof(ZELSCENE), kSceneCount, slot))
        return {TConfigTable::Scenes, slot};
    // Any byte outside every table range is filed under Markers.
    return {TConfigTable::Markers, -1};
}
} // namespace

// For each of 150 seeds, 1 to 5 random edits are applied to one of two equal images. Each byte in
// a change's spans must be listed by no other change and must lie under that change's table and
// slot. Together the changes must cover exactly the bytes that differ.
void TestConfigDiff::everyChangedByteIsToldOnce() {
    for (quint32 seed = 1; seed <= 150; ++seed) {
        QRandomGenerator random(seed);
        TImageBuilder before = RandomImage(seed), after = RandomImage(seed);
        const int edits = random.bounded(1, 6);
        for (int e = 0; e < edits; ++e)
            randomEdit(after, random);
        const QByteArray x = before.Bytes(), y = after.Bytes();
        const TConfigDiff diff = DiffConfigurations(before.Image(), after.Image());
        // toldBy[i] holds the index of the change that listed byte i, or -1 if no change listed
        // it.
        QList<int> toldBy(kImageSize, -1);
        for (qsizetype c = 0; c < diff.changes.size(); ++c) {
            const TConfigChange& change = diff.changes[c];
            bool changesSomething = false;
            for (const TByteSpan& span : change.bytes)
                for (int i = span.offset; i < span.offset + span.size; ++i) {
                    if (toldBy[i] >= 0)
                        QFAIL(qPrintable(QStringLiteral("seed %1: byte %2 told twice: %3 / %4")
                                             .arg(seed)
                                             .arg(i)
                                             .arg(diff.changes[toldBy[i]].line, change.line)));
                    toldBy[i] = int(c);
                    changesSomething = changesSomething || x.at(i) != y.at(i);
                    // Under the entry it belongs to (a scheduler's line names the slot it had before).
                    const auto [table, slot] = ownerOf(i);
                    // For schedulers only the table is compared, because the line names the
                    // earlier slot.
                    if (change.table != table || (table != TConfigTable::Schedulers && change.slot != slot))
                        QFAIL(qPrintable(
                            QStringLiteral("seed %1: byte %2 told under: %3").arg(seed).arg(i).arg(change.line)));
                }
            // This also fails a change whose spans hold no byte at all.
            if (!changesSomething)
                QFAIL(qPrintable(QStringLiteral("seed %1: nothing changed under: %2").arg(seed).arg(change.line)));
        }
        // Final pass: a byte is listed if and only if it differs between the two images.
        for (int i = 0; i < kImageSize; ++i)
            if ((x.at(i) != y.at(i)) != (toldBy[i] >= 0))
                QFAIL(qPrintable(QStringLiteral("seed %1: byte %2 %3")
                                     .arg(seed)
                                     .arg(i)
                                     .arg(x.at(i) != y.at(i) ? "changed, untold" : "unchanged, told")));
    }
}

// Two colour deletions and one scene deletion give three changes, counted per table. The colour
// changes come first, so the scene change is the third, at slot 0.
void TestConfigDiff::summary() {
    TImageBuilder before = TImageBuilder::Default(), after = TImageBuilder::Default();
    after.DeleteColor(5).DeleteColor(6).DeleteScene(0);
    const TConfigDiff diff = DiffConfigurations(before.Image(), after.Image());
    QCOMPARE(diff.Summary(), QStringLiteral("3 alterações: Cores (2), Cenas (1)"));
    QCOMPARE(diff.changes.at(2).table, TConfigTable::Scenes);
    QCOMPARE(diff.changes.at(2).slot, 0);
}
