// The pages of the main window: start menu, cloud and local connection, scene list, wait page and
// the edit page that hosts one editor frame at a time.

#include "frMain.h"

#include "busyIndicator.h"
#include "headerBar.h"
#include "itemList.h"
#include "lineEditCase.h"
#include "phoneStyle.h"
#include "uiIcons.h"

#include <QBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QStackedWidget>
#include <QToolButton>

using zel::ui::NamedIcon;

namespace {

constexpr int kPageMargin = 18;

QVBoxLayout* pageLayout(QWidget* page) {
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    return layout;
}

// The padded body of a page under its header.
QVBoxLayout* bodyLayout(QWidget* body) {
    auto* layout = new QVBoxLayout(body);
    layout->setContentsMargins(kPageMargin, kPageMargin, kPageMargin, kPageMargin);
    layout->setSpacing(8);
    return layout;
}

} // namespace

void TfrmMain::buildPages() {
    setFixedSize(zel::ui::kWindowWidth, zel::ui::kWindowHeight);
    tbMain = new QStackedWidget(this);
    tbMain->setObjectName(QStringLiteral("tbMain"));
    pageLayout(this)->addWidget(tbMain);
    tbMenu = buildMenuPage();
    tbCloudID = buildCloudPage();
    tbLocal = buildLocalPage();
    tbSceneList = buildSceneListPage();
    tbWaitMessage = buildWaitPage();
    tbEdit = buildEditPage();
    tbEditBackup = newPage(QStringLiteral("tbEditBackup"));
    tbEditBackupNewName = newPage(QStringLiteral("tbEditBackupNewName"));
}

QWidget* TfrmMain::newPage(const QString& name) {
    auto* page = new QWidget;
    page->setObjectName(name);
    tbMain->addWidget(page);
    return page;
}

QPushButton* TfrmMain::newButton(const QString& name, const QString& caption, const char* role) {
    auto* button = new QPushButton(GetLang(caption));
    button->setObjectName(name);
    button->setCursor(Qt::PointingHandCursor);
    if (role)
        button->setProperty("role", role);
    return button;
}

QLabel* TfrmMain::newCaption(const QString& name, const QString& caption) {
    auto* label = new QLabel(GetLang(caption));
    label->setObjectName(name);
    label->setProperty("role", "caption");
    return label;
}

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
    QVBoxLayout* layout = bodyLayout(page);
    layout->setSpacing(12);
    layout->addStretch(1);

    auto* imgZel = new QLabel;
    imgZel->setObjectName(QStringLiteral("imgZel"));
    imgZel->setPixmap(QIcon(QStringLiteral(":/logo.svg")).pixmap(120, 120));
    imgZel->setAlignment(Qt::AlignCenter);
    layout->addWidget(imgZel);
    auto* title = new QLabel(QStringLiteral("Orvanta ZEL"));
    title->setAlignment(Qt::AlignCenter);
    title->setStyleSheet(QStringLiteral("font-size: 24px; font-weight: 700;"));
    layout->addWidget(title);
    layout->addStretch(1);

    struct Entry {
        const char* name;
        const char* caption;
        const char* icon;
        TAppState target;
    };
    const Entry entries[] = {
        {"btConnectCloud", "Conectar em um ZEL pela Nimbora", "cloud", asWaitCloudLoginSearchOrvantaServer},
        {"btConnectLocal", "Conectar em um ZEL na rede local", "lan", asWaitLocalLogin},
        {"btEditLocalBackup", "Editar backup offline", "backup", asShowBackupList},
    };
    for (const Entry& e : entries) {
        QPushButton* button = newButton(QString::fromUtf8(e.name), QString::fromUtf8(e.caption), "menu");
        button->setIcon(NamedIcon(QString::fromLatin1(e.icon)));
        button->setIconSize({26, 26});
        connect(button, &QPushButton::clicked, this, [this, target = e.target] { SetAppState(target); });
        layout->addWidget(button);
    }
    layout->addSpacing(16);
    lbVersion = new QLabel;
    lbVersion->setObjectName(QStringLiteral("lbVersion"));
    lbVersion->setProperty("role", "version");
    lbVersion->setAlignment(Qt::AlignCenter);
    layout->addWidget(lbVersion);
    return page;
}

QWidget* TfrmMain::buildCloudPage() {
    QWidget* page = newPage(QStringLiteral("tbCloudID"));
    QVBoxLayout* layout = pageLayout(page);
    auto* header = new THeaderBar(QStringLiteral("btReturn"), QStringLiteral("lbCloud"));
    header->Title()->setText(GetLang(QStringLiteral("Conexão Nimbora (internet)")));
    connect(header->LeftButton(), &QToolButton::clicked, this, [this] { SetAppState(asMenu); });
    layout->addWidget(header);

    layoutCloud = new QWidget;
    layoutCloud->setObjectName(QStringLiteral("layoutCloud"));
    QVBoxLayout* form = bodyLayout(layoutCloud);
    edCloudID = newEdit(QStringLiteral("edCloudID"), false);
    edCloudID->setPlaceholderText(QStringLiteral("a123456789"));
    edCloudPassword = newEdit(QStringLiteral("edCloudPassword"), true);
    btCloudConnect = newButton(QStringLiteral("btCloudConnect"), QStringLiteral("Conectar"), "primary");
    btCloudConnect->setEnabled(false);
    form->addWidget(newCaption(QStringLiteral("lbCloudID"), QStringLiteral("Orvanta ZEL ID")));
    form->addWidget(edCloudID);
    form->addWidget(newCaption(QStringLiteral("lbCloudPassword"), QStringLiteral("Senha")));
    form->addWidget(edCloudPassword);
    form->addSpacing(6);
    form->addWidget(btCloudConnect);
    form->addSpacing(10);
    lstCloudLast = new QListWidget;
    lstCloudLast->setObjectName(QStringLiteral("lstCloudLast"));
    form->addWidget(lstCloudLast, 1);
    auto* listButtons = new QHBoxLayout;
    btCloudListRemove = newButton(QStringLiteral("btCloudListRemove"), QStringLiteral("Remover"));
    btCloudListRemove->setEnabled(false);
    btCloudClearList = newButton(QStringLiteral("btCloudClearList"), QStringLiteral("Limpar lista"), "danger");
    listButtons->addWidget(btCloudListRemove);
    listButtons->addWidget(btCloudClearList);
    form->addLayout(listButtons);
    layout->addWidget(layoutCloud, 1);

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
    layout->addWidget(layoutNimboraConnecting, 1);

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
    QVBoxLayout* layout = pageLayout(page);
    auto* header = new THeaderBar(QStringLiteral("btReturn1"), QStringLiteral("lbLocal"));
    header->Title()->setText(GetLang(QStringLiteral("Conexão pela rede local")));
    connect(header->LeftButton(), &QToolButton::clicked, this, [this] { SetAppState(asMenu); });
    layout->addWidget(header);

    layoutLocal = new QWidget;
    layoutLocal->setObjectName(QStringLiteral("layoutLocal"));
    QVBoxLayout* form = bodyLayout(layoutLocal);
    edLocalIP = newEdit(QStringLiteral("edLocalIP"), false);
    edLocalIP->setPlaceholderText(QStringLiteral("192.168.0.10"));
    edLocalPassword = newEdit(QStringLiteral("edLocalPassword"), true);
    btLocalConnect = newButton(QStringLiteral("btLocalConnect"), QStringLiteral("Conectar"), "primary");
    btLocalConnect->setEnabled(false);
    form->addWidget(newCaption(QStringLiteral("lbLocalIP"), QStringLiteral("Endereço IP do Orvanta ZEL")));
    form->addWidget(edLocalIP);
    form->addWidget(newCaption(QStringLiteral("lbLocalPassword"), QStringLiteral("Senha")));
    form->addWidget(edLocalPassword);
    form->addSpacing(6);
    form->addWidget(btLocalConnect);
    form->addSpacing(10);
    lstLocal = new QListWidget;
    lstLocal->setObjectName(QStringLiteral("lstLocal"));
    form->addWidget(lstLocal, 1);
    btSeekLocal = newButton(QStringLiteral("btSeekLocal"), QStringLiteral("Procurar na rede local"));
    btSeekLocal->setIcon(NamedIcon(QStringLiteral("search")));
    form->addWidget(btSeekLocal);
    layout->addWidget(layoutLocal, 1);

    connect(edLocalIP, &QLineEdit::textChanged, this, &TfrmMain::edLocalIPChangeTracking);
    connect(edLocalPassword, &QLineEdit::textChanged, this, &TfrmMain::edLocalIPChangeTracking);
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
    btEdit->setToolTip(GetLang(QStringLiteral("Editar")));
    connect(header->LeftButton(), &QToolButton::clicked, this, &TfrmMain::StartAgain);
    connect(btEdit, &QToolButton::clicked, this, [this] { SetAppState(asConnectedEditHere); });
    layout->addWidget(header);

    lstScenes = new TItemList;
    lstScenes->setObjectName(QStringLiteral("lstScenes"));
    lstScenes->setIconSize({40, 40});
    connect(lstScenes, &QListWidget::itemClicked, this, &TfrmMain::lstScenesItemClick);
    layout->addWidget(lstScenes, 1);

    auto* footer = new QWidget;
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
    QPushButton* btTurnOff = newButton(QStringLiteral("btTurnOff"), QStringLiteral("Off"), "primary");
    btTurnOff->setIcon(NamedIcon(QStringLiteral("power")));
    connect(btTurnOff, &QPushButton::clicked, this, &TfrmMain::btTurnOffClick);
    footerLayout->addWidget(btTurnOff);
    layout->addWidget(footer);
    return page;
}

QWidget* TfrmMain::buildWaitPage() {
    QWidget* page = newPage(QStringLiteral("tbWaitMessage"));
    QVBoxLayout* layout = bodyLayout(page);
    layout->setSpacing(16);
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
    pbWait->setTextVisible(false);
    pbWait->setFixedHeight(8);
    layout->addWidget(pbWait);
    layout->addStretch(3);
    btCancel = newButton(QStringLiteral("btCancel"), QStringLiteral("Cancelar"));
    connect(btCancel, &QPushButton::clicked, this, &TfrmMain::StartAgain);
    layout->addWidget(btCancel);
    return page;
}

QWidget* TfrmMain::buildEditPage() {
    QWidget* page = newPage(QStringLiteral("tbEdit"));
    pageLayout(page); // the edit navigation puts one frame at a time into it
    return page;
}
