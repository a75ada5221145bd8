// The one mapping from a library's channel kinds to the unit's letters, and what every reader
// shares: the mode's letters and its bound.

#include "designedText.h"
#include "fixtureLibrary.h"
#include "fixtureReading.h"
#include "zelImage.h"

#include <array>

namespace zel::fixturelib {

namespace {

using enum TFormat;

// Fine (16-bit) halves, colours the unit has no letter for (magenta, yellow, indigo), movement,
// gobos, beam and maintenance channels are not in the table: they become X.
constexpr auto kKinds = std::to_array<TChannelKindRow>({
    {Qxf, "IntensityRed", 'R'},
    {Qxf, "Intensity/Red", 'R'},
    {OpenFixtureLibrary, "ColorIntensity Red", 'R'},
    {Qxf, "IntensityGreen", 'G'},
    {Qxf, "Intensity/Green", 'G'},
    {OpenFixtureLibrary, "ColorIntensity Green", 'G'},
    {Qxf, "IntensityBlue", 'B'},
    {Qxf, "Intensity/Blue", 'B'},
    {OpenFixtureLibrary, "ColorIntensity Blue", 'B'},
    {Qxf, "IntensityWhite", 'W'},
    {Qxf, "Intensity/White", 'W'},
    {OpenFixtureLibrary, "ColorIntensity White", 'W'},
    {OpenFixtureLibrary, "ColorIntensity Warm White", 'W'},
    {OpenFixtureLibrary, "ColorIntensity Cold White", 'W'},
    {Qxf, "IntensityAmber", 'A'},
    {Qxf, "Intensity/Amber", 'A'},
    {OpenFixtureLibrary, "ColorIntensity Amber", 'A'},
    {Qxf, "IntensityUV", 'U'},
    {Qxf, "Intensity/UV", 'U'},
    {OpenFixtureLibrary, "ColorIntensity UV", 'U'},
    {Qxf, "IntensityCyan", 'Y'},
    {Qxf, "Intensity/Cyan", 'Y'},
    {OpenFixtureLibrary, "ColorIntensity Cyan", 'Y'},
    {Qxf, "IntensityLime", 'L'},
    {Qxf, "Intensity/Lime", 'L'},
    {OpenFixtureLibrary, "ColorIntensity Lime", 'L'},
    {Qxf, "IntensityMasterDimmer", 'D'},
    {Qxf, "IntensityDimmer", 'D'},
    {Qxf, "Intensity", 'D'},
    {OpenFixtureLibrary, "Intensity", 'D'},
    {Qxf, "ShutterStrobeSlowFast", 'S'},
    {Qxf, "ShutterStrobeFastSlow", 'S'},
    {Qxf, "Shutter", 'S'},
    {OpenFixtureLibrary, "ShutterStrobe", 'S'},
    {OpenFixtureLibrary, "StrobeSpeed", 'S'},
    {OpenFixtureLibrary, "StrobeDuration", 'S'},
    {Qxf, "Speed", 'V'},
    {OpenFixtureLibrary, "Speed", 'V'},
    {OpenFixtureLibrary, "EffectSpeed", 'V'},
    {Qxf, "Effect", 'E'},
    {Qxf, "ColorMacro", 'E'},
    {OpenFixtureLibrary, "Effect", 'E'},
    {OpenFixtureLibrary, "ColorPreset", 'E'},
});

} // namespace

// Hands out the table itself as a view over static storage, so the span stays valid for the whole
// run and every caller sees the same rows.
std::span<const TChannelKindRow> ChannelKindTable() { return kKinds; }

// Scans the rows in order and returns the first whose format and kind both match, comparing the
// kind exactly, case included. For example, (Qxf, "Intensity") gives 'D', while (Qxf,
// "ColorIntensity Red") gives 'X' because that spelling has only an Open Fixture Library row. An
// empty kind matches no row and also gives 'X'.
char LetterOfKind(TFormat format, const QString& kind) {
    for (const TChannelKindRow& row : kKinds)
        if (row.format == format && kind == QLatin1String(row.kind))
            return row.letter;
    return kIgnoredLetter;
}

// Appends each channel's stored letter, ignored channels included, so the text is exactly as long
// as the mode: red, green, blue and a fine channel give "RGBX".
QString TLibraryMode::Letters() const {
    QString letters;
    for (const TLibraryChannel& channel : channels)
        letters += QLatin1Char(channel.letter);
    return letters;
}

// Returns the first match, so of two modes whose names differ only in case the later one is never
// found. The pointer points into modes and holds only while this definition lives unchanged.
const TLibraryMode* TFixtureDefinition::Mode(const QString& name) const {
    for (const TLibraryMode& mode : modes)
        if (mode.name.compare(name, Qt::CaseInsensitive) == 0)
            return &mode;
    return nullptr;
}

// Each check runs only while refusal is empty, so a reason a reader set earlier (an unknown
// channel, say) is kept rather than overwritten. Ignored 'X' channels count towards the width like
// any other.
void RefuseLongMode(TLibraryMode& mode) {
    if (mode.refusal.isEmpty() && mode.channels.size() > kFixtureTypeChannelsWidth)
        mode.refusal = zelr::Tr("o modo \"%1\" tem %2 canais; um tipo de luminária tem no máximo %3")
                           .arg(mode.name)
                           .arg(mode.channels.size())
                           .arg(kFixtureTypeChannelsWidth);
    if (mode.refusal.isEmpty() && mode.channels.isEmpty())
        mode.refusal = zelr::Tr("o modo \"%1\" não tem canais").arg(mode.name);
}

TDefinitionRead Refused(const QString& why) { return {std::nullopt, why}; }

QString NotADefinition() { return zelr::Tr("o arquivo não é uma definição de luminária"); }

// Picks the reader by the suffix alone, compared without case, so a file with no suffix is read as
// QLC+. For ".json" the maker fallback is the name of the folder that holds the file.
TDefinitionRead ReadDefinitionFile(const QString& path) {
    QByteArray bytes;
    if (QString error = ReadBoundedFile(path, bytes); !error.isEmpty())
        return Refused(error);
    const QFileInfo info(path);
    if (info.suffix().compare(QLatin1String("json"), Qt::CaseInsensitive) == 0)
        return ReadOpenFixtureJson(bytes, info.dir().dirName());
    return ReadQxf(bytes);
}

// Returns an empty string on success. Reading at most one byte past the bound separates a file of
// exactly kMaxDefinitionBytes (accepted) from a longer one (refused) without trusting a size. The
// message rounds the bound down to whole MiB, here 2.
QString ReadBoundedFile(const QString& path, QByteArray& bytes) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return zelr::Tr("não foi possível ler %1: %2").arg(path, file.errorString());
    // A device or a pipe has no size to trust: read one byte past the bound and look.
    bytes = file.read(kMaxDefinitionBytes + 1);
    if (bytes.size() > kMaxDefinitionBytes)
        return zelr::Tr("%1 tem mais de %2 MiB; uma definição de luminária é bem menor")
            .arg(path)
            .arg(kMaxDefinitionBytes / (1024 * 1024));
    return {};
}

} // namespace zel::fixturelib
