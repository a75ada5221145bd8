// Walks every screen of the real window and reads it as a user with weak sight would: every text
// at least 4.5:1 against what is behind it, one commit per screen and every action that loses
// something marked as such.

#include "tst_look.h"

#include "contrastCheck.h"
#include "e2eSession.h"
#include "phoneStyle.h"
#include "screenWalk.h"

#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>

using namespace zelrtest;

void TestLook::everyScreenReadsAndWeighsRight_data() {
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QString>("language");
    QTest::newRow("portrait") << QSize(zel::ui::kWindowWidth, zel::ui::kWindowHeight) << "pt";
    QTest::newRow("desktop, English") << QSize(900, 1000) << "en";
}

void TestLook::everyScreenReadsAndWeighsRight() {
    QFETCH(QSize, size);
    QFETCH(QString, language);
    E2eSession session(QStringLiteral("127.0.0.62"), {}, {}, language);
    QVERIFY(session.startedUnit);
    TfrmMain& window = *session.window;
    window.resize(size);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    QStringList faults;
    const bool walked = WalkScreens(
        window, [&] { return session.loginAndDownload(); },
        [&](const ScreenVisit& visit) {
            QStringList found = ContrastFaults(&window) + ButtonKindFaults(window);
            if (QMessageBox* box = window.Messages().OpenBox(); box && box->isVisible())
                found << ContrastFaults(box);
            for (const QString& fault : found)
                faults << visit.name + QStringLiteral(": ") + fault;
        });
    QVERIFY(walked);
    for (const QString& fault : faults)
        qWarning("%s", qPrintable(fault));
    QVERIFY2(faults.isEmpty(), "the screens above are hard to read or weigh their buttons wrong");
}

// The check itself: grey text as pale as the old hints is caught, the same words in ink are not,
// on a page and on a button alike, and a disabled button is read in its disabled colours.
void TestLook::theCheckCatchesFaintText() {
    QWidget page;
    page.setStyleSheet(QStringLiteral("background: #f3f5f8;"));
    auto* column = new QVBoxLayout(&page);
    auto* faint = new QLabel(QStringLiteral("Atenção! O ZEL será reiniciado."));
    faint->setObjectName(QStringLiteral("faint"));
    faint->setStyleSheet(QStringLiteral("color: #7a8490;"));
    auto* ink = new QLabel(QStringLiteral("Atenção! O ZEL será reiniciado."));
    ink->setObjectName(QStringLiteral("ink"));
    ink->setStyleSheet(QStringLiteral("color: #1c2430;"));
    auto* paleButton = new QPushButton(QStringLiteral("Enviar"));
    paleButton->setObjectName(QStringLiteral("paleButton"));
    paleButton->setStyleSheet(QStringLiteral("QPushButton:disabled { background: #b9cdef; color: #f4f7fc; }"));
    paleButton->setEnabled(false);
    column->addWidget(faint);
    column->addWidget(ink);
    column->addWidget(paleButton);
    page.resize(300, 200);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));

    const QString found = ContrastFaults(&page).join(QLatin1Char('\n'));
    QVERIFY2(found.contains(QLatin1String("faint")), qPrintable(found));
    QVERIFY2(found.contains(QLatin1String("paleButton")), qPrintable(found));
    QVERIFY2(!found.contains(QLatin1String(" ink ")), qPrintable(found));
}
