#include "verticalScrollArea.h"

#include "wheelGuard.h"

#include <QScrollArea>

namespace zel::ui {

QScrollArea* NewVerticalScrollArea(const QString& objectName, QWidget* content) {
    auto* area = new QScrollArea;
    area->setObjectName(objectName);
    area->setWidgetResizable(true);
    area->setFrameShape(QFrame::NoFrame);
    area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    area->setWidget(content);
    // Not a stop of Tab: it would take the focus without showing it. Tab into a field below the
    // fold scrolls the area to that field instead.
    area->setFocusPolicy(Qt::NoFocus);
    KeepWheelForPage(area);
    return area;
}

} // namespace zel::ui
