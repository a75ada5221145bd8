/*
 * Reads and writes the files the command-line tool works on, and turns every failure into a
 * FileError exit through Fail. ReadWholeFile loads a file but never more than one byte past the
 * largest configuration, so an oversized file or device is caught without reading it all.
 * ReadImageSource builds on it to tell a raw backup image from a JSON configuration document and
 * yields an image either way. WriteFileAtomically and ImageBytes handle the way out.
 */
#include "zelctlFiles.h"

#include "configBounds.h"
#include "configJson.h"
#include "designedText.h"
#include "fileWriting.h"
#include "zelctlFailure.h"

#include <QFile>
#include <QJsonObject>

#include <cstring>

using namespace zel;

namespace zelctl {

namespace {

// A document starts with an object; an image may start with any byte, but a backup is exactly one
// image long, and a document of that very size must still say what it is.
bool looksLikeDocument(const QByteArray& bytes) {
    // Leading spaces, tabs and line breaks are skipped, and the first other byte decides. An empty
    // or all-whitespace input is therefore not a document.
    for (char c : bytes) {
        if (c == ' ' || c == '\n' || c == '\r' || c == '\t')
            continue;
        return c == '{';
    }
    return false;
}

// A full JSON parse that also checks the format field. It is only needed for image-sized files,
// where a raw image could happen to start with '{'.
bool isNamedDocument(const QByteArray& bytes) {
    const QJsonDocument document = QJsonDocument::fromJson(bytes);
    return document.isObject() &&
           document.object().value(QStringLiteral("format")).toString() == QLatin1String(zelconfig::kFormatName);
}

} // namespace

QByteArray ReadWholeFile(const QString& fileName) {
    QFile file(fileName);
    if (!file.exists())
        Fail(TExit::FileError, zelr::Tr("%1: arquivo não encontrado").arg(fileName));
    // Shared by the open and read failures so both report the same way, with Qt's own error string
    // and the file name first.
    const auto unreadable = [&] {
        Fail(TExit::FileError, FileErrorText(TFileError(TFileError::Kind::Read, fileName, file.errorString()),
                                             TFileErrorForm::FileFirst));
    };
    if (!file.open(QIODevice::ReadOnly))
        unreadable();
    // Never more than any configuration can be, whatever the file (a device, a huge file) holds.
    QByteArray bytes = file.read(zelconfig::kMostDocumentBytes + 1);
    if (file.error() != QFileDevice::NoError)
        unreadable();
    // The message gives the limit in whole megabytes, using integer division by 1024*1024.
    if (bytes.size() > zelconfig::kMostDocumentBytes)
        Fail(TExit::FileError,
             zelr::Tr("%1: passa de %2 MB; nem um backup nem um documento de configuração é tão grande")
                 .arg(fileName)
                 .arg(zelconfig::kMostDocumentBytes / (1024 * 1024)));
    return bytes;
}

std::unique_ptr<ZELDATA> ReadImageSource(const QString& fileName, const TDefaultPasswords& defaults) {
    const QByteArray bytes = ReadWholeFile(fileName);
    const bool imageSized = bytes.size() == kImageSize;
    // A file of exactly kImageSize bytes is taken as a raw image unless it both starts like a
    // document and names the configuration format. Only then is it imported as a document.
    if (imageSized && !(looksLikeDocument(bytes) && isNamedDocument(bytes))) {
        auto image = std::make_unique<ZELDATA>();
        // bytes holds exactly kImageSize bytes here, so the copy fills the newly allocated image
        // completely.
        std::memcpy(image.get(), bytes.constData(), kImageSize);
        return image;
    }
    // A file of any other size must look like a document. Otherwise the message gives the expected
    // image size and the file's actual size.
    if (!looksLikeDocument(bytes))
        Fail(TExit::FileError,
             zelr::Tr("%1: não é um backup (%2 bytes) nem um documento de configuração (tem %3 bytes)")
                 .arg(fileName)
                 .arg(kImageSize)
                 .arg(bytes.size()));
    // Only the default passwords are filled in here. RunImport also passes plain passwords taken
    // from the environment.
    zelconfig::TImportPasswords passwords;
    passwords.defaults = defaults;
    zelconfig::TImportResult imported = zelconfig::ImportConfiguration(bytes, passwords);
    if (!imported.ok())
        Fail(TExit::FileError, QStringLiteral("%1: %2").arg(fileName, imported.error));
    return std::move(imported.image);
}

void WriteFileAtomically(const QString& fileName, const QByteArray& bytes) {
    try {
        zel::WriteWholeFile(fileName, bytes.constData(), bytes.size());
    } catch (const TFileError& e) {
        Fail(TExit::FileError, FileErrorText(e, TFileErrorForm::FileFirst));
    }
}

// Exposes the image's storage as kImageSize raw bytes, the same layout ReadImageSource copies back
// in.
QByteArray ImageBytes(const ZELDATA& image) { return QByteArray(reinterpret_cast<const char*>(&image), kImageSize); }

} // namespace zelctl
