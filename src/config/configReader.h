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
    TNode(QJsonValue value, QString path);

    // Spelt out only when asked: a sound document never needs the path of its fields.
    QString Path() const;
    bool Exists() const { return !FValue.isUndefined(); }
    [[noreturn]] void Fail(const QString& rule) const;

    const QJsonObject& Object() const;
    // The key is a string that outlives the node (a literal, a table's key).
    TNode operator[](const char* key) const;
    TNode Child(const QString& key) const;
    bool Has(const char* key) const { return Object().contains(QLatin1String(key)); }
    bool IsText() const { return FValue.isString(); }
    // Refuses any key not in the list, so a misspelt field is not silently dropped.
    void OnlyKeys(std::initializer_list<const char*> keys) const;
    // Hands each member to take(the key's index in keys, its node), refusing a key not in keys: one
    // pass over a record that gives few of many possible fields, instead of a look-up for each.
    template <typename Take>
    void EachMember(const char* const* keys, int keyCount, Take take) const {
        const QJsonObject& object = Object();
        for (auto it = object.begin(); it != object.end(); ++it) {
            const int index = knownKey(it, keys, keyCount);
            take(index, child(it.value(), {keys[index], 0}));
        }
    }

    int Integer(int lowest, int highest) const;
    zel::Byte ByteValue() const { return static_cast<zel::Byte>(Integer(0, 255)); }
    // A member the document may leave out at its default; no node is made for one left out.
    zel::Byte ByteAt(const char* key, int absent) const;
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
    // One step down from the owner: a key (a string that outlives the node) or an item's index.
    struct TStep {
        const char* key;
        int index;
    };
    static constexpr int kMostSteps = 8;
    TNode child(QJsonValue value, TStep step) const;
    // The index of the member's key in keys; an unknown key fails.
    int knownKey(const QJsonObject::const_iterator& member, const char* const* keys, int keyCount) const;

    // The path is kept as its steps and spelt out only for a message: a document has some hundred
    // thousand fields, and a string for each would cost more than reading them.
    QJsonValue FValue;
    QJsonObject FObject; // FValue's object, taken out once: most nodes are asked for several members
    QString FBase;
    int FStepCount = 0;
    TStep FSteps[kMostSteps]; // the first FStepCount are set
};

// A fixed text field, with the whole field under key + "Bytes" when the export carried it; a text
// that may be empty may be left out.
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
