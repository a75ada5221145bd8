#include "configBounds.h"

#include "designedText.h"

#include <QSet>

#include <cstring>

namespace zelconfig {

namespace {

struct TFrame {
    bool object;
    QString path;
    QSet<QString> keys;
    QString key;   // the key whose value comes next (objects)
    int items = 0; // items begun so far (arrays)
    bool expectKey = false;
};

// The text of a JSON string starting after its opening quote; pos ends after the closing one.
QString readString(const QByteArray& json, qsizetype& pos) {
    QByteArray raw;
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
    return QString::fromUtf8(raw);
}

} // namespace

std::optional<TImportFailure> CheckDocumentBounds(const QByteArray& json) {
    if (json.size() > kMostDocumentBytes)
        return TImportFailure{QStringLiteral("$"), zelr::Tr("o documento tem %1 bytes; uma configuração nunca passa de "
                                                            "%2 MB, e um documento maior não é lido")
                                                       .arg(json.size())
                                                       .arg(kMostDocumentBytes / (1024 * 1024))};
    QList<TFrame> stack;
    // A value begins: in an array it is one more item, counted before anything of it is kept.
    const auto valueBegins = [&]() -> std::optional<TImportFailure> {
        if (stack.isEmpty() || stack.last().object)
            return std::nullopt;
        TFrame& list = stack.last();
        if (++list.items > kMostListItems)
            return TImportFailure{list.path, zelr::Tr("a lista tem mais de %1 itens; nenhuma tabela da configuração "
                                                      "tem tantos")
                                                 .arg(kMostListItems)};
        return std::nullopt;
    };
    const auto childPath = [&]() {
        if (stack.isEmpty())
            return QStringLiteral("$");
        const TFrame& owner = stack.last();
        return owner.object ? owner.path + QLatin1Char('.') + owner.key
                            : owner.path + QStringLiteral("[%1]").arg(owner.items - 1);
    };
    for (qsizetype pos = 0; pos < json.size();) {
        const char c = json[pos];
        if (c == '"') {
            ++pos;
            const bool isKey = !stack.isEmpty() && stack.last().object && stack.last().expectKey;
            if (!isKey) {
                if (auto failure = valueBegins())
                    return failure;
            }
            const QString text = readString(json, pos);
            if (isKey) {
                TFrame& object = stack.last();
                object.expectKey = false;
                if (object.keys.contains(text))
                    return TImportFailure{object.path + QLatin1Char('.') + text,
                                          zelr::Tr("a chave aparece duas vezes neste objeto")};
                object.keys.insert(text);
                object.key = text;
            }
            continue;
        }
        if (c == '{' || c == '[') {
            if (auto failure = valueBegins())
                return failure;
            const QString path = childPath();
            if (stack.size() >= kMostDepth)
                return TImportFailure{path, zelr::Tr("mais de %1 níveis de objetos e listas, um dentro do outro; "
                                                     "nenhum documento de configuração tem tantos")
                                                .arg(kMostDepth)};
            stack.append({c == '{', path, {}, {}, 0, c == '{'});
        } else if (c == '}' || c == ']') {
            if (!stack.isEmpty())
                stack.removeLast();
        } else if (c == ',') {
            if (!stack.isEmpty() && stack.last().object)
                stack.last().expectKey = true;
        } else if (c != ':' && c != ' ' && c != '\n' && c != '\r' && c != '\t') {
            // A number, true, false or null: one value, read to its end.
            if (auto failure = valueBegins())
                return failure;
            while (pos < json.size() && std::strchr(",]} \n\r\t", json[pos]) == nullptr)
                ++pos;
            continue;
        }
        ++pos;
    }
    return std::nullopt;
}

} // namespace zelconfig
