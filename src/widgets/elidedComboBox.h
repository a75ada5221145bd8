#pragma once
// A drop-down list for names that may be wider than the window (fixtures, scenes, backups): it
// never widens its layout, shows a choice too long for it ending in "…", and offers the whole
// choice as its tool tip (and each row of the list as the row's).

#include <QComboBox>

class TElidedComboBox : public QComboBox {
    Q_OBJECT
public:
    explicit TElidedComboBox(QWidget* parent = nullptr);

    // What the box shows now, the "…" included.
    QString ShownText() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void showWholeTexts(int first, int last);
};
