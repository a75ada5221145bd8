/*
 * Encodes and decodes the byte lists that name a version's page ids. A whole list holds 4-byte
 * little-endian ids in page order. A change list holds entries of a 2-byte page number followed by
 * a 4-byte id. EncodeChanges writes only the pages that differ, and ApplyList overlays one list
 * onto an id array, so lists applied oldest first give the newest ids.
 */
#include "historyPageLists.h"

#include <QtEndian>

namespace zel::history::detail {

namespace {

constexpr int kIdBytes = 4;
constexpr int kChangeBytes = 2 + kIdBytes;

void appendId(QByteArray& out, qint64 id) {
    char bytes[kIdBytes];
    // Ids are stored in 32 bits, so only ids from 0 to 4294967295 read back unchanged through
    // idAt.
    qToLittleEndian(quint32(id), bytes);
    out.append(bytes, kIdBytes);
}

qint64 idAt(const char* p) { return qint64(qFromLittleEndian<quint32>(p)); }

} // namespace

QByteArray EncodeWholeList(const TPageIds& ids) {
    QByteArray out;
    out.reserve(kPageCount * kIdBytes);
    for (const qint64 id : ids)
        appendId(out, id);
    return out;
}

QByteArray EncodeChanges(const TPageIds& before, const TPageIds& after) {
    QByteArray out;
    // Example: page 5 changing from id 12 to id 40 writes the bytes 05 00 28 00 00 00.
    for (int page = 0; page < kPageCount; ++page) {
        if (before[page] == after[page])
            continue;
        char number[2];
        qToLittleEndian(quint16(page), number);
        out.append(number, 2);
        appendId(out, after[page]);
    }
    return out;
}

bool ApplyList(const QByteArray& list, bool whole, TPageIds& ids) {
    const char* p = list.constData();
    if (whole) {
        if (list.size() != kPageCount * kIdBytes)
            return false;
        for (int page = 0; page < kPageCount; ++page)
            ids[page] = idAt(p + page * kIdBytes);
        return true;
    }
    // A change list must hold whole entries. An empty one is valid and leaves ids as they were.
    if (list.size() % kChangeBytes != 0)
        return false;
    for (qsizetype at = 0; at < list.size(); at += kChangeBytes) {
        const int page = qFromLittleEndian<quint16>(p + at);
        if (page >= kPageCount)
            return false;
        ids[page] = idAt(p + at + 2);
    }
    return true;
}

QList<qint64> ListedIds(const QByteArray& list, bool whole) {
    QList<qint64> ids;
    const int step = whole ? kIdBytes : kChangeBytes;
    const int offset = whole ? 0 : 2;
    // Unlike ApplyList, trailing bytes too few for one more entry are ignored here rather than
    // rejected.
    for (qsizetype at = 0; at + step <= list.size(); at += step)
        ids.append(idAt(list.constData() + at + offset));
    return ids;
}

} // namespace zel::history::detail
