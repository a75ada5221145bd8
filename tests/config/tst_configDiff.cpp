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
    b.Scene(2, QStringLiteral("Jantar"), 5).AddStep(2, 6).AddStep(2, 7);
    for (int step = 0; step < 3; ++step)
        b.PartPaints(2, step, 0, {step}, {0});
}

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
    const Edit none = [](TImageBuilder&) {};
    QTest::newRow("colour level") << none << Edit([](TImageBuilder& b) { b.Image().ZELColors[3].Blue = 200; })
                                  << QStringList{"Cores 3 'Azul cl': Azul 255 -> 200"};
    QTest::newRow("colour renamed") << none << Edit([](TImageBuilder& b) { b.Color(3, "Celeste", 64, 64, 255); })
                                    << QStringList{"Cores 3 'Celeste': Nome 'Azul cl' -> 'Celeste'"};
    QTest::newRow("colour added") << none << Edit([](TImageBuilder& b) { b.Color(12, "Ambar", 255, 191, 0); })
                                  << QStringList{"Cores 12 'Ambar': adicionada"};
    QTest::newRow("colour removed") << none << Edit([](TImageBuilder& b) { b.DeleteColor(5); })
                                    << QStringList{"Cores 5 'Dourado': removida"};
    QTest::newRow("middle step removed") << Edit(dinnerScene)
                                         << Edit([](TImageBuilder& b) { b.Store().DeleteSceneStep(2, 1); })
                                         << QStringList{"Cena 2 'Jantar': passo 2 removido"};
    QTest::newRow("step added") << none << Edit([](TImageBuilder& b) { b.AddStep(0, 4); })
                                << QStringList{"Cena 0 'RGB Teste': passo 2 adicionado"};
    QTest::newRow("step time") << Edit(dinnerScene)
                               << Edit([](TImageBuilder& b) { b.Image().ZELScenes[2].Steps[2].StepTime = 9; })
                               << QStringList{"Cena 2 'Jantar': passo 3: Tempo deste passo 7 -> 9"};
    QTest::newRow("part colours and effect")
        << none << Edit([](TImageBuilder& b) {
               b.PartPaints(0, 0, 0, {0, 1}, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15});
               b.Part(0, 0, 0).Effect = 2;
           })
        << QStringList{"Cena 0 'RGB Teste': passo 1 parte 1: Cores Vermelho, Verde, Azul -> Vermelho, Verde",
                       "Cena 0 'RGB Teste': passo 1 parte 1: Efeito 'Cor fixa' -> 'Cores alternadas com fade'"};
    QTest::newRow("part added") << none << Edit([](TImageBuilder& b) { b.AddPart(1, 0); })
                                << QStringList{"Cena 1 'Branco': passo 1 parte 2 adicionada"};
    QTest::newRow("scene removed") << none << Edit([](TImageBuilder& b) { b.DeleteScene(0); })
                                   << QStringList{"Cena 0 'RGB Teste': removida"};
    QTest::newRow("schedulers swapped") << none << Edit([](TImageBuilder& b) { b.Store().ReplaceScheduler(4, 5); })
                                        << QStringList{"Agendamento 5 'Maio-Amarelo': agora antes de 4"};
    QTest::newRow("scheduler deleted") << none << Edit([](TImageBuilder& b) { b.DeleteScheduler(2); })
                                       << QStringList{"Agendamento 2 'Fevereiro-Roxo/Laranja': removido"};
    QTest::newRow("scheduler time and scene")
        << none << Edit([](TImageBuilder& b) {
               b.Image().ZELSchedulers[1].Hour = 19;
               b.Image().ZELSchedulers[1].Scene = kSceneOff;
               b.Image().ZELSchedulers[1].Day = 3;
           })
        << QStringList{"Agendamento 1 'Janeiro-Branco': Dia todos -> 3",
                       "Agendamento 1 'Janeiro-Branco': Hora 18 -> 19",
                       "Agendamento 1 'Janeiro-Branco': Cena 'Branco' -> * Desligar"};
    QTest::newRow("scheduler added") << none << Edit([](TImageBuilder& b) {
        b.Scheduler("Madrugada", 255, 255, 255, 3, 0, 255);
    }) << QStringList{"Agendamento 13 'Madrugada': adicionado"};
    QTest::newRow("fixture moved") << none << Edit([](TImageBuilder& b) { b.Fixture(1, "Fix2", 0, 1, 4); })
                                   << QStringList{"Luminária 1 'Fix2': Universo DMX 0 -> 1"};
    QTest::newRow("group named and filled") << none << Edit([](TImageBuilder& b) {
        b.Group(1, "Palco", {0, 2, 9});
    })
                                            << QStringList{"Grupo 1 'Palco': Nome '' -> 'Palco'",
                                                           "Grupo 1 'Palco': luminárias incluídas: 0 'Fix1', 2 'Fix3', "
                                                           "posições livres 9"};
    QTest::newRow("fixture type") << none << Edit([](TImageBuilder& b) { b.Type(0, "RGBW"); })
                                  << QStringList{"Tipo de luminária 0 'RGBW': Canais RGB -> RGBW"};
    QTest::newRow("Art-Net") << none
                             << Edit([](TImageBuilder& b) { b.Image().ZELConfigs.ArtNetOutputUniverses[2] = 0; })
                             << QStringList{"Equipamento: Art-Net do universo 2 não enviado -> 0"};
    QTest::newRow("password") << none << Edit([](TImageBuilder& b) { b.Image().ZELConfigs.PasswordExec[0] ^= 1; })
                              << QStringList{"Equipamento: senha de execução alterada"};
    QTest::newRow("counter") << none << Edit([](TImageBuilder& b) { b.Store().IncreaseBaseVersion(); })
                             << QStringList{"Imagem: Contador de alterações 10 -> 11"};
    QTest::newRow("free slot bytes only") << none << Edit([](TImageBuilder& b) { b.Image().ZELColors[20].Red = 5; })
                                          << QStringList{"Imagem: bytes que as telas não mostram alterados"};
}

void TestConfigDiff::lines() {
    QFETCH(Edit, base);
    QFETCH(Edit, edit);
    QFETCH(QStringList, expected);
    QCOMPARE(diffLines(base, edit), expected);
}

void TestConfigDiff::sameImagesHaveNoLines() {
    TImageBuilder a = RandomImage(7), b = RandomImage(7);
    const TConfigDiff diff = DiffConfigurations(a.Image(), b.Image());
    QVERIFY(diff.IsEmpty());
    QCOMPARE(diff.Summary(), QStringLiteral("Nenhuma alteração"));
}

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
    for (quint32 seed = 1; seed <= 30; ++seed)
        QVERIFY(!DiffConfigurations(RandomImage(seed).Image(), RandomImage(seed + 100).Image()).IsEmpty());
}

void TestConfigDiff::summary() {
    TImageBuilder before = TImageBuilder::Default(), after = TImageBuilder::Default();
    after.DeleteColor(5).DeleteColor(6).DeleteScene(0);
    const TConfigDiff diff = DiffConfigurations(before.Image(), after.Image());
    QCOMPARE(diff.Summary(), QStringLiteral("3 alterações: Cores (2), Cenas (1)"));
    QCOMPARE(diff.changes.at(2).table, TConfigTable::Scenes);
    QCOMPARE(diff.changes.at(2).slot, 0);
}
