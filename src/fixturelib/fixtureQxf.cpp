// A QLC+ fixture definition: <FixtureDefinition> with its <Manufacturer> and <Model>, every
// <Channel Name=".." Preset=".."> (or with a <Group> and maybe a <Colour>) and every
// <Mode Name=".."> listing <Channel Number="n">channel name</Channel>.

#include "designedText.h"
#include "fixtureReading.h"

#include <QHash>
#include <QXmlStreamReader>

#include <algorithm>

namespace zel::fixturelib {

namespace {

// One channel line of a mode: its Number attribute and the channel name it lists.
struct TModeEntry {
    int number;
    QString channel;
};

// A mode as listed, with its channel names still unresolved. Resolution waits for the end of the
// file, so a mode may name a channel defined after it.
struct TRawMode {
    QString name;
    QList<TModeEntry> entries;
};

// A preset wins. Otherwise the group is used, with "/colour" added only when both group and colour
// are present. Preset "IntensityRed" gives "IntensityRed", group Intensity with colour Red gives
// "Intensity/Red", and neither gives an empty kind, which LetterOfKind maps to X.
QString channelKind(const QString& preset, const QString& group, const QString& colour) {
    if (!preset.isEmpty())
        return preset;
    if (group.isEmpty() || colour.isEmpty())
        return group;
    return group + QLatin1Char('/') + colour;
}

// Orders the entries by Number with a stable sort, so equal numbers keep their file order and
// entries without a number (read as 0) come first. The first name the file never defined refuses
// the mode and stops it there, keeping the channels resolved before that name.
TLibraryMode resolve(const TRawMode& raw, const QHash<QString, TLibraryChannel>& channels) {
    TLibraryMode mode{raw.name, {}, {}};
    QList<TModeEntry> entries = raw.entries;
    std::stable_sort(entries.begin(), entries.end(),
                     [](const TModeEntry& a, const TModeEntry& b) { return a.number < b.number; });
    for (const TModeEntry& entry : entries) {
        const auto found = channels.constFind(entry.channel);
        if (found == channels.constEnd()) {
            mode.refusal =
                zelr::Tr("o modo \"%1\" usa o canal \"%2\", que o arquivo não define").arg(raw.name, entry.channel);
            break;
        }
        mode.channels.append(*found);
    }
    RefuseLongMode(mode);
    return mode;
}

// Reads one document in a single pass, so a reader serves one Read. startElement and endElement
// keep FOpen as the stack of open elements. Channels go into FChannels when their element closes,
// and modes are resolved against them only after the last token.
class TQxfReader {
public:
    explicit TQxfReader(const QByteArray& bytes) : FXml(bytes) {}

    TDefinitionRead Read() {
        while (!FXml.atEnd()) {
            const QXmlStreamReader::TokenType token = FXml.readNext();
            QString refusal;
            if (token == QXmlStreamReader::DTD)
                refusal = dtdRefusal();
            else if (token == QXmlStreamReader::StartElement)
                refusal = startElement();
            else if (token == QXmlStreamReader::EndElement)
                endElement();
            if (!refusal.isEmpty())
                return Refused(refusal);
        }
        // An error with no root seen and only a premature end (an empty input, for instance) means
        // the bytes are no definition at all. Any other error reports the line where the parser
        // stopped.
        if (FXml.hasError())
            return Refused(FRoot || FXml.error() != QXmlStreamReader::PrematureEndOfDocumentError
                               ? zelr::Tr("XML inválido na linha %1: %2").arg(FXml.lineNumber()).arg(FXml.errorString())
                               : NotADefinition());
        if (FDefinition.maker.isEmpty() || FDefinition.model.isEmpty())
            return Refused(NotADefinition());
        if (FModes.isEmpty())
            return Refused(zelr::Tr("a definição não tem nenhum modo"));
        for (const TRawMode& raw : FModes)
            FDefinition.modes.append(resolve(raw, FChannels));
        return {FDefinition, {}};
    }

private:
    // A document type without an internal subset (QLC+ writes "<!DOCTYPE FixtureDefinition>") is
    // harmless; declarations inside one could make entities that expand beyond any bound.
    QString dtdRefusal() const {
        // The '[' test catches an internal subset even when the parser lists no entity declaration
        // from it.
        if (FXml.text().contains(QLatin1Char('[')) || !FXml.entityDeclarations().isEmpty())
            return zelr::Tr("o arquivo declara entidades XML; uma definição de luminária não as usa");
        return {};
    }

    // Elements read whole with readElementText are never pushed on FOpen, because that call also
    // consumes their end tag and endElement never sees it. Every other element is pushed, unknown
    // ones included, so the nesting bound counts them. With 32 elements open, the next start is
    // refused.
    QString startElement() {
        if (FOpen.size() >= kMaxNesting)
            return zelr::Tr("o arquivo tem elementos aninhados demais");
        const QStringView name = FXml.name();
        const QString parent = FOpen.isEmpty() ? QString() : FOpen.last();
        if (FOpen.isEmpty()) {
            if (name != QLatin1String("FixtureDefinition"))
                return NotADefinition();
            FRoot = true;
        } else if (FOpen.size() == 1) {
            if (name == QLatin1String("Manufacturer")) {
                FDefinition.maker = FXml.readElementText().trimmed();
                return {};
            }
            if (name == QLatin1String("Model")) {
                FDefinition.model = FXml.readElementText().trimmed();
                return {};
            }
            if (name == QLatin1String("Channel")) {
                // The counter rises before anything is stored, so the 1025th channel definition is
                // refused.
                if (++FChannelsDefined > kMaxChannels)
                    return zelr::Tr("o arquivo define mais de %1 canais").arg(kMaxChannels);
                // Group and colour start empty for each channel. The channel is stored only when
                // its element closes.
                FChannel = {FXml.attributes().value(QLatin1String("Name")).toString(),
                            FXml.attributes().value(QLatin1String("Preset")).toString(),
                            {},
                            {}};
            } else if (name == QLatin1String("Mode")) {
                if (FModes.size() >= kMaxModes)
                    return zelr::Tr("o arquivo define mais de %1 modos").arg(kMaxModes);
                FModes.append({FXml.attributes().value(QLatin1String("Name")).toString(), {}});
            }
        } else if (FOpen.size() == 2 && parent == QLatin1String("Channel")) {
            if (name == QLatin1String("Group")) {
                FChannel.group = FXml.readElementText().trimmed();
                return {};
            }
            if (name == QLatin1String("Colour")) {
                FChannel.colour = FXml.readElementText().trimmed();
                return {};
            }
        } else if (FOpen.size() == 2 && parent == QLatin1String("Mode") && name == QLatin1String("Channel")) {
            TRawMode& mode = FModes.last();
            if (mode.entries.size() >= kMaxChannels)
                return zelr::Tr("o modo \"%1\" tem mais de %2 canais").arg(mode.name).arg(kMaxChannels);
            // A missing or non-numeric Number reads as 0.
            const int number = FXml.attributes().value(QLatin1String("Number")).toInt();
            mode.entries.append({number, FXml.readElementText().trimmed()});
            return {};
        }
        FOpen.append(name.toString());
        return {};
    }

    void endElement() {
        if (FOpen.isEmpty())
            return;
        const QString closed = FOpen.takeLast();
        // Only a Channel that was a direct child of the root is a definition. It is stored under
        // its name, so a later channel with the same name replaces it.
        if (FOpen.size() == 1 && closed == QLatin1String("Channel")) {
            const QString kind = channelKind(FChannel.preset, FChannel.group, FChannel.colour);
            FChannels.insert(FChannel.name, {FChannel.name, kind, LetterOfKind(TFormat::Qxf, kind)});
        }
    }

    struct TChannelBeingRead {
        QString name;
        QString preset;
        QString group;
        QString colour;
    };

    QXmlStreamReader FXml;
    QStringList FOpen; // names of the elements open, outermost first
    bool FRoot = false;
    TFixtureDefinition FDefinition;
    TChannelBeingRead FChannel;
    QHash<QString, TLibraryChannel> FChannels;
    int FChannelsDefined = 0;
    QList<TRawMode> FModes;
};

} // namespace

// Repeats the size bound for bytes that did not come through ReadBoundedFile.
TDefinitionRead ReadQxf(const QByteArray& bytes) {
    if (bytes.size() > kMaxDefinitionBytes)
        return Refused(zelr::Tr("o arquivo é grande demais para uma definição de luminária"));
    return TQxfReader(bytes).Read();
}

} // namespace zel::fixturelib
