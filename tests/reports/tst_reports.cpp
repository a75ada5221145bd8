// The PDF read back as its reader sees it: pdftotext's words, page by page.

#include "tst_reports.h"

#include "configFixtures.h"
#include "configModel.h"
#include "configReport.h"
#include "configSchedule.h"
#include "designedText.h"
#include "reportPages.h"
#include "uLanguage.h"

#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace zel;
using namespace zelconfig;
using namespace zelreports;
using zelrtest::TImageBuilder;

// Lets the patch test's data table carry builder pointers in a column.
Q_DECLARE_METATYPE(TImageBuilder*)

namespace {

// Every sheet, in the order kReportSheets lists them, for the cases that print the whole report.
const QList<TReportSheet> kAll(std::begin(kReportSheets), std::end(kReportSheets));

// The text of one PDF: the page texts in order, and pdfinfo's summary with page count and page
// size.
struct TPdfText {
    QStringList pages; // pdftotext -layout, one entry per page
    QString info;      // pdfinfo
};

// Writes the PDF into a scratch folder and reads it back with the two tools, allowing each up to
// 60 s. If the file cannot be written, it returns an empty TPdfText, so the callers' page checks
// fail instead of reading stale text.
TPdfText readPdf(const QByteArray& pdf) {
    QTemporaryDir dir;
    QFile file(dir.filePath("report.pdf"));
    if (!file.open(QIODevice::WriteOnly) || file.write(pdf) != pdf.size())
        return {};
    file.close();
    const auto run = [&](const QString& program, const QStringList& args) {
        QProcess p;
        p.start(program, args);
        p.waitForFinished(60000);
        return QString::fromUtf8(p.readAllStandardOutput());
    };
    QString text = run("pdftotext", {"-layout", "-enc", "UTF-8", file.fileName(), "-"});
    // pdftotext ends every page with a form feed; without this chop the split would leave an empty
    // page at the end, and the page counts would be off by one.
    if (text.endsWith('\f'))
        text.chop(1);
    return {text.split('\f'), run("pdfinfo", {file.fileName()})};
}

// Blanks of any length read as one, as a line wraps or a table pads.
QString flat(const QString& text) { return text.simplified(); }

// Names that look like markup or entities, put on three fixtures, a group and a scheduler, so the
// report must print them as plain text.
TImageBuilder outsideNames() {
    TImageBuilder b = TImageBuilder::Default();
    b.Fixture(0, "<b>bold</b>", 0, 0, 1).Fixture(1, "a&amp;b", 0, 0, 4).Fixture(2, "<!--", 0, 0, 7);
    b.Group(0, "<i>grupo", {0, 1, 2});
    b.Scheduler("<table>", 255, 255, 255, 7, 0, 2);
    return b;
}

// The image for the "overlaps" row: the default image plus a type with eight channel letters and
// two more fixtures.
TImageBuilder overlaps() {
    TImageBuilder b = TImageBuilder::Default();
    b.Type(2, "RGBWAUYL");
    b.Fixture(4, "Par A", 0, 0, 2).Fixture(5, "Fim", 2, 3, 509);
    return b;
}

} // namespace

// Fails the run at once when either tool cannot be found, rather than letting every case fail
// later on empty text.
void TestReports::initTestCase() {
    if (QStandardPaths::findExecutable("pdftotext").isEmpty() || QStandardPaths::findExecutable("pdfinfo").isEmpty())
        QFAIL("pdftotext and pdfinfo are needed (Debian poppler-utils; scripts/setup installs it)");
}

void TestReports::pdfHoldsEveryAddressAndSchedule_data() {
    QTest::addColumn<TImageBuilder*>("builder");
    // Static, so the pointers kept in the rows stay valid when the case runs after this function
    // returns.
    static TImageBuilder defaults = TImageBuilder::Default(), full = zelrtest::FullImage(), overlapping = overlaps(),
                         names = outsideNames();
    QTest::newRow("default") << &defaults;
    QTest::newRow("full tables") << &full;
    QTest::newRow("overlaps") << &overlapping;
    QTest::newRow("names from outside") << &names;
}

void TestReports::pdfHoldsEveryAddressAndSchedule() {
    QFETCH(TImageBuilder*, builder);
    const ZELDATA& image = builder->Image();
    // The sheets that hold addresses and schedules: the full image's scenes alone take a thousand pages.
    const TPdfText pdf = readPdf(ReportPdf(image, HeadingOf(image, "a123456789", "2026-12-13 21:30"),
                                           {TReportSheet::Patch, TReportSheet::Schedule}, TPaper::A4));
    QVERIFY(!pdf.pages.isEmpty());
    // Each fixture's line under its universe's heading: the channels, then its number and name.
    int universe = -1;
    QHash<int, int> universeOfLine;
    QStringList lines;
    for (const QString& page : pdf.pages)
        lines += page.split('\n');
    QHash<int, QString> found; // fixture slot -> the line it stands on
    // Takes a single digit, so universes 0 to 9 match; a two-digit universe heading would not be
    // recognised.
    const QRegularExpression universeHeading(QStringLiteral("^\\s*Universo (\\d)\\s*$"));
    // A channel or a channel range, blanks, the fixture's number, then a space and a quote. For
    // example, "  10-13   5 'Par A" gives range "10-13" and number 5.
    const QRegularExpression fixtureLine(QStringLiteral("^\\s*(\\d+(?:-\\d+)?)\\s+(\\d+) '"));
    for (const QString& line : lines) {
        if (const auto m = universeHeading.match(line); m.hasMatch())
            universe = m.captured(1).toInt();
        else if (line.contains("Cenas") && line.trimmed() == "Cenas")
            universe = -1;
        else if (const auto f = fixtureLine.match(line); f.hasMatch() && universe >= 0) {
            // The sheet numbers fixtures from 1, while slots count from 0: number 5 is slot 4.
            const int slot = f.captured(2).toInt() - 1;
            // A fixture slot may appear on only one line of the patch sheet.
            QVERIFY2(!found.contains(slot), qPrintable(line));
            found.insert(slot, QStringLiteral("%1 %2").arg(universe).arg(f.captured(1)));
        }
    }
    const QList<TPatchRow> rows = PatchRows(image);
    for (const TPatchRow& r : rows) {
        if (!r.patched)
            continue;
        // A one-channel fixture prints a single number: first = last = 7 gives "7", and first 1,
        // last 4 gives "1-4".
        const QString range =
            r.first == r.last ? QString::number(r.first) : QStringLiteral("%1-%2").arg(r.first).arg(r.last);
        // An unprinted slot yields an empty string, so the comparison fails and shows the expected
        // line.
        QCOMPARE(found.value(r.slot), QStringLiteral("%1 %2").arg(r.universe).arg(range));
    }
    // Keeps the case from passing with nothing found when no row is patched.
    QVERIFY(!found.isEmpty());
    // Every scheduler in plain words.
    const QString all = flat(pdf.pages.join(' '));
    for (const TScheduleRow& s : ScheduleRows(image)) {
        QVERIFY2(all.contains(flat(s.when)), qPrintable(s.when));
        QVERIFY2(all.contains(flat(s.what)), qPrintable(s.what));
    }
    // Overlapping fixtures are marked.
    for (const TPatchRow& r : rows)
        if (!r.overlaps.isEmpty())
            QVERIFY(all.contains(QStringLiteral("sobrepõe-se a %1").arg(r.overlaps.first() + 1)));
}

// Each paper with the page size as pdfinfo words it.
void TestReports::everyPageCarriesTheUnit_data() {
    QTest::addColumn<int>("paper");
    QTest::addColumn<QString>("size");
    QTest::newRow("A4") << int(TPaper::A4) << "595 x 842 pts (A4)";
    QTest::newRow("Letter") << int(TPaper::Letter) << "612 x 792 pts (letter)";
}

void TestReports::everyPageCarriesTheUnit() {
    QFETCH(int, paper);
    QFETCH(QString, size);
    TImageBuilder b = zelrtest::FullImage();
    WriteFixedText(QStringLiteral("Teatro Municipal"), b.Image().ZELConfigs.Name);
    // The base version is printed in every heading as the change number.
    b.Image().ZELBegin.BaseVersion = 42;
    const TPdfText pdf =
        readPdf(ReportPdf(b.Image(), HeadingOf(b.Image(), "a123456789", "13/12/2026 21:30"),
                          {TReportSheet::Patch, TReportSheet::Schedule, TReportSheet::Device}, TPaper(paper)));
    const QString info = flat(pdf.info);
    QVERIFY2(info.contains("Page size: " + size), qPrintable(info));
    // More than ten pages, so the heading and footer are checked across many page breaks.
    QVERIFY(pdf.pages.size() > 10);
    // The trailing space keeps a count of 1 from matching "Pages: 12".
    QVERIFY2(info.contains(QStringLiteral("Pages: %1 ").arg(pdf.pages.size())), qPrintable(info));
    for (int p = 0; p < pdf.pages.size(); ++p) {
        const QString page = flat(pdf.pages[p]);
        QVERIFY2(page.contains("Teatro Municipal · ZEL ID a123456789 · alteração 42 · 13/12/2026 21:30"),
                 qPrintable(page.left(200)));
        // The footer numbers pages from 1 and gives the total read back from the PDF.
        QVERIFY2(page.contains(QStringLiteral("Página %1 de %2").arg(p + 1).arg(pdf.pages.size())),
                 qPrintable(page.right(200)));
    }
}

void TestReports::namesNeverBecomeMarkup() {
    TImageBuilder b = outsideNames();
    // Prints every sheet with an empty heading.
    const QString text = flat(readPdf(ReportPdf(b.Image(), {}, kAll, TPaper::A4)).pages.join(' '));
    // Each name must come out with its brackets and entities as written, never read as markup.
    for (const char* name : {"<b>bold</b>", "a&amp;b", "<!--", "<i>grupo", "<table>"})
        QVERIFY2(text.contains(QString::fromUtf8(name)), name);
}

void TestReports::readsInEnglish() {
    TLanguage english(QStringLiteral("en"));
    // The lambda holds english by reference; english outlives the call to ReportPdf.
    zelr::SetTranslation([&english](const QString& s) { return english.GetLang(s); });
    TImageBuilder b = TImageBuilder::Default();
    const QString text =
        flat(readPdf(ReportPdf(b.Image(), HeadingOf(b.Image(), {}, {}), kAll, TPaper::Letter)).pages.join(' '));
    // Cleared before any check, because a failing check returns early and would leave the
    // translation on for the cases that follow.
    zelr::SetTranslation({});
    for (const char* words : {"Page 1 of", "change 10", "Universe 0", "every day at 06:00", "blackout", "Fixture"})
        QVERIFY2(text.contains(QString::fromUtf8(words)), words);
    // No Portuguese label may remain once the translation is set.
    QVERIFY2(!text.contains("Página") && !text.contains("Universo"), qPrintable(text.left(300)));
}
