#pragma once
// The configuration image as one readable JSON document and back. The document's form is written
// down in docs/configuration-format.md.

#include "passwordDigest.h"
#include "zelImage.h"

#include <QByteArray>
#include <QJsonDocument>
#include <QString>

#include <memory>
#include <optional>

namespace zelconfig {

inline constexpr char kFormatName[] = "zelr-configuration";
// 2: the compact form (one line a record, numbers as references, defaults left out). The first
// form, one value a line, is still read.
inline constexpr int kFormatVersion = 2;
inline constexpr int kFirstFormatVersion = 1;

struct TExportOptions {
    // The password digests are secrets of the unit: only written when the user asks for them.
    bool withPasswordDigests = false;
};

// The document's text (UTF-8).
QByteArray ExportConfiguration(const zel::ZELDATA& image, const TExportOptions& options = {});

struct TImportResult {
    std::unique_ptr<zel::ZELDATA> image; // set only when the whole document was sound
    QString error;                       // "$.colors[2].red: ..." when it was not
    bool ok() const { return image != nullptr; }
};

struct TImportPasswords {
    // A document without password digests gets the digests of the default passwords, as every
    // backup does.
    zel::TDefaultPasswords defaults;
    // Plain passwords given beside the document: their digests are stored whatever it holds.
    std::optional<QString> plainAdmin;
    std::optional<QString> plainExec;
};

// Refuses, naming the field, a document whose image no unit may be given (imageSoundness.h).
TImportResult ImportConfiguration(const QByteArray& json, const TImportPasswords& passwords = {});
TImportResult ImportConfiguration(const QJsonDocument& document, const TImportPasswords& passwords = {});

} // namespace zelconfig
