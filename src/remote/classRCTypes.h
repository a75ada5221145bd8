#pragma once
// The 151-byte packet of the remote protocol and the holder that owns one packet.

#include "rcProtocol.h"

#include <QByteArray>

#include <array>
#include <cstddef>

#pragma pack(push, 1)
struct TLRCObj {
    zel::rc::Byte Start1Identifier;
    zel::rc::Byte Start2Identifier;
    zel::rc::Byte Command;
    zel::rc::Byte MyId[zel::rc::kMyIdSize];
    zel::rc::Byte RemoteId[zel::rc::kRemoteIdSize];
    zel::rc::Byte Form; // carried, never interpreted
    zel::rc::Byte Page; // only the relay handshake uses it
    zel::rc::Byte Parameter[zel::rc::kParameterSize];
    zel::rc::Byte Data[zel::rc::kDataSize];
    zel::rc::Byte EndIdentifier;
};
#pragma pack(pop)
using PLRCObj = TLRCObj*;

static_assert(sizeof(TLRCObj) == zel::rc::kPacketSize);
static_assert(offsetof(TLRCObj, Start1Identifier) == 0);
static_assert(offsetof(TLRCObj, Start2Identifier) == 1);
static_assert(offsetof(TLRCObj, Command) == 2);
static_assert(offsetof(TLRCObj, MyId) == 3);
static_assert(offsetof(TLRCObj, RemoteId) == 13);
static_assert(offsetof(TLRCObj, Form) == 17);
static_assert(offsetof(TLRCObj, Page) == 18);
static_assert(offsetof(TLRCObj, Parameter) == 19);
static_assert(offsetof(TLRCObj, Data) == 22);
static_assert(offsetof(TLRCObj, EndIdentifier) == 150);

// Owns exactly one packet. A new holder has the three identifier bytes set and every other byte
// zero. Copies are deep, so a holder can be kept after the one it came from is gone.
class TRCDataObject {
public:
    TRCDataObject();
    explicit TRCDataObject(const QByteArray& bytes); // the first 151 bytes; missing ones stay zero
    TRCDataObject(const TRCDataObject& other);
    TRCDataObject& operator=(const TRCDataObject& other);
    ~TRCDataObject();

    // The whole packet as it travels.
    zel::rc::Byte* bytes() { return reinterpret_cast<zel::rc::Byte*>(a); }
    const zel::rc::Byte* bytes() const { return reinterpret_cast<const zel::rc::Byte*>(a); }
    QByteArray toByteArray() const;

    PLRCObj const a;
};

namespace zel::rc {

// Page numbers travel in Parameter[1] (low byte) and Parameter[2] (high byte).
int PageNumber(const TLRCObj& packet);
void SetPageNumber(TLRCObj& packet, int page);

bool HasPacketFrame(const TLRCObj& packet); // "L", "u" at the start and "E" at the end
bool SameRemoteId(const TLRCObj& x, const TLRCObj& y);
std::array<Byte, kRemoteIdSize> RemoteIdOf(const TLRCObj& packet);
QByteArray MyIdText(const TLRCObj& packet); // the ten MyId bytes as they are

} // namespace zel::rc
