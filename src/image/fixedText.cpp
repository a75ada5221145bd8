/*
 * Reads and writes the fixed-width Latin-1 name fields of the image and decides which characters
 * such a field can hold.
 */
#include "fixedText.h"

#include <algorithm>
#include <cstring>

namespace zel {

QString ReadFixedText(const std::uint8_t* field, int width) {
    int length = 0;
    while (length < width && field[length] != 0)
        ++length;
    return QString::fromLatin1(reinterpret_cast<const char*>(field), length);
}

bool IsStorableChar(QChar c) {
    const char16_t u = c.unicode();
    // Accepts 0x20–0x7E and 0xA0–0xFF. Rejects C0 controls, DEL, the C1 range 0x80–0x9F, and
    // anything above 0xFF.
    return u >= 0x20 && u <= 0xFF && !(u >= 0x7F && u <= 0x9F);
}

bool IsStorableText(const QString& text) { return std::all_of(text.begin(), text.end(), IsStorableChar); }

void WriteFixedText(const QString& text, std::uint8_t* field, int width) {
    for (int i = 0; i < width; ++i)
        field[i] = i < text.size() ? static_cast<std::uint8_t>(text.at(i).unicode() & 0xFF) : 0;
}

void ClearFixedBytes(std::uint8_t* field, int width) { std::memset(field, 0, static_cast<size_t>(width)); }

} // namespace zel
