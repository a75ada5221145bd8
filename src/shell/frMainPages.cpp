// The pages of the main window: start menu, cloud and local connection, scene list, wait page and
// the edit page that hosts one editor frame at a time.

#include "accessibleNames.h"
#include "actionNote.h"
#include "busyIndicator.h"
#include "designedText.h"
#include "editColumns.h"
#include "elidedLabel.h"
#include "emptyState.h"
#include "frMain.h"
#include "frameAllUnits.h"
#include "frameEdit.h"
#include "headerBar.h"
#include "historyRecorder.h"
#include "itemList.h"
#include "keyboardNavigation.h"
#include "lineEditCase.h"
#include "listSearch.h"
#include "messageService.h"
#include "pageStack.h"
#include "phoneStyle.h"
#include "uiIcons.h"

#include <QBoxLayout>
#include <QDir>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QStackedWidget>
#include <QToolButton>

using zel::ui::NamedIcon;

namespace {

// Padding on all four sides of every page body, put in place by bodyLayout; the header above a
// body sits outside it.
constexpr int kPageMargin = 18;

// Installs the layout as the page's own, with no margins and no spacing, so a header or body added
// to it touches the page edges; any padding comes from bodyLayout on the inner body widget.
QVBoxLayout* pageLayout(QWidget* page) {
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    return layout;
}

// A page's body as a column centred in the page: as wide as the page up to a width where a line
// of text stays easy to read, while the header above it spans a wide window.
void addCentredColumn(QVBoxLayout* page, QWidget* body, int stretch) {
    auto* row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    // Once the body reaches this cap, the two zero-stretch items share the leftover width equally,
    // which centres the column; below the cap the body takes every pixel.
    body->setMaximumWidth(zel::ui::kMaxContentWidth);
    // The margins take no room until the body is as wide as it gets.
    row->addStretch(0);
    row->addWidget(body, 1);
    row->addStretch(0);
    // The stretch goes to the outer page layout, so the caller decides how the column shares
    // height with the other rows of the page.
    page->addLayout(row, stretch);
}

// The padded body of a page under its header.
QVBoxLayout* bodyLayout(QWidget* body) {
    auto* layout = new QVBoxLayout(body);
    layout->setContentsMargins(kPageMargin, kPageMargin, kPageMargin, kPageMargin);
    // Eight pixels is the default gap between rows; the menu page sets it again and the wait page
    // widens it to sixteen.
    layout->setSpacing(8);
    return layout;
}

} // namespace

// tbMain must exist before any build*Page call, since newPage appends each page to it; the order
// of the calls below is the order of the pages in the stack.
void TfrmMain::buildPages() {
    // The portrait design is the smallest size; a larger window gives the pages more rows and
    // wider fields, up to a width where a line of text stays easy to read, and centres them.
    setMinimumSize(zel::ui::kWindowWidth, zel::ui::kWindowHeight);
    resize(zel::ui::kWindowWidth, zel::ui::kWindowHeight);
    tbMain = new TPageStack(this);
    tbMain->setObjectName(QStringLiteral("tbMain"));
    // The page stack itself is capped at the readable width, so no page grows wider than its
    // centred column, even in a wide window.
    tbMain->setMaximumWidth(zel::ui::kMaxContentWidth);
    auto* centred = new QHBoxLayout;
    centred->addWidget(tbMain);
    pageLayout(this)->addLayout(centred);
    // Side by side, the keys act on the screen being edited, wherever the focus is.
    zel::ui::InstallPageKeys(
        *this, [this] { return tbMain->currentWidget(); },
        [this]() -> QWidget* {
            // FFrameEdit is null after dropEditFrames, for example just after a language change;
            // the keys then fall back to the page itself.
            if (tbMain->currentWidget() == tbEdit && FFrameEdit)
                return FFrameEdit;
            return tbMain->currentWidget();
        });
    tbMenu = buildMenuPage();
    tbCloudID = buildCloudPage();
    tbLocal = buildLocalPage();
    tbSceneList = buildSceneListPage();
    tbWaitMessage = buildWaitPage();
    tbEdit = buildEditPage();
    tbEditBackup = buildBackupListPage();
    tbEditBackupNewName = buildBackupCopyPage();
    tbCompareBackup = buildBackupComparePage();
    // Accessible names follow the visible captions, so they are worked out again after each
    // language change.
    ShowTranslated(tbMain, [this] { zel::ui::NameFieldsByCaptions(tbMain); });
}

// Appends the page to tbMain at once, so callers must build it after tbMain exists.
QWidget* TfrmMain::newPage(const QString& name) {
    auto* page = new QWidget;
    page->setObjectName(name);
    tbMain->addWidget(page);
    return page;
}

// The caption is the untranslated text: ShowTranslated sets the button's text now and again on
// each languageChanged, with the button as context object, so that connection ends when the button
// is destroyed. A null role leaves the property unset.
QPushButton* TfrmMain::newButton(const QString& name, const QString& caption, const char* role) {
    auto* button = new QPushButton;
    ShowTranslated(button, [this, button, caption] { button->setText(GetLang(caption)); });
    button->setObjectName(name);
    button->setCursor(Qt::PointingHandCursor);
    if (role)
        button->setProperty("role", role);
    return button;
}

// Same as the role overload with no role, then marks the button with its kind.
QPushButton* TfrmMain::newButton(const QString& name, const QString& caption, zel::ui::ButtonKind kind) {
    QPushButton* button = newButton(name, caption);
    zel::ui::MarkButton(button, kind);
    return button;
}

QLabel* TfrmMain::newCaption(const QString& name, const QString& caption) {
    auto* label = new QLabel;
    ShowTranslated(label, [this, label, caption] { label->setText(GetLang(caption)); });
    label->setObjectName(name);
    label->setProperty("role", "caption");
    return label;
}

// Every field made here forces lower case, password fields included.
QLineEdit* TfrmMain::newEdit(const QString& name, bool password) {
    auto* edit = new QLineEdit;
    edit->setObjectName(name);
    if (password)
        edit->setEchoMode(QLineEdit::Password);
    zel::ui::ForceCase(edit, zel::ui::LetterCase::Lower);
    return edit;
}

QWidget* TfrmMain::buildMenuPage() {
    QWidget* page = newPage(QStringLiteral("tbMenu"));
    auto* body = new QWidget;
    addCentredColumn(pageLayout(page), body, 1);
    QVBoxLayout* layout = bodyLayout(body);
    layout->setSpacing(8);
    // Equal stretches above and below the logo and title keep that block centred in the free space
    // above the four buttons.
    layout->addStretch(1);

    auto* imgZel = new QLabel;
    imgZel->setObjectName(QStringLiteral("imgZel"));
    // Small enough for the four entries below it and the choices at the foot on a phone.
    imgZel->setPixmap(QIcon(QStringLiteral(":/logo.svg")).pixmap(64, 64));
    imgZel->setAlignment(Qt::AlignCenter);
    layout->addWidget(imgZel);
    auto* title = new QLabel(QStringLiteral("Orvanta ZEL"));
    title->setAlignment(Qt::AlignCenter);
    title->setStyleSheet(QStringLiteral("font-size: 24px; font-weight: 700;"));
    layout->addWidget(title);
    layout->addStretch(1);

    // Each entry becomes one menu button whose click switches the application to its target state.
    struct Entry {
        const char* name;
        const char* caption;
        const char* icon;
        TAppState target;
    };
    const Entry entries[] = {
        {"btConnectCloud", zelr::Mark("Conectar em um ZEL pela Nimbora"), "cloud", asWaitCloudLoginSearchOrvantaServer},
        {"btConnectLocal", zelr::Mark("Conectar em um ZEL na rede local"), "lan", asWaitLocalLogin},
        {"btEditLocalBackup", zelr::Mark("Editar backup offline"), "backup", asShowBackupList},
        {"btAllUnits", zelr::Mark("Todos os ZEL"), "lan", asAllUnits},
    };
    for (const Entry& e : entries) {
        // The names and captions are literals; the Portuguese captions carry accented letters, so
        // they are read as UTF-8.
        QPushButton* button = newButton(QString::fromUtf8(e.name), QString::fromUtf8(e.caption), "menu");
        button->setIcon(NamedIcon(QString::fromLatin1(e.icon)));
        button->setIconSize({26, 26});
        // The target is copied into the lambda because e refers to the local array, which is gone
        // once the page is built.
        connect(button, &QPushButton::clicked, this, [this, target = e.target] { SetAppState(target); });
        layout->addWidget(button);
    }
    layout->addSpacing(16);
    lbVersion = new QLabel;
    lbVersion->setObjectName(QStringLiteral("lbVersion"));
    lbVersion->setProperty("role", "version");
    lbVersion->setAlignment(Qt::AlignCenter);
    layout->addWidget(lbVersion);
    // Middle elision keeps both the start and the end of a long path visible on one line.
    lbDataFolder = new TElidedLabel(nullptr, Qt::ElideMiddle);
    lbDataFolder->setObjectName(QStringLiteral("lbDataFolder"));
    lbDataFolder->setProperty("role", "version");
    lbDataFolder->setAlignment(Qt::AlignCenter);
    layout->addWidget(lbDataFolder);
    // One line whatever the folder's path, so the menu keeps its room; the whole note is its tool tip.
    lbDataFolderNote = new TElidedLabel(nullptr, Qt::ElideMiddle);
    lbDataFolderNote->setObjectName(QStringLiteral("lbDataFolderNote"));
    lbDataFolderNote->setProperty("role", "version");
    lbDataFolderNote->setAlignment(Qt::AlignCenter);
    layout->addWidget(lbDataFolderNote);
    layout->addWidget(newRelayOnStartChoice(), 0, Qt::AlignHCenter);
    layout->addWidget(newLanguageChoice(), 0, Qt::AlignHCenter);
    return page;
}

// Where this run keeps its files, so a user can find the backups (or learn that a "data" folder
// beside the program took over). Without a data folder the files land in the working folder.
void TfrmMain::showDataFolder() {
    // With no data path set, the files land in the process's working folder, so that is the folder
    // shown.
    const QString folder = FDataPath.isEmpty() ? QDir::currentPath() : FDataPath;
    lbDataFolder->SetFullText(GetLang(zelr::Text("Pasta de dados: %1")).arg(QDir::toNativeSeparators(folder)));
    lbDataFolderNote->SetFullText(FDataFolder.Note());
    // The note shows only when the data folder reports a refusal; otherwise it is hidden.
    lbDataFolderNote->setVisible(FDataFolder.refusal != zel::TDataFolder::Refusal::None);
}

// The two connection pages share their build: a header with a back button, then a body with the
// address (or ID) and password fields, the "Conectar" button and a list of choices.
struct TfrmMain::LoginForm {
    // The padded body widget; its object name is the one the caller passes, and the caller keeps
    // it as the page's form area.
    QWidget* body;
    QVBoxLayout* layout;
    QLineEdit* address;
    QLineEdit* password;
    QPushButton* connectButton;
    // Starts hidden and wraps its words; the page's change-tracking slots fill it in.
    QLabel* hint;
    QListWidget* list;
};

// Builds a header whose back button switches to backTo, adds the body as a centred column with
// stretch 1, and returns the body's padded layout. The page's own layout stays the zero-margin
// QVBoxLayout that pageLayout installed, which callers may cast back to.
QVBoxLayout* TfrmMain::newMenuSubPage(QWidget* page, const QString& backName, const QString& titleName,
                                      const QString& title, QWidget* body, TAppState backTo) {
    QVBoxLayout* layout = pageLayout(page);
    auto* header = new THeaderBar(backName, titleName);
    ShowTranslated(header, [this, header, title] {
        header->Title()->setText(GetLang(title));
        header->SetBackHelp(GetLang(zelr::Text("Voltar")));
    });
    connect(header->LeftButton(), &QToolButton::clicked, this, [this, backTo] { SetAppState(backTo); });
    layout->addWidget(header);
    addCentredColumn(layout, body, 1);
    return bodyLayout(body);
}

// Fields go in top to bottom: address caption and field, password caption and field, the connect
// button, the hidden hint, then the list, which takes all the remaining height.
TfrmMain::LoginForm TfrmMain::newLoginForm(QWidget* page, const LoginFormNames& n) {
    LoginForm f;
    f.body = new QWidget;
    f.body->setObjectName(n.body);
    f.layout = newMenuSubPage(page, n.back, n.titleName, n.title, f.body);
    f.address = newEdit(n.addressEdit, false);
    // An example, marked as one: a bare sample reads like a value already filled in.
    ShowTranslated(f.address, [this, edit = f.address, sample = n.placeholder] {
        edit->setPlaceholderText(GetLang(zelr::Text("ex.:")) + QLatin1Char(' ') + sample);
    });
    f.password = newEdit(n.passwordEdit, true);
    f.connectButton = newButton(n.connect, zelr::Text("Conectar"), zel::ui::ButtonKind::Primary);
    // Starts disabled; the change-tracking slot connected to both fields of each page is what runs
    // whenever their text changes.
    f.connectButton->setEnabled(false);
    // With the Default key role, this button is the one the page's keys treat as the default
    // action.
    zel::ui::SetKeyRole(f.connectButton, zel::ui::KeyRole::Default);
    f.layout->addWidget(newCaption(n.addressCaptionName, n.addressCaption));
    f.layout->addWidget(f.address);
    f.layout->addWidget(newCaption(n.passwordCaptionName, zelr::Text("Senha")));
    f.layout->addWidget(f.password);
    f.layout->addSpacing(6);
    f.layout->addWidget(f.connectButton);
    f.hint = new QLabel;
    f.hint->setObjectName(n.hint);
    f.hint->setProperty("role", "hint");
    f.hint->setWordWrap(true);
    f.hint->hide();
    f.layout->addWidget(f.hint);
    f.layout->addSpacing(10);
    f.list = new QListWidget;
    f.list->setObjectName(n.list);
    ShowTranslated(f.list, [this, list = f.list, name = n.listName] { list->setAccessibleName(GetLang(name)); });
    zel::ui::ClickItemsFromKeyboard(f.list);
    zel::ui::KeepRowTextsAsToolTips(f.list);
    f.layout->addWidget(f.list, 1);
    return f;
}

QWidget* TfrmMain::buildCloudPage() {
    QWidget* page = newPage(QStringLiteral("tbCloudID"));
    // LoginFormNames is filled by position, and every member is a QString, so two swapped entries
    // still compile; the order must follow the struct's declaration.
    const LoginForm form = newLoginForm(
        page, {QStringLiteral("btReturn"), QStringLiteral("lbCloud"), zelr::Text("Conexão Nimbora (internet)"),
               QStringLiteral("layoutCloud"), QStringLiteral("lbCloudID"), zelr::Text("Orvanta ZEL ID"),
               QStringLiteral("edCloudID"), QStringLiteral("a123456789"), QStringLiteral("lbCloudPassword"),
               QStringLiteral("edCloudPassword"), QStringLiteral("btCloudConnect"), QStringLiteral("lstCloudLast"),
               QStringLiteral("lbCloudHint"), zelr::Text("Conexões anteriores")});
    lbCloudHint = form.hint;
    layoutCloud = form.body;
    edCloudID = form.address;
    edCloudPassword = form.password;
    btCloudConnect = form.connectButton;
    lstCloudLast = form.list;
    // Before the first connection the list of saved ones would be a blank box.
    auto* noConnection = new TEmptyState(QStringLiteral("pnNoCloudConnection"));
    noConnection->Cover(lstCloudLast);
    ShowTranslated(noConnection, [this, noConnection] {
        noConnection->SetText(GetLang(zelr::Text("Nenhuma conexão salva. Cada Orvanta ZEL conectado pela Nimbora "
                                                 "fica guardado aqui.")));
    });
    auto* listButtons = new QHBoxLayout;
    btCloudListRemove =
        newButton(QStringLiteral("btCloudListRemove"), zelr::Text("Remover"), zel::ui::ButtonKind::Destructive);
    // Both list buttons are destructive; the remove button starts disabled.
    btCloudListRemove->setEnabled(false);
    btCloudClearList =
        newButton(QStringLiteral("btCloudClearList"), zelr::Text("Limpar lista"), zel::ui::ButtonKind::Destructive);
    listButtons->addWidget(btCloudListRemove);
    listButtons->addWidget(btCloudClearList);
    form.layout->addLayout(listButtons);

    // A second body, with a busy indicator and a wait text, is added straight to the page's own
    // layout beside the login column, and starts hidden.
    layoutNimboraConnecting = new QWidget;
    layoutNimboraConnecting->setObjectName(QStringLiteral("layoutNimboraConnecting"));
    QVBoxLayout* busy = bodyLayout(layoutNimboraConnecting);
    busy->addStretch(1);
    busy->addWidget(new TBusyIndicator, 0, Qt::AlignHCenter);
    lbWaitNimbora = new QLabel;
    lbWaitNimbora->setObjectName(QStringLiteral("lbWaitNimbora"));
    lbWaitNimbora->setProperty("role", "wait");
    lbWaitNimbora->setAlignment(Qt::AlignCenter);
    busy->addWidget(lbWaitNimbora);
    busy->addStretch(2);
    layoutNimboraConnecting->hide();
    // The cast holds only because newMenuSubPage installed the page's layout through pageLayout,
    // which makes it a QVBoxLayout.
    static_cast<QVBoxLayout*>(page->layout())->addWidget(layoutNimboraConnecting, 1);

    // ID and password both feed one tracking slot, so any change to either field re-runs the same
    // check; SetLanguageChoice also calls it directly after a language change.
    connect(edCloudID, &QLineEdit::textChanged, this, &TfrmMain::edCloudIDChangeTracking);
    connect(edCloudPassword, &QLineEdit::textChanged, this, &TfrmMain::edCloudIDChangeTracking);
    connect(btCloudConnect, &QPushButton::clicked, this, &TfrmMain::btCloudConnectClick);
    connect(lstCloudLast, &QListWidget::itemClicked, this, &TfrmMain::lstCloudLastClick);
    connect(btCloudListRemove, &QPushButton::clicked, this, &TfrmMain::btCloudListRemoveClick);
    connect(btCloudClearList, &QPushButton::clicked, this, &TfrmMain::btCloudClearListClick);
    return page;
}

QWidget* TfrmMain::buildLocalPage() {
    QWidget* page = newPage(QStringLiteral("tbLocal"));
    const LoginForm form = newLoginForm(
        page, {QStringLiteral("btReturn1"), QStringLiteral("lbLocal"), zelr::Text("Conexão pela rede local"),
               QStringLiteral("layoutLocal"), QStringLiteral("lbLocalIP"), zelr::Text("Endereço IP do Orvanta ZEL"),
               QStringLiteral("edLocalIP"), QStringLiteral("192.168.0.10"), QStringLiteral("lbLocalPassword"),
               QStringLiteral("edLocalPassword"), QStringLiteral("btLocalConnect"), QStringLiteral("lstLocal"),
               QStringLiteral("lbLocalHint"), zelr::Text("ZELs na rede local")});
    lbLocalHint = form.hint;
    layoutLocal = form.body;
    edLocalIP = form.address;
    edLocalPassword = form.password;
    btLocalConnect = form.connectButton;
    lstLocal = form.list;
    btSeekLocal = newButton(QStringLiteral("btSeekLocal"), zelr::Text("Procurar na rede local"));
    btSeekLocal->setIcon(NamedIcon(QStringLiteral("search")));
    form.layout->addWidget(btSeekLocal);

    connect(edLocalIP, &QLineEdit::textChanged, this, &TfrmMain::edLocalIPChangeTracking);
    connect(edLocalPassword, &QLineEdit::textChanged, this, &TfrmMain::edLocalIPChangeTracking);
    // The local connect button switches state directly, whereas the cloud button goes through its
    // own click slot.
    connect(btLocalConnect, &QPushButton::clicked, this, [this] { SetAppState(asTryLocalLogin); });
    connect(lstLocal, &QListWidget::itemClicked, this, &TfrmMain::lstLocalClick);
    connect(btSeekLocal, &QPushButton::clicked, this, &TfrmMain::btSeekLocalClick);
    return page;
}

QWidget* TfrmMain::buildSceneListPage() {
    QWidget* page = newPage(QStringLiteral("tbSceneList"));
    QVBoxLayout* layout = pageLayout(page);
    auto* header = new THeaderBar(QStringLiteral("btReturnToConnection"), QStringLiteral("lbZELName"));
    lbZELName = header->Title();
    btEdit = header->AddRightButton(QStringLiteral("btEdit"), NamedIcon(QStringLiteral("edit")));
    ShowTranslated(header, [this, header] {
        header->SetBackHelp(GetLang(zelr::Text("Voltar")));
        THeaderBar::SetHelp(btEdit, GetLang(zelr::Text("Editar")));
    });
    connect(header->LeftButton(), &QToolButton::clicked, this, &TfrmMain::StartAgain);
    // The pencil button in the header moves the application to the connected edit state.
    connect(btEdit, &QToolButton::clicked, this, [this] { SetAppState(asConnectedEditHere); });
    layout->addWidget(header);

    lstScenes = new TItemList;
    lstScenes->setObjectName(QStringLiteral("lstScenes"));
    ShowTranslated(lstScenes, [this] { lstScenes->setAccessibleName(GetLang(zelr::Text("Cenas"))); });
    lstScenes->setIconSize({40, 40});
    lstScenes->FlowIntoColumns();
    zel::ui::ClickItemsFromKeyboard(lstScenes);
    connect(lstScenes, &QListWidget::itemClicked, this, &TfrmMain::lstScenesItemClick);
    // A unit with more scenes than fit on the screen gets a search field above them.
    auto* search = new TListSearch(lstScenes, QStringLiteral("edSceneSearch"), QString());
    // A search that keeps no scene says so, naming what was typed.
    auto* noMatch = new TEmptyState(QStringLiteral("pnNoSceneMatch"));
    noMatch->Cover(lstScenes);
    // Empty or blank search text clears the message; typing "  sala " shows the message with
    // "sala", because the text is trimmed first. It runs after each filter pass and after each
    // language change.
    const auto tellNoMatch = [this, noMatch, field = search->Field()] {
        const QString typed = field->text().trimmed();
        noMatch->SetText(typed.isEmpty() ? QString() : GetLang(zelr::Text("Nenhuma cena contém \"%1\".")).arg(typed));
    };
    connect(search, &TListSearch::filtered, noMatch, tellNoMatch);
    ShowTranslated(search, [this, field = search->Field(), tellNoMatch] {
        field->setPlaceholderText(GetLang(zelr::Text("Buscar cena")));
        field->setAccessibleName(field->placeholderText());
        tellNoMatch();
        // The field's picture buttons (the magnifier, the clear cross) are read out too.
        for (QAction* action : field->findChildren<QAction*>())
            action->setText(action->objectName() == QLatin1String("_q_qlineeditclearaction")
                                ? GetLang(zelr::Text("Limpar a busca"))
                                : field->placeholderText());
    });
    layout->addWidget(search);
    layout->addWidget(lstScenes, 1);

    auto* footer = new QWidget;
    // A plain QWidget paints a style-sheet background only with this attribute, so without it the
    // footer would draw no background.
    footer->setAttribute(Qt::WA_StyledBackground);
    footer->setProperty("role", "footer");
    auto* footerLayout = new QHBoxLayout(footer);
    footerLayout->setContentsMargins(14, 8, 10, 8);
    auto* clock = new QLabel;
    clock->setPixmap(NamedIcon(QStringLiteral("clock")).pixmap(18, 18));
    footerLayout->addWidget(clock);
    lbZELDateTime = new QLabel;
    lbZELDateTime->setObjectName(QStringLiteral("lbZELDateTime"));
    footerLayout->addWidget(lbZELDateTime, 1);
    QPushButton* btTurnOff =
        newButton(QStringLiteral("btTurnOff"), zelr::Text("Off"), zel::ui::ButtonKind::Destructive);
    btTurnOff->setIcon(NamedIcon(QStringLiteral("power")));
    connect(btTurnOff, &QPushButton::clicked, this, &TfrmMain::btTurnOffClick);
    footerLayout->addWidget(btTurnOff);
    layout->addWidget(footer);
    return page;
}

QWidget* TfrmMain::buildWaitPage() {
    QWidget* page = newPage(QStringLiteral("tbWaitMessage"));
    auto* body = new QWidget;
    addCentredColumn(pageLayout(page), body, 1);
    QVBoxLayout* layout = bodyLayout(body);
    layout->setSpacing(16);
    // A stretch of two above and three below places the indicator and message slightly above the
    // middle of the page.
    layout->addStretch(2);
    layout->addWidget(new TBusyIndicator, 0, Qt::AlignHCenter);
    lbWaitMessage = new QLabel;
    lbWaitMessage->setObjectName(QStringLiteral("lbWaitMessage"));
    lbWaitMessage->setProperty("role", "wait");
    lbWaitMessage->setAlignment(Qt::AlignCenter);
    lbWaitMessage->setWordWrap(true);
    layout->addWidget(lbWaitMessage);
    pbWait = new QProgressBar;
    pbWait->setObjectName(QStringLiteral("pbWait"));
    // A thin bar with no percentage text; showUploadProgress is called with zero and the upload's
    // page count when a send starts.
    pbWait->setTextVisible(false);
    pbWait->setFixedHeight(8);
    layout->addWidget(pbWait);
    layout->addStretch(3);
    btCancel = newButton(QStringLiteral("btCancel"), zelr::Text("Cancelar"));
    // With the Back key role, the page's back key triggers Cancel, which starts again like the
    // button.
    zel::ui::SetKeyRole(btCancel, zel::ui::KeyRole::Back);
    connect(btCancel, &QPushButton::clicked, this, &TfrmMain::StartAgain);
    layout->addWidget(btCancel);
    return page;
}

QWidget* TfrmMain::buildEditPage() {
    QWidget* page = newPage(QStringLiteral("tbEdit"));
    QVBoxLayout* layout = pageLayout(page);
    // The edit navigation puts the screens into its columns, above the note bar, which shows only
    // now and then.
    FEditColumns = new TEditColumns;
    FEditColumns->setObjectName(QStringLiteral("edColumns"));
    layout->addWidget(FEditColumns, 1);
    // The columns are arranged again after each language change, since the editor frames are
    // dropped and rebuilt in the new language.
    ShowTranslated(FEditColumns, [this] { arrangeEditPage(); });
    pnUndo = new TActionNote(QStringLiteral("pnUndo"));
    // The undo note answers the platform's Undo key; SetAppEditState dismisses it each time a
    // different screen is entered.
    pnUndo->SetKey(QKeySequence::Undo);
    layout->addWidget(pnUndo);
    return page;
}

// The page gets its services as one bundle: text goes through GetLang, the default passwords are
// read from the ini settings once, here, and the history store is fetched through a lambda on each
// use. The ini file and the history are handed over as raw pointers, with ownership left here.
QWidget* TfrmMain::buildAllUnitsPage() {
    zel::units::TAllUnitsNeeds needs{
        Messages(),
        FileDialogs(),
        *FVault,
        [this](const QString& text) { return GetLang(text); },
        zel::fleet::TJobContext{
            FDataPath, FIniFile.get(), zel::TDefaultPasswords::fromSettings(*FIniFile), FHistory.get(), {}},
        [this] { return &FHistory->Store(); }};
    auto* page = new zel::units::TfraAllUnits(std::move(needs));
    tbMain->addWidget(page);
    // The page's leave signal returns the application to the start menu.
    connect(page, &zel::units::TfraAllUnits::leave, this, [this] { SetAppState(asMenu); });
    return page;
}
