#pragma once
// A TColorSwatch for a screen reader: a picture named by what it shows (the swatch's accessible
// name, set by its screen) followed by the RGB code painted on it.

class QAccessibleInterface;
class QObject;
class QString;

QAccessibleInterface* ColorSwatchAccessibleFactory(const QString& className, QObject* object);
