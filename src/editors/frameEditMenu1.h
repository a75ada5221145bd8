#pragma once
// The device menu: what can be changed on the unit (or in the open backup file). Its first entry
// leads to the tables menu.

#include "frameEditListBase.h"

class TfraEditMenu1 : public TfraEditListBase {
    Q_OBJECT
public:
    explicit TfraEditMenu1(TEditHost& host);

    void Entered() override { Edit(); }
    // Title naming the unit or the backup file, then the menu.
    void Edit();
    void RefreshMenu();

protected:
    void lstItemClick(QListWidgetItem* item) override;
    void btReturnClick() override;
};
