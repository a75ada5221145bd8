#pragma once
// The command line's frame: the options, the sub-commands and what they share (the data folder and
// settings of the window, the default passwords, the language, the output form).

#include "passwordDigest.h"
#include "uLanguage.h"
#include "zelImage.h"
#include "zelctlFailure.h"

#include <QCommandLineParser>
#include <QDateTime>
#include <QSettings>
#include <QStringList>

#include <memory>
#include <optional>

namespace zel::history {
class THistoryRecorder;
}

namespace zelctl {

class TUnitLink;

inline constexpr char kUnitSource[] = "unit:";

class TZelctl {
public:
    explicit TZelctl(QStringList arguments);
    ~TZelctl();

    // Parses, runs the command and answers the process's exit code; errors are already printed.
    int Run();

    bool Json() const { return FParser.isSet(QStringLiteral("json")); }
    bool KeepPasswords() const { return FParser.isSet(QStringLiteral("keep-passwords")); }
    bool Yes() const { return FParser.isSet(QStringLiteral("yes")); }
    bool BackupPasswords() const { return FParser.isSet(QStringLiteral("backup-passwords")); }
    // The mode of a fixture definition that --mode names; empty without it.
    QString Mode() const { return FParser.value(QStringLiteral("mode")); }
    // A plain password named by an option such as "admin-password-from-env"; nothing when the
    // option is not given, a usage failure when its variable is empty.
    std::optional<QString> PasswordFromEnvironment(const char* option) const;
    // report's --sheet, --format and --paper as given ("" when not).
    QString ReportOption(const char* name) const { return FParser.value(QLatin1String(name)).trimmed(); }
    // Whether the command line asks for a command that lays out text (and so needs Qt Gui's
    // application rather than the core one the other commands start lighter with).
    static bool NeedsTextLayout(const QStringList& arguments);
    // How long discovery listens for answers.
    int DiscoveryWaitMs() const;
    // --all: every unit the program knows; --units: the ZEL IDs listed.
    bool AllUnits() const { return FParser.isSet(QStringLiteral("all")); }
    QStringList UnitsOption() const;
    // Units connected at once: --at-once, else the settings' bound.
    int AtOnce() const;

    const QString& DataPath() const { return FDataPath; }
    QSettings& Settings() const { return *FSettings; }
    const zel::TDefaultPasswords& DefaultPasswords() const { return FDefaults; }
    const TLanguage& Language() const { return FLanguage; }

    // The image of a SOURCE argument: a backup file, a configuration document, or "unit:" (the
    // connected unit's current image).
    std::unique_ptr<zel::ZELDATA> ReadSource(const QString& source);

    // --host and --cloud as given (the ZEL ID in its clean form).
    QString HostOption() const;
    QString CloudOption() const;
    // The unit named by --host or --cloud (else by ReachUnitAt), logged in on first use.
    TUnitLink& Unit();
    // Where Unit() reaches the unit when neither --host nor --cloud is given.
    void ReachUnitAt(const QString& host, const QString& zelId);
    // The data folder's history, which every image learnt from a unit goes into (opened on first use).
    zel::history::THistoryRecorder& History();

private:
    struct TCommand;
    static const QList<TCommand>& Commands();
    void AddOptions();
    static void AddOptionsTo(QCommandLineParser& parser);
    QString Description() const;
    TExit Dispatch(const QStringList& positional);
    // The data folder, its settings and default passwords.
    void OpenDataFolder();

    QStringList FArguments;
    QCommandLineParser FParser;
    TLanguage FLanguage;
    QString FDataPath;
    std::unique_ptr<QSettings> FSettings;
    zel::TDefaultPasswords FDefaults;
    QString FReachHost;
    QString FReachCloud;
    std::unique_ptr<zel::history::THistoryRecorder> FHistory;
    std::unique_ptr<TUnitLink> FUnit;
};

// The sub-commands; each answers its exit code or throws TFailure.
TExit RunExport(TZelctl& ctl, const QStringList& args);
TExit RunImport(TZelctl& ctl, const QStringList& args);
TExit RunDiff(TZelctl& ctl, const QStringList& args);
TExit RunCheck(TZelctl& ctl, const QStringList& args);
TExit RunDiscover(TZelctl& ctl, const QStringList& args);
TExit RunStatus(TZelctl& ctl, const QStringList& args);
TExit RunScenes(TZelctl& ctl, const QStringList& args);
TExit RunPlay(TZelctl& ctl, const QStringList& args);
TExit RunOff(TZelctl& ctl, const QStringList& args);
TExit RunSetTime(TZelctl& ctl, const QStringList& args);
TExit RunBackup(TZelctl& ctl, const QStringList& args);
TExit RunRestore(TZelctl& ctl, const QStringList& args);
TExit RunHistory(TZelctl& ctl, const QStringList& args);
TExit RunRevert(TZelctl& ctl, const QStringList& args);
TExit RunUnits(TZelctl& ctl, const QStringList& args);
// command (status, backup, set-time, off or play) on the units --all or --units name.
TExit RunOnUnits(TZelctl& ctl, const QString& command, const QStringList& args);

// "now" (or nothing) or an ISO date and time within the unit's clock's years.
QDateTime ParseUnitTime(const QString& text);
TExit RunReport(TZelctl& ctl, const QStringList& args);
TExit RunFixtureType(TZelctl& ctl, const QStringList& args);
TExit RunFixtureTypes(TZelctl& ctl, const QStringList& args);

} // namespace zelctl
