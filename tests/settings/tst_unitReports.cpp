// "Relatórios" in the window: opened from the device menu, a PDF and a CSV file saved where the file
// dialog says, and the choices that cannot make a file turned down before any dialog opens.

#include "configCsv.h"
#include "csvRows.h"
#include "editSession.h"
#include "tst_settings.h"

#include <QCheckBox>
#include <QComboBox>
#include <QProcess>
#include <QTemporaryDir>

using namespace zelrtest;

namespace {

QPushButton* buttonOf(const TfrmMain& w, const char* name) { return childOf<QPushButton>(w.FrameEdit(), name); }

} // namespace

void TestUnitReports::savedFromTheDeviceMenu() {
    UnitSession s(QStringLiteral("127.0.0.96"));
    QVERIFY(s.enterEdit());
    TfrmMain& w = *s.window;
    clickRow(listOf(w), listOf(w)->ItemWithTag(QStringLiteral("reports")));
    QCOMPARE(w.AppEditState(), aesReports);
    QTemporaryDir out;

    // Every sheet as a PDF, by the page's main button.
    s.fileDialogs.answer = out.filePath("palco.pdf");
    QTest::mouseClick(buttonOf(w, "btSave"), Qt::LeftButton);
    QCOMPARE(s.fileDialogs.defaultSuffix, "pdf");
    QVERIFY2(s.fileDialogs.proposedFile.endsWith(kUnitId + ".pdf"), qPrintable(s.fileDialogs.proposedFile));
    QVERIFY(fileBytes(out.filePath("palco.pdf")).startsWith("%PDF"));
    QVERIFY2(s.lastMessage().contains("palco.pdf"), qPrintable(s.lastMessage()));
    QProcess text;
    text.start("pdftotext", {out.filePath("palco.pdf"), "-"});
    QVERIFY(text.waitForFinished(30000));
    const QString words = QString::fromUtf8(text.readAllStandardOutput()).simplified();
    QVERIFY2(words.contains("ZEL ID " + kUnitId) && words.contains("Universo 0") &&
                 words.contains("todos os dias às 06:00"),
             qPrintable(words.left(300)));

    // A CSV file holds one sheet: with every sheet ticked there is nothing to save.
    auto* format = childOf<QComboBox>(w.FrameEdit(), "cbFormat");
    format->setCurrentIndex(2);
    QVERIFY(!buttonOf(w, "btSave")->isEnabled());
    for (const char* other : {"ck_patch", "ck_scenes", "ck_device"})
        childOf<QCheckBox>(w.FrameEdit(), other)->setChecked(false);
    QVERIFY(buttonOf(w, "btSave")->isEnabled());
    s.fileDialogs.answer = out.filePath("agenda.csv");
    QTest::mouseClick(buttonOf(w, "btSave"), Qt::LeftButton);
    QVERIFY2(s.fileDialogs.proposedFile.endsWith(kUnitId + "-schedule.csv"), qPrintable(s.fileDialogs.proposedFile));
    QCOMPARE(fileBytes(out.filePath("agenda.csv")), zelconfig::ScheduleCsv(w.Data().Data));
    QCOMPARE(CsvRows(fileBytes(out.filePath("agenda.csv"))).size(), zel::usedCount(w.Data().Data.ZELSchedulers) + 1);

    // No sheet, no report of any kind.
    childOf<QCheckBox>(w.FrameEdit(), "ck_schedule")->setChecked(false);
    format->setCurrentIndex(0);
    QVERIFY(!buttonOf(w, "btSave")->isEnabled());
    QVERIFY(!buttonOf(w, "btPrint")->isEnabled());
}

// A file that cannot be written is told, and nothing is left in its place.
void TestUnitReports::unwritableTargetTold() {
    UnitSession s(QStringLiteral("127.0.0.97"));
    QVERIFY(s.enterEdit());
    TfrmMain& w = *s.window;
    QVERIFY(w.SetAppEditState(aesReports));
    QTemporaryDir out;
    s.fileDialogs.answer = out.filePath("missing/palco.pdf");
    QTest::mouseClick(buttonOf(w, "btSave"), Qt::LeftButton);
    QVERIFY2(s.lastMessage().contains("missing/palco.pdf"), qPrintable(s.lastMessage()));
    QCOMPARE(QDir(out.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), QStringList());
}
