#include "accessibleNames.h"
#include "formColumns.h"
#include "verticalScrollArea.h"

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QSpinBox>
#include <QTest>
#include <QVBoxLayout>

#include <algorithm>
#include <memory>

namespace {

using Span = TFormColumns::Span;

constexpr int kMargin = 18;
constexpr int kSpacing = 8;
constexpr int kPageHeight = 596;

// One form of an item editor's kind, in a page's vertical scroll area: either laid by
// TFormColumns or, for comparison, by the plain vertical box the editors used before.
struct Sample {
    std::unique_ptr<QScrollArea> area;
    QWidget* content = nullptr;
    TFormColumns* form = nullptr; // null: the plain column
    // The Tab stops, in the order they were added.
    QList<QWidget*> fields;
    // The first widget of each block that shows, in the order the blocks were added.
    QList<QWidget*> blocks;
    QWidget* wholeBlock = nullptr;

    explicit Sample(bool columns) {
        content = new QWidget;
        content->setObjectName(QStringLiteral("content"));
        QVBoxLayout* plain = nullptr;
        QLayout* layout = nullptr;
        if (columns)
            layout = form = new TFormColumns(content);
        else
            layout = plain = new QVBoxLayout(content);
        layout->setContentsMargins(kMargin, kMargin, kMargin, kMargin);
        layout->setSpacing(kSpacing);

        const auto block = [&](QWidget* w, Span span = Span::Column) {
            form ? form->AddBlock(w, span) : plain->addWidget(w);
            blocks << w;
        };
        const auto join = [&](QWidget* w) { form ? form->AddToBlock(w) : plain->addWidget(w); };
        const auto joinLayout = [&](QLayout* l) { form ? form->AddToBlock(l) : plain->addLayout(l); };
        const auto caption = [](const char* name, const char* text) {
            auto* label = new QLabel(QString::fromUtf8(text));
            label->setObjectName(QString::fromLatin1(name));
            label->setWordWrap(true);
            return label;
        };
        const auto field = [this](QWidget* w, const char* name) {
            w->setObjectName(QString::fromLatin1(name));
            fields << w;
            return w;
        };

        block(caption("lbName", "Nome"));
        join(field(new QLineEdit, "edName"));
        // Wraps in a column, not across a phone page: its block is taller in two columns.
        block(caption("lbFade", "Fade entre os passos desta cena, em segundos, contado do fim de um passo ao "
                                "início do próximo"));
        join(field(new QSpinBox, "edFade"));
        block(field(new QPushButton(QStringLiteral("Simular passo")), "btSim"));
        auto* table = new QFrame;
        table->setObjectName(QStringLiteral("pnTable"));
        table->setMinimumHeight(60);
        block(table, Span::Whole);
        wholeBlock = table;
        block(caption("lbEffect", "Efeito"));
        join(field(new QComboBox, "cbEffect"));
        // A block whose caption and field are both hidden takes no room at all.
        QLabel* hiddenCaption = caption("lbQtd", "Quantidade total");
        auto* hiddenField = new QSpinBox;
        hiddenField->setObjectName(QStringLiteral("edQtd"));
        hiddenCaption->hide();
        hiddenField->hide();
        block(hiddenCaption);
        blocks.removeOne(hiddenCaption);
        join(hiddenField);
        auto* many = new QWidget;
        many->setObjectName(QStringLiteral("pnMany"));
        auto* manyRows = new QVBoxLayout(many);
        manyRows->setContentsMargins(0, 0, 0, 0);
        manyRows->addWidget(field(new QCheckBox(QStringLiteral("Criar mais luminárias")), "ckMany"));
        manyRows->addWidget(caption("lbManyNote", "Cria as próximas luminárias em sequência ao salvar."));
        block(many);
        block(caption("lbIP", "Endereço IP"));
        auto* octets = new QHBoxLayout;
        for (const char* name : {"ip1", "ip2", "ip3", "ip4"})
            octets->addWidget(field(new QSpinBox, name));
        joinLayout(octets);
        block(caption("lbTime", "Tempo deste passo"));
        join(field(new QSpinBox, "edTime"));
        if (plain)
            plain->addStretch(1);
        area.reset(zel::ui::NewVerticalScrollArea(QStringLiteral("sbEdit"), content));
    }

    void showAt(int width, int height = kPageHeight) {
        area->resize(width, height);
        area->show();
        QApplication::sendPostedEvents();
        QApplication::processEvents();
    }

    QRect placeOf(const QWidget* w) const { return QRect(w->mapTo(content, QPoint(0, 0)), w->size()); }

    QList<QWidget*> shownChildren(Qt::FindChildOptions depth = Qt::FindChildrenRecursively) const {
        QList<QWidget*> shown;
        for (QWidget* w : content->findChildren<QWidget*>(QString(), depth))
            if (w->isVisibleTo(content))
                shown << w;
        return shown;
    }
};

// The fields as the eye reads them: rows from the top (a row is every field whose height overlaps
// the fields above it in that row), each row from the left.
QList<QWidget*> readingOrder(const Sample& sample, QList<QWidget*> fields) {
    std::sort(fields.begin(), fields.end(),
              [&](QWidget* a, QWidget* b) { return sample.placeOf(a).top() < sample.placeOf(b).top(); });
    QList<QList<QWidget*>> rows;
    int rowBottom = -1;
    for (QWidget* w : fields) {
        const QRect r = sample.placeOf(w);
        if (rows.isEmpty() || r.top() > rowBottom) {
            rows.append(QList<QWidget*>());
            rowBottom = r.bottom();
        }
        rows.last() << w;
        rowBottom = std::max(rowBottom, r.bottom());
    }
    QList<QWidget*> ordered;
    for (QList<QWidget*>& row : rows) {
        std::sort(row.begin(), row.end(),
                  [&](QWidget* a, QWidget* b) { return sample.placeOf(a).left() < sample.placeOf(b).left(); });
        ordered << row;
    }
    return ordered;
}

QStringList names(const QList<QWidget*>& widgets) {
    QStringList list;
    for (const QWidget* w : widgets)
        list << w->objectName();
    return list;
}

// The field a focused widget belongs to (a number field hands its focus to its text line).
QWidget* fieldOf(QWidget* focused, const QList<QWidget*>& fields) {
    for (QWidget* w = focused; w; w = w->parentWidget())
        if (fields.contains(w))
            return w;
    return focused;
}

} // namespace

class TestFormColumns : public QObject {
    Q_OBJECT
private slots:
    // Up to the widest phone page the form is the plain column it replaced, pixel for pixel, also
    // after it stood in two columns.
    void narrowIsThePlainColumn_data() {
        QTest::addColumn<int>("width");
        QTest::newRow("phone") << 372;
        QTest::newRow("widest page") << 640;
        QTest::newRow("just below two columns") << zel::ui::kFormTwoColumnWidth + 2 * kMargin - 1;
    }
    void narrowIsThePlainColumn() {
        QFETCH(int, width);
        Sample plain(false);
        Sample form(true);
        plain.showAt(width);
        form.showAt(1000);
        form.showAt(width);
        QCOMPARE(form.form->ColumnCount(form.content->width()), 1);
        QCOMPARE(form.content->size(), plain.content->size());
        // Both samples make the same widgets in the same order, the parts inside the fields too.
        const QList<QWidget*> shown = plain.shownChildren();
        const QList<QWidget*> twins = form.shownChildren();
        QCOMPARE(names(twins), names(shown));
        for (qsizetype i = 0; i < shown.size(); ++i)
            QVERIFY2(form.placeOf(twins[i]) == plain.placeOf(shown[i]), qPrintable(shown[i]->objectName()));
    }

    // Wide enough, the blocks stand in two columns row by row: nothing overlaps or leaves the form,
    // a whole-width block spans it, the form is as tall as it says, and reads in the order added.
    void wideFillsTwoColumns_data() {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        // Tall enough for no scroll bar, which would take from the width.
        QTest::newRow("at the threshold") << zel::ui::kFormTwoColumnWidth + 2 * kMargin << 2000;
        // Lower than the form: the scroll area sizes the form by its height for the width.
        QTest::newRow("editor pane") << 760 << 150;
        QTest::newRow("settings pane") << 1000 << 150;
    }
    void wideFillsTwoColumns() {
        QFETCH(int, width);
        QFETCH(int, height);
        Sample sample(true);
        sample.showAt(width, height);
        const int contentWidth = sample.content->width();
        QCOMPARE(sample.form->ColumnCount(contentWidth), 2);
        const QRect inner = sample.content->rect().marginsRemoved(QMargins(kMargin, kMargin, kMargin, kMargin));

        const QList<QWidget*> placed = sample.shownChildren(Qt::FindDirectChildrenOnly);
        int lowest = 0;
        bool rightColumnUsed = false;
        for (QWidget* w : placed) {
            const QRect r = sample.placeOf(w);
            QVERIFY2(inner.contains(r), qPrintable(w->objectName()));
            lowest = std::max(lowest, r.bottom() + 1);
            rightColumnUsed = rightColumnUsed || r.left() > inner.center().x();
        }
        QVERIFY(rightColumnUsed);
        for (QWidget* a : placed)
            for (QWidget* b : placed)
                QVERIFY2(a == b || !sample.placeOf(a).intersects(sample.placeOf(b)),
                         qPrintable(a->objectName() + QStringLiteral(" / ") + b->objectName()));
        const QRect whole = sample.placeOf(sample.wholeBlock);
        QCOMPARE(whole.left(), inner.left());
        QCOMPARE(whole.width(), inner.width());

        const int formHeight = std::max(height, sample.form->heightForWidth(contentWidth));
        QCOMPARE(sample.content->height(), formHeight);
        if (formHeight > height) {
            QCOMPARE(sample.content->height(), lowest + kMargin);
            Sample plain(false);
            plain.showAt(width, height);
            QVERIFY(sample.content->height() < plain.content->height());
        }
        QCOMPARE(names(readingOrder(sample, sample.blocks)), names(sample.blocks));
    }

    // Tab walks the fields in the order they are read, in one column and in two.
    void tabFollowsReadingOrder_data() {
        QTest::addColumn<int>("width");
        QTest::newRow("one column") << 372;
        QTest::newRow("two columns") << 1000;
    }
    void tabFollowsReadingOrder() {
        QFETCH(int, width);
        Sample sample(true);
        sample.showAt(width, 2000);
        sample.area->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(sample.area.get()));
        sample.fields.first()->setFocus();
        QList<QWidget*> visited{fieldOf(QApplication::focusWidget(), sample.fields)};
        for (qsizetype i = 1; i < sample.fields.size(); ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            visited << fieldOf(QApplication::focusWidget(), sample.fields);
        }
        QCOMPARE(names(visited), names(readingOrder(sample, sample.fields)));
    }

    // A screen reader names each field by the caption of its block, as it did in the plain column.
    void fieldsAreReadByTheirCaptions_data() {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("caption");
        QTest::newRow("text") << "edName"
                              << "lbName";
        QTest::newRow("number") << "edFade"
                                << "lbFade";
        QTest::newRow("list") << "cbEffect"
                              << "lbEffect";
    }
    void fieldsAreReadByTheirCaptions() {
        QFETCH(QString, field);
        QFETCH(QString, caption);
        Sample sample(true);
        zel::ui::NameFieldsByCaptions(sample.content);
        QAccessibleInterface* spoken =
            QAccessible::queryAccessibleInterface(sample.content->findChild<QWidget*>(field));
        QVERIFY(spoken);
        QCOMPARE(spoken->text(QAccessible::Name), sample.content->findChild<QLabel*>(caption)->text());
    }

    // A field shown later (an existing entry's delete-all button, a password's repeat line) takes
    // its room at once, and gives it back when hidden again.
    void showingAFieldMakesRoom() {
        Sample sample(true);
        sample.showAt(1000, 300);
        const int before = sample.content->height();
        auto* hidden = sample.content->findChild<QWidget*>(QStringLiteral("edQtd"));
        auto* caption = sample.content->findChild<QWidget*>(QStringLiteral("lbQtd"));
        hidden->show();
        caption->show();
        QApplication::sendPostedEvents();
        QApplication::processEvents();
        QVERIFY(sample.content->height() > before);
        QVERIFY(!sample.placeOf(hidden).intersects(sample.placeOf(sample.wholeBlock)));
        hidden->hide();
        caption->hide();
        QApplication::sendPostedEvents();
        QApplication::processEvents();
        QCOMPARE(sample.content->height(), before);
    }
};

QTEST_MAIN(TestFormColumns)
#include "tst_formColumns.moc"
