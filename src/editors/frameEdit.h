#pragma once
// The base of every screen that fills the main window's edit page: it knows the main window (the
// store, the remote facade, the texts, the navigation) and is told each time it is shown.
//
// A new screen derives from this (an entry editor from TfraEditItem), puts what it must do on
// every showing into Entered(), gets its pointer beside the others in frMain.h and one `case` in
// TfrmMain::editFrameFor; edit navigation makes it on first use and keeps it.

#include <QWidget>

class QLabel;
class QVBoxLayout;
class TfrmMain;
class THeaderBar;

class TfraEdit : public QWidget {
    Q_OBJECT
public:
    // The main window owns the frame; it is made hidden and shown by edit navigation.
    explicit TfraEdit(TfrmMain& main);

    // Runs every time edit navigation shows the frame, just before it is put on the edit page.
    virtual void Entered() {}

protected:
    TfrmMain& Main() const { return FMain; }
    QString Lang(const QString& text) const;
    // True while the frame is the one on the edit page and the user is editing (not sending,
    // not thrown back to a connection page). Answers that arrive late check it first.
    bool IsEditing() const;
    // Lays the frame out as one column, edge to edge, with the header bar on top; the screen adds
    // its own content below.
    QVBoxLayout* NewPageColumn(THeaderBar* header);
    // A label whose caption is a designed (translated) text.
    QLabel* NewLabel(const QString& name, const QString& caption, const char* role = nullptr);

private:
    TfrmMain& FMain;
};
