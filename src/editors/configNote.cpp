/*
 * After a save, compares the configuration check's findings with those remembered when the entry
 * was opened and, if the save added any, shows a note. The note names the single new finding or
 * counts several. The note is one label kept as a direct child of the window: it is made on first
 * use, sized to the window's width less the margins, and hidden again by a timer.
 */
#include "configNote.h"

#include "designedText.h"
#include "uLanguage.h"

#include <QLabel>
#include <QTimer>

using namespace zelconfig;

void TConfigWatch::Remember(const zel::ZELDATA& image) { FBefore = CheckConfiguration(image); }

void TConfigWatch::NoteNewFindings(QWidget* window, const TLanguage& lang, const zel::ZELDATA& image) {
    const QList<TConfigFinding> added = NewFindings(FBefore, CheckConfiguration(image));
    if (added.isEmpty())
        return;
    const QString text = added.size() == 1
                             ? added[0].Place() + QStringLiteral(": ") + added[0].text
                             : lang.GetLang(zelr::Text("%1 problemas novos na configuração")).arg(added.size());
    ShowConfigNote(window, text + QLatin1Char('\n') +
                               lang.GetLang(zelr::Text("Veja \"Verificar configuração\" no menu Tabelas.")));
}

void ShowConfigNote(QWidget* window, const QString& text) {
    auto* note = window->findChild<QLabel*>(QStringLiteral("lbConfigNote"), Qt::FindDirectChildrenOnly);
    if (!note) {
        note = new QLabel(window);
        note->setObjectName(QStringLiteral("lbConfigNote"));
        note->setWordWrap(true);
        // Mouse events pass through the label, so the note never blocks clicks on the controls
        // beneath it.
        note->setAttribute(Qt::WA_TransparentForMouseEvents);
        note->setStyleSheet(QStringLiteral("QLabel { background: rgba(33, 33, 33, 230); color: white;"
                                           " border-radius: 8px; padding: 8px; }"));
    }
    note->setText(text);
    constexpr int kMargin = 12;
    const int width = window->width() - 2 * kMargin;
    note->setFixedWidth(width);
    note->adjustSize();
    // adjustSize runs first so the height fits the wrapped text at the fixed width; the note's
    // bottom then sits three margins, 36 pixels, above the window's bottom edge.
    note->move(kMargin, window->height() - note->height() - 3 * kMargin);
    note->raise();
    note->show();
    // Each note hides itself, unless a newer note has replaced its text meanwhile.
    QTimer::singleShot(kConfigNoteMilliseconds, note, [note, text] {
        if (note->text() == text)
            note->hide();
    });
}
