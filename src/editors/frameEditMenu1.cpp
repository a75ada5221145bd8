#include "frameEditMenu1.h"

#include "classOrvantaZELData.h"
#include "frMain.h"
#include "itemList.h"

#include <iterator>

namespace {

struct MenuEntry {
    const char* text;
    const char* detail;
    const char* tag;
    int icon;
    TAppEditState target;
};

// A backup file holds only the image: the entries after the first three act on a live unit.
constexpr int kEntriesForBackups = 3;
const MenuEntry kEntries[] = {
    {"Editar tabelas", "Tipos de luminária, luminárias, grupos, cores, cenas e agendamentos", "edit", 0, aesMenu2},
    {"Universos DMX", "Configuração dos universos DMX", "udmx", 3, aesUDMX},
    {"Senhas", "Alterar as senhas deste Orvanta ZEL", "password", 14, aesPassword},
    {"Data e hora", "Alterar a data e hora", "datetime", 1, aesDateTime},
    {"Rede", "Alterar a configuração de rede", "net", 2, aesNet},
    {"Reiniciar", "Reiniciar este Orvanta ZEL", "restart", 4, aesRestart},
    {"Backup", "Backup de todos os dados deste Orvanta ZEL", "backup", 5, aesBackup},
    {"Restaurar backup", "Recuperar um backup existente neste Orvanta ZEL", "restore", 6, aesRestore},
    {"ZEL ID", "Gerar um novo ID neste Orvanta ZEL", "id", 13, aesID},
    {"Teste", "Testar os canais DMX das saídas", "test", 15, aesTestDMX},
    {"Idioma do ZEL", "Alterar o idioma do display deste ZEL", "lang", 16, aesLanguage},
};

} // namespace

TfraEditMenu1::TfraEditMenu1(TfrmMain& main) : TfraEditListBase(main) { setObjectName(QStringLiteral("fraEditMenu1")); }

void TfraEditMenu1::Edit() {
    const TOrvantaZELData& data = Main().Data();
    if (Main().EditingOnline())
        SetTitle(Lang(QStringLiteral("Editando:")) + QLatin1Char(' ') + data.ZelID());
    else
        SetTitle(Lang(QStringLiteral("Backup:")) + QLatin1Char(' ') + data.BackupFile());
    RefreshMenu();
}

void TfraEditMenu1::RefreshMenu() {
    lst->clear();
    const int shown = Main().EditingOnline() ? int(std::size(kEntries)) : kEntriesForBackups;
    for (int i = 0; i < shown; ++i) {
        const MenuEntry& e = kEntries[i];
        AddMenuItem(e.icon, Lang(QString::fromUtf8(e.text)), Lang(QString::fromUtf8(e.detail)),
                    QString::fromLatin1(e.tag), e.target);
    }
}

void TfraEditMenu1::lstItemClick(QListWidgetItem* item) { OpenMenuItem(item); }

void TfraEditMenu1::btReturnClick() {
    Main().SetAppState(Main().EditingOnline() ? asConnectedEndEdit : asShowBackupList);
}
