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

QString RoomText(qint64 bytes, const QLocale& locale) {
    return locale.formattedDataSize(bytes, 1, QLocale::DataSizeSIFormat);
}

} // namespace zel::editors
