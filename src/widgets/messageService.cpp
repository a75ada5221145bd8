#include "messageService.h"

#include <QMessageBox>
#include <QPushButton>

#include <memory>

TMessageService::TMessageService(QWidget* window) : QObject(window), FWindow(window) {}

QMessageBox* TMessageService::newBox(const QString& text) {
    auto* box = new QMessageBox(FWindow);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowTitle(FWindow ? FWindow->windowTitle() : QString());
    box->setText(text);
    FOpen = box;
    FLastMessage = text;
    emit messageShown(text);
    return box;
}

void TMessageService::ShowMessage(const QString& text) {
    QMessageBox* box = newBox(text);
    box->setIcon(QMessageBox::Information);
    box->setStandardButtons(QMessageBox::Ok);
    box->open();
}

void TMessageService::Confirm(const QString& text, std::function<void()> onYes) {
    QMessageBox* box = newBox(text);
    box->setIcon(QMessageBox::Question);
    box->setStandardButtons(QMessageBox::Yes | QMessageBox::No);
    box->setDefaultButton(QMessageBox::No);
    connect(box, &QMessageBox::finished, this, [onYes = std::move(onYes)](int result) {
        if (result == QMessageBox::Yes)
            onYes();
    });
    box->open();
}

void TMessageService::Choose(const QString& text, std::vector<TChoice> choices, int defaultChoice) {
    QMessageBox* box = newBox(text);
    box->setIcon(QMessageBox::Question);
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
