// Which pages an upload sends: the marker pages around the range, and of the range only what the
// unit is not known to hold already.

#include "tst_shellCore.h"
#include "uploadPlan.h"

#include <QTest>

#include <memory>

using zel::ZELDATA;
using zel::session::UploadPages;

namespace {

// Marks one byte of each page with a value of its own.
void changePages(ZELDATA& image, const QList<int>& pages) {
    auto* bytes = reinterpret_cast<zel::Byte*>(&image);
    for (int page : pages)
        ++bytes[zel::pageOffset(page) + page % zel::kPageSize];
}

QList<int> pagesFromTo(int first, int last) {
    QList<int> pages;
    for (int page = first; page <= last; ++page)
        pages << page;
    return pages;
}

class TestUploadPlan : public QObject {
    Q_OBJECT
private slots:
    void pages_data() {
        QTest::addColumn<QList<int>>("vouched"); // pages seen on the unit; {-1}: all of them
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("count");
        QTest::addColumn<QList<int>>("changed"); // pages that differ from the unit's image
        QTest::addColumn<QList<int>>("expected");
        QTest::newRow("unknown: the whole range")
            << QList<int>{} << 4 << 8 << QList<int>{5} << (QList<int>{0} + pagesFromTo(4, 12) + QList<int>{1023});
        QTest::newRow("unknown: a restore sends every page")
            << QList<int>{} << 1 << 1024 << QList<int>{} << pagesFromTo(0, 1023);
        QTest::newRow("pages not seen on the unit go, even if equal")
            << QList<int>{4, 5, 6} << 4 << 4 << QList<int>{5} << QList<int>{0, 5, 7, 8, 1023};
        QTest::newRow("one changed page") << QList<int>{-1} << 4 << 8 << QList<int>{7} << QList<int>{0, 7, 1023};
        QTest::newRow("changed pages in ascending order")
            << QList<int>{-1} << 1 << 1024 << QList<int>{900, 3, 127, 1022} << QList<int>{0, 3, 127, 900, 1022, 1023};
        QTest::newRow("range's first and last pages")
            << QList<int>{-1} << 4 << 8 << QList<int>{4, 12} << QList<int>{0, 4, 12, 1023};
        QTest::newRow("nothing changed: the markers still go")
            << QList<int>{-1} << 4 << 8 << QList<int>{} << QList<int>{0, 1023};
        QTest::newRow("a change outside the range stays")
            << QList<int>{-1} << 4 << 8 << QList<int>{3, 13} << QList<int>{0, 1023};
        QTest::newRow("marker pages go once each")
            << QList<int>{-1} << 0 << 1024 << QList<int>{0, 1, 1023} << QList<int>{0, 1, 1023};
        QTest::newRow("a range reaching the last page ends there")
            << QList<int>{} << 1020 << 8 << QList<int>{} << QList<int>{0, 1020, 1021, 1022, 1023};
    }
    void pages() {
        QFETCH(QList<int>, vouched);
        QFETCH(int, start);
        QFETCH(int, count);
        QFETCH(QList<int>, changed);
        QFETCH(QList<int>, expected);
        const auto unit = std::make_unique<ZELDATA>();
        const auto image = std::make_unique<ZELDATA>();
        changePages(*image, changed);
        zel::session::TPageSet seen;
        for (int page : vouched)
            page < 0 ? seen.set() : seen.set(std::size_t(page));
        QCOMPARE(UploadPages(*image, *unit, seen, {start, start + count}), expected);
    }

    // One byte is enough: the last byte of a page tells it apart as well as the first.
    void everyByteCounts() {
        const auto unit = std::make_unique<ZELDATA>();
        auto image = std::make_unique<ZELDATA>();
        reinterpret_cast<zel::Byte*>(image.get())[zel::pageOffset(9) + zel::kPageSize - 1] = 1;
        QCOMPARE(UploadPages(*image, *unit, zel::session::TPageSet().set(), {1, 1025}), (QList<int>{0, 9, 1023}));
    }
};

} // namespace

QObject* newUploadPlanTest() { return new TestUploadPlan; }

#include "tst_uploadPlan.moc"
