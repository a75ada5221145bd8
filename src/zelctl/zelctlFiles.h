#pragma once
// The files zelctl reads and writes. A SOURCE is a backup file (one whole image) or a configuration
// document (JSON); every file is written whole or not at all, so an interrupted or failed command
// never leaves half a file where a good one was.

#include "passwordDigest.h"
#include "zelImage.h"

#include <QByteArray>
#include <QString>

#include <memory>

namespace zelctl {

// The whole file, or a file error naming it.
QByteArray ReadWholeFile(const QString& fileName);

// The image a backup file or a configuration document holds. A document without password
// digests gets the default passwords', as every backup does. Anything else is a file error that
// says what was wrong (the size of a file that is no image, the place in a broken document).
std::unique_ptr<zel::ZELDATA> ReadImageSource(const QString& fileName, const zel::TDefaultPasswords& defaults);

// Writes as the window writes its files (zel::WriteWholeFile): through a temporary file renamed
// over fileName, never through a symbolic link. A file error when that fails, and then fileName
// (or what a link there leads to) is as it was.
void WriteFileAtomically(const QString& fileName, const QByteArray& bytes);

QByteArray ImageBytes(const zel::ZELDATA& image);

} // namespace zelctl
