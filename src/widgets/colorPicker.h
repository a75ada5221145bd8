#pragma once
// A colour picker that fits a phone-sized window: a hue and saturation field, a brightness
// slider, red, green and blue from 0 to 255, and the colour as a hex code, with OK and Cancel.
// Every part follows the others as the colour changes; every part is reachable by keyboard.
// It is not modal to the timers: it opens with open() and tells each colour as it changes.

#include <QColor>
#include <QDialog>

#include <array>
#include <functional>

class QLineEdit;
class QSlider;
class QSpinBox;
class THueSaturationField;
class TColorSwatch;

class TColorPicker : public QDialog {
    Q_OBJECT
public:
    // lang turns each (Portuguese) text into the program's language.
    TColorPicker(const QColor& initial, const std::function<QString(const QString&)>& lang, QWidget* parent);

    QColor currentColor() const { return FColor; }
    void setCurrentColor(const QColor& color);

signals:
    // Each colour on its way, as the user moves through them.
    void currentColorChanged(const QColor& color);

protected:
    void showEvent(QShowEvent* event) override;

private:
    enum class From { Field, Brightness, Levels, Hex, Outside };
    // One door for every change: the colour, then every part but the one it came from.
    void showColor(const QColor& color, From from);
    void levelsEdited();
    void hexEdited(const QString& text);
    void fitWindow();

    QColor FColor;
    // Hue and saturation kept apart from the colour: black or grey has neither, yet the field
    // keeps its ring where the user left it.
    int FHue = 0;
    int FSaturation = 0;
    THueSaturationField* FField;
    QSlider* FBrightness;
    std::array<QSpinBox*, 3> FLevels{};
    QLineEdit* FHex;
    TColorSwatch* FSwatch;
};
