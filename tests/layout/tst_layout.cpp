// Walks every screen of the real window against a stand-in unit, in the states that stress its
// layout, at the designed portrait size and at a desktop size, and fails on any control that is
// clipped, squashed, overlapping or outside the window, or a message box wider than the window.

#include "accessibilityCheck.h"
#include "e2eSession.h"
#include "layoutCheck.h"
#include "multiTestMain.h"
#include "phoneStyle.h"
#include "scopedEnvironment.h"
#include "screenWalk.h"
#include "tst_keyTasks.h"
#include "tst_keyboard.h"
#include "tst_layoutCheck.h"
#include "tst_look.h"
#include "tst_translations.h"

#include <QCheckBox>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>

#include <utility>

using namespace zelrtest;

namespace {
constexpr int kFaultsShownPerScreen = 6;

// A screen with many rows repeats one fault in each: the first few tell what it is.
void keepFirstFaults(QStringList& faults, const QString& screen, const QStringList& found) {
    for (const QString& fault : found.mid(0, kFaultsShownPerScreen))
        faults << screen + QStringLiteral(": ") + fault;
    if (found.size() > kFaultsShownPerScreen)
        faults << screen + QStringLiteral(": ... %1 faults in all").arg(found.size());
}

void addLanguageRows() {
    QTest::addColumn<QString>("language");
    QTest::newRow("pt") << "pt";
    QTest::newRow("en") << "en";
}
} // namespace

class TestLayout : public QObject {
    Q_OBJECT
private slots:
    void everyScreenFits_data();
    void everyScreenFits();
    void everyScreenSpeaks_data();
    void everyScreenSpeaks();
    void tickingARowMovesNoOtherRow();
    void menuWithADataFolderNoteFits_data();
    void menuWithADataFolderNoteFits();
};

void TestLayout::everyScreenFits_data() {
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QString>("language");
    const QSize portrait(zel::ui::kWindowWidth, zel::ui::kWindowHeight);
    const QSize desktop(1280, 800);
    QTest::newRow("portrait") << portrait << "pt";
    QTest::newRow("desktop") << desktop << "pt";
    // English texts run longer than the designed Portuguese ones.
    QTest::newRow("portrait, English") << portrait << "en";
    QTest::newRow("desktop, English") << desktop << "en";
}

void TestLayout::everyScreenFits() {
    QFETCH(QSize, size);
    QFETCH(QString, language);
    E2eSession session(QStringLiteral("127.0.0.61"), {}, {}, language);
    QVERIFY(session.startedUnit);
    TfrmMain& window = *session.window;
    window.resize(size);
    window.show();
    QApplication::setActiveWindow(&window); // the keyboard's focus follows an active window only
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QCOMPARE(window.size(), size);

    QStringList faults;
    const bool walked = WalkScreens(
        window, [&] { return session.loginAndDownload(); },
        [&](const ScreenVisit& visit) {
            QStringList found = LayoutFaults(&window) + UnnamedIconButtons(&window) + FocusFaults(window);
            if (QWidget* box = OpenDialog(window)) {
                if (box->width() > window.width())
                    found << QStringLiteral("the box %1 is %2 px wide").arg(box->objectName()).arg(box->width());
                found << LayoutFaults(box);
            }
            keepFirstFaults(faults, visit.name, found);
        });
    QVERIFY(walked);
    for (const QString& fault : faults)
        qWarning("%s", qPrintable(fault));
    QVERIFY2(faults.isEmpty(), "the screens above are broken");
}

void TestLayout::everyScreenSpeaks_data() { addLanguageRows(); }

// Every screen as a screen reader meets it, and the order Tab takes through it.
void TestLayout::everyScreenSpeaks() {
    QFETCH(QString, language);
    E2eSession session(QStringLiteral("127.0.0.63"), {}, {}, language);
    QVERIFY(session.startedUnit);
    TfrmMain& window = *session.window;
    window.resize(zel::ui::kWindowWidth, zel::ui::kWindowHeight);
    window.show();
    QApplication::setActiveWindow(&window); // Tab moves the focus of an active window
    QVERIFY(QTest::qWaitForWindowActive(&window));

    QStringList faults;
    const bool walked = WalkScreens(
        window, [&] { return session.loginAndDownload(); },
        [&](const ScreenVisit& visit) {
            QWidget* screen = ScreenShown(window);
            const QStringList found = AccessibilityFaults(screen) + TabOrderFaults(screen);
            keepFirstFaults(faults, visit.name, found);
        });
    QVERIFY(walked);
    for (const QString& fault : faults)
        qWarning("%s", qPrintable(fault));
    QVERIFY2(faults.isEmpty(), "the screens above cannot be used with a screen reader");
}

// A click must land on the row the user aimed at: a row's universe box appearing or going away
// leaves the rows below where they were.
void TestLayout::tickingARowMovesNoOtherRow() {
    E2eSession session(QStringLiteral("127.0.0.61"));
    TfrmMain& window = *session.window;
    window.show();
    QVERIFY(session.loginAndDownload());
    window.SetAppState(asConnectedEditHere);
    window.SetAppEditState(aesUDMX);
    auto* first = session.child<QCheckBox>("ckArtNet0");
    auto* last = session.child<QCheckBox>("ckArtNet7");
    for (const bool ticked : {false, true, false}) {
        first->setChecked(!ticked);
        QApplication::processEvents();
        const int before = last->y();
        first->setChecked(ticked);
        QApplication::processEvents();
        QCOMPARE(last->y(), before);
    }
}

void TestLayout::menuWithADataFolderNoteFits_data() { addLanguageRows(); }

// The start menu with its longest text: the note on a "data" folder passed over, naming two folders.
void TestLayout::menuWithADataFolderNoteFits() {
    QFETCH(QString, language);
    WorkingFolder folder;
    QTemporaryDir userData;
    const ScopedEnvironment dataHome("XDG_DATA_HOME", userData.path().toUtf8());
    QVERIFY(QFile::setPermissions("data", QFile::permissions("data") | QFile::WriteOther));
    MemoryVault vault;
    TfrmMain::Options options;
    options.language = language;
    options.vault = &vault;
    TfrmMain window(options);
    window.resize(zel::ui::kWindowWidth, zel::ui::kWindowHeight);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QVERIFY(window.findChild<QLabel*>("lbDataFolderNote")->isVisible());
    const QStringList faults = LayoutFaults(&window);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join("\n")));
}

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    zel::ui::ApplyPhoneStyle(app);
    int failed =
        runAll<TestLayout, TestLayoutCheck, TestKeyboard, TestKeyTasks, TestTranslations, TestLook>(argc, argv);
    // The keyboard's paths again in English, then in the window's arrangement for a desk in both
    // languages.
    const std::pair<QSize, QString> runs[] = {{QSize(), QStringLiteral("en")},
                                              {QSize(1280, 800), QStringLiteral("pt")},
                                              {QSize(1280, 800), QStringLiteral("en")}};
    for (const auto& [size, language] : runs) {
        SessionWindowSize() = size;
        SessionLanguage() = language;
        failed |= runAll<TestKeyboard, TestKeyTasks>(argc, argv);
    }
    return failed;
}

#include "tst_layout.moc"
