#pragma once
// What the controls on screen say, and whether it reads in the language the window is in. The
// catalogue's own words tell the two languages apart: a word that only Portuguese texts use marks
// a text still in Portuguese on an English screen, and a word only the English translations use
// marks an English text on a Portuguese screen.

#include <QSet>
#include <QString>
#include <QStringList>

class QWidget;

namespace zelrtest {

struct TCatalogueWords {
    QSet<QString> portugueseOnly; // lower case
    QSet<QString> englishOnly;
    QSet<QString> all;
    int messages = 0;
};

// The words of the catalogue's sources and of its translations (a Qt Linguist .ts file).
TCatalogueWords ReadCatalogueWords(const QString& tsFile);

// Every text a user can see or hear in the visible controls under root (captions, buttons and
// their help, placeholders, list rows and their details, combo box items), each once.
QStringList VisibleTexts(const QWidget* root);

// The texts that do not read in the language: those with a word of the other language or a word
// the catalogue does not know (a text never marked for translation), and, for English, those with
// a letter of Portuguese (an accent, a cedilla). The image's names on screen are made of "W" only.
QStringList TextsNotIn(const QString& language, const QStringList& texts, const TCatalogueWords& words);

} // namespace zelrtest
