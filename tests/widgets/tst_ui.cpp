#include "cellGrid.h"
#include "changeList.h"
#include "classOrvantaZELData.h"
#include "colorFolding.h"
#include "dateTimeText.h"
#include "elidedLabel.h"
#include "emptyState.h"
#include "fixedText.h"
#include "lineEditCase.h"
#include "messageService.h"
#include "nameEdit.h"
#include "nameField.h"
#include "typeText.h"
#include "uiIcons.h"
#include "verticalScrollArea.h"
#include "wrappedText.h"

#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QDateTime>
#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSlider>
#include <QSpinBox>
#include <QTest>
#include <QTextEdit>
#include <QToolTip>
#include <QVBoxLayout>
#include <QWheelEvent>

#include <algorithm>
#include <memory>

using namespace zel;

class TestUi : public QObject {
    Q_OBJECT
private slots:
    void foldColor_data() {
        QTest::addColumn<QList<int>>("levels"); // R G B W A U Y(cyan) L
        QTest::addColumn<QColor>("shown");
        QTest::newRow("all zero") << QList<int>{0, 0, 0, 0, 0, 0, 0, 0} << QColor(0, 0, 0);
        QTest::newRow("all full") << QList<int>{255, 255, 255, 255, 255, 255, 255, 255} << QColor(255, 255, 255);
        QTest::newRow("amber only") << QList<int>{0, 0, 0, 0, 200, 0, 0, 0} << QColor(200, 100, 0);
        QTest::newRow("white and amber") << QList<int>{0, 0, 0, 100, 255, 0, 0, 0} << QColor(255, 177, 100);
        QTest::newRow("plain red") << QList<int>{255, 0, 0, 0, 0, 0, 0, 0} << QColor(255, 0, 0);
        QTest::newRow("pink") << QList<int>{255, 60, 230, 0, 0, 0, 0, 0} << QColor(255, 60, 230);
        // cyan 255 saturates green and blue; UV 100 then blends red by 50 and green by 100
        QTest::newRow("cyan") << QList<int>{0, 0, 0, 0, 0, 0, 255, 0} << QColor(0, 255, 255);
        QTest::newRow("uv") << QList<int>{0, 0, 0, 0, 0, 100, 0, 0} << QColor(50, 100, 0);
        QTest::newRow("lime") << QList<int>{0, 0, 0, 0, 0, 0, 0, 200} << QColor(50, 200, 0);
    }
    void foldColor() {
        QFETCH(QList<int>, levels);
        QFETCH(QColor, shown);
        ZELCOLOR c{};
        c.Red = Byte(levels[0]);
        c.Green = Byte(levels[1]);
        c.Blue = Byte(levels[2]);
        c.White = Byte(levels[3]);
        c.Ambar = Byte(levels[4]);
        c.UV = Byte(levels[5]);
        c.Cyan = Byte(levels[6]);
        c.Lime = Byte(levels[7]);
        QCOMPARE(FoldColor(c), shown);
        // The processor's output row of a lit fixture folds by the same rule.
        ComponentLevels row{};
        std::copy(levels.begin(), levels.end(), row.begin());
        QCOMPARE(FoldLevels(row), shown);
    }

    void sceneSwatchQuadrants() {
        auto store = std::make_unique<TOrvantaZELData>();
        store->Data.ZELColors[3].Red = 255;
        store->Data.ZELColors[5].Blue = 255;
        store->ClearScene(0);
        ZELSCENE& scene = store->Data.ZELScenes[0];
        scene.StepCount = 2;
        scene.Steps[0].Parts[0].Colors[0] = 3;
        scene.Steps[0].Parts[0].Colors[1] = 5;
        scene.Steps[1].Parts[0].Colors[0] = 3;
        const QImage swatch = CreateColorBitmapForScene(*store, 0);
        QCOMPARE(swatch.size(), QSize(256, 256));
        const QColor red(255, 0, 0), blue(0, 0, 255);
        QCOMPARE(swatch.pixelColor(10, 10), red);   // colour 3
        QCOMPARE(swatch.pixelColor(200, 10), blue); // colour 5
        QCOMPARE(swatch.pixelColor(10, 200), red);  // colour 3 again (repeats count)
        QCOMPARE(swatch.pixelColor(200, 200), red); // padded with the first

        // Steps beyond StepCount and parts beyond PartCount are not looked at.
        scene.StepCount = 1;
        scene.Steps[0].Parts[1].Colors[0] = 5;
        QCOMPARE(CreateColorBitmapForScene(*store, 0).pixelColor(10, 200), red);

        store->ClearScene(1); // names no colour at all: black
        store->Data.ZELScenes[1].StepCount = 1;
        QCOMPARE(CreateColorBitmapForScene(*store, 1).pixelColor(128, 128), QColor(Qt::black));
        QCOMPARE(GetRGBColor(*store, 200), QColor(Qt::black)); // outside the table
    }

    void confirmDefaultsToNo() {
        QWidget window;
        TMessageService messages(&window);
        bool deleted = false;
        messages.Confirm("Quer mesmo excluir?", "3 Azul", [&] { deleted = true; });
        QMessageBox* box = messages.OpenBox();
        QVERIFY(box);
        QCOMPARE(box->defaultButton(), box->button(QMessageBox::No));
        QCOMPARE(box->escapeButton(), box->button(QMessageBox::No));
        QTest::mouseClick(box->button(QMessageBox::No), Qt::LeftButton);
        QVERIFY(!deleted);
        messages.Confirm("Quer mesmo excluir?", "3 Azul", [&] { deleted = true; });
        QTest::mouseClick(messages.OpenBox()->button(QMessageBox::Yes), Qt::LeftButton);
        QVERIFY(deleted);
        QCOMPARE(messages.LastMessage(), QString("Quer mesmo excluir?"));
    }

    // Every box wears the program's flat icon of its kind, not the toolkit's.
    void boxesWearTheProgramsIcons_data() {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("icon");
        QTest::newRow("message") << 0 << "warning";
        QTest::newRow("information") << 1 << "information";
        QTest::newRow("yes or no") << 2 << "question";
        QTest::newRow("choice") << 3 << "question";
    }
    void boxesWearTheProgramsIcons() {
        QFETCH(int, kind);
        QFETCH(QString, icon);
        QWidget window;
        TMessageService messages(&window);
        switch (kind) {
        case 0: messages.ShowMessage("x"); break;
        case 1: messages.ShowInformation("x"); break;
        case 2: messages.Confirm("x", {}, [] {}); break;
        default: messages.Choose("x", {}, {{"Ok", "btOk", {}}}, 0); break;
        }
        QMessageBox* box = messages.OpenBox();
        QVERIFY(box);
        QCOMPARE(box->icon(), QMessageBox::NoIcon);
        const QImage expected = zel::ui::NamedIcon(icon).pixmap(40, 40).toImage();
        QVERIFY(!expected.isNull());
        QCOMPARE(box->iconPixmap().toImage(), expected);
    }

    // What a question acts on stands under it, in bold, as text: a name is never markup, and the
    // question itself is plain text too.
    void questionNamesItsSubject() {
        QWidget window;
        TMessageService messages(&window);
        messages.Confirm("Quer mesmo <i>excluir</i>?", "3 <b>Azul</b> & co\n2 alterações", [] {});
        QMessageBox* box = messages.OpenBox();
        QCOMPARE(box->textFormat(), Qt::PlainText);
        QCOMPARE(box->text(), QString("Quer mesmo <i>excluir</i>?"));
        QCOMPARE(box->informativeText(),
                 QString::fromUtf8("<b>3 &lt;b&gt;Azul&lt;/b&gt; &amp; co</b><br>2 alterações"));
        messages.Confirm("Remover o backup \"x\"?", {}, [] {});
        QVERIFY(messages.OpenBox()->informativeText().isEmpty());
    }

    // Over a list the sentence stands while no row is shown (none there, or every one filtered
    // out), fills the list's inside as it grows, and leaves its picture out where it is low.
    void emptyStateCoversAListWithoutRows() {
        QListWidget list;
        list.resize(300, 300);
        auto* empty = new TEmptyState("pnEmpty");
        empty->Cover(&list);
        empty->SetText(QString::fromUtf8("Nenhuma conexão salva."));
        list.show();
        auto* icon = empty->findChild<QLabel*>("pnEmptyIcon");
        QVERIFY(empty->isVisible() && icon->isVisible());
        QCOMPARE(empty->geometry(), list.viewport()->rect());
        list.addItem("a123456789");
        QVERIFY(!empty->isVisible());
        list.item(0)->setHidden(true);
        empty->Refresh();
        QVERIFY(empty->isVisible());
        empty->SetText({});
        QVERIFY(!empty->isVisible());
        empty->SetText("x");
        list.resize(300, 60);
        QApplication::processEvents();
        QCOMPARE(empty->geometry(), list.viewport()->rect());
        QVERIFY(!icon->isVisible());
        QVERIFY(empty->findChild<QLabel*>("pnEmptyText")->isVisible());
    }

    // The third answer of a question runs its own action only; Escape still means No.
    void confirmWithAnotherAnswer() {
        QWidget window;
        TMessageService messages(&window);
        QString done;
        auto ask = [&] {
            messages.Confirm("Restaurar?", {}, [&] { done = "yes"; },
                             {QString::fromUtf8("Ver alterações"), "btSeeChanges", [&] { done = "changes"; }});
            return messages.OpenBox();
        };
        QTest::mouseClick(ask()->findChild<QPushButton*>("btSeeChanges"), Qt::LeftButton);
        QCOMPARE(done, QString("changes"));
        QMessageBox* box = ask();
        QCOMPARE(box->defaultButton(), box->button(QMessageBox::No));
        QTest::keyClick(box, Qt::Key_Escape);
        QCOMPARE(done, QString("changes"));
        QTest::mouseClick(ask()->button(QMessageBox::Yes), Qt::LeftButton);
        QCOMPARE(done, QString("yes"));
    }

    // Shown again, the list holds the new lines only; a name with no blank wraps inside the card;
    // with the focus, the keys scroll it.
    void changeListShowsTheLatestLines() {
        TChangeList changes;
        changes.resize(300, 200);
        QStringList many;
        for (int i = 0; i < 40; ++i)
            many << QStringLiteral("Cor %1 'Azul cl': Azul 255 → 200").arg(i + 1);
        changes.ShowChanges("40 alteracoes: Cores (40)", many);
        const QStringList wide{"Equipamento: Nome '" + QString(32, 'W') + QStringLiteral("' → 'Palco'")};
        changes.ShowChanges("1 alteracao: Equipamento (1)", wide);
        QCOMPARE(changes.Lines(), wide);
        auto* text = changes.findChild<QTextEdit*>("txChanges");
        QCOMPARE(text->toPlainText(), wide[0]);
        // The arrow never starts a line: it stays beside the value before it.
        QVERIFY(text->document()->toRawText().contains(QStringLiteral("'\u00a0→ ")));
        QCOMPARE(changes.findChild<QLabel*>("lbSummary")->text(), QString("1 alteracao: Equipamento (1)"));
        changes.show();
        QVERIFY(QTest::qWaitForWindowExposed(&changes));
        QCOMPARE(text->horizontalScrollBar()->maximum(), 0);
        QVERIFY(text->document()->size().width() <= text->viewport()->width());

        changes.ShowChanges("40 alteracoes: Cores (40)", many);
        QCOMPARE(text->document()->blockCount(), 40);
        text->setFocus();
        QTRY_VERIFY(text->hasFocus());
        QCOMPARE(text->verticalScrollBar()->value(), 0);
        QTest::keyClick(text, Qt::Key_PageDown);
        const int down = text->verticalScrollBar()->value();
        QVERIFY(down > 0);
        QTest::keyClick(text, Qt::Key_Home, Qt::ControlModifier);
        QVERIFY(text->verticalScrollBar()->value() < down);
    }

    // A label wraps onto the lines that fit its cell and ends in an ellipsis when text is left.
    void gridLabelsFitTheirCells_data() {
        QTest::addColumn<QSize>("gridSize");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("whole");
        QTest::newRow("short name") << QSize(356, 468) << "Fix1" << true;
        QTest::newRow("two words") << QSize(356, 468) << "Par 12" << true;
        QTest::newRow("thirteen characters") << QSize(356, 468) << QString::fromUtf8("Luminária 123") << true;
        QTest::newRow("one line per cell") << QSize(200, 150) << QString::fromUtf8("Luminária 123") << false;
    }
    void gridLabelsFitTheirCells() {
        QFETCH(QSize, gridSize);
        QFETCH(QString, text);
        QFETCH(bool, whole);
        TCellGrid grid(8, 8);
        grid.resize(gridSize);
        grid.SetText(9, text);
        const QStringList lines = grid.ShownLines(9);
        QVERIFY(!lines.isEmpty());
        QFont font = grid.font();
        font.setPixelSize(11);
        const QFontMetrics metrics(font);
        for (const QString& line : lines)
            QVERIFY2(metrics.horizontalAdvance(line) <= grid.CellRect(9).width(), qPrintable(line));
        QCOMPARE(lines.join(QString()).remove(QLatin1Char(' ')) == QString(text).remove(QLatin1Char(' ')), whole);
        if (!whole)
            QVERIFY(lines.last().endsWith(QChar(0x2026)));
        QCOMPARE(grid.Text(9), text);

        // Over the cell, the whole label.
        grid.show();
        QVERIFY(QTest::qWaitForWindowExposed(&grid));
        const QPoint over = grid.CellRect(9).center();
        QHelpEvent help(QEvent::ToolTip, over, grid.mapToGlobal(over));
        QApplication::sendEvent(&grid, &help);
        QCOMPARE(QToolTip::text(), text);
        QToolTip::hideText();
    }

    // A screen reader hears the cells that hold something, by what they stand for, with their colour.
    void gridCellsAreReadOut() {
        TCellGrid grid(2, 2);
        grid.resize(100, 100);
        grid.SetText(0, QStringLiteral("Par 1"));
        grid.SetText(2, QStringLiteral("Par 3"));
        grid.SetSpokenText(2, QStringLiteral("Luminária 3: Par 3"));
        grid.SetFill(2, QColor(255, 0, 0), Qt::white);
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(&grid);
        QVERIFY(iface);
        QCOMPARE(iface->childCount(), 2);
        QCOMPARE(iface->child(0)->text(QAccessible::Name), QStringLiteral("Par 1")); // the label alone
        QCOMPARE(iface->child(0)->text(QAccessible::Description), QString());        // still transparent
        QCOMPARE(iface->child(1)->text(QAccessible::Name), QStringLiteral("Luminária 3: Par 3"));
        QCOMPARE(iface->child(1)->text(QAccessible::Description), QStringLiteral("#FF0000"));
        QCOMPARE(iface->child(1)->rect().topLeft(), grid.mapToGlobal(grid.CellRect(2).topLeft()));
        // A page turned clears the grid: nothing of the page before is read out.
        grid.Clear();
        QCOMPARE(iface->childCount(), 0);
    }

    // A long folder path keeps its start and its end, fits the label, and never widens the page.
    void elidedLabelKeepsBothEnds_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("whole");
        QTest::newRow("short") << "Pasta de dados: /srv/zel/data/" << true;
        QTest::newRow("long") << "Pasta de dados: /home/" + QString(80, QLatin1Char('x')) + "/.local/share/zelr/"
                              << false;
    }
    void elidedLabelKeepsBothEnds() {
        QFETCH(QString, text);
        QFETCH(bool, whole);
        QWidget page;
        auto* layout = new QVBoxLayout(&page);
        auto* label = new TElidedLabel(nullptr, Qt::ElideMiddle);
        layout->addWidget(label);
        label->SetFullText(text);
        page.resize(300, 40);
        page.show();
        QCOMPARE(page.width(), 300);
        const QString shown = label->ShownText();
        QVERIFY2(QFontMetrics(label->ShownFont()).horizontalAdvance(shown) <= label->contentsRect().width(),
                 qPrintable(shown));
        QCOMPARE(shown == text, whole);
        if (!whole) {
            QVERIFY(shown.startsWith("Pasta de dados: /home/"));
            QVERIFY(shown.endsWith("share/zelr/"));
            QVERIFY(shown.contains(QChar(0x2026)));
        }
        QCOMPARE(label->toolTip(), text);
    }

    // The three answers of a question with answers of its own: each runs its own action, the last
    // is the default and Escape.
    void chooseRunsTheChosenAnswer() {
        QWidget window;
        TMessageService messages(&window);
        QString done;
        auto ask = [&] {
            messages.Choose("?", {},
                            {{"Salvar", "btAnswerSave", [&] { done = "save"; }},
                             {"Descartar", "btAnswerDiscard", [&] { done = "discard"; }},
                             {"Continuar editando", "btAnswerContinue", {}}},
                            2);
            return messages.OpenBox();
        };
        for (const char* name : {"btAnswerSave", "btAnswerDiscard"}) {
            QMessageBox* box = ask();
            QVERIFY(box);
            QCOMPARE(box->defaultButton()->objectName(), QString("btAnswerContinue"));
            QTest::mouseClick(box->findChild<QPushButton*>(name), Qt::LeftButton);
        }
        QCOMPARE(done, QString("discard"));
        done.clear();
        QTest::keyClick(ask(), Qt::Key_Escape);
        QVERIFY(done.isEmpty());
    }

    // Typed, pasted or cased: a name field ends up holding only what the image can hold.
    void nameFieldHoldsWhatTheImageCan_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("upper");
        QTest::addColumn<QString>("shown");
        QTest::newRow("sun sign dropped") << QString::fromUtf8("☀ Sol") << false << " Sol";
        QTest::newRow("euro sign dropped") << QString::fromUtf8("€uro") << false << "uro";
        QTest::newRow("Latin-1 kept") << QString::fromUtf8("Ação") << false << QString::fromUtf8("Ação");
        QTest::newRow("cut at the width") << "abcdefghij" << false << "abcdefgh";
        QTest::newRow("capitals stay Latin-1") << QString::fromUtf8("rgbÿß") << true << QString::fromUtf8("RGBÿß");
    }
    void nameFieldHoldsWhatTheImageCan() {
        QFETCH(QString, typed);
        QFETCH(bool, upper);
        QFETCH(QString, shown);
        QLineEdit keys, paste;
        for (QLineEdit* edit : {&keys, &paste}) {
            ui::MakeNameField(edit, 8);
            if (upper)
                ui::ForceCase(edit, ui::LetterCase::Upper);
        }
        zelrtest::typeText(&keys, typed);
        paste.insert(typed);
        if (upper) // a paste is no edit by key; only typing is cased
            paste.setText(paste.text().toUpper());
        QCOMPARE(keys.text(), shown);
        if (!upper)
            QCOMPARE(paste.text(), shown);
        QVERIFY(IsStorableText(keys.text()));
    }

    void captionKeepsAmpersand() {
        QPushButton button(ui::AsCaption("R&B"));
        QCOMPARE(button.text(), QString("R&&B"));
        QVERIFY(button.shortcut().isEmpty());
    }

    // Over a field without focus the wheel scrolls the page; a chosen field takes it.
    // A date a reader of the language cannot take for another: the 13th of December is never
    // "12/13/26"; and the date picker shows the same form and still reads back what it shows.
    void datesReadOneWayOnly_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("text");
        QTest::newRow("English (US)") << "en_US"
                                      << "13 Dec 2026 07:05";
        QTest::newRow("English (UK)") << "en_GB"
                                      << "13 Dec 2026 07:05";
        QTest::newRow("Portuguese (Brazil)") << "pt_BR"
                                             << "13/12/2026 07:05";
        QTest::newRow("Portuguese (Portugal)") << "pt_PT"
                                               << "13/12/2026 07:05";
    }
    void datesReadOneWayOnly() {
        QFETCH(QString, locale);
        QFETCH(QString, text);
        const QLocale language(locale);
        const QDateTime moment(QDate(2026, 12, 13), QTime(7, 5, 59));
        QCOMPARE(zel::ui::DateTimeText(moment, language), text);
        // A day below 10 and a month that is not: nothing else to confuse it with.
        QDateEdit picker;
        picker.setLocale(language);
        picker.setDisplayFormat(zel::ui::DateFormat(language));
        picker.setDate(QDate(2027, 2, 3));
        QCOMPARE(picker.text(),
                 locale.startsWith(QLatin1String("pt")) ? QStringLiteral("03/02/2027") : QStringLiteral("3 Feb 2027"));
        picker.setDate(QDate(2026, 12, 13));
        QCOMPARE(language.toDate(picker.text(), picker.displayFormat()), QDate(2026, 12, 13));
    }

    void wheelScrollsThePage() {
        auto* content = new QWidget;
        auto* column = new QVBoxLayout(content);
        auto* spin = new QSpinBox;
        spin->setRange(0, 255);
        spin->setValue(100);
        auto* list = new QComboBox;
        list->addItems({"a", "b", "c"});
        auto* slider = new QSlider(Qt::Horizontal);
        slider->setRange(0, 255);
        slider->setValue(50);
        column->addWidget(spin);
        column->addWidget(list);
        column->addWidget(slider);
        column->addSpacing(3000);
        QScrollArea* area = ui::NewVerticalScrollArea("sb", content);
        area->resize(300, 400);
        // A field made after the page follows the rule too.
        auto* late = new QSpinBox;
        column->insertWidget(0, late);
        area->show();
        area->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(area));
        area->setFocus(); // not the first field, which an activated window focuses by itself
        QTRY_VERIFY(area->hasFocus());

        const auto wheel = [](QWidget* target) {
            const QPointF at(target->width() / 2.0, target->height() / 2.0);
            QWheelEvent event(at, target->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                              Qt::NoScrollPhase, false);
            QApplication::sendEvent(target, &event);
        };
        for (QWidget* field : std::initializer_list<QWidget*>{spin, list, slider, late}) {
            const int scrolled = area->verticalScrollBar()->value();
            wheel(field);
            QVERIFY(area->verticalScrollBar()->value() > scrolled);
            QVERIFY(!field->hasFocus());
            QCOMPARE(field->focusPolicy(), Qt::StrongFocus);
        }
        QCOMPARE(spin->value(), 100);
        QCOMPARE(list->currentIndex(), 0);
        QCOMPARE(slider->value(), 50);
        QCOMPARE(late->value(), 0);

        spin->setFocus();
        QTRY_VERIFY(spin->hasFocus());
        wheel(spin);
        QCOMPARE(spin->value(), 99);
        delete area;
    }

    // A name wider than its field goes on to more lines, the field grows to hold them, and a click
    // on a later line puts the cursor where it lands.
    void nameEditWrapsALongName_data() {
        QTest::addColumn<int>("letters");
        QTest::addColumn<bool>("wraps");
        QTest::newRow("fits") << 5 << false;
        QTest::newRow("wider than the field") << 40 << true;
    }
    void nameEditWrapsALongName() {
        QFETCH(int, letters);
        QFETCH(bool, wraps);
        QWidget page;
        auto* layout = new QVBoxLayout(&page);
        auto* edit = new TNameEdit;
        auto* below = new QLabel("below");
        layout->addWidget(edit);
        layout->addWidget(below);
        layout->addStretch(1);
        page.resize(240, 400);
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        const int oneLine = edit->height();
        edit->setText(QString(letters, QLatin1Char('W')));
        QApplication::processEvents();
        QCOMPARE(edit->Wraps(), wraps);
        QCOMPARE(edit->height() > oneLine, wraps);
        QVERIFY(below->y() >= edit->geometry().bottom());
        if (!wraps)
            return;
        const QPoint lastLine(edit->width() / 2, edit->height() - oneLine / 2);
        QTest::mouseClick(edit, Qt::LeftButton, {}, lastLine);
        QVERIFY2(edit->cursorPosition() > letters / 2, qPrintable(QString::number(edit->cursorPosition())));
        QTest::mouseClick(edit, Qt::LeftButton, {}, QPoint(edit->width() / 2, oneLine / 2));
        QVERIFY(edit->cursorPosition() < letters / 2);
    }

    // A sentence with a word wider than the label is broken inside that word, never cut off.
    void wrappedLabelBreaksALongWord() {
        QWidget page;
        auto* layout = new QVBoxLayout(&page);
        auto* label = new TWrappedLabel("Luminária 1 '" + QString(30, QLatin1Char('W')) + "' sobrepõe");
        layout->addWidget(label);
        layout->addStretch(1);
        page.resize(200, 400);
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        QVERIFY(label->width() <= 200);
        QVERIFY(label->height() >= label->heightForWidth(label->width()));
        QVERIFY(label->heightForWidth(label->width()) > 3 * label->fontMetrics().height());
    }
};

QTEST_MAIN(TestUi)
#include "tst_ui.moc"
