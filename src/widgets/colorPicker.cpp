/*
 * Builds a colour dialog whose field, brightness slider, three level spin boxes, hex code and
 * swatch all show one colour, FColor. Every edit goes through showColor, tagged with where it came
 * from, which stores the colour and writes every other part, blocking the slider's and spin boxes'
 * signals so they do not feed it back. FHue and FSaturation are kept beside FColor so a colour
 * without hue leaves the field's ring alone. On show, fitWindow sizes the dialog and centres it
 * over its parent.
 */
#include "colorPicker.h"

#include "colorSwatch.h"
#include "designedText.h"
#include "hueSaturationField.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QShowEvent>
#include <QSignalBlocker>
#include <QSlider>
#include <QSpinBox>
#include <QVBoxLayout>

#include <algorithm>

namespace {

constexpr int kMaxLevel = 255;
constexpr int kWindowMargin = 16;
constexpr int kHexDigits = 6;

// The role property lets the style sheet draw it as a caption, and the buddy link ties it to the
// control it names.
QLabel* captionFor(QWidget* buddy, const QString& text) {
    auto* label = new QLabel(text);
    label->setProperty("role", "caption");
    label->setBuddy(buddy);
    return label;
}

} // namespace

TColorPicker::TColorPicker(const QColor& initial, const std::function<QString(const QString&)>& lang, QWidget* parent)
    : QDialog(parent) {
    setWindowTitle(lang(zelr::Text("Escolher cor")));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(12, 12, 12, 12);
    layout->setSpacing(8);

    FField = new THueSaturationField;
    FField->setObjectName(QStringLiteral("fldHueSaturation"));
    FField->setAccessibleName(lang(zelr::Text("Matiz e saturação")));
    FField->setToolTip(FField->accessibleName());
    layout->addWidget(FField, 1);

    FBrightness = new QSlider(Qt::Horizontal);
    FBrightness->setObjectName(QStringLiteral("slBrightness"));
    FBrightness->setRange(0, kMaxLevel);
    FBrightness->setPageStep(16);
    FBrightness->setAccessibleName(lang(zelr::Text("Brilho")));
    layout->addWidget(captionFor(FBrightness, FBrightness->accessibleName()));
    layout->addWidget(FBrightness);

    // Red, green and blue side by side, each under its name.
    auto* levels = new QGridLayout;
    levels->setHorizontalSpacing(8);
    levels->setVerticalSpacing(2);
    const char* const names[] = {"edPickRed", "edPickGreen", "edPickBlue"};
    const QString captions[] = {lang(zelr::Text("Vermelho")), lang(zelr::Text("Verde")), lang(zelr::Text("Azul"))};
    for (int i = 0; i < 3; ++i) {
        QSpinBox* level = FLevels[i] = new QSpinBox;
        level->setObjectName(QString::fromLatin1(names[i]));
        level->setRange(0, kMaxLevel);
        level->setAccessibleName(captions[i]);
        // An ignored width lets the equal column stretches share the row rather than each box's
        // own hint, so the three stay the same width on a narrow window.
        level->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
        levels->addWidget(captionFor(level, captions[i]), 0, i);
        levels->addWidget(level, 1, i);
        levels->setColumnStretch(i, 1);
        connect(level, &QSpinBox::valueChanged, this, &TColorPicker::levelsEdited);
    }
    layout->addLayout(levels);

    // The colour as the code web and design tools use, beside a swatch of it.
    auto* codeRow = new QHBoxLayout;
    codeRow->setSpacing(8);
    FHex = new QLineEdit;
    FHex->setObjectName(QStringLiteral("edHex"));
    FHex->setAccessibleName(lang(zelr::Text("Código da cor")));
    // Accepts an optional hash and up to six hex digits, so a partly typed code is allowed;
    // hexEdited acts only on a full one.
    FHex->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("#?[0-9A-Fa-f]{0,6}")), FHex));
    FHex->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    FSwatch = new TColorSwatch;
    FSwatch->setObjectName(QStringLiteral("pnPickSwatch"));
    FSwatch->setAccessibleName(lang(zelr::Text("Cor escolhida")));

    codeRow->addWidget(captionFor(FHex, FHex->accessibleName()));
    codeRow->addWidget(FHex, 1);
    codeRow->addWidget(FSwatch, 1);
    layout->addLayout(codeRow);
    connect(FHex, &QLineEdit::textEdited, this, &TColorPicker::hexEdited);
    // A code left half typed shows the colour again.
    connect(FHex, &QLineEdit::editingFinished, this, [this] { FHex->setText(FColor.name()); });

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    QPushButton* ok = buttons->button(QDialogButtonBox::Ok);
    ok->setObjectName(QStringLiteral("btPickOk"));
    ok->setText(lang(zelr::Text("OK")));
    QPushButton* cancel = buttons->button(QDialogButtonBox::Cancel);
    cancel->setObjectName(QStringLiteral("btPickCancel"));
    cancel->setText(lang(zelr::Text("Cancelar")));
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    // The field gives hue and saturation, and the brightness still comes from the slider, so
    // dragging the ring keeps the level set there.
    connect(FField, &THueSaturationField::chosen, this, [this](int hue, int saturation) {
        FHue = hue;
        FSaturation = saturation;
        showColor(QColor::fromHsv(FHue, FSaturation, FBrightness->value()), From::Field);
    });
    connect(FBrightness, &QSlider::valueChanged, this,
            [this](int value) { showColor(QColor::fromHsv(FHue, FSaturation, value), From::Brightness); });

    showColor(initial.isValid() ? initial.toRgb() : QColor(Qt::white), From::Outside);
}

void TColorPicker::setCurrentColor(const QColor& color) { showColor(color.toRgb(), From::Outside); }

void TColorPicker::levelsEdited() {
    showColor(QColor(FLevels[0]->value(), FLevels[1]->value(), FLevels[2]->value()), From::Levels);
}

void TColorPicker::hexEdited(const QString& text) {
    QString digits = text;
    if (digits.startsWith(QLatin1Char('#')))
        digits.remove(0, 1);
    // Example: "#ff8000" becomes "ff8000", six digits, and is shown; "ff80" is left as typed and
    // changes nothing until six digits are in.
    if (digits.size() == kHexDigits)
        showColor(QColor(QLatin1Char('#') + digits), From::Hex);
}

void TColorPicker::showColor(const QColor& color, From from) {
    // FColor starts invalid, so the first colour shown always counts as a change and is emitted.
    const bool changed = color.rgb() != FColor.rgb() || !FColor.isValid();
    // Rebuilt from rgb(), so FColor is always opaque and held as plain RGB.
    FColor = QColor(color.rgb());
    // The field's ring moves only for a colour that has a hue; grey and black keep it in place.
    if (from != From::Field && from != From::Brightness && FColor.value() > 0) {
        FSaturation = FColor.hsvSaturation();
        if (FColor.hsvHue() >= 0)
            FHue = FColor.hsvHue();
    }
    if (from != From::Field)
        FField->SetHueSaturation(FHue, FSaturation);
    if (from != From::Brightness) {
        // Blocked, or setValue would call back into showColor as a brightness change and rebuild
        // the colour from FHue and FSaturation, which may not give back these exact levels.
        const QSignalBlocker quiet(FBrightness);
        FBrightness->setValue(FColor.value());
    }
    if (from != From::Levels) {
        const int rgb[] = {FColor.red(), FColor.green(), FColor.blue()};
        for (int i = 0; i < 3; ++i) {
            // Blocked, or setting red would run levelsEdited while green and blue still hold the
            // old colour, showing a mix of the two.
            const QSignalBlocker quiet(FLevels[i]);
            FLevels[i]->setValue(rgb[i]);
        }
    }
    if (from != From::Hex)
        FHex->setText(FColor.name());
    FSwatch->SetColor(FColor);
    if (changed)
        emit currentColorChanged(FColor);
}

void TColorPicker::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    fitWindow();
}

void TColorPicker::fitWindow() {
    // Never wider or taller than the window it belongs to, and centred over it.
    const QWidget* host = parentWidget();
    if (!host)
        return;
    // The swatch as low as the code beside it (its size known once the style is applied): the
    // height goes to the field of colours.
    FSwatch->setFixedHeight(FHex->sizeHint().height());
    // Applies the swatch's new fixed height before the size hints below are read.
    layout()->activate();
    const QSize room = host->size() - QSize(2 * kWindowMargin, 2 * kWindowMargin);
    // Example: a 400 x 700 host leaves room for 368 x 668; a hint of 420 x 500 becomes 368 x 500,
    // and the minimum hint, also capped by the room, is the floor.
    const QSize wanted = sizeHint().boundedTo(room).expandedTo(minimumSizeHint().boundedTo(room));
    setMaximumSize(room);
    resize(wanted);
    // The dialog is a window of its own, so the centred point inside the host is mapped to screen
    // coordinates.
    move(host->mapToGlobal(QPoint((host->width() - width()) / 2, (host->height() - height()) / 2)));
}
