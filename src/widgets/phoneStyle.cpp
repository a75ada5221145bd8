#include "phoneStyle.h"

#include <QApplication>
#include <QPainter>
#include <QPalette>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOption>

namespace zel::ui {

namespace {

const char* const kStyleSheet = R"(
QWidget { font-size: 14px; color: #1c2430; }
QWidget#tbMain > QWidget, QScrollArea, QScrollArea > QWidget > QWidget { background: #f3f5f8; }

QWidget[role="header"] { background: #1e6ad8; }
QLabel[role="title"] { color: white; font-size: 17px; font-weight: 600; }
QToolButton[role="header"] { color: white; background: transparent; border: 2px solid transparent; padding: 4px;
                             font-size: 15px; font-weight: 600; border-radius: 8px; }
QToolButton[role="header"]:hover { background: rgba(255,255,255,0.15); }
QToolButton[role="header"]:focus { border-color: white; }
QToolButton[role="header"]:disabled { color: rgba(255,255,255,0.45); }

QWidget[role="footer"] { background: white; border-top: 1px solid #dde2e8; }

QPushButton { background: white; border: 1px solid #d5dbe3; border-radius: 10px; padding: 11px 14px;
              font-size: 15px; }
QPushButton:hover { background: #f7f9fc; }
QPushButton:pressed { background: #e9eef5; }
QPushButton:disabled { color: #a7b0bc; background: #f5f6f8; }
QPushButton[role="primary"] { background: #1e6ad8; color: white; border: none; font-weight: 600; }
QPushButton[role="primary"]:hover { background: #2a77e6; }
QPushButton[role="primary"]:disabled { background: #b9cdef; color: #f4f7fc; }
QPushButton[role="menu"] { text-align: left; padding: 16px 12px; font-size: 14px; font-weight: 600; }
QPushButton[role="danger"] { color: #c92a2a; }
QPushButton[role="danger"]:disabled { color: #a7b0bc; }
QPushButton[role="segment"] { padding: 8px 10px; font-size: 14px; border-radius: 0px; }
QPushButton[role="segment"]:checked { background: #1e6ad8; color: white; border-color: #1e6ad8; font-weight: 600; }
/* The keyboard's place: a ring two pixels wide, the padding one less so nothing moves. The mouse's
   hover only tints; the two never look alike. */
QPushButton:focus { border: 2px solid #1e6ad8; padding: 10px 13px; }
QPushButton[role="primary"]:focus { border: 2px solid #0b2f66; padding: 9px 12px; }
QPushButton[role="menu"]:focus { padding: 15px 11px; }
QPushButton[role="segment"]:focus { padding: 7px 9px; }
QPushButton[role="segment"]:checked:focus { border-color: #0b2f66; }

QLineEdit, QSpinBox, QComboBox, QDateTimeEdit { background: white; border: 1px solid #d5dbe3; border-radius: 8px;
              padding: 9px 10px; font-size: 15px; }
QLineEdit:focus, QAbstractSpinBox:focus, QComboBox:focus { border: 2px solid #1e6ad8; padding: 8px 9px; }
QAbstractSpinBox:focus { padding: 8px 19px 8px 7px; }
QSpinBox[role="octet"]:focus { padding: 8px 5px; }
QComboBox:focus { padding-right: 25px; }
QLineEdit:disabled, QAbstractSpinBox:disabled, QComboBox:disabled { background: #eceff3; color: #9aa3ae;
                                                                     border-color: #e3e7ec; }
QComboBox { padding-right: 26px; }
QComboBox::drop-down { subcontrol-origin: padding; subcontrol-position: center right; width: 20px; border: none;
                       background: transparent; }
QComboBox::down-arrow { image: url(:/icons/ui/spin-down.svg); width: 12px; height: 12px; }
QComboBox QAbstractItemView { background: white; border: 1px solid #d5dbe3; selection-background-color: #e3edfc;
                              selection-color: #1c2430; outline: none; }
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
QLabel[role="caption"] { color: #5b6470; font-size: 13px; font-weight: 600; }
QLabel[role="hint"], QLabel[role="note"] { color: #7a8490; font-size: 12px; }
QLabel[role="section"] { font-size: 15px; font-weight: 600; padding-top: 6px; }
QLabel[role="version"] { color: #9aa3ae; font-size: 12px; }
QLabel[role="wait"] { font-size: 16px; }

QListWidget { background: white; border: none; border-radius: 12px; }
QListWidget#lstCloudLast, QListWidget#lstLocal { border: 1px solid #dde2e8; }
QListWidget::item { padding: 8px; }
QListWidget::item:selected { background: #e3edfc; color: #1c2430; border: none; }
QListWidget { outline: none; }
QScrollBar:vertical { background: transparent; width: 8px; margin: 2px; }
QScrollBar::handle:vertical { background: #c5ccd6; border-radius: 2px; min-height: 30px; }
QScrollBar::add-line:vertical, QScrollBar::sub-line:vertical { height: 0; }
QScrollBar::add-page:vertical, QScrollBar::sub-page:vertical { background: transparent; }
QProgressBar { border: none; background: #dde4ee; border-radius: 4px; height: 8px; text-align: center; }
QProgressBar::chunk { background: #1e6ad8; border-radius: 4px; }
)";

const QColor kFocusColour(0x1e, 0x6a, 0xd8);
constexpr qreal kFocusRing = 2;

// The controls that the style sheet leaves to the platform style (check boxes, sliders, a row of
// the check's findings) mark the focus as the buttons do: a blue ring, drawn whenever the control
// has the focus, not only after a Tab as the platform style would.
class TPhoneStyle : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override {
        if (element != PE_FrameFocusRect) {
            QProxyStyle::drawPrimitive(element, option, painter, widget);
            return;
        }
        PaintFocusRing(*painter, option->rect, 4);
    }

    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                            const QWidget* widget) const override {
        QProxyStyle::drawComplexControl(control, option, painter, widget);
        if (control == CC_Slider && (option->state & State_HasFocus)) {
            QStyleOptionFocusRect ring;
            ring.QStyleOption::operator=(*option);
            drawPrimitive(PE_FrameFocusRect, &ring, painter, widget);
        }
    }
};

} // namespace

void PaintFocusRing(QPainter& painter, const QRectF& rect, qreal radius) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(kFocusColour, kFocusRing));
    painter.setBrush(Qt::NoBrush);
    const qreal inset = kFocusRing / 2;
    painter.drawRoundedRect(rect.adjusted(inset, inset, -inset, -inset), radius, radius);
    painter.restore();
}

void ApplyPhoneStyle(QApplication& app) {
    app.setStyle(new TPhoneStyle(QStyleFactory::create(QStringLiteral("Fusion"))));
    QPalette palette = app.palette();
    palette.setColor(QPalette::Window, QColor(0xf3, 0xf5, 0xf8));
    palette.setColor(QPalette::Base, Qt::white);
    palette.setColor(QPalette::AlternateBase, QColor(0xee, 0xf3, 0xfb));
    palette.setColor(QPalette::Text, QColor(0x1c, 0x24, 0x30));
    palette.setColor(QPalette::PlaceholderText, QColor(0x7a, 0x84, 0x90));
    palette.setColor(QPalette::Mid, QColor(0xe6, 0xe9, 0xee));
    palette.setColor(QPalette::Highlight, QColor(0x1e, 0x6a, 0xd8));
    app.setPalette(palette);
    app.setStyleSheet(QString::fromLatin1(kStyleSheet));
}

} // namespace zel::ui
