#pragma once
// Writes the lines of one entry's changes, each starting with the table, the slot and the name.

#include "configDiff.h"
#include "designedText.h"

namespace zelconfig {

class TDiffWriter {
public:
    TDiffWriter(QList<TConfigChange>& out, TConfigTable table, int slot, QString name)
        : FOut(out), FTable(table), FSlot(slot), FName(std::move(name)) {}

    void Add(const QString& what) {
        const QString head =
            FSlot < 0 ? EntryWord(FTable) : QStringLiteral("%1 %2 '%3'").arg(EntryWord(FTable)).arg(FSlot).arg(FName);
        FOut.append({FTable, FSlot, head + QStringLiteral(": ") + what});
        ++FCount;
    }
    void Field(const QString& caption, const QString& before, const QString& after) {
        if (before != after)
            Add(QStringLiteral("%1 %2 -> %3").arg(caption, before, after));
    }
    void Field(const QString& caption, int before, int after) {
        Field(caption, QString::number(before), QString::number(after));
    }
    void Name(const QString& before, const QString& after) { Field(zelr::Tr("Nome"), Quoted(before), Quoted(after)); }
    int Count() const { return FCount; }

    static QString Quoted(const QString& text) { return QLatin1Char('\'') + text + QLatin1Char('\''); }

private:
    QList<TConfigChange>& FOut;
    TConfigTable FTable;
    int FSlot;
    QString FName;
    int FCount = 0;
};

// Whether a table's entries are spoken of in the feminine ("Cor ... adicionada").
bool IsFeminine(TConfigTable table);
QString AddedWord(TConfigTable table);
QString RemovedWord(TConfigTable table);
// For bytes that changed where no field of the screens shows them.
QString UnshownBytesChanged();

void DiffScenes(const zel::ZELDATA& before, const zel::ZELDATA& after, QList<TConfigChange>& out);
void DiffSchedulers(const zel::ZELDATA& before, const zel::ZELDATA& after, QList<TConfigChange>& out);

} // namespace zelconfig
