/*
 * Turns a locale into a two-letter language code and, only for the English code, swaps a
 * Portuguese text for the table's English one; any other code gets the text back unchanged.
 */
#include "uLanguage.h"

#include <QHash>

namespace {

const QHash<QString, QString>& englishTable() {
    static const QHash<QString, QString> table{
        {QStringLiteral("Editar"), QStringLiteral("Edit")},
        {QStringLiteral("Cancelar"), QStringLiteral("Cancel")},
        {QStringLiteral("Nome"), QStringLiteral("Name")},
        {QStringLiteral("Conectar"), QStringLiteral("Connect")},
        {QStringLiteral("Limpar lista"), QStringLiteral("Clear list")},
        {QStringLiteral("Remover"), QStringLiteral("Remove")},
        {QStringLiteral("Procurando servidor da Orvanta..."), QStringLiteral("Looking for Orvanta server...")},
    };
    return table;
}

const QString kEnglish = QStringLiteral("en");

} // namespace

QString TLanguage::CodeOfLocale(const QLocale& locale) {
    const QString name = locale.name(); // "pt_BR", "en_US", "C"
    // The part before the first underscore: "pt_BR" gives "pt", while "C" has no underscore and
    // comes back whole.
    const QString code = name.section(QLatin1Char('_'), 0, 0);
    if (code.size() != 2 || locale.language() == QLocale::C)
        return kEnglish;
    return code;
}

TLanguage::TLanguage(QString code) : FCode(std::move(code)) {}

bool TLanguage::HasTable() const { return FCode == kEnglish; }

QString TLanguage::GetLang(const QString& s) const {
    if (!HasTable())
        return s;
    const QString translation = englishTable().value(s);
    // A text missing from the table yields value()'s empty default, so the Portuguese original is
    // shown.
    return translation.isEmpty() ? s : translation;
}
