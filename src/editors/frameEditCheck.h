#pragma once
// "Verificar configuração": every finding of the configuration check, errors first, each with its
// whole sentence; touching one (or Enter on it) opens the editor of the entry it names.

#include "configCheck.h"
#include "frameEdit.h"

class QVBoxLayout;
class TLanguage;
class THeaderBar;

class TfraEditCheck : public TfraEdit {
    Q_OBJECT
public:
    explicit TfraEditCheck(TEditHost& host);

    void Entered() override { RefreshList(); }
    void RefreshList();
    const QList<zelconfig::TConfigFinding>& Findings() const { return FFindings; }
    // Opens the editor of the entry that finding `index` names.
    void OpenFinding(int index);

    // The tables menu's detail line: "Nenhum problema", "1 erro, 2 avisos".
    static QString CountText(const TLanguage& lang, const QList<zelconfig::TConfigFinding>& findings);

private:
    THeaderBar* HeaderList;
    QVBoxLayout* FRows;
    QList<zelconfig::TConfigFinding> FFindings;
};
