#pragma once
// What names a unit at the cloud relay: its ZEL ID, ten characters that start with the lower-case
// letter "a". The window's login page and zelctl's --cloud take an ID by this one rule. It names the
// unit's files in the data folder too, so only ASCII letters and digits are taken: nothing in an ID
// may change which file it names.

#include <QString>

namespace zel::net {

inline constexpr int kZelIdLength = 10;

// The ID as typed: every blank inside removed, and control characters around it.
QString CleanZelId(const QString& typed);

// A cleaned ID that the relay can name a unit by.
bool IsCloudZelId(const QString& id);

} // namespace zel::net
