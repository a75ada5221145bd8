// The program's colours and button kinds: every text on its background readable, the style sheet
// built from the one table of colours, and each kind of button and check box drawn as designed.

#include "buttonKind.h"
#include "cellGrid.h"
#include "phoneStyle.h"
#include "themeColours.h"
#include "warningNote.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>

using namespace zel::ui;

// Qt Test runs each slot once, and a slot with a matching _data slot once per row added there;
// every test reads colours through the same Colour and Contrast helpers the program uses.
class TestTheme : public QObject {
    Q_OBJECT
private slots:
    // Runs once before any test, so the application style sheet and palettes that the button,
    // check box and sheet tests read are already in place.
    void initTestCase() { ApplyPhoneStyle(*qApp); }

    // The rows pin both ends of the scale, 21 for black on white and 1 for a colour on itself, and
    // check that swapping the two colours gives the same ratio.
    void contrastIsTheWcagRatio_data() {
        QTest::addColumn<QColor>("a");
        QTest::addColumn<QColor>("b");
        QTest::addColumn<double>("ratio");
        QTest::newRow("black on white") << QColor(Qt::black) << QColor(Qt::white) << 21.0;
        QTest::newRow("the same colour") << QColor(0x1e6ad8) << QColor(0x1e6ad8) << 1.0;
        QTest::newRow("the lightest grey that passes") << QColor(0x767676) << QColor(Qt::white) << 4.54;
        QTest::newRow("either order") << QColor(Qt::white) << QColor(0x767676) << 4.54;
        QTest::newRow("the old hints") << QColor(0x7a8490) << QColor(0xf3f5f8) << 3.48;
    }
    void contrastIsTheWcagRatio() {
        QFETCH(QColor, a);
        QFETCH(QColor, b);
        QFETCH(double, ratio);
        // Scaling by 100 and rounding compares to two decimals: a ratio near 4.5429 becomes 454,
        // as does the row's 4.54, so the rows need no more digits.
        QCOMPARE(qRound(Contrast(a, b) * 100), qRound(ratio * 100));
    }

    void everyPairOfTheLookReads_data() {
        QTest::addColumn<QColor>("foreground");
        QTest::addColumn<QColor>("background");
        QTest::addColumn<double>("least");
        // One row per entry of TextPairs, named by its what text, so a pair added to that table is
        // checked here with no change to this test.
        for (const TonePair& pair : TextPairs())
            QTest::newRow(qPrintable(pair.what)) << pair.foreground << pair.background << pair.least;
    }
    void everyPairOfTheLookReads() {
        QFETCH(QColor, foreground);
        QFETCH(QColor, background);
        QFETCH(double, least);
        // Each pair is held to its own least ratio rather than one shared bar; on failure the
        // message gives both colour names and the ratio to two decimals.
        const double ratio = Contrast(foreground, background);
        QVERIFY2(
            ratio >= least,
            qPrintable(
                QStringLiteral("%1 on %2 is %3:1").arg(foreground.name(), background.name()).arg(ratio, 0, 'f', 2)));
    }

    // Labels on light (saturated green, yellow, white) and dark fills, and the greys between, where
    // a brightness guess picks the wrong one.
    void labelsReadOnAnyFill_data() {
        QTest::addColumn<QColor>("fill");
        // Row names come from QColor::name, such as #00ff00.
        for (const QColor fill :
             {QColor(0x00ff00), QColor(0xffff00), QColor(0x00ffff), QColor(Qt::white), QColor(0x777777),
              QColor(0x808080), QColor(0xff0000), QColor(0x0000ff), QColor(0xff00ff), QColor(Qt::black)})
            QTest::newRow(qPrintable(fill.name())) << fill;
    }
    void labelsReadOnAnyFill() {
        QFETCH(QColor, fill);
        // Only the contrast of the chosen label colour is checked, so any choice rule in
        // ReadableOn passes as long as it reaches kTextContrast on every fill listed.
        QVERIFY(Contrast(ReadableOn(fill), fill) >= kTextContrast);
    }

    void styleSheetUsesOnlyNamedTones() {
        const QString sheet = qApp->styleSheet();
        // A '@' left in the sheet is a tone name WithTones did not replace; the failure message
        // shows the 30 characters that start at the first one.
        QVERIFY2(!sheet.contains(QLatin1Char('@')), qPrintable(sheet.mid(sheet.indexOf(QLatin1Char('@')), 30)));
        // The longer name wins over its start.
        QCOMPARE(WithTones(QStringLiteral("a: @accent-deep; b: @accent;")),
                 QStringLiteral("a: %1; b: %2;").arg(Colour(Tone::AccentDeep).name(), Colour(Tone::Accent).name()));
    }

    // Each kind, enabled and disabled, gets the colours of the table from the style sheet.
    void buttonKindsTakeTheirColours_data() {
        // The kind goes through the rows as an int, a type QTest columns already accept, and is
        // cast back to ButtonKind in the test.
        QTest::addColumn<int>("kind");
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<QColor>("text");
        QTest::newRow("plain") << int(ButtonKind::Plain) << true << Colour(Tone::Ink);
        QTest::newRow("primary") << int(ButtonKind::Primary) << true << Colour(Tone::OnAccent);
        QTest::newRow("destructive") << int(ButtonKind::Destructive) << true << Colour(Tone::Danger);
        QTest::newRow("plain, disabled") << int(ButtonKind::Plain) << false << Colour(Tone::DisabledInk);
        QTest::newRow("primary, disabled") << int(ButtonKind::Primary) << false << Colour(Tone::DisabledAccentInk);
        QTest::newRow("destructive, disabled") << int(ButtonKind::Destructive) << false << Colour(Tone::DisabledInk);
    }
    void buttonKindsTakeTheirColours() {
        QFETCH(int, kind);
        QFETCH(bool, enabled);
        QFETCH(QColor, text);
        QPushButton button(QStringLiteral("Enviar"));
        button.setEnabled(enabled);
        button.show();
        // Waiting until the button is exposed means the kind below is set on a widget already
        // shown and styled.
        QVERIFY(QTest::qWaitForWindowExposed(&button));
        // Marked after it is shown, as a screen may do when its state changes.
        MarkButton(&button, ButtonKind(kind));
        // KindOf must report the kind MarkButton was given.
        QCOMPARE(int(KindOf(&button)), kind);
        // The text colour is read from the Disabled group for a disabled button and from Active
        // otherwise.
        const QPalette::ColorGroup group = enabled ? QPalette::Active : QPalette::Disabled;
        QCOMPARE(button.palette().color(group, QPalette::ButtonText), text);
    }

    void markingChangesTheLookAndBack() {
        QPushButton button(QStringLiteral("Remover"));
        button.show();
        QVERIFY(QTest::qWaitForWindowExposed(&button));
        // Grabbed images before marking, after marking Destructive and after marking Plain again
        // show that marking changes the drawing and that going back restores it pixel for pixel.
        const QImage plain = button.grab().toImage();
        MarkButton(&button, ButtonKind::Destructive);
        QVERIFY(button.grab().toImage() != plain);
        MarkButton(&button, ButtonKind::Plain);
        QCOMPARE(button.grab().toImage(), plain);
    }

    // A fingertip's check box beside 44 px buttons.
    void checkBoxesAreLarge() {
        QCheckBox box(QStringLiteral("Obter um endereço IP automaticamente"));
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        QStyleOptionButton option;
        option.initFrom(&box);
        // The indicator rectangle is the one the style itself reports for this box; each side must
        // be at least 22 px.
        const QRect indicator = box.style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, &box);
        QVERIFY2(indicator.height() >= 22 && indicator.width() >= 22,
                 qPrintable(QStringLiteral("%1 x %2").arg(indicator.width()).arg(indicator.height())));
    }

    // Every cell of a grid is seen on the page, a fill the colour of the page too: its whole
    // outline, the last column's and row's edges inside the widget as well.
    void gridCellsAreOutlined() {
        TCellGrid grid(3, 2);
        grid.setAttribute(Qt::WA_StyledBackground);
        grid.setStyleSheet(QStringLiteral("background: %1;").arg(Colour(Tone::Page).name()));
        grid.resize(100, 70);
        // Cell 0 gets a fill equal to the page background, so only its outline can set it apart.
        grid.SetFill(0, Colour(Tone::Page), Colour(Tone::Ink));
        grid.show();
        QVERIFY(QTest::qWaitForWindowExposed(&grid));
        const QImage shot = grid.grab().toImage();
        const QColor line = Colour(Tone::ControlLine);
        // Only each cell's top-left and bottom-right pixels are sampled, and both must be exactly
        // ControlLine, so the far edges of the last column and row must be drawn inside the 100 by
        // 70 widget.
        for (int k = 0; k < grid.CellCount(); ++k) {
            const QRect cell = grid.CellRect(k);
            for (const QPoint corner : {cell.topLeft(), cell.bottomRight()})
                QVERIFY2(shot.pixelColor(corner) == line,
                         qPrintable(QStringLiteral("cell %1 at %2,%3").arg(k).arg(corner.x()).arg(corner.y())));
        }
    }

    void warningShowsIconAndWrappedText() {
        TWarningNote note(QStringLiteral("lbHelp"), QStringLiteral("Atenção! O ZEL será reiniciado e todos os "
                                                                   "controles remotos serão desconectados."));
        note.setFixedWidth(200);
        note.show();
        QVERIFY(QTest::qWaitForWindowExposed(&note));
        // The text label carries the name passed to TWarningNote and the icon label that name with
        // Icon appended.
        auto* text = note.findChild<QLabel*>(QStringLiteral("lbHelp"));
        QVERIFY(text);
        QVERIFY(text->wordWrap());
        QVERIFY(text->width() <= note.width());
        const auto* icon = note.findChild<QLabel*>(QStringLiteral("lbHelpIcon"));
        QVERIFY(icon && !icon->pixmap().isNull());
        QCOMPARE(text->palette().color(QPalette::WindowText), Colour(Tone::WarningInk));
    }
};

// QTEST_MAIN supplies main, which makes the application before the tests run, so qApp exists in
// initTestCase.
QTEST_MAIN(TestTheme)
#include "tst_theme.moc"
