#pragma once
// What zelctl writes: results on standard output (plain lines, or one JSON document with --json),
// errors as one line on standard error, and a progress bar on standard error only while that is a
// terminal, so a script that captures either stream never gets control characters. Every text
// line goes out with its control characters escaped (ESC as \x1b): a name read from an image or
// a file may hold any byte, and raw on a terminal it could move the cursor, hide a line or rewrite
// one. JSON documents and exported documents go out as they are (JSON escapes them itself).

#include <QJsonDocument>
#include <QString>
#include <QStringList>

namespace zelctl {

// C0 control characters, DEL and C1 control characters as \xHH; everything else as it is.
QString EscapeControlCharacters(const QString& text);

void PrintLine(const QString& line);
void PrintLines(const QStringList& lines);
void PrintJson(const QJsonDocument& document);
// Raw bytes to standard output (an exported document).
void PrintBytes(const QByteArray& bytes);
// "zelctl: message" on standard error, folded onto one line.
void PrintError(const QString& message);
// A note for a person that does not stop the command: standard error, one line.
void PrintNote(const QString& message);

bool StandardErrorIsTerminal();
bool StandardInputIsTerminal();

// A bar that redraws itself on one line of a terminal and is silent otherwise.
class TProgressBar {
public:
    TProgressBar(QString label, int total);
    TProgressBar(QString label, int total, bool onTerminal);
    ~TProgressBar();
    TProgressBar(const TProgressBar&) = delete;
    TProgressBar& operator=(const TProgressBar&) = delete;

    void Update(int done);
    // The same when the total became known only on the way (an upload learns it once read back).
    void Update(int done, int total);
    // Clears the bar's line, so what follows starts on a clean line.
    void Finish();

    // The line drawn for done of total, without the carriage return.
    static QString Render(const QString& label, int done, int total, int width = 30);

private:
    QString FLabel;
    int FTotal;
    bool FOnTerminal;
    int FShownDone = -1;
    bool FDrawn = false;
};

} // namespace zelctl
