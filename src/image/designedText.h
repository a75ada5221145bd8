#pragma once
// The program is designed in Portuguese: every text it shows is written in Portuguese where it is
// used and reaches the screen through the language door (TLanguage::GetLang), which looks it up in
// the catalogue of the language in force. `lupdate` collects the texts into that catalogue by the
// markers below, all in one context named after the program, "zelr".

#include <QString>

#include <functional>

namespace zelr {

// The context of every catalogue entry; the name the markers are qualified with.
inline constexpr char kContext[] = "zelr";

// Marks a designed Portuguese text for the catalogue and answers it unchanged: tables, constants
// and captions that the screens translate when they show them.
inline QString Text(const char* portuguese) { return QString::fromUtf8(portuguese); }

// The same for a table of plain C texts, translated where they are shown.
constexpr const char* Mark(const char* portuguese) { return portuguese; }

// Marks a designed Portuguese text and answers it translated at once, for the code below the
// screens (the configuration library, file errors, the command line) that has no window to ask.
QString Tr(const char* portuguese);

// The language door on a text marked elsewhere (by Text or Mark), for the code below the screens.
QString Translated(const QString& portuguese);

// The program hands its language door in once at start-up; without one, Tr answers the
// Portuguese text as it stands. An empty function restores that.
using TTranslation = std::function<QString(const QString&)>;
void SetTranslation(TTranslation translation);

} // namespace zelr
