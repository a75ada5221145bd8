/*
 * Turns unit packets into state: login answers, status, page data and page-send answers are kept
 * in flags and fields that the tick reads and clears through the Take methods, while status also
 * goes into the store when there is one. ProcessUnitCommand handles packets that count;
 * ProcessUnexpectedSendAnswer records only life and late refusals.
 */
#include "classRCCommandRouterRemote.h"

#include "classOrvantaZELData.h"
#include "rcUnitPackets.h"
#include "zelClock.h"

#include <algorithm>
#include <utility>

using namespace zel::rc;

TRCCommandRouterRemote::TRCCommandRouterRemote(TOrvantaZELData* OrvantaZELData)
    : LastPacketReceived(NeverReceived()), FOrvantaZELData(OrvantaZELData) {}

// The constructor starts LastPacketReceived at this value.
QDateTime TRCCommandRouterRemote::NeverReceived() { return QDateTime(QDate(1899, 12, 30), QTime(0, 0)); }

void TRCCommandRouterRemote::ProcessUnitCommand(const TRCDataObject& data) { ProcessUnitCommand(*data.a); }

void TRCCommandRouterRemote::ProcessUnitCommand(const TLRCObj& packet) {
    // Every packet, even one of an ignored code, counts as a sign of life.
    LastPacketReceived = zel::clock::now();
    switch (packet.Command) {
    case unitcmd::kLoginTooManyRemotes:
    case unitcmd::kLoginRefused:
    case unitcmd::kLoginViewOnly:
    // Only the code is kept; TakeLoginAnswer hands it out once.
    case unitcmd::kLoginCanEdit: FLastCommand = packet.Command; break;
    case unitcmd::kStatus: processStatus(packet); break;
    case unitcmd::kPage: processPage(packet); break;
    case unitcmd::kPageStored:
    case unitcmd::kPageNotStored:
        // Code kPageStored sets SendStatus true, kPageNotStored false; both raise the flag
        // TakeSendAnswer reads.
        FSendStatus = packet.Command == unitcmd::kPageStored;
        FReceivedSendStatus = true;
        break;
    default: break;
    }
}

void TRCCommandRouterRemote::ProcessUnexpectedSendAnswer(const TLRCObj& packet) {
    LastPacketReceived = zel::clock::now();
    if (packet.Command == unitcmd::kPageNotStored)
        FLateRefusal = true;
}

void TRCCommandRouterRemote::processStatus(const TLRCObj& packet) {
    const TRCUnitStatus status = TRCUnitStatus::Read(packet);
    ZELMode = status.ZELMode;
    ZELPDStatus = status.ZELPDStatus;
    ZELBaseVersion = status.ZELBaseVersion;
    // Without a store only the router's own fields change.
    if (TOrvantaZELData* store = FOrvantaZELData) {
        // Through the properties: each marks StatusDataChanged only when its value changes.
        store->SetStatusMinute(status.StatusMinute);
        store->SetStatusHour(status.StatusHour);
        store->SetStatusWeekday(status.StatusWeekday);
        store->SetStatusDay(status.StatusDay);
        store->SetStatusMonth(status.StatusMonth);
        store->SetStatusYear(status.StatusYear);
        store->SetExecutorSlot(status.ExecutorSlot);
        // These four are assigned directly, so they mark no change.
        store->Gateway = status.Gateway;
        store->Mask = status.Mask;
        store->IP = status.IP;
        store->DHCPEnabled = status.DHCPEnabled != 0;
    }
    ZELRemoteEdit = status.ZELRemoteEdit;
    ZELRemoteEditProxy = status.ZELRemoteEditProxy;
    FStatusValid = true;
    // Counts every status, so a waiter compares against the count it saw before sending.
    ++FStatusesReceived;
}

void TRCCommandRouterRemote::processPage(const TLRCObj& packet) {
    // Copies kDataSize bytes of the packet's data; the page number comes from the packet too.
    std::copy_n(packet.Data, kDataSize, DataReceived.begin());
    DataPageReceived = PageNumber(packet);
    FDataReceived = true;
}

// std::exchange returns the old value and leaves the empty one: after answer 3 arrives, the first
// call gives 3, the next -1.
int TRCCommandRouterRemote::TakeLoginAnswer() { return std::exchange(FLastCommand, -1); }
bool TRCCommandRouterRemote::TakeNewStatus() { return std::exchange(FStatusValid, false); }
bool TRCCommandRouterRemote::TakePageReceived() { return std::exchange(FDataReceived, false); }
bool TRCCommandRouterRemote::TakeSendAnswer() { return std::exchange(FReceivedSendStatus, false); }
bool TRCCommandRouterRemote::TakeLateRefusal() { return std::exchange(FLateRefusal, false); }
