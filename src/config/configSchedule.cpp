#include "configSchedule.h"

#include "configModel.h"
#include "designedText.h"

using namespace zel;

namespace zelconfig {

namespace {

// Each day as the phrases name it ("dia 28", "the 28th"): English needs the ordinal's ending, which
// only a whole phrase per day can carry through the catalogue.
constexpr const char* kDays[31] = {
    zelr::Mark("dia 1"),  zelr::Mark("dia 2"),  zelr::Mark("dia 3"),  zelr::Mark("dia 4"),  zelr::Mark("dia 5"),
    zelr::Mark("dia 6"),  zelr::Mark("dia 7"),  zelr::Mark("dia 8"),  zelr::Mark("dia 9"),  zelr::Mark("dia 10"),
    zelr::Mark("dia 11"), zelr::Mark("dia 12"), zelr::Mark("dia 13"), zelr::Mark("dia 14"), zelr::Mark("dia 15"),
    zelr::Mark("dia 16"), zelr::Mark("dia 17"), zelr::Mark("dia 18"), zelr::Mark("dia 19"), zelr::Mark("dia 20"),
    zelr::Mark("dia 21"), zelr::Mark("dia 22"), zelr::Mark("dia 23"), zelr::Mark("dia 24"), zelr::Mark("dia 25"),
    zelr::Mark("dia 26"), zelr::Mark("dia 27"), zelr::Mark("dia 28"), zelr::Mark("dia 29"), zelr::Mark("dia 30"),
    zelr::Mark("dia 31"),
};

// Month names inside a sentence (lower case in Portuguese).
constexpr const char* kMonths[12] = {
    zelr::Mark("janeiro"),  zelr::Mark("fevereiro"), zelr::Mark("março"),    zelr::Mark("abril"),
    zelr::Mark("maio"),     zelr::Mark("junho"),     zelr::Mark("julho"),    zelr::Mark("agosto"),
    zelr::Mark("setembro"), zelr::Mark("outubro"),   zelr::Mark("novembro"), zelr::Mark("dezembro"),
};

// "aos sábados": every such weekday; 1 is Monday, as the unit counts.
constexpr const char* kEveryWeekday[7] = {
    zelr::Mark("às segundas-feiras"), zelr::Mark("às terças-feiras"), zelr::Mark("às quartas-feiras"),
    zelr::Mark("às quintas-feiras"),  zelr::Mark("às sextas-feiras"), zelr::Mark("aos sábados"),
    zelr::Mark("aos domingos"),
};

// "se for sábado": one weekday, when a date must also fall on it.
constexpr const char* kOneWeekday[7] = {
    zelr::Mark("segunda-feira"), zelr::Mark("terça-feira"), zelr::Mark("quarta-feira"), zelr::Mark("quinta-feira"),
    zelr::Mark("sexta-feira"),   zelr::Mark("sábado"),      zelr::Mark("domingo"),
};

// A marked text through the door given, or the program's.
QString say(const zelr::TTranslation& door, const char* portuguese) {
    const QString text = QString::fromUtf8(portuguese);
    return door ? door(text) : zelr::Translated(text);
}

// The value's index into its table, or -1 for "every".
int indexOf(Byte value, int last) { return value >= 1 && value <= last ? value - 1 : -1; }

} // namespace

QString ScheduleWhen(const ZELSCHEDULER& s, const zelr::TTranslation& door) {
    const QString time =
        QStringLiteral("%1:%2").arg(s.Hour, 2, 10, QLatin1Char('0')).arg(s.Minute, 2, 10, QLatin1Char('0'));
    const int day = indexOf(s.Day, 31), month = indexOf(s.Month, 12), weekday = indexOf(s.DayOfWeek, 7);
    const QString dayText = day < 0 ? QString() : say(door, kDays[day]);
    const QString monthText = month < 0 ? QString() : say(door, kMonths[month]);
    if (weekday < 0) {
        if (day < 0 && month < 0)
            return say(door, zelr::Mark("todos os dias às %1")).arg(time);
        if (day < 0)
            return say(door, zelr::Mark("em %1, às %2")).arg(monthText, time);
        if (month < 0)
            return say(door, zelr::Mark("no %1 de cada mês às %2")).arg(dayText, time);
        return say(door, zelr::Mark("no %1 de %2 às %3")).arg(dayText, monthText, time);
    }
    if (day < 0) {
        const QString weekdays = say(door, kEveryWeekday[weekday]);
        if (month < 0)
            return say(door, zelr::Mark("%1 às %2")).arg(weekdays, time);
        return say(door, zelr::Mark("%1 de %2 às %3")).arg(weekdays, monthText, time);
    }
    const QString oneWeekday = say(door, kOneWeekday[weekday]);
    if (month < 0)
        return say(door, zelr::Mark("no %1 de cada mês, se for %2, às %3")).arg(dayText, oneWeekday, time);
    return say(door, zelr::Mark("no %1 de %2, se for %3, às %4")).arg(dayText, monthText, oneWeekday, time);
}

QString ScheduleWhat(const ZELDATA& image, const ZELSCHEDULER& s, const zelr::TTranslation& door) {
    if (s.Scene < kSceneCount)
        return SceneName(image, s.Scene);
    return say(door, zelr::Mark("saída desligada"));
}

QString ScheduleWords(const ZELDATA& image, const ZELSCHEDULER& s, const zelr::TTranslation& door) {
    return QStringLiteral("%1 – %2").arg(ScheduleWhen(s, door), ScheduleWhat(image, s, door));
}

} // namespace zelconfig
