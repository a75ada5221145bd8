// Edit navigation: which editor frame fills the edit page, and the send-back of changed pages.

#include "frMain.h"

void TfrmMain::SetAppEditState(TAppEditState value) {
    if (value == FAppEditState)
        return;
    FAppEditState = value;
}
