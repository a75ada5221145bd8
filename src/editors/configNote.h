#pragma once
// After a save, a short note when the save brought a new finding of the configuration check. The
// note does not block: it shows at the bottom of the window for a few seconds and goes.

#include "configCheck.h"

class QWidget;
class TLanguage;

class TConfigWatch {
public:
    // Called when an entry is opened: what the check finds before the user changes anything.
    void Remember(const zel::ZELDATA& image);
    // Called after the save wrote the entry.
    void NoteNewFindings(QWidget* window, const TLanguage& lang, const zel::ZELDATA& image);

private:
    QList<zelconfig::TConfigFinding> FBefore;
};

// The note itself, named "lbConfigNote"; a new note replaces the one still shown.
void ShowConfigNote(QWidget* window, const QString& text);

inline constexpr int kConfigNoteMilliseconds = 6000;
