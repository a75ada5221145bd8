/*
 * Lists fixture definitions from a library folder on a low-priority thread, filters the rows as
 * the user types, and shows the chosen definition's modes and each mode's channels with the letter
 * each becomes. A new current row reads that row's definition file, and opening a file reads one
 * the same way with no row chosen. showDefinition keeps the definition in FDefinition and refills
 * the mode box; showMode, reached from there or from the box, fills the channel list and decides
 * whether the use button is on. The use button switches back to the fixture types state and then
 * hands the mode's letters to the callback given to Pick. FListing and FListed make Entered start
 * the listing only once.
 */
#include "frameEditFixtureLibrary.h"

#include "buttonKind.h"
#include "designedText.h"
#include "editHost.h"
#include "elidedComboBox.h"
#include "emptyState.h"
#include "fileDialogs.h"
#include "itemList.h"
#include "keyboardNavigation.h"
#include "messageService.h"
#include "searchFolding.h"
#include "uiIcons.h"
#include "warningNote.h"

#include <QAction>
#include <QDir>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QThread>
#include <QVBoxLayout>

#include <memory>

using namespace zel::fixturelib;

namespace {

// The fixture types' picture of the table lists.
constexpr int kIconFixtureTypes = 7;

// Set on the empty-state cover only when the library folder is missing once the listing has ended,
// replacing the text that applySearch gave it just before.
const QString kNotInstalled = zelr::Text(
    "A biblioteca de luminárias não está instalada (pacote qlcplus-data). Use \"Abrir arquivo...\" para ler uma "
    "definição .qxf ou .json.");
// applySearch puts this on the cover for any non-empty search, with %1 taking the trimmed text,
// and clears the cover's text when the field is empty.
const QString kNothingFound = zelr::Text("Nenhuma luminária contém \"%1\".");

// Enter in the search field goes on to the first fixture shown, as Down does.
class TSearchKeys : public QObject {
public:
    // The field is the parent, so the filter is destroyed with it; it installs itself on the field
    // straight away, so no pointer to it is kept.
    TSearchKeys(QLineEdit* field, QListWidget* list) : QObject(field), FList(list) { field->installEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // Only key presses are looked at; every other event goes to the default filter, which lets
        // it through.
        if (event->type() != QEvent::KeyPress)
            return QObject::eventFilter(watched, event);
        const int key = static_cast<QKeyEvent*>(event)->key();
        // Returning false lets every other key reach the line edit, so typing and cursor keys work
        // as usual.
        if (key != Qt::Key_Down && key != Qt::Key_Return && key != Qt::Key_Enter)
            return false;
        // Down, Return and Enter all end here: ShowCurrentRow gets the list, the list takes focus,
        // and returning true keeps the key from the field.
        zel::ui::ShowCurrentRow(FList);
        FList->setFocus(Qt::TabFocusReason);
        return true;
    }

private:
    QListWidget* FList;
};

} // namespace

// Builds the page from top to bottom: search field, count line, fixture list under its empty-state
// cover, then the chosen fixture's caption, mode box, channel list, letters line and refusal note,
// then the two buttons. The closing showDefinition with nothing read sets the prompt caption,
// disables the mode box and leaves the use button off.
TfraEditFixtureLibrary::TfraEditFixtureLibrary(TEditHost& host)
    : TfraEditSettings(host, QStringLiteral("fraEditFixtureLibrary"), zelr::Text("Biblioteca de luminárias")) {
    edSearch = new QLineEdit;
    edSearch->setObjectName(QStringLiteral("edSearch"));
    edSearch->setPlaceholderText(Lang(zelr::Text("Fabricante ou modelo")));
    edSearch->setAccessibleName(edSearch->placeholderText());
    edSearch->setClearButtonEnabled(true);
    // The magnifier is a QAction child of the field, like its clear button, so the loop below
    // names it too.
    edSearch->addAction(zel::ui::NamedIcon(QStringLiteral("search")), QLineEdit::LeadingPosition);
    // The field's picture buttons (the magnifier, the clear cross) are read out too.
    for (QAction* action : edSearch->findChildren<QAction*>())
        action->setText(action->objectName() == QLatin1String("_q_qlineeditclearaction")
                            ? Lang(zelr::Text("Limpar a busca"))
                            : edSearch->placeholderText());
    Body()->addWidget(edSearch);
    // Shows a reading message while the listing runs, and the shown and total counts after it.
    lbCount = NewLabel(QStringLiteral("lbCount"), {}, "hint");
    Body()->addWidget(lbCount);
    lstFixtures = new TItemList;
    lstFixtures->setObjectName(QStringLiteral("lstFixtures"));
    lstFixtures->setAccessibleName(Lang(zelr::Text("Luminárias da biblioteca")));
    // The two lists share what room the page has, so "Usar" stays in view on a phone.
    lstFixtures->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Ignored);
    // With the Ignored vertical policy the size hint gives no floor, so these minimums keep a few
    // rows in view.
    lstFixtures->setMinimumHeight(110);
    zel::ui::ClickItemsFromKeyboard(lstFixtures);
    // Stretch 3 against the channel list's 2: the fixture list gets three fifths of the spare
    // height.
    Body()->addWidget(lstFixtures, 3);
    pnEmpty = new TEmptyState(QStringLiteral("pnEmpty"));
    // The cover sits over the fixture list; its text is set by applySearch and startListing.
    pnEmpty->Cover(lstFixtures);
    // Owned by the search field through its parent, so nothing here keeps or deletes it.
    new TSearchKeys(edSearch, lstFixtures);

    lbFixture = NewLabel(QStringLiteral("lbFixture"), {}, "caption");
    lbFixture->setWordWrap(true);
    Body()->addWidget(lbFixture);
    cbMode = new TElidedComboBox;
    cbMode->setObjectName(QStringLiteral("cbMode"));
    cbMode->setAccessibleName(Lang(zelr::Text("Modo")));
    Body()->addWidget(cbMode);
    lstChannels = new QListWidget;
    lstChannels->setObjectName(QStringLiteral("lstChannels"));
    lstChannels->setAccessibleName(Lang(zelr::Text("Canais do modo")));
    lstChannels->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Ignored);
    lstChannels->setMinimumHeight(84);
    // The channel list is only read, never chosen from.
    lstChannels->setSelectionMode(QAbstractItemView::NoSelection);
    Body()->addWidget(lstChannels, 2);
    lbLetters = NewLabel(QStringLiteral("lbLetters"), {}, "caption");
    lbLetters->setWordWrap(true);
    lbLetters->setTextInteractionFlags(Qt::TextSelectableByMouse);
    Body()->addWidget(lbLetters);
    // Holds either the chosen mode's refusal or a file read error; showMode sets its text and
    // whether it shows.
    pnRefusal = NewWarning(QStringLiteral("lbRefusal"), {});
    Body()->addWidget(pnRefusal);

    auto* buttons = new QHBoxLayout;
    btOpenFile = NewButton(QStringLiteral("btOpenFile"), zelr::Text("Abrir arquivo..."));
    btUse = NewButton(QStringLiteral("btUse"), zelr::Text("Usar"));
    zel::ui::MarkButton(btUse, zel::ui::ButtonKind::Primary);
    zel::ui::SetKeyRole(btUse, zel::ui::KeyRole::Default);
    buttons->addWidget(btOpenFile, 1);
    buttons->addWidget(btUse, 1);
    Body()->addLayout(buttons);

    // Each change of the text filters the whole list again; rows are hidden, never removed.
    connect(edSearch, &QLineEdit::textChanged, this, &TfraEditFixtureLibrary::applySearch);
    // A new current row reads that fixture's file at once, on the window's thread.
    connect(lstFixtures, &QListWidget::currentItemChanged, this, &TfraEditFixtureLibrary::chooseRow);
    // Enter on a fixture (or a click) goes on to its modes.
    connect(lstFixtures, &QListWidget::itemClicked, this, [this] { cbMode->setFocus(Qt::TabFocusReason); });
    // showDefinition blocks this signal while it refills the box and then calls showMode once
    // itself.
    connect(cbMode, &QComboBox::currentIndexChanged, this, &TfraEditFixtureLibrary::showMode);
    connect(btOpenFile, &QPushButton::clicked, this, &TfraEditFixtureLibrary::btOpenFileClick);
    connect(btUse, &QPushButton::clicked, this, &TfraEditFixtureLibrary::btUseClick);
    showDefinition({}, {});
}

// A listing still running is first cut off from this object, so its finished handler cannot run on
// a frame being destroyed. The thread is then waited for and deleted here, because the handler
// that would have scheduled its deletion is gone.
TfraEditFixtureLibrary::~TfraEditFixtureLibrary() {
    if (FListing) {
        FListing->disconnect(this);
        FListing->wait();
        delete FListing;
    }
}

// Only stores the callback; btUseClick copies it before changing the state and calls the copy
// afterwards.
void TfraEditFixtureLibrary::Pick(std::function<void(const QString&)> use) { FUse = std::move(use); }

// Starts the listing on the first entry only; later entries leave the list, the search text and
// the choice as they were.
void TfraEditFixtureLibrary::Entered() {
    if (!FListed && !FListing)
        startListing();
}

void TfraEditFixtureLibrary::btReturnClick() { Host().SetAppEditState(aesItemFixtureTypes); }

// Some 1,350 files: quick, but read on a thread of its own so the screen never waits for a slow disk.
void TfraEditFixtureLibrary::startListing() {
    // Stays until the thread ends, because applySearch writes the counts only once FListed is
    // true.
    lbCount->setText(Lang(zelr::Text("Lendo a biblioteca...")));
    const QString folder = LibraryFolder();
    // The result is a shared list held by both the thread's lambda and the finished handler, so
    // neither outlives it; the thread fills it, and only the handler reads it, after the thread
    // has ended.
    auto found = std::make_shared<QList<TLibraryEntry>>();
    FListing = QThread::create([folder, found] { *found = ScanLibrary(folder); });
    // finished is sent from the worker thread to this object's thread, so Qt queues it and the
    // handler runs on the window's thread. It clears FListing first, so Entered and the destructor
    // see no listing running.
    connect(FListing, &QThread::finished, this, [this, found, folder] {
        FListing->deleteLater();
        FListing = nullptr;
        FListed = true;
        showEntries(*found);
        // The scan's result is shown either way; a missing folder then gets the not-installed text
        // on the cover.
        if (!QDir(folder).exists())
            pnEmpty->SetText(Lang(kNotInstalled));
        // Sent after FListed is true, so Listed() already answers true to anyone who gets it.
        emit listed();
    });
    FListing->start(QThread::LowPriority);
}

// Updates are off while the list is refilled, so it repaints once. Each row keeps the model as its
// text, the maker as its detail and the file path as its tag, which applySearch and chooseRow read
// back.
void TfraEditFixtureLibrary::showEntries(const QList<TLibraryEntry>& entries) {
    lstFixtures->setUpdatesEnabled(false);
    lstFixtures->clear();
    const QIcon picture = zel::ui::ListIcon(kIconFixtureTypes);
    for (const TLibraryEntry& entry : entries)
        lstFixtures->AddItem(picture, entry.model, entry.maker, entry.path);
    lstFixtures->setUpdatesEnabled(true);
    // Applies whatever was typed while the listing ran.
    applySearch();
}

// Each row's detail and text, joined by a space, is tested against the trimmed field with
// MatchesEveryWord. For example, with 1350 rows of which 12 match, the count line shows 12 of
// 1350.
void TfraEditFixtureLibrary::applySearch() {
    const QString typed = edSearch->text().trimmed();
    int shown = 0;
    for (int row = 0; row < lstFixtures->count(); ++row) {
        QListWidgetItem* item = lstFixtures->item(row);
        const bool keep = zel::MatchesEveryWord(TItemList::Detail(item) + QLatin1Char(' ') + item->text(), typed);
        item->setHidden(!keep);
        shown += keep ? 1 : 0;
    }
    // Before the listing ends, typing keeps the reading message in place of counts.
    if (FListed)
        lbCount->setText(Lang(zelr::Text("%1 de %2 luminárias")).arg(shown).arg(lstFixtures->count()));
    pnEmpty->SetText(typed.isEmpty() ? QString() : Lang(kNothingFound).arg(typed));
    pnEmpty->Refresh();
}

void TfraEditFixtureLibrary::chooseRow() {
    const QListWidgetItem* item = lstFixtures->currentItem();
    // No item happens when the list is cleared or the current item is set to none, as opening a
    // file does. A row hidden by the search can still be current, and its file is not read then.
    if (!item || item->isHidden())
        return;
    const QString path = TItemList::Tag(item);
    showDefinition(ReadDefinitionFile(path), path);
}

// A failed read leaves FDefinition empty. The caption then shows the prompt only when no source
// was named, and stays blank otherwise. The read error replaces the note's text after showMode has
// set it.
void TfraEditFixtureLibrary::showDefinition(const TDefinitionRead& read, const QString& source) {
    FDefinition = read.definition;
    // Keeps clear and addItem from calling showMode once for each change; it is called once below,
    // with the box already filled.
    const QSignalBlocker quiet(cbMode);
    cbMode->clear();
    if (FDefinition) {
        lbFixture->setText(FDefinition->maker + QStringLiteral(" · ") + FDefinition->model);
        for (const TLibraryMode& mode : FDefinition->modes)
            cbMode->addItem(mode.name);
    } else {
        lbFixture->setText(source.isEmpty() ? Lang(zelr::Text("Escolha uma luminária na lista.")) : QString());
    }
    cbMode->setEnabled(cbMode->count() > 0);
    showMode();
    if (!read.error.isEmpty())
        pnRefusal->SetText(QDir::toNativeSeparators(QFileInfo(source).fileName()) + QStringLiteral(": ") + read.error);
}

void TfraEditFixtureLibrary::showMode() {
    lstChannels->clear();
    const int index = cbMode->currentIndex();
    // A null mode, from no definition or an empty box at index -1, clears the lines and leaves the
    // use button off.
    const TLibraryMode* mode = FDefinition && index >= 0 ? &FDefinition->modes[index] : nullptr;
    pnRefusal->SetText(mode ? mode->refusal : QString());
    pnRefusal->setVisible(mode && !mode->refusal.isEmpty());
    // A mode is usable only if it carries no refusal: a refused mode shows why in the note, and
    // shows no letters.
    const bool usable = mode && mode->refusal.isEmpty();
    lbLetters->setText(usable ? Lang(zelr::Text("Letras: %1")).arg(mode->Letters()) : QString());
    btUse->setEnabled(usable);
    if (!mode)
        return;
    // Channels are numbered from 1 in mode order. taken.arg(number) fills %1 first, so the
    // two-value arg then fills %2 and %3; for example, channel 3 named Dimmer with letter D reads
    // "3. Dimmer → D". A channel on kIgnoredLetter uses the other line instead.
    const QString ignored = Lang(zelr::Text("%1. %2 → X, ignorado"));
    const QString taken = Lang(zelr::Text("%1. %2 → %3"));
    int number = 0;
    for (const TLibraryChannel& channel : mode->channels) {
        ++number;
        lstChannels->addItem(channel.letter == kIgnoredLetter
                                 ? ignored.arg(number).arg(channel.name)
                                 : taken.arg(number).arg(channel.name, QString(QLatin1Char(channel.letter))));
    }
}

void TfraEditFixtureLibrary::btOpenFileClick() {
    Host().FileDialogs().OpenFile(this, Lang(zelr::Text("Abrir definição de luminária")),
                                  Lang(zelr::Text("Definições de luminária (*.qxf *.json)")),
                                  [this](const QString& path) {
                                      // Clearing the current row reaches chooseRow with no item,
                                      // where it returns, so the file read next is not replaced by
                                      // a row's definition.
                                      lstFixtures->setCurrentItem(nullptr);
                                      showDefinition(ReadDefinitionFile(path), path);
                                      // Unlike a row choice, a read error shows here too: the note
                                      // is visible whenever it holds text.
                                      pnRefusal->setVisible(!pnRefusal->Text().isEmpty());
                                      cbMode->setFocus(Qt::TabFocusReason);
                                  });
}

void TfraEditFixtureLibrary::btUseClick() {
    const int index = cbMode->currentIndex();
    // Checks again what showMode checked to enable the button: a definition, a chosen mode, and no
    // refusal.
    if (!FDefinition || index < 0 || !FDefinition->modes[index].refusal.isEmpty())
        return;
    const QString letters = FDefinition->modes[index].Letters();
    const std::function<void(const QString&)> use = FUse;
    // The letters reach the callback only if the state change succeeds; otherwise the screen stays
    // and nothing is handed over.
    if (Host().SetAppEditState(aesItemFixtureTypes) && use)
        use(letters);
}
