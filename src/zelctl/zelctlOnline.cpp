// The sub-commands that talk to a unit: status, scenes, play, off, set-time, backup and restore.

#include "classOrvantaZELData.h"
#include "classRC.h"
#include "configDiff.h"
#include "designedText.h"
#include "fixedText.h"
#include "historyRecorder.h"
#include "imageSoundness.h"
#include "unitCommands.h"
#include "zelctlApp.h"
#include "zelctlFiles.h"
#include "zelctlOutput.h"
#include "zelctlPassword.h"
#include "zelctlUnit.h"

#include <QJsonArray>
#include <QJsonObject>

#include <memory>
#include <variant>

using namespace zel;

namespace zelctl {

namespace {

// Formats the four octets as dotted text, e.g. 192.168.0.10.
QString octets(const TOrvantaZELData::Octets& o) {
    return QStringLiteral("%1.%2.%3.%4").arg(o[0]).arg(o[1]).arg(o[2]).arg(o[3]);
}

// Pads a number to two digits with zeros, so 7 becomes "07".
QString twoDigits(int n) { return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')); }

// The unit's clock as it reports it (years after 2000), whatever it holds.
QString unitClock(const TOrvantaZELData& d) {
    // "20" is put in front of the two-digit year, so a reported year of 26 reads 2026-…
    return QStringLiteral("20%1-%2-%3 %4:%5")
        .arg(twoDigits(d.StatusYear()), twoDigits(d.StatusMonth()), twoDigits(d.StatusDay()), twoDigits(d.StatusHour()),
             twoDigits(d.StatusMinute()));
}

// FindScene gives either a slot or a failure. A failure ends the command exactly as FindScene
// built it.
int sceneSlot(const ZELDATA& image, const QString& scene) {
    const std::variant<int, TFailure> slot = fleet::FindScene(image, scene);
    if (const TFailure* failure = std::get_if<TFailure>(&slot))
        Fail(*failure);
    return std::get<int>(slot);
}

} // namespace

// Empty text or "now" means the current time. Otherwise the text must be an ISO date and time,
// e.g. 2026-12-13T21:30:00, with a year from 2000 to 2255. The result is converted to local time.
QDateTime ParseUnitTime(const QString& text) {
    if (text.isEmpty() || text == QLatin1String("now"))
        return QDateTime::currentDateTime();
    QDateTime time = QDateTime::fromString(text, Qt::ISODate);
    if (!time.isValid())
        Fail(TExit::Usage, zelr::Tr("set-time recebe \"now\" ou uma data e hora como 2026-12-13T21:30:00"));
    if (time.date().year() < 2000 || time.date().year() > 2255)
        Fail(TExit::Usage, zelr::Tr("o relógio do ZEL vai de 2000 a 2255"));
    return time.toLocalTime();
}

// The running scene is the executor slot, or none when it equals kSceneOff. In JSON, none is shown
// as null.
TExit RunStatus(TZelctl& ctl, const QStringList&) {
    TUnitLink& unit = ctl.Unit();
    const TOrvantaZELData& d = unit.Data();
    const int running = d.ExecutorSlot();
    const bool sceneOn = running != kSceneOff;
    if (ctl.Json()) {
        PrintJson(QJsonDocument(QJsonObject{
            {QStringLiteral("id"), d.ZelID()},
            {QStringLiteral("changeCounter"), unit.StatusChangeCounter()},
            {QStringLiteral("clock"), unitClock(d)},
            {QStringLiteral("runningScene"), sceneOn ? QJsonValue(running) : QJsonValue()},
            {QStringLiteral("editMode"), unit.StatusEditMode()},
            {QStringLiteral("otherRemoteEditing"), unit.StatusOtherEditor()},
            {QStringLiteral("usbDrive"), unit.StatusUsbDrive()},
            {QStringLiteral("canEdit"), unit.CanEdit()},
            {QStringLiteral("network"), QJsonObject{{QStringLiteral("ip"), octets(d.IP)},
                                                    {QStringLiteral("mask"), octets(d.Mask)},
                                                    {QStringLiteral("gateway"), octets(d.Gateway)},
                                                    {QStringLiteral("dhcp"), d.DHCPEnabled}}},
        }));
        return TExit::Ok;
    }
    // The edit line tells the unit's own edit mode apart from editing by another remote control.
    const auto yesNo = [](bool b) { return b ? zelr::Tr("sim") : zelr::Tr("não"); };
    PrintLines({
        zelr::Tr("id:                %1").arg(d.ZelID()),
        zelr::Tr("contador:          %1").arg(unit.StatusChangeCounter()),
        zelr::Tr("relógio:           %1").arg(unitClock(d)),
        zelr::Tr("cena em execução:  %1").arg(sceneOn ? QString::number(running) : zelr::Tr("nenhuma (desligado)")),
        zelr::Tr("edição:            %1")
            .arg(unit.StatusEditMode()
                     ? (unit.StatusOtherEditor() ? zelr::Tr("sim, outro controle remoto") : zelr::Tr("sim"))
                     : zelr::Tr("não")),
        zelr::Tr("pen drive:         %1").arg(yesNo(unit.StatusUsbDrive())),
        zelr::Tr("rede:              %1 máscara %2 gateway %3, dhcp %4")
            .arg(octets(d.IP), octets(d.Mask), octets(d.Gateway),
                 d.DHCPEnabled ? zelr::Tr("ligado") : zelr::Tr("desligado")),
        zelr::Tr("login:             %1")
            .arg(unit.CanEdit() ? zelr::Tr("administrador (pode editar)") : zelr::Tr("apenas executar cenas")),
    });
    return TExit::Ok;
}

// Walks every slot from 0 to kSceneCount-1 and skips the unused ones. A scene counts as running
// when its Id, not its slot index, equals the executor slot.
TExit RunScenes(TZelctl& ctl, const QStringList&) {
    TUnitLink& unit = ctl.Unit();
    const ZELDATA& image = unit.CurrentImage();
    const int running = unit.Data().ExecutorSlot();
    QJsonArray list;
    for (int slot = 0; slot < kSceneCount; ++slot) {
        const ZELSCENE& scene = image.ZELScenes[slot];
        if (!isUsed(scene))
            continue;
        const bool isRunning = scene.Id == running;
        const QString name = ReadFixedText(scene.Name);
        if (ctl.Json())
            list.append(QJsonObject{{QStringLiteral("slot"), slot},
                                    {QStringLiteral("name"), name},
                                    {QStringLiteral("running"), isRunning}});
        else
            PrintLine(
                QStringLiteral("%1  %2%3").arg(slot, 3).arg(name, isRunning ? zelr::Tr("  (em execução)") : QString()));
    }
    if (ctl.Json())
        PrintJson(QJsonDocument(QJsonObject{{QStringLiteral("scenes"), list}}));
    return TExit::Ok;
}

// The scene argument is resolved to a slot, but the unit is sent that slot's Id. SendAndConfirm
// takes the sending step, a check on the unit's data that the scene now runs, and the failure for
// when it does not.
TExit RunPlay(TZelctl& ctl, const QStringList& args) {
    TUnitLink& unit = ctl.Unit();
    const ZELDATA& image = unit.CurrentImage();
    const int slot = sceneSlot(image, args[0]);
    const Byte id = image.ZELScenes[slot].Id; // the scene list sends the scene's own number
    unit.SendAndConfirm([&] { return unit.RC().ChangeScene(id); }, [&] { return unit.Data().ExecutorSlot() == id; },
                        fleet::failures::SceneNotStarted(slot));
    return TExit::Ok;
}

// Sends kSceneOff and expects the executor slot to become kSceneOff.
TExit RunOff(TZelctl& ctl, const QStringList&) {
    TUnitLink& unit = ctl.Unit();
    unit.SendAndConfirm([&] { return unit.RC().ChangeScene(kSceneOff); },
                        [&] { return unit.Data().ExecutorSlot() == kSceneOff; }, fleet::failures::OutputNotOff());
    return TExit::Ok;
}

TExit RunSetTime(TZelctl& ctl, const QStringList& args) {
    // A missing argument gives an empty value, which ParseUnitTime treats as now.
    const QDateTime time = ParseUnitTime(args.value(0));
    TUnitLink& unit = ctl.Unit();
    unit.SendAndConfirm([&] { return fleet::SendClock(unit.RC(), time); },
                        [&] { return fleet::ClockShows(unit.Data(), time); }, fleet::failures::ClockNotAccepted());
    return TExit::Ok;
}

// Shared by backup and history export: the default passwords and the keep-passwords option shape
// the bytes.
QByteArray BackupBytes(const TZelctl& ctl, const ZELDATA& image) {
    return fleet::BackupBytes(image, ctl.DefaultPasswords(), ctl.KeepPasswords());
}

TExit RunBackup(TZelctl& ctl, const QStringList& args) {
    TUnitLink& unit = ctl.Unit();
    WriteFileAtomically(args[0], BackupBytes(ctl, unit.CurrentImage()));
    return TExit::Ok;
}

// Order matters: the image's faults are checked first, then the diff preview is printed, then
// confirmation is asked, and only then is anything sent. A fault or a refusal leaves the unit
// untouched.
void ReplaceUnitImage(TZelctl& ctl, const QString& source, const ZELDATA& image, history::TOrigin origin) {
    // Nothing that would leave the unit unreadable or locked goes to it.
    if (const QString faults = DescribeImageFaults(image); !faults.isEmpty())
        Fail(TExit::FileError, QStringLiteral("%1: %2").arg(source, faults));
    // Passwords come from the image only with the backup-passwords option. Otherwise the unit
    // keeps its own.
    const TRestorePasswords passwords =
        ctl.BackupPasswords() ? TRestorePasswords::FromImage : TRestorePasswords::KeepUnits;
    TUnitLink& unit = ctl.Unit();
    const ZELDATA& current = unit.ImageBeforeRestore();
    // The diff works on a copy. When the unit's passwords are kept, they are copied in so the
    // preview shows no password change that will not happen. Restore still gets the given image
    // plus the password choice.
    auto restored = std::make_unique<ZELDATA>(image);
    if (passwords == TRestorePasswords::KeepUnits)
        copyPasswords(current, *restored);
    const zelconfig::TConfigDiff diff = zelconfig::DiffConfigurations(current, *restored);
    PrintLine(QStringLiteral("%1 → %2: %3").arg(source, unit.Data().ZelID(), diff.Summary()));
    PrintLine(passwords == TRestorePasswords::KeepUnits ? zelr::Tr("as senhas do ZEL continuam as dele")
                                                        : zelr::Tr("o ZEL passa a ter as senhas gravadas no backup"));
    // Without --yes, standard input that is not a terminal is a usage error naming revert or
    // restore. Otherwise only "y" or "yes", trimmed and in any case, goes ahead; an empty answer
    // means no.
    if (!ctl.Yes()) {
        if (!StandardInputIsTerminal())
            Fail(TExit::Usage,
                 zelr::Tr("%1 substitui toda a configuração do ZEL: confirme com --yes")
                     .arg(origin == history::TOrigin::Reverted ? QStringLiteral("revert") : QStringLiteral("restore")));
        const QString answer =
            AskLine(zelr::Tr("Substituir toda a configuração de %1? [y/N] ").arg(unit.Data().ZelID()));
        if (answer.trimmed().toLower() != QLatin1String("y") && answer.trimmed().toLower() != QLatin1String("yes"))
            Fail(TExit::Usage, zelr::Tr("não confirmado; nada foi enviado"));
    }
    unit.Restore(image, passwords, origin);
}

TExit RunRestore(TZelctl& ctl, const QStringList& args) {
    // The source may be a backup or a document. A document without digests gets the default
    // passwords before the image is checked and sent.
    ReplaceUnitImage(ctl, args[0], *ReadImageSource(args[0], ctl.DefaultPasswords()), history::TOrigin::Restored);
    return TExit::Ok;
}

} // namespace zelctl
