// Views that use the room they are given: wider than the phone page they show more, at the phone
// page's width and below they are as they always were.

#include "colorSwatch.h"
#include "emptyState.h"
#include "itemList.h"

#include <QApplication>
#include <QTest>
#include <QVBoxLayout>

class TestViews : public QObject {
    Q_OBJECT
private slots:
    // A list that asks for columns lays its rows in as many as its width holds, each row its
    // column's width and in reading order; one that does not ask, and any list on the phone page,
    // keeps one column of full-width rows. Resized back, it is one column again.
    void listFlowsIntoColumns_data() {
        QTest::addColumn<bool>("asked");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("columns");
        QTest::newRow("phone") << true << 372 << 1;
        QTest::newRow("widest phone page") << true << 640 << 1;
        QTest::newRow("two columns") << true << 700 << 2;
        QTest::newRow("desk") << true << 1000 << 2;
        QTest::newRow("whole window") << true << 1280 << 3;
        QTest::newRow("not asked") << false << 1280 << 1;
    }
    void listFlowsIntoColumns() {
        QFETCH(bool, asked);
        QFETCH(int, width);
        QFETCH(int, columns);
        TItemList list;
        if (asked)
            list.FlowIntoColumns();
        for (int i = 1; i <= 7; ++i)
            list.AddItem(QIcon(), QStringLiteral("Cena %1 com um nome bem comprido para a linha").arg(i), QString(),
                         QString::number(i));
        // Laid out on the phone first, then widened, as a window is.
        list.resize(372, 600);
        list.show();
        QVERIFY(QTest::qWaitForWindowExposed(&list));
        QApplication::processEvents();
        QCOMPARE(list.visualItemRect(list.item(0)).width(), list.viewport()->width());
        list.resize(width, 600);
        QApplication::processEvents();
        QCOMPARE(list.ColumnCount(), columns);
        const int inside = list.viewport()->width();
        const int cellWidth = list.visualItemRect(list.item(0)).width();
        QVERIFY(columns == 1 ? cellWidth == inside : cellWidth >= TItemList::kMinimumColumnWidth);
        for (int k = 0; k < list.count(); ++k) {
            const QRect row = list.visualItemRect(list.item(k));
            QCOMPARE(row.topLeft(), QPoint(k % columns * cellWidth, k / columns * row.height()));
            QCOMPARE(row.width(), cellWidth);
            QVERIFY2(row.right() < inside, qPrintable(QStringLiteral("row %1 ends at %2").arg(k).arg(row.right())));
        }

        // Every arrow steps through the rows shown in reading order, past a hidden one, and stops
        // at either end.
        list.item(2)->setHidden(true);
        list.setFocus();
        list.setCurrentRow(0);
        const QList<int> shown{0, 1, 3, 4, 5, 6};
        for (Qt::Key forward : {Qt::Key_Down, Qt::Key_Right}) {
            if (columns == 1 && forward == Qt::Key_Right)
                continue; // one column: left and right have nothing to step to
            list.setCurrentRow(0);
            QList<int> visited{list.currentRow()};
            for (int i = 0; i < 6; ++i) {
                QTest::keyClick(&list, forward);
                if (list.currentRow() != visited.last())
                    visited << list.currentRow();
            }
            QCOMPARE(visited, shown);
            QTest::keyClick(&list, forward == Qt::Key_Down ? Qt::Key_Up : Qt::Key_Left);
            QCOMPARE(list.currentRow(), 5);
        }

        // The sentence of an empty list covers its whole inside, in columns too.
        auto* empty = new TEmptyState(QStringLiteral("pnEmpty"));
        empty->Cover(&list);
        empty->SetText(QStringLiteral("Nenhuma cena."));
        for (int k = 0; k < list.count(); ++k)
            list.item(k)->setHidden(true);
        empty->Refresh();
        QVERIFY(empty->isVisible());
        QCOMPARE(empty->geometry(), list.viewport()->rect());

        for (int k = 0; k < list.count(); ++k)
            list.item(k)->setHidden(false);
        list.resize(372, 600);
        QApplication::processEvents();
        QCOMPARE(list.ColumnCount(), 1);
        QCOMPARE(list.visualItemRect(list.item(1)).topLeft(), QPoint(0, list.visualItemRect(list.item(0)).height()));
        QCOMPARE(list.visualItemRect(list.item(1)).width(), list.viewport()->width());
    }

    // The swatch is a band as wide as the column it is in; past the phone page it grows taller
    // with the width, up to twice its height.
    void swatchGrowsWithTheRoom_data() {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::newRow("phone") << 372 << 84;
        QTest::newRow("widest phone page") << 640 << 84;
        QTest::newRow("editor pane") << 760 << 114;
        QTest::newRow("whole window") << 1280 << 168;
    }
    void swatchGrowsWithTheRoom() {
        QFETCH(int, width);
        QFETCH(int, height);
        QWidget page;
        auto* column = new QVBoxLayout(&page);
        column->setContentsMargins(0, 0, 0, 0);
        auto* swatch = new TColorSwatch;
        column->addWidget(swatch);
        column->addStretch(1);
        page.resize(width, 600);
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        QCOMPARE(swatch->size(), QSize(width, height));
    }
};

QTEST_MAIN(TestViews)
#include "tst_views.moc"
