#include "messageService.h"

#include "designedText.h"
#include "uiIcons.h"

#include <QLabel>
#include <QLayout>
#include <QMessageBox>
#include <QPushButton>
#include <QResizeEvent>
#include <QShowEvent>

#include <algorithm>
#include <memory>

namespace {

constexpr int kWindowMargin = 16;
constexpr int kIconSize = 40;

// QMessageBox sizes itself for a desktop screen (up to 500 px of text per line); in a portrait
// window it wraps its text to the window's width instead, and stays centred over it.
class TWindowBox : public QMessageBox {
public:
    using QMessageBox::QMessageBox;

protected:
    // The box sizes itself again whenever its text or style changes: fit after each time.
    void showEvent(QShowEvent* event) override {
        QMessageBox::showEvent(event);
        fitWindow();
    }
    void resizeEvent(QResizeEvent* event) override {
        QMessageBox::resizeEvent(event);
        if (isVisible())
            fitWindow();
    }

private:
    void fitWindow() {
        const QWidget* host = parentWidget();
        if (!host)
            return;
        const int room = host->width() - 2 * kWindowMargin;
        if (width() <= room)
            return;
        for (QLabel* label : findChildren<QLabel*>())
            if (!label->text().isEmpty())
                label->setWordWrap(true);
        layout()->activate();
        const int width = std::max(room, layout()->minimumSize().width());
        const int height = layout()->hasHeightForWidth() ? layout()->totalHeightForWidth(width) : this->height();
        setFixedSize(width, height);
        move(host->mapToGlobal(QPoint((host->width() - width) / 2, (host->height() - height) / 2)));
    }
};

} // namespace

TMessageService::TMessageService(QWidget* window) : QObject(window), FWindow(window) {}

QMessageBox* TMessageService::newBox(const QString& text, const QString& iconName, const QString& subject) {
    auto* box = new TWindowBox(FWindow);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowTitle(FWindow ? FWindow->windowTitle() : QString());
    // The program's flat icons, not the toolkit's: the box speaks the same picture language as
    // the screens behind it.
    box->setIconPixmap(zel::ui::NamedIcon(iconName).pixmap(kIconSize, kIconSize));
    // Names go in as they are: an entry named "<b>" is shown, not obeyed.
    box->setTextFormat(Qt::PlainText);
    box->setText(text);
    if (!subject.isEmpty()) {
        // The first line names the object in bold; lines after it (a summary) in plain type.
        QStringList lines = subject.split(QLatin1Char('\n'));
        for (QString& line : lines)
            line = line.toHtmlEscaped();
        lines.first() = QStringLiteral("<b>%1</b>").arg(lines.first());
        box->setInformativeText(lines.join(QStringLiteral("<br>")));
    }
    FOpen = box;
    FLastMessage = text;
    emit messageShown(text);
    return box;
}

void TMessageService::ShowMessage(const QString& text) { showOk(text, QStringLiteral("warning")); }

void TMessageService::ShowInformation(const QString& text) { showOk(text, QStringLiteral("information")); }

void TMessageService::showOk(const QString& text, const QString& iconName) {
    QMessageBox* box = newBox(text, iconName);
    box->setStandardButtons(QMessageBox::Ok);
    box->button(QMessageBox::Ok)->setText(zelr::Tr("OK"));
    box->open();
}

void TMessageService::Confirm(const QString& text, const QString& subject, std::function<void()> onYes) {
    Confirm(text, subject, std::move(onYes), {});
}

void TMessageService::Confirm(const QString& text, const QString& subject, std::function<void()> onYes,
                              TChoice another) {
    QMessageBox* box = newBox(text, QStringLiteral("question"), subject);
    QPushButton* anotherButton = nullptr;
    if (!another.caption.isEmpty()) {
        anotherButton = box->addButton(another.caption, QMessageBox::ActionRole);
        anotherButton->setObjectName(another.name);
    }
    box->setStandardButtons(QMessageBox::Yes | QMessageBox::No);
    // The program's words, not the toolkit's (which speaks English only here).
    box->button(QMessageBox::Yes)->setText(zelr::Tr("Sim"));
    box->button(QMessageBox::No)->setText(zelr::Tr("Não"));
    box->setDefaultButton(QMessageBox::No);
    box->setEscapeButton(QMessageBox::No);
    connect(box, &QMessageBox::finished, this,
            [box, anotherButton, onYes = std::move(onYes), onAnother = std::move(another.onChosen)] {
                QAbstractButton* chosen = box->clickedButton();
                if (chosen == box->button(QMessageBox::Yes))
                    onYes();
                else if (anotherButton && chosen == anotherButton && onAnother)
                    onAnother();
            });
    box->open();
}

void TMessageService::Choose(const QString& text, const QString& subject, std::vector<TChoice> choices,
                             int defaultChoice) {
    QMessageBox* box = newBox(text, QStringLiteral("question"), subject);
    auto actions = std::make_shared<std::vector<std::pair<QAbstractButton*, std::function<void()>>>>();
    for (int i = 0; i < int(choices.size()); ++i) {
        QPushButton* button = box->addButton(choices[i].caption, QMessageBox::ActionRole);
        button->setObjectName(choices[i].name);
        actions->emplace_back(button, std::move(choices[i].onChosen));
        if (i == defaultChoice) {
            box->setDefaultButton(button);
            box->setEscapeButton(button);
        }
    }
    connect(box, &QMessageBox::finished, this, [box, actions] {
        QAbstractButton* chosen = box->clickedButton();
        for (auto& [button, action] : *actions)
            if (button == chosen && action)
                action();
    });
    box->open();
}

void TMessageService::Forget() {
    if (FOpen)
        FOpen->close();
    FLastMessage.clear();
}
