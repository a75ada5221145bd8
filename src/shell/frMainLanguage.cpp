// The program's language: the choice on the start menu, kept in zelr.ini and put in force at once.

#include "designedText.h"
#include "frMain.h"
#include "frameEdit.h"
#include "uiIcons.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QSettings>

#include <algorithm>

namespace {

// Each language is offered by its own name, as a user who does not read the current one looks
// for it (the locale's own name would be a country's: "American English").
QString nativeName(const QString& code) {
    if (code == QLatin1String("pt"))
        return QStringLiteral("Português");
    if (code == QLatin1String("en"))
        return QStringLiteral("English");
    const QString name = QLocale(code).nativeLanguageName();
    return name.isEmpty() ? code : name.left(1).toUpper() + name.mid(1);
}

} // namespace

QWidget* TfrmMain::newLanguageChoice() {
    auto* row = new QWidget;
    row->setObjectName(QStringLiteral("layoutLanguage"));
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* globe = new QLabel;
    globe->setPixmap(zel::ui::NamedIcon(QStringLiteral("language")).pixmap(18, 18));
    layout->addWidget(globe);
    cbLanguage = new QComboBox;
    cbLanguage->setObjectName(QStringLiteral("cbLanguage"));
    cbLanguage->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    cbLanguage->addItem(QString(), QString()); // automatic: the computer's language
    for (const QString& code : TLanguage::Choices())
        cbLanguage->addItem(nativeName(code), code);
    cbLanguage->setCurrentIndex(std::max(0, cbLanguage->findData(TLanguage::ChosenCode(*FIniFile))));
    connect(cbLanguage, &QComboBox::activated, this,
            [this](int index) { SetLanguageChoice(cbLanguage->itemData(index).toString()); });
    layout->addWidget(cbLanguage);
    ShowTranslated(cbLanguage, [this] {
        cbLanguage->setItemText(0, GetLang(zelr::Text("Idioma do sistema")));
        cbLanguage->setToolTip(GetLang(zelr::Text("Idioma do programa")));
        cbLanguage->setAccessibleName(cbLanguage->toolTip());
    });
    return row;
}

void TfrmMain::SetLanguageChoice(const QString& code) {
    TLanguage::SetChosenCode(*FIniFile, code);
    SaveSettings();
    const TLanguage language(TLanguage::CodeForChoice(TLanguage::ChosenCode(*FIniFile)));
    if (language.Code() == FLanguage.Code())
        return;
    FLanguage = language;
    FLanguage.InstallToolkitCatalogue();
    dropEditFrames();
    emit languageChanged();
    // The hints under "Conectar" say what is missing in the new language.
    edCloudIDChangeTracking();
    edLocalIPChangeTracking();
}

void TfrmMain::ShowTranslated(QObject* owner, std::function<void()> show) {
    show();
    connect(this, &TfrmMain::languageChanged, owner, std::move(show));
}

void TfrmMain::dropEditFrames() {
    FFrameEdit = nullptr;
    FScreens.DropAll();
}
