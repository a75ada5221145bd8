// The window's two arrangements, chosen by its width: narrow, every page is one column as on a
// phone; wide, the pages span the window and the edit page keeps its menus and the table list in
// view beside the screen being edited. The screens are the same in both, so crossing the width
// keeps everything they hold.

#include "designedText.h"
#include "editColumns.h"
#include "emptyState.h"
#include "frMain.h"
#include "frameEdit.h"
#include "frameEditList.h"
#include "frameEditMenu1.h"
#include "frameEditMenu2.h"
#include "keyboardNavigation.h"
#include "pageStack.h"
#include "phoneStyle.h"

#include <QApplication>
#include <QPointer>
#include <QResizeEvent>

void TfrmMain::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    arrangeForWidth();
}

void TfrmMain::arrangeForWidth() {
    const bool wide = width() >= zel::ui::kWideWindowWidth;
    if (wide == FWide)
        return;
    FWide = wide;
    tbMain->setMaximumWidth(wide ? QWIDGETSIZE_MAX : zel::ui::kMaxContentWidth);
    if (FAppEditState == aesNone || !FFrameEdit)
        return;
    // The focus stays where the user left it, when that control is still in view.
    const QPointer<QWidget> focused = focusWidget();
    arrangeEditPage();
    if (tbMain->currentWidget() != tbEdit)
        return;
    QApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    if (focused && focused->isVisible())
        focused->setFocus(Qt::OtherFocusReason);
    else
        zel::ui::FocusInto(FFrameEdit);
    orderEditColumnsForTab();
}

void TfrmMain::arrangeEditPage() {
    TEditColumns::TPlaces places;
    if (!FWide || !FFrameEdit) {
        places.main = FFrameEdit;
        FEditColumns->Place(places);
        return;
    }
    auto& menu1 = FScreens.Get<TfraEditMenu1>();
    auto& menu2 = FScreens.Get<TfraEditMenu2>();
    places.side = {&menu1, &menu2};
    const TAppEditState table = TableListOf(FAppEditState);
    TfraEditList* list = table == aesNone ? nullptr : &FScreens.Get<TfraEditList>();
    places.list = list;
    const bool shownBeside = FFrameEdit == &menu1 || FFrameEdit == &menu2 || FFrameEdit == list;
    places.main = shownBeside ? static_cast<QWidget*>(FEditColumns->Hint()) : FFrameEdit;
    if (shownBeside)
        FEditColumns->Hint()->SetText(
            GetLang(FFrameEdit == list ? zelr::Text("Escolha na lista o que editar, ou acrescente uma entrada nova.")
                                       : zelr::Text("Escolha no menu o que editar.")));
    // The screens beside the one edited show the image as it is now (a save changed its counts).
    for (TfraEdit* menu : {static_cast<TfraEdit*>(&menu1), static_cast<TfraEdit*>(&menu2)})
        if (menu != FFrameEdit)
            menu->Entered();
    if (list && list != FFrameEdit)
        list->ShowBeside();
    FEditColumns->Place(places);
}

void TfrmMain::orderEditColumnsForTab() {
    if (FWide)
        zel::ui::OrderTabThrough(FEditColumns->Columns());
}
