#pragma once
// The configuration library's user-visible texts are Portuguese constants. The program hands in
// its own translation (the language door of the window) once at start-up; without one the
// Portuguese text is shown as it stands.

#include <QString>

#include <functional>

namespace zelconfig {

using TTranslate = std::function<QString(const QString&)>;

// Installs the program's translation; an empty function restores plain Portuguese.
void SetTranslator(TTranslate translate);

// The text to show for a Portuguese constant.
QString Tr(const char* portuguese);

} // namespace zelconfig
