// Whole tasks done by keys alone, as a user without a mouse does them: from the start menu of the
// real window, against a stand-in unit, each key sent to whichever widget has the focus now. A key
// that reaches a widget the user cannot see (a page just left, a hidden list) fails the task, and
// each task checks the screen it ends on and what the unit received.

#include "tst_keyTasks.h"

#include "backupFiles.h"
#include "classOrvantaZELData.h"
#include "e2eSession.h"
#include "fixedText.h"
#include "frameEdit.h"
#include "itemList.h"
#include "rcProtocol.h"

#include <QAbstractButton>
#include <QFile>
#include <QListWidget>
#include <QSlider>
#include <QStackedWidget>
#include <QTest>

#include <functional>
#include <map>

using namespace zelrtest;
namespace rc = zel::rc::appcmd;

namespace {

QString describe(const QWidget* w) {
    if (!w)
        return QStringLiteral("nothing");
    return QStringLiteral("%1 %2").arg(QString::fromLatin1(w->metaObject()->className()), w->objectName());
}

// Watches every key press the application delivers: one that lands on a hidden widget, or on a
// widget of the main window outside the page it shows, acted where the user was not looking.
class THiddenKeyWatch : public QObject {
public:
    explicit THiddenKeyWatch(TfrmMain& window) : FWindow(window) { qApp->installEventFilter(this); }
    ~THiddenKeyWatch() override { qApp->removeEventFilter(this); }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress || !watched->isWidgetType())
            return false;
        auto* w = static_cast<QWidget*>(watched);
        const QWidget* page = FWindow.findChild<QStackedWidget*>(QStringLiteral("tbMain"))->currentWidget();
        // A key a control leaves goes on to its parents: the page and what holds it.
        const bool onPage = w == page || page->isAncestorOf(w) || w->isAncestorOf(page);
        if (!w->isVisible() || (w->window() == &FWindow && !onPage))
            Faults << QStringLiteral("a key reached %1 on a page not shown").arg(describe(w));
        return false;
    }

    QStringList Faults;

private:
    TfrmMain& FWindow;
};

// The user's hands: keys to the focused widget, and eyes that read what the screen shows.
class TKeys {
public:
    explicit TKeys(E2eSession& session) : S(session), W(*session.window), Watch(W) {}

    bool fail(const QString& why) {
        Faults << why;
        return false;
    }

    // A box that opened takes the keys once it is the active window, as on a desktop.
    void waitForActiveWindow() {
        QMessageBox* box = W.Messages().OpenBox();
        QWidget* active = box && box->isVisible() ? static_cast<QWidget*>(box) : &W;
        // A desktop's window manager activates the window again when its box closes; offscreen
        // nobody does.
        if (active == &W && !QApplication::activeWindow())
            QApplication::setActiveWindow(&W);
        (void)QTest::qWaitForWindowActive(active, 2000);
        QApplication::processEvents();
    }

    bool press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        waitForActiveWindow();
        QWidget* target = QApplication::focusWidget();
        if (!target)
            return fail(QStringLiteral("no widget has the focus for key %1").arg(key));
        QTest::keyClick(target, Qt::Key(key), modifiers);
        QApplication::processEvents();
        return Watch.Faults.isEmpty() || fail(Watch.Faults.join(QLatin1Char('\n')));
    }

    bool type(const QString& text) {
        waitForActiveWindow();
        QWidget* target = QApplication::focusWidget();
        if (!target)
            return fail(QStringLiteral("no widget has the focus to type \"%1\"").arg(text));
        QTest::keyClicks(target, text);
        return Watch.Faults.isEmpty() || fail(Watch.Faults.join(QLatin1Char('\n')));
    }

    // Replaces what the focused field holds.
    bool retype(const QString& text) { return press(Qt::Key_A, Qt::ControlModifier) && type(text); }

    // Tab (or Shift+Tab) until the named control has the focus, as a user looking at the screen.
    bool tabTo(const char* name, bool backwards = false) {
        for (int i = 0; i < 30; ++i) {
            if (QApplication::focusWidget() && QApplication::focusWidget()->objectName() == QLatin1String(name))
                return true;
            if (!press(Qt::Key_Tab, backwards ? Qt::ShiftModifier : Qt::NoModifier))
                return false;
        }
        return fail(QStringLiteral("Tab never reached %1; the focus is on %2")
                        .arg(QLatin1String(name), describe(QApplication::focusWidget())));
    }

    // Home, then Down to the row that shows the text, in the list that has the focus.
    bool moveTo(const QString& text) {
        auto* list = qobject_cast<QListWidget*>(QApplication::focusWidget());
        if (!list)
            return fail(QStringLiteral("the focus is on %1, not on a list, to choose \"%2\"")
                            .arg(describe(QApplication::focusWidget()), text));
        int row = 0;
        // A row may add a note to its name: "Default (...)".
        const auto shows = [&text](const QString& row) {
            return row == text || row.startsWith(text + QStringLiteral(" ("));
        };
        while (row < list->count() && !shows(list->item(row)->text()))
            ++row;
        if (row == list->count())
            return fail(QStringLiteral("the list %1 shows no \"%2\"").arg(list->objectName(), text));
        if (!press(Qt::Key_Home))
            return false;
        for (int i = 0; i < row; ++i)
            if (!press(Qt::Key_Down))
                return false;
        if (list->currentRow() != row)
            return fail(QStringLiteral("Home and %1 x Down left row %2 current, not \"%3\"")
                            .arg(row)
                            .arg(list->currentRow())
                            .arg(text));
        // The current row is one the user can see.
        if (!list->viewport()->rect().intersects(list->visualItemRect(list->currentItem())))
            return fail(QStringLiteral("the current row \"%1\" is scrolled out of sight").arg(text));
        return true;
    }

    bool waitFor(const std::function<bool()>& done, const QString& what, int timeoutMs = 20000) {
        return waitUntil(done, timeoutMs) || fail(QStringLiteral("never came: %1").arg(what));
    }

    // The focus is in the page (and the editor) shown, on a control the user can see.
    bool focusIsOnScreen() {
        waitForActiveWindow();
        QWidget* focused = QApplication::focusWidget();
        QWidget* page = S.child<QStackedWidget>("tbMain")->currentWidget();
        if (!focused || !focused->isVisible() || !page->isAncestorOf(focused))
            return fail(
                QStringLiteral("the focus is on %1, outside the page %2").arg(describe(focused), page->objectName()));
        if (W.FrameEdit() && page->isAncestorOf(W.FrameEdit()) && !W.FrameEdit()->isAncestorOf(focused))
            return fail(QStringLiteral("the focus is on %1, outside the editor shown").arg(describe(focused)));
        return true;
    }

    bool onPage(const char* page) {
        const QString shown = S.child<QStackedWidget>("tbMain")->currentWidget()->objectName();
        return (shown == QLatin1String(page) ||
                fail(QStringLiteral("the page shown is %1, not %2").arg(shown, QLatin1String(page)))) &&
               focusIsOnScreen();
    }

    bool inEditor(TAppEditState state) {
        return (W.AppEditState() == state ||
                fail(QStringLiteral("the editor shown is %1, not %2").arg(W.AppEditState()).arg(state))) &&
               onPage("tbEdit");
    }

    // The unit got the command since the task began.
    bool unitGot(zel::rc::Byte code) {
        return waitUntil([&] { return !S.unit->CommandsWithCode(code).isEmpty(); }, 5000) ||
               fail(QStringLiteral("the unit never got command %1").arg(code));
    }
    bool unitNeverGot(zel::rc::Byte code) {
        return S.unit->CommandsWithCode(code).isEmpty() || fail(QStringLiteral("the unit got command %1").arg(code));
    }

    // --- Steps that several tasks share ---------------------------------------------------------

    bool logIn() {
        if (!(onPage("tbMenu") && tabTo("btConnectLocal") && press(Qt::Key_Return) && onPage("tbLocal")))
            return false;
        if (QApplication::focusWidget()->objectName() != QLatin1String("edLocalIP"))
            return fail(QStringLiteral("the local page opens on %1, not on the address")
                            .arg(describe(QApplication::focusWidget())));
        if (!(retype(S.unit->Config().address.toString()) && press(Qt::Key_Tab)))
            return false;
        if (QApplication::focusWidget()->objectName() != QLatin1String("edLocalPassword"))
            return fail(QStringLiteral("Tab from the address goes to %1").arg(describe(QApplication::focusWidget())));
        return type(kAdminPassword) && press(Qt::Key_Return) &&
               waitFor([&] { return W.AppState() == asConnectedShowList && S.unit->PagesRequested().size() >= 1024; },
                       QStringLiteral("the scene list after the download")) &&
               (S.unit->LoggedInCount() == 1 || fail(QStringLiteral("the unit has no remote logged in"))) &&
               onPage("tbSceneList");
    }

    // From the scene list to the device menu.
    bool openDeviceMenu() {
        return tabTo("btEdit", true) && press(Qt::Key_Return) && inEditor(aesMenu1) && unitGot(rc::kStartEdit);
    }

    bool openMenuEntry(const char* text, TAppEditState state) {
        return moveTo(W.GetLang(QString::fromUtf8(text))) && press(Qt::Key_Return) && inEditor(state);
    }

    bool openFirstColour() {
        return openDeviceMenu() && openMenuEntry("Editar tabelas", aesMenu2) && openMenuEntry("Cores", aesListColors) &&
               press(Qt::Key_Home) && press(Qt::Key_Return) && inEditor(aesItemColors) && unitGot(rc::kSetEditColor) &&
               unitGot(rc::kStartEditColor);
    }

    // Answers "Sim" to the open question, by Tab and Space (its default answer is "Não").
    bool answerYes() {
        waitForActiveWindow();
        QMessageBox* box = W.Messages().OpenBox();
        if (!box || !box->isVisible())
            return fail(QStringLiteral("no question is open"));
        for (int i = 0; i < 10; ++i) {
            if (QApplication::focusWidget() == box->button(QMessageBox::Yes))
                return press(Qt::Key_Space);
            if (!press(Qt::Key_Tab))
                return false;
        }
        return fail(QStringLiteral("Tab never reached the answer \"Sim\""));
    }

    E2eSession& S;
    TfrmMain& W;
    THiddenKeyWatch Watch;
    QStringList Faults;
};

using Task = std::function<bool(TKeys&)>;

const std::map<QString, Task>& tasks() {
    static const std::map<QString, Task> all = {
        {QStringLiteral("log in on the LAN"), [](TKeys& k) { return k.logIn(); }},
        {QStringLiteral("start a scene"),
         [](TKeys& k) {
             if (!(k.logIn() && k.press(Qt::Key_Down)))
                 return false;
             auto* list = qobject_cast<QListWidget*>(QApplication::focusWidget());
             if (!list || !list->currentItem())
                 return k.fail(QStringLiteral("Down on the scene list made no scene current"));
             const int scene = TItemList::Tag(list->currentItem()).toInt();
             return k.press(Qt::Key_Return) && k.unitGot(rc::kChangeScene) &&
                    k.waitFor([&] { return k.S.unit->ExecutorSlot() == scene; },
                              QStringLiteral("scene %1 running").arg(scene)) &&
                    k.onPage("tbSceneList");
         }},
        {QStringLiteral("open a table and an entry of it"), [](TKeys& k) { return k.logIn() && k.openFirstColour(); }},
        {QStringLiteral("edit and save a colour"),
         [](TKeys& k) {
             if (!(k.logIn() && k.openFirstColour()))
                 return false;
             if (QApplication::focusWidget()->objectName() != QLatin1String("edName"))
                 return k.fail(QStringLiteral("the colour editor opens on %1, not on the name")
                                   .arg(describe(QApplication::focusWidget())));
             return k.retype(QStringLiteral("novo")) && k.press(Qt::Key_Return) &&
                    k.waitFor(
                        [&] { return k.W.AppState() == asConnectedEditHere && !k.S.unit->PagesReceived().isEmpty(); },
                        QStringLiteral("the colour sent")) &&
                    k.inEditor(aesListColors) &&
                    k.waitFor([&] { return zel::ReadFixedText(k.S.unit->Image().ZELColors[0].Name) == "novo"; },
                              QStringLiteral("the unit holding the new name"));
         }},
        {QStringLiteral("make a backup of the unit"),
         [](TKeys& k) {
             if (!(k.logIn() && k.openDeviceMenu() && k.openMenuEntry("Backup", aesBackup)))
                 return false;
             auto* name = qobject_cast<QLineEdit*>(QApplication::focusWidget());
             if (!name)
                 return k.fail(QStringLiteral("the backup screen opens on %1, not on the name")
                                   .arg(describe(QApplication::focusWidget())));
             const QString file = k.W.Data().BackupFileName(zel::TypedBackupName(name->text()));
             return k.press(Qt::Key_Return) &&
                    (QFile::exists(file) || k.fail(QStringLiteral("no backup file %1").arg(file))) &&
                    k.unitNeverGot(rc::kSendPage) && k.press(Qt::Key_Return) && // the box that says it is done
                    k.inEditor(aesMenu1);
         }},
        {QStringLiteral("restore a backup"),
         [](TKeys& k) {
             return k.logIn() && k.openDeviceMenu() && k.openMenuEntry("Restaurar backup", aesRestore) &&
                    k.moveTo(QStringLiteral("Default")) && k.press(Qt::Key_Return) && k.answerYes() &&
                    k.waitFor(
                        [&] { return !k.S.unit->PagesReceived().isEmpty() && k.W.AppState() == asConnectedEditHere; },
                        QStringLiteral("the backup sent")) &&
                    k.inEditor(aesMenu1);
         }},
        {QStringLiteral("open a backup offline"),
         [](TKeys& k) {
             return k.onPage("tbMenu") && k.tabTo("btEditLocalBackup") && k.press(Qt::Key_Return) &&
                    k.onPage("tbEditBackup") && k.moveTo(QStringLiteral("Default")) && k.press(Qt::Key_Return) &&
                    // The factory image is edited as a copy under a name of the user's.
                    k.onPage("tbEditBackupNewName") && k.retype(QStringLiteral("show")) && k.press(Qt::Key_Return) &&
                    (k.W.AppState() == asEditBackup || k.fail(QStringLiteral("no backup opened"))) &&
                    k.inEditor(aesMenu1) &&
                    (k.S.unit->Commands().isEmpty() || k.fail(QStringLiteral("the unit was sent a command")));
         }},
        {QStringLiteral("change the date and time"),
         [](TKeys& k) {
             if (!(k.logIn() && k.openDeviceMenu() && k.openMenuEntry("Data e hora", aesDateTime) &&
                   k.tabTo("edTime") && k.type(QStringLiteral("2147")) && k.press(Qt::Key_Return)))
                 return false;
             return k.unitGot(rc::kSendDateTime) && k.inEditor(aesMenu1) &&
                    (k.S.unit->UnitTime().toString(QStringLiteral("HH:mm")) == QStringLiteral("21:47") ||
                     k.fail(QStringLiteral("the unit's clock reads %1").arg(k.S.unit->UnitTime().toString())));
         }},
        {QStringLiteral("run the DMX test"),
         [](TKeys& k) {
             if (!(k.logIn() && k.openDeviceMenu() && k.openMenuEntry("Teste", aesTestDMX) &&
                   k.unitGot(rc::kStartDMXTest) && k.tabTo("f1") && k.press(Qt::Key_End)))
                 return false;
             return k.unitGot(rc::kSendDMXTest) && k.inEditor(aesTestDMX) &&
                    (k.S.child<QSlider>("f1")->value() == 255 ||
                     k.fail(QStringLiteral("the first channel is not full")));
         }},
    };
    return all;
}

} // namespace

void TestKeyTasks::byKeysAlone_data() {
    QTest::addColumn<QString>("task");
    for (const auto& [name, task] : tasks())
        QTest::newRow(qPrintable(name)) << name;
}

void TestKeyTasks::byKeysAlone() {
    QFETCH(QString, task);
    E2eSession session(QStringLiteral("127.0.0.63"));
    QVERIFY(session.startedUnit);
    TfrmMain& window = *session.window;
    window.show();
    QApplication::setActiveWindow(&window);
    QVERIFY(QTest::qWaitForWindowActive(&window));
    TKeys keys(session);
    const bool done = tasks().at(task)(keys);
    QVERIFY2(done && keys.Faults.isEmpty(), qPrintable(keys.Faults.join(QLatin1Char('\n'))));
}
