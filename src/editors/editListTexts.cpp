/*
 * Builds the short texts and pictures of the tables menu and the table list: the unit label, entry
 * counts, one detail line per kind of entry, and a scheduler's line and icon. Portuguese words go
 * through the language table or zelr::Tr, while the numeric field labels stay as they are. A
 * scheduler's text takes two forms: the list's short codes while the language has no table, or
 * plain words from ScheduleWords when it has one.
 */
#include "editListTexts.h"

#include "classOrvantaZELData.h"
#include "colorFolding.h"
#include "configSchedule.h"
#include "designedText.h"
#include "fixedText.h"
#include "uLanguage.h"
#include "uiIcons.h"

#include <QPixmap>

namespace zel::editors {

QString UnitText(const TOrvantaZELData& store) {
    QString where = store.ZelID();
    if (where.isEmpty() && store.IP != TOrvantaZELData::Octets{})
        where = QStringLiteral("%1.%2.%3.%4").arg(store.IP[0]).arg(store.IP[1]).arg(store.IP[2]).arg(store.IP[3]);
    return (QStringLiteral("Orvanta ZEL ") + where).trimmed();
}

QString CountText(const TLanguage& lang, int count) {
    if (count == 0)
        return lang.GetLang(zelr::Text("Nenhum item"));
    if (count == 1)
        return lang.GetLang(zelr::Text("1 item"));
    return QString::number(count) + QLatin1Char(' ') + lang.GetLang(zelr::Text("itens"));
}

QString FixtureTypeDetail(const TLanguage& lang, const ZELFIXTURETYPE& type) {
    return QString::number(type.ChannelCount) + QLatin1Char(' ') + lang.GetLang(zelr::Text("canal(is)"));
}

QString FixtureDetail(const ZELFIXTURE& fixture) {
    const DmxChannel at = decodeAddress(fixtureAddress(fixture));
    return zelr::Tr("Un=%1 Ch=%2").arg(at.universe).arg(at.channel);
}

QString ColorDetail(const ZELCOLOR& c) {
    return QStringLiteral("R=%1 G=%2 B=%3 W=%4 A=%5 U=%6 Y=%7 L=%8")
        .arg(c.Red)
        .arg(c.Green)
        .arg(c.Blue)
        .arg(c.White)
        .arg(c.Ambar)
        .arg(c.UV)
        .arg(c.Cyan)
        .arg(c.Lime);
}

QString SceneDetail(const ZELSCENE& scene) { return zelr::Tr("Passos=%1").arg(scene.StepCount); }

bool SchedulesScene(const ZELSCHEDULER& scheduler) { return scheduler.Scene < kSceneCount; }

QString ScheduleText(const TLanguage& lang, const ZELDATA& image, const ZELSCHEDULER& s) {
    // The short codes are the list's designed Portuguese form; a translated list says it in words.
    if (lang.HasTable())
        return zelconfig::ScheduleWords(image, s, [&lang](const QString& text) { return lang.GetLang(text); });
    const auto twoDigits = [](int n) { return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')); };
    QString text = twoDigits(s.Hour) + QLatin1Char(':') + twoDigits(s.Minute);
    // 0 and 255 mean "every day / month / weekday" and add nothing.
    if (s.Day >= 1 && s.Day <= 31)
        text += QStringLiteral(" D=%1").arg(s.Day);
    if (s.Month >= 1 && s.Month <= 12)
        text += QStringLiteral(" M=%1").arg(s.Month);
    if (s.DayOfWeek >= 1 && s.DayOfWeek <= 7)
        text += QStringLiteral(" W=%1").arg(s.DayOfWeek);
    text += QLatin1Char(' ');
    // The scene index is checked against kSceneCount before ZELScenes is indexed; any other value
    // reads as switching the output off. For example, Hour 6 and Minute 0, with the other fields
    // at every and the scene out of range, gives "06:00 * Desligar".
    if (SchedulesScene(s))
        text += ReadFixedText(image.ZELScenes[s.Scene].Name);
    else
        text += lang.GetLang(zelr::Text("* Desligar"));
    return text;
}

QIcon SchedulePicture(const TOrvantaZELData& store, const ZELSCHEDULER& scheduler) {
    constexpr int kIconSchedulers = 12;
    if (!SchedulesScene(scheduler))
        return ui::ListIcon(kIconSchedulers);
    // A scheduler that starts a scene shows that scene's colour bitmap, built by
    // CreateColorBitmapForScene and wrapped in an icon.
    return QIcon(QPixmap::fromImage(CreateColorBitmapForScene(store, scheduler.Scene)));
}

} // namespace zel::editors
