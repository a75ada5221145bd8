#include "editListTexts.h"

#include "classOrvantaZELData.h"
#include "designedText.h"
#include "fixedText.h"
#include "frMain.h"
#include "uiIcons.h"

#include <QPixmap>

namespace zel::editors {

QString CountText(const TfrmMain& main, int count) {
    if (count == 0)
        return main.GetLang(zelr::Text("Nenhum item"));
    if (count == 1)
        return main.GetLang(zelr::Text("1 item"));
    return QString::number(count) + QLatin1Char(' ') + main.GetLang(zelr::Text("itens"));
}

QString FixtureTypeDetail(const TfrmMain& main, const ZELFIXTURETYPE& type) {
    return QString::number(type.ChannelCount) + QLatin1Char(' ') + main.GetLang(zelr::Text("canal(is)"));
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

QString ScheduleText(const TfrmMain& main, const ZELSCHEDULER& s) {
    const auto twoDigits = [](int n) { return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')); };
    QString text = twoDigits(s.Hour) + QLatin1Char(':') + twoDigits(s.Minute);
    // 0 and 255 mean "every day / month / weekday" and add nothing.
    if (s.Day >= 1 && s.Day <= 31)
        text += main.GetLang(zelr::Text(" D=%1")).arg(s.Day);
    if (s.Month >= 1 && s.Month <= 12)
        text += main.GetLang(zelr::Text(" M=%1")).arg(s.Month);
    if (s.DayOfWeek >= 1 && s.DayOfWeek <= 7)
        text += main.GetLang(zelr::Text(" W=%1")).arg(s.DayOfWeek);
    text += QLatin1Char(' ');
    if (SchedulesScene(s))
        text += ReadFixedText(main.Data().Data.ZELScenes[s.Scene].Name);
    else
        text += main.GetLang(zelr::Text("* Desligar"));
    return text;
}

QIcon SchedulePicture(const TfrmMain& main, const ZELSCHEDULER& scheduler) {
    constexpr int kIconSchedulers = 12;
    if (!SchedulesScene(scheduler))
        return ui::ListIcon(kIconSchedulers);
    return QIcon(QPixmap::fromImage(main.CreateColorBitmapForScene(scheduler.Scene)));
}

} // namespace zel::editors
