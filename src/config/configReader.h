#pragma once
// A place in the document being imported: its value and its JSON path ("$.scenes[2].name").
// Every rule the import checks fails through here, so each message names where it failed.

#include "zelImage.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QString>

#include <initializer_list>

namespace zelconfig {

struct TImportFailure {
    QString path;
    QString rule;
};

class TNode {
public:
    TNode(QJsonValue value, QString path) : FValue(std::move(value)), FPath(std::move(path)) {}

    const QString& Path() const { return FPath; }
    bool Exists() const { return !FValue.isUndefined(); }
    [[noreturn]] void Fail(const QString& rule) const;

    QJsonObject Object() const;
    TNode operator[](const char* key) const;
    TNode Child(const QString& key) const;
    bool Has(const char* key) const { return Object().contains(QLatin1String(key)); }
    bool IsText() const { return FValue.isString(); }
    // Refuses any key not in the list, so a misspelt field is not silently dropped.
    void OnlyKeys(std::initializer_list<const char*> keys) const;

    int Integer(int lowest, int highest) const;
    zel::Byte ByteValue() const { return static_cast<zel::Byte>(Integer(0, 255)); }
    QString Text() const;
    QJsonArray Array() const;
    // The array's items, between lowest and highest of them.
    QList<TNode> Items(int lowest = 0, int highest = 1 << 30) const;

    // A fixed text of at most width Latin-1 characters; empty is refused when required.
    void WriteText(zel::Byte* field, int width, bool nonEmpty) const;
    // Hex digits of exactly size bytes.
    void WriteHex(zel::Byte* bytes, int size) const;
    // A list of exactly size numbers 0..255.
    void WriteByteList(zel::Byte* bytes, int size) const;

private:
    QJsonValue FValue;
    QString FPath;
};

// A fixed text field, with the whole field under key + "Bytes" when the export carried it.
void ReadTextField(const TNode& owner, const char* key, zel::Byte* field, int width, bool nonEmpty);
template <int N>
void ReadTextField(const TNode& owner, const char* key, zel::Byte (&field)[N], bool nonEmpty) {
    ReadTextField(owner, key, field, N, nonEmpty);
}
// Carried bytes: zero unless the key is there.
template <int N>
void ReadCarried(const TNode& owner, const char* key, zel::Byte (&bytes)[N]) {
    const TNode node = owner[key];
    if (node.Exists())
        node.WriteHex(bytes, N);
    else
        std::fill(bytes, bytes + N, zel::Byte(0));
}

} // namespace zelconfig
