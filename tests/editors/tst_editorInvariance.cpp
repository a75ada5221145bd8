// Every editor, opened on an entry and saved without a change, leaves the image byte for byte as
// it was: over the factory image, a full image and an image of values no editor would write.

#include "tst_editorInvariance.h"

#include "configFixtures.h"
#include "editSession.h"
#include "fixedText.h"

#include <QCheckBox>
#include <QPushButton>

#include <functional>

using namespace zelrtest;
using namespace zel;

Q_DECLARE_METATYPE(std::function<void(zelrtest::TImageBuilder&)>)

namespace {

using Shape = std::function<void(TImageBuilder&)>;

const QString kWork = QStringLiteral("work");

// Every table at its limit, as a busy installation fills it.
void fullImage(TImageBuilder& b) {
    for (int t = 0; t < kFixtureTypeCount; ++t)
        b.Type(t, QStringLiteral("RGBWAUYLDSEPVCTX").left(t + 1));
    for (int c = 0; c < kColorCount; ++c)
        b.Color(c, QStringLiteral("Cor %1").arg(c), c * 4, 255 - c, c, c % 7);
    for (int f = 0; f < kFixtureCount; ++f)
        b.Fixture(f, QStringLiteral("Lum %1").arg(f), f % kFixtureTypeCount, f / 80, 1 + (f % 80) * 6);
    for (int g = 0; g < kGroupCount; ++g) {
        b.Group(g, QStringLiteral("Grupo %1").arg(g), {});
        for (int f = g; f < kFixtureCount; f += kGroupCount)
            setMember(b.Image().ZELGroups[g], f, true);
    }
    for (int s = 0; s < kSceneCount; ++s) {
        b.Scene(s, QStringLiteral("Cena %1").arg(s), 0); // step time 0, as the factory scenes hold
        for (int step = 1; step < kStepCount; ++step)
            b.AddStep(s, step % 3);
        for (int step = 0; step < kStepCount; ++step)
            for (int p = 0; p < kPartCount; ++p) {
                if (p > 0)
                    b.AddPart(s, step);
                b.PartPaints(s, step, p, {(s + p) % kColorCount, (step * 7) % kColorCount}, {p, 8 + step});
                ZELSCENEPART& part = b.Part(s, step, p);
                part.Effect = Byte((s + step + p) % 6);
                part.ColorTime = Byte(p % 2); // 0 where the editor's field starts at 1
                part.FadeTime = Byte(step);
            }
    }
    for (int k = 0; k < kSchedulerCount - 13; ++k)
        b.Scheduler(QStringLiteral("Agenda %1").arg(k), 1 + k % 31, 1 + k % 12, 1 + k % 7, k % 24, k % 60,
                    k % kSceneCount);
}

// Values the editors never write but a unit or another program may hold.
void edgeValues(TImageBuilder& b) {
    ZELDATA& d = b.Image();
    d.ZELColors[0].Name[6] = 0, d.ZELColors[0].Name[7] = 'q'; // a byte after the name's end
    d.ZELFixtureTypes[0].ChannelCount = 5;                    // more channels than letters
    b.Type(2, QStringLiteral("RGBZ?"));                       // letters outside the legend
    d.ZELFixtures[1].FixtureType = 6;                         // a free type
    setFixtureAddress(d.ZELFixtures[2], 0);                   // no channel at all
    setFixtureAddress(d.ZELFixtures[3], 5000);                // past the last universe
    d.ZELFixtures[0].Name[11] = 'z';
    ZELSCENE& s0 = d.ZELScenes[0];
    s0.Id = 9;
    s0.Steps[0].Parts[0].Effect = 9;
    s0.Steps[0].Parts[0].Colors[1] = kNoColor, s0.Steps[0].Parts[0].Colors[2] = 3; // a gap
    s0.Name[16] = 'x';
    d.ZELScenes[1].StepCount = 0;
    d.ZELScenes[2].Steps[0].PartCount = 0;
    d.ZELScenes[3].StepCount = 12;
    d.ZELScenes[4].Steps[0].PartCount = 9;
    d.ZELScenes[5].StepFade = 255;
    ZELSCHEDULER* k = d.ZELSchedulers;
    k[0].Hour = 24, k[1].Minute = 60, k[2].Day = 0, k[3].Month = 13, k[4].DayOfWeek = 8;
    k[5].Scene = 200;
    k[6].Scene = 60; // a free scene
    k[7].Name[20] = 'w';
    k[8].Spare[1] = 4;
    setMember(d.ZELGroups[3], 600, true); // a free slot in a named group
    d.ZELGroupNames[4][14] = 'y';
}

struct WorkSession : BackupSession {
    explicit WorkSession(const QByteArray& image) {
        QFile file(backupFile(kWork));
        if (file.open(QIODevice::WriteOnly))
            file.write(image);
        file.close();
        openBackup(kWork);
    }
};

QList<int> slotsToOpen(const TItemList* list, bool sample) {
    QList<int> opened;
    for (int row = 0; row < list->count(); ++row)
        if (!sample || row < 3 || row == list->count() - 1 || row % 29 == 0)
            opened.append(TItemList::Tag(list->item(row)).toInt());
    return opened;
}

void press(const TfrmMain& w, const char* name) {
    auto* button = childOf<QPushButton>(w.FrameEdit(), name);
    QVERIFY2(button, name);
    QTest::mouseClick(button, Qt::LeftButton);
}

// The scenes editor shows every step and part it can before the save.
void walkScene(const TfrmMain& w) {
    auto* nextStep = childOf<QPushButton>(w.FrameEdit(), "btStepNext");
    auto* nextPart = childOf<QPushButton>(w.FrameEdit(), "btPartNext");
    for (int step = 0; step < kStepCount; ++step) {
        for (int part = 0; part < kPartCount && nextPart->isEnabled(); ++part)
            QTest::mouseClick(nextPart, Qt::LeftButton);
        if (!nextStep->isEnabled())
            break;
        QTest::mouseClick(nextStep, Qt::LeftButton);
    }
    // The colours and groups of the part on screen, opened and left as they were.
    press(w, "btPartColors");
    QCOMPARE(w.AppEditState(), aesItemScenesColors);
    clickTool(w, "btCancel");
    press(w, "btPartFixtureGroup");
    QCOMPARE(w.AppEditState(), aesItemScenesGroups);
    clickTool(w, "btCancel");
    QCOMPARE(w.AppEditState(), aesItemScenes);
}

QString firstDifference(const QByteArray& before, const QByteArray& after) {
    for (int i = 0; i < kImageSize; ++i)
        if (before.at(i) != after.at(i))
            return QStringLiteral("offset %1: %2 -> %3").arg(i).arg(quint8(before.at(i))).arg(quint8(after.at(i)));
    return {};
}

} // namespace

void TestEditorInvariance::savingWithoutAChangeKeepsEveryByte_data() {
    QTest::addColumn<Shape>("shape");
    QTest::addColumn<bool>("sample"); // a full table is opened at a sample of its entries
    QTest::newRow("factory image") << Shape([](TImageBuilder&) {}) << false;
    QTest::newRow("full image") << Shape(fullImage) << true;
    QTest::newRow("edge values") << Shape(edgeValues) << false;
}

void TestEditorInvariance::savingWithoutAChangeKeepsEveryByte() {
    QFETCH(Shape, shape);
    QFETCH(bool, sample);
    TImageBuilder b = TImageBuilder::Default();
    shape(b);
    const QByteArray image = b.Bytes();
    WorkSession s(image);
    TfrmMain& w = *s.window;
    QCOMPARE(firstDifference(image, imageBytes(w.Data())), QString());

    const struct {
        const char* name;
        TAppEditState list;
        TAppEditState item;
    } editors[] = {
        {"fixture types", aesListFixtureTypes, aesItemFixtureTypes},
        {"colours", aesListColors, aesItemColors},
        {"fixtures", aesListFixtures, aesItemFixtures},
        {"scenes", aesListScenes, aesItemScenes},
        {"schedulers", aesListScheduler, aesItemScheduler},
    };
    for (const auto& editor : editors) {
        w.SetAppEditState(aesMenu2);
        w.SetAppEditState(editor.list);
        for (int slot : slotsToOpen(listOf(w), sample)) {
            clickRow(listOf(w), listOf(w)->ItemWithTag(QString::number(slot)));
            QCOMPARE(w.AppEditState(), editor.item);
            if (editor.item == aesItemScenes)
                walkScene(w);
            clickTool(w, "btSave");
            QCOMPARE(w.AppEditState(), editor.list);
            QVERIFY2(imageBytes(w.Data()) == image, qPrintable(QStringLiteral("%1 %2: %3")
                                                                   .arg(QLatin1String(editor.name))
                                                                   .arg(slot)
                                                                   .arg(firstDifference(image, imageBytes(w.Data())))));
        }
    }

    // The group names, and every group's members, opened and saved.
    w.SetAppEditState(aesMenu2);
    w.SetAppEditState(aesListGroups);
    for (int g = 0; g < kGroupCount; ++g) {
        QTest::mouseClick(childOf<QPushButton>(w.FrameEdit(), QString("listButton%1").arg(g).toLatin1()),
                          Qt::LeftButton);
        QCOMPARE(w.AppEditState(), aesItemGroups);
        clickTool(w, "btSave");
        QCOMPARE(w.AppEditState(), aesListGroups);
        QVERIFY2(
            imageBytes(w.Data()) == image,
            qPrintable(
                QStringLiteral("members of group %1: %2").arg(g).arg(firstDifference(image, imageBytes(w.Data())))));
    }
    clickTool(w, "btSave");
    QVERIFY2(imageBytes(w.Data()) == image,
             qPrintable(QStringLiteral("group names: %1").arg(firstDifference(image, imageBytes(w.Data())))));

    w.SetAppEditState(aesMenu2);
    w.SetAppEditState(aesListScheduler);
    QTest::mouseClick(childOf<QPushButton>(w.FrameEdit(), "btAction"), Qt::LeftButton);
    QCOMPARE(w.AppEditState(), aesItemSchedulerOrder);
    clickTool(w, "btSave");
    QVERIFY2(imageBytes(w.Data()) == image,
             qPrintable(QStringLiteral("scheduler order: %1").arg(firstDifference(image, imageBytes(w.Data())))));
    // Nothing was sent or written: the backup file is the image as it was.
    QCOMPARE(fileBytes(s.backupFile(kWork)), image);
}

void TestEditorInvariance::movingColoursKeepsTheOtherFields() {
    // The factory scenes hold step time 0 and colour change 0, which the fields show as 1.
    WorkSession s(TImageBuilder::Default().Bytes());
    TfrmMain& w = *s.window;
    const ZELSCENE before = w.Data().Data.ZELScenes[2];
    QCOMPARE(before.Steps[0].StepTime, Byte(0));
    w.SetAppEditState(aesMenu2);
    w.SetAppEditState(aesListScenes);
    clickRow(listOf(w), listOf(w)->ItemWithTag("2"));
    press(w, "btPartColors");
    TItemList* chosen = childOf<TItemList>(w.FrameEdit(), "lst2");
    QVERIFY(chosen && chosen->count() >= 2);
    chosen->setCurrentRow(1);
    press(w, "btUp");
    clickTool(w, "btCancel");
    clickTool(w, "btSave");
    const ZELSCENE& after = w.Data().Data.ZELScenes[2];
    QCOMPARE(after.Steps[0].Parts[0].Colors[0], before.Steps[0].Parts[0].Colors[1]);
    QCOMPARE(after.Steps[0].StepTime, before.Steps[0].StepTime);
    QCOMPARE(after.Steps[0].Parts[0].ColorTime, before.Steps[0].Parts[0].ColorTime);
}
