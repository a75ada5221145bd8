#pragma once
// The texts of the tables menu and the table list: entry counts and the detail line of each kind
// of entry. Portuguese words pass through the language table; the short field
// labels ("Un=", "R=", ...) are shown as they are.

#include <QIcon>
#include <QString>

class TLanguage;
class TOrvantaZELData;

namespace zel {
struct ZELCOLOR;
struct ZELDATA;
struct ZELFIXTURE;
struct ZELFIXTURETYPE;
struct ZELSCENE;
struct ZELSCHEDULER;
} // namespace zel

namespace zel::editors {

// The unit a question acts on: "Orvanta ZEL" and its ID, or its address while it has none.
QString UnitText(const TOrvantaZELData& store);

// "Nenhum item", "1 item", "n itens".
QString CountText(const TLanguage& lang, int count);

QString FixtureTypeDetail(const TLanguage& lang, const ZELFIXTURETYPE& type); // "3 canal(is)"
QString FixtureDetail(const ZELFIXTURE& fixture);                             // "Un=0 Ch=512"
QString ColorDetail(const ZELCOLOR& color);                                   // "R=255 G=0 ... L=0"
QString SceneDetail(const ZELSCENE& scene);                                   // "Passos=2"

// When a scheduler runs and what: in Portuguese the list's short form "18:00 M=7 Amarelo",
// "06:00 * Desligar"; in a translated list the plain words ("in July, at 18:00 – Amarelo"). The
// scene part names a scene of the main window's image.
QString ScheduleText(const TLanguage& lang, const ZELDATA& image, const ZELSCHEDULER& scheduler);
// True when the scheduler starts a scene of the table (otherwise it switches the output off).
bool SchedulesScene(const ZELSCHEDULER& scheduler);
// The picture of a scheduler's line: the swatch of its scene, or the schedulers icon for "off".
QIcon SchedulePicture(const TOrvantaZELData& store, const ZELSCHEDULER& scheduler);

} // namespace zel::editors
