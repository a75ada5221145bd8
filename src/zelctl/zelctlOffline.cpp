// The sub-commands that work on files alone: export, import, diff and check.

#include "configCheck.h"
#include "configDiff.h"
#include "configJson.h"
#include "designedText.h"
#include "zelctlApp.h"
#include "zelctlFiles.h"
#include "zelctlOutput.h"

#include <QJsonArray>
#include <QJsonObject>

using namespace zelconfig;

namespace zelctl {

namespace {

// A negative slot means none and becomes JSON null; -1 gives null, 3 gives 3.
QJsonValue slotValue(int slot) { return slot < 0 ? QJsonValue() : QJsonValue(slot); }

// The key machine-readable output gives, whatever the language.
QString levelKey(TFindingLevel level) {
    // Every level that is not Error is reported as a warning.
    return level == TFindingLevel::Error ? QStringLiteral("error") : QStringLiteral("warning");
}
// The word a person reads at the head of a line.
QString levelWord(TFindingLevel level) { return level == TFindingLevel::Error ? zelr::Tr("erro") : zelr::Tr("aviso"); }

} // namespace

// The source may be a backup or a configuration document. Password digests are included only when
// passwords are kept. With a second argument the document is written to that file whole; otherwise
// it goes to standard output.
TExit RunExport(TZelctl& ctl, const QStringList& args) {
    const auto image = ctl.ReadSource(args[0]);
    TExportOptions options;
    options.withPasswordDigests = ctl.KeepPasswords();
    const QByteArray document = ExportConfiguration(*image, options);
    if (args.size() > 1)
        WriteFileAtomically(args[1], document);
    else
        PrintBytes(document);
    return TExit::Ok;
}

// The input is always treated as a document, unlike ReadImageSource. The default passwords and
// plain passwords from the two environment options go to the import, and the resulting image is
// written to args[1] as raw bytes.
TExit RunImport(TZelctl& ctl, const QStringList& args) {
    const TImportPasswords passwords{.defaults = ctl.DefaultPasswords(),
                                     .plainAdmin = ctl.PasswordFromEnvironment("admin-password-from-env"),
                                     .plainExec = ctl.PasswordFromEnvironment("exec-password-from-env")};
    const TImportResult imported = ImportConfiguration(ReadWholeFile(args[0]), passwords);
    if (!imported.ok())
        Fail(TExit::FileError, QStringLiteral("%1: %2").arg(args[0], imported.error));
    WriteFileAtomically(args[1], ImageBytes(*imported.image));
    return TExit::Ok;
}

// Either side may be a backup or a document. JSON output gives the summary and each change with
// its table key, slot (null when none) and text. Text output gives the summary, then each line
// indented by two spaces.
TExit RunDiff(TZelctl& ctl, const QStringList& args) {
    const auto before = ctl.ReadSource(args[0]);
    const auto after = ctl.ReadSource(args[1]);
    const TConfigDiff diff = DiffConfigurations(*before, *after);
    if (ctl.Json()) {
        QJsonArray changes;
        for (const TConfigChange& c : diff.changes)
            changes.append(QJsonObject{{QStringLiteral("table"), TableKey(c.table)},
                                       {QStringLiteral("slot"), slotValue(c.slot)},
                                       {QStringLiteral("text"), c.line}});
        PrintJson(QJsonDocument(
            QJsonObject{{QStringLiteral("summary"), diff.Summary()}, {QStringLiteral("changes"), changes}}));
        return TExit::Ok;
    }
    PrintLine(diff.Summary());
    for (const QString& line : diff.Lines())
        PrintLine(QStringLiteral("  ") + line);
    return TExit::Ok;
}

TExit RunCheck(TZelctl& ctl, const QStringList& args) {
    const auto image = ctl.ReadSource(args[0]);
    const QList<TConfigFinding> findings = CheckConfiguration(*image);
    // Errors are counted once and reused. The warnings count is the total minus the errors,
    // matching levelKey.
    int errors = 0;
    for (const TConfigFinding& f : findings)
        errors += f.level == TFindingLevel::Error ? 1 : 0;
    if (ctl.Json()) {
        QJsonArray list;
        for (const TConfigFinding& f : findings)
            list.append(QJsonObject{{QStringLiteral("level"), levelKey(f.level)},
                                    {QStringLiteral("table"), TableKey(f.table)},
                                    {QStringLiteral("slot"), slotValue(f.slot)},
                                    {QStringLiteral("name"), f.name},
                                    {QStringLiteral("text"), f.text}});
        PrintJson(QJsonDocument(QJsonObject{{QStringLiteral("errors"), errors},
                                            {QStringLiteral("warnings"), int(findings.size()) - errors},
                                            {QStringLiteral("findings"), list}}));
    } else {
        for (const TConfigFinding& f : findings)
            PrintLine(QStringLiteral("%1: %2: %3").arg(levelWord(f.level), f.Place(), f.text));
        // The "no problems" line appears only in text output. JSON output shows an empty findings
        // list instead.
        if (findings.isEmpty())
            PrintLine(zelr::Tr("nenhum problema"));
    }
    // Only errors change the exit code. Findings that are all warnings still exit Ok.
    return errors > 0 ? TExit::CheckFoundErrors : TExit::Ok;
}

} // namespace zelctl
