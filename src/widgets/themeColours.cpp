/*
 * Holds the theme's colours and the arithmetic around them. Each Tone indexes kTones for its value
 * and its style-sheet name; WithTones uses those names to turn "@name" placeholders into "#rrggbb"
 * colours. Contrast computes the WCAG 2 ratio from each colour's relative luminance, and
 * ReadableOn picks black or white text by it. TextPairs lists the look's foreground and background
 * pairs with the ratio each must reach, including white text on every patch-map bar fill.
 */
#include "themeColours.h"

#include <QRegularExpression>

#include <array>
#include <cmath>

namespace zel::ui {

namespace {

// name is the placeholder without its '@'.
struct NamedTone {
    const char* name;
    QRgb rgb;
};

// In the order of Tone.
constexpr std::array<NamedTone, std::size_t(Tone::Count)> kTones{{
    {"page", 0xf3f5f8},
    {"card", 0xffffff},
    {"ink", 0x1c2430},
    {"quiet-ink", 0x5b6470},
    {"accent", 0x1e6ad8},
    {"accent-pressed", 0x185fc2},
    {"accent-deep", 0x0b2f66},
    {"on-accent", 0xffffff},
    {"selection", 0xe3edfc},
    {"hover", 0xf7f9fc},
    {"alternate-row", 0xeef3fb},
    {"frame", 0xe6e9ee},
    {"control-line", 0x7f8b99},
    {"hairline", 0xdde2e8},
    {"track", 0xdde4ee},
    {"scroll-handle", 0xc5ccd6},
    {"disabled-fill", 0xeceff3},
    {"disabled-ink", 0x5f6b7a},
    {"disabled-line", 0xb4bcc7},
    {"disabled-accent-fill", 0xdbe4f0},
    {"disabled-accent-ink", 0x3d5a80},
    {"running", 0x177a3f},
    {"danger", 0xb42318},
    {"danger-pressed", 0x8f1c13},
    {"danger-fill", 0xfbe3e1},
    {"warning-fill", 0xfdf3dc},
    {"warning-ink", 0x6b4100},
    {"warning-line", 0x9a6200},
}};

// Fixture bar fills, returned by BarColours in this order; TextPairs checks each against white
// text.
constexpr std::array<QRgb, 6> kBars{0x1976d2, 0x00796b, 0x7b1fa2, 0xb34700, 0x2e7d32, 0xc2185b};

// Turns an sRGB channel from 0 to 1 into linear light, the form relative luminance weights.
double channelLight(double c) { return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); }

double luminance(const QColor& c) {
    // Green weighs most: pure green alone has luminance 0.7152 and pure blue 0.0722.
    return 0.2126 * channelLight(c.redF()) + 0.7152 * channelLight(c.greenF()) + 0.0722 * channelLight(c.blueF());
}

} // namespace

// fromRgb(QRgb) ignores the alpha byte, so the table's six-digit values give opaque colours.
QColor Colour(Tone tone) { return QColor::fromRgb(kTones[std::size_t(tone)].rgb); }

QString ToneName(Tone tone) { return QString::fromLatin1(kTones[std::size_t(tone)].name); }

QString WithTones(QString styleSheet) {
    // Longest names first, so "@accent" does not eat the start of "@accent-deep".
    static const QRegularExpression token(QStringLiteral("@([a-z]+(?:-[a-z]+)*)"));
    QString out;
    qsizetype done = 0;
    for (auto it = token.globalMatch(styleSheet); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        out += QStringView(styleSheet).mid(done, m.capturedStart() - done);
        // A name that matches no tone is copied back unchanged with its '@'; "color: @ink;"
        // becomes "color: #1c2430;".
        QString colour = m.captured();
        for (int t = 0; t < int(Tone::Count); ++t)
            if (ToneName(Tone(t)) == m.captured(1))
                colour = Colour(Tone(t)).name();
        out += colour;
        done = m.capturedEnd();
    }
    // The text after the last placeholder, or the whole sheet when there is none.
    out += QStringView(styleSheet).mid(done);
    return out;
}

double Contrast(const QColor& a, const QColor& b) {
    const double la = luminance(a), lb = luminance(b);
    // The 0.05 added to both keeps the ratio finite for black, and dividing the larger by the
    // smaller makes it at least 1 in either argument order.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor ReadableOn(const QColor& fill) {
    const QColor black(Qt::black), white(Qt::white);
    // A fill of luminance 0.18 gives black 0.23/0.05 = 4.6 and white 1.05/0.23 ≈ 4.57, so black is
    // returned; a tie also goes to black.
    return Contrast(black, fill) >= Contrast(white, fill) ? black : white;
}

QList<QColor> BarColours() {
    QList<QColor> bars;
    for (QRgb rgb : kBars)
        bars << QColor::fromRgb(rgb);
    return bars;
}

QList<TonePair> TextPairs() {
    const auto c = Colour;
    QList<TonePair> pairs{
        {QStringLiteral("text on the page"), c(Tone::Ink), c(Tone::Page), kTextContrast},
        {QStringLiteral("text on a card"), c(Tone::Ink), c(Tone::Card), kTextContrast},
        {QStringLiteral("text on a chosen row"), c(Tone::Ink), c(Tone::Selection), kTextContrast},
        {QStringLiteral("hint on the page"), c(Tone::QuietInk), c(Tone::Page), kTextContrast},
        {QStringLiteral("hint on a card"), c(Tone::QuietInk), c(Tone::Card), kTextContrast},
        {QStringLiteral("hint on a chosen row"), c(Tone::QuietInk), c(Tone::Selection), kTextContrast},
        {QStringLiteral("title on the top bar"), c(Tone::OnAccent), c(Tone::Accent), kTextContrast},
        {QStringLiteral("primary button"), c(Tone::OnAccent), c(Tone::Accent), kTextContrast},
        {QStringLiteral("primary button pressed"), c(Tone::OnAccent), c(Tone::AccentPressed), kTextContrast},
        {QStringLiteral("disabled primary button"), c(Tone::DisabledAccentInk), c(Tone::DisabledAccentFill),
         kTextContrast},
        {QStringLiteral("top bar's commit"), c(Tone::Accent), c(Tone::OnAccent), kTextContrast},
        {QStringLiteral("accent text on the page"), c(Tone::Accent), c(Tone::Page), kTextContrast},
        {QStringLiteral("disabled control"), c(Tone::DisabledInk), c(Tone::DisabledFill), kTextContrast},
        {QStringLiteral("running scene on a card"), c(Tone::Running), c(Tone::Card), kTextContrast},
        {QStringLiteral("running scene on a chosen row"), c(Tone::Running), c(Tone::Selection), kTextContrast},
        {QStringLiteral("running scene under the mouse"), c(Tone::Running), c(Tone::Hover), kTextContrast},
        {QStringLiteral("hint under the mouse"), c(Tone::QuietInk), c(Tone::Hover), kTextContrast},
        {QStringLiteral("destructive button"), c(Tone::Danger), c(Tone::Card), kTextContrast},
        {QStringLiteral("destructive button pressed"), c(Tone::OnAccent), c(Tone::DangerPressed), kTextContrast},
        {QStringLiteral("destructive text on the page"), c(Tone::Danger), c(Tone::Page), kTextContrast},
        {QStringLiteral("warning"), c(Tone::WarningInk), c(Tone::WarningFill), kTextContrast},
        {QStringLiteral("warning icon"), c(Tone::WarningLine), c(Tone::WarningFill), kShapeContrast},
        {QStringLiteral("field border on the page"), c(Tone::ControlLine), c(Tone::Page), kShapeContrast},
        {QStringLiteral("field border on a card"), c(Tone::ControlLine), c(Tone::Card), kShapeContrast},
        {QStringLiteral("disabled field on the page"), c(Tone::DisabledInk), c(Tone::Page), kTextContrast},
        {QStringLiteral("shared channel frame"), c(Tone::Danger), c(Tone::DangerFill), kShapeContrast},
        {QStringLiteral("focus ring on the page"), c(Tone::Accent), c(Tone::Page), kShapeContrast},
        {QStringLiteral("focus ring of a primary button"), c(Tone::AccentDeep), c(Tone::Page), kShapeContrast},
    };
    // Bar entries follow the fixed list, each named by the bar's hex value, so every colour added
    // to kBars is checked here too.
    for (const QColor& bar : BarColours())
        pairs << TonePair{QStringLiteral("fixture bar %1").arg(bar.name()), c(Tone::OnAccent), bar, kTextContrast};
    return pairs;
}

} // namespace zel::ui
