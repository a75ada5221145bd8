/*
 * Reads the trailing ASCII digits back from the end as the start number and keeps the text before
 * them as the prefix.
 */
#include "fixtureRunName.h"

#include <algorithm>

namespace zel::editors {

FixtureRunName SplitFixtureRunName(const QString& text) {
    qsizetype digitsFrom = text.size();
    while (digitsFrom > 0 && text[digitsFrom - 1] >= u'0' && text[digitsFrom - 1] <= u'9')
        --digitsFrom;
    FixtureRunName name;
    bool ok = false;
    const int start = text.mid(digitsFrom).toInt(&ok);
    name.start = ok ? start : 1;
    // Empty text keeps an empty prefix, because min(1, 0) is 0.
    name.prefix = text.left(std::max<qsizetype>(digitsFrom, std::min<qsizetype>(1, text.size())));
    return name;
}

} // namespace zel::editors
