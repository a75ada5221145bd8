/*
 * Answers -h, --help, -? and -v, --version by printing to stdout and returning exit code 0, before
 * any QApplication exists. The first argument that matches decides, and when none match
 * AnswerCommandLine returns nothing so main goes on to open the window.
 */
#include "commandLine.h"

#include "designedText.h"
#include "frMain.h"
#include "uLanguage.h"

#include <QString>
#include <QStringList>

#include <cstdio>
#include <cstring>

namespace {

// Exact, case-sensitive comparison: "--HELP" or "--help=x" is not recognised and is left to Qt.
bool isOneOf(const char* argument, std::initializer_list<const char*> names) {
    for (const char* name : names)
        if (std::strcmp(argument, name) == 0)
            return true;
    return false;
}

void print(const QString& text) {
    // Encoded as UTF-8 and flushed at once, so a pipe or script gets the whole text before zelr
    // exits.
    const QByteArray bytes = (text + QLatin1Char('\n')).toUtf8();
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stdout);
    std::fflush(stdout);
}

QString helpText() {
    // The computer's language: the user's choice lives in the data folder, which --help must not
    // create.
    const TLanguage language;
    const auto text = [&language](const QString& s) { return language.GetLang(s); };
    return QStringList{
        text(zelr::Text("Uso: zelr [opções]")),
        text(zelr::Text("Abre a janela do controle remoto e editor de configuração do Orvanta ZEL.")),
        QString(),
        QStringLiteral("  -h, --help     ") + text(zelr::Text("mostra esta ajuda")),
        QStringLiteral("  -v, --version  ") + text(zelr::Text("mostra a versão")),
        QString(),
        text(zelr::Text("Pela linha de comando: zelctl --help.")),
    }
        .join(QLatin1Char('\n'));
}

} // namespace

std::optional<int> AnswerCommandLine(int argc, char** argv) {
    // Arguments are scanned in order, so "zelr --version --help" prints the version and never the
    // help.
    for (int i = 1; i < argc; ++i) {
        if (isOneOf(argv[i], {"-h", "--help", "-?"})) {
            print(helpText());
            return 0;
        }
        if (isOneOf(argv[i], {"-v", "--version"})) {
            print(QStringLiteral("zelr ") + TfrmMain::GetAppVersion());
            return 0;
        }
    }
    return std::nullopt;
}
