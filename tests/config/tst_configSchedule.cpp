// A scheduler's when and what in plain words, in Portuguese and through the English catalogue.

#include "configFixtures.h"
#include "configSchedule.h"
#include "tst_config.h"
#include "uLanguage.h"

#include <QTest>

using namespace zel;
using namespace zelconfig;
using zelrtest::TImageBuilder;

namespace {
// 255 in the day, month or weekday field reads as every.
constexpr int kEvery = 255;
// The same 255 used as a scene number is read as output off, which is shown as "saída desligada"
// and "blackout".
constexpr int kOff = 255;
} // namespace

// Each row holds the raw scheduler bytes and the sentence expected in each language. Weekdays run
// from Monday as 1 to Sunday as 7, and months from January as 1. A day combined with a weekday
// adds an "if it is" clause, and a month on its own puts a comma before the time.
void TestConfigSchedule::words_data() {
    QTest::addColumn<int>("day");
    QTest::addColumn<int>("month");
    QTest::addColumn<int>("weekday");
    QTest::addColumn<int>("hour");
    QTest::addColumn<int>("minute");
    QTest::addColumn<int>("scene");
    QTest::addColumn<QString>("portuguese");
    QTest::addColumn<QString>("english");
    QTest::newRow("every day") << kEvery << kEvery << kEvery << 18 << 0 << 2 << u"todos os dias às 18:00 – Amarelo"_qs
                               << u"every day at 18:00 – Amarelo"_qs;
    QTest::newRow("a month") << kEvery << 7 << kEvery << 18 << 0 << 2 << u"em julho, às 18:00 – Amarelo"_qs
                             << u"in July, at 18:00 – Amarelo"_qs;
    QTest::newRow("a date") << 28 << 12 << kEvery << 23 << 59 << kOff
                            << u"no dia 28 de dezembro às 23:59 – saída desligada"_qs
                            << u"on the 28th of December at 23:59 – blackout"_qs;
    QTest::newRow("a day of every month")
        << 1 << kEvery << kEvery << 0 << 5 << 2 << u"no dia 1 de cada mês às 00:05 – Amarelo"_qs
        << u"on the 1st of every month at 00:05 – Amarelo"_qs;
    QTest::newRow("a weekday") << kEvery << kEvery << 6 << 6 << 0 << 2 << u"aos sábados às 06:00 – Amarelo"_qs
                               << u"on Saturdays at 06:00 – Amarelo"_qs;
    QTest::newRow("Monday is 1") << kEvery << kEvery << 1 << 6 << 0 << 2 << u"às segundas-feiras às 06:00 – Amarelo"_qs
                                 << u"on Mondays at 06:00 – Amarelo"_qs;
    QTest::newRow("weekday of a month") << kEvery << 2 << 7 << 9 << 30 << 2
                                        << u"aos domingos de fevereiro às 09:30 – Amarelo"_qs
                                        << u"on Sundays in February at 09:30 – Amarelo"_qs;
    QTest::newRow("day and weekday") << 13 << kEvery << 5 << 21 << 0 << 2
                                     << u"no dia 13 de cada mês, se for sexta-feira, às 21:00 – Amarelo"_qs
                                     << u"on the 13th of every month, if it is a Friday, at 21:00 – Amarelo"_qs;
    QTest::newRow("date and weekday") << 22 << 3 << 3 << 7 << 0 << 2
                                      << u"no dia 22 de março, se for quarta-feira, às 07:00 – Amarelo"_qs
                                      << u"on the 22nd of March, if it is a Wednesday, at 07:00 – Amarelo"_qs;
    // The unit reads what is outside a field's range as "every", and a scene past the table as off.
    QTest::newRow("out of range reads as every")
        << 32 << 13 << 8 << 12 << 0 << 112 << u"todos os dias às 12:00 – saída desligada"_qs
        << u"every day at 12:00 – blackout"_qs;
    // Zero lies below every field's range and also reads as every.
    QTest::newRow("zero reads as every") << 0 << 0 << 0 << 12 << 0 << 2 << u"todos os dias às 12:00 – Amarelo"_qs
                                         << u"every day at 12:00 – Amarelo"_qs;
    // 31, 12 and 7 are the highest values that are still read as given.
    QTest::newRow("last of each range") << 31 << 12 << 7 << 23 << 59 << 2
                                        << u"no dia 31 de dezembro, se for domingo, às 23:59 – Amarelo"_qs
                                        << u"on the 31st of December, if it is a Sunday, at 23:59 – Amarelo"_qs;
    QTest::newRow("11th, not 11st") << 11 << kEvery << kEvery << 8 << 0 << 2
                                    << u"no dia 11 de cada mês às 08:00 – Amarelo"_qs
                                    << u"on the 11th of every month at 08:00 – Amarelo"_qs;
}

void TestConfigSchedule::words() {
    QFETCH(int, day);
    QFETCH(int, month);
    QFETCH(int, weekday);
    QFETCH(int, hour);
    QFETCH(int, minute);
    QFETCH(int, scene);
    QFETCH(QString, portuguese);
    QFETCH(QString, english);
    // Only scene 2 is named; the scheduler is built by hand and never placed in the image's table.
    TImageBuilder b = TImageBuilder::Default();
    b.Scene(2, QStringLiteral("Amarelo"));
    ZELSCHEDULER s{};
    s.Day = Byte(day);
    s.Month = Byte(month);
    s.DayOfWeek = Byte(weekday);
    s.Hour = Byte(hour);
    s.Minute = Byte(minute);
    s.Scene = Byte(scene);
    // With no translator passed, the Portuguese text is expected.
    QCOMPARE(ScheduleWords(b.Image(), s), portuguese);

    const TLanguage en(QStringLiteral("en"));
    // Makes the test fail here, rather than on the comparison, when the English catalogue did not
    // load.
    QVERIFY(en.HasTable());
    QCOMPARE(ScheduleWords(b.Image(), s, [&en](const QString& text) { return en.GetLang(text); }), english);
    // The program's own door, as the check and the change lists use it.
    zelr::SetTranslation([&en](const QString& text) { return en.GetLang(text); });
    const QString throughProgram = ScheduleWords(b.Image(), s);
    zelr::SetTranslation({});
    QCOMPARE(throughProgram, english);
}

// Builds the expected sentence without the catalogue's help. Hour and minute stay zero from
// value-initialisation, which gives 00:00.
void TestConfigSchedule::everyDayOfTheMonthHasItsEnglishOrdinal() {
    const TLanguage en(QStringLiteral("en"));
    const auto door = [&en](const QString& text) { return en.GetLang(text); };
    for (int day = 1; day <= 31; ++day) {
        ZELSCHEDULER s{};
        s.Day = Byte(day);
        s.Month = kEvery;
        s.DayOfWeek = kEvery;
        // Day is never above 31, so lastTwo is the day itself.
        const int lastTwo = day % 100, last = day % 10;
        // 11, 12 and 13 take "th"; other days take their suffix from the last digit, so 22 gives
        // "22nd", 3 gives "3rd" and 12 gives "12th".
        const char* suffix = (lastTwo >= 11 && lastTwo <= 13) ? "th"
                             : last == 1                      ? "st"
                             : last == 2                      ? "nd"
                             : last == 3                      ? "rd"
                                                              : "th";
        QCOMPARE(ScheduleWhen(s, door),
                 QStringLiteral("on the %1%2 of every month at 00:00").arg(day).arg(QLatin1String(suffix)));
    }
}
