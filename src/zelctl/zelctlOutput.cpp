/*
 * Sends zelctl's output to the standard streams: text lines on standard output and messages on
 * standard error have their control characters escaped, while JSON and raw bytes go out as they
 * are. Every write is flushed at once, so what goes to either stream appears as soon as it is
 * written. TProgressBar draws on standard error behind a carriage return and redraws only when the
 * shown count changes. Its destructor clears whatever line it drew.
 */
#include "zelctlOutput.h"

#include <cstdio>
#include <unistd.h>

namespace zelctl {

namespace {

// Flushing after every write keeps a progress line on standard error and results on standard
// output appearing in the order they were written.
void writeTo(FILE* stream, const QByteArray& bytes) {
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stream);
    std::fflush(stream);
}

// A message may run over several lines (the parser's); the rest of its control characters are
// shown escaped like every other.
QString oneLine(QString text) {
    // Only newlines are folded. A carriage return or tab stays and is escaped below, so "a\nb\tc"
    // becomes "a b\x09c".
    text.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return EscapeControlCharacters(text.trimmed());
}

// Covers U+0000 to U+001F, DEL (U+007F) and C1 (U+0080 to U+009F). It tests UTF-16 code units, so
// surrogate halves pass unchanged.
bool isControlCharacter(char16_t c) { return c < 0x20 || (c >= 0x7f && c <= 0x9f); }

} // namespace

QString EscapeControlCharacters(const QString& text) {
    QString escaped;
    escaped.reserve(text.size());
    for (const QChar c : text) {
        // Every character caught here is below 0x100, so it prints as exactly two lowercase hex
        // digits: ESC (27) becomes \x1b, DEL becomes \x7f.
        if (isControlCharacter(c.unicode()))
            escaped += QStringLiteral("\\x%1").arg(int(c.unicode()), 2, 16, QLatin1Char('0'));
        else
            escaped += c;
    }
    return escaped;
}

// The newline is added after escaping, so it is the only raw control character on the line.
void PrintLine(const QString& line) { writeTo(stdout, (EscapeControlCharacters(line) + QLatin1Char('\n')).toUtf8()); }

void PrintLines(const QStringList& lines) {
    for (const QString& line : lines)
        PrintLine(line);
}

void PrintJson(const QJsonDocument& document) { writeTo(stdout, document.toJson(QJsonDocument::Indented)); }

void PrintBytes(const QByteArray& bytes) { writeTo(stdout, bytes); }

void PrintError(const QString& message) {
    writeTo(stderr, (QStringLiteral("zelctl: ") + oneLine(message) + QLatin1Char('\n')).toUtf8());
}

void PrintNote(const QString& message) {
    writeTo(stderr, (QStringLiteral("zelctl: ") + oneLine(message) + QLatin1Char('\n')).toUtf8());
}

// isatty gives 1 only for a terminal; any other result, an error included, counts as not a
// terminal.
bool StandardErrorIsTerminal() { return isatty(STDERR_FILENO) == 1; }

bool StandardInputIsTerminal() { return isatty(STDIN_FILENO) == 1; }

// --- Progress bar --------------------------------------------------------------------------------

TProgressBar::TProgressBar(QString label, int total)
    : TProgressBar(std::move(label), total, StandardErrorIsTerminal()) {}

// Raising total to at least 1 keeps Render from dividing by zero. This form lets the caller fix
// whether the bar draws, whatever standard error is.
TProgressBar::TProgressBar(QString label, int total, bool onTerminal)
    : FLabel(std::move(label)), FTotal(std::max(total, 1)), FOnTerminal(onTerminal) {}

// Leaving the bar's scope by any path clears its line, so no half-drawn bar stays behind.
TProgressBar::~TProgressBar() { Finish(); }

QString TProgressBar::Render(const QString& label, int done, int total, int width) {
    total = std::max(total, 1);
    done = std::clamp(done, 0, total);
    // qint64 keeps done*width from overflowing int. For example, done 5 of 20 with width 30 gives
    // 150/20 = 7 '#' and 23 spaces, followed by "5/20".
    const int filled = int(qint64(done) * width / total);
    return QStringLiteral("%1 [%2%3] %4/%5")
        .arg(label, QString(filled, QLatin1Char('#')), QString(width - filled, QLatin1Char(' ')))
        .arg(done)
        .arg(total);
}

void TProgressBar::Update(int done) {
    // Redrawn only when the bar moves: a terminal over a slow link must not slow the transfer.
    if (!FOnTerminal || done == FShownDone)
        return;
    FShownDone = done;
    FDrawn = true;
    writeTo(stderr, (QLatin1Char('\r') + Render(FLabel, done, FTotal)).toUtf8());
}

// A new total resets FShownDone, so the next Update redraws even when done has not changed.
void TProgressBar::Update(int done, int total) {
    if (total != FTotal) {
        FTotal = total;
        FShownDone = -1;
    }
    Update(done);
}

// Only a drawn bar is cleared, so a bar off a terminal writes nothing. "\r\033[K" goes back to
// column 0 and erases to the end of the line.
void TProgressBar::Finish() {
    if (!FDrawn)
        return;
    FDrawn = false;
    writeTo(stderr, QByteArrayLiteral("\r\033[K"));
}

} // namespace zelctl
