// Which pages an upload sends: the marker pages around the range, and of the range only what the
// unit does not hold yet when its image is known.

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
        QTest::addColumn<bool>("unitImageKnown");
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("count");
        QTest::addColumn<QList<int>>("changed"); // pages that differ from the unit's image
        QTest::addColumn<QList<int>>("expected");
        QTest::newRow("unknown: the whole range")
            << false << 4 << 8 << QList<int>{5} << (QList<int>{0} + pagesFromTo(4, 12) + QList<int>{1023});
        QTest::newRow("unknown: a restore sends every page")
            << false << 1 << 1024 << QList<int>{} << pagesFromTo(0, 1023);
        QTest::newRow("one changed page") << true << 4 << 8 << QList<int>{7} << QList<int>{0, 7, 1023};
        QTest::newRow("changed pages in ascending order")
            << true << 1 << 1024 << QList<int>{900, 3, 127, 1022} << QList<int>{0, 3, 127, 900, 1022, 1023};
        QTest::newRow("range's first and last pages")
            << true << 4 << 8 << QList<int>{4, 12} << QList<int>{0, 4, 12, 1023};
        QTest::newRow("nothing changed: the markers still go") << true << 4 << 8 << QList<int>{} << QList<int>{0, 1023};
        QTest::newRow("a change outside the range stays") << true << 4 << 8 << QList<int>{3, 13} << QList<int>{0, 1023};
        QTest::newRow("marker pages go once each")
            << true << 0 << 1024 << QList<int>{0, 1, 1023} << QList<int>{0, 1, 1023};
        QTest::newRow("a range reaching the last page ends there")
            << false << 1020 << 8 << QList<int>{} << QList<int>{0, 1020, 1021, 1022, 1023};
    }
    void pages() {
        QFETCH(bool, unitImageKnown);
        QFETCH(int, start);
        QFETCH(int, count);
        QFETCH(QList<int>, changed);
        QFETCH(QList<int>, expected);
        const auto unit = std::make_unique<ZELDATA>();
        const auto image = std::make_unique<ZELDATA>();
        changePages(*image, changed);
        QCOMPARE(UploadPages(*image, unitImageKnown ? unit.get() : nullptr, start, count), expected);
    }

    // One byte is enough: the last byte of a page tells it apart as well as the first.
    void everyByteCounts() {
        const auto unit = std::make_unique<ZELDATA>();
        auto image = std::make_unique<ZELDATA>();
        reinterpret_cast<zel::Byte*>(image.get())[zel::pageOffset(9) + zel::kPageSize - 1] = 1;
        QCOMPARE(UploadPages(*image, unit.get(), 1, 1024), (QList<int>{0, 9, 1023}));
    }
};

} // namespace

QObject* newUploadPlanTest() { return new TestUploadPlan; }

#include "tst_uploadPlan.moc"
