#pragma once
// The one place where a unit's packets are given meaning. Both clients hand it every packet
// addressed to them; it keeps the unit's latest status, the last page received, the last login
// answer and the answer to the last page sent, and writes the unit's clock, running scene and
// network settings into the store. It never sends anything.
//
// It runs on the GUI thread, inside the sockets' readyRead, like the tick that polls it: so the
// tick always sees all of one packet's updates or none of them.

#include "classRCTypes.h"

#include <QDateTime>

#include <array>

class TOrvantaZELData;

class TRCCommandRouterRemote {
public:
    // The store is not owned and may be null (stand-ins, tools).
    explicit TRCCommandRouterRemote(TOrvantaZELData* OrvantaZELData);

    TRCCommandRouterRemote(const TRCCommandRouterRemote&) = delete;
    TRCCommandRouterRemote& operator=(const TRCCommandRouterRemote&) = delete;

    // Handles one packet; the holder stays the caller's.
    void ProcessUnitCommand(const TRCDataObject& data);
    void ProcessUnitCommand(const TLRCObj& packet);
    // A code 8 or 9 that cannot answer the page sent last (read before it went out, or a second
    // answer to it): a sign of life only, except that a refusal is kept for TakeLateRefusal.
    void ProcessUnexpectedSendAnswer(const TLRCObj& packet);

    // Read-and-clear: a second call without a new packet in between returns the empty value.
    int TakeLoginAnswer();                          // last login answer 1..4, or -1
    bool TakeNewStatus();                           // a status packet arrived
    bool TakePageReceived();                        // a page packet arrived
    bool TakeSendAnswer();                          // an answer to a sent page arrived; SendStatus() tells which
    bool SendStatus() const { return FSendStatus; } // the last such answer was "stored"; never cleared
    bool TakeLateRefusal();                         // the unit refused some page, in an answer that counted for none
    // Status packets handled so far, never cleared: whoever waits for the next one compares counts.
    int StatusesReceived() const { return FStatusesReceived; }

    // What the unit's last status said (numbers as they came).
    int ZELMode = 0;
    int ZELPDStatus = 0;
    int ZELBaseVersion = 0;
    std::array<zel::rc::Byte, zel::rc::kRemoteIdSize> ZELRemoteEdit{};
    zel::rc::Byte ZELRemoteEditProxy = 0;
    // The last page packet.
    int DataPageReceived = 0;
    std::array<zel::rc::Byte, zel::rc::kDataSize> DataReceived{};
    // The page the facade sends next; filled by the tick.
    std::array<zel::rc::Byte, zel::rc::kDataSize> DataToSend{};
    // When the last packet of any code was handled; a sign of life for the offline test. Before
    // the first packet it lies far in the past, so a unit that never answered counts as silent.
    QDateTime LastPacketReceived;

    static QDateTime NeverReceived();

private:
    void processStatus(const TLRCObj& packet);
    void processPage(const TLRCObj& packet);

    TOrvantaZELData* FOrvantaZELData;
    int FLastCommand = -1;
    bool FStatusValid = false;
    int FStatusesReceived = 0;
    bool FDataReceived = false;
    bool FReceivedSendStatus = false;
    bool FSendStatus = false;
    bool FLateRefusal = false;
};
