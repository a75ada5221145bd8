/*
 * Runs the zelctl command line. One parser holds the options, and a static table gives each
 * sub-command its usage, help summary, argument-count bounds and run function. Run parses the
 * input, lets help and version end the process, then hands the positional words to Dispatch, which
 * checks them, opens the data folder and calls the command. Every failure thrown as TFailure ends
 * in Run as a printed message and an exit code. The unit link and the history recorder are made
 * only on first use.
 */
#include "zelctlApp.h"

#include "cloudZelId.h"
#include "dataFolder.h"
#include "designedText.h"
#include "historyRecorder.h"
#include "settingsFile.h"
#include "unitFleet.h"
#include "zelctlFiles.h"
#include "zelctlOutput.h"
#include "zelctlUnit.h"

#include <QCoreApplication>

namespace zelctl {

namespace {

constexpr int kDefaultDiscoveryWaitMs = 1500;

} // namespace

struct TZelctl::TCommand {
    QString name;
    QString arguments; // as the usage line shows them
    QString summary;
    // Inclusive bounds on the number of words after the command name, checked by Dispatch; for
    // example, play takes exactly 1 and units takes 0 to 2.
    int fewest;
    int most;
    // The command's body; rows without one appear only in the help, and Dispatch skips them.
    TExit (*run)(TZelctl&, const QStringList&);
};

// Built once, on the first call; the order of the rows is the order of the help listing, and
// Description translates each summary through FLanguage when it prints it.
const QList<TZelctl::TCommand>& TZelctl::Commands() {
    static const QList<TCommand> commands{
        {QStringLiteral("discover"), QString(), zelr::Text("lista os ZEL que respondem na rede local"), 0, 0,
         RunDiscover},
        {QStringLiteral("status"), QString(),
         zelr::Text("ID, contador de alterações, relógio, cena em execução, edição, pen drive, rede"), 0, 0, RunStatus},
        {QStringLiteral("scenes"), QString(), zelr::Text("as cenas do ZEL: posição, nome, marca da cena em execução"),
         0, 0, RunScenes},
        {QStringLiteral("play"), QStringLiteral("SCENE"), zelr::Text("inicia uma cena, pela posição ou pelo nome"), 1,
         1, RunPlay},
        {QStringLiteral("off"), QString(), zelr::Text("desliga a saída do ZEL"), 0, 0, RunOff},
        {QStringLiteral("set-time"), QStringLiteral("[now|ISO]"),
         zelr::Text("acerta o relógio do ZEL (now, ou por ex. 2026-12-13T21:30:00)"), 0, 1, RunSetTime},
        {QStringLiteral("backup"), QStringLiteral("FILE"),
         zelr::Text("toda a configuração do ZEL em um arquivo de backup (senhas padrão)"), 1, 1, RunBackup},
        {QStringLiteral("restore"), QStringLiteral("FILE"),
         zelr::Text("substitui toda a configuração do ZEL (mostra o que muda e pergunta)"), 1, 1, RunRestore},
        {QStringLiteral("history"), QStringLiteral("[ZELID]"),
         zelr::Text("as versões guardadas de cada ZEL; com --host, --cloud ou ZELID, as de um ZEL"), 0, 3, RunHistory},
        // Forms of history, listed in the help only (history takes them).
        {QStringLiteral("history show"), QStringLiteral("N"), zelr::Text("o que a versão N mudou"), 0, 0, nullptr},
        {QStringLiteral("history export"), QStringLiteral("N OUT"),
         zelr::Text("a versão N em um arquivo de backup (senhas padrão)"), 0, 0, nullptr},
        {QStringLiteral("revert"), QStringLiteral("N"),
         zelr::Text("põe de volta no ZEL a versão N do histórico (mostra o que muda e pergunta)"), 1, 1, RunRevert},
        {QStringLiteral("units"), QStringLiteral("[add ADDRESS|remove NAME]"),
         zelr::Text("os ZEL conhecidos (histórico e adicionados à mão); add, remove: a lista à mão"), 0, 2, RunUnits},
        {QStringLiteral("export"), QStringLiteral("SOURCE [OUT]"),
         zelr::Text("a configuração como documento JSON (na saída padrão sem OUT)"), 1, 2, RunExport},
        {QStringLiteral("import"), QStringLiteral("JSON OUT"), zelr::Text("um documento JSON em um arquivo de backup"),
         2, 2, RunImport},
        {QStringLiteral("diff"), QStringLiteral("A B"), zelr::Text("o que muda da configuração A para a B"), 2, 2,
         RunDiff},
        {QStringLiteral("check"), QStringLiteral("SOURCE"),
         zelr::Text("erros e avisos de uma configuração (código de saída 1 com um erro)"), 1, 1, RunCheck},
        {QStringLiteral("report"), QStringLiteral("SOURCE OUT"),
         zelr::Text("patch, cenas, agendamentos e equipamento em PDF (ou uma folha em CSV)"), 2, 2, RunReport},
        {QStringLiteral("fixture-type"), QStringLiteral("FILE"),
         zelr::Text("as letras do tipo de luminária de uma definição .qxf ou .json (com --mode)"), 1, 1,
         RunFixtureType},
        {QStringLiteral("fixture-types"), QStringLiteral("search TEXT"),
         zelr::Text("as luminárias da biblioteca instalada com TEXT no fabricante ou modelo"), 2, 32, RunFixtureTypes},
    };
    return commands;
}

TZelctl::TZelctl(QStringList arguments) : FArguments(std::move(arguments)) {
    // The translation hook captures a reference to FLanguage, so it is valid only while this
    // object lives, which is why the destructor removes it.
    const TLanguage& language = FLanguage;
    zelr::SetTranslation([&language](const QString& s) { return language.GetLang(s); });
    AddOptions();
}

TZelctl::~TZelctl() {
    // Releases the unit link while the translation hook is still set, then clears the hook so it
    // no longer refers to FLanguage after FLanguage is destroyed.
    FUnit.reset();
    zelr::SetTranslation({});
}

// Sets up the parser that Run uses: a description with the command list, help and version, then
// the shared options.
void TZelctl::AddOptions() {
    FParser.setApplicationDescription(Description());
    FParser.addHelpOption();
    FParser.addVersionOption();
    AddOptionsTo(FParser);
}

// Uses a throwaway parser with the same options so that main can choose the application class
// before any application exists. The result is true only when parsing succeeds and the first
// positional word is report, so an unknown option gives false.
bool TZelctl::NeedsTextLayout(const QStringList& arguments) {
    QCommandLineParser parser;
    parser.addHelpOption();
    parser.addVersionOption();
    AddOptionsTo(parser);
    return parser.parse(arguments) && parser.positionalArguments().value(0) == QLatin1String("report");
}

// Shared by the real parser and NeedsTextLayout's parser, so both accept the same options and
// parse a report call in the same way.
void TZelctl::AddOptionsTo(QCommandLineParser& parser) {
    parser.addOptions({
        {QStringLiteral("host"), zelr::Tr("O ZEL no endereço <address> da rede local."), QStringLiteral("address")},
        {QStringLiteral("cloud"), zelr::Tr("O ZEL <zelid> pelo servidor Nimbora das configurações."),
         QStringLiteral("zelid")},
        {QStringLiteral("json"),
         zelr::Tr("Saída para programas (discover, status, scenes, check, diff, history, fixture-type, "
                  "fixture-types).")},
        {QStringLiteral("keep-passwords"),
         zelr::Tr("backup, export, history export: mantém os resumos das senhas do ZEL em vez dos das senhas padrão.")},
        {QStringLiteral("yes"), zelr::Tr("restore, revert: faz sem perguntar.")},
        {QStringLiteral("backup-passwords"),
         zelr::Tr("restore, revert: o ZEL passa a ter as senhas gravadas no backup ou na versão (sem esta opção, "
                  "mantém as dele).")},
        {QStringLiteral("admin-password-from-env"),
         zelr::Tr("import: grava o resumo da senha de administrador contida na variável de ambiente <var>."),
         QStringLiteral("var")},
        {QStringLiteral("exec-password-from-env"),
         zelr::Tr("import: grava o resumo da senha de usuário apenas execução contida na variável <var>."),
         QStringLiteral("var")},
        {QStringLiteral("all"),
         zelr::Tr("status, backup [PASTA], set-time, off, play: em todos os ZEL conhecidos, vários ao mesmo tempo.")},
        {QStringLiteral("units"), zelr::Tr("O mesmo nos ZEL da lista <ids> (ZEL IDs separados por vírgulas)."),
         QStringLiteral("ids")},
        {QStringLiteral("at-once"),
         zelr::Tr("--all, --units: no máximo <n> ZEL conectados ao mesmo tempo (padrão: [units] atonce do zelr.ini, "
                  "senão %1).")
             .arg(zel::fleet::kDefaultAtOnce),
         QStringLiteral("n")},
        {QStringLiteral("mode"), zelr::Tr("fixture-type: o modo <name> da definição."), QStringLiteral("name")},
        {QStringLiteral("wait"),
         zelr::Tr("discover: espera respostas por <ms> milissegundos (padrão %1).").arg(kDefaultDiscoveryWaitMs),
         QStringLiteral("ms")},
        {QStringLiteral("sheet"),
         zelr::Tr("report: as folhas, separadas por vírgula: patch, scenes, schedule, device ou all (padrão: all "
                  "no PDF, patch no CSV)."),
         QStringLiteral("sheets")},
        {QStringLiteral("format"), zelr::Tr("report: pdf ou csv (padrão: pela extensão de OUT)."),
         QStringLiteral("format")},
        {QStringLiteral("paper"), zelr::Tr("report: o papel do PDF, a4 (padrão) ou letter."), QStringLiteral("paper")},
    });
    parser.addPositionalArgument(QStringLiteral("command"), zelr::Tr("O que fazer (veja acima)."),
                                 QStringLiteral("command [argument...]"));
}

QString TZelctl::Description() const {
    QStringList lines{zelr::Tr("Orvanta ZEL pela linha de comando, sobre os arquivos do zelr."), QString(),
                      zelr::Tr("Comandos:")};
    for (const TCommand& c : Commands()) {
        const QString call = (c.name + QLatin1Char(' ') + c.arguments).trimmed();
        // A negative field width left-aligns the call in a 28-character column before the summary;
        // a longer call is not cut but pushes its summary to the right.
        lines.append(QStringLiteral("  %1%2").arg(call, -28).arg(FLanguage.GetLang(c.summary)));
    }
    lines +=
        {QString(),
         zelr::Tr("SOURCE é um arquivo de backup (uma imagem inteira), um documento de configuração (JSON) ou unit:"),
         zelr::Tr("(a imagem do ZEL indicado por --host ou --cloud)."),
         QString(),
         zelr::Tr("A senha vem de ZELR_PASSWORD, senão do que o zelr guardou para o ZEL ID,"),
         zelr::Tr("senão é perguntada no terminal; nunca vem da linha de comando."),
         QString(),
         zelr::Tr("Códigos de saída:"),
         ExitCodesText()};
    return lines.join(QLatin1Char('\n'));
}

// Without --wait the wait is 1500 ms; a value that is not an integer, or that is negative, is a
// usage failure, while 0 is accepted.
int TZelctl::DiscoveryWaitMs() const {
    if (!FParser.isSet(QStringLiteral("wait")))
        return kDefaultDiscoveryWaitMs;
    bool isNumber = false;
    const int ms = FParser.value(QStringLiteral("wait")).toInt(&isNumber);
    if (!isNumber || ms < 0)
        Fail(TExit::Usage, zelr::Tr("--wait recebe um número de milissegundos"));
    return ms;
}

// Gathers every --units value, split on commas with empty pieces dropped and each piece trimmed:
// "--units 'a1, b2,' --units c3" gives a1, b2 and c3.
QStringList TZelctl::UnitsOption() const {
    QStringList ids;
    for (const QString& value : FParser.values(QStringLiteral("units")))
        for (const QString& id : value.split(QLatin1Char(','), Qt::SkipEmptyParts))
            ids.append(id.trimmed());
    return ids;
}

// Without --at-once, the bound comes from the settings; when given, it must be an integer from 1
// to kMostAtOnce. It dereferences FSettings, so the data folder must already be open.
int TZelctl::AtOnce() const {
    if (!FParser.isSet(QStringLiteral("at-once")))
        return zel::fleet::AtOnceFromSettings(*FSettings);
    bool isNumber = false;
    const int count = FParser.value(QStringLiteral("at-once")).toInt(&isNumber);
    if (!isNumber || count < 1 || count > zel::fleet::kMostAtOnce)
        Fail(TExit::Usage, zelr::Tr("--at-once recebe um número de 1 a %1").arg(zel::fleet::kMostAtOnce));
    return count;
}

// The variable's name is on the command line, never the password itself.
std::optional<QString> TZelctl::PasswordFromEnvironment(const char* option) const {
    const QString name = QLatin1String(option);
    if (!FParser.isSet(name))
        return std::nullopt;
    const QString variable = FParser.value(name);
    // Reads the variable that the option names; an unset variable and an empty one both fail as
    // usage errors.
    const QByteArray value = qgetenv(variable.toLocal8Bit().constData());
    if (value.isEmpty())
        Fail(TExit::Usage, zelr::Tr("--%1: a variável de ambiente %2 não existe ou está vazia").arg(name, variable));
    return QString::fromLocal8Bit(value);
}

// unit: reads the connected unit's current image, connecting first through Unit(); anything else
// is read as a file, passing the default passwords along.
std::unique_ptr<zel::ZELDATA> TZelctl::ReadSource(const QString& source) {
    if (source == QLatin1String(kUnitSource))
        return std::make_unique<zel::ZELDATA>(Unit().CurrentImage());
    return ReadImageSource(source, FDefaults);
}

QString TZelctl::HostOption() const { return FParser.value(QStringLiteral("host")).trimmed(); }

QString TZelctl::CloudOption() const { return zel::net::CleanZelId(FParser.value(QStringLiteral("cloud"))); }

// Only a fallback: Unit() uses it when neither --host nor --cloud is given, and only before the
// link is first made.
void TZelctl::ReachUnitAt(const QString& host, const QString& zelId) {
    FReachHost = host;
    FReachCloud = zelId;
}

// Makes the link once and keeps it, so later calls return the same link even if ReachUnitAt
// changes the fallback afterwards.
TUnitLink& TZelctl::Unit() {
    if (FUnit)
        return *FUnit;
    TUnitAddress address{HostOption(), CloudOption()};
    if (address.host.isEmpty() && address.zelId.isEmpty())
        address = {FReachHost, FReachCloud};
    // Exactly one of host and ZEL ID must be set; both empty and both given are each a usage
    // failure.
    if (address.host.isEmpty() == address.zelId.isEmpty())
        Fail(TExit::Usage, zelr::Tr("indique o ZEL com --host ENDEREÇO ou --cloud ZELID"));
    // The window's cloud page takes an ID by the same rule.
    if (!address.zelId.isEmpty() && !zel::net::IsCloudZelId(address.zelId))
        Fail(TExit::Usage,
             zelr::Tr("\"%1\" não é um ZEL ID (dez letras e dígitos, começando pela letra a)").arg(address.zelId));
    // The link is stored before Connect is called, so it stays owned here and is released by the
    // destructor.
    FUnit = std::make_unique<TUnitLink>(*this, address);
    FUnit->Connect();
    return *FUnit;
}

// Opened on first use from the data folder path and from the keep rule in the settings, so
// OpenDataFolder must have run first.
zel::history::THistoryRecorder& TZelctl::History() {
    if (!FHistory)
        FHistory = std::make_unique<zel::history::THistoryRecorder>(zel::history::THistoryStore::FileIn(FDataPath),
                                                                    zel::history::TKeepRule::FromSettings(*FSettings));
    return *FHistory;
}

// Any Fail raised here or in a command ends in the catch, which prints the failure's message and
// returns its code.
int TZelctl::Run() {
    try {
        // A parser error loses its trailing full stop before the pointer to --help is added:
        // "Unknown option 'x'." becomes "Unknown option 'x' (veja zelctl --help)".
        if (!FParser.parse(FArguments))
            Fail(TExit::Usage, FParser.errorText().chopped(FParser.errorText().endsWith(QLatin1Char('.')) ? 1 : 0) +
                                   zelr::Tr(" (veja zelctl --help)"));
        // Help and version go through process, which prints and ends the process, so neither
        // reaches the command check below.
        if (FParser.isSet(QStringLiteral("help")) || FParser.isSet(QStringLiteral("help-all")) ||
            FParser.isSet(QStringLiteral("version")))
            FParser.process(FArguments); // prints and ends the process
        const QStringList positional = FParser.positionalArguments();
        if (positional.isEmpty())
            Fail(TExit::Usage, zelr::Tr("nenhum comando (veja zelctl --help)"));
        return int(Dispatch(positional));
    } catch (const TFailure& failure) {
        PrintError(failure.message);
        return int(failure.code);
    }
}

// Chooses the data folder; when the choice carries a refusal, it prints that note and the folder's
// path, then goes on with that path. The settings and the default passwords both come from that
// folder's settings file.
void TZelctl::OpenDataFolder() {
    const zel::TDataFolder folder = zel::ChooseDataFolder();
    if (folder.refusal != zel::TDataFolder::Refusal::None)
        PrintNote(folder.Note() + QLatin1Char(' ') + zelr::Tr("Pasta de dados: %1").arg(folder.path));
    FDataPath = folder.path;
    FSettings = zel::OpenSettingsFile(FDataPath + zel::kSettingsFileName);
    FDefaults = zel::TDefaultPasswords::fromSettings(*FSettings);
}

TExit TZelctl::Dispatch(const QStringList& positional) {
    const QString name = positional.first();
    // --all or --units hand the command and its words to RunOnUnits without the table's count
    // check, and neither may be combined with --host or --cloud.
    if (AllUnits() || !UnitsOption().isEmpty()) {
        if (!HostOption().isEmpty() || !CloudOption().isEmpty())
            Fail(TExit::Usage, zelr::Tr("--all e --units não se combinam com --host ou --cloud"));
        OpenDataFolder();
        return RunOnUnits(*this, name, positional.mid(1));
    }
    // A linear search of the table that matches only rows with a run function; the argument count
    // is checked before the data folder is opened, so a wrong count fails first.
    for (const TCommand& c : Commands()) {
        if (c.name != name || !c.run)
            continue;
        const QStringList args = positional.mid(1);
        // For example, "zelctl play" with no scene gives "uso: zelctl play SCENE".
        if (args.size() < c.fewest || args.size() > c.most)
            Fail(TExit::Usage, zelr::Tr("uso: zelctl %1").arg((c.name + QLatin1Char(' ') + c.arguments).trimmed()));
        OpenDataFolder();
        return c.run(*this, args);
    }
    Fail(TExit::Usage, zelr::Tr("comando desconhecido \"%1\" (veja zelctl --help)").arg(name));
}

} // namespace zelctl
