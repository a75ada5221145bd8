/*
 * Builds the tables menu: one row per table in kTables, whose detail is that table's count of
 * entries in use, then a last row for the configuration check, whose detail comes from the check's
 * result. The title is set once in the constructor; the rows are built there and again on each
 * entry, so the counts follow the edits. A click opens the row's state through OpenMenuItem, and
 * back returns to the device menu.
 */
#include "frameEditMenu2.h"

#include "classOrvantaZELData.h"
#include "designedText.h"
#include "editHost.h"
#include "editListTexts.h"
#include "frameEditCheck.h"
#include "itemList.h"

using namespace zel;

namespace {

constexpr int kIconCheck = 17;

struct TableEntry {
    const char* text;
    const char* tag;
    int icon;
    TAppEditState target;
    // Derives the row's detail number from the image; the captureless lambdas below convert to
    // this pointer.
    int (*count)(const ZELDATA&);
};

// Each count is taken afresh on every refresh. The groups row does not read the data: it always
// shows kGroupCount.
const TableEntry kTables[] = {
    {zelr::Mark("Tipos de luminária"), "fixturetypes", 7, aesListFixtureTypes,
     [](const ZELDATA& d) { return usedCount(d.ZELFixtureTypes); }},
    {zelr::Mark("Luminárias"), "fixtures", 8, aesListFixtures,
     [](const ZELDATA& d) { return usedCount(d.ZELFixtures); }},
    // Every group exists, named or not.
    {zelr::Mark("Grupos de luminárias"), "groups", 9, aesListGroups, [](const ZELDATA&) { return kGroupCount; }},
    {zelr::Mark("Cores"), "colors", 10, aesListColors, [](const ZELDATA& d) { return usedCount(d.ZELColors); }},
    {zelr::Mark("Cenas"), "scenes", 11, aesListScenes, [](const ZELDATA& d) { return usedCount(d.ZELScenes); }},
    {zelr::Mark("Agendamentos"), "scheduler", 12, aesListScheduler,
     [](const ZELDATA& d) { return usedCount(d.ZELSchedulers); }},
};

} // namespace

TfraEditMenu2::TfraEditMenu2(TEditHost& host) : TfraEditListBase(host) {
    setObjectName(QStringLiteral("fraEditMenu2"));
    // Set once, since unlike the device menu's title it depends on nothing in the data.
    SetTitle(Lang(zelr::Text("Tabelas")));
    RefreshMenu();
}

void TfraEditMenu2::RefreshMenu() {
    lst->clear();
    const ZELDATA& data = Host().Data().Data;
    for (const TableEntry& e : kTables)
        AddMenuItem(e.icon, Lang(QString::fromUtf8(e.text)), editors::CountText(Host().Language(), e.count(data)),
                    QString::fromLatin1(e.tag), e.target);
    // Always the last row, after the tables; its detail is the result of CheckConfiguration on the
    // same data, passed to TfraEditCheck::CountText.
    AddMenuItem(kIconCheck, Lang(zelr::Text("Verificar configuração")),
                TfraEditCheck::CountText(Host().Language(), zelconfig::CheckConfiguration(data)),
                QStringLiteral("check"), aesCheckConfig);
}

void TfraEditMenu2::lstItemClick(QListWidgetItem* item) { OpenMenuItem(item); }

void TfraEditMenu2::btReturnClick() { Host().SetAppEditState(aesMenu1); }
