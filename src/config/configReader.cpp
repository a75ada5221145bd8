/*
 * Reads an imported JSON document through TNode values. Each node keeps its place as a base string
 * plus a few key or index steps, and builds the path text only when a rule fails. It then throws
 * TImportFailure with that path. The accessors check the value's kind, range or size before they
 * return it. The Write methods copy checked text, hex digits or number lists into the image's
 * fixed byte fields. ReadTextField pairs a text field with its optional raw-bytes twin and
 * requires that the two agree.
 */
#include "configReader.h"

#include "designedText.h"
#include "fixedText.h"

#include <QStringBuilder>
#include <QStringList>

#include <algorithm>
#include <cmath>

namespace zelconfig {

namespace {

// The NaN fallback makes a non-number fail every comparison. With floor, 3.0 passes and 3.5 fails.
bool isWholeNumberIn(const QJsonValue& value, int lowest, int highest) {
    const double d = value.toDouble(std::nan(""));
    return value.isDouble() && d == std::floor(d) && d >= lowest && d <= highest;
}

} // namespace

// Base "$" with the steps "scenes", 2 and "name" gives "$.scenes[2].name".
QString TNode::Path() const {
    QString path = FBase;
    for (int i = 0; i < FStepCount; ++i)
        path += FSteps[i].key ? QString(QLatin1Char('.') % QLatin1String(FSteps[i].key))
                              : QString(QLatin1Char('[') % QString::number(FSteps[i].index) % QLatin1Char(']'));
    return path;
}

TNode TNode::child(QJsonValue value, TStep step) const {
    TNode node(std::move(value), FBase);
    // When the parent's steps are full, the child starts from the parent's spelt-out path with no
    // steps. Depth is then unbounded, and a shallow node still copies no string.
    if (FStepCount == kMostSteps) {
        node.FBase = Path();
    } else {
        std::copy_n(FSteps, FStepCount, node.FSteps);
        node.FStepCount = FStepCount;
    }
    node.FSteps[node.FStepCount++] = step;
    return node;
}

// Throws, so none of the callers that follow return after failing.
void TNode::Fail(const QString& rule) const { throw TImportFailure{Path(), rule}; }

// FObject is filled only for an object. Object() fails on any other value before it hands FObject
// out.
TNode::TNode(QJsonValue value, QString path) : FValue(std::move(value)), FBase(std::move(path)) {
    if (FValue.isObject())
        FObject = FValue.toObject();
}

const QJsonObject& TNode::Object() const {
    if (!FValue.isObject())
        Fail(Exists() ? zelr::Tr("deve ser um objeto") : zelr::Tr("falta este campo"));
    return FObject;
}

TNode TNode::operator[](const char* key) const { return child(Object().value(QLatin1String(key)), {key, 0}); }

// A missing key returns absent cast to a byte without checking it. A present value must be a whole
// number from 0 to 255.
zel::Byte TNode::ByteAt(const char* key, int absent) const {
    QJsonValue value = Object().value(QLatin1String(key));
    if (value.isUndefined())
        return static_cast<zel::Byte>(absent);
    return child(std::move(value), {key, 0}).ByteValue();
}

// The key is known only at run time, so the path is built now instead of stored as a step that
// would point into a string that may not outlive the node.
TNode TNode::Child(const QString& key) const {
    return TNode(Object().value(key), QString(Path() % QLatin1Char('.') % key));
}

int TNode::knownKey(const QJsonObject::const_iterator& member, const char* const* keys, int keyCount) const {
    const QString given = member.key();
    for (int i = 0; i < keyCount; ++i)
        if (given == QLatin1String(keys[i]))
            return i;
    // The failure names the unknown member's own path. Fail throws, so no value is returned here.
    TNode(member.value(), QString(Path() % QLatin1Char('.') % given)).Fail(zelr::Tr("campo desconhecido"));
}

void TNode::OnlyKeys(std::initializer_list<const char*> keys) const {
    const QJsonObject& object = Object();
    for (auto it = object.begin(); it != object.end(); ++it)
        knownKey(it, keys.begin(), int(keys.size()));
}

// A missing field, a text, a fraction or a number outside lowest to highest each fail. For
// example, 256 fails for 0 to 255.
int TNode::Integer(int lowest, int highest) const {
    if (!Exists())
        Fail(zelr::Tr("falta este campo"));
    if (!isWholeNumberIn(FValue, lowest, highest))
        Fail(zelr::Tr("deve ser um número inteiro de %1 a %2").arg(lowest).arg(highest));
    return FValue.toInt();
}

QString TNode::Text() const {
    if (!FValue.isString())
        Fail(Exists() ? zelr::Tr("deve ser um texto") : zelr::Tr("falta este campo"));
    return FValue.toString();
}

QJsonArray TNode::Array() const {
    if (!FValue.isArray())
        Fail(Exists() ? zelr::Tr("deve ser uma lista") : zelr::Tr("falta este campo"));
    return FValue.toArray();
}

QList<TNode> TNode::Items(int lowest, int highest) const {
    const QJsonArray array = Array();
    if (array.size() < lowest || array.size() > highest)
        Fail(lowest == highest ? zelr::Tr("a lista deve ter %1 itens").arg(lowest)
                               : zelr::Tr("a lista deve ter de %1 a %2 itens").arg(lowest).arg(highest));
    QList<TNode> items;
    items.reserve(array.size());
    for (qsizetype i = 0; i < array.size(); ++i)
        items.append(child(array.at(i), {nullptr, int(i)}));
    return items;
}

void TNode::WriteText(zel::Byte* field, int width, bool nonEmpty) const {
    const QString text = Text();
    // Length is checked first, in UTF-16 units, then each character. A NUL is refused along with
    // anything above 0xFF.
    if (text.size() > width)
        Fail(zelr::Tr("texto com mais de %1 caracteres").arg(width));
    for (QChar c : text)
        if (c.unicode() == 0 || c.unicode() > 0xFF)
            Fail(zelr::Tr("o texto só pode ter letras do Latin-1 (ISO 8859-1)"));
    if (nonEmpty && text.isEmpty())
        Fail(zelr::Tr("não pode ser vazio"));
    zel::WriteFixedText(text, field, width);
}

void TNode::WriteHex(zel::Byte* bytes, int size) const {
    const QString text = Text();
    static const QString digits = QStringLiteral("0123456789abcdefABCDEF");
    // The text needs exactly 2 × size hex digits before fromHex, so the copy writes exactly size
    // bytes. A size of 2 needs four digits such as "0aFF".
    bool hex = text.size() == 2 * size;
    for (QChar c : text)
        hex = hex && digits.contains(c);
    if (!hex)
        Fail(zelr::Tr("deve ter %1 bytes em hexadecimal (%2 dígitos)").arg(size).arg(2 * size));
    const QByteArray raw = QByteArray::fromHex(text.toLatin1());
    std::copy(raw.begin(), raw.end(), bytes);
}

void TNode::WriteByteList(zel::Byte* bytes, int size) const {
    // Items(size, size) fails on any other count, so every index below size exists.
    const QList<TNode> items = Items(size, size);
    for (int i = 0; i < size; ++i)
        bytes[i] = items[i].ByteValue();
}

void ReadTextField(const TNode& owner, const char* key, zel::Byte* field, int width, bool nonEmpty) {
    const TNode text = owner[key];
    // An optional text that is left out zero-fills the field. A required one goes on to WriteText,
    // which fails when it is missing.
    if (text.Exists() || nonEmpty)
        text.WriteText(field, width, nonEmpty);
    else
        std::fill(field, field + width, zel::Byte(0));
    // The step keeps a pointer into bytesKey, which stays alive until the function returns.
    const QByteArray bytesKey = QByteArray(key) + "Bytes";
    const TNode bytes = owner[bytesKey.constData()];
    if (!bytes.Exists())
        return;
    // The hex overwrites the whole field and must read back as the same text. That text is empty
    // when the text field was left out.
    bytes.WriteHex(field, width);
    if (zel::ReadFixedText(field, width) != (text.Exists() ? text.Text() : QString()))
        bytes.Fail(zelr::Tr("estes bytes não dão o texto de \"%1\"").arg(QLatin1String(key)));
}

} // namespace zelconfig
