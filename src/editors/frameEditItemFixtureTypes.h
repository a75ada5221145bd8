#pragma once
// Editor of one fixture type: the letters of its DMX channels in channel order, one letter per
// channel (R, G, B, W, ... as the legend on screen explains).

#include "frameEditItem.h"

class QLineEdit;

class TfraEditItemFixtureTypes : public TfraEditItem {
    Q_OBJECT
public:
    explicit TfraEditItemFixtureTypes(TEditHost& host);

protected:
    void ClearFields() override;
    void FillFields() override;
    void Save() override;
    QString DeleteAsk() override;
    QString EntryName() const override;
    void Delete() override;

private:
    void edNameChangeTracking();

    QLineEdit* edName;
};
