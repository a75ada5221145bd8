/*
 * Grabs a window or box into one image and, for each visible label or button with text, compares
 * its text colour with the commonest colour of its visible area in that image, reporting pairs
 * under the theme's text contrast. A separate pass looks at the buttons on the page currently
 * shown in the main window's stacked widget "tbMain" and checks their kind against their key role
 * and object name. Both return human-readable fault lines, empty when nothing is found.
 */
#include "contrastCheck.h"

#include "buttonKind.h"
#include "frMain.h"
#include "keyboardNavigation.h"
#include "themeColours.h"

#include <QAbstractButton>
#include <QHash>
#include <QImage>
#include <QLabel>
#include <QRegularExpression>
#include <QStackedWidget>

namespace zelrtest {

namespace {

QString describe(const QWidget* w) {
    return QStringLiteral("%1 %2").arg(QString::fromLatin1(w->metaObject()->className()), w->objectName());
}

constexpr int kBorderInset = 3; // a button's border and focus ring, not its words
constexpr int kLeastPixels = 3; // fewer are a stray dot of a border's curve, not a letter

QHash<QRgb, int> colourCounts(const QImage& image, const QRect& area) {
    QHash<QRgb, int> counts;
    // Clipping to the image keeps pixel() in range; an area wholly outside gives an empty hash.
    const QRect inside = area & image.rect();
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x)
            ++counts[image.pixel(x, y) | 0xff000000u];
    return counts;
}

// The colour most pixels show: the background, since letters cover far less of it.
QColor commonest(const QHash<QRgb, int>& counts) {
    // With an empty hash the loop never runs and black is returned.
    QRgb best = 0;
    int most = -1;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        if (it.value() > most) {
            most = it.value();
            best = it.key();
        }
    return QColor::fromRgb(best);
}

// The colour of a checked button's letters, which the style sheet draws in colours of its own
// (the palette keeps the unchecked ones): the drawn colour that stands out most.
QColor drawnLetterColour(const QHash<QRgb, int>& counts, const QColor& background) {
    // If no colour with at least kLeastPixels pixels contrasts more than the background does with
    // itself, the background itself comes back.
    QColor best = background;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        if (it.value() >= kLeastPixels &&
            zel::ui::Contrast(QColor::fromRgb(it.key()), background) > zel::ui::Contrast(best, background))
            best = QColor::fromRgb(it.key());
    return best;
}

QString shownText(const QWidget* w) {
    if (const auto* label = qobject_cast<const QLabel*>(w))
        return label->pixmap().isNull() ? label->text() : QString();
    if (const auto* button = qobject_cast<const QAbstractButton*>(w))
        return button->text();
    return {};
}

} // namespace

QStringList ContrastFaults(QWidget* top) {
    QStringList faults;
    const QImage shot = top->grab().toImage();
    // Widget coordinates are logical; multiplying by this ratio gives image pixels: at ratio 2, a
    // widget at (10,5) sized 50x20 covers (20,10) to 100x40 in the grab.
    const qreal scale = shot.devicePixelRatio();
    for (QWidget* w : top->findChildren<QWidget*>()) {
        // Children that are windows of their own are left out, as the grab of top does not show
        // them.
        if (!w->isVisible() || w->window() != top || shownText(w).trimmed().isEmpty())
            continue;
        // Only what shows: a row scrolled out of its viewport is not read.
        const QRect shown = w->visibleRegion().boundingRect() & w->contentsRect();
        if (shown.width() < 4 || shown.height() < 4)
            continue;
        QRect inTop(w->mapTo(top, shown.topLeft()) * scale, shown.size() * scale);
        // The inset is in image pixels and needs more than 12 each way: 40x20 becomes 34x14, while
        // 40x12 stays whole.
        if (qobject_cast<QAbstractButton*>(w) && inTop.width() > 4 * kBorderInset && inTop.height() > 4 * kBorderInset)
            inTop.adjust(kBorderInset, kBorderInset, -kBorderInset, -kBorderInset);
        const QHash<QRgb, int> counts = colourCounts(shot, inTop);
        const QColor background = commonest(counts);
        // A disabled widget's text is read from the palette's disabled group.
        const QPalette::ColorGroup group = w->isEnabled() ? QPalette::Active : QPalette::Disabled;
        const auto* button = qobject_cast<QAbstractButton*>(w);
        const QColor text = button && button->isChecked() ? drawnLetterColour(counts, background)
                                                          : w->palette().color(group, w->foregroundRole());
        const double ratio = zel::ui::Contrast(text, background);
        if (ratio < zel::ui::kTextContrast)
            faults << QStringLiteral("%1 \"%2\": %3 on %4 is %5:1")
                          .arg(describe(w), shownText(w).left(30), text.name(), background.name())
                          .arg(ratio, 0, 'f', 2);
    }
    return faults;
}

QStringList ButtonKindFaults(TfrmMain& window) {
    using zel::ui::ButtonKind;
    // Built once; the pattern matches anywhere in the object name and is case sensitive.
    static const QRegularExpression losing(QStringLiteral("Delete|Remove|Clear|Reset|TurnOff"));
    QStringList faults;
    QWidget* page = window.findChild<QStackedWidget*>(QStringLiteral("tbMain"))->currentWidget();
    QStringList primaries;
    for (QAbstractButton* button : page->findChildren<QAbstractButton*>()) {
        if (!button->isVisible())
            continue;
        const ButtonKind kind = zel::ui::KindOf(button);
        if (kind == ButtonKind::Primary)
            primaries << button->objectName();
        // The button Enter or Ctrl+S presses is the screen's commit, and looks it.
        const QVariant keyRole = button->property("keyRole");
        // A missing property reads as invalid, so the button is not a commit.
        const bool commits = keyRole.isValid() && (keyRole.toInt() == int(zel::ui::KeyRole::Save) ||
                                                   keyRole.toInt() == int(zel::ui::KeyRole::Default));
        if (commits && kind != ButtonKind::Primary)
            faults << QStringLiteral("%1 is the screen's commit but not primary").arg(describe(button));
        if (losing.match(button->objectName()).hasMatch() && kind != ButtonKind::Destructive)
            faults << QStringLiteral("%1 loses something but does not look destructive").arg(describe(button));
    }
    // Primaries are gathered over the whole page, so two on different panels still count.
    if (primaries.size() > 1)
        faults
            << QStringLiteral("%1 primary buttons: %2").arg(primaries.size()).arg(primaries.join(QStringLiteral(", ")));
    return faults;
}

} // namespace zelrtest
