#pragma once
// Finds what a user with weak sight, or a user in bright light, would miss on the screen shown: a
// visible text whose colour stands under 4.5:1 against what is painted behind it, and buttons
// whose weight tells the wrong story (two commits, a destructive action in a harmless look).

#include <QStringList>

class QWidget;
class TfrmMain;

namespace zelrtest {

// Every visible label and button of top (a window or a box) with text, its text colour as the
// style gave it against the colour most of its area shows in a grab of top.
QStringList ContrastFaults(QWidget* top);

// On the page of the window shown: more than one primary button, a commit (the button Enter or
// Ctrl+S presses) that is not primary, or a button named for losing something (delete, remove, clear, reset, switch
// off) that does not look destructive.
QStringList ButtonKindFaults(TfrmMain& window);

} // namespace zelrtest
