#pragma once
// The names of a run of fixtures: the typed name split into a prefix and a start number, so that
// "Par1" names Par1, Par2, ... and "Fix" names Fix1, Fix2, ...

#include <QString>

namespace zel::editors {

struct FixtureRunName {
    QString prefix;
    qint64 start = 1;

    QString NameOf(qint64 number) const { return prefix + QString::number(number); }
};

// The start number is the run of digits 0 to 9 at the end of the text (1 when there is none or it is
// too large a number); the prefix is the text without them, but never shorter than one character.
FixtureRunName SplitFixtureRunName(const QString& text);

} // namespace zel::editors
