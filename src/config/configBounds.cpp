#include "configBounds.h"

#include "designedText.h"

#include <algorithm>
#include <vector>

namespace zelconfig {

namespace {

// One object or list open at the scanner's place. Nothing is copied out of the text for a sound
// document: a key is the span of its bytes (decoded only when it holds an escape), and the path
// is spelt out only for a message.
struct TFrame {
    bool object;
    std::vector<QByteArray> keys; // the keys given so far (objects)
    QByteArray key;               // the key whose value comes next (objects)
    int items = 0;                // items begun so far (arrays)
    bool expectKey = false;
};

// The UTF-8 text of a JSON string starting after its opening quote; pos ends after the closing
// one. A string without escapes is returned as a span of the document, without a copy.
QByteArray readString(const QByteArray& json, qsizetype& pos) {
    const qsizetype start = pos;
    while (pos < json.size() && json[pos] != '"' && json[pos] != '\\')
        ++pos;
    if (pos >= json.size() || json[pos] == '"')
        return QByteArray::fromRawData(json.constData() + start, (pos++) - start);
    QByteArray raw = json.mid(start, pos - start);
    while (pos < json.size() && json[pos] != '"') {
        if (json[pos] == '\\' && pos + 1 < json.size()) {
            const char e = json[pos + 1];
            pos += 2;
            switch (e) {
            case 'n': raw += '\n'; break;
            case 't': raw += '\t'; break;
            case 'r': raw += '\r'; break;
            case 'b': raw += '\b'; break;
            case 'f': raw += '\f'; break;
            case 'u': {
                bool ok = false;
                const ushort code = json.mid(pos, 4).toUShort(&ok, 16);
                pos += 4;
                raw += QString(QChar(ok ? code : 0xFFFD)).toUtf8();
                break;
            }
            default: raw += e; break;
            }
            continue;
        }
        raw += json[pos++];
    }
    ++pos; // the closing quote
    return raw;
}

// Steps over a string value: only where it ends matters.
void skipString(const QByteArray& json, qsizetype& pos) {
    const char* const text = json.constData();
    while (pos < json.size() && text[pos] != '"')
        pos += text[pos] == '\\' ? 2 : 1;
    ++pos;
}

// The path of the value the innermost frame is at ("$.scenes[2].name"); with the frames all
// closed, "$".
QString pathOf(const std::vector<TFrame>& stack, qsizetype depth) {
    QString path = QStringLiteral("$");
    for (qsizetype i = 0; i < depth; ++i) {
        const TFrame& frame = stack[i];
        if (frame.object)
            path += QLatin1Char('.') + QString::fromUtf8(frame.key);
        else
            path += QStringLiteral("[%1]").arg(frame.items - 1);
    }
    return path;
}

bool endsNumber(char c) { return c == ',' || c == ']' || c == '}' || c == ' ' || c == '\n' || c == '\r' || c == '\t'; }

} // namespace

std::optional<TImportFailure> CheckDocumentBounds(const QByteArray& json) {
    if (json.size() > kMostDocumentBytes)
        return TImportFailure{QStringLiteral("$"), zelr::Tr("o documento tem %1 bytes; uma configuração nunca passa de "
                                                            "%2 MB, e um documento maior não é lido")
                                                       .arg(json.size())
                                                       .arg(kMostDocumentBytes / (1024 * 1024))};
    // The frames are kept for the next object or list at the same depth, with the room their keys
    // took: a full image's document opens some ten thousand of them.
    std::vector<TFrame> stack(kMostDepth);
    int depth = 0;
    // A value begins: in an array it is one more item, counted before anything of it is kept.
    const auto valueBegins = [&]() -> std::optional<TImportFailure> {
        if (depth == 0 || stack[depth - 1].object)
            return std::nullopt;
        TFrame& list = stack[depth - 1];
        if (++list.items > kMostListItems)
            return TImportFailure{pathOf(stack, depth - 1),
                                  zelr::Tr("a lista tem mais de %1 itens; nenhuma tabela da configuração tem tantos")
                                      .arg(kMostListItems)};
        return std::nullopt;
    };
    const char* const text = json.constData();
    for (qsizetype pos = 0; pos < json.size();) {
        const char c = text[pos];
        // The layout's indentation: most of the bytes between values.
        if (c == ' ' || c == '\n') {
            ++pos;
            continue;
        }
        if (c == '"') {
            ++pos;
            const bool isKey = depth > 0 && stack[depth - 1].object && stack[depth - 1].expectKey;
            if (!isKey) {
                if (auto failure = valueBegins())
                    return failure;
                skipString(json, pos);
                continue;
            }
            TFrame& object = stack[depth - 1];
            object.expectKey = false;
            object.key = readString(json, pos);
            if (std::find(object.keys.begin(), object.keys.end(), object.key) != object.keys.end())
                return TImportFailure{pathOf(stack, depth), zelr::Tr("a chave aparece duas vezes neste objeto")};
            object.keys.push_back(object.key);
            continue;
        }
        if (c == '{' || c == '[') {
            if (auto failure = valueBegins())
                return failure;
            if (depth >= kMostDepth)
                return TImportFailure{pathOf(stack, depth),
                                      zelr::Tr("mais de %1 níveis de objetos e listas, um dentro do outro; "
                                               "nenhum documento de configuração tem tantos")
                                          .arg(kMostDepth)};
            TFrame& frame = stack[depth++];
            frame.object = frame.expectKey = c == '{';
            frame.keys.clear();
            frame.items = 0;
        } else if (c == '}' || c == ']') {
            if (depth > 0)
                --depth;
        } else if (c == ',') {
            if (depth > 0 && stack[depth - 1].object)
                stack[depth - 1].expectKey = true;
        } else if (c != ':' && c != '\r' && c != '\t') {
            // A number, true, false or null: one value, read to its end.
            if (auto failure = valueBegins())
                return failure;
            while (pos < json.size() && !endsNumber(text[pos]))
                ++pos;
            continue;
        }
        ++pos;
    }
    return std::nullopt;
}

} // namespace zelconfig
