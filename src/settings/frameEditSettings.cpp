#include "frameEditSettings.h"

#include "classOrvantaZELData.h"
#include "frMain.h"
#include "headerBar.h"
#include "verticalScrollArea.h"

#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

TfraEditSettings::TfraEditSettings(TfrmMain& main, const QString& name, const QString& header) : TfraEdit(main) {
    setObjectName(name);
    auto* bar = new THeaderBar(QStringLiteral("btReturn"), QStringLiteral("lbHeader"));
    lbHeader = bar->Title();
    lbHeader->setText(Lang(header));
    QVBoxLayout* outer = NewPageColumn(bar);

    auto* content = new QWidget;
    FBody = new QVBoxLayout(content);
    FBody->setContentsMargins(16, 12, 16, 12);
    FBody->setSpacing(8);
    // A screen taller than the window (all eight Art-Net rows) scrolls instead of squeezing its rows.
    outer->addWidget(zel::ui::NewVerticalScrollArea(QStringLiteral("sbSettings"), content), 1);

    connect(bar->LeftButton(), &QToolButton::clicked, this, &TfraEditSettings::btReturnClick);
}

void TfraEditSettings::btReturnClick() { Main().SetAppEditState(aesMenu1); }

QPushButton* TfraEditSettings::NewButton(const QString& name, const QString& caption) {
    auto* button = new QPushButton(Lang(caption));
    button->setObjectName(name);
    return button;
}

void TfraEditSettings::SendConfigPages() {
    TfrmMain& main = Main();
    main.Data().IncreaseBaseVersion();
    main.SendDataStartPage = settings::kConfigFirstPage;
    main.SendDataPageCount = settings::kConfigPageCount;
    main.SetNextAppEditStateAfterSendTempData(aesMenu1);
    main.SetAppEditState(aesSendData);
}
