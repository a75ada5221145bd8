// Walks every screen, editor, settings page and box of the real window in each language and fails
// on any text that does not read in that language; the language chosen on the start menu is kept
// and takes effect at once.

#include "tst_translations.h"

#include "dateTimeText.h"
#include "e2eSession.h"
#include "frameEdit.h"
#include "frameEditMenu1.h"
#include "screenWalk.h"
#include "textLanguage.h"

#include <QComboBox>
#include <QDateEdit>
#include <QSettings>
#include <QTest>

using namespace zelrtest;

namespace {

const QString kCatalogue = QStringLiteral(ZELR_ENGLISH_CATALOGUE);

// Chooses a language on the start menu as a user does.
void chooseLanguage(TfrmMain& window, const QString& code) {
    window.SetAppState(asMenu);
    auto* choice = window.findChild<QComboBox*>(QStringLiteral("cbLanguage"));
    const int index = choice->findData(code);
    QVERIFY(index >= 0);
    choice->setCurrentIndex(index);
    emit choice->activated(index);
}

QString menuCaption(const TfrmMain& window) {
    return window.findChild<QAbstractButton*>(QStringLiteral("btConnectLocal"))->text();
}

} // namespace

void TestTranslations::catalogueCoversTheSources() {
    const TCatalogueWords words = ReadCatalogueWords(kCatalogue);
    // A catalogue that could not be read would let every screen pass.
    QVERIFY2(words.messages > 300, qPrintable(kCatalogue));
    QVERIFY(words.portugueseOnly.contains(QStringLiteral("luminárias")));
    QVERIFY(words.englishOnly.contains(QStringLiteral("fixtures")));
    QCOMPARE(TLanguage(QStringLiteral("en")).GetLang(zelr::Text("Conectar")), QStringLiteral("Connect"));
}

void TestTranslations::everyScreenReadsInItsLanguage_data() {
    QTest::addColumn<QString>("language");
    QTest::newRow("Portuguese, as designed") << "pt";
    QTest::newRow("English, chosen on the start menu") << "en";
}

void TestTranslations::everyScreenReadsInItsLanguage() {
    QFETCH(QString, language);
    const TCatalogueWords words = ReadCatalogueWords(kCatalogue);
    E2eSession session(QStringLiteral("127.0.0.63"));
    TfrmMain& window = *session.window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Every page of the window is built in Portuguese first: a change of language must reach them.
    chooseLanguage(window, language);
    QCOMPARE(window.Language().Code(), language);

    QStringList faults;
    const bool walked = WalkScreens(
        window, [&] { return session.loginAndDownload(); },
        [&](const ScreenVisit& visit) {
            for (const QString& text : TextsNotIn(language, VisibleTexts(&window), words))
                faults << visit.name + QStringLiteral(": \"") + text + QLatin1Char('"');
        });
    QVERIFY(walked);
    for (const QString& fault : faults)
        qWarning("%s", qPrintable(fault));
    QVERIFY2(faults.isEmpty(), "the texts above are not in the window's language");
}

void TestTranslations::choiceIsKeptAndTakesEffectAtOnce() {
    E2eSession session(QStringLiteral("127.0.0.63"));
    TfrmMain& window = *session.window;
    window.show();
    QCOMPARE(menuCaption(window), QStringLiteral("Conectar em um ZEL na rede local"));
    // A screen made in Portuguese before the change is made again in English when next opened.
    QVERIFY(session.loginAndDownload());
    window.SetAppState(asConnectedEditHere);
    window.SetAppEditState(aesMenu1);
    QVERIFY(window.Screens().Made<TfraEditMenu1>());

    chooseLanguage(window, QStringLiteral("en"));
    QCOMPARE(menuCaption(window), QStringLiteral("Connect to a ZEL on the LAN"));
    QCOMPARE(window.findChild<QLineEdit*>(QStringLiteral("edLocalIP"))->placeholderText(),
             QStringLiteral("e.g. 192.168.0.10"));
    QVERIFY(window.findChildren<TfraEdit*>().isEmpty());
    QCOMPARE(window.Screens().Made<TfraEditMenu1>(), nullptr);
    const QString ini = window.IniFile().fileName();
    QCOMPARE(QSettings(ini, QSettings::IniFormat).value("ui/language").toString(), QStringLiteral("en"));

    // The next start follows the choice kept, until "system language" is chosen again.
    {
        TfrmMain::Options options;
        options.vault = &session.vault;
        TfrmMain next(options);
        QCOMPARE(next.Language().Code(), QStringLiteral("en"));
        QCOMPARE(menuCaption(next), QStringLiteral("Connect to a ZEL on the LAN"));
    }
    chooseLanguage(window, QString());
    QVERIFY(!QSettings(ini, QSettings::IniFormat).contains("ui/language"));
    QCOMPARE(window.Language().Code(), TLanguage::CodeOfLocale(QLocale::system()));
}

// The date picker and the scene list's clock write a date the same way.
void TestTranslations::datesTakeOneForm() {
    E2eSession session(QStringLiteral("127.0.0.63"));
    TfrmMain& window = *session.window;
    window.show();
    QVERIFY(session.loginAndDownload());
    const QString clock = session.child<QLabel>("lbZELDateTime")->text().trimmed();
    window.SetAppState(asConnectedEditHere);
    window.SetAppEditState(aesDateTime);
    auto* picker = session.child<QDateEdit>("edDate");
    QCOMPARE(picker->displayFormat(), zel::ui::DateFormat(window.Language().Locale()));
    const QDate unitDay(zel::rc::kUnitYearBase + window.Data().StatusYear(), window.Data().StatusMonth(),
                        window.Data().StatusDay());
    picker->setDate(unitDay);
    QVERIFY2(clock.startsWith(picker->text() + QLatin1Char(' ')), qPrintable(clock + " / " + picker->text()));
}
