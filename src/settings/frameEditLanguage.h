#pragma once
// The language of the unit's own display. The program's own language stays as it is.

#include "frameEditSettings.h"

class TfraEditLanguage : public TfraEditSettings {
    Q_OBJECT
public:
    explicit TfraEditLanguage(TEditHost& host);

    void btPtBrClick();
    void btEnClick();

private:
    void sendLanguage(zel::Byte code);

    QPushButton* btPtBr;
    QPushButton* btEn;
};
