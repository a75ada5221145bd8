// The index of the installed library: the maker and model of every definition, read from the
// head of each file only, so that listing some 1,350 files stays quick.

#include "fixtureReading.h"
#include "searchFolding.h"

#include <QDirIterator>
#include <QXmlStreamReader>

#include <algorithm>

namespace zel::fixturelib {

namespace {

// QLC+ writes the maker and model right after the short <Creator> block.
constexpr qint64 kHeadBytes = 8 * 1024;

// Walks the first 8 KiB as XML, with depth counting the elements opened and not yet closed.
// Manufacturer and Model are read whole by readElementText, which also consumes their end tags, so
// they never raise depth. The walk stops once both are known, at the first top-level Channel, or
// when the cut-off text ends or errs. A file whose root is not FixtureDefinition, or that still
// lacks either value, gives nullopt.
std::optional<TLibraryEntry> readHead(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    QXmlStreamReader xml(file.read(kHeadBytes));
    TLibraryEntry entry{{}, {}, path};
    int depth = 0;
    while (!xml.atEnd() && (entry.maker.isEmpty() || entry.model.isEmpty())) {
        const QXmlStreamReader::TokenType token = xml.readNext();
        if (token == QXmlStreamReader::EndElement) {
            --depth;
        } else if (token == QXmlStreamReader::StartElement) {
            if (depth == 0 && xml.name() != QLatin1String("FixtureDefinition"))
                return std::nullopt;
            if (depth == 1 && xml.name() == QLatin1String("Manufacturer"))
                entry.maker = xml.readElementText().trimmed();
            else if (depth == 1 && xml.name() == QLatin1String("Model"))
                entry.model = xml.readElementText().trimmed();
            else if (depth == 1 && xml.name() == QLatin1String("Channel"))
                break; // the head is over
            else
                ++depth;
        }
    }
    if (entry.maker.isEmpty() || entry.model.isEmpty())
        return std::nullopt;
    return entry;
}

} // namespace

// An empty variable counts as unset.
QString LibraryFolder() {
    const QString chosen = qEnvironmentVariable("ZELR_FIXTURE_LIBRARY");
    return chosen.isEmpty() ? QStringLiteral("/usr/share/qlcplus/fixtures") : chosen;
}

// Searches the folder and every subfolder, skipping any file readHead rejects. The sort compares
// makers, then models, without case; std::sort is not stable, so entries with the same maker and
// model may come out in either order.
QList<TLibraryEntry> ScanLibrary(const QString& folder) {
    QList<TLibraryEntry> entries;
    QDirIterator files(folder, {QStringLiteral("*.qxf")}, QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext())
        if (std::optional<TLibraryEntry> entry = readHead(files.next()))
            entries.append(*entry);
    std::sort(entries.begin(), entries.end(), [](const TLibraryEntry& a, const TLibraryEntry& b) {
        const int byMaker = a.maker.compare(b.maker, Qt::CaseInsensitive);
        return byMaker != 0 ? byMaker < 0 : a.model.compare(b.model, Qt::CaseInsensitive) < 0;
    });
    return entries;
}

// Keeps the order of entries, so a search over a sorted list stays sorted. The match runs on
// Title, which is the maker and model joined by a space.
QList<TLibraryEntry> SearchLibrary(const QList<TLibraryEntry>& entries, const QString& text) {
    QList<TLibraryEntry> found;
    for (const TLibraryEntry& entry : entries)
        if (MatchesEveryWord(entry.Title(), text))
            found.append(entry);
    return found;
}

} // namespace zel::fixturelib
