#pragma once
// Names in the image are fixed-width fields of one byte per character: zero-padded, no
// terminator when full, read up to the first zero byte (ISO 8859-1).

#include <QString>

#include <cstdint>

namespace zel {

QString ReadFixedText(const std::uint8_t* field, int width);
// A character that a name of the image holds and shows again as it was: one of Latin-1 (only the
// low byte of a character is stored) and no control character (a 0 byte ends a name, and as the
// first byte makes the entry a free slot). Every name field accepts only these.
bool IsStorableChar(QChar c);
bool IsStorableText(const QString& text);
void WriteFixedText(const QString& text, std::uint8_t* field, int width);
void ClearFixedBytes(std::uint8_t* field, int width);

template <int N>
QString ReadFixedText(const std::uint8_t (&field)[N]) { return ReadFixedText(field, N); }
template <int N>
void WriteFixedText(const QString& text, std::uint8_t (&field)[N]) { WriteFixedText(text, field, N); }
template <int N>
void ClearFixedBytes(std::uint8_t (&field)[N]) { ClearFixedBytes(field, N); }

} // namespace zel
