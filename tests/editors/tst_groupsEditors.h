#pragma once

#include <QObject>

// The groups screen (names of all groups, sent together) and the members screen of one group.
class TestGroupsEditors : public QObject {
    Q_OBJECT
private slots:
    void screensShowNamesAndMembers();
    void groupName_data();
    void groupName();
    void membersSave_data();
    void membersSave();
    void namesAndMembersSentTogether();
    void returnDropsUnsentChanges();
};
