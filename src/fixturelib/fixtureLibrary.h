#pragma once
// Fixture types from a fixture library: the definitions of the QLC+ library (".qxf", XML, as the
// Debian package qlcplus-data installs them) and of the Open Fixture Library (".json"), read as
// data and turned into the unit's channel letters. The letters come from one table
// (ChannelKindTable); a channel the table does not name becomes X, which the unit ignores.
//
// Every file is outside input: it is read only up to a size, a nesting depth and a number of
// channels and modes, and an XML file that declares entities is refused, so no file can make the
// program freeze or run out of memory.

#include <QList>
#include <QString>

#include <optional>
#include <span>

namespace zel::fixturelib {

enum class TFormat { Qxf, OpenFixtureLibrary };

// One row of the mapping: a channel kind as a library names it, and the letter it becomes. A
// QLC+ kind is a channel preset ("IntensityRed") or, for a channel without one, its group,
// followed by "/colour" when the channel names a colour ("Intensity/Red"); an Open Fixture
// Library kind is the type of the channel's capability, followed by its colour for
// "ColorIntensity" ("ColorIntensity Red").
struct TChannelKindRow {
    TFormat format;
    const char* kind;
    char letter;
};

std::span<const TChannelKindRow> ChannelKindTable();
// The letter of a kind, 'X' when the table does not name it.
char LetterOfKind(TFormat format, const QString& kind);

inline constexpr char kIgnoredLetter = 'X';
// Bounds on what a file may hold; past them it is refused as it stands.
inline constexpr qint64 kMaxDefinitionBytes = 2 * 1024 * 1024;
inline constexpr int kMaxNesting = 32;
inline constexpr int kMaxModes = 256;
inline constexpr int kMaxChannels = 1024; // channels defined, and channels of one mode

struct TLibraryChannel {
    QString name;
    QString kind; // as the table names it; empty for a channel without a function
    char letter = kIgnoredLetter;
};

struct TLibraryMode {
    QString name;
    QList<TLibraryChannel> channels;
    // Why this mode cannot become a fixture type (too many channels, something the reader does
    // not understand), in the user's language; empty when it can.
    QString refusal;

    // The fixture type's letters, one per channel in channel order.
    QString Letters() const;
};

struct TFixtureDefinition {
    QString maker;
    QString model;
    QList<TLibraryMode> modes;

    // The mode of that name (case ignored), or nullptr.
    const TLibraryMode* Mode(const QString& name) const;
};

// A definition read, or why it could not be (in the user's language).
struct TDefinitionRead {
    std::optional<TFixtureDefinition> definition;
    QString error;
};

// A file by its name: ".json" is read as an Open Fixture Library definition, anything else as a
// QLC+ definition.
TDefinitionRead ReadDefinitionFile(const QString& path);
TDefinitionRead ReadQxf(const QByteArray& bytes);
// makerFallback names the maker when the file does not (an Open Fixture Library fixture keeps it
// in the name of its folder).
TDefinitionRead ReadOpenFixtureJson(const QByteArray& bytes, const QString& makerFallback);

// One definition of the installed library: its maker and model, read from the file's head.
struct TLibraryEntry {
    QString maker;
    QString model;
    QString path;

    QString Title() const { return maker + QLatin1Char(' ') + model; }
};

// Where the library is installed: $ZELR_FIXTURE_LIBRARY when set, else the folder of the Debian
// package qlcplus-data.
QString LibraryFolder();
// Every ".qxf" below folder, by maker then model; files that are not definitions are left out.
QList<TLibraryEntry> ScanLibrary(const QString& folder);
// The entries whose maker and model hold every word of text (case and accents ignored).
QList<TLibraryEntry> SearchLibrary(const QList<TLibraryEntry>& entries, const QString& text);

} // namespace zel::fixturelib
