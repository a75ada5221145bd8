/*
 * Tests CheckConfiguration, the consistency check over a configuration image. Each row of findings
 * starts from the default image, which yields no finding, and applies editor-like edits through
 * TImageBuilder. It then compares every finding, rendered as a prefix, a place and a text, with
 * the exact expected lines. The remaining cases check the fields and order of the findings. They
 * also check that NewFindings keeps only findings missing from an earlier list, and that place
 * names pass through the hook set by zelr::SetTranslation.
 */
#include "configCheck.h"
#include "configFixtures.h"
#include "designedText.h"
#include "passwordDigest.h"
#include "tst_config.h"

#include <QTest>

#include <functional>

using namespace zel;
using namespace zelconfig;
using namespace zelrtest;

namespace {
using Edit = std::function<void(TImageBuilder&)>;

// Every group index from 0 to 15. PartPaints puts groups 0 to 7 in the bits of GroupsLow and
// groups 8 to 15 in GroupsHigh (bit g % 8), so this list sets all sixteen bits.
const std::initializer_list<int> kAllGroups = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15};

// Renders the findings in the order CheckConfiguration returns them: "E " for an error and "W "
// for any other level, then Place(), a colon and the text. For example, an error on fixture slot 4
// named 'Fim' begins "E Luminária 5 'Fim': ".
QStringList findingLines(const ZELDATA& image) {
    QStringList lines;
    for (const TConfigFinding& f : CheckConfiguration(image))
        lines.append((f.level == TFindingLevel::Error ? QStringLiteral("E ") : QStringLiteral("W ")) + f.Place() +
                     QStringLiteral(": ") + f.text);
    return lines;
}
} // namespace

// Each row edits the default image, which has no finding, into a small image with one fault.
void TestConfigCheck::findings_data() {
    // Each row holds an edit on the builder and the exact lines it must produce. An empty list
    // means the edit must leave the image without findings, which pins down the edge beside each
    // faulty row.
    QTest::addColumn<Edit>("edit");
    QTest::addColumn<QStringList>("expected");
    // Fixture slot 1 moves to universe 0 channel 3. The text shows that type 0 spans three
    // channels (3 to 5) and overlaps slot 0, so the later fixture is reported and the earlier one
    // is named.
    QTest::newRow("overlapping channels")
        << Edit([](TImageBuilder& b) { b.Fixture(1, "Fix2", 0, 0, 3); })
        << QStringList{"E Luminária 2 'Fix2': os canais 3 a 5 do universo 0 se sobrepõem aos da luminária 1 'Fix1'"};
    // The same channel numbers in another universe are a different address range, so there is no
    // overlap.
    QTest::newRow("same channels, other universe")
        << Edit([](TImageBuilder& b) { b.Fixture(1, "Fix2", 0, 1, 1); }) << QStringList{};
    // Type 1 gets twelve letters, so a fixture at channel 2 covers 2 to 13. Only the first fixture
    // it overlaps is named; the others are counted, here "e de mais 3".
    QTest::newRow("one fixture over three")
        << Edit([](TImageBuilder& b) { b.Type(1, "RGBWRGBWRGBW").Fixture(4, "Barra", 1, 0, 2); })
        << QStringList{"E Luminária 5 'Barra': os canais 2 a 13 do universo 0 se sobrepõem aos da luminária 1 'Fix1' e "
                       "de mais 3"};
    // Channel 511 plus three channels ends at 513, past the 512 channels of a universe.
    QTest::newRow("past channel 512") << Edit([](TImageBuilder& b) {
        b.Fixture(4, "Fim", 0, 0, 511);
    }) << QStringList{"E Luminária 5 'Fim': os canais vão de 511 a 513, além do canal 512 do universo 0"};
    // Here the channels are 510, 511 and 512, so ending exactly on 512 is allowed: the bound is
    // inclusive.
    QTest::newRow("ends on channel 512") << Edit([](TImageBuilder& b) { b.Fixture(4, "Fim", 0, 0, 510); })
                                         << QStringList{};
    // Type slot 3 holds no type in the default image. The message counts it from one, as type 4.
    QTest::newRow("free fixture type") << Edit([](TImageBuilder& b) { b.Fixture(4, "Sem tipo", 3, 1, 1); })
                                       << QStringList{"E Luminária 5 'Sem tipo': o tipo de luminária 4 não existe"};
    // Members 7 and 8 are free fixture slots; the warning lists them counted from one as the range
    // 8-9. Member 0 is a used fixture and is not mentioned.
    QTest::newRow("free fixture in a group") << Edit([](TImageBuilder& b) {
        b.Group(1, "Palco", {0, 7, 8});
    })
                                             << QStringList{"W Grupo 2 'Palco': inclui posições de luminárias livres "
                                                            "(8-9): uma luminária criada ali entra no grupo"};
    // An empty colour list leaves every entry of Colors at kNoColor after PartPaints clears them,
    // which is an error.
    QTest::newRow("part without colours") << Edit([](TImageBuilder& b) { b.PartPaints(1, 0, 0, {}, kAllGroups); })
                                          << QStringList{"E Cena 2 'Branco': passo 1 parte 1: não tem cores"};
    // Colour 9 exists and colour 20 does not. Only the missing one is reported, shown as 21.
    QTest::newRow("free colour") << Edit([](TImageBuilder& b) {
        b.PartPaints(1, 0, 0, {9, 20}, kAllGroups);
    }) << QStringList{"E Cena 2 'Branco': passo 1 parte 1: usa a cor 21, que não existe"};
    // Group 3 is unnamed and empty in the default image, so painting it warns, shown as group 4
    // ''. Group 0 gives nothing.
    QTest::newRow("empty group") << Edit([](TImageBuilder& b) {
        b.PartPaints(1, 0, 0, {9}, {0, 3});
    }) << QStringList{"W Cena 2 'Branco': passo 1 parte 1: pinta o grupo 4 '', que não tem luminárias"};
    // With no group bit set, the part paints nothing; this is a warning, not an error.
    QTest::newRow("no group") << Edit([](TImageBuilder& b) { b.PartPaints(1, 0, 0, {9}, {}); })
                              << QStringList{"W Cena 2 'Branco': passo 1 parte 1: não pinta grupo algum"};
    // Clearing scene 10 leaves scheduler slot 11, shown as 12, pointing at a scene that no longer
    // exists. The scheduler record itself is untouched.
    QTest::newRow("scheduler of a free scene")
        << Edit([](TImageBuilder& b) { b.DeleteScene(10); })
        << QStringList{"E Agendamento 12 'Novembro-Azul': inicia a cena 11, que não existe"};
    // Scene 0 gets a second step of 2 s. A step fade of 2 s then exceeds step 1's 1 s but not step
    // 2's 2 s, so only step 1 is named.
    QTest::newRow("step fade longer than the step")
        << Edit([](TImageBuilder& b) { b.AddStep(0, 2).PartPaints(0, 1, 0, {0}, kAllGroups).StepFade(0, 2); })
        << QStringList{"W Cena 1 'RGB Teste': o fade entre os passos (2 s) é maior que o tempo do passo 1 (1 s)"};
    // A one-step scene has no transition between steps, so even a 9 s step fade gives no finding.
    QTest::newRow("step fade of a one-step scene") << Edit([](TImageBuilder& b) { b.StepFade(0, 9); }) << QStringList{};
    // Effect 2 with a 4 s fade against a 3 s colour time means the fade is longer than the colour
    // change it blends.
    QTest::newRow("colour fade longer than the change")
        << Edit([](TImageBuilder& b) {
               ZELSCENEPART& p = b.Part(2, 0, 0);
               p.Effect = 2, p.FadeTime = 4, p.ColorTime = 3;
           })
        << QStringList{"W Cena 3 'Roxo/Laranja': passo 1 parte 1: o fade entre as cores (4 s) é maior que a troca das "
                       "cores (3 s)"};
    // The default image uses scheduler slots 0 to 12, so Scheduler appends at slot 13, which every
    // scheduler row below shows as 'Agendamento 14'. The 31st of February never occurs, so this is
    // an error.
    QTest::newRow("31 February")
        << Edit([](TImageBuilder& b) { b.Scheduler("Nunca", 31, 2, 255, 20, 0, 255); })
        << QStringList{"E Agendamento 14 'Nunca': no dia 31 de fevereiro às 20:00: essa data não existe, então este "
                       "agendamento nunca dispara"};
    // The 29th of February still fires in leap years, so it only warns, unlike the 31st above.
    QTest::newRow("29 February")
        << Edit([](TImageBuilder& b) { b.Scheduler("Bissexto", 29, 2, 255, 20, 0, 255); })
        << QStringList{"W Agendamento 14 'Bissexto': no dia 29 de fevereiro às 20:00: essa data só vem em anos "
                       "bissextos"};
    QTest::newRow("hour 24") << Edit([](TImageBuilder& b) { b.Scheduler("Tarde", 255, 255, 255, 24, 0, 1); })
                             << QStringList{"E Agendamento 14 'Tarde': o horário 24:00 não existe: este agendamento "
                                            "nunca dispara"};
    QTest::newRow("minute 60") << Edit([](TImageBuilder& b) { b.Scheduler("Tarde", 255, 255, 255, 3, 60, 1); })
                               << QStringList{"E Agendamento 14 'Tarde': o horário 3:60 não existe: este agendamento "
                                              "nunca dispara"};
    QTest::newRow("day 0") << Edit([](TImageBuilder& b) { b.Scheduler("Tarde", 0, 255, 255, 3, 17, 1); })
                           << QStringList{"W Agendamento 14 'Tarde': o dia 0 não existe (1 a 31): o ZEL o lê como "
                                          "\"todos\""};
    QTest::newRow("month 13") << Edit([](TImageBuilder& b) { b.Scheduler("Tarde", 255, 13, 255, 3, 17, 1); })
                              << QStringList{"W Agendamento 14 'Tarde': o mês 13 não existe (1 a 12): o ZEL o lê como "
                                             "\"todos\""};
    QTest::newRow("weekday 0") << Edit([](TImageBuilder& b) { b.Scheduler("Tarde", 255, 255, 0, 3, 17, 1); })
                               << QStringList{"W Agendamento 14 'Tarde': o dia da semana 0 não existe (1 a 7): o ZEL "
                                              "o lê como \"todos\""};
    QTest::newRow("weekday 8") << Edit([](TImageBuilder& b) { b.Scheduler("Tarde", 255, 255, 8, 3, 17, 1); })
                               << QStringList{"W Agendamento 14 'Tarde': o dia da semana 8 não existe (1 a 7): o ZEL "
                                              "o lê como \"todos\""};
    // Scene value 112 is one past the last scene. The message counts it from one as 113 and says
    // the scheduler switches the output off instead.
    QTest::newRow("scene 112 means off") << Edit([](TImageBuilder& b) {
        b.Scheduler("Tarde", 255, 255, 255, 3, 17, 112);
    }) << QStringList{"W Agendamento 14 'Tarde': a cena 113 não existe (1 a 112): este agendamento desliga a saída"};
    // Blanking the name of slot 5 frees it inside the packed table. The error is filed on slot 6,
    // the used entry right after the gap.
    QTest::newRow("gap in the schedulers")
        << Edit([](TImageBuilder& b) { ClearFixedBytes(b.Image().ZELSchedulers[5].Name); })
        << QStringList{"E Agendamento 7 'Junho-Verm/Laranja': a posição 6, antes dele, está livre: a lista de "
                       "agendamentos deve "
                       "ser contínua, e o ZEL pode parar de ler na posição livre"};
    // A step count of 0 or 9 lies outside the valid range of 1 to 8.
    QTest::newRow("scene without steps") << Edit([](TImageBuilder& b) { b.Image().ZELScenes[1].StepCount = 0; })
                                         << QStringList{"E Cena 2 'Branco': diz ter 0 passos; uma cena tem de 1 a 8"};
    // Step 0 is copied into every other step first, so the count of 9 is the only fault in this
    // row.
    QTest::newRow("nine steps") << Edit([](TImageBuilder& b) {
        ZELSCENE& scene = b.Image().ZELScenes[1];
        for (int s = 1; s < kStepCount; ++s)
            scene.Steps[s] = scene.Steps[0];
        scene.StepCount = 9;
    }) << QStringList{"E Cena 2 'Branco': diz ter 9 passos; uma cena tem de 1 a 8"};
    QTest::newRow("step without parts") << Edit([](TImageBuilder& b) {
        b.Image().ZELScenes[1].Steps[0].PartCount = 0;
    }) << QStringList{"E Cena 2 'Branco': o passo 1 diz ter 0 partes; um passo tem de 1 a 6"};
    // Part 0 is copied into every other part first, so a PartCount of 7 against the limit of 6 is
    // the only fault.
    QTest::newRow("seven parts") << Edit([](TImageBuilder& b) {
        ZELSCENESTEP& step = b.Image().ZELScenes[1].Steps[0];
        for (int p = 1; p < kPartCount; ++p)
            step.Parts[p] = step.Parts[0];
        step.PartCount = 7;
    }) << QStringList{"E Cena 2 'Branco': o passo 1 diz ter 7 partes; um passo tem de 1 a 6"};
    // Scene slot 1 must store Id 1. Id 2 is shown counted from one as 3, the scene a start by
    // number would reach.
    QTest::newRow("scene number not its slot")
        << Edit([](TImageBuilder& b) { b.Image().ZELScenes[1].Id = 2; })
        << QStringList{"E Cena 2 'Branco': o número gravado na cena é 3, não 2: a lista de cenas iniciaria outra "
                       "cena"};
    // Effects run from 0 to 5, so 6 is an error.
    QTest::newRow("effect 6") << Edit([](TImageBuilder& b) { b.Part(1, 0, 0).Effect = 6; })
                              << QStringList{"E Cena 2 'Branco': passo 1 parte 1: o efeito 6 não existe (0 a 5)"};
    // Copying colour entry 0 to entry 2 leaves entry 1 empty between two colours, as the warning
    // shows.
    QTest::newRow("gap in the colour list") << Edit([](TImageBuilder& b) {
        ZELSCENEPART& p = b.Part(1, 0, 0);
        p.Colors[2] = p.Colors[0];
    }) << QStringList{"W Cena 2 'Branco': passo 1 parte 1: a lista de cores tem posições vazias entre as cores"};
    // Any format version other than the one the program uses is an error.
    QTest::newRow("format version") << Edit([](TImageBuilder& b) { b.Image().ZELBegin.ZELVersion = 1; })
                                    << QStringList{"E Configuração: o formato da configuração (versão 1) não é o que o "
                                                   "Orvanta ZEL e este programa usam (0)"};
    // The start revision (10 in the default image) and the end revision must match. A difference
    // means the image is incomplete.
    QTest::newRow("markers differ") << Edit([](TImageBuilder& b) { b.Image().ZELEnd.BaseVersion = 9; })
                                    << QStringList{
                                           "E Configuração: a configuração está incompleta: a revisão do início "
                                           "(10) e a do fim (9) diferem"};
    // Upper-case hex is refused like a plain password, since the check wants exactly 32 lower-case
    // hex digits.
    QTest::newRow("upper-case digest")
        << Edit([](TImageBuilder& b) {
               WriteFixedText(QString::fromLatin1(PasswordDigest(QStringLiteral("x")).toUpper()),
                              b.Image().ZELConfigs.PasswordAdmin);
           })
        << QStringList{"E Equipamento: a senha do administrador não está gravada como um resumo MD5 (32 dígitos "
                       "hexadecimais minúsculos): nenhuma senha entraria"};
    QTest::newRow("plain password")
        << Edit([](TImageBuilder& b) { WriteFixedText(QStringLiteral("qarbeno"), b.Image().ZELConfigs.PasswordExec); })
        << QStringList{"E Equipamento: a senha de usuário apenas execução não está gravada como um resumo MD5 (32 "
                       "dígitos hexadecimais minúsculos): nenhuma senha entraria"};
    // Output universes run from 0 to 7, so 8 is an error.
    QTest::newRow("output universe 8") << Edit([](TImageBuilder& b) {
        b.Image().ZELConfigs.PhisicalOutputUniverses[1] = 8;
    }) << QStringList{"E Equipamento: a saída DMX 1 envia o universo 8, que não existe (0 a 7)"};
    // 'Z' and 'z' are outside the channel legend. The type still works, so this only warns.
    QTest::newRow("letters outside the legend") << Edit([](TImageBuilder& b) { b.Type(1, "RGBZz"); })
                                                << QStringList{"W Tipo de luminária 2 'RGBZz': as letras \"Zz\" não "
                                                               "estão na legenda: esses canais não fazem nada"};
    // ChannelCount is raised to 5 after Type wrote 3, so two channels have no letter.
    QTest::newRow("fewer letters than channels")
        << Edit([](TImageBuilder& b) { b.Type(2, "RGB").Image().ZELFixtureTypes[2].ChannelCount = 5; })
        << QStringList{"W Tipo de luminária 3 'RGB': tem 5 canais mas 3 letras: os canais sem letra não fazem nada"};
    // Removing fixture slot 2 from every group gives two warnings. Fixture 3 is lit by no scene,
    // and group 0, which gives no finding in the default image, is now warned about its free slots
    // 5-640.
    QTest::newRow("fixture in no group")
        << Edit([](TImageBuilder& b) {
               for (int g = 0; g < kGroupCount; ++g)
                   setMember(b.Image().ZELGroups[g], 2, false);
           })
        << QStringList{
               "W Luminária 3 'Fix3': não está em grupo algum: nenhuma cena a acende",
               "W Grupo 1 'Todas': inclui posições de luminárias livres (5-640): uma luminária criada ali entra "
               "no grupo"};
    // Month 7 at 06:00 can coincide with scheduler slot 0, which fires every day at 06:00. The
    // warning goes on the later entry and names the earlier one.
    QTest::newRow("same minute as every day")
        << Edit([](TImageBuilder& b) { b.Scheduler("Manhã", 255, 7, 255, 6, 0, 5); })
        << QStringList{"W Agendamento 14 'Manhã': pode disparar no mesmo minuto que o agendamento 1 'Off' (todos os "
                       "dias às 06:00); a ordem da lista decide"};
    // The same minute in different months, or on different weekdays in the next row, can never
    // coincide.
    QTest::newRow("same minute, other months") << Edit([](TImageBuilder& b) {
        b.Scheduler("Jan", 255, 1, 255, 7, 0, 1).Scheduler("Fev", 255, 2, 255, 7, 0, 1);
    }) << QStringList{};
    QTest::newRow("same minute, other weekday") << Edit([](TImageBuilder& b) {
        b.Scheduler("Seg", 255, 255, 1, 7, 0, 1).Scheduler("Ter", 255, 255, 2, 7, 0, 1);
    }) << QStringList{};
    // A scheduler every day at 12:00 shares its minute with no other entry, so it gives no
    // finding.
    QTest::newRow("every day is intended")
        << Edit([](TImageBuilder& b) { b.Scheduler("Meio-dia", 255, 255, 255, 12, 0, 1); }) << QStringList{};
    // Colour 12 reuses the name of colour slot 2. The warning goes on the later slot, and the
    // earlier slot is counted from one as 3.
    QTest::newRow("name used twice") << Edit([](TImageBuilder& b) { b.Color(12, "Azul", 0, 0, 250); })
                                     << QStringList{"W Cor 13 'Azul': o nome também é usado na posição 3"};
}

// Each row starts from a fresh default image, so edits never carry over. On a mismatch, the actual
// lines are printed one per line.
void TestConfigCheck::findings() {
    QFETCH(Edit, edit);
    QFETCH(QStringList, expected);
    TImageBuilder b = TImageBuilder::Default();
    edit(b);
    const QStringList lines = findingLines(b.Image());
    QVERIFY2(lines == expected, qPrintable(lines.join(QLatin1Char('\n'))));
}

// This is the baseline that every findings row relies on: the default image must give no line.
void TestConfigCheck::defaultImageHasNoFindings() {
    QCOMPARE(findingLines(TImageBuilder::Default().Image()), QStringList{});
}

// The fixture error comes before the colour warning. Each finding carries its table, its
// zero-based slot and its entry name beside the rendered text.
void TestConfigCheck::findingNamesEntryAndOrder() {
    TImageBuilder b = TImageBuilder::Default();
    b.Color(12, "Azul", 0, 0, 250).Fixture(4, "Fim", 0, 0, 511);
    const QList<TConfigFinding> findings = CheckConfiguration(b.Image());
    QCOMPARE(findings.size(), 2);
    QCOMPARE(findings[0].level, TFindingLevel::Error); // errors first
    QCOMPARE(findings[0].table, TConfigTable::Fixtures);
    QCOMPARE(findings[0].slot, 4);
    QCOMPARE(findings[0].name, QStringLiteral("Fim"));
    QCOMPARE(findings[1].table, TConfigTable::Colors);
    QCOMPARE(findings[1].slot, 12);
}

// NewFindings(before, after) keeps the findings of after that are not in before. Adding a
// duplicate colour name after the fixture fault therefore yields only the colour finding, and
// comparing a list with itself yields nothing.
void TestConfigCheck::newFindingsAfterASave() {
    TImageBuilder b = TImageBuilder::Default();
    b.Fixture(4, "Fim", 0, 0, 511);
    const QList<TConfigFinding> before = CheckConfiguration(b.Image());
    b.Color(12, "Azul", 0, 0, 250);
    const QList<TConfigFinding> added = NewFindings(before, CheckConfiguration(b.Image()));
    QCOMPARE(added.size(), 1);
    QCOMPARE(added[0].table, TConfigTable::Colors);
    QVERIFY(NewFindings(before, before).isEmpty());
}

// The hook translates only the word "Cor" of the place and leaves the entry name alone. It is
// reset with an empty function right after the one call, so later tests see the Portuguese text
// again, as the last comparison checks.
void TestConfigCheck::textsPassThroughTheTranslator() {
    TImageBuilder b = TImageBuilder::Default();
    b.Color(12, "Azul", 0, 0, 250);
    zelr::SetTranslation(
        [](const QString& text) { return text == QLatin1String("Cor") ? QStringLiteral("Color") : text; });
    // value(0) gives a default-constructed finding instead of failing if the list is empty.
    const QString place = CheckConfiguration(b.Image()).value(0).Place();
    zelr::SetTranslation({});
    // Slot 12 is the thirteenth colour, as the screens count.
    QCOMPARE(place, QStringLiteral("Color 13 'Azul'"));
    QCOMPARE(CheckConfiguration(b.Image()).value(0).Place(), QStringLiteral("Cor 13 'Azul'"));
}
