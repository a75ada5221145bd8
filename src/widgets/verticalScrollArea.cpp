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
    KeepWheelForPage(area);
    return area;
}

} // namespace zel::ui
