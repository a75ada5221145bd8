#pragma once
// The program's texts are Portuguese; on an English computer a small table replaces the ones it
// covers. The language is chosen once at start-up and never changes while the program runs.

#include <QLocale>
#include <QString>

class TLanguage {
public:
    // Two-letter ISO 639 code of a locale, "en" when the locale gives none.
    static QString CodeOfLocale(const QLocale& locale);

    explicit TLanguage(QString code = CodeOfLocale(QLocale::system()));

    const QString& Code() const { return FCode; }
    // True when a translation table exists for the language, so designed captions are translated.
    bool HasTable() const;

    // The text to show for a Portuguese text: its translation when one exists, else the text itself.
    QString GetLang(const QString& s) const;

private:
    QString FCode;
};
