/*
 * Gives the packet holder its ownership rules and adds small readers and writers of packet fields.
 * Each holder allocates its own TLRCObj, and the destructor frees it. Copy construction and
 * assignment copy all 151 bytes into the holder's own packet, and the pointer a is never reseated.
 * bytes() views that packet as raw bytes, which the byte-array constructor and toByteArray use.
 */
#include "classRCTypes.h"

#include <algorithm>
#include <cstring>

using namespace zel::rc;

TRCDataObject::TRCDataObject() : a(new TLRCObj{}) {
    a->Start1Identifier = kStart1Identifier;
    a->Start2Identifier = kStart2Identifier;
    a->EndIdentifier = kEndIdentifier;
}

// Delegating first sets the frame bytes and zeroes the rest. Bytes from the array then overwrite
// the packet from offset 0, frame bytes included. A shorter array leaves the tail zero, and bytes
// past 151 are ignored.
TRCDataObject::TRCDataObject(const QByteArray& bytes) : TRCDataObject() {
    std::memcpy(this->bytes(), bytes.constData(), std::min<std::size_t>(bytes.size(), kPacketSize));
}

TRCDataObject::TRCDataObject(const TRCDataObject& other) : a(new TLRCObj(*other.a)) {}

TRCDataObject& TRCDataObject::operator=(const TRCDataObject& other) {
    *a = *other.a;
    return *this;
}

TRCDataObject::~TRCDataObject() { delete a; }

QByteArray TRCDataObject::toByteArray() const {
    return QByteArray(reinterpret_cast<const char*>(bytes()), kPacketSize);
}

namespace zel::rc {

// Little-endian over two bytes: Parameter[1] = 0x34 and Parameter[2] = 0x12 give 0x1234 = 4660.
int PageNumber(const TLRCObj& packet) { return packet.Parameter[1] + 256 * packet.Parameter[2]; }

// Only the low 16 bits of page are kept, so 65536 is written as 0.
void SetPageNumber(TLRCObj& packet, int page) {
    packet.Parameter[1] = static_cast<Byte>(page & 0xFF);
    packet.Parameter[2] = static_cast<Byte>((page >> 8) & 0xFF);
}

bool HasPacketFrame(const TLRCObj& packet) {
    return packet.Start1Identifier == kStart1Identifier && packet.Start2Identifier == kStart2Identifier &&
           packet.EndIdentifier == kEndIdentifier;
}

bool SameRemoteId(const TLRCObj& x, const TLRCObj& y) {
    return std::memcmp(x.RemoteId, y.RemoteId, kRemoteIdSize) == 0;
}

std::array<Byte, kRemoteIdSize> RemoteIdOf(const TLRCObj& packet) {
    std::array<Byte, kRemoteIdSize> id{};
    std::copy_n(packet.RemoteId, kRemoteIdSize, id.begin());
    return id;
}

QByteArray MyIdText(const TLRCObj& packet) {
    return QByteArray(reinterpret_cast<const char*>(packet.MyId), kMyIdSize);
}

} // namespace zel::rc
