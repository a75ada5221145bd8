#pragma once
// Every message and question the program shows goes through here. Boxes never block: the timers
// keep running while one is open, and tests read and answer them through this service. A box is
// never wider than the window it belongs to.

#include <QMessageBox>
#include <QObject>
#include <QPointer>

#include <functional>
#include <vector>

class QWidget;

class TMessageService : public QObject {
    Q_OBJECT
public:
    explicit TMessageService(QWidget* window);

    // A message with an OK button. Nearly every message tells of something that failed or was
    // refused, so it carries the warning icon; ShowInformation is for a job that went well.
    void ShowMessage(const QString& text);
    void ShowInformation(const QString& text);
    // One answer of a question with answers of its own: the button's (translated) caption and
    // object name, and what it does.
    struct TChoice {
        QString caption;
        QString name;
        std::function<void()> onChosen;
    };

    // Every question names what it acts on: subject is shown in bold under the question (an
    // entry, a backup, the unit, a short summary), or nothing when the question itself names it.

    // "Yes" / "No" question, No being the default and Escape; onYes runs only when Yes is pressed.
    void Confirm(const QString& text, const QString& subject, std::function<void()> onYes);
    // The same with one more answer before Yes and No ("Ver alterações"); it closes the box too.
    void Confirm(const QString& text, const QString& subject, std::function<void()> onYes, TChoice another);
    // Asks with one button per choice, in order; the default (and Escape) is choice
    // defaultChoice, which must be the safe one. The box does not block; the chosen action runs
    // when it closes.
    void Choose(const QString& text, const QString& subject, std::vector<TChoice> choices, int defaultChoice);

    // The box open now (the last one shown), or nullptr.
    QMessageBox* OpenBox() const { return FOpen; }
    QString LastMessage() const { return FLastMessage; }
    void Forget(); // for tests: close any open box and forget the last text

signals:
    void messageShown(const QString& text);

private:
    QMessageBox* newBox(const QString& text, const QString& iconName, const QString& subject = {});
    void showOk(const QString& text, const QString& iconName);

    QWidget* FWindow;
    QPointer<QMessageBox> FOpen;
    QString FLastMessage;
};
