/*
 * Installs the program's look on the application. A proxy around the Fusion style replaces focus
 * frames with an accent-coloured rounded ring and adds that ring to focused sliders. A palette is
 * filled from the theme tones, and a style sheet is set after WithTones turns its "@tone"
 * placeholders into colours. PaintFocusRing is shared by the proxy and by widgets that paint
 * themselves, so each focus mark has the same width, inset and colour. Variants in the sheet are
 * chosen by attribute selectors on the dynamic properties "role" and "kind".
 */
#include "phoneStyle.h"

#include "themeColours.h"

#include <QApplication>
#include <QPainter>
#include <QPalette>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOption>

namespace zel::ui {

namespace {

// Colours are named "@tone" (themeColours.h); buttons take their weight from the property "kind"
// (buttonKind.h), other widgets their shape from "role".
const char* const kStyleSheet = R"(
QWidget { font-size: 14px; color: @ink; }
QWidget#tbMain > QWidget, QScrollArea, QScrollArea > QWidget > QWidget { background: @page; }

QWidget[role="header"] { background: @accent; }
QLabel[role="title"] { color: @on-accent; font-size: 17px; font-weight: 600; }
QToolButton[role="header"] { color: @on-accent; background: transparent; border: 2px solid transparent; padding: 4px;
                             font-size: 15px; font-weight: 600; border-radius: 8px; }
QToolButton[role="header"]:hover { background: rgba(255,255,255,0.15); }
QToolButton[role="header"]:focus { border-color: @on-accent; }
/* The bar's commit stands out as a white pill; before it can be pressed only its outline is left. */
QToolButton[role="header"][kind="primary"] { background: @on-accent; color: @accent; padding: 4px 10px; }
QToolButton[role="header"][kind="primary"]:hover { background: @selection; }
QToolButton[role="header"][kind="primary"]:focus { border-color: @accent-deep; }
QToolButton[role="header"][kind="primary"]:disabled { background: transparent; color: @on-accent;
                                                      border: 2px dashed rgba(255,255,255,0.6); }
QToolButton[role="header"][kind="destructive"]:hover { background: @danger; }

QWidget[role="footer"] { background: @card; border-top: 1px solid @hairline; }
QFrame[role="columnRule"] { background: @hairline; border: none; }

QPushButton { background: @card; border: 1px solid @control-line; border-radius: 10px; padding: 11px 14px;
              font-size: 15px; }
QPushButton:hover { background: @hover; }
QPushButton:pressed { background: @selection; }
/* A button that cannot be pressed keeps its shape and readable words, on grey behind a dashed edge. */
QPushButton:disabled { color: @disabled-ink; background: @disabled-fill; border: 1px dashed @disabled-line; }
QPushButton[kind="primary"] { background: @accent; color: @on-accent; border: none; font-weight: 600; }
QPushButton[kind="primary"]:hover, QPushButton[kind="primary"]:pressed { background: @accent-pressed; }
QPushButton[kind="primary"]:disabled { background: @disabled-accent-fill; color: @disabled-accent-ink; }
QPushButton[kind="destructive"] { color: @danger; border-color: @danger; }
QPushButton[kind="destructive"]:hover { background: @danger-fill; }
QPushButton[kind="destructive"]:pressed { background: @danger-pressed; color: @on-accent; }
QPushButton[kind="destructive"]:disabled { color: @disabled-ink; background: @disabled-fill;
                                           border: 1px dashed @disabled-line; }
QPushButton[role="menu"] { text-align: left; padding: 16px 12px; font-size: 14px; font-weight: 600; }
QPushButton[role="segment"] { padding: 8px 10px; font-size: 14px; border-radius: 0px; }
QPushButton[role="segment"]:checked { background: @accent; color: @on-accent; border-color: @accent; font-weight: 600; }
/* The keyboard's place: a ring two pixels wide, the padding one less so nothing moves. The mouse's
   hover only tints; the two never look alike. */
QPushButton:focus { border: 2px solid @accent; padding: 10px 13px; outline: none; }
QPushButton[kind="primary"]:focus { border: 2px solid @accent-deep; padding: 9px 12px; }
QPushButton[role="menu"]:focus { padding: 15px 11px; }
QPushButton[role="segment"]:focus { padding: 7px 9px; }
QPushButton[role="segment"]:checked:focus { border-color: @accent-deep; }
/* Icon-only buttons (a navigator's arrows): square, as tall as the other buttons. */
QPushButton[role="icon"] { padding: 9px; }
QPushButton[role="icon"]:focus { padding: 8px; }
QToolButton[role="icon"] { background: @card; border: 1px solid @control-line; border-radius: 10px; padding: 9px; }
QToolButton[role="icon"]:hover { background: @hover; }
QToolButton[role="icon"]:focus { border: 2px solid @accent; padding: 8px; }
QToolButton[role="icon"]:disabled { background: @disabled-fill; border: 1px dashed @disabled-line; }

QLineEdit, QSpinBox, QComboBox, QDateTimeEdit { background: @card; border: 1px solid @control-line; border-radius: 8px;
              padding: 9px 10px; font-size: 15px; }
QLineEdit:focus, QAbstractSpinBox:focus, QComboBox:focus { border: 2px solid @accent; padding: 8px 9px; }
QAbstractSpinBox:focus { padding: 8px 19px 8px 7px; }
QSpinBox[role="octet"]:focus { padding: 8px 5px; }
QComboBox:focus { padding-right: 25px; }
QLineEdit:disabled, QAbstractSpinBox:disabled, QComboBox:disabled { background: @disabled-fill; color: @disabled-ink;
                                                                     border: 1px dashed @disabled-line; }
QComboBox { padding-right: 26px; }
QComboBox::drop-down { subcontrol-origin: padding; subcontrol-position: center right; width: 20px; border: none;
                       background: transparent; }
QComboBox::down-arrow { image: url(:/icons/ui/spin-down.svg); width: 12px; height: 12px; }
QComboBox QAbstractItemView { background: @card; border: 1px solid @control-line; selection-background-color: @selection;
                              selection-color: @ink; outline: none; }
QAbstractSpinBox { padding: 9px 20px 9px 8px; }
QSpinBox[role="octet"] { padding: 9px 6px; }
QAbstractSpinBox::up-button, QAbstractSpinBox::down-button { subcontrol-origin: border; width: 20px;
                                                             border: none; background: transparent; }
QAbstractSpinBox::up-button { subcontrol-position: top right; }
QAbstractSpinBox::down-button { subcontrol-position: bottom right; }
QAbstractSpinBox::up-arrow { image: url(:/icons/ui/spin-up.svg); width: 12px; height: 12px; }
QAbstractSpinBox::down-arrow { image: url(:/icons/ui/spin-down.svg); width: 12px; height: 12px; }
QAbstractSpinBox::up-arrow:disabled, QAbstractSpinBox::up-arrow:off,
QAbstractSpinBox::down-arrow:disabled, QAbstractSpinBox::down-arrow:off { image: none; }
QDateTimeEdit::drop-down { subcontrol-origin: border; subcontrol-position: center right; width: 20px;
                           border: none; }
QDateTimeEdit::down-arrow { image: url(:/icons/ui/spin-down.svg); width: 12px; height: 12px; }

/* Check boxes the size of a fingertip beside 44 px buttons, with the program's tick. */
QCheckBox { spacing: 10px; }
QCheckBox::indicator { width: 20px; height: 20px; border: 2px solid @control-line; border-radius: 6px;
                       background: @card; }
QCheckBox::indicator:hover { border-color: @accent; }
QCheckBox::indicator:focus { border-color: @accent; background: @selection; }
QCheckBox::indicator:checked { border-color: @accent; background: @accent; image: url(:/icons/ui/tick.svg); }
QCheckBox::indicator:checked:focus { border-color: @accent-deep; }
QCheckBox::indicator:disabled { border: 2px dashed @disabled-line; background: @disabled-fill; }
QCheckBox::indicator:checked:disabled { background: @disabled-accent-fill; image: url(:/icons/ui/tick-disabled.svg); }

QLabel[role="caption"] { color: @quiet-ink; font-size: 13px; font-weight: 600; }
QLabel[role="hint"], QLabel[role="note"] { color: @quiet-ink; font-size: 12px; }
QLabel[role="section"] { font-size: 15px; font-weight: 600; padding-top: 6px; }
QLabel[role="version"] { color: @quiet-ink; font-size: 12px; }
QLabel[role="wait"] { font-size: 16px; }
QFrame[role="warning"] { background: @warning-fill; border: 1px solid @warning-line; border-left-width: 4px;
                         border-radius: 8px; }
QFrame[role="warning"] QLabel { color: @warning-ink; font-size: 13px; background: transparent; border: none; }
QFrame[role="actionNote"] { background: @selection; border-top: 1px solid @hairline; }
QFrame[role="actionNote"] QLabel { color: @ink; font-size: 13px; background: transparent; border: none; }

QListWidget { background: @card; border: none; border-radius: 12px; }
QListWidget#lstCloudLast, QListWidget#lstLocal { border: 1px solid @hairline; }
QListWidget::item { padding: 8px; }
QListWidget::item:selected { background: @selection; color: @ink; border: none; }
QListWidget { outline: none; }
QScrollBar:vertical { background: transparent; width: 8px; margin: 2px; }
QScrollBar::handle:vertical { background: @scroll-handle; border-radius: 2px; min-height: 30px; }
QScrollBar::add-line:vertical, QScrollBar::sub-line:vertical { height: 0; }
QScrollBar::add-page:vertical, QScrollBar::sub-page:vertical { background: transparent; }
QProgressBar { border: none; background: @track; border-radius: 4px; height: 8px; text-align: center; }
QProgressBar::chunk { background: @accent; border-radius: 4px; }
)";

// Pen width of the focus ring in pixels, the same as the 2 px border the sheet gives focused
// buttons and fields; PaintFocusRing insets the ring by half of it.
constexpr qreal kFocusRing = 2;

// The controls that the style sheet leaves to the platform style (check boxes, sliders, a row of
// the check's findings) mark the focus as the buttons do: a blue ring, drawn whenever the control
// has the focus, not only after a Tab as the platform style would.
class TPhoneStyle : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;

    // Only the focus-frame primitive is redrawn, with radius 4 instead of PaintFocusRing's default
    // 8; every other primitive goes to the wrapped style unchanged.
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override {
        if (element != PE_FrameFocusRect) {
            QProxyStyle::drawPrimitive(element, option, painter, widget);
            return;
        }
        // The ring fills option->rect, so its place and size are whatever the caller's option
        // carries, and the option's palette is not used: the colour is always the accent.
        PaintFocusRing(*painter, option->rect, 4);
    }

    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                            const QWidget* widget) const override {
        // The slider is painted first, so the ring drawn after it lies over the groove and handle
        // instead of under them.
        QProxyStyle::drawComplexControl(control, option, painter, widget);
        // Only sliders get the added ring, and only while their state has the focus flag; other
        // complex controls are left as the wrapped style draws them.
        if (control == CC_Slider && (option->state & State_HasFocus)) {
            QStyleOptionFocusRect ring;
            // Assigning through the base copies only the shared fields such as state, rect and
            // palette, so ring keeps its own focus-rect type while covering the slider's whole
            // rectangle.
            ring.QStyleOption::operator=(*option);
            // Goes through this class's own drawPrimitive, so the slider gets the same radius-4
            // ring as every other focus frame.
            drawPrimitive(PE_FrameFocusRect, &ring, painter, widget);
        }
    }
};

} // namespace

void PaintFocusRing(QPainter& painter, const QRectF& rect, qreal radius) {
    // Saving and restoring keep the pen, brush and render hint set here from leaking into whatever
    // the caller paints next.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Colour(Tone::Accent), kFocusRing));
    // No brush: only the outline is drawn, so the control under the ring stays visible.
    painter.setBrush(Qt::NoBrush);
    // A pen is centred on its path, so insetting by half its width keeps the whole stroke inside
    // rect: for a 100×40 rect at 0,0 the path runs from 1,1 to 99,39 and the 2 px stroke covers 0
    // to 100.
    const qreal inset = kFocusRing / 2;
    painter.drawRoundedRect(rect.adjusted(inset, inset, -inset, -inset), radius, radius);
    painter.restore();
}

void ApplyPhoneStyle(QApplication& app) {
    // Fusion is the base style, so the parts the sheet leaves alone look alike on each platform;
    // the proxy passes every call it does not override on to it.
    app.setStyle(new TPhoneStyle(QStyleFactory::create(QStringLiteral("Fusion"))));
    // Starts from the application's palette, so roles not set below keep their values.
    QPalette palette = app.palette();
    palette.setColor(QPalette::Window, Colour(Tone::Page));
    palette.setColor(QPalette::Base, Colour(Tone::Card));
    palette.setColor(QPalette::AlternateBase, Colour(Tone::AlternateRow));
    palette.setColor(QPalette::Text, Colour(Tone::Ink));
    palette.setColor(QPalette::WindowText, Colour(Tone::Ink));
    palette.setColor(QPalette::ButtonText, Colour(Tone::Ink));
    palette.setColor(QPalette::PlaceholderText, Colour(Tone::QuietInk));
    // Mid and Dark take the frame and control-line tones, so edges the base style draws from these
    // roles match the borders the sheet draws.
    palette.setColor(QPalette::Mid, Colour(Tone::Frame));
    palette.setColor(QPalette::Dark, Colour(Tone::ControlLine));
    // Highlight in the accent colours the selections and marked parts that the base style paints
    // from the palette.
    palette.setColor(QPalette::Highlight, Colour(Tone::Accent));
    // Must follow the calls above: setColor without a group sets the role in every group, so a
    // disabled text colour set first would be overwritten by them.
    for (const QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        palette.setColor(QPalette::Disabled, role, Colour(Tone::DisabledInk));
    app.setPalette(palette);
    // Qt's style sheet syntax has no "@tone" names, so they are replaced before the sheet is set;
    // a name WithTones does not know stays as written.
    app.setStyleSheet(WithTones(QString::fromLatin1(kStyleSheet)));
}

} // namespace zel::ui
