// The layout check against small windows with one fault each (and the same window with the fault
// mended): a check that sees nothing would let every screen pass.

#include "tst_layoutCheck.h"

#include "cellGrid.h"
#include "elidedComboBox.h"
#include "itemList.h"
#include "layoutCheck.h"
#include "nameEdit.h"
#include "verticalScrollArea.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QScrollArea>
#include <QTest>
#include <QVBoxLayout>

#include <functional>

namespace {

using Fill = std::function<void(QVBoxLayout&)>;

// Thirty of a wide letter, meant to be longer than the narrow case windows can show.
const QString kLongName(30, QLatin1Char('W'));

// Adds one row and returns the same list, so it can be passed straight to addWidget.
QListWidget* listWith(QListWidget* list, const QString& text) {
    list->addItem(text);
    return list;
}

// A widget that paints a name shortened to its width and offers nothing more.
class PaintedName : public QWidget {
protected:
    // Paints the elided name and sets no tooltip, so hovering shows nothing more than what is
    // drawn.
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.drawText(rect(), Qt::AlignLeft, fontMetrics().elidedText(kLongName, Qt::ElideRight, width()));
    }
};

// The windows of the cases, by name: each adds its content to the window's column.
const std::map<QString, Fill>& cases() {
    // Built once on the first call. Each key must match a data tag in findsTextCutOff_data
    // exactly, because the test looks cases up by tag and at() throws on a missing key.
    static const std::map<QString, Fill> all{
        {"field scrolls its name", [](QVBoxLayout& c) { c.addWidget(new QLineEdit(kLongName)); }},
        {"field wraps its name",
         [](QVBoxLayout& c) {
             auto* edit = new TNameEdit;
             edit->setText(kLongName);
             c.addWidget(edit);
         }},
        {"row wider than its list", [](QVBoxLayout& c) { c.addWidget(listWith(new QListWidget, kLongName)); }},
        {"delegate's row cut, tooltip taken away",
         [](QVBoxLayout& c) {
             auto* list = new TItemList;
             // The tooltip of the returned row is cleared, so the cut text has nothing on hover.
             list->AddItem({}, kLongName, {}, {})->setToolTip({});
             c.addWidget(list);
         }},
        {"delegate's row cut, whole text as tooltip",
         [](QVBoxLayout& c) {
             auto* list = new TItemList;
             // Expected to pass only because the row's whole text is offered on hover, as the case
             // name states.
             list->AddItem({}, kLongName, QStringLiteral("detail"), {});
             c.addWidget(list);
         }},
        {"box cuts its choice",
         [](QVBoxLayout& c) {
             auto* box = new QComboBox;
             box->addItem(kLongName);
             // The 150 px fixed width is narrower than the long name, so the choice is cut.
             box->setFixedWidth(150);
             c.addWidget(box);
         }},
        {"box elides its choice",
         [](QVBoxLayout& c) {
             auto* box = new TElidedComboBox;
             box->addItem(kLongName);
             c.addWidget(box);
         }},
        {"elided label without tooltip",
         [](QVBoxLayout& c) {
             auto* label = new QLabel(QStringLiteral("Luminárias"));
             // The label carries the "elided" property but no tooltip, and this case expects a
             // fault that mentions its tooltip.
             label->setProperty("elided", true);
             c.addWidget(label);
         }},
        {"painted text shortened, nothing on hover", [](QVBoxLayout& c) { c.addWidget(new PaintedName); }},
        {"painted cell shortened, whole label on hover",
         [](QVBoxLayout& c) {
             auto* cells = new TCellGrid(1, 1);
             cells->SetText(0, kLongName);
             c.addWidget(cells);
         }},
        {"page wider than its scroll area",
         [](QVBoxLayout& c) {
             auto* content = new QWidget;
             auto* column = new QVBoxLayout(content);
             auto* wide = new QLabel(QStringLiteral("x"));
             // 500 px is wider than the 200 px window, so the page cannot fit its scroll area.
             wide->setMinimumWidth(500);
             column->addWidget(wide);
             c.addWidget(zel::ui::NewVerticalScrollArea(QStringLiteral("sbPage"), content));
         }},
    };
    return all;
}

} // namespace

void TestLayoutCheck::findsTextCutOff_data() {
    QTest::addColumn<QString>("fault"); // a part of the fault found, or empty when there is none
    QTest::newRow("field scrolls its name") << "shows only part";
    QTest::newRow("field wraps its name") << "";
    QTest::newRow("row wider than its list") << "runs past its row";
    QTest::newRow("delegate's row cut, tooltip taken away") << "is shortened";
    QTest::newRow("delegate's row cut, whole text as tooltip") << "";
    QTest::newRow("box cuts its choice") << "past its box";
    QTest::newRow("box elides its choice") << "";
    QTest::newRow("elided label without tooltip") << "its tooltip is";
    QTest::newRow("painted text shortened, nothing on hover") << "hovering it shows";
    QTest::newRow("painted cell shortened, whole label on hover") << "";
    QTest::newRow("page wider than its scroll area") << "holds a page";
}

void TestLayoutCheck::findsTextCutOff() {
    QFETCH(QString, fault);
    QWidget window;
    auto* column = new QVBoxLayout(&window);
    // The running row's tag picks which case fills the column.
    cases().at(QString::fromUtf8(QTest::currentDataTag()))(*column);
    window.resize(200, 300);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Confirms the window kept its 200 px width. A minimum size that widened the window could let
    // the content fit and hide the fault.
    QCOMPARE(window.width(), 200);
    const QStringList faults = zelrtest::LayoutFaults(&window);
    // The filter matches substrings, so a case must produce exactly one fault containing the
    // expected words. Two such faults fail the test as surely as none.
    if (fault.isEmpty())
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
    else
        QVERIFY2(faults.filter(fault).size() == 1, qPrintable(faults.join('\n')));
}
