#pragma once
// Texts of the main window used by more than one of its files (untranslated; shown through GetLang).

#include "designedText.h"

#include <QString>

namespace zel::app::text {

inline const QString kWaitDownload = zelr::Text("Conectado. Buscando dados do Orvanta ZEL...");
inline const QString kWaitUpload = zelr::Text("Conectado. Enviando dados para o Orvanta ZEL...");
inline const QString kMsgNotFoundOrWrongPassword = zelr::Text("Orvanta ZEL não encontrado ou senha incorreta.");
inline const QString kMsgNoAnswer = zelr::Text("Orvanta ZEL não respondeu a solicitação, verifique a rede.");

} // namespace zel::app::text
