// What guards the unit against a slip and a broken link: the question before every action that
// replaces the unit's data or ends the session, and handlers that stop when their send fails.

#include "editSession.h"
#include "frameEditNet.h"
#include "frameEditRestore.h"
#include "tst_settings.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QSlider>
#include <QSpinBox>

using namespace zelrtest;
namespace appcmd = zel::rc::appcmd;

namespace {

// Everything the unit took of one kind: a command code, or pages for kPages.
constexpr int kPages = -1;
qsizetype sentCount(const UnitSession& s, int code) {
    return code == kPages ? s.unit->PagesReceived().size() : s.commandCount(zel::rc::Byte(code));
}

void click(const TfrmMain& w, const QString& name) {
    auto* button = w.FrameEdit()->findChild<QAbstractButton*>(name);
    QVERIFY2(button, qPrintable(name));
    QTest::mouseClick(button, Qt::LeftButton);
}

// Puts one backup of the unit's own image in the data folder and chooses it on the restore screen.
void chooseBackup(const UnitSession& s, const QString& name) {
    TfrmMain& w = *s.window;
    QVERIFY(QFile::copy(w.Data().LastDataFileName(), w.Data().BackupFileName(name)));
    w.SetAppEditState(aesMenu1);
    w.SetAppEditState(aesRestore);
    auto* list = childOf<QListWidget>(w.FrameEdit(), "lst");
    QVERIFY(list);
    QListWidgetItem* row = list->findItems(name, Qt::MatchExactly).value(0);
    QVERIFY(row);
    list->setCurrentItem(row);
}

// From here on every send of the window fails, as with a link that is gone: the facade's client
// has no address to write to.
void breakLink(const UnitSession& s) { s.window->RC().ConnectLocalRemote(QString(), QString()); }

QSlider* slider(const TfrmMain& w, int row) {
    return w.FrameEdit()->findChild<QSlider*>(QStringLiteral("f%1").arg(row));
}
QString levelText(const TfrmMain& w, int row) {
    return w.FrameEdit()->findChild<QLabel*>(QStringLiteral("lbV%1").arg(row))->text();
}

} // namespace

void TestUnitQuestions::askedBeforeActing_data() {
    QTest::addColumn<QString>("address");
    QTest::addColumn<int>("screen");
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("sent");
    QTest::addColumn<QStringList>("named"); // what the question must say
    QTest::newRow("restore") << "127.0.0.150" << int(aesRestore) << "btRestore" << kPages
                             << QStringList{"semana", "senhas atuais"};
    QTest::newRow("new ID") << "127.0.0.151" << int(aesID) << "btSend" << int(appcmd::kSendNewID)
                            << QStringList{"novo ID", "reiniciado"};
    QTest::newRow("restart") << "127.0.0.152" << int(aesRestart) << "btReset" << int(appcmd::kSendReset)
                             << QStringList{"Reiniciar o Orvanta ZEL"};
    QTest::newRow("network") << "127.0.0.153" << int(aesNet) << "btSend" << int(appcmd::kSendNet)
                             << QStringList{"127.0.1.50", "255.255.0.0", "127.0.1.1", "conectado novamente"};
}

void TestUnitQuestions::askedBeforeActing() {
    QFETCH(QString, address);
    QFETCH(int, screen);
    QFETCH(QString, button);
    QFETCH(int, sent);
    QFETCH(QStringList, named);
    UnitSession s(address);
    QVERIFY(s.enterEdit());
    TfrmMain& w = *s.window;
    w.SetAppEditState(TAppEditState(screen));
    if (screen == aesRestore)
        chooseBackup(s, QStringLiteral("semana"));
    if (screen == aesNet) {
        w.FrameEdit()->findChild<QCheckBox*>("ckDHCP")->setChecked(false);
        const QList<int> octets{127, 0, 1, 50, 255, 255, 0, 0, 127, 0, 1, 1};
        int i = 0;
        for (const char* prefix : {"ip", "m", "g"})
            for (int k = 1; k <= 4; ++k)
                w.FrameEdit()->findChild<QSpinBox*>(QStringLiteral("%1%2").arg(prefix).arg(k))->setValue(octets[i++]);
    }
    QVERIFY(s.syncWithUnit());
    s.unit->ClearRecords();

    // Declined: nothing goes out and the screen stays.
    click(w, button);
    QMessageBox* box = w.Messages().OpenBox();
    QVERIFY(box);
    // The question, and under it what it acts on (the unit, or the backup's changes).
    QVERIFY(!box->informativeText().isEmpty());
    const QString shown = box->text() + QLatin1Char('\n') + box->informativeText();
    for (const QString& part : named)
        QVERIFY2(shown.contains(part), qPrintable(shown));
    answerBox(w, QMessageBox::No);
    QVERIFY(s.syncWithUnit());
    QCOMPARE(sentCount(s, sent), qsizetype(0));
    QCOMPARE(w.AppEditState(), TAppEditState(screen));
    QCOMPARE(w.AppState(), asConnectedEditHere);

    // Confirmed: the action goes ahead.
    click(w, button);
    answerBox(w, QMessageBox::Yes);
    QTRY_VERIFY_WITH_TIMEOUT(sentCount(s, sent) > 0, 5000);
    if (screen == aesRestore)
        QTRY_COMPARE_WITH_TIMEOUT(s.unit->PagesReceived().value(s.unit->PagesReceived().size() - 1), 1023, 10000);
    else
        QCOMPARE(w.AppState(), screen == aesNet ? asWaitUnitReturn : asWaitLocalLogin);
}

void TestUnitQuestions::questionOutlivingTheSessionDoesNothing() {
    UnitSession s(QStringLiteral("127.0.0.154"));
    QVERIFY(s.enterEdit());
    TfrmMain& w = *s.window;
    w.SetAppEditState(aesRestart);
    click(w, QStringLiteral("btReset"));
    QVERIFY(w.Messages().OpenBox());
    // The session ends while the question is open (the unit went silent, say).
    w.StartAgain();
    answerBox(w, QMessageBox::Yes);
    QVERIFY(s.syncWithUnit());
    QCOMPARE(s.commandCount(appcmd::kSendReset), qsizetype(0));
}

void TestUnitQuestions::restoreQuestionNamesTheBackupsPasswords() {
    BackupSession s;
    TfrmMain& w = *s.window;
    TOrvantaZELData& data = w.Data();
    data.WriteDefaultPasswords();
    data.SaveAsBackup(QStringLiteral("fabrica"));
    data.Data.ZELConfigs.PasswordAdmin[0] ^= 1;
    data.SaveAsBackup(QStringLiteral("outras"));
    s.openBackup();
    w.SetAppEditState(aesRestore);
    // By default the unit keeps its own passwords, whatever the backup carries.
    auto& restore = *w.Screens().Made<TfraEditRestore>();
    QCOMPARE(restore.RestoreQuestion(QStringLiteral("fabrica")),
             QString::fromUtf8("Restaurar o backup \"fabrica\" neste Orvanta ZEL?"));
    QString note = restore.PasswordsNote(QStringLiteral("fabrica"));
    QVERIFY2(note.contains("senhas atuais") && !note.contains("qarbeno"), qPrintable(note));
    // Chosen, the backup's passwords are named.
    w.FrameEdit()->findChild<QCheckBox*>("ckBackupPasswords")->setChecked(true);
    note = restore.PasswordsNote(QStringLiteral("fabrica"));
    QVERIFY2(note.contains("'qarbeno' (usuário apenas execução)") && note.contains("'qarbeno507' (administrador)"),
             qPrintable(note));
    note = restore.PasswordsNote(QStringLiteral("outras"));
    QVERIFY2(note.contains("gravadas no backup") && !note.contains("qarbeno"), qPrintable(note));
}

void TestUnitQuestions::failedSendStopsHandler_data() {
    QTest::addColumn<QString>("address");
    QTest::addColumn<int>("screen");
    QTest::addColumn<QString>("button");
    QTest::addColumn<bool>("asked"); // the button asks first; answered Yes
    QTest::newRow("date and time") << "127.0.0.160" << int(aesDateTime) << "btSend" << false;
    QTest::newRow("this device's clock") << "127.0.0.161" << int(aesDateTime) << "btSendThisDevice" << false;
    QTest::newRow("language") << "127.0.0.162" << int(aesLanguage) << "btEn" << false;
    QTest::newRow("network") << "127.0.0.163" << int(aesNet) << "btSend" << true;
    QTest::newRow("restart") << "127.0.0.164" << int(aesRestart) << "btReset" << true;
    QTest::newRow("new ID") << "127.0.0.165" << int(aesID) << "btSend" << true;
    QTest::newRow("scene step before the simulator") << "127.0.0.166" << int(aesItemScenes) << "btSimStep" << false;
    QTest::newRow("whole scene before the simulator") << "127.0.0.167" << int(aesItemScenes) << "btSimScene" << false;
}

void TestUnitQuestions::failedSendStopsHandler() {
    QFETCH(QString, address);
    QFETCH(int, screen);
    QFETCH(QString, button);
    QFETCH(bool, asked);
    UnitSession s(address);
    QVERIFY(s.enterEdit());
    TfrmMain& w = *s.window;
    if (screen == aesItemScenes) {
        w.SetAppEditState(aesMenu2);
        w.SetAppEditState(aesListScenes);
        clickRow(listOf(w), listOf(w)->item(0));
    } else {
        w.SetAppEditState(TAppEditState(screen));
    }
    QCOMPARE(w.AppEditState(), TAppEditState(screen));
    const QString zelId = w.Data().ZelID();
    breakLink(s);
    s.window->Messages().Forget();

    click(w, button);
    if (asked) {
        answerBox(w, QMessageBox::Yes);
        w.Messages().Forget();
    }
    // Nothing was sent, so nothing happened: same screen, same session, no news.
    QCOMPARE(w.AppEditState(), TAppEditState(screen));
    QCOMPARE(w.AppState(), asConnectedEditHere);
    QCOMPARE(s.lastMessage(), QString());
    QCOMPARE(w.Data().ZelID(), zelId);
}

void TestUnitQuestions::failedDMXTestSendKeepsLevels() {
    UnitSession s(QStringLiteral("127.0.0.168"));
    QVERIFY(s.enterEdit());
    TfrmMain& w = *s.window;
    w.SetAppEditState(aesTestDMX);
    slider(w, 1)->setValue(200);
    QCOMPARE(levelText(w, 1), QString("200"));
    breakLink(s);

    // The unit did not get this level: the row shows what the channel still has.
    slider(w, 2)->setValue(90);
    QCOMPARE(slider(w, 2)->value(), 0);
    QCOMPARE(levelText(w, 2), QString("0"));
    // Nor was it told to start over, so the levels it has stay on the screen.
    click(w, QStringLiteral("btReset"));
    QCOMPARE(slider(w, 1)->value(), 200);
    QCOMPARE(levelText(w, 1), QString("200"));
}
