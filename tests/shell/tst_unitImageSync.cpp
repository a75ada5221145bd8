// When the store may stand for the unit's image: the one rule behind the edit button, the edit
// page and every upload.

#include "tst_shellCore.h"
#include "unitImageSync.h"

#include <QTest>

namespace {

class TestUnitImageSync : public QObject {
    Q_OBJECT
private slots:
    // Each step is one letter and a number: L = stored last data found with this counter (both
    // markers), T = stored last data with markers 10 / 11 (torn), N = no last data, S = status with
    // this counter, D = image from the unit with this counter (downloaded, or sent and confirmed),
    // I = image found incomplete, R = repair.
    void rule_data() {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<bool>("holds");
        QTest::addColumn<bool>("download");
        QTest::addColumn<bool>("known"); // an upload need only send the pages that differ from the copy
        QTest::newRow("nothing known") << QStringList{} << false << false << false;
        QTest::newRow("no last data") << QStringList{"N", "S10"} << false << true << false;
        QTest::newRow("last data of the unit's counter") << QStringList{"L10", "S10"} << true << false << true;
        QTest::newRow("last data of another counter") << QStringList{"L9", "S10"} << false << true << false;
        QTest::newRow("torn last data") << QStringList{"T", "S10"} << false << true << false;
        QTest::newRow("last data, no status yet") << QStringList{"L10"} << false << false << false;
        QTest::newRow("downloaded") << QStringList{"N", "S10", "D10"} << true << false << true;
        QTest::newRow("downloaded, then changed by others")
            << QStringList{"N", "S10", "D10", "S11"} << false << true << false;
        QTest::newRow("changed back is still not ours")
            << QStringList{"L10", "S10", "S11", "S10"} << false << true << false;
        QTest::newRow("incomplete: no download loop") << QStringList{"N", "S11", "I"} << false << false << false;
        QTest::newRow("incomplete, then changed") << QStringList{"N", "S11", "I", "S12"} << false << true << false;
        QTest::newRow("repair of an incomplete image") << QStringList{"N", "S11", "I", "R"} << true << false << false;
        QTest::newRow("repair sent and confirmed")
            << QStringList{"N", "S11", "I", "R", "D12", "S12"} << true << false << true;
        QTest::newRow("replacing a known image") << QStringList{"L10", "S10", "R"} << true << false << false;
    }
    void rule() {
        QFETCH(QStringList, steps);
        QFETCH(bool, holds);
        QFETCH(bool, download);
        QFETCH(bool, known);
        TUnitImageSync sync;
        sync.ConnectionStarted();
        for (const QString& step : steps) {
            const int n = step.mid(1).toInt();
            switch (step.at(0).toLatin1()) {
            case 'L': sync.LastDataLoaded(true, n, n); break;
            case 'T': sync.LastDataLoaded(true, 11, 10); break;
            case 'N': sync.LastDataLoaded(false, 0, 0); break;
            case 'S': sync.UnitCounterSeen(n); break;
            case 'D': sync.ImageFromUnit(n); break;
            case 'I': sync.UnitImageIncomplete(); break;
            case 'R': sync.ReplacingUnitImage(); break;
            }
        }
        QCOMPARE(sync.StoreHoldsUnitImage(), holds);
        QCOMPARE(sync.DownloadNeeded(), download);
        QCOMPARE(sync.UnitImageKnown(), known);
    }

    void newConnectionForgetsEverything() {
        TUnitImageSync sync;
        sync.UnitCounterSeen(10);
        sync.ImageFromUnit(10);
        QVERIFY(sync.StoreHoldsUnitImage());
        sync.ConnectionStarted();
        QVERIFY(!sync.StoreHoldsUnitImage());
        QVERIFY(!sync.UnitImageKnown());
        QVERIFY(!sync.UnitCounter());
    }
};

} // namespace

QObject* newUnitImageSyncTest() { return new TestUnitImageSync; }

#include "tst_unitImageSync.moc"
