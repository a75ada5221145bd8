/*
 * Declares the keyboard test's private slots. QTest runs each one as a test function in
 * declaration order, and each name ending in _data supplies the rows for the slot of the same name
 * without that suffix.
 */
#pragma once

#include <QObject>

class TestKeyboard : public QObject {
    Q_OBJECT
private slots:
    void enterInPasswordConnects();
    void enterWithoutAddressTellsWhy();
    void backKeys_data();
    void backKeys();
    void listEntriesOpenWithEnterOrSpace_data();
    void listEntriesOpenWithEnterOrSpace();
    void ctrlSAndEnterSaveAnEditor_data();
    void ctrlSAndEnterSaveAnEditor();
    void timeFieldTakesTypedDigits();
    void halfTypedTimeIsNeverSent();
    void tabGoesThroughTheLoginForm();
    void windowRemembersItsSize();
};
