// The history of the units' images: the versions of a unit, what one changed, one written as a
// backup, and one put back on its unit (revert).

#include "classOrvantaZELData.h"
#include "designedText.h"
#include "historyRecorder.h"
#include "zelctlApp.h"
#include "zelctlFiles.h"
#include "zelctlOutput.h"
#include "zelctlUnit.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QLocale>

using namespace zel;
using namespace zel::history;

namespace zelctl {

namespace {

// Uses the history recorder's store. A store that is not open ends the command with a file error
// carrying the store's open error.
THistoryStore& openHistory(TZelctl& ctl) {
    THistoryStore& store = ctl.History().Store();
    if (!store.IsOpen())
        Fail(TExit::FileError, store.OpenError());
    return store;
}

// A fixed pattern in local time, so the text does not change with the system locale.
QString localTime(const QDateTime& time) { return time.toLocalTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")); }

// The C locale keeps the decimal point fixed. SI units with one decimal turn 1500000 bytes into
// "1.5 MB".
QString roomText(qint64 bytes) { return QLocale::c().formattedDataSize(bytes, 1, QLocale::DataSizeSIFormat); }

// A version with an empty summary is shown with the first-version text.
QString summaryText(const TVersionEntry& v) {
    return v.summary.isEmpty() ? zelr::Tr("primeira versão guardada") : v.summary;
}

// Accepts only positive whole numbers. "0", "-3" or "abc" are usage errors that point to zelctl
// history.
qint64 versionNumber(const QString& text) {
    bool isNumber = false;
    const qint64 id = text.toLongLong(&isNumber);
    if (!isNumber || id <= 0)
        Fail(TExit::Usage, zelr::Tr("\"%1\" não é o número de uma versão (veja zelctl history)").arg(text));
    return id;
}

// A number that parses but is not in the store is also a usage error.
TVersionEntry versionOf(const THistoryStore& store, const QString& text) {
    const std::optional<TVersionEntry> v = store.Version(versionNumber(text));
    if (!v)
        Fail(TExit::Usage, zelr::Tr("o histórico não tem a versão %1").arg(text));
    return *v;
}

// The version entry can exist while its image fails to load. That case is a file error with the
// store's last error.
std::unique_ptr<ZELDATA> imageOf(const THistoryStore& store, const TVersionEntry& v) {
    auto image = store.LoadImage(v.id);
    if (!image)
        Fail(TExit::FileError, store.LastError());
    return image;
}

// lastSeen is written in ISO form. versions is the unit's count of stored versions.
QJsonObject unitJson(const TUnitEntry& u) {
    return {{QStringLiteral("id"), u.zelId},
            {QStringLiteral("name"), u.deviceName},
            {QStringLiteral("lastAddress"), u.lastAddress},
            {QStringLiteral("lastCloudId"), u.lastCloudId},
            {QStringLiteral("lastSeen"), u.lastSeen.toString(Qt::ISODate)},
            {QStringLiteral("versions"), u.versionCount}};
}

// The ZEL ID the history is asked about: a ZEL ID given, --cloud's, or the unit last reached at --host.
QString askedUnit(TZelctl& ctl, const THistoryStore& store, const QString& given) {
    // Precedence is the given ZEL ID, then --cloud, then the first unit whose last address equals
    // --host.
    if (!given.isEmpty())
        return given;
    if (!ctl.CloudOption().isEmpty())
        return ctl.CloudOption();
    const QString host = ctl.HostOption();
    for (const TUnitEntry& u : store.Units())
        if (u.lastAddress == host)
            return u.zelId;
    // No unit last seen at that host is a usage error.
    Fail(TExit::Usage, zelr::Tr("o histórico não tem ZEL visto em %1").arg(host));
}

// JSON output gives the store's file name, bytes used and all units. Text output gives one line
// per unit, then a line with the file and its size on disk.
void listUnits(TZelctl& ctl, const THistoryStore& store) {
    const QList<TUnitEntry> units = store.Units();
    if (ctl.Json()) {
        QJsonArray list;
        for (const TUnitEntry& u : units)
            list.append(unitJson(u));
        PrintJson(QJsonDocument(QJsonObject{{QStringLiteral("file"), store.FileName()},
                                            {QStringLiteral("roomUsed"), store.RoomUsed()},
                                            {QStringLiteral("units"), list}}));
        return;
    }
    for (const TUnitEntry& u : units)
        PrintLine(zelr::Tr("%1  %2  %3 versões, a última vista em %4 %5")
                      .arg(u.zelId, u.deviceName)
                      .arg(u.versionCount)
                      .arg(localTime(u.lastSeen), u.lastAddress.isEmpty() ? u.lastCloudId : u.lastAddress));
    PrintLine(zelr::Tr("%1: %2 em disco").arg(store.FileName(), roomText(store.RoomUsed())));
}

void listVersions(TZelctl& ctl, const THistoryStore& store, const QString& zelId) {
    const std::optional<TUnitEntry> unit = store.Unit(zelId);
    // A ZEL ID the store has no entry for is a usage error, checked before its versions are read.
    if (!unit)
        Fail(TExit::Usage, zelr::Tr("o histórico não tem versões do ZEL %1").arg(zelId));
    const QList<TVersionEntry> versions = store.Versions(zelId);
    if (ctl.Json()) {
        QJsonArray list;
        for (const TVersionEntry& v : versions)
            list.append(QJsonObject{{QStringLiteral("version"), v.id},
                                    {QStringLiteral("time"), v.time.toString(Qt::ISODate)},
                                    {QStringLiteral("changeCounter"), v.changeCounter},
                                    {QStringLiteral("origin"), OriginKey(v.origin)},
                                    {QStringLiteral("summary"), v.summary}});
        PrintJson(QJsonDocument(QJsonObject{{QStringLiteral("unit"), unitJson(*unit)},
                                            {QStringLiteral("roomUsed"), store.RoomUsed()},
                                            {QStringLiteral("versions"), list}}));
        return;
    }
    // Text columns: the id right-aligned in 5 characters, then the counter text left-aligned and
    // padded to 12 (a negative width pads on the right).
    for (const TVersionEntry& v : versions)
        PrintLine(QStringLiteral("%1  %2  %3  %4  %5")
                      .arg(v.id, 5)
                      .arg(localTime(v.time))
                      .arg(zelr::Tr("contador %1").arg(v.changeCounter), -12)
                      .arg(zelr::Translated(OriginText(v.origin)), summaryText(v)));
}

} // namespace

// "show N" and "export N OUT" are tried first. After that, more than one argument, or show or
// export with the wrong count, is a usage error. No argument with neither --host nor --cloud lists
// all units; anything else lists the versions of the unit askedUnit picks.
TExit RunHistory(TZelctl& ctl, const QStringList& args) {
    const THistoryStore& store = openHistory(ctl);
    const QString what = args.value(0);
    if (what == QLatin1String("show") && args.size() == 2) {
        const TVersionEntry v = versionOf(store, args[1]);
        PrintLine(QStringLiteral("%1 %2 %3: %4")
                      .arg(v.zelId, localTime(v.time), zelr::Translated(OriginText(v.origin)), summaryText(v)));
        // Prints the changes the store recorded for this version, one per line.
        PrintLines(store.VersionChanges(v.id));
        return TExit::Ok;
    }
    if (what == QLatin1String("export") && args.size() == 3) {
        // The stored image goes through the same BackupBytes as the online backup, so the same
        // password options shape the file.
        WriteFileAtomically(args[2], BackupBytes(ctl, *imageOf(store, versionOf(store, args[1]))));
        return TExit::Ok;
    }
    if (args.size() > 1 || what == QLatin1String("show") || what == QLatin1String("export"))
        Fail(TExit::Usage, zelr::Tr("uso: zelctl history [ZELID | show N | export N OUT]"));
    if (what.isEmpty() && ctl.HostOption().isEmpty() && ctl.CloudOption().isEmpty()) {
        listUnits(ctl, store);
        return TExit::Ok;
    }
    listVersions(ctl, store, askedUnit(ctl, store, what));
    return TExit::Ok;
}

// The unit is the version's own: named by --host or --cloud, else reached where it was last seen.
TExit RunRevert(TZelctl& ctl, const QStringList& args) {
    // The version and its image are resolved before the unit is asked for, so a bad number or an
    // unloadable image fails first.
    const THistoryStore& store = openHistory(ctl);
    const TVersionEntry v = versionOf(store, args[0]);
    const auto image = imageOf(store, v);
    // Without --host or --cloud, the unit is reached at its last address, or at its last cloud ID
    // when it has no address. An entry with neither is a usage error.
    if (ctl.HostOption().isEmpty() && ctl.CloudOption().isEmpty()) {
        const std::optional<TUnitEntry> unit = store.Unit(v.zelId);
        if (!unit || (unit->lastAddress.isEmpty() && unit->lastCloudId.isEmpty()))
            Fail(TExit::Usage, zelr::Tr("indique o ZEL com --host ENDEREÇO ou --cloud ZELID"));
        ctl.ReachUnitAt(unit->lastAddress, unit->lastAddress.isEmpty() ? unit->lastCloudId : QString());
    }
    TUnitLink& unit = ctl.Unit();
    // The reached unit's ZEL ID must match the version's. This stops, for example, a --host that
    // points at another unit.
    if (unit.Data().ZelID() != v.zelId)
        Fail(TExit::Usage, zelr::Tr("a versão %1 é do ZEL %2, não do %3").arg(args[0], v.zelId, unit.Data().ZelID()));
    // The label "versão N" heads the preview line and any image-fault message.
    ReplaceUnitImage(ctl, zelr::Tr("versão %1").arg(v.id), *image, TOrigin::Reverted);
    return TExit::Ok;
}

} // namespace zelctl
