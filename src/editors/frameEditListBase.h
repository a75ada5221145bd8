#pragma once
// The common face of the two edit menus and the table list: a top bar with the back button
// `btReturn` and the title `lbHeader`, and below it the list `lst` of rows with picture, text,
// detail and tag.

#include "appStates.h"
#include "frameEdit.h"

#include <QHash>

class QListWidgetItem;
class QVBoxLayout;
class THeaderBar;
class TItemList;

class TfraEditListBase : public TfraEdit {
    Q_OBJECT
public:
    explicit TfraEditListBase(TEditHost& host);

    TItemList* List() const { return lst; }

protected:
    virtual void lstItemClick(QListWidgetItem* item) = 0;
    virtual void btReturnClick() = 0;

    void SetTitle(const QString& text);

    // Menus: a row whose tag names the edit state it opens, and the click that opens it (the row
    // is deselected, so the menu looks untouched on return).
    void AddMenuItem(int icon, const QString& text, const QString& detail, const QString& tag, TAppEditState target);
    void OpenMenuItem(QListWidgetItem* item);
    QVBoxLayout* Body() const { return FBody; }

    THeaderBar* HeaderList;
    TItemList* lst;

private:
    QVBoxLayout* FBody;
    QHash<QString, TAppEditState> FMenuTargets;
};
