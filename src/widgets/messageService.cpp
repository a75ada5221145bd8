#include "messageService.h"

#include <QMessageBox>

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

void TMessageService::Forget() {
    if (FOpen)
        FOpen->close();
    FLastMessage.clear();
}
