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
    // this counter, D = image downloaded with this counter, P = upload under this counter started,
    // U = upload under this counter confirmed (one page sent), I = image found incomplete,
    // R = repair, X = a page read back differed from the copy.
    void rule_data() {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<bool>("holds");
        QTest::addColumn<bool>("download");
        QTest::addColumn<bool>("vouched"); // every page of the copy was seen on the unit in this connection
        QTest::newRow("nothing known") << QStringList{} << false << false << false;
        QTest::newRow("no last data") << QStringList{"N", "S10"} << false << true << false;
        // Shown and edited, but no page of it is vouched for: the counter may have wrapped.
        QTest::newRow("last data of the unit's counter") << QStringList{"L10", "S10"} << true << false << false;
        QTest::newRow("last data of another counter") << QStringList{"L9", "S10"} << false << true << false;
        QTest::newRow("torn last data") << QStringList{"T", "S10"} << false << true << false;
        QTest::newRow("last data, no status yet") << QStringList{"L10"} << false << false << false;
        QTest::newRow("downloaded") << QStringList{"N", "S10", "D10"} << true << false << true;
        QTest::newRow("downloaded, then changed by others")
            << QStringList{"N", "S10", "D10", "S11"} << false << true << false;
        QTest::newRow("changed back is still not ours")
            << QStringList{"L10", "S10", "S11", "S10"} << false << true << false;
        QTest::newRow("downloaded, changed and changed back")
            << QStringList{"N", "S10", "D10", "S11", "S10"} << false << true << false;
        QTest::newRow("a stale page read back: read it all again")
            << QStringList{"L10", "S10", "X"} << true << true << false;
        QTest::newRow("our own upload keeps what was seen")
            << QStringList{"N", "S10", "D10", "P11", "S11", "U11", "S11"} << true << false << true;
        QTest::newRow("incomplete: no download loop") << QStringList{"N", "S11", "I"} << false << false << false;
        QTest::newRow("incomplete, then changed") << QStringList{"N", "S11", "I", "S12"} << false << true << false;
        QTest::newRow("repair of an incomplete image") << QStringList{"N", "S11", "I", "R"} << true << false << false;
        QTest::newRow("repair sent and confirmed")
            << QStringList{"N", "S11", "I", "R", "P12", "U12", "S12"} << true << false << false;
        QTest::newRow("replacing a known image") << QStringList{"N", "S10", "D10", "R"} << true << false << true;
    }
    void rule() {
        QFETCH(QStringList, steps);
        QFETCH(bool, holds);
        QFETCH(bool, download);
        QFETCH(bool, vouched);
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
            case 'P': sync.UploadStarted(n); break;
            case 'U': sync.UploadConfirmed(n, TUnitImageSync::TPages().set(0)); break;
            case 'I': sync.UnitImageIncomplete(); break;
            case 'R': sync.ReplacingUnitImage(); break;
            case 'X': sync.StaleCopyFound(); break;
            }
        }
        QCOMPARE(sync.StoreHoldsUnitImage(), holds);
        QCOMPARE(sync.DownloadNeeded(), download);
        QCOMPARE(sync.WholeImageVouched(), vouched);
    }

    void newConnectionForgetsEverything() {
        TUnitImageSync sync;
        sync.UnitCounterSeen(10);
        sync.ImageFromUnit(10);
        QVERIFY(sync.StoreHoldsUnitImage());
        sync.ConnectionStarted();
        QVERIFY(!sync.StoreHoldsUnitImage());
        QVERIFY(!sync.WholeImageVouched());
        QVERIFY(!sync.PageVouched(0));
        QVERIFY(!sync.UnitCounter());
    }
};

} // namespace

QObject* newUnitImageSyncTest() { return new TestUnitImageSync; }

#include "tst_unitImageSync.moc"
