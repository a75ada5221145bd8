/*
 * Drives one simulated unit over its local TCP port with SimRemote clients and checks how it
 * answers: greetings, password logins, status pushes, page download and upload, edit mode, and the
 * packets it ignores. Before each test, init freezes the shared clock at a fixed moment and
 * restarts the file-level unit. After each test, cleanup destroys the unit and only then returns
 * the clock to system time, so status times are predictable and no unit outlives its test. Remotes
 * fill their out.a packet and either send it or ask, which sends and waits for the reply. The
 * unit's recorded Commands, PagesRequested and PagesReceived let the tests check what actually
 * arrived.
 */
#include "tst_zelsim.h"

#include "passwordDigest.h"
#include "simFixtures.h"
#include "tempDataFolder.h"
#include "zelClock.h"
#include "zelSimProtocol.h"

#include <QTest>

#include <cstring>

using namespace zel::rc;
using namespace zelrtest;

namespace {

// Shared by the tests of this file. init replaces it and cleanup resets it, so nothing should keep
// a pointer into it from one test to the next.
std::unique_ptr<TZelSimUnit> unit;

// Friday 17 May 2024, 14:30:15.
const QDateTime kNow(QDate(2024, 5, 17), QTime(14, 30, 15));

// The old unit is destroyed before the new one is built, so the two never exist at once on the
// same address. QVERIFY2 inside a helper returns only from the helper: a failed Start is reported
// with the unit's error text, but the calling test goes on.
void restartWith(const TZelSimUnitConfig& config) {
    unit.reset();
    unit = std::make_unique<TZelSimUnit>(config);
    QVERIFY2(unit->Start(), qPrintable(unit->ErrorString()));
}

// Gives the four-byte form the status uses for IP, mask, gateway and editing remote, so QCOMPARE
// can compare whole arrays.
std::array<Byte, 4> octets(Byte a, Byte b, Byte c, Byte d) { return {a, b, c, d}; }

// Reads one page straight out of the unit's in-memory image: page n starts at byte n * kPageSize,
// so page 5 is the kPageSize bytes from offset 5 * kPageSize. There is no bounds check, so callers
// pass pages below kPageCount.
QByteArray pageOf(const TZelSimUnit& u, int page) {
    return QByteArray(reinterpret_cast<const char*>(&u.Image()) + page * zel::kPageSize, zel::kPageSize);
}

} // namespace

// The clock is frozen before the unit starts, so the unit sees the fixed moment from its first
// status on.
void TestZelSimUnit::init() {
    zel::clock::freezeAt(kNow);
    restartWith(unitConfig());
}

// The unit goes first, while the frozen clock still holds, and real time comes back only
// afterwards.
void TestZelSimUnit::cleanup() {
    unit.reset();
    zel::clock::useSystemTime();
}

// Both connections get a greeting with the same unit id text but distinct remote ids. A count of 2
// shows that both stay open without logging in.
void TestZelSimUnit::greetingGivesIdAndFreshRemoteId() {
    SimRemote a, b;
    QVERIFY(a.connectTo(kUnitAddress, kLocalPort));
    QVERIFY(b.connectTo(kUnitAddress, kLocalPort));
    const auto greetingA = a.next();
    const auto greetingB = b.next();
    QVERIFY(greetingA && greetingB);
    QCOMPARE(greetingA->a->Command, zel::sim::kUnitGreeting);
    QCOMPARE(MyIdText(*greetingA->a), QByteArray("a123456789"));
    QVERIFY(RemoteIdOf(*greetingA->a) != RemoteIdOf(*greetingB->a));
    QCOMPARE(unit->ConnectionCount(), 2);
}

// Only the exact digests of the two stored passwords log in. The upper-cased admin digest and 32
// zero bytes are refused just like a wrong password.
void TestZelSimUnit::loginAnswers_data() {
    QTest::addColumn<QByteArray>("digest");
    QTest::addColumn<int>("answer");
    QTest::newRow("administrator") << zel::PasswordDigest(kAdminPassword) << int(unitcmd::kLoginCanEdit);
    QTest::newRow("scenes only") << zel::PasswordDigest(kExecPassword) << int(unitcmd::kLoginViewOnly);
    QTest::newRow("wrong password") << zel::PasswordDigest(QStringLiteral("guess")) << int(unitcmd::kLoginRefused);
    QTest::newRow("no digest") << QByteArray(32, '\0') << int(unitcmd::kLoginRefused);
    QTest::newRow("digest in upper case") << zel::PasswordDigest(kAdminPassword).toUpper()
                                          << int(unitcmd::kLoginRefused);
}

// Copies kPasswordDigestSize bytes of the row's digest into the packet. The reply must echo the
// sender's remote id. Only answers at or above kLoginViewOnly, which here are view-only and
// can-edit, add a logged-in remote.
void TestZelSimUnit::loginAnswers() {
    QFETCH(QByteArray, digest);
    QFETCH(int, answer);
    SimRemote remote;
    QVERIFY(remote.connectTo(kUnitAddress, kLocalPort));
    QVERIFY(remote.takeGreeting());
    remote.out.a->Command = appcmd::kSendPassword;
    std::memcpy(remote.out.a->Data, digest.constData(), kPasswordDigestSize);
    const auto reply = ask(remote);
    QVERIFY(reply);
    QCOMPARE(int(reply->a->Command), answer);
    QVERIFY(SameRemoteId(*reply->a, *remote.out.a));
    QCOMPARE(unit->LoggedInCount(), answer >= unitcmd::kLoginViewOnly ? 1 : 0);
}

// With maxRemotes at 2 and two remotes logged in, a third gets kLoginTooManyRemotes for a good
// password, but a wrong password still gets plain kLoginRefused.
void TestZelSimUnit::tooManyRemotes() {
    TZelSimUnitConfig config = unitConfig();
    config.maxRemotes = 2;
    restartWith(config);
    auto first = loggedInRemote(kAdminPassword);
    auto second = loggedInRemote(kExecPassword);
    QVERIFY(first && second);

    SimRemote third;
    QVERIFY(third.connectTo(kUnitAddress, kLocalPort));
    QCOMPARE(third.login(kAdminPassword), int(unitcmd::kLoginTooManyRemotes));
    QCOMPARE(third.sendPassword(QStringLiteral("guess")), int(unitcmd::kLoginRefused));
    // A remote already counted may log in again without being turned away.
    QCOMPARE(first->sendPassword(kAdminPassword), int(unitcmd::kLoginCanEdit));

    // Dropping first frees a place. QTRY_COMPARE is needed because the unit only notices the
    // disconnect asynchronously, and third may log in only after that.
    first.reset();
    QTRY_COMPARE(unit->LoggedInCount(), 1);
    QCOMPARE(third.sendPassword(kAdminPassword), int(unitcmd::kLoginCanEdit));
}

// The status right after an admin login shows the state at startup: not editing, a valid pen
// drive, the base version from the image's begin marker, the frozen clock read as minute 30, hour
// 14 and weekday 5, no scene output, the configured loopback address with an 8-bit mask, DHCP off
// and no editing remote.
void TestZelSimUnit::localLoginAndStatus() {
    SimRemote remote;
    QVERIFY(remote.connectTo(kUnitAddress, kLocalPort));
    QCOMPARE(remote.login(kAdminPassword), int(unitcmd::kLoginCanEdit));
    const auto reply = askStatus(remote);
    QVERIFY(reply);
    QCOMPARE(reply->a->Command, unitcmd::kStatus);
    const TRCUnitStatus s = statusOf(reply);
    QCOMPARE(s.ZELMode, Byte(0));
    QCOMPARE(s.ZELPDStatus, kPenDriveValid);
    QCOMPARE(s.ZELBaseVersion, unit->Image().ZELBegin.BaseVersion);
    QCOMPARE(s.StatusMinute, Byte(30));
    QCOMPARE(s.StatusHour, Byte(14));
    QCOMPARE(s.StatusWeekday, Byte(5));
    QCOMPARE(s.StatusDay, Byte(17));
    QCOMPARE(s.StatusMonth, Byte(5));
    QCOMPARE(s.StatusYear, Byte(24));
    QCOMPARE(s.ExecutorSlot, kSceneOutputOff);
    QCOMPARE(s.IP, octets(127, 0, 50, 1));
    QCOMPARE(s.Mask, octets(255, 0, 0, 0));
    QCOMPARE(s.Gateway, octets(127, 0, 50, 1));
    QCOMPARE(s.DHCPEnabled, Byte(0));
    QCOMPARE(s.ZELRemoteEdit, octets(0, 0, 0, 0));
    QCOMPARE(s.ZELRemoteEditProxy, Byte(0));
}

// A scene change from a is pushed to both remotes, not just the sender, and is mirrored in
// ExecutorSlot.
void TestZelSimUnit::statusFollowsChanges() {
    auto a = loggedInRemote();
    auto b = loggedInRemote(kExecPassword);
    QVERIFY(a && b);

    WriteChangeScene(*a->out.a, 3);
    a->send();
    QCOMPARE(statusOf(a->next()).ExecutorSlot, Byte(3));
    QCOMPARE(statusOf(b->next()).ExecutorSlot, Byte(3));
    QCOMPARE(unit->ExecutorSlot(), Byte(3));

    // Sixty seconds on the frozen clock moves 14:30:15 to 14:31:15. The minute goes from 30 to 31,
    // so PublishStatusIfChanged pushes one status to each remote.
    zel::clock::advanceMs(60 * 1000);
    unit->PublishStatusIfChanged();
    QCOMPARE(statusOf(a->next()).StatusMinute, Byte(31));
    QCOMPARE(statusOf(b->next()).StatusMinute, Byte(31));

    // Nothing changed: nothing is pushed, so the next packet is the answer to the next request.
    unit->PublishStatusIfChanged();
    WriteRequestPage(*a->out.a, 0);
    QCOMPARE(codeOf(ask(*a)), int(unitcmd::kPage));
}

// Requests pages 0 to kPageCount - 1 in order and appends the kDataSize data bytes of each reply.
// The result can equal the whole kImageSize image only if kPageCount * kDataSize is kImageSize.
// PagesRequested records each request, and the last one is kLastPage.
void TestZelSimUnit::downloadWholeImage() {
    auto remote = loggedInRemote();
    QVERIFY(remote);
    QByteArray image;
    for (int page = 0; page < zel::kPageCount; ++page) {
        WriteRequestPage(*remote->out.a, page);
        const auto reply = ask(*remote);
        QVERIFY(reply);
        QCOMPARE(reply->a->Command, unitcmd::kPage);
        QCOMPARE(PageNumber(*reply->a), page);
        image += QByteArray(reinterpret_cast<const char*>(reply->a->Data), kDataSize);
    }
    QCOMPARE(image, QByteArray(reinterpret_cast<const char*>(&unit->Image()), zel::kImageSize));
    QCOMPARE(unit->PagesRequested().size(), zel::kPageCount);
    QCOMPARE(unit->PagesRequested().last(), zel::kLastPage);
}

// Uploads pages to a unit backed by a temporary image file. Each page lands in memory at once, but
// the file is rewritten, and imageSaved emitted, only when kLastPage arrives.
void TestZelSimUnit::uploadStoresAndSavesAtLastPage() {
    TempDataFolder folder;
    TZelSimUnitConfig config = unitConfig();
    config.imageFile = folder.file(QStringLiteral("unit.image"));
    restartWith(config);
    // Starting with a file path writes the initial image to that file. This is the baseline the
    // file must keep until the last page comes.
    const QByteArray before = folder.read(QStringLiteral("unit.image"));
    QCOMPARE(before.size(), zel::kImageSize);
    QSignalSpy saved(unit.get(), &TZelSimUnit::imageSaved);

    auto remote = loggedInRemote();
    QVERIFY(remote);
    WriteStartEdit(*remote->out.a);
    remote->send();
    QCOMPARE(remote->nextCode(), int(unitcmd::kStatus)); // edit mode is a change everyone hears of

    // Pages 1 to 3 are skipped, which shows the save is triggered by kLastPage itself and not by
    // having received every page.
    const QList<int> pages{0, 4, 5, 6, 7, 8, 9, 10, 11, 12, zel::kLastPage};
    for (int page : pages) {
        std::array<Byte, kDataSize> bytes;
        // Each page gets its own pattern. For example, page 4 has byte i equal to 12 + i, wrapping
        // at 256 in Byte, so a page stored in the wrong place would not match.
        for (int i = 0; i < kDataSize; ++i)
            bytes[i] = Byte(page * 3 + i);
        QVERIFY(WriteSendPage(*remote->out.a, page, bytes));
        remote->send();
        // Page 0 carries a new change counter, which the status reports at once.
        auto reply = remote->next();
        // A status push may come before kPageStored when page 0 changes the counter, so one status
        // is skipped.
        if (reply && reply->a->Command == unitcmd::kStatus)
            reply = remote->next();
        QVERIFY(reply);
        QCOMPARE(reply->a->Command, unitcmd::kPageStored);
        QCOMPARE(pageOf(*unit, page), QByteArray(reinterpret_cast<const char*>(bytes.data()), kDataSize));
        if (page != zel::kLastPage) {
            QCOMPARE(saved.count(), 0);
            QCOMPARE(folder.read(QStringLiteral("unit.image")), before);
        }
    }
    QCOMPARE(saved.count(), 1);
    QCOMPARE(folder.read(QStringLiteral("unit.image")),
             QByteArray(reinterpret_cast<const char*>(&unit->Image()), zel::kImageSize));
    // PagesReceived keeps the pages in arrival order.
    QCOMPARE(unit->PagesReceived(), pages);
}

// a takes edit mode and the status names a as the editing remote. A second StartEdit from b
// changes nothing. a then sends colour and scene edits and ends editing, which puts ZELMode back
// to 0.
void TestZelSimUnit::editingExchange() {
    auto a = loggedInRemote();
    auto b = loggedInRemote();
    QVERIFY(a && b);

    WriteStartEdit(*a->out.a);
    a->send();
    const TRCUnitStatus editing = statusOf(a->next());
    QCOMPARE(editing.ZELMode, Byte(1));
    QCOMPARE(editing.ZELRemoteEdit, a->remoteId());
    QCOMPARE(editing.ZELRemoteEditProxy, Byte(0));
    QCOMPARE(statusOf(b->next()).ZELRemoteEdit, a->remoteId());

    // Someone else cannot take edit mode over.
    WriteStartEdit(*b->out.a);
    b->send();
    // askStatus sends HelloAndGetStatus, which is why that code sits between the two StartEdit
    // entries in the recorded list below.
    QCOMPARE(statusOf(askStatus(*b)).ZELRemoteEdit, a->remoteId());

    WriteStartEditColor(*a->out.a);
    a->send();
    WriteSetEditColor(*a->out.a, 1, 2, 3, 4, 5, 6, 7, 8);
    a->send();
    WriteStartEditScene(*a->out.a);
    a->send();
    TRCDataObject parts;
    for (int i = 0; i < kDataSize; ++i)
        parts.a->Data[i] = Byte(200 - i);
    WriteSetEditScene(*a->out.a, *parts.a);
    a->send();
    WriteEndEdit(*a->out.a);
    a->send();
    QCOMPARE(statusOf(a->next()).ZELMode, Byte(0));

    QList<Byte> codes;
    for (const TZelSimCommand& c : unit->Commands())
        codes << c.code;
    // b's StartEdit is recorded even though it was refused: the list holds every command from
    // logged-in remotes, in order of arrival.
    const QList<Byte> expected{appcmd::kStartEdit,      appcmd::kStartEdit,    appcmd::kHelloAndGetStatus,
                               appcmd::kStartEditColor, appcmd::kSetEditColor, appcmd::kStartEditScene,
                               appcmd::kSetEditScene,   appcmd::kEndEdit};
    QCOMPARE(codes, expected);
    // The octal escapes \1 to \10 are the bytes 1 to 8, the eight values passed to
    // WriteSetEditColor.
    QCOMPARE(unit->CommandsWithCode(appcmd::kSetEditColor).first().data.left(8), QByteArray("\1\2\3\4\5\6\7\10"));
    // The scene data must come back whole, byte i being 200 - i as written into parts.
    QCOMPARE(unit->CommandsWithCode(appcmd::kSetEditScene).first().data,
             QByteArray(reinterpret_cast<const char*>(parts.a->Data), kDataSize));
    QVERIFY(!unit->IsEditing());
}

// Dropping the editor's connection ends edit mode without any EndEdit, and pushes ZELMode 0 to the
// watcher.
void TestZelSimUnit::editorLeavingEndsEditMode() {
    auto editor = loggedInRemote();
    auto watcher = loggedInRemote(kExecPassword);
    QVERIFY(editor && watcher);
    WriteStartEdit(*editor->out.a);
    editor->send();
    QCOMPARE(statusOf(watcher->next()).ZELMode, Byte(1));
    editor.reset();
    QCOMPARE(statusOf(watcher->next()).ZELMode, Byte(0));
    QVERIFY(!unit->IsEditing());
}

// A view-only login gets kPageNotStored for SendPage, and page 5 stays unchanged. StartEdit and
// SendReset draw no reply: the next packet is the status from ChangeScene, with ZELMode 0 and the
// unit still running. Reading pages is still allowed.
void TestZelSimUnit::viewOnlyRemoteMayNotChangeTheImage() {
    auto remote = loggedInRemote(kExecPassword);
    QVERIFY(remote);
    const QByteArray page5 = pageOf(*unit, 5);
    std::array<Byte, kDataSize> bytes;
    bytes.fill(0xAB);
    WriteSendPage(*remote->out.a, 5, bytes);
    QCOMPARE(codeOf(ask(*remote)), int(unitcmd::kPageNotStored));
    QCOMPARE(pageOf(*unit, 5), page5);

    WriteStartEdit(*remote->out.a);
    remote->send();
    WriteSendReset(*remote->out.a);
    remote->send();
    WriteChangeScene(*remote->out.a, 2); // allowed: running scenes is what this login is for
    remote->send();
    const TRCUnitStatus s = statusOf(remote->next());
    QCOMPARE(s.ExecutorSlot, Byte(2));
    QCOMPARE(s.ZELMode, Byte(0));
    QVERIFY(unit->IsRunning());
    WriteRequestPage(*remote->out.a, 5);
    QCOMPARE(codeOf(ask(*remote)), int(unitcmd::kPage));
}

// Requests sent before login draw no reply, since the next packet is the password answer. The
// scene also stays off and no command is recorded.
void TestZelSimUnit::nothingBeforeLogin() {
    SimRemote remote;
    QVERIFY(remote.connectTo(kUnitAddress, kLocalPort));
    QVERIFY(remote.takeGreeting());
    WriteRequestPage(*remote.out.a, 0);
    remote.send();
    WriteHelloAndGetStatus(*remote.out.a);
    remote.send();
    WriteChangeScene(*remote.out.a, 4);
    remote.send();
    QCOMPARE(remote.sendPassword(kAdminPassword), int(unitcmd::kLoginCanEdit));
    QCOMPARE(unit->ExecutorSlot(), kSceneOutputOff);
    QVERIFY(unit->Commands().isEmpty());
}

// A packet carrying another logged-in remote's id is dropped: the scene stays off and no
// ChangeScene is recorded.
void TestZelSimUnit::foreignRemoteIdIgnored() {
    auto a = loggedInRemote();
    auto b = loggedInRemote();
    QVERIFY(a && b);
    const auto own = a->remoteId();
    const auto other = b->remoteId();
    std::copy(other.begin(), other.end(), a->out.a->RemoteId);
    WriteChangeScene(*a->out.a, 7);
    a->send();
    std::copy(own.begin(), own.end(), a->out.a->RemoteId);
    const auto reply = askStatus(*a);
    QCOMPARE(statusOf(reply).ExecutorSlot, kSceneOutputOff);
    QCOMPARE(unit->CommandsWithCode(appcmd::kChangeScene).size(), 0);
}

// Page kPageCount is one past the end. Its request gets no reply, which shows because the next
// reply is for kLastPage. Uploads beyond the image, at kPageCount and at 65535, get
// kPageNotStored.
void TestZelSimUnit::pagesOutsideTheImage() {
    auto remote = loggedInRemote();
    QVERIFY(remote);
    WriteRequestPage(*remote->out.a, zel::kPageCount);
    remote->send();
    WriteRequestPage(*remote->out.a, zel::kLastPage);
    const auto page = ask(*remote);
    QVERIFY(page);
    QCOMPARE(PageNumber(*page->a), zel::kLastPage); // the request beyond the image got no answer

    std::array<Byte, kDataSize> bytes{};
    for (int beyond : {zel::kPageCount, 65535}) {
        WriteSendPage(*remote->out.a, beyond, bytes);
        QCOMPARE(codeOf(ask(*remote)), int(unitcmd::kPageNotStored));
    }
}

