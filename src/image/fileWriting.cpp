/*
 * Builds the file-error exception and its texts, and writes files atomically. TFileError carries
 * an English what() for logs, plus a Portuguese template that FileErrorText translates and fills
 * with the file name and reason, in sentence or file-first form. WriteWholeFile refuses symbolic
 * links, writes through QSaveFile, and tells a full disk apart from other write failures using
 * errno and the free space left.
 */
#include "fileWriting.h"

#include "designedText.h"

#include <QFileInfo>
#include <QSaveFile>
#include <QStorageInfo>

#include <cerrno>

namespace {

// English, untranslated, for what() only. A value outside the enum gives an empty word.
const char* kindWord(TFileError::Kind kind) {
    switch (kind) {
    case TFileError::Kind::Open: return "Cannot open";
    case TFileError::Kind::Read: return "Cannot read";
    case TFileError::Kind::Create: return "Cannot create";
    case TFileError::Kind::Write: return "Cannot write";
    case TFileError::Kind::DiskFull: return "Disk full, cannot write";
    case TFileError::Kind::Link: return "Symbolic link, not written";
    }
    return "";
}

// A write that failed for want of room: the system said so (no space, quota used up), or less room
// is left on the file's disk than the file needs, whatever the system's text says (often only
// "Unknown error" by the time the file is committed).
bool diskTooFull(const QString& fileName, qint64 size, int systemError) {
    if (systemError == ENOSPC || systemError == EDQUOT)
        return true;
    const QStorageInfo disk(QFileInfo(fileName).absolutePath());
    return disk.isValid() && disk.isReady() && disk.bytesAvailable() < size;
}

} // namespace

// e.g. Kind::Write, "a.backup", reason "x" gives what() = Cannot write "a.backup": x.
TFileError::TFileError(Kind kind, const QString& fileName, const QString& reason)
    : std::runtime_error(
          QStringLiteral("%1 \"%2\": %3").arg(QString::fromLatin1(kindWord(kind)), fileName, reason).toStdString()),
      FKind(kind), FFileName(fileName), FReason(reason) {}

QString TFileError::MessageTemplate() const {
    switch (FKind) {
    case Kind::Open: return zelr::Text("Não foi possível abrir o arquivo \"%1\": %2");
    case Kind::Read: return zelr::Text("Não foi possível ler o arquivo \"%1\": %2");
    case Kind::Create: return zelr::Text("Não foi possível criar o arquivo \"%1\": %2");
    case Kind::Write: return zelr::Text("Não foi possível gravar o arquivo \"%1\": %2");
    case Kind::DiskFull: return zelr::Text("Não foi possível gravar o arquivo \"%1\": o disco está cheio.");
    case Kind::Link: return zelr::Text("O arquivo \"%1\" é um link simbólico e não foi gravado.");
    }
    return {};
}

namespace zel {

namespace {

// The same kinds as MessageTemplate, but with the file name leading, for the FileFirst form.
QString fileFirstTemplate(TFileError::Kind kind) {
    switch (kind) {
    case TFileError::Kind::Open: return zelr::Text("%1: não foi possível abrir: %2");
    case TFileError::Kind::Read: return zelr::Text("%1: não foi possível ler: %2");
    case TFileError::Kind::Create: return zelr::Text("%1: não foi possível criar: %2");
    case TFileError::Kind::Write: return zelr::Text("%1: não foi possível gravar: %2");
    case TFileError::Kind::DiskFull: return zelr::Text("%1: não foi possível gravar: o disco está cheio");
    case TFileError::Kind::Link: return zelr::Text("%1: é um link simbólico; nada foi gravado");
    }
    return {};
}

} // namespace

QString FileErrorText(const TFileError& error, TFileErrorForm form) {
    const QString designed =
        form == TFileErrorForm::Sentence ? error.MessageTemplate() : fileFirstTemplate(error.FileErrorKind());
    QString text = zelr::Translated(designed);
    // The templates without a reason have no %2 to fill.
    return designed.contains(QLatin1String("%2")) ? text.arg(error.FileName(), error.Reason())
                                                  : text.arg(error.FileName());
}

bool IsLinkedFile(const QString& fileName) { return QFileInfo(fileName).isSymLink(); }

void RefuseLinkedFile(const QString& fileName) {
    if (IsLinkedFile(fileName))
        throw TFileError(TFileError::Kind::Link, fileName, QString());
}

void WriteWholeFile(const QString& fileName, const char* bytes, qint64 size) {
    // QSaveFile would follow the link and replace the file it leads to.
    RefuseLinkedFile(fileName);
    QSaveFile file(fileName);
    // Cleared first so an errno left by an earlier call is not read as this failure's cause.
    errno = 0;
    if (!file.open(QIODevice::WriteOnly)) {
        // The file's size is passed so the free-space test compares against the bytes this write
        // needs.
        const bool full = diskTooFull(fileName, size, errno);
        throw TFileError(full ? TFileError::Kind::DiskFull : TFileError::Kind::Create, fileName, file.errorString());
    }
    // A short write and a failed commit are both reported as Write (or DiskFull). An uncommitted
    // QSaveFile discards its temporary file, leaving the old file untouched.
    if (file.write(bytes, size) != size || !file.commit()) {
        const bool full = diskTooFull(fileName, size, errno);
        throw TFileError(full ? TFileError::Kind::DiskFull : TFileError::Kind::Write, fileName, file.errorString());
    }
}

} // namespace zel
