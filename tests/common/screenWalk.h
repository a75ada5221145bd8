#pragma once
// Every screen of the main window, each with the steps that reach it, in the states that stress
// its layout most: the widest names the image can hold, every row ticked, the most steps and
// parts. The layout check and the screenshot tool walk the same list.

#include "appConstants.h"
#include "appStates.h"
#include "backupList.h"
#include "classOrvantaZELData.h"
#include "designedText.h"
#include "fixedText.h"
#include "frMain.h"
#include "frameAllUnits.h"
#include "frameEditFixtureLibrary.h"
#include "frameEditGroupsFixtures.h"
#include "frameEditItemColor.h"
#include "frameEditItemFixtureTypes.h"
#include "frameEditItemFixtures.h"
#include "frameEditItemScenes.h"
#include "frameEditItemScheduler.h"
#include "frameSimulator.h"
#include "lineEditCase.h"
#include "messageService.h"
#include "unitFailure.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QElapsedTimer>
#include <QFontMetricsF>
#include <QImage>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QMessageBox>
#include <QScrollArea>
#include <QScrollBar>
#include <QSet>
#include <QSpinBox>
#include <QStackedWidget>

#include <functional>
#include <vector>

namespace zelrtest {

struct ScreenVisit {
    QString name;
    bool needsUnit; // reached only after a login and download
    std::function<void(TfrmMain&)> show;
};

// The fonts the window draws names in: the style's text, its larger sizes and its bold roles
// (titles, list rows, buttons).
inline QList<QFont> NameFonts() {
    QList<QFont> fonts;
    for (const int pixels : {14, 15, 17})
        for (const QFont::Weight weight : {QFont::Normal, QFont::DemiBold}) {
            QFont font = QApplication::font();
            font.setPixelSize(pixels);
            font.setWeight(weight);
            fonts << font;
        }
    return fonts;
}

// The character a name of the image can hold (and, when given, a field accepts as it is) that
// takes the most room in the window's fonts: which one that is depends on the font the system
// gives, so it is measured, not assumed.
inline QChar WidestStorableChar(const std::function<bool(QChar)>& accepted = {}) {
    const QList<QFont> fonts = NameFonts();
    QChar widest = QLatin1Char('W');
    qreal widestRoom = 0;
    for (char16_t u = 0x20; u <= 0xff; ++u) {
        const QChar c(u);
        if (!zel::IsStorableChar(c) || (accepted && !accepted(c)))
            continue;
        qreal room = 0;
        for (const QFont& font : fonts)
            room += QFontMetricsF(font).horizontalAdvance(c);
        if (room > widestRoom) {
            widestRoom = room;
            widest = c;
        }
    }
    return widest;
}

// The widest letter the fixture type editor keeps as typed (it turns letters into capitals).
inline QChar WidestChannelLetter() {
    static const QChar letter = WidestStorableChar(
        [](QChar c) { return zel::ui::InCase(QString(c), zel::ui::LetterCase::Upper) == QString(c); });
    return letter;
}

inline QChar WidestNameLetter() {
    static const QChar letter = WidestStorableChar();
    return letter;
}

template <std::size_t N>
void fillWide(zel::Byte (&field)[N], QChar letter = WidestNameLetter()) {
    zel::WriteFixedText(QString(int(N), letter), field);
}

// The widest text of every name field and of every fixture type's channel letters, every table
// full, the first scene with all its steps and parts, the first part with all colours and groups.
// Only the window's copy changes; nothing is sent.
inline void StressImage(zel::ZELDATA& d) {
    fillWide(d.ZELConfigs.Name);
    for (zel::ZELCOLOR& c : d.ZELColors)
        fillWide(c.Name);
    for (zel::ZELFIXTURETYPE& t : d.ZELFixtureTypes) {
        fillWide(t.Channels, WidestChannelLetter());
        t.ChannelCount = zel::Byte(zel::kFixtureTypeChannelsWidth);
    }
    for (zel::ZELFIXTURE& f : d.ZELFixtures) {
        fillWide(f.Name);
        f.FixtureType = 0;
    }
    for (auto& name : d.ZELGroupNames)
        fillWide(name);
    for (zel::Byte& member : d.ZELGroups[0].Members)
        member = 0xff;
    for (zel::ZELSCHEDULER& s : d.ZELSchedulers)
        fillWide(s.Name);
    for (zel::ZELSCENE& s : d.ZELScenes)
        if (zel::isUsed(s))
            fillWide(s.Name);
    zel::ZELSCENE& first = d.ZELScenes[0];
    first.StepCount = zel::kStepCount;
    for (zel::ZELSCENESTEP& step : first.Steps) {
        step.PartCount = zel::kPartCount;
        for (zel::ZELSCENEPART& part : step.Parts) {
            for (zel::Byte& color : part.Colors)
                color = 0;
            part.GroupsLow = part.GroupsHigh = 0xff;
        }
    }
}

template <typename T>
T* named(TfrmMain& w, const char* name) {
    return w.findChild<T*>(QString::fromLatin1(name));
}

inline void tickAll(TfrmMain& w, const char* prefix) {
    for (QCheckBox* box : w.findChildren<QCheckBox*>())
        if (box->isVisible() && box->objectName().startsWith(QLatin1String(prefix)))
            box->setChecked(true);
}

// Chooses the first row of the page's list, as a click would.
inline void chooseFirstRow(TfrmMain& w, const char* page) {
    if (auto* list = named<QWidget>(w, page)->findChild<QListWidget*>(); list && list->count() > 0) {
        list->setCurrentRow(0);
        emit list->itemClicked(list->item(0));
    }
}

// Room kept above the parts' overview when it is scrolled to: the part's navigation.
constexpr int kAboveParts = 90;

// A backup beside the factory image with the edits of a show night, named by its date, for the
// compare page: a colour paler, one renamed, one gone, a scene cleared and the unit's name.
inline void writeShowNightBackup(TfrmMain& w) {
    TOrvantaZELData show(w.Data().DataPath());
    show.LoadFile(show.BackupFileName(QStringLiteral("Default")));
    show.Data.ZELColors[3].Blue = 200;
    zel::WriteFixedText(QStringLiteral("Ouro"), show.Data.ZELColors[5].Name);
    zel::ClearFixedBytes(show.Data.ZELColors[6].Name);
    show.ClearScene(1);
    zel::WriteFixedText(QStringLiteral("Palco"), show.Data.ZELConfigs.Name);
    show.IncreaseBaseVersion();
    show.SaveAsBackup(QStringLiteral("2026-12-12"));
}

// Chooses a row of the page's backup list by its backup name.
inline void chooseBackup(TfrmMain& w, const char* page, const QString& name) {
    if (auto* list = named<QWidget>(w, page)->findChild<TBackupList*>())
        list->Choose(name);
}

// The longest text the program shows in a box, in the window's language.
inline QString LongestMessage(const TfrmMain& w) {
    return w.GetLang(zelr::Text("Atenção! O novo ID deste ZEL é:")) + QStringLiteral(" a123456789, ") +
           w.GetLang(zelr::Text("este código também foi copiado para memória do seu dispositivo."));
}

enum class Names { AsTheUnitHasThem, Widest };
// The names the walk under way shows (set by WalkScreens).
inline Names& WalkNames() {
    static Names names = Names::Widest;
    return names;
}

// Four units of an installer's list as the overview shows them: one online with its scene, its
// clock ahead and a change since its last version (its name as wide as the image holds), one
// silent, one refusing its password, one through the relay. Fixed answers: nothing is contacted.
inline void showSampleUnits(TfrmMain& w) {
    using namespace zel::fleet;
    QList<TKnownUnit> units(4);
    QList<TJobResult> results(4);
    units[0].zelId = QStringLiteral("a123450001");
    units[0].address = QStringLiteral("192.168.10.21");
    const bool widest = WalkNames() == Names::Widest;
    units[0].deviceName =
        widest ? QString(zel::kConfigNameWidth, WidestNameLetter()) : QStringLiteral("Loja Centro - vitrine");
    results[0].report.online = true;
    results[0].report.runningScene = 3;
    results[0].report.runningSceneName =
        widest ? QString(zel::kSceneNameWidth, WidestNameLetter()) : QStringLiteral("Azul claro");
    results[0].report.clockOffsetSeconds = 2 * 60 + 10;
    results[0].report.changedSinceHistory = true;
    units[1].zelId = QStringLiteral("a123450002");
    units[1].address = QStringLiteral("192.168.10.22");
    const TFailure silent = *failures::OfLoginAnswer(zel::session::TLoginAnswer::TimedOut, {units[1].address, {}});
    results[1].code = silent.code;
    results[1].message = silent.message;
    units[2].address = QStringLiteral("192.168.10.23");
    units[2].byHand = true;
    const TFailure refused =
        *failures::OfLoginAnswer(zel::session::TLoginAnswer::WrongPassword, {units[2].address, {}});
    results[2].code = refused.code;
    results[2].message = refused.message;
    units[3].zelId = units[3].cloudId = QStringLiteral("a123450004");
    units[3].byHand = true;
    results[3].report.online = true;
    results[3].report.changedSinceHistory = false;
    w.findChild<zel::units::TfraAllUnits*>()->ShowFixed(units, results);
}

inline std::vector<ScreenVisit> ScreenWalk() {
    auto editState = [](TAppEditState state) {
        return [state](TfrmMain& w) {
            w.Messages().Forget(); // a box the screen before left open
            if (w.AppState() != asConnectedEditHere)
                w.SetAppState(asConnectedEditHere);
            w.SetAppEditState(state);
        };
    };
    // The editor of a table's first entry.
    auto item = [editState](TAppEditState state) {
        return [editState, state](TfrmMain& w) {
            editState(state)(w);
            qobject_cast<TfraEditItem*>(w.FrameEdit())->PrepareForEdit(0);
        };
    };
    return {
        {QStringLiteral("menu"), false, [](TfrmMain& w) { w.SetAppState(asMenu); }},
        {QStringLiteral("backups"), false,
         [](TfrmMain& w) {
             w.SetAppState(asShowBackupList);
             chooseFirstRow(w, "tbEditBackup");
         }},
        {QStringLiteral("compare"), false,
         [](TfrmMain& w) {
             writeShowNightBackup(w);
             w.SetAppState(asShowBackupList);
             chooseBackup(w, "tbEditBackup", QStringLiteral("Default"));
             named<QAbstractButton>(w, "btCompareBackup")->click();
         }},
        // Two backups that hold the same configuration: the card gives way to a sentence.
        {QStringLiteral("comparesame"), false,
         [](TfrmMain& w) {
             TOrvantaZELData copy(w.Data().DataPath());
             copy.LoadFile(copy.BackupFileName(QStringLiteral("Default")));
             copy.SaveAsBackup(QStringLiteral("2026-12-13"));
             w.SetAppState(asShowBackupList);
             chooseBackup(w, "tbEditBackup", QStringLiteral("Default"));
             named<QAbstractButton>(w, "btCompareBackup")->click();
             auto* with = named<QComboBox>(w, "cbCompareWith");
             with->setCurrentIndex(with->findText(QStringLiteral("2026-12-13")));
         }},
        {QStringLiteral("allunits"), false,
         [](TfrmMain& w) {
             w.SetAppState(asAllUnits);
             showSampleUnits(w);
             QApplication::processEvents(); // the rows are shown, then ticked
             tickAll(w, "ckUnit");
         }},
        {QStringLiteral("addunit"), false,
         [](TfrmMain& w) {
             named<QAbstractButton>(w, "btAddUnit")->click();
             named<QLineEdit>(w, "edAddUnit")->setText(QStringLiteral("192.168.10"));
         }},
        // No connection saved yet: the list says so.
        {QStringLiteral("cloud"), false,
         [](TfrmMain& w) {
             w.SetAppState(asWaitCloudLogin);
             named<QLineEdit>(w, "edCloudPassword")->setText(QStringLiteral("w")); // the hint under "Conectar"
         }},
        {QStringLiteral("local"), false,
         [](TfrmMain& w) {
             w.SetAppState(asWaitLocalLogin);
             named<QLineEdit>(w, "edLocalPassword")->setText(QStringLiteral("w")); // the hint under "Conectar"
         }},
        {QStringLiteral("scenes"), true,
         [](TfrmMain& w) {
             w.SetAppState(asConnectedEditHere); // and back: the list is filled again from the stressed image
             w.SetAppState(asConnectedEndEdit);
         }},
        {QStringLiteral("scenesearch"), true,
         [](TfrmMain& w) {
             // More scenes than fit bring the search field; a typed filter keeps a few.
             w.SetAppState(asConnectedShowList);
             if (auto* search = named<QLineEdit>(w, "edSceneSearch"); search && search->isVisible())
                 search->setText(QStringLiteral("a"));
         }},
        {QStringLiteral("scenesearchnone"), true,
         [](TfrmMain& w) {
             if (auto* search = named<QLineEdit>(w, "edSceneSearch"); search && search->isVisible())
                 search->setText(QStringLiteral("0000"));
         }},
        {QStringLiteral("settings"), true, editState(aesMenu1)},
        {QStringLiteral("datetime"), true, editState(aesDateTime)},
        {QStringLiteral("network"), true, editState(aesNet)},
        {QStringLiteral("networkrefused"), true,
         [editState](TfrmMain& w) {
             editState(aesNet)(w);
             named<QWidget>(w, "fraEditNet")->findChild<QSpinBox*>(QStringLiteral("m2"))->setValue(0);
             named<QWidget>(w, "fraEditNet")->findChild<QSpinBox*>(QStringLiteral("m3"))->setValue(255);
             named<QWidget>(w, "fraEditNet")->findChild<QAbstractButton*>(QStringLiteral("btSend"))->click();
         }},
        {QStringLiteral("universes"), true,
         [editState](TfrmMain& w) {
             editState(aesUDMX)(w);
             tickAll(w, "ckArtNet");
         }},
        {QStringLiteral("password"), true, editState(aesPassword)},
        {QStringLiteral("passwordmismatch"), true,
         [editState](TfrmMain& w) {
             editState(aesPassword)(w);
             named<QLineEdit>(w, "edAdminPassword")->setText(QStringLiteral("w"));
             named<QLineEdit>(w, "edAdminPasswordRepeat")->setText(QStringLiteral("x"));
             named<QWidget>(w, "fraEditPassword")->findChild<QAbstractButton*>(QStringLiteral("btSend"))->click();
         }},
        {QStringLiteral("unitid"), true, editState(aesID)},
        {QStringLiteral("restart"), true, editState(aesRestart)},
        {QStringLiteral("language"), true, editState(aesLanguage)},
        {QStringLiteral("unitbackup"), true, editState(aesBackup)},
        {QStringLiteral("restore"), true,
         [editState](TfrmMain& w) {
             editState(aesRestore)(w);
             chooseFirstRow(w, "fraEditRestore");
         }},
        {QStringLiteral("restorequestion"), true,
         [](TfrmMain& w) {
             w.Messages().Forget();
             chooseBackup(w, "fraEditRestore", QStringLiteral("2026-12-12"));
             named<QWidget>(w, "fraEditRestore")->findChild<QAbstractButton*>(QStringLiteral("btRestore"))->click();
         }},
        {QStringLiteral("restorechanges"), true,
         [](TfrmMain& w) {
             if (QMessageBox* box = w.Messages().OpenBox())
                 if (auto* more = box->findChild<QAbstractButton*>(QStringLiteral("btSeeChanges")))
                     more->click();
         }},
        // A save the unit takes: the device menu comes back with the "Desfazer" bar at its foot.
        {QStringLiteral("undonote"), true,
         [editState](TfrmMain& w) {
             w.Messages().Forget();
             editState(aesUDMX)(w);
             auto* box = named<QCheckBox>(w, "ckArtNet1");
             box->setChecked(!box->isChecked());
             named<QWidget>(w, "fraEditUDMX")->findChild<QAbstractButton*>(QStringLiteral("btSend"))->click();
             QElapsedTimer waited;
             waited.start();
             while (w.AppEditState() != aesMenu1 && waited.elapsed() < 10000)
                 QApplication::processEvents(QEventLoop::AllEvents, 50);
         }},
        {QStringLiteral("history"), true,
         [editState](TfrmMain& w) {
             w.Messages().Forget();
             editState(aesHistory)(w);
         }},
        {QStringLiteral("historyversion"), true,
         [](TfrmMain& w) {
             named<QWidget>(w, "fraEditHistory")->findChild<QAbstractButton*>(QStringLiteral("btOpenVersion"))->click();
         }},
        {QStringLiteral("reports"), true, editState(aesReports)},
        // CSV chosen with every sheet ticked: the note says a CSV file holds one.
        {QStringLiteral("reportscsv"), true,
         [editState](TfrmMain& w) {
             editState(aesReports)(w);
             named<QComboBox>(w, "cbFormat")->setCurrentIndex(2);
         }},
        {QStringLiteral("dmxtest"), true, editState(aesTestDMX)},
        {QStringLiteral("dmxfixture"), true,
         [editState](TfrmMain& w) {
             editState(aesTestDMX)(w);
             named<QAbstractButton>(w, "btByFixture")->click();
         }},
        {QStringLiteral("tables"), true, editState(aesMenu2)},
        {QStringLiteral("check"), true, editState(aesCheckConfig)},
        {QStringLiteral("fixturetypes"), true, editState(aesListFixtureTypes)},
        {QStringLiteral("fixturetype"), true, item(aesItemFixtureTypes)},
        // The installed fixture library, searched for RGBW pars; a fixture chosen.
        {QStringLiteral("fixturelibrary"), true,
         [item](TfrmMain& w) {
             item(aesItemFixtureTypes)(w);
             named<QAbstractButton>(w, "btLibrary")->click();
             auto* picker = w.Screens().Made<TfraEditFixtureLibrary>();
             QElapsedTimer waited;
             waited.start();
             while (picker && !picker->Listed() && waited.elapsed() < 10000)
                 QApplication::processEvents(QEventLoop::AllEvents, 50);
             if (!picker)
                 return;
             picker->findChild<QLineEdit*>(QStringLiteral("edSearch"))->setText(QStringLiteral("rgbw par"));
             auto* list = picker->findChild<QListWidget*>(QStringLiteral("lstFixtures"));
             for (int row = 0; row < list->count(); ++row)
                 if (!list->item(row)->isHidden()) {
                     list->setCurrentRow(row);
                     break;
                 }
         }},
        // A mode with channels the unit ignores, and one too long for a fixture type would be refused.
        {QStringLiteral("fixturelibrarymode"), true,
         [](TfrmMain& w) {
             auto* picker = w.Screens().Made<TfraEditFixtureLibrary>();
             if (auto* modes = picker ? picker->findChild<QComboBox*>(QStringLiteral("cbMode")) : nullptr)
                 modes->setCurrentIndex(modes->count() - 1);
         }},
        {QStringLiteral("fixtures"), true, editState(aesListFixtures)},
        {QStringLiteral("fixture"), true, item(aesItemFixtures)},
        {QStringLiteral("patchmap"), true, editState(aesPatchMap)},
        {QStringLiteral("groups"), true, editState(aesListGroups)},
        {QStringLiteral("groupmembers"), true,
         [editState](TfrmMain& w) {
             editState(aesItemGroups)(w);
             w.Screens().Made<TfraEditGroupsFixtures>()->RefreshForGroup(0);
         }},
        {QStringLiteral("colors"), true, editState(aesListColors)},
        {QStringLiteral("color"), true, item(aesItemColors)},
        // Two changes made: undo is lit in the header, with the last one's name as its help.
        {QStringLiteral("colorundo"), true,
         [item](TfrmMain& w) {
             item(aesItemColors)(w);
             named<QSpinBox>(w, "edRed")->setValue(200);
             named<QSpinBox>(w, "edBlue")->setValue(40);
         }},
        {QStringLiteral("colorpicker"), true,
         [item](TfrmMain& w) {
             item(aesItemColors)(w);
             named<QAbstractButton>(w, "btPickColor")->click();
         }},
        {QStringLiteral("sceneslist"), true, editState(aesListScenes)},
        {QStringLiteral("sceneeditor"), true, item(aesItemScenes)},
        {QStringLiteral("sceneparts"), true,
         [](TfrmMain& w) {
             // The overview of the step's parts, under the part's navigation.
             auto* area = w.FrameEdit()->findChild<QScrollArea*>(QStringLiteral("sbEdit"));
             auto* parts = named<QWidget>(w, "pnPartSummaries");
             area->verticalScrollBar()->setValue(parts->mapTo(area->widget(), QPoint()).y() - kAboveParts);
         }},
        {QStringLiteral("partcolors"), true,
         [](TfrmMain& w) {
             named<QAbstractButton>(w, "btPartColors")->click();
             // A chosen line of the part's list: the buttons that move it are lit.
             if (auto* list = named<QListWidget>(w, "lst2"); list && list->count() > 1)
                 list->setCurrentRow(1);
         }},
        {QStringLiteral("partgroups"), true,
         [item](TfrmMain& w) {
             item(aesItemScenes)(w);
             named<QAbstractButton>(w, "btPartFixtureGroup")->click();
         }},
        {QStringLiteral("simulator"), true,
         [item](TfrmMain& w) {
             item(aesItemScenes)(w);
             w.SetAppEditState(aesSimulateScene);
             w.Screens().Made<TfraSimulator>()->SimulateScene(0);
         }},
        {QStringLiteral("schedulers"), true, editState(aesListScheduler)},
        {QStringLiteral("scheduler"), true, item(aesItemScheduler)},
        {QStringLiteral("schedulerorder"), true, editState(aesItemSchedulerOrder)},
        {QStringLiteral("message"), true, [](TfrmMain& w) { w.Messages().ShowMessage(LongestMessage(w)); }},
        {QStringLiteral("question"), true,
         [](TfrmMain& w) {
             w.Messages().Forget();
             w.Messages().Confirm(LongestMessage(w), LongestMessage(w), [] {});
         }},
        {QStringLiteral("waitother"), true,
         [](TfrmMain& w) {
             w.Messages().Forget();
             w.SetAppState(asConnectedEditOther);
         }},
        // Last: the session ends with the unit sent to an address where nothing answers.
        {QStringLiteral("unitreturn"), true,
         [](TfrmMain& w) { w.WaitForUnitAt(QStringLiteral("127.0.0.76"), QStringLiteral("127.0.0.0/8")); }},
        {QStringLiteral("unitnotback"), true,
         [](TfrmMain& w) {
             for (int tick = 0; tick < zel::app::kUnitReturnTimeoutTicks + 2; ++tick)
                 w.tmrTickTimer();
         }},
    };
}

// --- Where the keys are ---------------------------------------------------------------------------

// The box or dialog open over the window (a message, the colour picker), or nullptr.
inline QWidget* OpenDialog(TfrmMain& w) {
    if (QMessageBox* box = w.Messages().OpenBox(); box && box->isVisible())
        return box;
    for (QDialog* dialog : w.findChildren<QDialog*>())
        if (dialog->isVisible())
            return dialog;
    return nullptr;
}

// The page or box the user looks at now: an open box, else the page of the window.
inline QWidget* ScreenShown(TfrmMain& w) {
    if (QWidget* dialog = OpenDialog(w))
        return dialog;
    return w.findChild<QStackedWidget*>(QStringLiteral("tbMain"))->currentWidget();
}

inline QString DescribeControl(const QWidget* w) {
    return w ? QStringLiteral("%1 %2").arg(QString::fromLatin1(w->metaObject()->className()), w->objectName())
             : QStringLiteral("nothing");
}

enum class Disabled { Left, Included };

// The controls of the screen Tab reaches (not the parts of a spin box, list or combo box); with
// Disabled::Included also those it would reach once they are enabled.
inline QList<QWidget*> TabControls(QWidget* screen, Disabled disabled = Disabled::Left) {
    QList<QWidget*> controls;
    for (QWidget* w : screen->findChildren<QWidget*>()) {
        if ((w->focusPolicy() & Qt::TabFocus) != Qt::TabFocus || w->focusProxy() || !w->isVisible() ||
            (disabled == Disabled::Left && !w->isEnabled()))
            continue;
        bool part = false;
        for (QWidget* p = w->parentWidget(); p && p != screen && !part; p = p->parentWidget())
            part = qobject_cast<QAbstractItemView*>(p) || qobject_cast<QAbstractSpinBox*>(p) ||
                   qobject_cast<QComboBox*>(p);
        if (!part)
            controls.append(w);
    }
    return controls;
}

inline bool RowsShown(const QAbstractItemView* view) {
    const int rows = view->model() ? view->model()->rowCount(view->rootIndex()) : 0;
    const auto* list = qobject_cast<const QListView*>(view);
    for (int row = 0; row < rows; ++row)
        if (!list || !list->isRowHidden(row))
            return true;
    return false;
}

// What a keyboard user meets on the screen shown: the focus must be on a control of it that can be
// seen (in the editor shown, on the edit page), and every kind of control Tab reaches must look
// different with the focus than without it. The focus is where it was afterwards.
// A desktop activates the window again when its box or a tool tip has gone; offscreen nothing
// does, and only the active window's controls take the focus.
inline void ActivateWindowOf(QWidget* widget) {
    if (widget->isActiveWindow())
        return;
    QApplication::setActiveWindow(widget->window());
    QElapsedTimer waited;
    waited.start();
    while (!widget->isActiveWindow() && waited.elapsed() < 2000)
        QApplication::processEvents(QEventLoop::AllEvents, 10);
}

inline QStringList FocusFaults(TfrmMain& w) {
    QStringList faults;
    QWidget* screen = ScreenShown(w);
    ActivateWindowOf(screen);
    QWidget* focused = screen->window()->focusWidget();
    const bool inside = focused && (focused == screen || screen->isAncestorOf(focused));
    if (!focused || !focused->isVisible() || !inside)
        faults << QStringLiteral("the focus is on %1, which is hidden or not on the screen %2")
                      .arg(DescribeControl(focused), screen->objectName());
    else if (w.FrameEdit() && screen->isAncestorOf(w.FrameEdit()) && !w.FrameEdit()->isAncestorOf(focused))
        faults << QStringLiteral("the focus is on %1, outside the editor shown").arg(DescribeControl(focused));

    // One control of each kind: its class, its look ("role") and a style sheet of its own.
    QSet<QString> seen;
    for (QWidget* control : TabControls(screen)) {
        const QString kind = QString::fromLatin1(control->metaObject()->className()) + QLatin1Char('/') +
                             control->property("role").toString() + QLatin1Char('/') +
                             control->property("kind").toString() + QLatin1Char('/') + control->styleSheet();
        if (seen.contains(kind))
            continue;
        seen.insert(kind);
        if (auto* view = qobject_cast<QAbstractItemView*>(control); view && !RowsShown(view))
            continue; // an empty list (or one a search emptied) has no row to mark
        ActivateWindowOf(control);
        control->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
        const QImage withFocus = control->grab().toImage();
        control->clearFocus();
        QApplication::processEvents();
        const QImage without = control->grab().toImage();
        if (withFocus == without)
            faults << QStringLiteral("%1 shows no mark when it has the focus").arg(DescribeControl(control));
    }
    if (focused)
        focused->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    return faults;
}

// Visits every screen in order: login runs once, before the first screen that needs the unit,
// and must leave the window on the scene list with the unit's image; atEach sees each screen.
inline bool WalkScreens(TfrmMain& window, const std::function<bool()>& login,
                        const std::function<void(const ScreenVisit&)>& atEach, Names names = Names::Widest) {
    bool loggedIn = false;
    WalkNames() = names;
    for (const ScreenVisit& visit : ScreenWalk()) {
        if (visit.needsUnit && !loggedIn) {
            if (!login())
                return false;
            if (names == Names::Widest)
                StressImage(window.Data().Data);
            loggedIn = true;
        }
        visit.show(window);
        // A new screen's layout settles in rounds: the content, then the scroll area around it.
        for (int round = 0; round < 3; ++round)
            QApplication::processEvents();
        atEach(visit);
    }
    return true;
}

} // namespace zelrtest
