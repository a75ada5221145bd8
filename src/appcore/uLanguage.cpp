/*
 * Decides which language the screens use and translates the designed Portuguese texts through a
 * per-language catalogue held in the program's resources. The saved choice is read and written
 * under one settings key and checked against Choices(), which lists Portuguese plus each catalogue
 * file found; CodeForChoice falls back to the computer's locale when nothing is chosen. Each
 * TLanguage holds its catalogue from a run-wide cache, so GetLang never loads anything, while
 * InstallToolkitCatalogue swaps a single static Qt translator in the application.
 */
#include "uLanguage.h"

#include "designedText.h"

#include <QCoreApplication>
#include <QDir>
#include <QHash>
#include <QLibraryInfo>
#include <QSettings>
#include <QTranslator>

namespace {

const QString kPortuguese = QStringLiteral("pt");
const QString kEnglish = QStringLiteral("en");
const QString kCatalogueFolder = QStringLiteral(":/i18n");
const QString kChoiceKey = QStringLiteral("ui/language");

QString catalogueFile(const QString& code) { return QStringLiteral("zelr_%1.qm").arg(code); }

// Each catalogue is read once and shared by every TLanguage of its language.
std::shared_ptr<const QTranslator> catalogueOf(const QString& code) {
    // A failed load is cached as null too, so each code's catalogue is tried at most once per run.
    static QHash<QString, std::shared_ptr<const QTranslator>> loaded;
    // Portuguese is the designed text and never has a catalogue, so it gets null without touching
    // the cache.
    if (code == kPortuguese)
        return nullptr;
    if (const auto found = loaded.constFind(code); found != loaded.cend())
        return *found;
    auto translator = std::make_shared<QTranslator>();
    std::shared_ptr<const QTranslator> catalogue;
    if (translator->load(catalogueFile(code), kCatalogueFolder))
        catalogue = std::move(translator);
    loaded.insert(code, catalogue);
    return catalogue;
}

} // namespace

QString TLanguage::CodeOfLocale(const QLocale& locale) {
    const QString name = locale.name(); // "pt_BR", "en_US", "C"
    const QString code = name.section(QLatin1Char('_'), 0, 0);
    // A three-letter code such as "fil" from "fil_PH" has size 3 and falls back to "en", as does
    // the C locale.
    if (code.size() != 2 || locale.language() == QLocale::C)
        return kEnglish;
    return code;
}

QStringList TLanguage::Choices() {
    QStringList codes{kPortuguese};
    // For "zelr_de.qm" the part after the first underscore is "de.qm", and the part before its dot
    // gives "de"; Portuguese stays first, the rest follow in file-name order.
    const QStringList files = QDir(kCatalogueFolder).entryList({QStringLiteral("zelr_*.qm")}, QDir::Files, QDir::Name);
    for (const QString& file : files)
        codes.append(file.section(QLatin1Char('_'), 1).section(QLatin1Char('.'), 0, 0));
    return codes;
}

QString TLanguage::ChosenCode(const QSettings& settings) {
    // Trimmed and lowered, so a stored " EN " matches "en"; a code with no catalogue any more
    // reads as empty, that is, the computer's language.
    const QString code = settings.value(kChoiceKey).toString().trimmed().toLower();
    return Choices().contains(code) ? code : QString();
}

void TLanguage::SetChosenCode(QSettings& settings, const QString& code) {
    // An empty code removes the key rather than storing an empty value.
    if (code.isEmpty())
        settings.remove(kChoiceKey);
    else
        settings.setValue(kChoiceKey, code);
}

QString TLanguage::CodeForChoice(const QString& chosen, const QLocale& computer) {
    return chosen.isEmpty() ? CodeOfLocale(computer) : chosen;
}

QLocale TLanguage::Locale() const {
    const QLocale computer = QLocale::system();
    // A pt_BR computer showing Portuguese keeps its own formats; an en_US computer showing
    // Portuguese gets QLocale("pt").
    if (computer.language() != QLocale::C && CodeOfLocale(computer) == FCode)
        return computer;
    return QLocale(FCode);
}

TLanguage::TLanguage(QString code) : FCode(std::move(code)), FCatalogue(catalogueOf(FCode)) {}

bool TLanguage::InstallToolkitCatalogue() const {
    // One toolkit translator at most is in force: the previous one is removed before loading, so a
    // failed load leaves none installed.
    static std::unique_ptr<QTranslator> installed;
    if (installed) {
        QCoreApplication::removeTranslator(installed.get());
        installed.reset();
    }
    // A language without a catalogue of ours shows the designed Portuguese texts: Qt's texts
    // follow them rather than the computer's language.
    const QString shown = HasTable() ? FCode : kPortuguese;
    auto translator = std::make_unique<QTranslator>();
    // QLocale("pt") looks for qtbase_pt_BR first, then qtbase_pt, as distributions ship either.
    if (!translator->load(QLocale(shown), QStringLiteral("qtbase"), QStringLiteral("_"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        return false;
    QCoreApplication::installTranslator(translator.get());
    installed = std::move(translator);
    return true;
}

QString TLanguage::GetLang(const QString& s) const {
    if (!FCatalogue)
        return s;
    // An empty answer means the catalogue has no translation, so the Portuguese original is shown.
    const QString translation = FCatalogue->translate(zelr::kContext, s.toUtf8().constData());
    return translation.isEmpty() ? s : translation;
}
