#pragma once
// The tables menu: the six tables of the image, each with how many of its entries are in use.

#include "frameEditListBase.h"

class TfraEditMenu2 : public TfraEditListBase {
    Q_OBJECT
public:
    explicit TfraEditMenu2(TEditHost& host);

    void Entered() override { RefreshMenu(); }
    void RefreshMenu();

protected:
    void lstItemClick(QListWidgetItem* item) override;
    void btReturnClick() override;
};
