#pragma once
// The paperwork of an installation, as rows: the patch sheet (where each fixture sits), the scene
// sheet (what each scene plays), the schedule (when the schedulers fire, in priority order) and the
// device settings (outputs and Art-Net; never the passwords). The PDF, the printout, the CSV files
// and the screens read these rows, so every one of them says the same thing.

#include "fixtureComponents.h"
#include "zelImage.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace zelconfig {

// The sheets of the paperwork, in the order a report holds them.
enum class TReportSheet { Patch, Scenes, Schedule, Device };
inline constexpr TReportSheet kReportSheets[] = {TReportSheet::Patch, TReportSheet::Scenes, TReportSheet::Schedule,
                                                 TReportSheet::Device};
// The sheet's title: "Patch DMX", "Cenas", "Agendamentos", "Equipamento".
QString ReportSheetTitle(TReportSheet sheet);
// The sheet's name on a command line and in file names: patch, scenes, schedule, device.
QString ReportSheetKey(TReportSheet sheet);

// --- What a scene part paints, in words the scenes editor and the reports share ---

// How many of the part's colour entries play: the list ends at its first empty entry, or at a
// colour that has been deleted since.
int PlayedPartColors(const zel::ZELDATA& image, const zel::ZELSCENEPART& part);
// A group as a person names it: its name, or "Grupo 3" while it has none.
QString GroupLabel(const zel::ZELDATA& image, int group);
// The groups a part paints: "Todos os grupos", "Nenhum grupo" or their names.
QString PartGroupsText(const zel::ZELDATA& image, const zel::ZELSCENEPART& part);

// --- The patch sheet ---

struct TPatchRow {
    int slot; // the fixture's slot; its number is EntryNumber(slot)
    QString name;
    bool patched;        // false: no DMX address or no fixture type; the address fields are then -1
    int universe;        // 0 to 7
    int first;           // first channel, 1 to 512
    int last;            // last channel the type needs; past 512 when it runs off the universe
    int type;            // the fixture type's slot, -1 when it names none
    QString letters;     // the type's channel letters
    QStringList groups;  // the groups the fixture belongs to, in group order
    QList<int> overlaps; // the slots of the fixtures sharing a channel with it
};

// Every fixture in use: the patched ones by universe and first channel, then those without an
// address, by slot.
QList<TPatchRow> PatchRows(const zel::ZELDATA& image);
// "1-6"; "7" for a fixture of one channel; "" for one without an address.
QString ChannelRangeText(const TPatchRow& row);

// --- The scene sheet ---

struct TColorSwatch {
    int slot;
    QString name;
    zel::ComponentLevels levels; // in the order TColorComponent names them
    zel::TRgb rgb;               // the levels folded as the screens show them
};

struct TScenePartRow {
    int part; // counted from 0
    QString effect;
    QString groups;
    QList<TColorSwatch> colors; // in playing order
    int fadeTime;
    int colorTime;
};

struct TSceneStepRow {
    int step; // counted from 0
    int time;
    QList<TScenePartRow> parts;
};

struct TSceneSheet {
    int slot;
    QString name;
    int stepFade;
    QList<TSceneStepRow> steps;
};

QList<TSceneSheet> SceneSheets(const zel::ZELDATA& image);
// "R 255 · G 128 · W 40": the levels that are not 0, in the colours editor's order.
QString LevelsText(const TColorSwatch& swatch);

// --- The schedule ---

struct TScheduleRow {
    int slot; // its priority: the first one in the table wins when two fire at once
    QString name;
    QString when;
    QString what;
};

// The schedulers in use, in the order the unit weighs them.
QList<TScheduleRow> ScheduleRows(const zel::ZELDATA& image);

// --- The device settings ---

struct TDeviceRow {
    QString setting;
    QString value;
};

// The device's name, its two DMX outputs and the Art-Net number of each universe.
QList<TDeviceRow> DeviceRows(const zel::ZELDATA& image);
// The change counter the image carries.
int ChangeCounter(const zel::ZELDATA& image);

} // namespace zelconfig
