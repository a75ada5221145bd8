#pragma once
// Every colour of the program's look, named by what it is for. The style sheet and the views that
// paint themselves take their colours from here, so a text's contrast is decided in one place:
// each text colour stands at least 4.5:1 against every background it is shown on, and the
// lines and cells that carry meaning at least 3:1 (the pairs are listed in TextPairs()).

#include <QColor>
#include <QList>
#include <QString>

namespace zel::ui {

enum class Tone {
    Page,          // the screen behind everything
    Card,          // fields, lists, buttons
    Ink,           // ordinary text
    QuietInk,      // hints, captions, versions, placeholders
    Accent,        // the top bar, primary buttons, the focus ring
    AccentPressed, // a primary button under the mouse or pressed
    AccentDeep,    // the focus ring on a primary button
    OnAccent,      // text on the accent
    Selection,     // a chosen row
    Hover,         // a plain button under the mouse
    AlternateRow,  // every other row of a list, the patch map's free channels
    Frame,         // the hairline round a colour patch or a part's card
    ControlLine,   // the border of a field, a button, a check box, a grid cell
    Hairline,      // separators that only divide
    Track,         // a progress bar's empty part
    ScrollHandle,
    DisabledFill,
    DisabledInk,
    DisabledLine,
    DisabledAccentFill, // a primary button that cannot be pressed yet
    DisabledAccentInk,
    Running, // the scene that runs now
    Danger,  // destructive buttons, overlapping channels
    DangerPressed,
    DangerFill, // a cell two fixtures share
    WarningFill,
    WarningInk,
    WarningLine, // the warning's edge and icon
    Count
};

QColor Colour(Tone tone);
// The name the style sheet uses for the tone, as in "@quiet-ink".
QString ToneName(Tone tone);
// The style sheet with every "@tone-name" replaced by its colour.
QString WithTones(QString styleSheet);

// The contrast ratio of two colours by their relative luminance (WCAG 2): 1 for equal colours, 21
// for black on white.
double Contrast(const QColor& a, const QColor& b);

// Black or white, whichever reads better on the fill (at least 4.5:1 against any fill).
QColor ReadableOn(const QColor& fill);

// The fills of the patch map's fixture bars, each carrying white text.
QList<QColor> BarColours();

// Every pairing of the look: a foreground on a background, with the least contrast it needs.
struct TonePair {
    QString what;
    QColor foreground;
    QColor background;
    double least;
};
QList<TonePair> TextPairs();

constexpr double kTextContrast = 4.5;
constexpr double kShapeContrast = 3.0;

} // namespace zel::ui
