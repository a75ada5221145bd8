#pragma once
// The names a screen reader says for a page's fields. The screens put a caption (a QLabel) straight
// before the field it names, above it in a column or left of it in a row or grid; that caption
// becomes the field's buddy, so the field is read out by the caption's text, in whatever language
// the caption shows. A field with a name of its own, or a caption already, keeps it.

class QWidget;

namespace zel::ui {

// Links the captions of every layout under page to their fields; call it once the page is built,
// and again when its captions change language.
void NameFieldsByCaptions(QWidget* page);

// A widget of the program's own that acts as a control Qt does not know (a row that opens what it
// names, for one): a screen reader is told it is a button it can press. The widget's class needs
// its own meta-object (Q_OBJECT), so it is asked for before the toolkit's class it derives from.
void ActsAsButton(QWidget* widget);

} // namespace zel::ui
