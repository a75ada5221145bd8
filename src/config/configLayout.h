#pragma once
// The configuration document's own layout. QJsonDocument writes one value per line, sorted by key:
// a full image came to hundreds of thousands of lines, most of them indentation. Here a record
// that fits on a line takes one line, its fields in the order a person reads them, and a longer
// one breaks into a few lines at its lists; tables keep one entry per line, so a change to an
// entry is a change to its line.

#include <QByteArray>
#include <QString>

#include <vector>

namespace zelconfig {

// A JSON value whose members keep the order they were put in.
class TOutValue {
public:
    static TOutValue Number(int number);
    static TOutValue Text(const QString& text);
    static TOutValue Object();
    static TOutValue Array();
    // A list whose items each take a line of their own, however short: a table's entries.
    static TOutValue Table();
    // An object whose members each take a line of their own: the document's sections.
    static TOutValue Sections();

    TOutValue& Put(const char* key, TOutValue value);
    TOutValue& Put(const char* key, int number) { return Put(key, Number(number)); }
    TOutValue& Put(const char* key, const QString& text) { return Put(key, Text(text)); }
    TOutValue& Append(TOutValue item);
    bool IsEmpty() const { return FChildren.empty(); }

private:
    friend class TLayoutWriter;
    enum class TKind { Scalar, Object, Array };

    explicit TOutValue(TKind kind) : FKind(kind) {}
    int CompactSize() const;

    TKind FKind;
    bool FOnePerLine = false;
    QByteArray FScalar;           // a scalar's JSON text
    std::vector<QByteArray> FKeys; // an object's keys, quoted
    std::vector<TOutValue> FChildren;
    mutable int FCompactSize = -1;
};

// The document's text: lines of at most kLayoutWidth characters where a value allows it.
inline constexpr int kLayoutWidth = 120;
QByteArray WriteLayout(const TOutValue& root);

} // namespace zelconfig
