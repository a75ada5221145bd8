#pragma once
// Editor of one fixture type: the letters of its DMX channels in channel order, one letter per
// channel (R, G, B, W, ... as the legend on screen explains).

#include "frameEditItem.h"

class QLineEdit;
class QPushButton;

class TfraEditItemFixtureTypes : public TfraEditItem {
    Q_OBJECT
public:
    explicit TfraEditItemFixtureTypes(TEditHost& host);

    // Letters taken from a fixture library into the field; saved as typed ones are.
    void TakeLibraryLetters(const QString& letters);

protected:
    void ClearFields() override;
    void FillFields() override;
    void Save() override;
    QString DeleteAsk() override;
    QString EntryName() const override;
    void Delete() override;

private:
    void edNameChangeTracking();
    void btLibraryClick();

    QLineEdit* edName;
    QPushButton* btLibrary;
};
