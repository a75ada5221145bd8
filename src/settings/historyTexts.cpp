/*
 * Turns a history version and a byte count into the texts the history screens show, in the given
 * language. The title joins the version's local date and time with its translated origin. The
 * summary falls back to a fixed translated phrase when the version has none. RoomText writes a
 * size in decimal kB or MB with one decimal.
 */
#include "historyTexts.h"

#include "dateTimeText.h"
#include "designedText.h"
#include "uLanguage.h"

namespace zel::editors {

QString VersionTitle(const zel::history::TVersionEntry& version, const TLanguage& language) {
    return zel::ui::DateTimeText(version.time.toLocalTime(), language.Locale()) + QStringLiteral(" · ") +
           language.GetLang(zel::history::OriginText(version.origin));
}

QString VersionSummary(const zel::history::TVersionEntry& version, const TLanguage& language) {
    return version.summary.isEmpty() ? language.GetLang(zelr::Text("Primeira versão guardada")) : version.summary;
}

QString RoomText(qint64 bytes, const TLanguage& language) {
    // The units are marked texts of their own, so they read as the language writes them.
    const QLocale locale = language.Locale();
    // The units are decimal: 82400 bytes gives 82.4 in kB, and from 1000000 bytes on the size is
    // given in MB, so 1200000 gives 1.2 MB, each written with the locale's own decimal mark.
    if (bytes < 1000 * 1000)
        return language.GetLang(zelr::Text("%1 kB")).arg(locale.toString(double(bytes) / 1000, 'f', 1));
    return language.GetLang(zelr::Text("%1 MB")).arg(locale.toString(double(bytes) / (1000 * 1000), 'f', 1));
}

} // namespace zel::editors
