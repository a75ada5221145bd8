// The DMX universes and the passwords: what the screens show, what they write into the image, and
// that the device settings pages then reach the unit or the open backup file.

#include "cloudSession.h"
#include "editSession.h"
#include "passwordDigest.h"
#include "tst_settings.h"

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QLineEdit>
#include <QSpinBox>

#include <algorithm>
#include <iterator>

using namespace zelrtest;

namespace {

constexpr zel::Byte kNotSent = 255;

QCheckBox* artNetBox(const TfrmMain& w, int row) {
    return w.FrameEdit()->findChild<QCheckBox*>(QStringLiteral("ckArtNet%1").arg(row));
}
QSpinBox* artNetUniverse(const TfrmMain& w, int row) {
    return w.FrameEdit()->findChild<QSpinBox*>(QStringLiteral("edArtNet%1").arg(row));
}
QSpinBox* physicalOut(const TfrmMain& w, int output) {
    return w.FrameEdit()->findChild<QSpinBox*>(QStringLiteral("edPhisycalOut%1").arg(output));
}
QLineEdit* passwordEdit(const TfrmMain& w, const char* name) { return childOf<QLineEdit>(w.FrameEdit(), name); }
QPushButton* sendButton(const TfrmMain& w) { return childOf<QPushButton>(w.FrameEdit(), "btSend"); }

QList<int> listOf(const zel::Byte* first, int count) { return QList<int>(first, first + count); }

QByteArray storedDigest(const zel::Byte (&field)[zel::kPasswordDigestWidth]) {
    return QByteArray(reinterpret_cast<const char*>(field), zel::kPasswordDigestWidth);
}

// Each password and its second entry, as pasted in.
void typePasswords(const TfrmMain& w, const QString& exec, const QString& admin) {
    passwordEdit(w, "edExecPassword")->setText(exec);
    passwordEdit(w, "edExecPasswordRepeat")->setText(exec);
    passwordEdit(w, "edAdminPassword")->setText(admin);
    passwordEdit(w, "edAdminPasswordRepeat")->setText(admin);
}

// "Alterar", then "Yes" to the question that names what changes.
void saveConfirmed(const TfrmMain& w) {
    QTest::mouseClick(sendButton(w), Qt::LeftButton);
    answerBox(w, QMessageBox::Yes);
}

} // namespace

void TestImageSettings::udmxShowsImage() {
    BackupSession s;
    TfrmMain& w = *s.window;
    s.openBackup();
    zel::ZELCONFIG& config = w.Data().Data.ZELConfigs;
    std::fill(std::begin(config.ArtNetOutputUniverses), std::end(config.ArtNetOutputUniverses), kNotSent);
    config.ArtNetOutputUniverses[5] = 12;
    config.PhisicalOutputUniverses[0] = 9; // out of range: shown as the last universe
    config.PhisicalOutputUniverses[1] = 2;
    w.SetAppEditState(aesUDMX);
    QCOMPARE(titleOf(w), QString("Universos DMX"));
    QCOMPARE(physicalOut(w, 0)->value(), 7);
    QCOMPARE(physicalOut(w, 1)->value(), 2);
    for (int row = 0; row < zel::kUniverseCount; ++row) {
        QCOMPARE(artNetBox(w, row)->text(), QStringLiteral("Universo DMX %1").arg(row));
        QCOMPARE(artNetBox(w, row)->isChecked(), row == 5);
        QCOMPARE(artNetUniverse(w, row)->isHidden(), row != 5);
        QCOMPARE(artNetUniverse(w, row)->maximum(), 254);
    }
    QCOMPARE(artNetUniverse(w, 5)->value(), 12);

    // A row switched on starts at its own number; a value typed before switching it off is not kept.
    artNetBox(w, 3)->setChecked(true);
    QVERIFY(!artNetUniverse(w, 3)->isHidden());
    QCOMPARE(artNetUniverse(w, 3)->value(), 3);
    artNetUniverse(w, 3)->setValue(40);
    artNetBox(w, 3)->setChecked(false);
    QVERIFY(artNetUniverse(w, 3)->isHidden());
    artNetBox(w, 3)->setChecked(true);
    QCOMPARE(artNetUniverse(w, 3)->value(), 3);
    // A row the image sends comes back at the stored universe.
    artNetUniverse(w, 5)->setValue(100);
    artNetBox(w, 5)->setChecked(false);
    artNetBox(w, 5)->setChecked(true);
    QCOMPARE(artNetUniverse(w, 5)->value(), 12);
    // Only the row that changed is touched.
    QVERIFY(artNetUniverse(w, 4)->isHidden());

    // Leaving by the back button, changes discarded, drops what changed on the screen.
    QTest::mouseClick(childOf<QToolButton>(w.FrameEdit(), "btReturn"), Qt::LeftButton);
    answerUnsaved(w, "btAnswerDiscard");
    QCOMPARE(w.AppEditState(), aesMenu1);
    w.SetAppEditState(aesUDMX);
    QVERIFY(!artNetBox(w, 3)->isChecked());
    QVERIFY(artNetUniverse(w, 3)->isHidden());
    QCOMPARE(int(config.ArtNetOutputUniverses[3]), 255);
}

void TestImageSettings::udmxSaveWritesImage() {
    BackupSession s;
    TfrmMain& w = *s.window;
    s.openBackup();
    zel::ZELCONFIG& config = w.Data().Data.ZELConfigs;
    std::fill(std::begin(config.ArtNetOutputUniverses), std::end(config.ArtNetOutputUniverses), kNotSent);
    config.PhisicalOutputUniverses[1] = 200;
    const auto version = w.Data().Data.ZELBegin.BaseVersion;
    w.SetAppEditState(aesUDMX);
    physicalOut(w, 0)->setValue(2);
    artNetBox(w, 0)->setChecked(true);
    artNetUniverse(w, 0)->setValue(0);
    // Kept: after the save the settings menu is on the edit page, not this screen.
    QPushButton* send = sendButton(w);
    QTest::mouseClick(send, Qt::LeftButton);

    QCOMPARE(w.AppEditState(), aesMenu1);
    QCOMPARE(listOf(config.PhisicalOutputUniverses, 2), QList<int>({2, 7}));
    QCOMPARE(listOf(config.ArtNetOutputUniverses, zel::kUniverseCount),
             QList<int>({0, 255, 255, 255, 255, 255, 255, 255}));
    QVERIFY(w.Data().Data.ZELBegin.BaseVersion != version);
    // Offline the whole image goes into the open backup file.
    QCOMPARE(fileBytes(s.backupFile()), imageBytes(w.Data()));
    QVERIFY(send->isEnabled());
}

void TestImageSettings::passwordSaveButton_data() {
    QTest::addColumn<QString>("exec");
    QTest::addColumn<QString>("admin");
    QTest::addColumn<bool>("savable");
    QTest::newRow("both empty") << QString() << QString() << false;
    // A password left empty stays as the image holds it.
    QTest::newRow("only the run-only password") << "show" << QString() << true;
    QTest::newRow("only the administrator password") << QString() << "show" << true;
    QTest::newRow("run-only meets the administrator's current password") << "qarbeno507" << QString() << false;
    QTest::newRow("administrator meets the run-only's current password") << QString() << "qarbeno" << false;
    QTest::newRow("the same password twice") << "qarbeno"
                                             << "qarbeno" << false;
    QTest::newRow("one letter differs") << "qarbeno"
                                        << "qarbenp" << true;
    // Both become what the login pages send, "senha".
    QTest::newRow("letter case alone does not count") << "Senha"
                                                      << "senha" << false;
}

void TestImageSettings::passwordSaveButton() {
    QFETCH(QString, exec);
    QFETCH(QString, admin);
    QFETCH(bool, savable);
    BackupSession s;
    TfrmMain& w = *s.window;
    s.openBackup();
    w.SetAppEditState(aesPassword);
    QCOMPARE(titleOf(w), QString("Senhas"));
    QVERIFY(!sendButton(w)->isEnabled());
    // Typed passwords are never shown on the screen.
    QCOMPARE(passwordEdit(w, "edExecPassword")->echoMode(), QLineEdit::Password);
    QCOMPARE(passwordEdit(w, "edAdminPassword")->echoMode(), QLineEdit::Password);
    QTest::keyClicks(passwordEdit(w, "edExecPassword"), exec);
    QTest::keyClicks(passwordEdit(w, "edAdminPassword"), admin);
    // Letters become lower case as they are typed, as on the login pages, and the screen says so.
    QCOMPARE(passwordEdit(w, "edAdminPassword")->text(), admin.toLower());
    QCOMPARE(passwordEdit(w, "edExecPassword")->text(), exec.toLower());
    QVERIFY(childOf<QLabel>(w.FrameEdit(), "lbPasswordCase")->text().contains(QString::fromUtf8("minúsculas")));
    QCOMPARE(sendButton(w)->isEnabled(), savable);
}

void TestImageSettings::passwordSaveStoresDigests_data() {
    QTest::addColumn<QString>("exec");
    QTest::addColumn<QString>("admin");
    QTest::addColumn<QByteArray>("execDigest");
    QTest::addColumn<QByteArray>("adminDigest");
    // Even a text put in without typing is stored as the login pages will send it.
    QTest::newRow("upper case lowered") << "show"
                                        << "Admin507" << QByteArray("a7dd12b1dab17d25467b0b0a4c8d4a92")
                                        << QByteArray("e969615d2694fcb773921fde3f2f68af");
    QTest::newRow("c-cedilla as its UTF-8 bytes")
        << "praca" << QString::fromUtf8("praça") << QByteArray("66638e0de53d826fe50a91afd041ae5b")
        << QByteArray("815ba7a623aaf811af851c0b8f229970");
}

void TestImageSettings::passwordSaveStoresDigests() {
    QFETCH(QString, exec);
    QFETCH(QString, admin);
    QFETCH(QByteArray, execDigest);
    QFETCH(QByteArray, adminDigest);
    BackupSession s;
    TfrmMain& w = *s.window;
    s.openBackup();
    w.SetAppEditState(aesPassword);
    typePasswords(w, exec, admin);
    saveConfirmed(w);

    const zel::ZELCONFIG& config = w.Data().Data.ZELConfigs;
    QCOMPARE(w.AppEditState(), aesMenu1);
    QCOMPARE(storedDigest(config.PasswordAdmin), adminDigest);
    QCOMPARE(storedDigest(config.PasswordExec), execDigest);
    QCOMPARE(fileBytes(s.backupFile()), imageBytes(w.Data()));

    // Nothing typed stays behind on the screen, neither after the save nor on the next visit.
    w.SetAppEditState(aesPassword);
    QCOMPARE(passwordEdit(w, "edAdminPassword")->text(), QString());
    QCOMPARE(passwordEdit(w, "edExecPassword")->text(), QString());
    QVERIFY(!sendButton(w)->isEnabled());
}

void TestImageSettings::passwordShownOnlyOnRequest() {
    BackupSession s;
    TfrmMain& w = *s.window;
    s.openBackup();
    w.SetAppEditState(aesPassword);
    QLineEdit* admin = passwordEdit(w, "edAdminPassword");
    QLineEdit* repeat = passwordEdit(w, "edAdminPasswordRepeat");
    QCOMPARE(repeat->echoMode(), QLineEdit::Password);
    QVERIFY(repeat->isVisibleTo(&w));
    auto* show = admin->findChild<QAction*>(QStringLiteral("edAdminPasswordShow"));
    QVERIFY(show);
    show->trigger();
    QCOMPARE(admin->echoMode(), QLineEdit::Normal);
    QCOMPARE(passwordEdit(w, "edExecPassword")->echoMode(), QLineEdit::Password);
    // Seen while typed, the password needs no second entry.
    QVERIFY(!repeat->isVisibleTo(&w));
    QTest::keyClicks(admin, QStringLiteral("vista507"));
    QTest::mouseClick(sendButton(w), Qt::LeftButton);
    QVERIFY2(s.window->Messages().LastMessage().startsWith(QString::fromUtf8("Alterar a senha do administrador?")),
             qPrintable(s.window->Messages().LastMessage()));
    answerBox(w, QMessageBox::No);
    show->trigger();
    QCOMPARE(admin->echoMode(), QLineEdit::Password);
    QVERIFY(repeat->isVisibleTo(&w));
    // Shown once, hidden again on the next visit.
    show->trigger();
    w.SetAppEditState(aesMenu1);
    w.SetAppEditState(aesPassword);
    QCOMPARE(admin->echoMode(), QLineEdit::Password);
    QVERIFY(repeat->isVisibleTo(&w));
}

void TestImageSettings::passwordQuestionNamesWhatChanges_data() {
    QTest::addColumn<QString>("exec");
    QTest::addColumn<QString>("admin");
    QTest::addColumn<QString>("question");
    QTest::newRow("administrator") << QString() << "chefe507"
                                   << "Alterar a senha do administrador?";
    QTest::newRow("run-only") << "palco" << QString()
                              << QString::fromUtf8("Alterar a senha do usuário apenas execução?");
    QTest::newRow("both") << "palco"
                          << "chefe507"
                          << QString::fromUtf8(
                                 "Alterar a senha do administrador e a senha do usuário apenas execução?");
}

void TestImageSettings::passwordQuestionNamesWhatChanges() {
    QFETCH(QString, exec);
    QFETCH(QString, admin);
    QFETCH(QString, question);
    BackupSession s;
    TfrmMain& w = *s.window;
    s.openBackup();
    w.SetAppEditState(aesPassword);
    const QByteArray before = fileBytes(s.backupFile());
    typePasswords(w, exec, admin);
    QTest::mouseClick(sendButton(w), Qt::LeftButton);
    QCOMPARE(w.Messages().LastMessage(), question);
    // Declined: the backup keeps its passwords and the screen what was typed.
    answerBox(w, QMessageBox::No);
    QCOMPARE(fileBytes(s.backupFile()), before);
    QCOMPARE(w.AppEditState(), aesPassword);
    QCOMPARE(passwordEdit(w, "edAdminPassword")->text(), admin);

    // Confirmed: the password left empty keeps its digest.
    const zel::ZELCONFIG old = w.Data().Data.ZELConfigs;
    saveConfirmed(w);
    const zel::ZELCONFIG& now = w.Data().Data.ZELConfigs;
    QCOMPARE(storedDigest(now.PasswordAdmin),
             admin.isEmpty() ? storedDigest(old.PasswordAdmin) : zel::PasswordDigest(admin));
    QCOMPARE(storedDigest(now.PasswordExec),
             exec.isEmpty() ? storedDigest(old.PasswordExec) : zel::PasswordDigest(exec));
    QCOMPARE(fileBytes(s.backupFile()), imageBytes(w.Data()));
}

void TestImageSettings::passwordMistypedSendsNothing_data() {
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("field"); // the password typed differently the second time
    QTest::addColumn<QString>("named");
    QTest::newRow("administrator") << "127.0.0.175"
                                   << "edAdminPassword"
                                   << "senha do administrador";
    QTest::newRow("run-only") << "127.0.0.176"
                              << "edExecPassword" << QString::fromUtf8("usuário apenas execução");
}

void TestImageSettings::passwordMistypedSendsNothing() {
    QFETCH(QString, address);
    QFETCH(QString, field);
    QFETCH(QString, named);
    UnitSession s(address);
    QVERIFY(s.enterEdit());
    TfrmMain& w = *s.window;
    w.SetAppEditState(aesPassword);
    const QByteArray unitBefore = s.unitImage();
    QVERIFY(s.syncWithUnit());
    s.unit->ClearRecords();

    // Typed as a user types: the first entry, then the second with one key wrong.
    QLineEdit* first = passwordEdit(w, field.toLatin1().constData());
    QLineEdit* second = passwordEdit(w, (field + "Repeat").toLatin1().constData());
    QTest::keyClicks(first, QStringLiteral("novasenha1"));
    QTest::keyClicks(second, QStringLiteral("novasenha2"));
    QVERIFY(sendButton(w)->isEnabled());
    QTest::mouseClick(sendButton(w), Qt::LeftButton);

    // Told which password, nothing asked, nothing sent; the second entry is typed again.
    QVERIFY2(s.lastMessage().contains(named) && s.lastMessage().contains("nada foi alterado"),
             qPrintable(s.lastMessage()));
    answerBox(w, QMessageBox::Ok);
    QVERIFY(s.syncWithUnit());
    QCOMPARE(s.unit->PagesReceived(), QList<int>());
    QCOMPARE(s.commandCount(zel::rc::appcmd::kSendPage), qsizetype(0));
    QCOMPARE(s.unitImage(), unitBefore);
    QCOMPARE(w.AppEditState(), aesPassword);
    QCOMPARE(first->text(), QString("novasenha1"));
    QCOMPARE(second->text(), QString());
    QCOMPARE(w.focusWidget(), second);
}

void TestImageSettings::adminPasswordChangeKeepsTheSession() {
    UnitSession s(QStringLiteral("127.0.0.177"));
    QVERIFY(s.enterEdit());
    TfrmMain& w = *s.window;
    const zel::ZELCONFIG before = s.unit->Image().ZELConfigs;
    w.SetAppEditState(aesPassword);
    QTest::keyClicks(passwordEdit(w, "edAdminPassword"), QStringLiteral("chefe2027"));
    QTest::keyClicks(passwordEdit(w, "edAdminPasswordRepeat"), QStringLiteral("chefe2027"));
    QTest::mouseClick(sendButton(w), Qt::LeftButton);
    QVERIFY2(s.lastMessage().startsWith("Alterar a senha do administrador?") && s.lastMessage().contains("continua"),
             qPrintable(s.lastMessage()));
    answerBox(w, QMessageBox::Yes);
    QTRY_COMPARE_WITH_TIMEOUT(w.AppEditState(), aesMenu1, 10000);
    QCOMPARE(w.AppState(), asConnectedEditHere);
    // The unit holds the new administrator password and the run-only password it had.
    QCOMPARE(storedDigest(s.unit->Image().ZELConfigs.PasswordAdmin), zel::PasswordDigest(QStringLiteral("chefe2027")));
    QCOMPARE(storedDigest(s.unit->Image().ZELConfigs.PasswordExec), storedDigest(before.PasswordExec));

    // The unit drops every connection (a power cut, say): the window's reconnection logs in again,
    // with the new password.
    s.unit->Stop();
    QVERIFY(s.unit->Start());
    QTRY_COMPARE_WITH_TIMEOUT(s.unit->LoggedInCount(), 1, 5000);
    QVERIFY(s.syncWithUnit());

    // And the login page, should the session end, holds the new password too.
    w.StartAgain();
    QCOMPARE(s.child<QLineEdit>("edLocalPassword")->text(), QString("chefe2027"));
    QTest::mouseClick(s.child<QPushButton>("btLocalConnect"), Qt::LeftButton);
    QVERIFY2(s.waitForState(asConnectedShowList), qPrintable(s.lastMessage()));
    QTRY_VERIFY_WITH_TIMEOUT(s.child<QToolButton>("btEdit")->isVisibleTo(&w), 5000);
}

void TestImageSettings::configPagesGoToUnit_data() {
    QTest::addColumn<QString>("address");
    QTest::addColumn<int>("screen");
    QTest::newRow("DMX universes") << "127.0.0.145" << int(aesUDMX);
    QTest::newRow("passwords") << "127.0.0.146" << int(aesPassword);
}

void TestImageSettings::configPagesGoToUnit() {
    QFETCH(QString, address);
    QFETCH(int, screen);
    UnitSession s(address);
    QVERIFY(s.enterEdit());
    TfrmMain& w = *s.window;
    w.SetAppEditState(TAppEditState(screen));
    if (screen == aesUDMX)
        artNetBox(w, 1)->setChecked(!artNetBox(w, 1)->isChecked());
    else
        typePasswords(w, QStringLiteral("show"), QStringLiteral("Admin507"));
    QVERIFY(s.syncWithUnit());
    s.unit->ClearRecords();
    QTest::mouseClick(sendButton(w), Qt::LeftButton);
    if (screen == aesPassword)
        answerBox(w, QMessageBox::Yes);
    QTRY_COMPARE_WITH_TIMEOUT(w.AppEditState(), aesMenu1, 10000);
    QCOMPARE(w.AppState(), asConnectedEditHere);
    // Of the settings block (pages 124 and 125) only the page that changed goes: universes and
    // password digests both lie in page 124.
    QCOMPARE(s.unit->PagesReceived(), QList<int>({0, 124, 1023}));
    QCOMPARE(imageBytes(s.unit->Store()), imageBytes(w.Data()));
    const zel::ZELCONFIG& sent = s.unit->Image().ZELConfigs;
    const zel::ZELCONFIG& here = w.Data().Data.ZELConfigs;
    QCOMPARE(listOf(sent.ArtNetOutputUniverses, zel::kUniverseCount),
             listOf(here.ArtNetOutputUniverses, zel::kUniverseCount));
    QCOMPARE(storedDigest(sent.PasswordAdmin), storedDigest(here.PasswordAdmin));
    if (screen == aesPassword)
        QCOMPARE(storedDigest(sent.PasswordAdmin), zel::PasswordDigest(QStringLiteral("admin507")));
}

void TestImageSettings::passwordKeptWhenSaveFails_data() {
    QTest::addColumn<bool>("online");
    QTest::newRow("the unit cannot be written to") << true;
    QTest::newRow("the backup file cannot be written") << false;
}

void TestImageSettings::passwordKeptWhenSaveFails() {
    QFETCH(bool, online);
    std::unique_ptr<UnitSession> unit;
    std::unique_ptr<BackupSession> offline;
    TfrmMain* w = nullptr;
    if (online) {
        unit = std::make_unique<UnitSession>(QStringLiteral("127.0.0.147"));
        QVERIFY(unit->enterEdit());
        w = unit->window.get();
        // Every send fails from here on, as with a link that is gone.
        w->RC().ConnectLocalRemote(QString(), QString());
    } else {
        offline = std::make_unique<BackupSession>();
        offline->openBackup();
        w = offline->window.get();
        const QString file = offline->backupFile();
        QVERIFY(QFile::remove(file) && QDir().mkpath(file + QStringLiteral("/inside")));
    }
    w->SetAppEditState(aesPassword);
    const QByteArray before = imageBytes(w->Data());
    typePasswords(*w, QStringLiteral("nova"), QStringLiteral("nova507"));
    saveConfirmed(*w);

    // Still on the screen with what was typed, ready for another try; the image is untouched.
    QCOMPARE(w->AppEditState(), aesPassword);
    QCOMPARE(passwordEdit(*w, "edExecPassword")->text(), QString("nova"));
    QCOMPARE(passwordEdit(*w, "edAdminPassword")->text(), QString("nova507"));
    QVERIFY(sendButton(*w)->isEnabled());
    QVERIFY(imageBytes(w->Data()) == before);
}

void TestImageSettings::passwordWithCapitalsLogsIn() {
    UnitSession s(QStringLiteral("127.0.0.148"));
    QVERIFY(s.enterEdit());
    TfrmMain& w = *s.window;
    w.SetAppEditState(aesPassword);
    QTest::keyClicks(passwordEdit(w, "edExecPassword"), QStringLiteral("Run1"));
    QTest::keyClicks(passwordEdit(w, "edExecPasswordRepeat"), QStringLiteral("Run1"));
    QTest::keyClicks(passwordEdit(w, "edAdminPassword"), QStringLiteral("Chefe1"));
    QTest::keyClicks(passwordEdit(w, "edAdminPasswordRepeat"), QStringLiteral("Chefe1"));
    saveConfirmed(w);
    QTRY_COMPARE_WITH_TIMEOUT(w.AppEditState(), aesMenu1, 10000);

    // The same capitals typed on the login page let the run-only user in.
    w.StartAgain();
    QCOMPARE(w.AppState(), asWaitLocalLogin);
    auto* password = s.child<QLineEdit>("edLocalPassword");
    password->clear();
    QTest::keyClicks(password, QStringLiteral("Run1"));
    QTest::mouseClick(s.child<QPushButton>("btLocalConnect"), Qt::LeftButton);
    QVERIFY2(s.waitForState(asConnectedShowList), qPrintable(s.lastMessage()));
    QVERIFY(!s.child<QToolButton>("btEdit")->isVisibleTo(&w));
}

void TestImageSettings::adminPasswordChangeSavedForTheCloud() {
    CloudSession cloud(QStringLiteral("127.0.0.178"), QStringLiteral("127.0.0.179"));
    QVERIFY(cloud.enterEdit());
    E2eSession& s = cloud.session;
    TfrmMain& w = *s.window;
    QCOMPARE(s.vault.secrets.value(kUnitId), kAdminPassword);

    w.SetAppEditState(aesPassword);
    QTest::keyClicks(passwordEdit(w, "edAdminPassword"), QStringLiteral("nuvem2027"));
    QTest::keyClicks(passwordEdit(w, "edAdminPasswordRepeat"), QStringLiteral("nuvem2027"));
    saveConfirmed(w);
    QTRY_COMPARE_WITH_TIMEOUT(w.AppEditState(), aesMenu1, 10000);
    QCOMPARE(storedDigest(s.unit->Image().ZELConfigs.PasswordAdmin), zel::PasswordDigest(QStringLiteral("nuvem2027")));

    // The saved connection and the cloud page now hold the password the unit takes.
    QCOMPARE(s.vault.secrets.value(kUnitId), QString("nuvem2027"));
    QCOMPARE(s.child<QLineEdit>("edCloudPassword")->text(), QString("nuvem2027"));
    QCOMPARE(s.child<QListWidget>("lstCloudLast")->item(0)->text(), kUnitId);
}
