#pragma once

#include <QObject>

// The wide arrangement of the edit page: menus, table list and editor side by side.
class TestWideEditing : public QObject {
    Q_OBJECT
private slots:
    void crossingTheWidthKeepsWhatIsTyped_data();
    void crossingTheWidthKeepsWhatIsTyped();
    void anotherEntryOfTheListAsksFirst_data();
    void anotherEntryOfTheListAsksFirst();
    void savedOnTheUnitBeforeTheNextEntryOpens();
    void theMenusBesideLeaveTheEditorAsking();
    void tabGoesBetweenListAndEditor();
};
