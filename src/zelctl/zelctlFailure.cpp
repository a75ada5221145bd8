/*
 * Builds the exit-code help text: one translated line for each code from 0 to 6. Each line starts
 * with two spaces and the code, then a short account of when that code is returned.
 */
#include "zelctlFailure.h"

#include "designedText.h"

#include <QStringList>

namespace zelctl {

QString ExitCodesText() {
    const QStringList lines{
        zelr::Tr("  0  feito"),
        zelr::Tr("  1  check encontrou um erro na configuração"),
        zelr::Tr("  2  uso: comando ou opção desconhecida, argumentos errados, sem senha"),
        zelr::Tr("  3  erro de arquivo: não foi possível ler ou gravar, ou não é backup nem documento"),
        zelr::Tr("  4  sem conexão: nada responde, ou a conexão caiu"),
        zelr::Tr("  5  login recusado: senha incorreta ou controles remotos demais no ZEL"),
        zelr::Tr("  6  ZEL recusou: uma página ou comando foi recusado, ou o ZEL não pode aceitar agora"),
    };
    // Lines are joined with newlines and no newline follows the last one, so the caller decides
    // what comes after.
    return lines.join(QLatin1Char('\n'));
}

} // namespace zelctl
