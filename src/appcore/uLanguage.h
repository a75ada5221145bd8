#pragma once
// The program's texts are Portuguese; in another language the catalogue of that language, built
// from translations/zelr_<code>.ts into the program, replaces the texts it covers. Where no
// catalogue exists the Portuguese texts are shown as they stand.

#include <QLocale>
#include <QString>
#include <QStringList>

#include <memory>

class QSettings;
class QTranslator;

class TLanguage {
public:
    // Two-letter ISO 639 code of a locale, "en" when the locale gives none.
    static QString CodeOfLocale(const QLocale& locale);
    // The languages a user may choose, by code: Portuguese (the designed texts) and every
    // language the program carries a catalogue for.
    static QStringList Choices();

    // The user's choice kept in the settings ("ui/language"): a code of Choices(), or empty for
    // the computer's language.
    static QString ChosenCode(const QSettings& settings);
    static void SetChosenCode(QSettings& settings, const QString& code);
    // The language to use for a choice: the code chosen, or the computer's language when none is.
    static QString CodeForChoice(const QString& chosen, const QLocale& computer = QLocale::system());

    explicit TLanguage(QString code = CodeOfLocale(QLocale::system()));

    const QString& Code() const { return FCode; }
    // True when a catalogue exists for the language, so designed texts are translated.
    bool HasTable() const { return FCatalogue != nullptr; }

    // The locale dates are written in: the computer's, when it speaks this language; otherwise the
    // language's own (a Portuguese screen on an English computer writes dates as Portuguese does).
    QLocale Locale() const;

    // The text to show for a Portuguese text: its translation when one exists, else the text itself.
    QString GetLang(const QString& s) const;

    // Puts the toolkit's own catalogue (qtbase_<code>.qm where the system keeps Qt's translations)
    // in force for the language the screens show, so Qt's dialogs and standard buttons speak it
    // too; the one put in force before is taken away. False when the system has none for it: the
    // toolkit's texts are English then.
    bool InstallToolkitCatalogue() const;

private:
    QString FCode;
    std::shared_ptr<const QTranslator> FCatalogue; // shared by copies; null for Portuguese
};
