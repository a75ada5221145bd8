/*
 * Exercises the simulated unit's fault switches one test at a time. init builds a fresh
 * TZelSimUnit with a frozen clock and its log captured in unitLog. Each test then sets a
 * TZelSimFaults value, drives the unit through SimRemote connections from the fixtures, and checks
 * both the packets that come back and the unit's own state: store, image, pages received and
 * executor slot. cleanup destroys the unit before it restores the system clock. The last test runs
 * the zel-sim program as a separate process, so that the signal path is covered from the command
 * line to the image file.
 */
#include "simFixtures.h"
#include "tempDataFolder.h"
#include "tst_zelsim.h"
#include "zelClock.h"
#include "zelSimProtocol.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QTest>

#include <csignal>
#include <cstring>

using namespace zel::rc;
using namespace zelrtest;
using Markers = TZelSimFaults::Markers;
using OtherEditor = TZelSimFaults::OtherEditor;

// These declarations let the two enums serve as QTest data columns in markersDiffer_data and
// statusFaults_data; addColumn and QFETCH need a registered metatype.
Q_DECLARE_METATYPE(Markers)
Q_DECLARE_METATYPE(OtherEditor)

namespace {

// Shared by init, the tests and cleanup. unfinishedUploadOverARestart assigns a unit of its own,
// which destroys the one init started.
std::unique_ptr<TZelSimUnit> unit;
// Filled through the sink that init sets. silentAfterPackets waits on it because an ignored packet
// leaves nothing at the remote to wait for.
LogLines unitLog;

// Each test builds its faults from a default-constructed TZelSimFaults and assigns only the fields
// it is about.
void setFaults(const TZelSimFaults& faults) {
    unit->SetFaults(faults);
}

// Writes the request into the remote's send packet and returns ask's result. The tests treat an
// empty result as no answer in time.
std::optional<TRCDataObject> requestPage(SimRemote& remote, int page) {
    WriteRequestPage(*remote.out.a, page);
    return ask(remote);
}

// Every data byte of the page is set to fill, and the answer's code is returned through codeOf.
// Page 5 lands at byte 5 * kPageSize of the store, which pagesOnlyFromTheEditor reads back.
int sendPage(SimRemote& remote, int page, Byte fill) {
    std::array<Byte, kDataSize> bytes;
    bytes.fill(fill);
    WriteSendPage(*remote.out.a, page, bytes);
    return codeOf(ask(remote));
}

} // namespace

// The clock is frozen before the unit is built, so the unit reads the same fixed moment in every
// run. The sink is set before Start, so the lines Start logs already reach unitLog.
void TestZelSimFaults::init() {
    zel::clock::freezeAt(QDateTime(QDate(2024, 5, 17), QTime(14, 30, 15)));
    unitLog = {};
    unit = std::make_unique<TZelSimUnit>(unitConfig());
    unit->Log().SetSink(unitLog.sink());
    QVERIFY2(unit->Start(), qPrintable(unit->ErrorString()));
}

// The unit goes first, so it never reads the real clock while it still exists.
void TestZelSimFaults::cleanup() {
    unit.reset();
    zel::clock::useSystemTime();
}

// Editor: stored. A second logged-in remote that does not edit: refused. The same second remote
// with pagesFromAnyRemote on: stored.
void TestZelSimFaults::pagesOnlyFromTheEditor_data() {
    QTest::addColumn<bool>("pagesFromAnyRemote");
    QTest::addColumn<bool>("senderEdits");
    QTest::addColumn<int>("answer");
    QTest::newRow("editor") << false << true << int(unitcmd::kPageStored);
    QTest::newRow("second administrator") << false << false << int(unitcmd::kPageNotStored);
    QTest::newRow("second administrator, fault on") << true << false << int(unitcmd::kPageStored);
}

// The store byte at the start of page 5 is read before sending. A refused page must leave it
// unchanged, and a stored page must set it to the fill, 0x22.
void TestZelSimFaults::pagesOnlyFromTheEditor() {
    QFETCH(bool, pagesFromAnyRemote);
    QFETCH(bool, senderEdits);
    QFETCH(int, answer);
    TZelSimFaults faults;
    faults.pagesFromAnyRemote = pagesFromAnyRemote;
    setFaults(faults);
    auto editor = editingRemote();
    auto second = loggedInRemote();
    QVERIFY(editor && second);
    const Byte before = unit->Store().Bytes()[5 * zel::kPageSize];
    QCOMPARE(sendPage(senderEdits ? *editor : *second, 5, 0x22), answer);
    const bool stored = answer == int(unitcmd::kPageStored);
    QCOMPARE(unit->Store().Bytes()[5 * zel::kPageSize], stored ? Byte(0x22) : before);
}

// Every page answer comes twice, so each sendPage is followed by a second nextCode expecting the
// same code. Page 6 is refused through refusePagesFrom, which shows that refusals are duplicated
// as well.
void TestZelSimFaults::duplicatePageAnswers() {
    TZelSimFaults faults;
    faults.duplicatePageAnswers = true;
    faults.refusePagesFrom = 6;
    setFaults(faults);
    auto remote = editingRemote();
    QVERIFY(remote);
    QCOMPARE(sendPage(*remote, 5, 0x22), int(unitcmd::kPageStored));
    QCOMPARE(remote->nextCode(), int(unitcmd::kPageStored));
    QCOMPARE(sendPage(*remote, 6, 0x22), int(unitcmd::kPageNotStored));
    QCOMPARE(remote->nextCode(), int(unitcmd::kPageNotStored));
}

void TestZelSimFaults::unfinishedUploadOverARestart_data() {
    QTest::addColumn<bool>("torn");
    QTest::newRow("dropped") << false;
    QTest::newRow("torn image fault") << true;
}

// An upload cut after page 0 (the new change counter), then a restart: the unit comes back with its
// last whole image, or, with the fault, with the torn one a real unit can leave.
void TestZelSimFaults::unfinishedUploadOverARestart() {
    // This unit keeps its image in a temporary folder, so the file on disk can be compared after
    // the restart.
    QFETCH(bool, torn);
    TempDataFolder folder;
    TZelSimUnitConfig config = unitConfig();
    config.imageFile = folder.file(QStringLiteral("unit.image"));
    unit = std::make_unique<TZelSimUnit>(config);
    QVERIFY2(unit->Start(), qPrintable(unit->ErrorString()));
    TZelSimFaults faults;
    faults.tornImageOnRestart = torn;
    setFaults(faults);
    // A byte copy of the image before the upload: the last whole image that the dropped case
    // expects back, both in memory and on disk.
    const QByteArray whole(reinterpret_cast<const char*>(&unit->Image()), zel::kImageSize);
    const Byte counter = unit->Image().ZELBegin.BaseVersion;
    auto remote = editingRemote();
    QVERIFY(remote);
    std::array<Byte, kDataSize> page0;
    std::memcpy(page0.data(), whole.constData(), kDataSize);
    // Only the counter in byte 0 changes. For example, counter 7 becomes 8 at the begin marker,
    // while the end marker on the last page stays 7. A counter of 255 wraps to 0.
    page0[0] = Byte(counter + 1);
    WriteSendPage(*remote->out.a, 0, page0);
    remote->send();
    // send does not wait for an answer, so QTRY waits until the unit has actually taken page 0.
    QTRY_COMPARE(unit->Image().ZELBegin.BaseVersion, Byte(counter + 1));
    WriteSendReset(*remote->out.a);
    remote->send();
    // The reset only starts the restart. CompleteRestart finishes it at a moment the test chooses,
    // and the file is read only after that.
    QTRY_VERIFY(unit->IsRestarting());
    unit->CompleteRestart();
    const QByteArray file = folder.read(QStringLiteral("unit.image"));
    if (torn) {
        QCOMPARE(unit->Image().ZELBegin.BaseVersion, Byte(counter + 1));
        // A torn image has the begin marker at the new counter, the end marker at the old one, and
        // the new counter in the file's first byte.
        QCOMPARE(unit->Image().ZELEnd.BaseVersion, counter);
        QCOMPARE(Byte(file.at(0)), Byte(counter + 1));
    } else {
        QCOMPARE(QByteArray(reinterpret_cast<const char*>(&unit->Image()), zel::kImageSize), whole);
        QCOMPARE(file, whole);
    }
}

void TestZelSimFaults::refusePagesFrom() {
    TZelSimFaults faults;
    faults.refusePagesFrom = 5;
    setFaults(faults);
    auto remote = editingRemote();
    QVERIFY(remote);
    // Page 4 lies below the fault and is stored. Page 5 and the last page are refused, and the
    // colour byte on page 5 stays as it was. PagesReceived still lists all three, so refused pages
    // still count as received.
    const Byte before = unit->Image().ZELColors[30].Red; // lies on page 5
    QCOMPARE(sendPage(*remote, 4, 0x11), int(unitcmd::kPageStored));
    QCOMPARE(sendPage(*remote, 5, 0x22), int(unitcmd::kPageNotStored));
    QCOMPARE(sendPage(*remote, zel::kLastPage, 0x33), int(unitcmd::kPageNotStored));
    QCOMPARE(unit->Image().ZELColors[30].Red, before);
    QCOMPARE(unit->PagesReceived(), (QList<int>{4, 5, zel::kLastPage}));
}

void TestZelSimFaults::wrongPageFrom() {
    TZelSimFaults faults;
    faults.wrongPageFrom = 7;
    setFaults(faults);
    auto remote = loggedInRemote();
    QVERIFY(remote);
    // Page 6 lies below the fault and comes back as asked. A request for page 7 returns page 8,
    // with data that match the image at 8 * kPageSize. The last page comes back as page 0.
    QCOMPARE(PageNumber(*requestPage(*remote, 6)->a), 6);
    const auto wrong = requestPage(*remote, 7);
    QCOMPARE(PageNumber(*wrong->a), 8);
    QCOMPARE(QByteArray(reinterpret_cast<const char*>(wrong->a->Data), zel::kPageSize),
             QByteArray(reinterpret_cast<const char*>(&unit->Image()) + 8 * zel::kPageSize, zel::kPageSize));
    QCOMPARE(PageNumber(*requestPage(*remote, zel::kLastPage)->a), 0);
}

void TestZelSimFaults::silentAfterPackets() {
    TZelSimFaults faults;
    faults.silentAfterPackets = 3;
    setFaults(faults);
    // The login answer is the first of the three answered packets, so the scene change is the
    // fourth and gets no answer. Nothing arrives at the remote, so the test waits on the log line.
    // The executor slot still being off shows that the scene change was never carried out, and the
    // connection stays open.
    auto remote = loggedInRemote(); // packet 1
    QVERIFY(remote);
    QCOMPARE(codeOf(askStatus(*remote)), int(unitcmd::kStatus)); // 2
    QCOMPARE(codeOf(requestPage(*remote, 9)), int(unitcmd::kPage)); // 3
    WriteChangeScene(*remote->out.a, 4);                             // 4: ignored
    remote->send();
    QTRY_VERIFY(unitLog.contains(QStringLiteral("ignored: silent after 3 packets")));
    QVERIFY(remote->received.isEmpty());
    QCOMPARE(unit->ExecutorSlot(), kSceneOutputOff);
    QVERIFY(remote->isConnected());

    // It is one connection that falls silent, not the unit.
    auto other = loggedInRemote();
    QVERIFY(other);
    QCOMPARE(codeOf(askStatus(*other)), int(unitcmd::kStatus));
}

void TestZelSimFaults::dropAfterPages() {
    TZelSimFaults faults;
    faults.dropAfterPages = 3;
    setFaults(faults);
    auto remote = editingRemote();
    QVERIFY(remote);
    QCOMPARE(codeOf(requestPage(*remote, 0)), int(unitcmd::kPage));
    QCOMPARE(codeOf(requestPage(*remote, 1)), int(unitcmd::kPage));
    QVERIFY(remote->isConnected());
    // The third page is still answered with kPageStored, and only after that answer does the
    // connection close.
    QCOMPARE(sendPage(*remote, 7, 0x44), int(unitcmd::kPageStored)); // pages count both ways
    QVERIFY(remote->waitClosed());
}

void TestZelSimFaults::markersDiffer_data() {
    QTest::addColumn<Markers>("markers");
    QTest::addColumn<bool>("secondDiffers");
    QTest::newRow("once") << Markers::DifferOnce << false;
    QTest::newRow("always") << Markers::DifferAlways << true;
}

// Round one of the loop always expects a differing end marker; round two expects one only with
// DifferAlways. The unit's own ZELEnd keeps the real counter, and after the two rounds DifferOnce
// has fallen back to Equal.
void TestZelSimFaults::markersDiffer() {
    QFETCH(Markers, markers);
    QFETCH(bool, secondDiffers);
    TZelSimFaults faults;
    faults.markers = markers;
    setFaults(faults);
    auto remote = loggedInRemote();
    QVERIFY(remote);
    const Byte begin = unit->Image().ZELBegin.BaseVersion;
    // The byte within the last page's data that the loop reads as the end marker. The trailing
    // comment gives its value.
    constexpr int endMarker = zel::kImageSize - 32 - zel::kLastPage * zel::kPageSize; // 96

    for (bool differs : {true, secondDiffers}) {
        const auto first = requestPage(*remote, 0);
        const auto last = requestPage(*remote, zel::kLastPage);
        QVERIFY(first && last);
        QCOMPARE(first->a->Data[0], begin);
        QCOMPARE(last->a->Data[endMarker], differs ? Byte(begin + 1) : begin);
    }
    QCOMPARE(unit->Image().ZELEnd.BaseVersion, begin);
    QCOMPARE(unit->Faults().markers, secondDiffers ? Markers::DifferAlways : Markers::Equal);
}

void TestZelSimFaults::formatVersionOne() {
    TZelSimFaults faults;
    faults.formatVersionOne = true;
    setFaults(faults);
    auto remote = loggedInRemote();
    QVERIFY(remote);
    const auto first = requestPage(*remote, 0);
    QVERIFY(first);
    // Page 0 reports format 1 while the image's ZELVersion stays 0, so the fault changes only what
    // is sent. Byte 0 still carries the counter.
    QCOMPARE(first->a->Data[1], Byte(1));
    QCOMPARE(first->a->Data[0], unit->Image().ZELBegin.BaseVersion);
    QCOMPARE(unit->Image().ZELBegin.ZELVersion, Byte(0));
}

void TestZelSimFaults::statusFaults_data() {
    QTest::addColumn<bool>("noUsb");
    QTest::addColumn<OtherEditor>("otherEditor");
    QTest::addColumn<int>("pdStatus");
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("proxy");
    // No USB drive gives PD status 0 and mode 0. Another editor gives mode 1, with proxy 0 for a
    // local editor and kRemoteEditViaRelay for one through the relay.
    QTest::newRow("no USB drive") << true << OtherEditor::None << 0 << 0 << 0;
    QTest::newRow("another remote editing here") << false << OtherEditor::Local << int(kPenDriveValid) << 1 << 0;
    QTest::newRow("another remote editing via the relay")
        << false << OtherEditor::ViaRelay << int(kPenDriveValid) << 1 << int(kRemoteEditViaRelay);
}

void TestZelSimFaults::statusFaults() {
    QFETCH(bool, noUsb);
    QFETCH(OtherEditor, otherEditor);
    QFETCH(int, pdStatus);
    QFETCH(int, mode);
    QFETCH(int, proxy);
    TZelSimFaults faults;
    faults.noUsbDrive = noUsb;
    faults.otherEditor = otherEditor;
    setFaults(faults);
    auto remote = loggedInRemote();
    QVERIFY(remote);
    const TRCUnitStatus s = statusOf(askStatus(*remote));
    QCOMPARE(int(s.ZELPDStatus), pdStatus);
    QCOMPARE(int(s.ZELMode), mode);
    QCOMPARE(int(s.ZELRemoteEditProxy), proxy);
    // Only a faked other editor fills ZELRemoteEdit. It must hold the fixed foreign ID, never this
    // remote's own.
    if (mode != 0) {
        const std::array<Byte, 4> foreign{0xFE, 0xED, 0xFA, 0xCE};
        QCOMPARE(s.ZELRemoteEdit, foreign);
        QVERIFY(s.ZELRemoteEdit != remote->remoteId());
    }
}

// Faults changed on a running unit reach a logged-in remote without being asked for: the next
// packet after SetFaults is a status with PD status 0, and no request was sent.
void TestZelSimFaults::statusFaultSetWhileRunningIsPushed() {
    auto remote = loggedInRemote();
    QVERIFY(remote);
    QCOMPARE(statusOf(askStatus(*remote)).ZELPDStatus, kPenDriveValid);
    TZelSimFaults faults;
    faults.noUsbDrive = true;
    unit->SetFaults(faults);
    const auto pushed = remote->next();
    QVERIFY(pushed);
    QCOMPARE(pushed->a->Command, unitcmd::kStatus);
    QCOMPARE(statusOf(pushed).ZELPDStatus, Byte(0));
}

void TestZelSimFaults::junkAndSplitWrites_data() {
    QTest::addColumn<bool>("junk");
    QTest::addColumn<bool>("split");
    QTest::newRow("junk") << true << false;
    QTest::newRow("split writes") << false << true;
    QTest::newRow("both") << true << true;
}

void TestZelSimFaults::junkAndSplitWrites() {
    QFETCH(bool, junk);
    QFETCH(bool, split);
    TZelSimFaults faults;
    faults.junkBetweenPackets = junk;
    faults.splitWrites = split;
    setFaults(faults);

    SimRemote remote;
    QVERIFY(remote.connectTo(kUnitAddress, kLocalPort));
    QCOMPARE(remote.login(kAdminPassword), int(unitcmd::kLoginCanEdit));
    constexpr int requests = 6;
    for (int page = 0; page < requests; ++page) {
        const auto reply = requestPage(remote, page);
        QVERIFY(reply);
        QCOMPARE(PageNumber(*reply->a), page);
    }
    // Greeting, login answer and one answer for each of the six requests.
    const int packets = 2 + requests; // greeting, login answer, pages
    if (junk) {
        // With junk, more bytes arrive than these packets fill, and the very first byte is not a
        // start identifier, so the cutter had to skip bytes before the greeting. The matching page
        // numbers show that it found each packet again.
        QVERIFY(remote.raw.size() > packets * kPacketSize);
        QVERIFY(remote.raw.at(0) != char(kStart1Identifier));
    } else {
        QCOMPARE(remote.raw.size(), packets * kPacketSize);
    }
    // More readyRead blocks than packets means that at least one packet arrived in pieces.
    if (split)
        QVERIFY2(remote.blocks > packets, qPrintable(QString::number(remote.blocks)));
}

// All three requests go out back to back before any reply is read. The replies come in request
// order, and the whole exchange must take at least 290 ms against a 300 ms delay.
void TestZelSimFaults::answerDelay() {
    TZelSimFaults faults;
    faults.answerDelayMs = 300;
    setFaults(faults);
    auto remote = loggedInRemote();
    QVERIFY(remote);

    QElapsedTimer elapsed;
    elapsed.start();
    for (int page = 1; page <= 3; ++page) {
        WriteRequestPage(*remote->out.a, page);
        remote->send();
    }
    for (int page = 1; page <= 3; ++page) {
        const auto reply = remote->next();
        QVERIFY(reply);
        QCOMPARE(PageNumber(*reply->a), page); // held back, but in order
    }
    QVERIFY2(elapsed.elapsed() >= 290, qPrintable(QString::number(elapsed.elapsed())));
}

// zel-sim stopped by a signal in the middle of an upload ends as a unit switched off: with the
// fault it keeps the torn image, without it the last whole one.
void TestZelSimFaults::unfinishedUploadOverASignal_data() {
    QTest::addColumn<int>("signal");
    QTest::addColumn<bool>("torn");
    QTest::newRow("SIGTERM, torn image fault") << int(SIGTERM) << true;
    QTest::newRow("SIGINT, torn image fault") << int(SIGINT) << true;
    QTest::newRow("SIGTERM, dropped") << int(SIGTERM) << false;
}

void TestZelSimFaults::unfinishedUploadOverASignal() {
    QFETCH(int, signal);
    QFETCH(bool, torn);
    // The spawned unit listens on its own loopback address, and the remote below is pointed at it
    // explicitly.
    const QHostAddress address(QStringLiteral("127.0.50.9"));
    TempDataFolder folder;
    const QString image = folder.file(QStringLiteral("unit.image"));
    QStringList args{"--unit",  "--address", address.toString(), "--no-discovery",
                     "--image", image,       "--admin-password", kAdminPassword};
    if (torn)
        args << "--torn-image-on-restart";
    QProcess sim;
    sim.start(QStringLiteral(ZELSIM_PATH), args);
    QVERIFY(sim.waitForStarted(5000));
    QByteArray said;
    // Standard output is collected across polls because "listening" can arrive split over reads.
    // Only after it appears is the image file expected on disk with kImageSize bytes.
    QVERIFY(QTest::qWaitFor(
        [&] {
            said += sim.readAllStandardOutput();
            return said.contains("listening");
        },
        5000));
    const QByteArray whole = folder.read(QStringLiteral("unit.image"));
    QCOMPARE(whole.size(), zel::kImageSize);
    const Byte counter = Byte(whole.at(0));

    auto remote = editingRemote(address);
    QVERIFY(remote);
    std::array<Byte, kDataSize> page0;
    std::memcpy(page0.data(), whole.constData(), kDataSize);
    page0[0] = Byte(counter + 1);
    WriteSendPage(*remote->out.a, 0, page0);
    // Unlike the in-process test, this one waits for kPageStored, so the page is in before the
    // signal is sent.
    QCOMPARE(codeOf(ask(*remote)), int(unitcmd::kPageStored));

    // The process must handle the signal and exit normally with code 0; being killed by the signal
    // would fail the exit-status check.
    QCOMPARE(::kill(pid_t(sim.processId()), signal), 0);
    QVERIFY(sim.waitForFinished(5000));
    QCOMPARE(sim.exitStatus(), QProcess::NormalExit);
    QCOMPARE(sim.exitCode(), 0);
    const QByteArray after = folder.read(QStringLiteral("unit.image"));
    if (torn) {
        QCOMPARE(Byte(after.at(0)), Byte(counter + 1));
        QCOMPARE(after.mid(kDataSize), whole.mid(kDataSize)); // the end marker still the old counter
    } else {
        QCOMPARE(after, whole);
    }
}
