// The scene list against a stand-in unit: a touched scene is marked as waiting until the unit's
// status shows the change, so a unit that does not answer never looks like an ignored touch.

#include "classOrvantaZELData.h"
#include "e2eSession.h"
#include "itemList.h"
#include "tst_shellWidgets.h"

#include <QPushButton>
#include <QTest>
#include <QToolButton>

using namespace zelrtest;

namespace {

const QString kPending = QStringLiteral("Aguardando o Orvanta ZEL...");
const QString kRunning = QStringLiteral("Executando ");

void touch(TItemList* scenes, int row) {
    QTest::mouseClick(scenes->viewport(), Qt::LeftButton, {}, scenes->visualItemRect(scenes->item(row)).center());
}

} // namespace

class TestSceneListPending : public QObject {
    Q_OBJECT
private slots:
    void touchedSceneWaitsForTheUnit() {
        E2eSession s(QStringLiteral("127.0.0.60"));
        QVERIFY(s.loginAndDownload());
        auto* scenes = s.child<TItemList>("lstScenes");
        const int running = s.unit->ExecutorSlot();
        const int row = running == 1 ? 2 : 1;

        // Marked at once, before any answer could have come; the mark gives way to the unit's word.
        touch(scenes, row);
        QCOMPARE(TItemList::Detail(scenes->item(row)), kPending);
        QTRY_COMPARE(TItemList::Detail(scenes->item(row)), kRunning);

        // Stopping the running scene with "Off" waits the same way.
        QTest::mouseClick(s.child<QPushButton>("btTurnOff"), Qt::LeftButton);
        QCOMPARE(TItemList::Detail(scenes->item(row)), kPending);
        QTRY_COMPARE(TItemList::Detail(scenes->item(row)), QString());
        QCOMPARE(int(s.unit->ExecutorSlot()), 255);
    }

    void silentUnitLeavesTheMark() {
        E2eSession s(QStringLiteral("127.0.0.61"));
        QVERIFY(s.loginAndDownload());
        auto* scenes = s.child<TItemList>("lstScenes");
        TZelSimFaults faults;
        faults.silentAfterPackets = 0;
        s.unit->SetFaults(faults);

        touch(scenes, 3);
        QCOMPARE(TItemList::Detail(scenes->item(3)), kPending);
        // A status change that does not show the scene leaves the mark where it is.
        TOrvantaZELData& data = s.window->Data();
        data.SetStatusMinute(zel::Byte((data.StatusMinute() + 1) % 60));
        s.playTicks(2);
        QVERIFY(!data.StatusDataChanged());
        QCOMPARE(TItemList::Detail(scenes->item(3)), kPending);
        QVERIFY(s.unit->ExecutorSlot() != 3);

        // Another touch moves the mark; leaving the list and coming back clears it.
        touch(scenes, 4);
        QCOMPARE(TItemList::Detail(scenes->item(3)), QString());
        QCOMPARE(TItemList::Detail(scenes->item(4)), kPending);
        QTest::mouseClick(s.child<QToolButton>("btReturnToConnection"), Qt::LeftButton);
        s.window->SetAppState(asConnectedShowList);
        QCOMPARE(TItemList::Detail(scenes->item(4)), QString());
    }
};

QObject* newSceneListPendingTest() { return new TestSceneListPending; }

#include "tst_sceneListPending.moc"
