/*
 * Turns a unit, and the last result of its job, into the texts of its overview row; every text
 * passes through lang before it is returned. ReachText and ClockText work alone. StateText,
 * WhyText, FactsText and NeedsPassword all read a fleet::TJobResult and share noPasswordKept,
 * which sets the missing-password case apart from other Usage exits by its exact message.
 * FactsText returns empty parts unless the report is online.
 */
#include "unitRowText.h"

#include "designedText.h"

#include <QLocale>

namespace zel::units {

using fleet::TExit;

QString ReachText(const fleet::TKnownUnit& unit, const TLang& lang) {
    // An address wins even when a ZEL ID is also known; only an empty address falls back to the
    // relay text.
    if (!unit.address.isEmpty())
        return unit.address;
    return lang(zelr::Text("Nimbora"));
}

QString ClockText(qint64 offsetSeconds, const TLang& lang) {
    // Integer division truncates toward zero: 119 s gives 1 minute, and -59 s gives 0, which reads
    // as up to date.
    const qint64 minutes = offsetSeconds / 60; // the unit's clock goes by whole minutes
    if (minutes == 0)
        return lang(zelr::Text("em dia"));
    // Negative offsets take the Unicode minus sign U+2212 rather than an ASCII hyphen; the sign
    // comes from the minutes left after truncation.
    const QChar sign = minutes > 0 ? QLatin1Char('+') : QChar(0x2212);
    const qint64 all = minutes > 0 ? minutes : -minutes;
    // 5000 minutes is at least 1440, so it reads as +3 days; the remainder is dropped.
    if (all >= 24 * 60)
        return sign + lang(zelr::Text("%1 dias")).arg(all / (24 * 60));
    // The minutes are padded to two digits in base 10, so 65 minutes reads as 1 h 05 min.
    if (all >= 60)
        return sign + lang(zelr::Text("%1 h %2 min")).arg(all / 60).arg(all % 60, 2, 10, QLatin1Char('0'));
    return sign + lang(zelr::Text("%1 min")).arg(all);
}

namespace {

// Usage covers a scene the unit does not have too; only this text is the missing password.
bool noPasswordKept(const fleet::TJobResult& result) {
    return result.code == TExit::Usage && result.message == fleet::failures::NoPassword().message;
}

} // namespace

bool NeedsPassword(const fleet::TJobResult& result) {
    return noPasswordKept(result) || result.code == TExit::LoginRefused;
}

QString StateText(const fleet::TJobResult& result, const TLang& lang) {
    // Online is checked first, so an online report reads Online whatever its exit code.
    if (result.report.online)
        return lang(zelr::Text("Online"));
    if (noPasswordKept(result))
        return lang(zelr::Text("Senha necessária"));
    switch (result.code) {
    case TExit::LoginRefused: return lang(zelr::Text("Senha recusada"));
    case TExit::CannotConnect: return lang(zelr::Text("Offline"));
    default: return lang(zelr::Text("Falhou"));
    }
}

QString WhyText(const fleet::TJobResult& result, const TLang& lang) {
    if (result.Ok())
        return {};
    // The library's own text speaks to a terminal user; the row offers its password button.
    if (noPasswordKept(result))
        return lang(zelr::Text("nenhuma senha guardada para este ZEL"));
    // Any other failure shows the library's message as it stands, without passing it through lang.
    return result.message;
}

TFacts FactsText(const fleet::TJobResult& result, const TLang& lang) {
    const fleet::TUnitReport& report = result.report;
    // An offline report yields a default TFacts, so all three parts are empty strings.
    if (!report.online)
        return {};
    TFacts facts;
    // A negative scene index means no scene is running; otherwise the scene's name is preferred,
    // and its number is shown only when the name is empty.
    if (report.runningScene < 0)
        facts.scene = lang(zelr::Text("Nenhuma cena"));
    else if (!report.runningSceneName.isEmpty())
        facts.scene = lang(zelr::Text("Cena: %1")).arg(report.runningSceneName);
    else
        facts.scene = lang(zelr::Text("Cena %1")).arg(report.runningScene);
    facts.clock = lang(zelr::Text("Relógio: %1")).arg(ClockText(report.clockOffsetSeconds, lang));
    // changedSinceHistory is optional: absent means there is no version in the history, true means
    // changed since it, and false means the same.
    if (!report.changedSinceHistory)
        facts.history = lang(zelr::Text("Nenhuma versão no histórico"));
    else if (*report.changedSinceHistory)
        facts.history = lang(zelr::Text("Alterado desde a última versão"));
    else
        facts.history = lang(zelr::Text("Igual à última versão"));
    // Another editor is appended to the history part after a separator, not given a part of its
    // own.
    if (report.otherEditor)
        facts.history += QStringLiteral(" · ") + lang(zelr::Text("outro controle remoto está editando"));
    return facts;
}

} // namespace zel::units
