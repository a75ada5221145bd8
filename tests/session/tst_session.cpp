// The session core driven as the window and zelctl drive it (log in, read the status, download,
// upload), against the stand-in unit with one of its fault switches on. The program's clock is
// frozen: a wait runs out only when a case moves it past the wait's length.

#include "classOrvantaZELData.h"
#include "classRC.h"
#include "classRCLocalClientRemote.h"
#include "designedText.h"
#include "eventLoopWait.h"
#include "remoteSettings.h"
#include "zelClock.h"
#include "zelSession.h"
#include "zelSimUnit.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace zel;
using namespace zel::session;
using zelrtest::waitUntil;

namespace {

// The table expects this password to give CanEdit and the next to give ViewOnly.
const QString kAdminPassword = QStringLiteral("qarbeno507");
const QString kRunOnlyPassword = QStringLiteral("qarbeno");
// A bound in real time on each wait. Because the program's clock is frozen, timeouts happen only
// through clock::advanceMs, so this bound only stops a hung case.
constexpr int kStepWaitMs = 20000;

// Where a case turns the unit silent: from the start, or once that step is under way.
enum class TSilence { None, Login, Download, Upload };

// Names as they appear in the traces of the fault table; a value outside the enum gives an empty
// string.
QString loginName(TLoginAnswer a) {
    switch (a) {
    case TLoginAnswer::None: return QStringLiteral("None");
    case TLoginAnswer::CanEdit: return QStringLiteral("CanEdit");
    case TLoginAnswer::ViewOnly: return QStringLiteral("ViewOnly");
    case TLoginAnswer::WrongPassword: return QStringLiteral("WrongPassword");
    case TLoginAnswer::TooManyRemotes: return QStringLiteral("TooManyRemotes");
    case TLoginAnswer::TimedOut: return QStringLiteral("TimedOut");
    }
    return {};
}

QString verdictName(TStatusVerdict v) {
    switch (v) {
    case TStatusVerdict::NoNews: return QStringLiteral("NoNews");
    case TStatusVerdict::NoAnswer: return QStringLiteral("NoAnswer");
    case TStatusVerdict::Offline: return QStringLiteral("Offline");
    case TStatusVerdict::NoUsbDrive: return QStringLiteral("NoUsbDrive");
    case TStatusVerdict::Incompatible: return QStringLiteral("Incompatible");
    case TStatusVerdict::OtherEditor: return QStringLiteral("OtherEditor");
    case TStatusVerdict::NeedDownload: return QStringLiteral("NeedDownload");
    case TStatusVerdict::Current: return QStringLiteral("Current");
    }
    return {};
}

QString downloadName(TDownloadStep::Kind k) {
    switch (k) {
    case TDownloadStep::Waiting: return QStringLiteral("Waiting");
    case TDownloadStep::Page: return QStringLiteral("Page");
    case TDownloadStep::WrongPage: return QStringLiteral("WrongPage");
    case TDownloadStep::Restarted: return QStringLiteral("Restarted");
    case TDownloadStep::Done: return QStringLiteral("Done");
    case TDownloadStep::Incomplete: return QStringLiteral("Incomplete");
    case TDownloadStep::TimedOut: return QStringLiteral("TimedOut");
    }
    return {};
}

QString uploadName(TUploadStep::Kind k) {
    switch (k) {
    case TUploadStep::Waiting: return QStringLiteral("Waiting");
    case TUploadStep::Reading: return QStringLiteral("Reading");
    case TUploadStep::Page: return QStringLiteral("Page");
    case TUploadStep::Refused: return QStringLiteral("Refused");
    case TUploadStep::OtherEditor: return QStringLiteral("OtherEditor");
    case TUploadStep::Stale: return QStringLiteral("Stale");
    case TUploadStep::Confirming: return QStringLiteral("Confirming");
    case TUploadStep::Done: return QStringLiteral("Done");
    case TUploadStep::TimedOut: return QStringLiteral("TimedOut");
    }
    return {};
}

// A download is over unless it is still waiting, paging or restarting, so WrongPage, Done,
// Incomplete and TimedOut all end the wait.
bool finished(TDownloadStep::Kind k) {
    return k != TDownloadStep::Waiting && k != TDownloadStep::Page && k != TDownloadStep::Restarted;
}

// An upload is over unless it is waiting, reading, paging or confirming.
bool finished(TUploadStep::Kind k) {
    return k != TUploadStep::Waiting && k != TUploadStep::Reading && k != TUploadStep::Page &&
           k != TUploadStep::Confirming;
}

// A unit on its own loopback address, and a session on a store in a scratch data folder.
struct TSessionRig {
    // The relay and discovery broadcast point at loopback addresses, and the relay is not started,
    // so the session reaches the unit only directly.
    explicit TSessionRig(const QString& address, TZelSimUnitConfig config = {}) {
        config.address = QHostAddress(address);
        config.imageFile = dir.filePath(QStringLiteral("unit.image"));
        config.discovery = false;
        unit = std::make_unique<TZelSimUnit>(config);
        // The result is kept for the case to check; the rig is built whether or not the unit
        // started.
        started = unit->Start();
        QDir(dir.path()).mkpath(QStringLiteral("data"));
        data = std::make_unique<TOrvantaZELData>(dir.filePath(QStringLiteral("data/")));
        TRemoteSettings settings;
        settings.relayHost = QStringLiteral("127.0.0.254");
        settings.discoveryBroadcast = QHostAddress(QStringLiteral("127.255.255.255"));
        settings.relayOnStart = false;
        rc = std::make_unique<TRC>(*data, settings);
        session = std::make_unique<TZelSession>(*data, *rc);
    }
    // Members would be destroyed as session, rc, data, unit and then dir. The explicit resets also
    // remove the unit before the store, and the scratch folder is deleted last, once nothing holds
    // files in it.
    ~TSessionRig() {
        session.reset(); // the session and the sockets go before the store and the unit
        rc.reset();
        unit.reset();
    }

    // Starts a local login to the unit's address and returns the answer, or None if no answer
    // arrives within the wait.
    TLoginAnswer login(const QString& password, bool silent) {
        session->StartLocalLogin(unit->Config().address.toString(), password);
        TLoginAnswer answer = TLoginAnswer::None;
        // An answer is read once: it is kept once it is in.
        const auto answered = [&] {
            if (answer == TLoginAnswer::None)
                answer = session->ReadLoginAnswer();
            return answer != TLoginAnswer::None;
        };
        if (silent) {
            // The password is out once the unit's greeting is in; a silent unit never answers it.
            if (!waitUntil([&] { return rc->RCLocalClientRemote().IsConnected(); }, kStepWaitMs))
                return TLoginAnswer::None;
            // One millisecond past the login timeout, so the session's wait has surely run out on
            // the frozen clock.
            clock::advanceMs(kLoginTimeoutMs + 1);
        }
        waitUntil(answered, kStepWaitMs);
        // After a successful login, the store takes the unit's ID, and any error from taking its
        // last data is kept for the case to compare.
        if (answer == TLoginAnswer::CanEdit || answer == TLoginAnswer::ViewOnly) {
            data->SetZelID(session->LocalUnitId());
            lastDataError = session->TakeLastData();
        }
        return answer;
    }

    // Returns NoNews without waiting when the request cannot be sent. Otherwise it polls
    // CheckStatus until a verdict other than NoNews arrives, or the wait ends and NoNews is
    // returned.
    TStatusVerdict status() {
        TStatusVerdict verdict = TStatusVerdict::NoNews;
        if (!session->RequestStatus())
            return verdict;
        waitUntil(
            [&] {
                if (verdict == TStatusVerdict::NoNews)
                    verdict = session->CheckStatus();
                return verdict != TStatusVerdict::NoNews;
            },
            kStepWaitMs);
        return verdict;
    }

    // A silent case moves the clock past the page timeout right after starting, so the first page
    // wait expires. The poll keeps the last step that is not Waiting, counts every Restarted step,
    // and stops asking once a final step is held.
    TDownloadStep download(bool silent) {
        session->StartDownload();
        if (silent)
            clock::advanceMs(kDownloadPageTimeoutMs + 1);
        TDownloadStep last;
        waitUntil(
            [&] {
                if (finished(last.kind))
                    return true;
                const TDownloadStep step = session->DownloadStep();
                // restarts is a member, so restarts from every download of one rig are added
                // together.
                if (step.kind == TDownloadStep::Restarted)
                    ++restarts;
                if (step.kind != TDownloadStep::Waiting)
                    last = step;
                return finished(step.kind);
            },
            kStepWaitMs);
        return last;
    }

    // As an editor's save: one byte changed on each of pages 4 to 7, the counter raised, sent back.
    TUploadStep upload(bool silent) {
        for (int page = 4; page <= 7; ++page)
            ++data->Bytes()[pageOffset(page) + kPageSize / 2];
        data->IncreaseBaseVersion();
        TUploadStep last;
        // If the upload cannot start, the default step is returned and the case records its name.
        if (!session->StartUpload({4, 7}))
            return last;
        if (silent)
            clock::advanceMs(kUploadAnswerTimeoutMs + 1);
        waitUntil(
            [&] {
                if (finished(last.kind))
                    return true;
                const TUploadStep step = session->UploadStep();
                if (step.kind != TUploadStep::Waiting)
                    last = step;
                return finished(step.kind);
            },
            kStepWaitMs);
        return last;
    }

    // Declared first, so it is destroyed last.
    QTemporaryDir dir;
    std::unique_ptr<TZelSimUnit> unit;
    std::unique_ptr<TOrvantaZELData> data;
    std::unique_ptr<TRC> rc;
    std::unique_ptr<TZelSession> session;
    bool started = false;
    int restarts = 0;
    QString lastDataError;
};

} // namespace

// Lets QFETCH read the fault set and silence columns.
Q_DECLARE_METATYPE(TZelSimFaults)
Q_DECLARE_METATYPE(TSilence)

class TestSession : public QObject {
    Q_OBJECT
private slots:
    // Each case starts on a frozen clock set to the current time; cleanup gives back the system
    // clock, even after a failed case.
    void init() { clock::freezeAt(QDateTime::currentDateTime()); }
    void cleanup() { clock::useSystemTime(); }

    // Each fault of the stand-in, switched on before the step it disturbs; the trace names every
    // step's outcome up to the first that stops the session (an upload follows only an admin
    // login and a whole download).
    void faultTable_data() {
        QTest::addColumn<QString>("password");
        QTest::addColumn<int>("maxRemotes");
        // loginFaults stay on through login, status and download; uploadFaults replace them just
        // before the upload.
        QTest::addColumn<TZelSimFaults>("loginFaults");  // on from the start
        QTest::addColumn<TZelSimFaults>("uploadFaults"); // on once the download is done
        QTest::addColumn<TSilence>("silence");
        QTest::addColumn<QString>("trace");

        const TZelSimFaults none;
        const QString allWell = "login:CanEdit status:NeedDownload download:Done upload:Done";
        QTest::newRow("all well") << kAdminPassword << 4 << none << none << TSilence::None << allWell;
        QTest::newRow("run-only password") << kRunOnlyPassword << 4 << none << none << TSilence::None
                                           << "login:ViewOnly status:NeedDownload download:Done";
        QTest::newRow("wrong password") << "nope" << 4 << none << none << TSilence::None << "login:WrongPassword";
        // With no room for remotes, the unit refuses the login.
        QTest::newRow("too many remotes")
            << kAdminPassword << 0 << none << none << TSilence::None << "login:TooManyRemotes";
        QTest::newRow("silent at login") << kAdminPassword << 4 << none << none << TSilence::Login << "login:TimedOut";

        TZelSimFaults noUsb;
        noUsb.noUsbDrive = true;
        QTest::newRow("no USB drive") << kAdminPassword << 4 << noUsb << none << TSilence::None
                                      << "login:CanEdit status:NoUsbDrive";
        TZelSimFaults otherEditor;
        otherEditor.otherEditor = TZelSimFaults::OtherEditor::Local;
        QTest::newRow("another editor at login")
            << kAdminPassword << 4 << otherEditor << none << TSilence::None << "login:CanEdit status:OtherEditor";
        QTest::newRow("another editor before the upload")
            << kAdminPassword << 4 << none << otherEditor << TSilence::None
            << "login:CanEdit status:NeedDownload download:Done upload:OtherEditor";
        TZelSimFaults versionOne;
        versionOne.formatVersionOne = true;
        QTest::newRow("image of an unknown format")
            << kAdminPassword << 4 << versionOne << none << TSilence::None
            << "login:CanEdit status:NeedDownload download:Done status:Incompatible";

        TZelSimFaults differOnce;
        differOnce.markers = TZelSimFaults::Markers::DifferOnce;
        QTest::newRow("markers differ once: read again")
            << kAdminPassword << 4 << differOnce << none << TSilence::None << allWell + " restarts:1";
        TZelSimFaults differAlways;
        differAlways.markers = TZelSimFaults::Markers::DifferAlways;
        QTest::newRow("markers always differ") << kAdminPassword << 4 << differAlways << none << TSilence::None
                                               << "login:CanEdit status:NeedDownload download:Incomplete restarts:3";
        TZelSimFaults wrongPage;
        wrongPage.wrongPageFrom = 5;
        QTest::newRow("wrong page") << kAdminPassword << 4 << wrongPage << none << TSilence::None
                                    << "login:CanEdit status:NeedDownload download:WrongPage";
        QTest::newRow("silent during the download") << kAdminPassword << 4 << none << none << TSilence::Download
                                                    << "login:CanEdit status:NeedDownload download:TimedOut";

        TZelSimFaults refused;
        // Refusal from page 0, so the first page sent is refused.
        refused.refusePagesFrom = 0;
        QTest::newRow("page refused") << kAdminPassword << 4 << none << refused << TSilence::None
                                      << "login:CanEdit status:NeedDownload download:Done upload:Refused";
        TZelSimFaults duplicates;
        duplicates.duplicatePageAnswers = true;
        QTest::newRow("duplicate answers") << kAdminPassword << 4 << none << duplicates << TSilence::None << allWell;
        TZelSimFaults duplicatesRefused = duplicates;
        // Each answer is doubled and refusal begins at 1023; the trace still expects Refused, so
        // doubled answers must not mask the refusal.
        duplicatesRefused.refusePagesFrom = 1023;
        QTest::newRow("duplicate answers, last page refused")
            << kAdminPassword << 4 << none << duplicatesRefused << TSilence::None
            << "login:CanEdit status:NeedDownload download:Done upload:Refused";
        QTest::newRow("silent during the upload") << kAdminPassword << 4 << none << none << TSilence::Upload
                                                  << "login:CanEdit status:NeedDownload download:Done upload:TimedOut";
    }

    // Runs login, status, download, a second status and the upload in order. Each outcome is added
    // to the trace, and the run stops at the first step that is not a success; the restart count
    // is added at the end.
    void faultTable() {
        QFETCH(QString, password);
        QFETCH(int, maxRemotes);
        QFETCH(TZelSimFaults, loginFaults);
        QFETCH(TZelSimFaults, uploadFaults);
        QFETCH(TSilence, silence);
        QFETCH(QString, trace);

        TZelSimUnitConfig config;
        config.maxRemotes = maxRemotes;
        // Its own loopback address, separate from the other case's rig.
        TSessionRig rig(QStringLiteral("127.0.0.121"), config);
        QVERIFY(rig.started);
        TZelSimFaults faults = loginFaults;
        // A unit silent from packet 0 answers nothing, so the login must time out.
        if (silence == TSilence::Login)
            faults.silentAfterPackets = 0;
        rig.unit->SetFaults(faults);

        QStringList steps;
        const TLoginAnswer answer = rig.login(password, silence == TSilence::Login);
        steps << "login:" + loginName(answer);
        if (answer == TLoginAnswer::CanEdit || answer == TLoginAnswer::ViewOnly) {
            QCOMPARE(rig.lastDataError, QString());
            TStatusVerdict verdict = rig.status();
            steps << "status:" + verdictName(verdict);
            if (verdict == TStatusVerdict::NeedDownload) {
                // The unit goes silent only after login and status, so those steps get answers
                // first.
                if (silence == TSilence::Download) {
                    faults.silentAfterPackets = 0;
                    rig.unit->SetFaults(faults);
                }
                const TDownloadStep step = rig.download(silence == TSilence::Download);
                steps << "download:" + downloadName(step.kind);
                QCOMPARE(step.fileError, QString());
                if (step.kind == TDownloadStep::Done) {
                    verdict = rig.status();
                    // After a whole download the verdict must be Current; any other verdict, such
                    // as Incompatible for an unknown format, ends the trace.
                    if (verdict != TStatusVerdict::Current)
                        steps << "status:" + verdictName(verdict);
                    else if (answer == TLoginAnswer::CanEdit) {
                        // Faults are replaced rather than merged, so login faults such as marker
                        // mismatches no longer apply to the upload.
                        faults = uploadFaults;
                        if (silence == TSilence::Upload)
                            faults.silentAfterPackets = 0;
                        rig.unit->SetFaults(faults);
                        const TUploadStep sent = rig.upload(silence == TSilence::Upload);
                        steps << "upload:" + uploadName(sent.kind);
                        // A finished upload must leave the unit's whole image equal, byte for
                        // byte, to the local store.
                        if (sent.kind == TUploadStep::Done)
                            QCOMPARE(QByteArray(reinterpret_cast<const char*>(&rig.unit->Image()), kImageSize),
                                     QByteArray(reinterpret_cast<const char*>(rig.data->Bytes()), kImageSize));
                    }
                }
            }
        }
        if (rig.restarts > 0)
            steps << QStringLiteral("restarts:%1").arg(rig.restarts);
        QCOMPARE(steps.join(' '), trace);
    }

    // A file error that reaches the session is told in the program's language, as the window's
    // own file errors are.
    void fileErrorInTheProgramsLanguage() {
        TSessionRig rig(QStringLiteral("127.0.0.122"));
        QVERIFY(rig.started);
        // The "[en] " prefix marks text that went through the translation.
        zelr::SetTranslation([](const QString& text) { return "[en] " + text; });
        QVERIFY(rig.login(kAdminPassword, false) == TLoginAnswer::CanEdit);
        QCOMPARE(rig.status(), TStatusVerdict::NeedDownload);
        // The unit's last data cannot be written: a folder stands where the file goes.
        QVERIFY(QDir().mkpath(rig.data->LastDataFileName()));
        const TDownloadStep step = rig.download(false);
        // Cleared before the checks, so a failing check cannot leave it set.
        zelr::SetTranslation({});
        // A file error does not stop the download; it comes back in fileError on the Done step.
        QCOMPARE(step.kind, TDownloadStep::Done);
        QVERIFY2(step.fileError.startsWith("[en] "), qPrintable(step.fileError));
        QVERIFY(step.fileError.contains(rig.data->LastDataFileName()));
    }
};

// Runs without a GUI application; the moc include is needed because TestSession is declared in
// this file.
QTEST_GUILESS_MAIN(TestSession)
#include "tst_session.moc"
