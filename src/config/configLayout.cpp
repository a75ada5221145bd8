#include "configLayout.h"

#include <algorithm>
#include <cstdlib>

namespace zelconfig {

namespace {

constexpr int kIndentStep = 2;

// JSON's escapes for what a string may not hold as it is; everything else as UTF-8.
void appendQuoted(QByteArray& out, const QString& text) {
    out += '"';
    for (const char c : text.toUtf8()) {
        switch (c) {
        case '"': out += "\\\""; break;
        case '\\': out += "\\\\"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case '\t': out += "\\t"; break;
        case '\b': out += "\\b"; break;
        case '\f': out += "\\f"; break;
        default:
            if (static_cast<unsigned char>(c) < 0x20)
                out += "\\u00" + QByteArray::number(static_cast<unsigned char>(c), 16).rightJustified(2, '0');
            else
                out += c;
        }
    }
    out += '"';
}

int digitsOf(int number) {
    int digits = number < 0 ? 2 : 1;
    for (int rest = std::abs(number); rest >= 10; rest /= 10)
        ++digits;
    return digits;
}

} // namespace

// Room for a full image's document from the start: growing and copying the lists on the way costs
// more than the writing itself, and pages never written are never taken from the system.
TLayoutBuilder::TLayoutBuilder() {
    FTokens.reserve(1 << 17);
    FPool.reserve(1 << 20);
}

TLayoutBuilder::TToken& TLayoutBuilder::push(TKind kind, QByteArrayView key) {
    TToken token{kind};
    if (!key.isNull()) {
        token.keyAt = int(FPool.size());
        token.keySize = static_cast<unsigned short>(key.size());
        FPool.append(key);
    }
    if (!FOpen.empty()) {
        TToken& owner = FTokens[FOpen.back()];
        ++owner.members;
        owner.holdsRecords = owner.holdsRecords || kind == TKind::Object || kind == TKind::Array;
    }
    FTokens.push_back(token);
    return FTokens.back();
}

void TLayoutBuilder::begin(TKind kind, QByteArrayView key, TLines lines) {
    push(kind, key).eachOnItsLine = lines == TLines::EachMember;
    FOpen.push_back(int(FTokens.size()) - 1);
}

void TLayoutBuilder::Number(QByteArrayView key, int number) {
    TToken& token = push(TKind::Number, key);
    token.value = number;
    token.size = digitsOf(number);
}

void TLayoutBuilder::String(QByteArrayView key, const QString& text) {
    TToken& token = push(TKind::Text, key);
    token.value = int(FPool.size());
    appendQuoted(FPool, text);
    token.size = int(FPool.size()) - token.value;
}

void TLayoutBuilder::End(bool dropEmpty) {
    const int at = FOpen.back();
    FOpen.pop_back();
    TToken& token = FTokens[at];
    if (dropEmpty && token.members == 0) {
        FTokens.pop_back();
        if (!FOpen.empty())
            --FTokens[FOpen.back()].members;
        return;
    }
    // The compact form: brackets, ", " between members, "key": before each.
    int size = 2 + 2 * std::max(0, token.members - 1);
    for (int i = at + 1; i<int(FTokens.size()); i = FTokens[i].end> i ? FTokens[i].end : i + 1)
        size += FTokens[i].size + (FTokens[i].keyAt >= 0 ? FTokens[i].keySize + 4 : 0);
    token.size = size;
    token.end = int(FTokens.size());
}

// Writes the values into one buffer, deciding at each whether it still fits on the line.
class TLayoutWriter {
public:
    using TToken = TLayoutBuilder::TToken;
    using TKind = TLayoutBuilder::TKind;

    explicit TLayoutWriter(const TLayoutBuilder& document) : FTokens(document.FTokens), FPool(document.FPool) {
        // Room for the whole document at once: the layout adds little to the compact form.
        if (!FTokens.empty())
            FOut.reserve(FTokens[0].size + FTokens[0].size / 4 + 64);
    }
    QByteArray Take() { return std::move(FOut); }

    void Value(int at) {
        const TToken& v = FTokens[at];
        if (isScalar(v) || (!v.eachOnItsLine && Column() + v.size + 2 <= kLayoutWidth)) {
            Compact(at);
            return;
        }
        const int indent = FLineIndent;
        const bool object = v.kind == TKind::Object;
        FOut += object ? '{' : '[';
        const bool eachOnItsLine = v.eachOnItsLine || (!object && v.holdsRecords);
        bool first = true;
        for (int i = at + 1; i < v.end; i = next(i)) {
            if (!first)
                FOut += ',';
            if (eachOnItsLine) {
                NewLine(indent + kIndentStep);
                Member(i);
            } else {
                Flowing(i, first, indent + kIndentStep);
            }
            first = false;
        }
        if (eachOnItsLine && !first)
            NewLine(indent);
        FOut += object ? '}' : ']';
    }

private:
    static bool isScalar(const TToken& t) { return t.kind == TKind::Number || t.kind == TKind::Text; }
    int next(int at) const { return isScalar(FTokens[at]) ? at + 1 : FTokens[at].end; }
    int Column() const { return int(FOut.size() - FLineStart); }
    int KeySize(const TToken& t) const { return t.keyAt >= 0 ? t.keySize + 4 : 0; }

    void NewLine(int indent) {
        FOut += '\n';
        FLineStart = FOut.size();
        FOut.append(indent, ' ');
        FLineIndent = indent;
    }

    void Key(const TToken& t) {
        if (t.keyAt < 0)
            return;
        FOut += '"';
        FOut.append(FPool.constData() + t.keyAt, t.keySize);
        FOut += "\": ";
    }

    void Member(int at) {
        Key(FTokens[at]);
        Value(at);
    }

    // A member of a value too long for its line: beside the one before while it fits, else on a
    // line of its own; a list or record too long for any line opens here and breaks in turn.
    void Flowing(int at, bool first, int continuation) {
        const TToken& child = FTokens[at];
        const int size = KeySize(child) + child.size + 1;
        if (Column() + size + 2 <= kLayoutWidth) { // a space before, a comma or closer after, and the owner's
            if (!first)
                FOut += ' ';
        } else if (continuation + size <= kLayoutWidth || isScalar(child) ||
                   Column() + KeySize(child) + 2 > kLayoutWidth) {
            NewLine(continuation);
        } else if (!first) {
            FOut += ' ';
        }
        Member(at);
    }

    void Compact(int at) {
        const TToken& v = FTokens[at];
        if (v.kind == TKind::Number) {
            FOut += QByteArray::number(v.value);
            return;
        }
        if (v.kind == TKind::Text) {
            FOut.append(FPool.constData() + v.value, v.size);
            return;
        }
        const bool object = v.kind == TKind::Object;
        FOut += object ? '{' : '[';
        for (int i = at + 1; i < v.end; i = next(i)) {
            if (i > at + 1)
                FOut += ", ";
            Key(FTokens[i]);
            Compact(i);
        }
        FOut += object ? '}' : ']';
    }

    const std::vector<TToken>& FTokens;
    const QByteArray& FPool;
    QByteArray FOut;
    qsizetype FLineStart = 0;
    int FLineIndent = 0;
};

QByteArray TLayoutBuilder::Write() const {
    TLayoutWriter writer(*this);
    if (!FTokens.empty())
        writer.Value(0);
    QByteArray text = writer.Take();
    text += '\n';
    return text;
}

} // namespace zelconfig
