#pragma once
// How single fields are written into the document, shared by the export and the import so that
// both read the same forms.

#include "fixedText.h"
#include "zelImage.h"

#include <QJsonArray>
#include <QJsonObject>

namespace zelconfig {

// The tables whose free slots may carry bytes, by their key in "freeSlots".
inline constexpr int kFreeSlotTableCount = 5;
inline constexpr const char* kFreeSlotTables[kFreeSlotTableCount] = {"fixtureTypes", "colors", "fixtures", "scenes",
                                                                     "schedulers"};

template <typename Record>
QString HexOf(const Record& record) {
    return QString::fromLatin1(QByteArray(reinterpret_cast<const char*>(&record), sizeof(Record)).toHex());
}

inline bool IsZeroBytes(const zel::Byte* bytes, int size) {
    for (int i = 0; i < size; ++i)
        if (bytes[i] != 0)
            return false;
    return true;
}

// Bytes the program never interprets: written as hex only when one of them is not zero.
template <int N>
void PutCarried(QJsonObject& o, const char* key, const zel::Byte (&bytes)[N]) {
    if (!IsZeroBytes(bytes, N))
        o[QLatin1String(key)] = QString::fromLatin1(QByteArray(reinterpret_cast<const char*>(bytes), N).toHex());
}

// A fixed text; when bytes follow the text's terminating zero, the whole field is carried as
// well under key + "Bytes".
inline void PutText(QJsonObject& o, const char* key, const zel::Byte* field, int width) {
    const QString text = zel::ReadFixedText(field, width);
    o[QLatin1String(key)] = text;
    if (!IsZeroBytes(field + text.size(), width - int(text.size())))
        o[QLatin1String(key) + QLatin1String("Bytes")] =
            QString::fromLatin1(QByteArray(reinterpret_cast<const char*>(field), width).toHex());
}
template <int N>
void PutText(QJsonObject& o, const char* key, const zel::Byte (&field)[N]) {
    PutText(o, key, field, N);
}

template <int N>
QJsonArray ByteList(const zel::Byte (&bytes)[N]) {
    QJsonArray list;
    for (zel::Byte b : bytes)
        list.append(b);
    return list;
}

// "3" names unplayed step 3, "0.4" unplayed part 4 of step 0.
inline QString IdleLabel(int step) { return QString::number(step); }
inline QString IdleLabel(int step, int part) { return QStringLiteral("%1.%2").arg(step).arg(part); }

} // namespace zelconfig
