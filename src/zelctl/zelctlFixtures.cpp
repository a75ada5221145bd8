// fixture-type and fixture-types search: fixture types from a fixture library, for scripts.

#include "designedText.h"
#include "fixtureLibrary.h"
#include "zelctlApp.h"
#include "zelctlOutput.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonObject>

using namespace zel::fixturelib;

namespace zelctl {

namespace {

// Reads a fixture definition file, or ends with a file error: the path followed by the reader's
// own error text.
TFixtureDefinition readDefinition(const QString& path) {
    TDefinitionRead read = ReadDefinitionFile(path);
    if (!read.definition)
        Fail(TExit::FileError, QStringLiteral("%1: %2").arg(path, read.error));
    return *read.definition;
}

// Quotes each mode name and separates them with commas; modes A and B give "A", "B". Used in the
// usage errors below.
QString quotedModeNames(const TFixtureDefinition& definition) {
    QStringList names;
    for (const TLibraryMode& mode : definition.modes)
        names.append(QLatin1Char('"') + mode.name + QLatin1Char('"'));
    return names.join(QStringLiteral(", "));
}

// The mode --mode names; without it, the only mode there is. A definition of several modes with
// no --mode is a usage error that lists them: taking the first would hand a script the letters of
// a mode nobody chose.
const TLibraryMode& chosenMode(const TFixtureDefinition& definition, const QString& wanted) {
    // An empty wanted means --mode was not given. A single mode is returned; with two or more, the
    // command fails and lists them all.
    if (wanted.isEmpty()) {
        if (definition.modes.size() > 1)
            Fail(TExit::Usage, zelr::Tr("a definição tem %1 modos; escolha um com --mode: %2")
                                   .arg(definition.modes.size())
                                   .arg(quotedModeNames(definition)));
        return definition.modes.first();
    }
    // Mode returns null when no mode carries that name. That is a usage error, and the message
    // lists the names that do exist.
    const TLibraryMode* mode = definition.Mode(wanted);
    if (!mode)
        Fail(TExit::Usage,
             zelr::Tr("a definição não tem o modo \"%1\"; modos: %2").arg(wanted, quotedModeNames(definition)));
    return *mode;
}

// A mode with a refusal gets the refusal text instead of letters, so a JSON reader finds exactly
// one of the two keys.
QJsonObject modeJson(const TLibraryMode& mode) {
    QJsonObject object{{QStringLiteral("name"), mode.name}};
    if (mode.refusal.isEmpty())
        object.insert(QStringLiteral("letters"), mode.Letters());
    else
        object.insert(QStringLiteral("refusal"), mode.refusal);
    return object;
}

// The text form of modeJson: "name letters", or "name (refusal)" when the mode is refused.
QString modeSummary(const TLibraryMode& mode) {
    return mode.refusal.isEmpty() ? QStringLiteral("%1 %2").arg(mode.name, mode.Letters())
                                  : QStringLiteral("%1 (%2)").arg(mode.name, mode.refusal);
}

} // namespace

// Reads the definition at args[0] and picks the mode as chosenMode does. A mode that carries a
// refusal is a file error. Plain output is only the mode's letters; JSON adds maker, model, mode
// name and one object per channel.
TExit RunFixtureType(TZelctl& ctl, const QStringList& args) {
    const TFixtureDefinition definition = readDefinition(args[0]);
    const TLibraryMode& mode = chosenMode(definition, ctl.Mode());
    if (!mode.refusal.isEmpty())
        Fail(TExit::FileError, QStringLiteral("%1: %2").arg(args[0], mode.refusal));
    if (!ctl.Json()) {
        PrintLine(mode.Letters());
        return TExit::Ok;
    }
    QJsonArray channels;
    for (const TLibraryChannel& channel : mode.channels)
        channels.append(QJsonObject{{QStringLiteral("name"), channel.name},
                                    {QStringLiteral("kind"), channel.kind},
                                    {QStringLiteral("letter"), QString(QLatin1Char(channel.letter))}});
    PrintJson(QJsonDocument(QJsonObject{{QStringLiteral("maker"), definition.maker},
                                        {QStringLiteral("model"), definition.model},
                                        {QStringLiteral("mode"), mode.name},
                                        {QStringLiteral("letters"), mode.Letters()},
                                        {QStringLiteral("channels"), channels}}));
    return TExit::Ok;
}

// The first argument must be "search". The rest are joined with spaces into the search text, so
// "search moving head" looks for "moving head". A missing library folder is a file error.
TExit RunFixtureTypes(TZelctl& ctl, const QStringList& args) {
    if (args.first() != QLatin1String("search"))
        Fail(TExit::Usage, zelr::Tr("uso: zelctl fixture-types search TEXTO"));
    const QString folder = LibraryFolder();
    if (!QDir(folder).exists())
        Fail(TExit::FileError,
             zelr::Tr("a biblioteca de luminárias não está em %1 (instale o pacote qlcplus-data)").arg(folder));
    const QList<TLibraryEntry> found = SearchLibrary(ScanLibrary(folder), args.mid(1).join(QLatin1Char(' ')));
    QJsonArray list;
    for (const TLibraryEntry& entry : found) {
        // Each match's file is read again to get its modes. A file that cannot be read does not
        // stop the listing: it shows no modes, and the text output prints its error under it.
        const TDefinitionRead read = ReadDefinitionFile(entry.path);
        const QList<TLibraryMode> modes = read.definition ? read.definition->modes : QList<TLibraryMode>();
        // In JSON mode the entries collect in one array, printed once after the loop. Text mode
        // prints each entry as it goes.
        if (ctl.Json()) {
            QJsonArray modeList;
            for (const TLibraryMode& mode : modes)
                modeList.append(modeJson(mode));
            list.append(QJsonObject{{QStringLiteral("maker"), entry.maker},
                                    {QStringLiteral("model"), entry.model},
                                    {QStringLiteral("path"), entry.path},
                                    {QStringLiteral("modes"), modeList}});
            continue;
        }
        PrintLine(QStringLiteral("%1 | %2 | %3").arg(entry.maker, entry.model, entry.path));
        for (const TLibraryMode& mode : modes)
            PrintLine(QStringLiteral("    ") + modeSummary(mode));
        if (!read.definition)
            PrintLine(QStringLiteral("    ") + read.error);
    }
    // With no matches, JSON output is an empty array and text output is nothing.
    if (ctl.Json())
        PrintJson(QJsonDocument(list));
    return TExit::Ok;
}

} // namespace zelctl
