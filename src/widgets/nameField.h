#pragma once
// The fields where the user types a name that goes into the image, and the places where such a
// name becomes a caption again.

class QLineEdit;
class QString;

namespace zel::ui {

// The field takes at most width characters, and only those the image holds as they are
// (IsStorableChar): what the field shows is what will be stored. Characters it cannot hold are
// dropped as they are typed or pasted.
void MakeNameField(QLineEdit* edit, int width);

// A stored name as the caption of a button or check box: an '&' in it is a letter of the name,
// not the mark of a keyboard shortcut.
QString AsCaption(const QString& name);

} // namespace zel::ui
