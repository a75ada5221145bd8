/*
 * Checks a configuration image for faults the unit would reject or misread: format version, begin
 * and end markers, and both password digests. ImageFaults lists the faults, DescribeImageFault
 * gives each a translated text with the image's numbers, and DescribeImageFaults joins them.
 */
#include "imageSoundness.h"

#include "designedText.h"

#include <QStringList>

namespace zel {

// Every byte must be a lowercase hex digit. Uppercase letters and zero padding fail, so an
// all-zero field counts as no digest.
bool IsPasswordDigest(const Byte (&field)[kPasswordDigestWidth]) {
    for (const Byte c : field) {
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f')))
            return false;
    }
    return true;
}

// Faults come in a fixed order: format, markers, admin password, exec password. An empty list
// means none of these checks failed.
QList<TImageFault> ImageFaults(const ZELDATA& image) {
    QList<TImageFault> faults;
    if (image.ZELBegin.ZELVersion != 0)
        faults << TImageFault::FormatVersion;
    if (image.ZELBegin.BaseVersion != image.ZELEnd.BaseVersion)
        faults << TImageFault::MarkersDiffer;
    if (!IsPasswordDigest(image.ZELConfigs.PasswordAdmin))
        faults << TImageFault::AdminPassword;
    if (!IsPasswordDigest(image.ZELConfigs.PasswordExec))
        faults << TImageFault::ExecPassword;
    return faults;
}

QString DescribeImageFault(TImageFault fault, const ZELDATA& image) {
    switch (fault) {
    case TImageFault::FormatVersion:
        // Tr translates before arg fills in the number, so the catalogue entry keeps its %1.
        return zelr::Tr("o formato da configuração (versão %1) não é o que o Orvanta ZEL e este programa usam (0)")
            .arg(image.ZELBegin.ZELVersion);
    case TImageFault::MarkersDiffer:
        return zelr::Tr("a configuração está incompleta: a revisão do início (%1) e a do fim (%2) diferem")
            .arg(image.ZELBegin.BaseVersion)
            .arg(image.ZELEnd.BaseVersion);
    case TImageFault::AdminPassword:
        return zelr::Tr("a senha do administrador não está gravada como um resumo MD5 (32 dígitos hexadecimais "
                        "minúsculos): nenhuma senha entraria");
    case TImageFault::ExecPassword:
        return zelr::Tr("a senha de usuário apenas execução não está gravada como um resumo MD5 (32 dígitos "
                        "hexadecimais minúsculos): nenhuma senha entraria");
    }
    return {};
}

QString DescribeImageFaults(const ZELDATA& image) {
    QStringList texts;
    for (const TImageFault fault : ImageFaults(image))
        texts << DescribeImageFault(fault, image);
    // Returns an empty string when the image has no faults.
    return texts.join(QStringLiteral("; "));
}

} // namespace zel
