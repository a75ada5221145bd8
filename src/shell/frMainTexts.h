#pragma once
// Texts of the main window used by more than one of its files (untranslated; shown through GetLang).

#include <QString>

namespace zel::app::text {

inline const QString kWaitDownload = QStringLiteral("Conectado. Buscando dados do Orvanta ZEL...");
inline const QString kWaitUpload = QStringLiteral("Conectado. Enviando dados para o Orvanta ZEL...");
inline const QString kMsgNoAnswer = QStringLiteral("Orvanta ZEL não respondeu a solicitação, verifique a rede.");

} // namespace zel::app::text
