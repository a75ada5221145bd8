// The units the program knows (units, units add, units remove) and the commands run on many of them
// at once (--all, or --units with a list of ZEL IDs): status, backup, set-time, off and play, a
// bounded number of units connected at a time, one line per unit as each ends, a summary, and the
// exit code of the worst failure.

#include "cloudZelId.h"
#include "designedText.h"
#include "fileWriting.h"
#include "historyRecorder.h"
#include "keychainVault.h"
#include "knownUnits.h"
#include "unitFleet.h"
#include "zelctlApp.h"
#include "zelctlOutput.h"
#include "zelctlPassword.h"

#include <QDir>
#include <QEventLoop>
#include <QJsonArray>
#include <QJsonObject>
#include <QTimer>

using namespace zel;
using namespace zel::fleet;

namespace zelctl {

namespace {

// A secret store that does not answer (no desktop session) must not hold a script up for long.
constexpr int kVaultWaitMs = 5000;

// A valid time is shown in the local zone as "yyyy-MM-dd HH:mm". An invalid one, such as a unit
// never seen, prints "-" so its column is never blank.
QString localTime(const QDateTime& time) {
    return time.isValid() ? time.toLocalTime().toString(QStringLiteral("yyyy-MM-dd HH:mm")) : QStringLiteral("-");
}

// The store is returned even when it did not open, after a note with its open error, so listing
// and choosing go on; KnownUnits receives the same pointer either way.
const history::THistoryStore* openStore(TZelctl& ctl) {
    const history::THistoryStore& store = ctl.History().Store();
    if (!store.IsOpen())
        PrintNote(store.OpenError());
    return &store;
}

// Absent values are written in two ways: an invalid lastSeen becomes an empty string, while a
// missing change counter or last version time becomes JSON null.
QJsonObject knownJson(const TKnownUnit& u) {
    return {
        {QStringLiteral("id"), u.zelId},
        {QStringLiteral("name"), u.deviceName},
        {QStringLiteral("address"), u.address},
        {QStringLiteral("cloudId"), u.cloudId},
        {QStringLiteral("lastSeen"), u.lastSeen.isValid() ? u.lastSeen.toString(Qt::ISODate) : QString()},
        {QStringLiteral("versions"), u.versionCount},
        {QStringLiteral("lastChangeCounter"), u.lastChangeCounter ? QJsonValue(*u.lastChangeCounter) : QJsonValue()},
        {QStringLiteral("lastVersion"),
         u.lastVersionTime.isValid() ? QJsonValue(u.lastVersionTime.toString(Qt::ISODate)) : QJsonValue()},
        {QStringLiteral("addedByHand"), u.byHand}};
}

// In JSON mode the array is printed even when it is empty. Only the text mode replaces an empty
// list with the hint.
void listUnits(TZelctl& ctl) {
    const QList<TKnownUnit> units = KnownUnits(openStore(ctl), ctl.Settings());
    if (ctl.Json()) {
        QJsonArray list;
        for (const TKnownUnit& u : units)
            list.append(knownJson(u));
        PrintJson(QJsonDocument(QJsonObject{{QStringLiteral("units"), list}}));
        return;
    }
    if (units.isEmpty()) {
        PrintLine(zelr::Tr("nenhum ZEL conhecido (um login, ou zelctl units add ENDEREÇO)"));
        return;
    }
    PrintLine(zelr::Tr("ZEL ID      nome              alcance             visto por último  versões"));
    for (const TKnownUnit& u : units) {
        // A unit with no address is shown by its relay id instead, prefixed "nimbora:".
        const QString reach = u.address.isEmpty() ? QStringLiteral("nimbora:") + u.cloudId : u.address;
        // Negative field widths pad on the right, so the columns line up left-aligned. The widths
        // are minimums, so a longer reach pushes the later columns over; only the device name is
        // cut, to 16 characters. The version count is right-aligned in 7.
        PrintLine(QStringLiteral("%1  %2  %3  %4  %5%6")
                      .arg(u.zelId.isEmpty() ? QStringLiteral("?") : u.zelId, -10)
                      .arg(u.deviceName.left(16), -16)
                      .arg(reach, -18)
                      .arg(localTime(u.lastSeen), -16)
                      .arg(u.versionCount, 7)
                      .arg(u.byHand ? zelr::Tr("  (adicionado à mão)") : QString()));
    }
}

TUnitAddress addressToAdd(TZelctl& ctl, const QStringList& args) {
    TUnitAddress address{args.value(1).trimmed(), ctl.CloudOption()};
    if (address.host.isEmpty() == address.zelId.isEmpty())
        Fail(TExit::Usage, zelr::Tr("uso: zelctl units add ENDEREÇO, ou zelctl --cloud ZELID units add"));
    if (!address.zelId.isEmpty() && !net::IsCloudZelId(address.zelId))
        Fail(TExit::Usage,
             zelr::Tr("\"%1\" não é um ZEL ID (dez letras e dígitos, começando pela letra a)").arg(address.zelId));
    return address;
}

// ZELR_PASSWORD, when set, is kept for the unit in the desktop's secret store.
void keepPassword(const TKnownUnit& unit) {
    // An unset or empty variable means nothing is stored and no note is printed.
    const QString password = qEnvironmentVariable(kPasswordVariable);
    if (password.isEmpty())
        return;
    TKeychainVault vault;
    bool stored = false;
    bool answered = false;
    QEventLoop loop;
    // Store may call back before returning. The answered flag then skips the loop, since a quit
    // issued before exec does not end it and the loop would wait the whole timeout.
    vault.Store(PasswordKey(unit), password, [&](bool ok) {
        stored = ok;
        answered = true;
        loop.quit();
    });
    if (!answered) {
        // If the store never answers, the timer ends the wait with stored still false, and the
        // note below is printed.
        QTimer::singleShot(kVaultWaitMs, &loop, &QEventLoop::quit);
        loop.exec();
    }
    if (!stored)
        PrintNote(zelr::Tr("a senha não foi guardada: o cofre de senhas do sistema não está disponível"));
}

// "add" still keeps the password when the unit was already on the list; that case only prints a
// note. "remove" needs exactly one name. Any other word or count falls through to the usage
// failure. A settings file that cannot be written gives the FileError exit.
void changeUnits(TZelctl& ctl, const QStringList& args) {
    const QString what = args.value(0);
    try {
        if (what == QLatin1String("add")) {
            const TUnitAddress address = addressToAdd(ctl, args);
            if (!AddUnitByHand(ctl.Settings(), address))
                PrintNote(zelr::Tr("%1 já está na lista").arg(address.host.isEmpty() ? address.zelId : address.host));
            // This unit is built only to carry the key for the password. For a cloud add the host
            // is empty and both ids hold the given ZEL ID.
            TKnownUnit unit;
            unit.address = address.host;
            unit.zelId = unit.cloudId = address.zelId;
            keepPassword(unit);
            return;
        }
        if (what == QLatin1String("remove") && args.size() == 2) {
            if (!RemoveUnitByHand(ctl.Settings(), args[1]))
                Fail(TExit::Usage, zelr::Tr("nenhum ZEL adicionado à mão se chama %1").arg(args[1]));
            return;
        }
    } catch (const TFileError& e) {
        Fail(TExit::FileError, FileErrorText(e, TFileErrorForm::FileFirst));
    }
    Fail(TExit::Usage, zelr::Tr("uso: zelctl units [add ENDEREÇO | --cloud ZELID add | remove NOME]"));
}

// --- Many units ------------------------------------------------------------------------------------

QList<TKnownUnit> chosenUnits(TZelctl& ctl) {
    // --all takes every known unit as listed. Otherwise each given entry is matched in order
    // against the ZEL ID, ignoring case, or the exact address. An entry given twice is chosen
    // twice.
    const QList<TKnownUnit> known = KnownUnits(openStore(ctl), ctl.Settings());
    if (ctl.AllUnits())
        return known;
    QList<TKnownUnit> chosen;
    for (const QString& given : ctl.UnitsOption()) {
        const QString id = net::CleanZelId(given);
        const auto same = [&](const TKnownUnit& u) {
            return u.zelId.compare(id, Qt::CaseInsensitive) == 0 || u.address == id;
        };
        const auto found = std::find_if(known.begin(), known.end(), same);
        if (found != known.end()) {
            chosen.append(*found);
            continue;
        }
        // A ZEL ID the program never saw is reached through the relay.
        if (!net::IsCloudZelId(id))
            Fail(TExit::Usage, zelr::Tr("\"%1\" não é um ZEL ID conhecido (veja zelctl units)").arg(given));
        // The unknown unit carries only its ZEL ID, copied into cloudId so that the job reaches it
        // through the relay.
        TKnownUnit unit;
        unit.zelId = unit.cloudId = id;
        chosen.append(unit);
    }
    return chosen;
}

// The sign is always written: 130 gives "+130 s", 0 gives "+0 s" and -5 gives "-5 s".
QString signedSeconds(qint64 seconds) {
    return (seconds >= 0 ? QStringLiteral("+") : QString()) + QString::number(seconds) + QStringLiteral(" s");
}

// There are three states: no version in the history to compare with, changed, or the same.
QString changedText(const std::optional<bool>& changed) {
    if (!changed)
        return zelr::Tr("sem versão no histórico");
    return *changed ? zelr::Tr("mudou desde a última versão") : zelr::Tr("igual à última versão");
}

// One unit's line: what it is, and how its work ended.
QString resultLine(const TKnownUnit& unit, const TJobResult& result, TAction action) {
    // The ZEL ID the unit reported wins over the known unit's name, so a unit added by address
    // shows its id once it has answered.
    const QString name = result.report.zelId.isEmpty() ? unit.Name() : result.report.zelId;
    if (!result.Ok())
        return zelr::Tr("%1  falhou (%2): %3").arg(name, -10).arg(int(result.code)).arg(result.message);
    const TUnitReport& r = result.report;
    // A negative scene number means nothing is playing. A scene name, when there is one, is
    // appended in quotes.
    QString scene = r.runningScene < 0 ? zelr::Tr("desligado") : zelr::Tr("cena %1").arg(r.runningScene);
    if (!r.runningSceneName.isEmpty())
        scene += QStringLiteral(" \"%1\"").arg(r.runningSceneName);
    // For example: "a123450001  ok  contador 42, cena 3 "Azul", relógio +130 s, mudou desde a
    // última versão".
    QString line = zelr::Tr("%1  ok  contador %2, %3, relógio %4, %5")
                       .arg(name, -10)
                       .arg(r.changeCounter)
                       .arg(scene, signedSeconds(r.clockOffsetSeconds), changedText(r.changedSinceHistory));
    if (r.otherEditor)
        line += zelr::Tr(", outro controle remoto editando");
    // The file written is shown only for a backup run, even if another action left a path in the
    // report.
    if (action == TAction::Backup && !r.backupFile.isEmpty())
        line += QStringLiteral(" → ") + r.backupFile;
    return line;
}

// The fields that need an answer are written only when the unit was online, so an offline unit
// gets id, address, cloudId, ok, code and online. It also gets error when it failed, and
// backupFile whenever one was written.
QJsonObject resultJson(const TKnownUnit& unit, const TJobResult& result) {
    const TUnitReport& r = result.report;
    QJsonObject o{{QStringLiteral("id"), r.zelId.isEmpty() ? unit.zelId : r.zelId},
                  {QStringLiteral("address"), unit.address},
                  {QStringLiteral("cloudId"), unit.cloudId},
                  {QStringLiteral("ok"), result.Ok()},
                  {QStringLiteral("code"), int(result.code)},
                  {QStringLiteral("online"), r.online}};
    if (!result.Ok())
        o.insert(QStringLiteral("error"), result.message);
    if (r.online) {
        o.insert(QStringLiteral("changeCounter"), r.changeCounter);
        o.insert(QStringLiteral("runningScene"), r.runningScene < 0 ? QJsonValue() : QJsonValue(r.runningScene));
        o.insert(QStringLiteral("runningSceneName"), r.runningSceneName);
        o.insert(QStringLiteral("clockOffsetSeconds"), r.clockOffsetSeconds);
        o.insert(QStringLiteral("changedSinceHistory"),
                 r.changedSinceHistory ? QJsonValue(*r.changedSinceHistory) : QJsonValue());
        o.insert(QStringLiteral("otherRemoteEditing"), r.otherEditor);
    }
    if (!r.backupFile.isEmpty())
        o.insert(QStringLiteral("backupFile"), r.backupFile);
    return o;
}

// Every argument is checked here, before any unit is chosen or contacted. A wrong count for the
// command gives that command's usage line, and an unknown command is refused by name.
TJobOrder orderOf(TZelctl& ctl, const QString& command, const QStringList& args) {
    TJobOrder order;
    const auto usage = [&](const QString& form) { Fail(TExit::Usage, zelr::Tr("uso: zelctl --all %1").arg(form)); };
    if (command == QLatin1String("status")) {
        if (!args.isEmpty())
            usage(QStringLiteral("status"));
    } else if (command == QLatin1String("backup")) {
        order.action = TAction::Backup;
        if (args.size() > 1)
            usage(QStringLiteral("backup [FOLDER]"));
        order.backupFolder = args.value(0);
        order.keepUnitPasswords = ctl.KeepPasswords();
        // An empty folder skips this check; a named folder must already exist.
        if (!order.backupFolder.isEmpty() && !QDir(order.backupFolder).exists())
            Fail(TExit::FileError, zelr::Tr("%1: a pasta não existe").arg(order.backupFolder));
    } else if (command == QLatin1String("set-time")) {
        order.action = TAction::SetTime;
        if (args.size() > 1)
            usage(QStringLiteral("set-time [now|ISO]"));
        // "now" is each unit's own moment: a run over many units takes a while.
        if (!args.isEmpty() && args[0] != QLatin1String("now"))
            order.time = ParseUnitTime(args[0]);
    } else if (command == QLatin1String("off")) {
        order.action = TAction::Off;
        if (!args.isEmpty())
            usage(QStringLiteral("off"));
    } else if (command == QLatin1String("play")) {
        order.action = TAction::Play;
        if (args.size() != 1)
            usage(QStringLiteral("play SCENE"));
        order.scene = args[0];
    } else {
        Fail(TExit::Usage,
             zelr::Tr("--all e --units servem a status, backup, set-time, off e play, não a %1").arg(command));
    }
    return order;
}

} // namespace

// Failures leave through Fail, so the only exit returned here is Ok.
TExit RunUnits(TZelctl& ctl, const QStringList& args) {
    if (args.isEmpty())
        listUnits(ctl);
    else
        changeUnits(ctl, args);
    return TExit::Ok;
}

TExit RunOnUnits(TZelctl& ctl, const QString& command, const QStringList& args) {
    // The order is read before the units are chosen, so a usage error is reported even when no
    // unit is known.
    const TJobOrder order = orderOf(ctl, command, args);
    const QList<TKnownUnit> units = chosenUnits(ctl);
    // An empty choice is not a failure: a note and Ok.
    if (units.isEmpty()) {
        PrintNote(zelr::Tr("nenhum ZEL conhecido (um login, ou zelctl units add ENDEREÇO)"));
        return TExit::Ok;
    }
    TKeychainVault vault;
    // The vault passwords are built with the ZELR_PASSWORD value, which may be empty.
    TJobContext context{ctl.DataPath(), &ctl.Settings(), ctl.DefaultPasswords(), &ctl.History(),
                        VaultPasswords(vault, qEnvironmentVariable(kPasswordVariable))};
    TUnitFleet fleet(context);
    fleet.SetMaxAtOnce(ctl.AtOnce());
    QJsonArray list;
    QEventLoop loop;
    // Rows are handled in the order they finish, not the order given. Text lines print at once,
    // while JSON objects are collected for the single document printed at the end. Each result's
    // notes are printed first, prefixed by the unit's name.
    QObject::connect(&fleet, &TUnitFleet::rowFinished, &loop, [&](int row, const TJobResult& result) {
        const TKnownUnit& unit = fleet.Job(row).Unit();
        for (const QString& note : result.notes)
            PrintNote(QStringLiteral("%1: %2").arg(unit.Name(), note));
        if (ctl.Json())
            list.append(resultJson(unit, result));
        else
            PrintLine(resultLine(unit, result, order.action));
    });
    QObject::connect(&fleet, &TUnitFleet::allFinished, &loop, &QEventLoop::quit);
    fleet.Run(units, order);
    // If Run has already ended every job, allFinished was emitted before the loop existed to hear
    // it, and exec would never return.
    if (fleet.IsRunning())
        loop.exec();
    // Elapsed milliseconds become seconds: 12345 ms prints "12.3" in text and 12.345 in JSON.
    const TFleetSummary summary = fleet.Summary();
    if (ctl.Json()) {
        PrintJson(QJsonDocument(QJsonObject{
            {QStringLiteral("units"), list},
            {QStringLiteral("summary"), QJsonObject{{QStringLiteral("total"), summary.total},
                                                    {QStringLiteral("ok"), summary.succeeded},
                                                    {QStringLiteral("failed"), summary.failed},
                                                    {QStringLiteral("worstCode"), int(summary.worst)},
                                                    {QStringLiteral("seconds"), summary.elapsedMs / 1000.0}}}}));
    } else {
        PrintLine(zelr::Tr("%1 ZEL: %2 ok, %3 com falha, em %4 s (até %5 ao mesmo tempo)")
                      .arg(summary.total)
                      .arg(summary.succeeded)
                      .arg(summary.failed)
                      .arg(QString::number(summary.elapsedMs / 1000.0, 'f', 1))
                      .arg(fleet.MaxAtOnce()));
    }
    // The exit code is the worst failure among the units, so one failed unit makes the whole run
    // fail.
    return summary.worst;
}

} // namespace zelctl
