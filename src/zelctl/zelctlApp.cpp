#include "zelctlApp.h"

#include "classOrvantaZELData.h"
#include "designedText.h"
#include "dataFolder.h"
#include "zelctlFiles.h"
#include "zelctlOutput.h"
#include "zelctlUnit.h"

#include <QCoreApplication>

namespace zelctl {

namespace {

const QString kSettingsFile = QStringLiteral("zelr.ini");
constexpr int kDefaultDiscoveryWaitMs = 1500;

} // namespace

struct TZelctl::TCommand {
    QString name;
    QString arguments; // as the usage line shows them
    QString summary;
    int fewest;
    int most;
    TExit (*run)(TZelctl&, const QStringList&);
};

const QList<TZelctl::TCommand>& TZelctl::Commands() {
    static const QList<TCommand> commands{
        {QStringLiteral("discover"), QString(), QStringLiteral("list the units that answer on the local network"), 0,
         0, RunDiscover},
        {QStringLiteral("status"), QString(),
         QStringLiteral("ID, change counter, clock, running scene, edit mode, USB drive, network"), 0, 0, RunStatus},
        {QStringLiteral("scenes"), QString(), QStringLiteral("the unit's scenes: slot, name, running mark"), 0, 0,
         RunScenes},
        {QStringLiteral("play"), QStringLiteral("SCENE"), QStringLiteral("start a scene, by slot or by name"), 1, 1,
         RunPlay},
        {QStringLiteral("off"), QString(), QStringLiteral("switch the unit's output off"), 0, 0, RunOff},
        {QStringLiteral("set-time"), QStringLiteral("[now|ISO]"),
         QStringLiteral("set the unit's clock (now, or e.g. 2026-12-13T21:30:00)"), 0, 1, RunSetTime},
        {QStringLiteral("backup"), QStringLiteral("FILE"),
         QStringLiteral("the unit's whole configuration into a backup file (default passwords)"), 1, 1, RunBackup},
        {QStringLiteral("restore"), QStringLiteral("FILE"),
         QStringLiteral("replace the unit's whole configuration (shows what changes, then asks)"), 1, 1, RunRestore},
        {QStringLiteral("export"), QStringLiteral("SOURCE [OUT]"),
         QStringLiteral("the configuration as a JSON document (to standard output without OUT)"), 1, 2, RunExport},
        {QStringLiteral("import"), QStringLiteral("JSON OUT"), QStringLiteral("a JSON document into a backup file"), 2,
         2, RunImport},
        {QStringLiteral("diff"), QStringLiteral("A B"), QStringLiteral("what changes from configuration A to B"), 2, 2,
         RunDiff},
        {QStringLiteral("check"), QStringLiteral("SOURCE"),
         QStringLiteral("errors and warnings of a configuration (exit code 1 on an error)"), 1, 1, RunCheck},
    };
    return commands;
}

TZelctl::TZelctl(QStringList arguments) : FArguments(std::move(arguments)) {
    const TLanguage& language = FLanguage;
    zelr::SetTranslation([&language](const QString& s) { return language.GetLang(s); });
    AddOptions();
}

TZelctl::~TZelctl() {
    FUnit.reset();
    zelr::SetTranslation({});
}

void TZelctl::AddOptions() {
    FParser.setApplicationDescription(Description());
    FParser.addHelpOption();
    FParser.addVersionOption();
    FParser.addOptions({
        {QStringLiteral("host"), QStringLiteral("The unit at <address> on the local network."),
         QStringLiteral("address")},
        {QStringLiteral("cloud"), QStringLiteral("The unit <zelid> through the relay of the settings."),
         QStringLiteral("zelid")},
        {QStringLiteral("json"),
         QStringLiteral("Machine-readable output (discover, status, scenes, check, diff).")},
        {QStringLiteral("keep-passwords"),
         QStringLiteral("backup, export: keep the unit's password digests instead of the default passwords'.")},
        {QStringLiteral("yes"), QStringLiteral("restore: do it without asking.")},
        {QStringLiteral("wait"), QStringLiteral("discover: listen <ms> milliseconds for answers (default %1).")
                                     .arg(kDefaultDiscoveryWaitMs),
         QStringLiteral("ms")},
    });
    FParser.addPositionalArgument(QStringLiteral("command"), QStringLiteral("What to do (see above)."),
                                  QStringLiteral("command [argument...]"));
}

QString TZelctl::Description() const {
    QStringList lines{QStringLiteral("Orvanta ZEL from the command line, on the files of zelr."), QString(),
                      QStringLiteral("Commands:")};
    for (const TCommand& c : Commands()) {
        const QString call = (c.name + QLatin1Char(' ') + c.arguments).trimmed();
        lines.append(QStringLiteral("  %1%2").arg(call, -28).arg(c.summary));
    }
    lines += {QString(),
              QStringLiteral("SOURCE is a backup file (one whole image), a configuration document (JSON), or unit:"),
              QStringLiteral("(the image of the unit given by --host or --cloud)."), QString(),
              QStringLiteral("The password comes from ZELR_PASSWORD, else from what zelr saved for the ZEL ID,"),
              QStringLiteral("else it is asked on the terminal; never from the command line."),
              QString(), QStringLiteral("Exit codes:"), ExitCodesText()};
    return lines.join(QLatin1Char('\n'));
}

int TZelctl::DiscoveryWaitMs() const {
    if (!FParser.isSet(QStringLiteral("wait")))
        return kDefaultDiscoveryWaitMs;
    bool isNumber = false;
    const int ms = FParser.value(QStringLiteral("wait")).toInt(&isNumber);
    if (!isNumber || ms < 0)
        Fail(TExit::Usage, QStringLiteral("--wait takes a number of milliseconds"));
    return ms;
}

std::unique_ptr<zel::ZELDATA> TZelctl::ReadSource(const QString& source) {
    if (source == QLatin1String(kUnitSource))
        return std::make_unique<zel::ZELDATA>(Unit().CurrentImage());
    return ReadImageSource(source, FDefaults);
}

TUnitLink& TZelctl::Unit() {
    if (FUnit)
        return *FUnit;
    TUnitAddress address{FParser.value(QStringLiteral("host")).trimmed(), FParser.value(QStringLiteral("cloud")).trimmed()};
    if (address.host.isEmpty() == address.zelId.isEmpty())
        Fail(TExit::Usage, QStringLiteral("name the unit with --host ADDRESS or --cloud ZELID"));
    if (!address.zelId.isEmpty() && !TOrvantaZELData::IsValidZelID(address.zelId))
        Fail(TExit::Usage, QStringLiteral("\"%1\" is no ZEL ID (ten letters and digits)").arg(address.zelId));
    FUnit = std::make_unique<TUnitLink>(*this, address);
    FUnit->Connect();
    return *FUnit;
}

int TZelctl::Run() {
    try {
        if (!FParser.parse(FArguments))
            Fail(TExit::Usage, FParser.errorText().chopped(FParser.errorText().endsWith(QLatin1Char('.')) ? 1 : 0) +
                                   QStringLiteral(" (see zelctl --help)"));
        if (FParser.isSet(QStringLiteral("help")) || FParser.isSet(QStringLiteral("help-all")) ||
            FParser.isSet(QStringLiteral("version")))
            FParser.process(FArguments); // prints and ends the process
        const QStringList positional = FParser.positionalArguments();
        if (positional.isEmpty())
            Fail(TExit::Usage, QStringLiteral("no command given (see zelctl --help)"));
        return int(Dispatch(positional));
    } catch (const TFailure& failure) {
        PrintError(failure.message);
        return int(failure.code);
    }
}

TExit TZelctl::Dispatch(const QStringList& positional) {
    const QString name = positional.first();
    for (const TCommand& c : Commands()) {
        if (c.name != name)
            continue;
        const QStringList args = positional.mid(1);
        if (args.size() < c.fewest || args.size() > c.most)
            Fail(TExit::Usage, QStringLiteral("usage: zelctl %1").arg((c.name + QLatin1Char(' ') + c.arguments).trimmed()));
        FDataPath = zel::PrepareDataFolder();
        FSettings = std::make_unique<QSettings>(FDataPath + kSettingsFile, QSettings::IniFormat);
        FDefaults = zel::TDefaultPasswords::fromSettings(*FSettings);
        return c.run(*this, args);
    }
    Fail(TExit::Usage, QStringLiteral("unknown command \"%1\" (see zelctl --help)").arg(name));
}

} // namespace zelctl
