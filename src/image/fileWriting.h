#pragma once
// Every file the program writes into its data folder goes through here: the images, the backups
// and the settings file. A file is written whole or not at all, and never through a symbolic
// link: a link placed in the data folder could otherwise make the program overwrite any file the
// user may write.

#include <QString>

#include <stdexcept>

// A file that cannot be opened, read or written in full. It names the file; the text shown to the
// user is MessageTemplate() translated, with %1 the file and %2 the system's reason.
class TFileError : public std::runtime_error {
public:
    enum class Kind { Open, Read, Create, Write, DiskFull, Link };

    TFileError(Kind kind, const QString& fileName, const QString& reason);

    Kind FileErrorKind() const { return FKind; }
    const QString& FileName() const { return FFileName; }
    const QString& Reason() const { return FReason; }
    // The designed (Portuguese) text of this failure, before translation.
    QString MessageTemplate() const;

private:
    Kind FKind;
    QString FFileName;
    QString FReason;
};

namespace zel {

// How a file error is told, in the program's language: as the window's sentence, or as zelctl's
// one line that starts with the file (what a script's user looks for first).
enum class TFileErrorForm { Sentence, FileFirst };

// The one text of a file error, wherever it is shown (the window, the session's answers, zelctl).
QString FileErrorText(const TFileError& error, TFileErrorForm form = TFileErrorForm::Sentence);

// A symbolic link, whether or not it leads anywhere.
bool IsLinkedFile(const QString& fileName);
// Raises TFileError (Link) when fileName is a symbolic link.
void RefuseLinkedFile(const QString& fileName);
// Replaces fileName with these bytes, created when missing: a temporary file renamed over it, so a
// failure leaves the old file as it was. A link is refused; a full disk is told apart.
void WriteWholeFile(const QString& fileName, const char* bytes, qint64 size);

} // namespace zel
