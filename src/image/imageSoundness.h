#pragma once
// Whether an image may be given to a unit at all. Three things make a unit unusable whatever the
// rest holds: a format number this program refuses (every later login is turned away, and with it
// every repair), markers that differ (the image is torn), and a password field that is not a
// digest (no password typed at a login ever matches it). A backup, an import or a restore that
// would carry one of these is refused before anything is written or sent; the configuration check
// reports the same faults as errors.

#include "zelImage.h"

#include <QList>
#include <QString>

namespace zel {

enum class TImageFault {
    FormatVersion, // ZELBegin.ZELVersion is not 0
    MarkersDiffer, // the change counters of the two markers differ
    AdminPassword, // the administrator's password field is not 32 lower-case hexadecimal digits
    ExecPassword,  // the same for the run-only password
};

// A password field as a login compares it: 32 lower-case hexadecimal digits.
bool IsPasswordDigest(const Byte (&field)[kPasswordDigestWidth]);

QList<TImageFault> ImageFaults(const ZELDATA& image);

// One plain sentence per fault, in the program's language.
QString DescribeImageFault(TImageFault fault, const ZELDATA& image);
// All of an image's faults in one text ("" for a sound image).
QString DescribeImageFaults(const ZELDATA& image);

} // namespace zel
