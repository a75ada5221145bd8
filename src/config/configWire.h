#pragma once
// How single fields are written into the document, shared by the export and the import so that
// both read the same forms.

#include "configLayout.h"
#include "configModel.h"
#include "fixedText.h"
#include "zelImage.h"

#include <optional>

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
void PutCarried(TLayoutBuilder& w, const char* key, const zel::Byte (&bytes)[N]) {
    if (!IsZeroBytes(bytes, N))
        w.String(key, QString::fromLatin1(QByteArray(reinterpret_cast<const char*>(bytes), N).toHex()));
}

// A number left out at the value it takes when the document does not give it.
inline void PutUnlessDefault(TLayoutBuilder& w, const char* key, int value, int absent = 0) {
    if (value != absent)
        w.Number(key, value);
}

// A scheduler's day, month and weekday are left out at "every"; its hour and minute are always
// written, as a time of day reads better than a missing one.
inline std::optional<int> AbsentSchedulerTime(const TByteField<zel::ZELSCHEDULER>& field) {
    const bool clock = field.member == &zel::ZELSCHEDULER::Hour || field.member == &zel::ZELSCHEDULER::Minute;
    return clock ? std::nullopt : std::optional<int>(zel::kEveryValue);
}

// Whether an empty text is still written: a field the reader needs, even empty.
enum class TEmptyText { LeftOut, Written };

// A fixed text; when bytes follow the text's terminating zero, the whole field is carried as
// well under key + "Bytes".
inline void PutText(TLayoutBuilder& w, const char* key, const zel::Byte* field, int width,
                    TEmptyText empty = TEmptyText::LeftOut) {
    const QString text = zel::ReadFixedText(field, width);
    const bool trailing = !IsZeroBytes(field + text.size(), width - int(text.size()));
    if (!text.isEmpty() || trailing || empty == TEmptyText::Written)
        w.String(key, text);
    if (trailing)
        w.String(QByteArray(key) + "Bytes",
                 QString::fromLatin1(QByteArray(reinterpret_cast<const char*>(field), width).toHex()));
}
template <int N>
void PutText(TLayoutBuilder& w, const char* key, const zel::Byte (&field)[N], TEmptyText empty = TEmptyText::LeftOut) {
    PutText(w, key, field, N, empty);
}

template <int N>
void PutByteList(TLayoutBuilder& w, const char* key, const zel::Byte (&bytes)[N]) {
    w.BeginArray(key);
    for (zel::Byte b : bytes)
        w.Number(b);
    w.End();
}

// "3" names unplayed step 3, "0.4" unplayed part 4 of step 0.
inline QString IdleLabel(int step) { return QString::number(step); }
inline QString IdleLabel(int step, int part) { return QStringLiteral("%1.%2").arg(step).arg(part); }

} // namespace zelconfig
