#pragma once
// Writes the lines of one entry's changes, each starting with the table, the slot and the name.
// Every line names the bytes of the image it speaks of; a line is written only when one of them
// changed and no earlier line spoke of it, so each changed byte is told once, under the entry it
// belongs to, and nothing that stayed is told at all. What no field covers goes to the entry's
// "outros dados" line at the end.

#include "configDiff.h"
#include "designedText.h"

#include <QBitArray>

#include <initializer_list>

namespace zelconfig {

// The two images and which of their differing bytes a line has told already.
class TDiffAccount {
public:
    TDiffAccount(const zel::ZELDATA& before, const zel::ZELDATA& after);

    const zel::ZELDATA& before;
    const zel::ZELDATA& after;
    bool Changed(int offset) const { return FChanged.testBit(offset); }
    // Takes the changed bytes of the spans that no line has told yet; empty when there are none.
    QList<TByteSpan> Claim(const QList<TByteSpan>& spans);

    // The offset of a member of either image.
    template <typename Member>
    int OffsetOf(const Member& member) const {
        const char* at = reinterpret_cast<const char*>(&member);
        const char* base = reinterpret_cast<const char*>(&after);
        if (at < base || at >= base + sizeof(zel::ZELDATA))
            base = reinterpret_cast<const char*>(&before);
        return int(at - base);
    }

private:
    QBitArray FChanged;
    QBitArray FTold;
};

class TDiffWriter {
public:
    TDiffWriter(TDiffAccount& account, QList<TConfigChange>& out, TConfigTable table, int slot, QString name)
        : FAccount(account), FOut(out), FTable(table), FSlot(slot), FName(std::move(name)) {}

    TDiffAccount& Account() const { return FAccount; }
    // A line about the given bytes, written when one of them changed and is not told yet;
    // answers its index in the list of changes, or -1.
    int Add(const QString& what, const QList<TByteSpan>& spans);
    // More bytes for a line already written (what a move or a removal shifted along with it).
    void Extend(int index, const QList<TByteSpan>& spans);
    // A field shown as text; the raw numbers follow when two values read the same.
    void Field(const QString& caption, const QString& before, const QString& after, TByteSpan span, int rawBefore = -1,
               int rawAfter = -1);
    void Field(const QString& caption, int before, int after, TByteSpan span) {
        Field(caption, QString::number(before), QString::number(after), span);
    }
    void Name(const QString& before, const QString& after, TByteSpan span) {
        Field(zelr::Tr("Nome"), Quoted(before), Quoted(after), span);
    }
    // The changed bytes of the entry's spans that no line told: "outros dados".
    void Rest(const QList<TByteSpan>& entry);
    int Count() const { return FCount; }

    static QString Quoted(const QString& text) { return QLatin1Char('\'') + text + QLatin1Char('\''); }

private:
    TDiffAccount& FAccount;
    QList<TConfigChange>& FOut;
    TConfigTable FTable;
    int FSlot;
    QString FName;
    int FCount = 0;
};

// The span of one member of the image (a field, a record).
template <typename Member>
TByteSpan SpanOf(const TDiffAccount& account, const Member& member) {
    return {account.OffsetOf(member), int(sizeof(Member))};
}

// Whether a table's entries are spoken of in the feminine ("Cor ... adicionada").
bool IsFeminine(TConfigTable table);
QString AddedWord(TConfigTable table);
QString RemovedWord(TConfigTable table);
// The bytes of an entry that no field of the screens shows.
QString OtherBytesWord();
// "Vermelho 255 → 200"; the stored numbers follow when the two values read the same.
QString ChangeText(const QString& caption, const QString& before, const QString& after, int rawBefore = -1,
                   int rawAfter = -1);

void DiffScenes(TDiffAccount& account, QList<TConfigChange>& out);
void DiffSchedulers(TDiffAccount& account, QList<TConfigChange>& out);

} // namespace zelconfig
