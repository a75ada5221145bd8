/*
 * Builds the device menu from the fixed table below, one row per entry, each tied to the edit
 * state it opens. Edit sets the title from whether the host edits a live unit (its ZEL ID) or a
 * backup file (the file's name), then rebuilds the rows. RefreshMenu drops, when not online, every
 * entry not marked withBackup. A click goes through the base class's OpenMenuItem to the row's
 * target state, and the back button ends editing.
 */
#include "frameEditMenu1.h"

#include "classOrvantaZELData.h"
#include "designedText.h"
#include "editHost.h"
#include "itemList.h"

namespace {

// One row of the device menu: text and detail are marked for translation here and pass through
// Lang only when the row is built, and tag is the key that links the row to target.
struct MenuEntry {
    const char* text;
    const char* detail;
    const char* tag;
    int icon;
    TAppEditState target;
    // A backup file holds only the image: most entries act on a live unit. The history is offered
    // there too, so a user with no unit at hand opens any backup and reads the history of every
    // unit this program has known.
    bool withBackup = false;
};

// Rows appear in this order. Tags must differ, since the base class keys the target states by tag.
// Offline, five rows remain: edit, udmx, password, history and reports.
const MenuEntry kEntries[] = {
    {zelr::Mark("Editar tabelas"), zelr::Mark("Tipos de luminária, luminárias, grupos, cores, cenas e agendamentos"),
     "edit", 0, aesMenu2, true},
    {zelr::Mark("Universos DMX"), zelr::Mark("Configuração dos universos DMX"), "udmx", 3, aesUDMX, true},
    {zelr::Mark("Senhas"), zelr::Mark("Alterar as senhas deste Orvanta ZEL"), "password", 14, aesPassword, true},
    {zelr::Mark("Data e hora"), zelr::Mark("Alterar a data e hora"), "datetime", 1, aesDateTime},
    {zelr::Mark("Rede"), zelr::Mark("Alterar a configuração de rede"), "net", 2, aesNet},
    {zelr::Mark("Reiniciar"), zelr::Mark("Reiniciar este Orvanta ZEL"), "restart", 4, aesRestart},
    {zelr::Mark("Backup"), zelr::Mark("Backup de todos os dados deste Orvanta ZEL"), "backup", 5, aesBackup},
    {zelr::Mark("Restaurar backup"), zelr::Mark("Recuperar um backup existente neste Orvanta ZEL"), "restore", 6,
     aesRestore},
    {zelr::Mark("Histórico"), zelr::Mark("Versões guardadas da configuração, para comparar ou restaurar"), "history", 6,
     aesHistory, true},
    {zelr::Mark("Relatórios"), zelr::Mark("Patch, cenas, agendamentos e ajustes em PDF, CSV ou no papel"), "reports", 5,
     aesReports, true},
    {zelr::Mark("ZEL ID"), zelr::Mark("Gerar um novo ID neste Orvanta ZEL"), "id", 13, aesID},
    {zelr::Mark("Teste"), zelr::Mark("Testar os canais DMX das saídas"), "test", 15, aesTestDMX},
    {zelr::Mark("Idioma do ZEL"), zelr::Mark("Alterar o idioma do display deste ZEL"), "lang", 16, aesLanguage},
};

} // namespace

TfraEditMenu1::TfraEditMenu1(TEditHost& host) : TfraEditListBase(host) {
    setObjectName(QStringLiteral("fraEditMenu1"));
}

// Runs on each entry to the page, so the title and the set of rows follow a switch between a live
// unit and a backup.
void TfraEditMenu1::Edit() {
    const TOrvantaZELData& data = Host().Data();
    if (Host().EditingOnline())
        SetTitle(Lang(zelr::Text("Editando:")) + QLatin1Char(' ') + data.ZelID());
    else
        SetTitle(Lang(zelr::Text("Backup:")) + QLatin1Char(' ') + data.BackupFile());
    RefreshMenu();
}

void TfraEditMenu1::RefreshMenu() {
    // Emptied first so a second call does not append the rows twice.
    lst->clear();
    const bool online = Host().EditingOnline();
    for (const MenuEntry& e : kEntries) {
        // For example, offline the "datetime" entry is skipped while "history" stays.
        if (!online && !e.withBackup)
            continue;
        AddMenuItem(e.icon, Lang(QString::fromUtf8(e.text)), Lang(QString::fromUtf8(e.detail)),
                    QString::fromLatin1(e.tag), e.target);
    }
}

void TfraEditMenu1::lstItemClick(QListWidgetItem* item) { OpenMenuItem(item); }

// Back from this menu leaves editing altogether instead of going to another edit state.
void TfraEditMenu1::btReturnClick() { Host().EndEditing(); }
