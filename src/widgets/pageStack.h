#pragma once
// Pages shown one at a time, taking the size of the page shown. A plain QStackedWidget asks for
// the room of its largest page, so a short page under a long one is stretched to the long one's
// height and its rows drift apart.

#include <QStackedWidget>

class TPageStack : public QStackedWidget {
    Q_OBJECT
public:
    explicit TPageStack(QWidget* parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
};
