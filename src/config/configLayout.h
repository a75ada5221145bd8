#pragma once
// The configuration document's own layout. QJsonDocument writes one value per line, sorted by key:
// a full image came to hundreds of thousands of lines, most of them indentation. Here a record
// that fits on a line takes one line, its fields in the order a person reads them, and a longer
// one breaks into a few lines at its lists; tables keep one entry per line, so a change to an
// entry is a change to its line.

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <vector>

namespace zelconfig {

// The document's text: lines of at most kLayoutWidth characters where a value allows it.
inline constexpr int kLayoutWidth = 120;

// Builds the document value by value, in the order written, into one flat list (a full image has
// some hundred thousand values: one allocation each would cost more than the rest of the work).
// A key is given for a member of an object and left out (null) for an item of a list.
class TLayoutBuilder {
public:
    TLayoutBuilder();

    // Each member (item) on a line of its own however short: the document's sections, a table's
    // entries. Otherwise a value stays on one line when it fits.
    enum class TLines { Fit, EachMember };

    void BeginObject(QByteArrayView key = {}, TLines lines = TLines::Fit) { begin(TKind::Object, key, lines); }
    void BeginArray(QByteArrayView key = {}, TLines lines = TLines::Fit) { begin(TKind::Array, key, lines); }
    // Ends the innermost object or list; an empty one is taken out again when dropEmpty.
    void End(bool dropEmpty = false);
    void Number(QByteArrayView key, int number);
    void Number(int number) { Number({}, number); }
    void String(QByteArrayView key, const QString& text);
    void String(const QString& text) { String({}, text); }

    QByteArray Write() const;

private:
    friend class TLayoutWriter;
    enum class TKind : unsigned char { Number, Text, Object, Array };

    struct TToken {
        TKind kind;
        bool eachOnItsLine = false;
        bool holdsRecords = false; // a list or record with a list or record in it
        unsigned short keySize = 0;
        int keyAt = -1;  // in FPool; -1: no key
        int value = 0;   // a number, or where a text's JSON form starts in FPool
        int size = 0;    // the compact form's size (a text's, a whole object's or list's)
        int end = 0;     // an object's or list's: the index after its last member
        int members = 0; // while open: members so far
    };

    void begin(TKind kind, QByteArrayView key, TLines lines);
    // Puts a value's key and counts it into the open object or list.
    TToken& push(TKind kind, QByteArrayView key);

    std::vector<TToken> FTokens;
    std::vector<int> FOpen; // indices of the objects and lists not yet ended
    QByteArray FPool;       // keys and texts
};

} // namespace zelconfig
