// Arbitrary bytes, in arbitrary blocks, through the stream cutter and the command router: the
// received stream is outside input. Checks that every packet handed on is framed and whole, that
// the buffer never holds more than its capacity, that how the stream is split into blocks never
// changes which packets come out, and (with the sanitizers) that nothing reads or writes out of
// bounds.

#include "classOrvantaZELData.h"
#include "classRCCommandRouterRemote.h"
#include "classRCPacketCutter.h"
#include "zelClock.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <cstdio>
#include <cstdlib>
#include <vector>

using namespace zel::rc;

namespace {

void check(bool ok, const char* what) {
    if (!ok) {
        std::fprintf(stderr, "invariant broken: %s\n", what);
        std::abort();
    }
}

// Plain random bytes almost never line up as a packet, so the input also describes framed
// packets (whole or cut short) between stretches of raw bytes.
QByteArray buildStream(FuzzedDataProvider& in) {
    QByteArray stream;
    while (in.remaining_bytes() > 0 && stream.size() < 64 * 1024) {
        switch (in.ConsumeIntegralInRange(0, 2)) {
        case 0: {
            const auto raw = in.ConsumeBytes<char>(in.ConsumeIntegralInRange<std::size_t>(0, 400));
            stream.append(raw.data(), qsizetype(raw.size()));
            break;
        }
        default: {
            TRCDataObject packet;
            const auto inner = in.ConsumeBytes<Byte>(kPacketSize - 3);
            std::copy(inner.begin(), inner.end(), packet.bytes() + 2);
            const auto length = in.ConsumeIntegralInRange<int>(kPacketSize / 2, kPacketSize);
            stream.append(packet.toByteArray().left(length));
            break;
        }
        }
    }
    return stream;
}

struct Session {
    TOrvantaZELData store;
    TRCCommandRouterRemote router{&store};
};

QList<QByteArray> feed(TRCPacketCutter& cutter, const QByteArray& stream, const std::vector<int>& blockSizes,
                       Session& session) {
    QList<QByteArray> packets;
    const auto onPacket = [&](TRCDataObject& packet) {
        check(HasPacketFrame(*packet.a), "packet handed on without L, u ... E");
        check(cutter.Buffer().GetBufferSize() <= cutter.Buffer().Capacity(), "stored count above capacity");
        packets.append(packet.toByteArray());
        session.router.ProcessUnitCommand(packet);
        if (packet.a->Command == unitcmd::kPage)
            check(session.router.DataPageReceived == PageNumber(*packet.a), "page number lost");
    };
    qsizetype at = 0;
    for (std::size_t i = 0; at < stream.size(); ++i) {
        const int size = blockSizes.empty() ? int(stream.size()) : blockSizes[i % blockSizes.size()];
        cutter.Feed(stream.mid(at, size), onPacket);
        at += size;
        const TRCRingBuffer& buffer = cutter.Buffer();
        check(buffer.FreeBytes() >= 0 && buffer.GetBufferSize() <= buffer.Capacity(), "free count out of range");
        check(buffer.GetBufferSize() < kPacketSize, "a whole packet's worth left uncut after a block");
    }
    session.router.TakeLoginAnswer();
    session.router.TakeNewStatus();
    session.router.TakePageReceived();
    session.router.TakeSendAnswer();
    return packets;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    zel::clock::freezeAt(QDateTime(QDate(2024, 1, 1), QTime(12, 0)));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static Session session;
    FuzzedDataProvider in(data, size);
    const int capacity = in.ConsumeBool() ? kRingBufferCapacity : in.ConsumeIntegralInRange(0, 2 * kPacketSize);
    std::vector<int> blockSizes(in.ConsumeIntegralInRange<std::size_t>(0, 8));
    for (int& blockSize : blockSizes)
        blockSize = in.ConsumeBool() ? in.ConsumeIntegralInRange(1, 200) : in.ConsumeIntegralInRange(1, 8000);
    const QByteArray stream = buildStream(in);

    TRCPacketCutter split(capacity);
    const QList<QByteArray> packets = feed(split, stream, blockSizes, session);
    TRCPacketCutter whole;
    check(feed(whole, stream, {}, session) == packets, "the split into blocks changed the packets");
    return 0;
}
