#pragma once
// What an empty place says: a flat icon and a sentence, centred, where a list, a search or a
// comparison has nothing to show. Over a list it covers the list's inside while no row is shown,
// so the user reads why the list is blank instead of looking at a white box.

#include <QWidget>

class QAbstractItemView;
class QLabel;

class TEmptyState : public QWidget {
    Q_OBJECT
public:
    // name: the object name; the sentence's label is named name + "Text".
    explicit TEmptyState(const QString& name, QWidget* parent = nullptr);

    // An empty text hides the piece wherever it stands.
    void SetText(const QString& text);
    QString Text() const;

    // Lays the piece over view's inside: shown, filling it, while the view shows no row and the
    // piece has a text. Rows hidden by a filter do not signal: whoever hides them calls Refresh.
    void Cover(QAbstractItemView* view);
    void Refresh();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QLabel* lbIcon;
    QLabel* lbText;
    QAbstractItemView* FView = nullptr;
};
