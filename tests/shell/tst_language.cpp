/*
 * Tests TLanguage's text catalogue and how a language code is picked. In the GetLang rows only en
 * translates, and it matches the whole text exactly, case and blanks included; text it does not
 * find comes back as given. languageFromLocale maps locales to codes and reports whether a table
 * exists. choiceInSettings covers the ui/language key in an INI file: a kept value is trimmed and
 * lowered, and a code without a catalogue falls back to the locale that is passed in.
 */
#include "tst_shellCore.h"
#include "uLanguage.h"

#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

class TestLanguage : public QObject {
    Q_OBJECT
private slots:
    void getLang_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("shown");
        QTest::newRow("en translates") << "en"
                                       << "Conectar"
                                       << "Connect";
        QTest::newRow("en long key") << "en"
                                     << "Procurando servidor da Orvanta..."
                                     << "Looking for Orvanta server...";
        QTest::newRow("en whole text") << "en"
                                       << "Conectar em um ZEL pela Nimbora"
                                       << "Connect to a ZEL through Nimbora";
        // Text missing from the catalogue is returned unchanged rather than blanked.
        QTest::newRow("en not in the catalogue") << "en"
                                                 << "Cenas de teste"
                                                 << "Cenas de teste";
        QTest::newRow("en empty") << "en"
                                  << ""
                                  << "";
        // A key must match in full, so a lower-case first letter here, or the trailing blank in
        // the next row, is enough to miss it.
        QTest::newRow("en case-sensitive") << "en"
                                           << "remover"
                                           << "remover";
        QTest::newRow("en trailing blank") << "en"
                                           << "Remover "
                                           << "Remover ";
        QTest::newRow("pt unchanged") << "pt"
                                      << "Remover"
                                      << "Remover";
        // de has no table (languageFromLocale reports that), so the Portuguese text shows through
        // unchanged.
        QTest::newRow("de unchanged") << "de"
                                      << "Remover"
                                      << "Remover";
        QTest::newRow("pt accents unchanged") << "pt"
                                              << "Luminárias"
                                              << "Luminárias";
        // Keys keep their accents, so "Luminárias" is found for en, while pt returns it untouched.
        QTest::newRow("en accents") << "en"
                                    << "Luminárias"
                                    << "Fixtures";
        QTest::newRow("pt lower-case") << "pt"
                                       << "editar"
                                       << "editar";
    }
    void getLang() {
        QFETCH(QString, language);
        QFETCH(QString, text);
        QFETCH(QString, shown);
        QCOMPARE(TLanguage(language).GetLang(text), shown);
    }

    void languageFromLocale_data() {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QString>("code");
        QTest::addColumn<bool>("translated");
        QTest::newRow("en_US") << QLocale(QLocale::English, QLocale::UnitedStates) << "en" << true;
        // Only the locale's language counts; en_US and en_GB give the same code.
        QTest::newRow("en_GB") << QLocale(QLocale::English, QLocale::UnitedKingdom) << "en" << true;
        // pt has no table even though it is offered as a choice, because its texts are shown as
        // written.
        QTest::newRow("pt_BR") << QLocale(QLocale::Portuguese, QLocale::Brazil) << "pt" << false;
        QTest::newRow("es") << QLocale(QLocale::Spanish) << "es" << false;
        QTest::newRow("de") << QLocale(QLocale::German) << "de" << false;
        // The C locale names no real language and is given en, which has a table.
        QTest::newRow("C falls back to en") << QLocale::c() << "en" << true;
    }
    void languageFromLocale() {
        QFETCH(QLocale, locale);
        QFETCH(QString, code);
        QFETCH(bool, translated);
        const TLanguage language(TLanguage::CodeOfLocale(locale));
        QCOMPARE(language.Code(), code);
        QCOMPARE(language.HasTable(), translated);
    }

    void choices() {
        const QStringList codes = TLanguage::Choices();
        // value(0) gives an empty string on an empty list instead of failing, so an empty list
        // fails this compare rather than crashing.
        QCOMPARE(codes.value(0), QStringLiteral("pt"));
        QVERIFY(codes.contains(QStringLiteral("en")));
    }

    // What zelr.ini keeps under ui/language, and the language a start then uses.
    void choiceInSettings_data() {
        QTest::addColumn<QString>("kept");
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<QString>("used");
        // With no key kept, ChosenCode is empty and CodeForChoice takes the locale passed in. That
        // gives de even though de has no table.
        QTest::newRow("nothing kept: the computer's") << ""
                                                      << ""
                                                      << "de";
        QTest::newRow("English") << "en"
                                 << "en"
                                 << "en";
        QTest::newRow("Portuguese") << "pt"
                                    << "pt"
                                    << "pt";
        // A hand-written " EN " is trimmed and lowered before it is compared, so it reads as en.
        QTest::newRow("hand-written in capitals") << " EN "
                                                  << "en"
                                                  << "en";
        // A kept code with no catalogue reads back as no choice, so the computer's locale is used.
        QTest::newRow("no catalogue: the computer's") << "fr"
                                                      << ""
                                                      << "de";
    }
    void choiceInSettings() {
        QFETCH(QString, kept);
        QFETCH(QString, chosen);
        QFETCH(QString, used);
        // Each row gets a new INI file in its own temporary folder, so no row sees another row's
        // key.
        QTemporaryDir dir;
        QSettings settings(dir.filePath("zelr.ini"), QSettings::IniFormat);
        if (!kept.isEmpty())
            settings.setValue("ui/language", kept);
        QCOMPARE(TLanguage::ChosenCode(settings), chosen);
        // ChosenCode's result is fed into CodeForChoice, with German passed as the computer's
        // locale.
        QCOMPARE(TLanguage::CodeForChoice(TLanguage::ChosenCode(settings), QLocale(QLocale::German)), used);
        // Setting an empty code removes the key instead of storing an empty value.
        TLanguage::SetChosenCode(settings, QString());
        QVERIFY(!settings.contains("ui/language"));
    }
};

// The test object is made on the heap, and the caller owns it.
QObject* newLanguageTest() { return new TestLanguage; }

#include "tst_language.moc"
