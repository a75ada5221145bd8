#include "configLayout.h"

#include <algorithm>

namespace zelconfig {

namespace {

constexpr int kIndentStep = 2;

// JSON's escapes for what a string may not hold as it is; everything else as UTF-8.
QByteArray quoted(const QString& text) {
    QByteArray out;
    out.reserve(text.size() + 2);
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
    return out;
}

} // namespace

TOutValue TOutValue::Number(int number) {
    TOutValue v(TKind::Scalar);
    v.FScalar = QByteArray::number(number);
    return v;
}

TOutValue TOutValue::Text(const QString& text) {
    TOutValue v(TKind::Scalar);
    v.FScalar = quoted(text);
    return v;
}

TOutValue TOutValue::Object() { return TOutValue(TKind::Object); }
TOutValue TOutValue::Array() { return TOutValue(TKind::Array); }

TOutValue TOutValue::Table() {
    TOutValue v(TKind::Array);
    v.FOnePerLine = true;
    return v;
}

TOutValue TOutValue::Sections() {
    TOutValue v(TKind::Object);
    v.FOnePerLine = true;
    return v;
}

TOutValue& TOutValue::Put(const char* key, TOutValue value) {
    FKeys.push_back(quoted(QLatin1String(key)));
    FChildren.push_back(std::move(value));
    return *this;
}

TOutValue& TOutValue::Append(TOutValue item) {
    FChildren.push_back(std::move(item));
    return *this;
}

int TOutValue::CompactSize() const {
    if (FCompactSize >= 0)
        return FCompactSize;
    if (FKind == TKind::Scalar)
        return FCompactSize = int(FScalar.size());
    int size = 2 + 2 * std::max(0, int(FChildren.size()) - 1);
    for (size_t i = 0; i < FChildren.size(); ++i)
        size += FChildren[i].CompactSize() + (FKind == TKind::Object ? int(FKeys[i].size()) + 2 : 0);
    return FCompactSize = size;
}

// Writes values into one buffer, deciding at each value whether it still fits on the line.
class TLayoutWriter {
public:
    QByteArray Take() { return std::move(FOut); }

    void Value(const TOutValue& v) {
        // A text or number never breaks; a record or list that fits stays on its line.
        if (v.FKind == TOutValue::TKind::Scalar || (!v.FOnePerLine && Column() + v.CompactSize() + 2 <= kLayoutWidth)) {
            Compact(v);
            return;
        }
        const int indent = FLineIndent;
        const bool object = v.FKind == TOutValue::TKind::Object;
        const bool itemsAreRecords = std::any_of(v.FChildren.begin(), v.FChildren.end(),
                                                 [](const TOutValue& c) { return c.FKind != TOutValue::TKind::Scalar; });
        FOut += object ? '{' : '[';
        if (v.FOnePerLine || (!object && itemsAreRecords)) {
            for (size_t i = 0; i < v.FChildren.size(); ++i) {
                if (i > 0)
                    FOut += ',';
                NewLine(indent + kIndentStep);
                Member(v, i);
            }
            if (!v.FChildren.empty())
                NewLine(indent);
        } else {
            for (size_t i = 0; i < v.FChildren.size(); ++i) {
                if (i > 0)
                    FOut += ',';
                Flowing(v, i, indent + kIndentStep);
            }
        }
        FOut += object ? '}' : ']';
    }

private:
    int Column() const { return int(FOut.size() - FLineStart); }

    void NewLine(int indent) {
        FOut += '\n';
        FLineStart = FOut.size();
        FOut.append(indent, ' ');
        FLineIndent = indent;
    }

    int KeySize(const TOutValue& owner, size_t i) const {
        return owner.FKind == TOutValue::TKind::Object ? int(owner.FKeys[i].size()) + 2 : 0;
    }

    void Member(const TOutValue& owner, size_t i) {
        if (owner.FKind == TOutValue::TKind::Object) {
            FOut += owner.FKeys[i];
            FOut += ": ";
        }
        Value(owner.FChildren[i]);
    }

    // A member of a value too long for its line: beside the one before while it fits, else on a
    // line of its own; a list or record too long for any line opens here and breaks in turn.
    void Flowing(const TOutValue& owner, size_t i, int continuation) {
        const TOutValue& child = owner.FChildren[i];
        const int size = KeySize(owner, i) + child.CompactSize() + 1;
        const bool first = i == 0;
        if (Column() + size + 1 <= kLayoutWidth) {
            if (!first)
                FOut += ' ';
        } else if (continuation + size <= kLayoutWidth || child.FKind == TOutValue::TKind::Scalar ||
                   Column() + KeySize(owner, i) + 2 > kLayoutWidth) {
            NewLine(continuation);
        } else if (!first) {
            FOut += ' ';
        }
        Member(owner, i);
    }

    void Compact(const TOutValue& v) {
        if (v.FKind == TOutValue::TKind::Scalar) {
            FOut += v.FScalar;
            return;
        }
        const bool object = v.FKind == TOutValue::TKind::Object;
        FOut += object ? '{' : '[';
        for (size_t i = 0; i < v.FChildren.size(); ++i) {
            if (i > 0)
                FOut += ", ";
            if (object) {
                FOut += v.FKeys[i];
                FOut += ": ";
            }
            Compact(v.FChildren[i]);
        }
        FOut += object ? '}' : ']';
    }

    QByteArray FOut;
    qsizetype FLineStart = 0;
    int FLineIndent = 0;
};

QByteArray WriteLayout(const TOutValue& root) {
    TLayoutWriter writer;
    writer.Value(root);
    QByteArray text = writer.Take();
    text += '\n';
    return text;
}

} // namespace zelconfig
