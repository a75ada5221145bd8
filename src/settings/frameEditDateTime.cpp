/*
 * Shows date and time pickers in the interface's locale and sends the unit either the picked
 * moment, with seconds set to zero, or this computer's clock. A send that succeeds returns to the
 * settings menu; one that fails leaves the screen as it was.
 */
#include "frameEditDateTime.h"

#include "classRC.h"
#include "dateTimeText.h"
#include "designedText.h"
#include "editHost.h"
#include "messageService.h"
#include "sectionTyping.h"
#include "uLanguage.h"
#include "zelClock.h"
#include "zelSession.h"

#include <QDateEdit>
#include <QLabel>
#include <QPushButton>
#include <QTimeEdit>
#include <QVBoxLayout>

#include <initializer_list>

TfraEditDateTime::TfraEditDateTime(TEditHost& host)
    : TfraEditSettings(host, QStringLiteral("fraEditDateTime"), zelr::Text("Data e hora")) {
    lbDate = NewLabel(QStringLiteral("lbDate"), zelr::Text("Data"), "caption");
    edDate = new QDateEdit;
    edDate->setObjectName(QStringLiteral("edDate"));
    edDate->setCalendarPopup(true);
    lbTime = NewLabel(QStringLiteral("lbTime"), zelr::Text("Hora"), "caption");
    edTime = new QTimeEdit;
    edTime->setObjectName(QStringLiteral("edTime"));
    // Both pickers follow the interface language: the date format comes from its locale, while the
    // time always uses one fixed format.
    const QLocale locale = Host().Language().Locale();
    edDate->setLocale(locale);
    edDate->setDisplayFormat(zel::ui::DateFormat(locale));
    edTime->setDisplayFormat(QLatin1String(zel::ui::kTimeFormat));
    zel::ui::TypeOverSections(edDate);
    zel::ui::TypeOverSections(edTime);
    btSend = NewButton(QStringLiteral("btSend"), zelr::Text("Alterar"));
    SetSaveButton(btSend);
    btSendThisDevice = NewButton(QStringLiteral("btSendThisDevice"), zelr::Text("Usar a data do dispositivo"));
    Form()->AddBlock(lbDate);
    Form()->AddToBlock(edDate);
    Form()->AddBlock(lbTime);
    Form()->AddToBlock(edTime);
    for (QWidget* w : std::initializer_list<QWidget*>{btSend, btSendThisDevice})
        Body()->addWidget(w);
    Body()->addStretch(1);

    connect(btSend, &QPushButton::clicked, this, &TfraEditDateTime::btSendClick);
    connect(btSendThisDevice, &QPushButton::clicked, this, &TfraEditDateTime::btSendThisDeviceClick);
}

// Runs on each entry, so the pickers start at the current moment rather than at whatever was typed
// last time.
void TfraEditDateTime::SetCurrentDateTime() {
    Header()->setText(Lang(zelr::Text("Data e hora")));
    const QDateTime now = zel::clock::now();
    edDate->setDate(now.date());
    edTime->setTime(now.time());
}

void TfraEditDateTime::btSendClick() {
    // The field shows "01:5" while minutes are being typed and would read it as 01:05: a time
    // sent to the unit must be the one the user finished typing.
    if (zel::ui::IsHalfTyped(edTime)) {
        edTime->setFocus();
        Host().Messages().ShowMessage(Lang(zelr::Text("Digite a hora completa, como 08:30.")));
        return;
    }
    // The picker's minutes are what the user chose; the seconds start at zero.
    const QTime picked = edTime->time();
    sendMoment(QDateTime(edDate->date(), QTime(picked.hour(), picked.minute(), 0)));
}

// Unlike the picked moment, this one keeps the clock's seconds.
void TfraEditDateTime::btSendThisDeviceClick() { sendMoment(zel::clock::now()); }

void TfraEditDateTime::sendMoment(const QDateTime& moment) {
    const QDate date = moment.date();
    // Qt numbers weekdays from 1 for Monday to 7 for Sunday, and that value goes to the unit as it
    // is. The year goes as its distance from kUnitYearBase, masked to one byte: a year 25 past the
    // base sends 25, and one 256 past wraps to 0.
    const QTime time = moment.time();
    using Byte = zel::rc::Byte;
    // A send that could not be written keeps the screen, so the user sees nothing was set.
    if (!Host().Session().RC().SendDateTime(Byte(time.second()), Byte(time.minute()), Byte(time.hour()),
                                            Byte(date.dayOfWeek()), Byte(date.day()), Byte(date.month()),
                                            Byte((date.year() - zel::rc::kUnitYearBase) & 0xFF)))
        return;
    // Reached only when the unit's clock was written.
    Host().SetAppEditState(aesMenu1);
}
