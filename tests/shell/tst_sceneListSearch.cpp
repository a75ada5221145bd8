// The scene list of a unit with many scenes: a search field when they do not fit, and the running
// scene brought into view.

#include "classOrvantaZELData.h"
#include "classRC.h"
#include "e2eSession.h"
#include "fixedText.h"
#include "itemList.h"
#include "listSearch.h"
#include "tst_shellWidgets.h"

#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QTest>

using namespace zelrtest;

namespace {

// The list is filled again on each entry: through the editors and back, as after an edit.
bool showListAgain(TfrmMain& w) {
    w.SetAppState(asConnectedEditHere);
    w.SetAppState(asConnectedEndEdit);
    return QTest::qWaitFor([&] { return w.AppState() == asConnectedShowList; }, 5000);
}

// Every scene slot in use, named after its number; scene 40 carries accents.
void fillAllScenes(TfrmMain& w) {
    zel::ZELDATA& d = w.Data().Data;
    for (int slot = 0; slot < zel::kSceneCount; ++slot) {
        zel::ZELSCENE& scene = d.ZELScenes[slot];
        scene = d.ZELScenes[0];
        scene.Id = zel::Byte(slot);
        zel::WriteFixedText(slot == 40 ? QString::fromUtf8("Ação Final") : QStringLiteral("Cena %1").arg(slot),
                            scene.Name);
    }
    QVERIFY(showListAgain(w));
}

QStringList shownNames(const TItemList* list) {
    QStringList names;
    for (int row = 0; row < list->count(); ++row)
        if (!list->item(row)->isHidden())
            names << list->item(row)->text();
    return names;
}

bool inView(const TItemList* list, int row) {
    return list->viewport()->rect().contains(list->visualItemRect(list->item(row)));
}

// The unit is told (as by a scheduler or its own keys) to run scene slot.
bool runOnUnit(const E2eSession& s, int slot) { return s.window->RC().ChangeScene(zel::Byte(slot)); }

} // namespace

class TestSceneListSearch : public QObject {
    Q_OBJECT
private slots:
    void matchesIgnoreCaseAndAccents_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("matches");
        QTest::newRow("empty finds all") << "Azul"
                                         << "" << true;
        QTest::newRow("part, other case") << "Azul claro"
                                          << "CLA" << true;
        QTest::newRow("without accents") << QString::fromUtf8("Ação Final") << "acao" << true;
        QTest::newRow("with accents on a plain name") << "Acao" << QString::fromUtf8("açã") << true;
        QTest::newRow("blanks around") << "Rosa"
                                       << "  ros " << true;
        QTest::newRow("no match") << "Rosa"
                                  << "azul" << false;
    }
    void matchesIgnoreCaseAndAccents() {
        QFETCH(QString, text);
        QFETCH(QString, typed);
        QFETCH(bool, matches);
        QCOMPARE(TListSearch::Matches(text, typed), matches);
    }

    void searchOnlyWhenTheScenesDoNotFit() {
        E2eSession s(QStringLiteral("127.0.0.176"));
        s.window->show();
        QVERIFY(s.loginAndDownload());
        auto* scenes = s.child<TItemList>("lstScenes");
        auto* search = s.child<QLineEdit>("edSceneSearch");
        zel::ZELDATA& d = s.window->Data().Data;
        // Three scenes fit: no field.
        for (int slot = 3; slot < zel::kSceneCount; ++slot)
            d.ZELScenes[slot].Name[0] = 0;
        QVERIFY(showListAgain(*s.window));
        QTRY_VERIFY(!search->isVisible());

        fillAllScenes(*s.window);
        QTRY_VERIFY(search->isVisible());
        QTest::keyClicks(search, QStringLiteral("acao"));
        QCOMPARE(shownNames(scenes), QStringList({QString::fromUtf8("Ação Final")}));
        QTest::keyClick(search, Qt::Key_Down);
        QCOMPARE(scenes->currentItem()->text(), QString::fromUtf8("Ação Final"));
        search->clear();
        QTest::keyClicks(search, QStringLiteral("cena 10"));
        QCOMPARE(shownNames(scenes), QStringList({"Cena 10", "Cena 100", "Cena 101", "Cena 102", "Cena 103", "Cena 104",
                                                  "Cena 105", "Cena 106", "Cena 107", "Cena 108", "Cena 109"}));
        // A search that keeps no scene says so, naming what was typed; a match takes it away.
        auto* noMatch = s.child<QWidget>("pnNoSceneMatch");
        QVERIFY(!noMatch->isVisible());
        search->clear();
        QTest::keyClicks(search, QStringLiteral("xyz"));
        QCOMPARE(shownNames(scenes), QStringList());
        QVERIFY(noMatch->isVisible());
        QCOMPARE(s.child<QLabel>("pnNoSceneMatchText")->text(), QString::fromUtf8("Nenhuma cena contém \"xyz\"."));
        search->clear();
        QVERIFY(!noMatch->isVisible());
        QTest::keyClicks(search, QStringLiteral("cena 10"));
        // A filled-again list keeps the filter; when the scenes fit again the field goes, and with
        // it the filter.
        QVERIFY(showListAgain(*s.window));
        QCOMPARE(shownNames(scenes).size(), 11);
        for (int slot = 3; slot < zel::kSceneCount; ++slot)
            d.ZELScenes[slot].Name[0] = 0;
        QVERIFY(showListAgain(*s.window));
        QTRY_VERIFY(!search->isVisible());
        QCOMPARE(search->text(), QString());
        QCOMPARE(shownNames(scenes).size(), 3);
    }

    void runningSceneIsBroughtIntoView() {
        E2eSession s(QStringLiteral("127.0.0.177"));
        s.window->show();
        QVERIFY(s.loginAndDownload());
        auto* scenes = s.child<TItemList>("lstScenes");
        fillAllScenes(*s.window);
        QApplication::processEvents();
        QVERIFY(!inView(scenes, 100));
        QVERIFY(runOnUnit(s, 100));
        QTRY_VERIFY(inView(scenes, 100));

        // The user scrolls away: a status that changes only the clock leaves the list where it is.
        scenes->verticalScrollBar()->setValue(0);
        s.window->Data().SetStatusMinute(zel::Byte((s.window->Data().StatusMinute() + 1) % 60));
        s.playTicks(2);
        QVERIFY(!inView(scenes, 100));

        // Another scene starts (a scheduler, the unit's keys): it comes into view.
        QVERIFY(runOnUnit(s, 70));
        QTRY_VERIFY(inView(scenes, 70));
        // Entering the list shows the running scene at once.
        scenes->verticalScrollBar()->setValue(0);
        QVERIFY(showListAgain(*s.window));
        QApplication::processEvents();
        QVERIFY(inView(scenes, 70));
    }
};

QObject* newSceneListSearchTest() { return new TestSceneListSearch; }

#include "tst_sceneListSearch.moc"
