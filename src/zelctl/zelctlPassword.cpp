/*
 * Finds a unit's password in a fixed order: the environment variable, then the password saved for
 * that ZEL ID in the secret store, then a prompt on the terminal with echo off. When all three
 * come up empty, it fails with a usage exit. The saved lookup runs a local event loop because the
 * vault answers through a callback, which may come at once or later.
 */
#include "zelctlPassword.h"

#include "designedText.h"
#include "savedCloudConnections.h"
#include "zelctlFailure.h"
#include "zelctlOutput.h"

#include <QEventLoop>
#include <QSettings>
#include <QTimer>

#include <cstdio>
#include <optional>
#include <string>
#include <termios.h>
#include <unistd.h>

namespace zelctl {

namespace {

// A secret store that does not answer (no desktop session) must not hold a script up for long.
constexpr int kVaultWaitMs = 5000;

// The ZEL ID is matched case-insensitively against the saved connection IDs, and the first match
// wins. No match gives nullopt without asking the vault.
std::optional<QString> savedPassword(const QString& zelId, QSettings& settings, TPasswordVault& vault) {
    TSavedCloudConnections saved(vault);
    saved.Load(settings);
    int index = -1;
    for (int i = 0; i < saved.Ids().size() && index < 0; ++i)
        if (saved.Ids()[i].compare(zelId, Qt::CaseInsensitive) == 0)
            index = i;
    if (index < 0)
        return std::nullopt;
    std::optional<QString> found;
    bool answered = false;
    QEventLoop loop;
    saved.FetchPassword(index, [&](std::optional<QString> password) {
        found = std::move(password);
        answered = true;
        loop.quit();
    });
    // The callback may already have run inside FetchPassword. Only when it has not does the loop
    // run, and the timer ends it after kVaultWaitMs with found still empty.
    if (!answered) {
        QTimer::singleShot(kVaultWaitMs, &loop, &QEventLoop::quit);
        loop.exec();
    }
    // An empty saved password counts as none, so PasswordFor goes on to the prompt.
    if (found && found->isEmpty())
        return std::nullopt;
    return found;
}

} // namespace

QString AskOnTerminal(const QString& prompt, bool echo) {
    if (!StandardInputIsTerminal())
        return {};
    std::fputs(prompt.toLocal8Bit().constData(), stderr);
    std::fflush(stderr);
    termios saved{};
    // Echo is turned off only when asked for and when the terminal settings can be read. TCSAFLUSH
    // discards any input typed before the prompt.
    const bool canHide = !echo && tcgetattr(STDIN_FILENO, &saved) == 0;
    if (canHide) {
        termios hidden = saved;
        hidden.c_lflag &= ~tcflag_t(ECHO);
        tcsetattr(STDIN_FILENO, TCSAFLUSH, &hidden);
    }
    std::string line;
    for (int c = std::fgetc(stdin); c != EOF && c != '\n'; c = std::fgetc(stdin))
        line.push_back(char(c));
    if (canHide)
        tcsetattr(STDIN_FILENO, TCSAFLUSH, &saved);
    // With echo off, the user's Enter was not shown, so a newline moves standard error past the
    // prompt.
    if (!echo)
        std::fputc('\n', stderr);
    // A trailing carriage return, as left by a line ended with CR LF, is dropped.
    if (!line.empty() && line.back() == '\r')
        line.pop_back();
    return QString::fromLocal8Bit(line.data(), qsizetype(line.size()));
}

QString PasswordFor(const QString& zelId, QSettings& settings, TPasswordVault& vault) {
    // An empty variable counts as unset.
    const QString fromEnvironment = qEnvironmentVariable(kPasswordVariable);
    if (!fromEnvironment.isEmpty())
        return fromEnvironment;
    if (!zelId.isEmpty())
        if (std::optional<QString> saved = savedPassword(zelId, settings, vault))
            return *saved;
    const QString typed = AskWithoutEcho(zelId.isEmpty() ? zelr::Tr("Senha: ") : zelr::Tr("Senha de %1: ").arg(zelId));
    // Empty covers both cases: no terminal, and an empty line typed at the prompt.
    if (typed.isEmpty())
        Fail(TExit::Usage, zelr::Tr("sem senha: defina %1, ou rode o zelctl em um terminal para ser perguntado")
                               .arg(QLatin1String(kPasswordVariable)));
    return typed;
}

} // namespace zelctl
