// An Open Fixture Library definition (its fixture JSON): "name", the maker in "manufacturerKey" or
// in the name of the file's folder, "availableChannels" (each with one "capability" or a list of
// "capabilities", each of a "type") and "modes", each with a "name" and its "channels" by key. A
// channel key may be null (a channel without a function) or name a fine channel
// ("fineChannelAliases"); what the program does not understand (matrix channels, switching
// channels) refuses the mode that uses it, saying so.

#include "designedText.h"
#include "fixtureReading.h"

#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace zel::fixturelib {

namespace {

// The kind of a channel: the type of its first capability that does something, with the colour
// of a colour's intensity.
QString channelKind(const QJsonObject& channel) {
    QJsonArray capabilities = channel.value(QLatin1String("capabilities")).toArray();
    if (channel.value(QLatin1String("capability")).isObject())
        capabilities.prepend(channel.value(QLatin1String("capability")));
    for (const QJsonValue& value : capabilities) {
        const QJsonObject capability = value.toObject();
        const QString type = capability.value(QLatin1String("type")).toString();
        if (type.isEmpty() || type == QLatin1String("NoFunction"))
            continue;
        if (type == QLatin1String("ColorIntensity"))
            return type + QLatin1Char(' ') + capability.value(QLatin1String("color")).toString();
        return type;
    }
    return {};
}

struct TChannelTable {
    QHash<QString, TLibraryChannel> byKey;
    QHash<QString, QString> fineOf; // a fine channel's alias, and the channel it belongs to
};

QString readChannels(const QJsonObject& available, TChannelTable& table) {
    if (available.size() > kMaxChannels)
        return zelr::Tr("o arquivo define mais de %1 canais").arg(kMaxChannels);
    for (auto it = available.begin(); it != available.end(); ++it) {
        const QJsonObject channel = it.value().toObject();
        const QString kind = channelKind(channel);
        table.byKey.insert(it.key(), {it.key(), kind, LetterOfKind(TFormat::OpenFixtureLibrary, kind)});
        for (const QJsonValue alias : channel.value(QLatin1String("fineChannelAliases")).toArray())
            table.fineOf.insert(alias.toString(), it.key());
    }
    return {};
}

TLibraryMode readMode(const QJsonObject& object, const TChannelTable& table) {
    TLibraryMode mode{object.value(QLatin1String("name")).toString(), {}, {}};
    const QJsonArray channels = object.value(QLatin1String("channels")).toArray();
    if (channels.size() > kMaxChannels) {
        mode.refusal = zelr::Tr("o modo \"%1\" tem mais de %2 canais").arg(mode.name).arg(kMaxChannels);
        return mode;
    }
    for (const QJsonValue value : channels) {
        if (value.isNull()) {
            mode.channels.append({zelr::Tr("(sem função)"), {}, kIgnoredLetter});
            continue;
        }
        const QString key = value.toString();
        if (!value.isString()) {
            mode.refusal =
                zelr::Tr("o modo \"%1\" usa canais de matriz, que o programa não sabe converter").arg(mode.name);
            break;
        }
        if (const auto found = table.byKey.constFind(key); found != table.byKey.constEnd()) {
            mode.channels.append(*found);
        } else if (table.fineOf.contains(key)) {
            // The unit drives eight bits: the fine half of a 16-bit channel stays unused.
            mode.channels.append({key, QStringLiteral("fine"), kIgnoredLetter});
        } else {
            mode.refusal =
                zelr::Tr("o modo \"%1\" usa o canal \"%2\", que o programa não sabe converter").arg(mode.name, key);
            break;
        }
    }
    RefuseLongMode(mode);
    return mode;
}

} // namespace

TDefinitionRead ReadOpenFixtureJson(const QByteArray& bytes, const QString& makerFallback) {
    if (bytes.size() > kMaxDefinitionBytes)
        return Refused(zelr::Tr("o arquivo é grande demais para uma definição de luminária"));
    // Qt's parser bounds its own nesting and fails on a document nested deeper.
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError)
        return Refused(zelr::Tr("JSON inválido na posição %1: %2").arg(error.offset).arg(error.errorString()));
    const QJsonObject root = document.object();
    const QString model = root.value(QLatin1String("name")).toString().trimmed();
    if (model.isEmpty() || !root.value(QLatin1String("availableChannels")).isObject() ||
        !root.value(QLatin1String("modes")).isArray())
        return Refused(NotADefinition());
    TChannelTable table;
    if (QString refusal = readChannels(root.value(QLatin1String("availableChannels")).toObject(), table);
        !refusal.isEmpty())
        return Refused(refusal);
    const QJsonArray modes = root.value(QLatin1String("modes")).toArray();
    if (modes.isEmpty())
        return Refused(zelr::Tr("a definição não tem nenhum modo"));
    if (modes.size() > kMaxModes)
        return Refused(zelr::Tr("o arquivo define mais de %1 modos").arg(kMaxModes));
    TFixtureDefinition definition;
    definition.maker = root.value(QLatin1String("manufacturerKey")).toString(makerFallback).trimmed();
    definition.model = model;
    for (const QJsonValue mode : modes)
        definition.modes.append(readMode(mode.toObject(), table));
    return {definition, {}};
}

} // namespace zel::fixturelib
