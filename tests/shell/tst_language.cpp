#include "uLanguage.h"

#include "tst_shellCore.h"

#include <QTest>

class TestLanguage : public QObject {
    Q_OBJECT
private slots:
    void getLang_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("shown");
        QTest::newRow("en translates") << "en" << "Conectar" << "Connect";
        QTest::newRow("en long key") << "en" << "Procurando servidor da Orvanta..."
                                     << "Looking for Orvanta server...";
        QTest::newRow("en whole-text match only") << "en" << "Conectar em um ZEL pela Nimbora"
                                                  << "Conectar em um ZEL pela Nimbora";
        QTest::newRow("en not in table") << "en" << "Cenas:" << "Cenas:";
        QTest::newRow("en case-sensitive") << "en" << "remover" << "remover";
        QTest::newRow("en trailing blank") << "en" << "Remover " << "Remover ";
        QTest::newRow("pt unchanged") << "pt" << "Remover" << "Remover";
        QTest::newRow("de unchanged") << "de" << "Remover" << "Remover";
        QTest::newRow("pt lower-case") << "pt" << "editar" << "editar";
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
        QTest::newRow("en_GB") << QLocale(QLocale::English, QLocale::UnitedKingdom) << "en" << true;
        QTest::newRow("pt_BR") << QLocale(QLocale::Portuguese, QLocale::Brazil) << "pt" << false;
        QTest::newRow("es") << QLocale(QLocale::Spanish) << "es" << false;
        QTest::newRow("de") << QLocale(QLocale::German) << "de" << false;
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
};

QObject* newLanguageTest() { return new TestLanguage; }

#include "tst_language.moc"
