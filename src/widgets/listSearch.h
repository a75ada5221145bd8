#pragma once
// A search field over a list that holds more rows than fit on the screen: typing keeps the rows
// whose text contains what is typed, in either case and with or without accents. While every row
// fits, the field is hidden and every row shown. Down in the field goes on to the first row kept.

#include <QWidget>

class QLineEdit;
class QListWidget;

class TListSearch : public QWidget {
    Q_OBJECT
public:
    // The field's object name is name; placeholder is the (translated) hint inside it.
    TListSearch(QListWidget* list, const QString& name, const QString& placeholder, QWidget* parent = nullptr);

    QLineEdit* Field() const { return FField; }
    // Whether text, as shown, contains what was typed ("acao" finds "Ação").
    static bool Matches(const QString& text, const QString& typed);

signals:
    // The rows kept have changed with what was typed.
    void filtered(const QString& typed);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void applyFilter();
    // Shows the field when the rows overflow the list, hides it (and shows every row) otherwise.
    void updateNeed();

    QListWidget* FList;
    QLineEdit* FField;
};
