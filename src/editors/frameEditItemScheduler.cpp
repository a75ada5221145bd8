#include "frameEditItemScheduler.h"

#include "classOrvantaZELData.h"
#include "commaText.h"
#include "configModel.h"
#include "designedText.h"
#include "editHost.h"
#include "elidedComboBox.h"
#include "fixedText.h"
#include "nameEdit.h"
#include "nameField.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QToolButton>

#include <algorithm>

using namespace zel;

namespace {

constexpr int kLastDay = 31;
constexpr int kLastMonth = 12;
constexpr int kLastWeekday = 7; // Sunday; Monday is 1
constexpr int kLastHour = 23;
constexpr int kLastMinute = 59;
// What a slot freed by a delete holds: no name, every day, the output switched off at 18:00.
constexpr Byte kBlankSchedulerHour = 18;

// Each list is one translatable text, so a translation keeps the items together; the first item
// is quoted because its blanks belong to it.
const char* const kMonthItems = zelr::Mark("\"* Todos os meses\",Janeiro,Fevereiro,Março,Abril,Maio,Junho,Julho,"
                                           "Agosto,Setembro,Outubro,Novembro,Dezembro");
const char* const kWeekdayItems =
    zelr::Mark("\"* Todos os dias\",Segunda-feira,Terça-feira,Quarta-feira,Quinta-feira,Sexta-feira,Sábado,Domingo");

// Index 0 of the day, month and weekday lists is "every"; index n is the value n.
void selectValue(QComboBox* list, Byte value, int last) { list->setCurrentIndex(value <= last ? value : 0); }
Byte selectedValue(const QComboBox* list) {
    return list->currentIndex() >= 1 ? Byte(list->currentIndex()) : kEveryValue;
}

QSpinBox* newSpin(const QString& name, int last) {
    auto* spin = new QSpinBox;
    spin->setObjectName(name);
    spin->setRange(0, last);
    return spin;
}

QComboBox* newList(const QString& name) {
    auto* list = new TElidedComboBox;
    list->setObjectName(name);
    return list;
}

void blankScheduler(ZELSCHEDULER& s) {
    ClearFixedBytes(s.Name);
    s.Day = kEveryValue;
    s.Month = kEveryValue;
    s.DayOfWeek = kEveryValue;
    s.Hour = kBlankSchedulerHour;
    s.Minute = 0;
    s.Scene = kSceneOff;
    // Spare belongs to the unit and stays as it is.
}

} // namespace

TfraEditItemScheduler::TfraEditItemScheduler(TEditHost& host) : TfraEditItem(host) {
    setObjectName(QStringLiteral("fraEditItemScheduler"));
    SetTitle(Lang(zelr::Text("Agendamento")));
    edName = new TNameEdit;
    edName->setObjectName(QStringLiteral("edName"));
    ui::MakeNameField(edName, kSchedulerNameWidth);
    cbDay = newList(QStringLiteral("cbDay"));
    cbMonth = newList(QStringLiteral("cbMonth"));
    cbDayOfWeek = newList(QStringLiteral("cbDayOfWeek"));
    edHour = newSpin(QStringLiteral("edHour"), kLastHour);
    edMinute = newSpin(QStringLiteral("edMinute"), kLastMinute);
    cbScene = newList(QStringLiteral("cbScene"));
    addLabelled(QStringLiteral("lbName"), zelr::Text("Nome"), edName);
    addLabelled(QStringLiteral("lbDay"), zelr::Text("Dia"), cbDay);
    addLabelled(QStringLiteral("lbMonth"), zelr::Text("Mês"), cbMonth);
    addLabelled(QStringLiteral("lbDayOfWeek"), zelr::Text("Dia da semana"), cbDayOfWeek);
    addLabelled(QStringLiteral("lbHour"), zelr::Text("Hora"), edHour);
    addLabelled(QStringLiteral("lbMinute"), zelr::Text("Minuto"), edMinute);
    addLabelled(QStringLiteral("lbScene"), zelr::Text("Cena"), cbScene);
    connect(edName, &QLineEdit::textChanged, this, &TfraEditItemScheduler::edNameChangeTracking);
}

void TfraEditItemScheduler::addLabelled(const QString& labelName, const QString& caption, QWidget* field) {
    AddField(NewLabel(labelName, caption, "caption"));
    AddField(field);
}

void TfraEditItemScheduler::fillLists() {
    const QString every = Lang(zelr::Text("* Todos os dias"));
    cbDay->clear();
    cbDay->addItem(every);
    for (int day = 1; day <= kLastDay; ++day)
        cbDay->addItem(QString::number(day));
    cbMonth->clear();
    cbMonth->addItems(FromCommaText(Lang(QString::fromUtf8(kMonthItems))));
    cbDayOfWeek->clear();
    cbDayOfWeek->addItems(FromCommaText(Lang(QString::fromUtf8(kWeekdayItems))));
    cbScene->clear();
    cbScene->addItem(Lang(zelr::Text("* Desligar")), int(kSceneOff));
    const ZELSCENE* scenes = Host().Data().Data.ZELScenes;
    for (int slot = 0; slot < kSceneCount; ++slot)
        if (isUsed(scenes[slot]))
            cbScene->addItem(ReadFixedText(scenes[slot].Name), slot);
    for (QComboBox* list : {cbDay, cbMonth, cbDayOfWeek, cbScene})
        list->setCurrentIndex(0);
}

void TfraEditItemScheduler::ClearFields() {
    SetSendRange(zel::kSchedulerPages, aesListScheduler);
    edName->clear();
    btSave->setEnabled(false);
    fillLists();
    edHour->setValue(0);
    edMinute->setValue(0);
}

void TfraEditItemScheduler::FillFields() {
    const ZELSCHEDULER& s = Host().Data().Data.ZELSchedulers[FCurrentId];
    selectValue(cbDay, s.Day, kLastDay);
    selectValue(cbMonth, s.Month, kLastMonth);
    selectValue(cbDayOfWeek, s.DayOfWeek, kLastWeekday);
    // A scene that is not in use (any more) opens as "switch off"; it is kept until the user
    // picks a scene.
    cbScene->setCurrentIndex(std::max(0, cbScene->findData(int(s.Scene))));
    edHour->setValue(s.Hour);
    edMinute->setValue(s.Minute);
    edName->setText(ReadFixedText(s.Name));
}

void TfraEditItemScheduler::edNameChangeTracking() { btSave->setEnabled(!edName->text().trimmed().isEmpty()); }

void TfraEditItemScheduler::Save() {
    ZELSCHEDULER& s = Host().Data().Data.ZELSchedulers[FCurrentId];
    WriteChangedText(edName->text(), s.Name);
    if (FieldChanged(cbScene))
        s.Scene = cbScene->currentIndex() >= 1 ? Byte(cbScene->currentData().toInt()) : kSceneOff;
    if (FieldChanged(edHour))
        s.Hour = Byte(edHour->value());
    if (FieldChanged(edMinute))
        s.Minute = Byte(edMinute->value());
    if (FieldChanged(cbDay))
        s.Day = selectedValue(cbDay);
    if (FieldChanged(cbMonth))
        s.Month = selectedValue(cbMonth);
    if (FieldChanged(cbDayOfWeek))
        s.DayOfWeek = selectedValue(cbDayOfWeek);
}

QString TfraEditItemScheduler::DeleteAsk() { return {}; } // nothing refers to a scheduler

void TfraEditItemScheduler::Delete() {
    // The deleted record bubbles down to the last slot, so every later scheduler moves up one slot
    // and keeps its priority; then the last slot is blanked.
    TOrvantaZELData& data = Host().Data();
    for (int slot = FCurrentId; slot < kSchedulerCount - 1; ++slot)
        data.ReplaceScheduler(slot, slot + 1);
    blankScheduler(data.Data.ZELSchedulers[kSchedulerCount - 1]);
}

QString TfraEditItemScheduler::EntryName() const { return zelconfig::SchedulerName(Host().Data().Data, FCurrentId); }
