#include "zelctlApp.h"

#include "configTexts.h"
#include "dataFolder.h"
#include "zelctlFiles.h"
#include "zelctlOutput.h"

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
    zelconfig::SetTranslator([&language](const QString& s) { return language.GetLang(s); });
    AddOptions();
}

TZelctl::~TZelctl() { zelconfig::SetTranslator({}); }

void TZelctl::AddOptions() {
    FParser.setApplicationDescription(Description());
    FParser.addHelpOption();
    FParser.addVersionOption();
    FParser.addOptions({
        {QStringLiteral("json"), QStringLiteral("Machine-readable output (discover, check, diff).")},
        {QStringLiteral("keep-passwords"),
         QStringLiteral("export: keep the password digests in the document.")},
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
    lines += {QString(), QStringLiteral("SOURCE is a backup file (one whole image) or a configuration document (JSON)."),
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
    return ReadImageSource(source, FDefaults);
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
